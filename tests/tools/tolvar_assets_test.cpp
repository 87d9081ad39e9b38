// Tolvar on the placeholder asset tree: every sprite its moves show and take boxes from, every effect
// layer its supers lay over them, and every sound and voice its moves play is in the tree, so a tolvar
// fight on it shows and sounds every move; its states look different from each other, and only its
// strikes carry attack boxes, on the limb drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/match_flow.h"
#include "battle/physics.h"
#include "combat/attack_objects.h"
#include "common/battle_sounds.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "shell/stage_draw.h"
#include "tests/support/pictures.h"
#include "tests/tools/on_the_tree.h"

namespace {

class TolvarOnTheTree : public FighterOnTheTree {
 protected:
  // A tolvar mirror match set up as the front end leaves it, with player one's pictures and every sound.
  void SetUp() override {
    LoadMirrorMatch(kCharacterTolvar);
    rest = fighters[0];
  }

  // Draws player one alone on a black screen where the fight starts it, in this state; its lit pixels.
  std::set<std::pair<int, int>> Drawn(const FighterRecord& f) {
    fighters[0] = f;
    ClearScreen();
    TolvarDraw(0);
    return ScreenInk(0, 0, 640, 480, 0);
  }

  static std::string At(int move, int frame) {
    return "move " + std::to_string(move) + " frame " + std::to_string(frame);
  }

  FighterRecord rest;  // player one as the fight starts it
};

TEST_F(TolvarOnTheTree, EveryMoveFrameShowsASpriteWithItsLayersAndBoxes) {
  for (int move = 0; move < kTolvarAnimatedMoves; ++move) {
    const TolvarMoveAnimation a = TolvarMoveAnimationOf(move);
    int layersShown = 0;
    for (int frame = 1; frame < kTolvarMoveDuration[move]; ++frame) {
      if (a.kind == TolvarAnimationKind::kRow) {
        ExpectSprite(FighterFrame(0, a.row, frame).sprite, kBodyBoxIndex, At(move, frame));
      } else if (a.kind == TolvarAnimationKind::kSequence) {
        ExpectSprite(SequenceEntry(a.sprites, frame), kBodyBoxIndex, At(move, frame));
      }
      for (int layer = 0; a.effectLayers && layer < kEffectLayerCount; ++layer) {
        const int e = FighterEffectLayer(0, layer, a.row, frame).sprite;
        if (e < 0) continue;
        int w = 0, h = 0;
        EXPECT_EQ(GetImageSize(FighterEffectSpriteHandle(0, e), &w, &h), 0) << At(move, frame) << " effect " << e;
        ++layersShown;
      }
    }
    if (a.effectLayers) {
      EXPECT_GT(layersShown, 0) << "move " << move << " lays its effect layers";
    }
  }
}

// Basic-state rows that tolvar shows at a timer's value rather than looping them.
TEST_F(TolvarOnTheTree, TimedStateRowsLastAsLongAsTheirTimers) {
  ExpectTimedRows(
      {kKnockdownRow, kStandingStaggerRow, kCrouchingStaggerRow, {24, 12, "landing, by its recovery timer"}});
}

TEST_F(TolvarOnTheTree, EveryBoxRuleTakesASpriteWithThatBox) {
  auto boxSprite = [](const MoveBoxSource& rule, int frame) {
    return ResolveMoveBoxSprite(0, rule, frame).sprite;
  };
  for (const MoveBoxSource& rule : kTolvarMoveHurtBoxes) {
    for (int frame = 1; frame < kTolvarMoveDuration[rule.move]; ++frame) {
      ExpectSprite(boxSprite(rule, frame), kFirstHurtBox, "hurt boxes of " + At(rule.move, frame));
    }
  }
  for (const MoveBoxSource& rule : kTolvarMoveAttackBoxes) {
    for (int frame = 1; frame < kTolvarMoveDuration[rule.move]; ++frame) {
      ExpectSprite(boxSprite(rule, frame), kFirstAttackBox, "attack boxes of " + At(rule.move, frame));
    }
  }
  for (const MoveBoxSource& rule : kTolvarMoveBodyBoxes) {
    for (int frame = 1; frame < kTolvarMoveDuration[rule.move]; ++frame) {
      ExpectSprite(boxSprite(rule, frame), kBodyBoxIndex, "push box of " + At(rule.move, frame));
    }
  }
}

// Every move runs through each of its frames in the script (the counted special once per use), then the
// attack objects it left age until the last sword has flown: nothing played may be missing, and the
// voices and re-arms cued by the sprites of the super's and the air rush's rows happen.
TEST_F(TolvarOnTheTree, EverySoundAndVoiceTheMovesPlayIsLoaded) {
  SeedRandom(7);
  KitClearSoundLog();
  const FighterRecord rest = fighters[0];
  const std::vector<std::string>& log = KitSoundLog();
  auto playedSince = [&](size_t from, int handle) {
    const std::string line = "play " + std::to_string(handle) + " ";
    for (size_t i = from; i < log.size(); ++i) {
      if (log[i].rfind(line, 0) == 0) return true;
    }
    return false;
  };
  int rearms37 = 0;
  int rearms45 = 0;
  for (int move = 0; move < kTolvarAnimatedMoves; ++move) {
    const size_t moveStart = log.size();
    for (int use = 0; use < (move == kTolvarCountedSpecial ? kTolvarSpecialUseLimit : 1); ++use) {
      for (int frame = 1; frame < kTolvarMoveDuration[move]; ++frame) {
        // Frame 2 several times, so both voices of the random pick play.
        for (int pass = 0; pass < (frame == 2 ? 8 : 1); ++pass) {
          fighters[0] = rest;
          fighters[0].moveNumber = move;
          fighters[0].moveFrame = frame;
          fighters[0].specialUseCount = use;
          fighters[0].attackArmed = 0;
          TolvarMoveScript(0);
          if (fighters[0].moveNumber == move && fighters[0].attackArmed == 1) {
            rearms37 += move == 37 ? 1 : 0;
            rearms45 += move == 45 ? 1 : 0;
          }
        }
      }
    }
    if (move == 45) {
      EXPECT_TRUE(playedSince(moveStart, VoiceHandle(0, 7)) && playedSince(moveStart, VoiceHandle(0, 6)))
          << "the air rush calls out on its row's sprites 377 and 381";
    }
  }
  AgeAttackObjectsOut();
  EXPECT_FALSE(playedSince(0, -1)) << "a sound or voice the moves play is missing from the tree";
  EXPECT_GE(rearms37, 2) << "the super re-arms on its row's sprites 373 and 376";
  EXPECT_GE(rearms45, 2) << "the air rush re-arms on its row's sprites 377 and 381";
  ExpectBattleVoices();
}

TEST_F(TolvarOnTheTree, EveryHitAndGuardSoundOfItsAttacksIsLoaded) {
  for (const AttackRow& row : kTolvarAttackRows) {
    for (const std::optional<int>& sound : {row.values.hitSound, row.values.guardSound}) {
      if (sound && *sound > 0) {
        EXPECT_NE(sceneSounds[*sound], -1) << "move " << row.move << " sound " << *sound;
      }
    }
  }
}

TEST_F(TolvarOnTheTree, EachBasicStateAndAStrikeLookDifferent) {
  struct State {
    const char* name;
    FighterRecord f;
  };
  std::vector<State> states;
  auto with = [&](const char* name, auto change) {
    FighterRecord f = rest;
    change(f);
    states.push_back({name, f});
  };
  with("standing", [](FighterRecord&) {});
  with("walking", [](FighterRecord& f) { f.walkDirection = 1; f.animClock = 20; });
  with("crouching", [](FighterRecord& f) { f.crouchFrame = kTolvarCrouchedFrame; });
  with("jumping", [](FighterRecord& f) { f.airborne = 1; f.landingDone = 1; });
  with("guarding", [](FighterRecord& f) { f.guardState = 1; });
  with("hit", [](FighterRecord& f) { f.hitStun = 10; f.hitReaction = 2; });
  with("knocked down", [](FighterRecord& f) { f.knockdownTimer = 30; });
  with("getting up", [](FighterRecord& f) { f.knockdownTimer = 64; });
  with("striking", [](FighterRecord& f) { f.moveNumber = 1; f.moveFrame = 6; });
  std::vector<std::set<std::pair<int, int>>> drawn;
  for (const State& s : states) {
    drawn.push_back(Drawn(s.f));
    EXPECT_GT(drawn.back().size(), 500u) << s.name << " draws a figure";
  }
  // The win pose is drawn once the knock-out sequence has run on.
  koTimer = 201;
  drawn.push_back(Drawn(rest));
  states.push_back({"winning", rest});
  koTimer = 0;
  for (size_t a = 0; a < drawn.size(); ++a) {
    for (size_t b = a + 1; b < drawn.size(); ++b) {
      std::vector<std::pair<int, int>> differ;
      std::set_symmetric_difference(drawn[a].begin(), drawn[a].end(), drawn[b].begin(), drawn[b].end(),
                                    std::back_inserter(differ));
      EXPECT_GT(differ.size(), 150u) << states[a].name << " and " << states[b].name << " look alike";
    }
  }
}

bool HasAttackBox(int sprite) {
  BoxEdges b{};
  return FighterBox(0, sprite, kFirstAttackBox, &b) && b.right > b.left && b.bottom > b.top;
}

// A walk of every fighter's rows on the tree: the basic states' sprites carry no attack box, so a fighter
// that stands, walks, guards or is hit never reaches the opponent with one.
TEST_F(TolvarOnTheTree, BasicStatesOfEveryFighterCarryNoAttackBox) {
  for (int id = 0; id < 8; ++id) {
    fighters[0].characterId = id;
    InitBattleData();
    for (int row = 0; row < kTolvarAnimatedMoves; ++row) {
      for (int column = 0; column < 100; ++column) {
        const int sprite = FighterFrame(0, row, column).sprite;
        if (IsSpriteNumber(sprite)) {
          EXPECT_FALSE(HasAttackBox(sprite)) << "fighter " << id << " row " << row;
        }
      }
    }
  }
  fighters[0].characterId = kCharacterTolvar;
  InitBattleData();
  // Tolvar's box sprites of its basic states that no row shows.
  std::vector<int> sprites = {kTolvarStandingGuardSprite, kTolvarCrouchingGuardSprite, kTolvarParrySprite};
  for (int crouch : {0, 1, kTolvarCrouchedFrame}) {
    for (int walk : {-1, 0, 1}) {
      for (int clock = 0; clock < 48; ++clock) sprites.push_back(TolvarGroundSprite(crouch, walk, clock, clock));
    }
  }
  for (std::span<const int> s : kTolvarStandingReactions) sprites.insert(sprites.end(), s.begin(), s.end());
  for (std::span<const int> s : kTolvarCrouchingReactions) sprites.insert(sprites.end(), s.begin(), s.end());
  for (int clock = 0; clock < 8; ++clock) {
    for (float speed : {5.0f, 1.0f, -1.0f, -4.0f, -8.0f}) sprites.push_back(TolvarTumbleSprite(speed, clock));
  }
  for (int sprite : sprites) EXPECT_FALSE(HasAttackBox(sprite)) << "sprite " << sprite;
}

// Every attack can reach: some of its frames carry attack boxes, and where it shows the sprite its boxes
// come from, the box lies on the limb drawn. The moves that never hit show no attack box at all.
TEST_F(TolvarOnTheTree, StrikesCarryAttackBoxesOnTheLimbDrawn) {
  const int solid = CreateTestImage(SolidPicture(8, 8, 0xFFFFFFFFu));
  for (const MoveBoxSource& rule : kTolvarMoveAttackBoxes) {
    const TolvarMoveAnimation a = TolvarMoveAnimationOf(rule.move);
    const bool drawnAsBoxed = rule.source == BoxSource::kRow
                                  ? a.kind == TolvarAnimationKind::kRow && a.row == rule.row
                                  : a.kind == TolvarAnimationKind::kSequence && a.sprites.data() == rule.sprites.data();
    int striking = 0;
    std::set<int> looked;  // each sprite once: its frames draw it alike
    for (int frame = 1; frame < kTolvarMoveDuration[rule.move]; ++frame) {
      const int sprite = ResolveMoveBoxSprite(0, rule, frame).sprite;
      if (!HasAttackBox(sprite)) continue;
      ++striking;
      if (!drawnAsBoxed || !looked.insert(sprite).second) continue;
      FighterRecord f = rest;
      f.moveNumber = rule.move;
      f.moveFrame = frame;
      const std::set<std::pair<int, int>> figure = Drawn(f);
      BoxEdges b{};
      FighterBox(0, sprite, kFirstAttackBox, &b);
      const BoxEdges placed = PlaceBox(b, f.spriteWidth, f.facing);
      const int x = static_cast<int>(f.posX), y = static_cast<int>(f.posY);
      ClearScreen();
      DrawStageImage(x + placed.left, y + placed.top, x + placed.right, y + placed.bottom, solid, 0, 0);
      const std::set<std::pair<int, int>> box = ScreenInk(0, 0, 640, 480, 0);
      std::vector<std::pair<int, int>> on;
      std::set_intersection(box.begin(), box.end(), figure.begin(), figure.end(), std::back_inserter(on));
      EXPECT_GT(on.size() * 2, box.size()) << "move " << rule.move << " frame " << frame << ": the box "
                                                << "lies off the limb";
    }
    EXPECT_GT(striking, 0) << "move " << rule.move << " never strikes";
  }
  for (int move : {14, 19, 20, 21, 22, 30, 31, 32}) {
    const TolvarMoveAnimation a = TolvarMoveAnimationOf(move);
    for (int frame = 1; frame < kTolvarMoveDuration[move]; ++frame) {
      const int sprite = a.kind == TolvarAnimationKind::kRow ? FighterFrame(0, a.row, frame).sprite
                                                             : SequenceEntry(a.sprites, frame);
      EXPECT_FALSE(HasAttackBox(sprite)) << "move " << move << " frame " << frame;
    }
  }
}

}  // namespace
