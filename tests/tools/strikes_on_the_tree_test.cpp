// Every fighter's buttons on the placeholder tree, in a training fight against the standing dummy at close
// range, as a player presses them: each of the five buttons standing, crouched and in the air starts a
// move whose attack box meets the dummy's hurt box, and the dummy loses life. The few presses that by the
// fighter's requests start nothing are named.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/contact.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "frontend/frontend.h"
#include "tests/support/harness.h"
#include "tests/support/whole_fight.h"

namespace {

enum class Posture { kStanding, kCrouched, kInAir };

// A press that does not strike in melee.
enum class Instead {
  kNoMove,             // no plain request for the button in that posture
  kTheSecondFigureHits,  // the move has no attack boxes of its own: it calls the second figure, which hits
};

struct NoStrike {
  Posture posture;
  int button;
  Instead instead;
};

struct FighterButtons {
  const char* name;
  int fighter;
  std::vector<NoStrike> noStrike;
};

// The fifth button asks for nothing in the air, for every fighter.
constexpr NoStrike kNothingInTheAir = {Posture::kInAir, 4, Instead::kNoMove};
const FighterButtons kFighters[] = {
    {"tolvar", kCharacterTolvar, {kNothingInTheAir}},
    {"pellow", kCharacterPellow, {kNothingInTheAir}},
    {"sennit", kCharacterSennit, {kNothingInTheAir}},
    {"dunmor", kCharacterDunmor, {kNothingInTheAir}},
    {"mirrak", kCharacterMirrak, {kNothingInTheAir}},
    {"pair", kCharacterPair, {kNothingInTheAir, {Posture::kCrouched, 4, Instead::kTheSecondFigureHits}}},
    {"ostrel", kCharacterOstrel, {kNothingInTheAir}},
    {"garvin", kCharacterGarvin, {kNothingInTheAir}},
};

bool Settled() {
  for (const FighterRecord& f : fighters) {
    if (f.moveFrame > 0 || f.airborne != 0 || f.hitStun > 0 || f.blockStun > 0 || f.knockdownTimer > 0) return false;
  }
  return true;
}

struct Press {
  int move = -1;         // the move begun, -1 none
  bool touched = false;  // its attack box met the dummy's hurt box
  bool took = false;     // and the dummy lost life or guarded
};

// Walks up to the dummy until the two push each other, waits for both to stand still, then presses.
Press PressAtCloseRange(GameHarness& game, Posture posture, int button) {
  for (int n = 0; n < 80; ++n) game.Frame(kPadRight);
  for (int n = 0; n < 200 && !Settled(); ++n) game.Frame();
  game.Frames(20);
  const int held = posture == Posture::kCrouched ? kPadDown : 0;
  if (posture == Posture::kCrouched) game.Frames(4, kPadDown);
  if (posture == Posture::kInAir) {
    game.Frame(kPadUp);
    game.Frames(8);
  }
  const float life = fighters[1].life;
  game.Frame(held | (kPadButton1 << button));
  Press p;
  for (int n = 0; n < 70; ++n) {
    game.Frame(held);
    const FighterRecord& f = fighters[0];
    if (f.moveFrame > 0 && p.move < 0) p.move = f.moveNumber;
    int box = 0;
    int hurt = 0;
    if (f.moveFrame > 0 && FindContact(f, fighters[1], &box, &hurt)) p.touched = true;
    if (fighters[1].life < life || fighters[1].blockStun > 0) p.took = true;
  }
  for (int n = 0; n < 200 && !Settled(); ++n) game.Frame();
  return p;
}

class Strikes : public testing::TestWithParam<FighterButtons> {};

TEST_P(Strikes, EveryButtonInEveryStanceMeetsTheStandingDummy) {
  const FighterButtons& row = GetParam();
  GameHarness game;
  const bool pair = row.fighter == kCharacterPair;
  ASSERT_TRUE(EnterFight(game, kTitleTraining, pair ? kCharacterTolvar : row.fighter, kCharacterTolvar, 7, false,
                         2, SixStoryClears, pair ? kCharacterPair : -1));
  for (int n = 0; n < 600 && battlePhaseTimer != 0; ++n) game.Frame();
  for (Posture posture : {Posture::kStanding, Posture::kCrouched, Posture::kInAir}) {
    for (int button = 0; button < 5; ++button) {
      const Press p = PressAtCloseRange(game, posture, button);
      const std::string what = std::string(row.name) + ", posture " + std::to_string(static_cast<int>(posture)) +
                               ", button " + std::to_string(button);
      const auto instead = std::ranges::find_if(row.noStrike, [&](const NoStrike& m) {
        return m.posture == posture && m.button == button;
      });
      if (instead != row.noStrike.end() && instead->instead == Instead::kNoMove) {
        EXPECT_EQ(p.move, -1) << what << ": the press asks for no move";
        continue;
      }
      if (instead != row.noStrike.end()) {
        EXPECT_GE(p.move, 0) << what << ": the press starts a move";
        EXPECT_TRUE(p.took) << what << " (move " << p.move << "): its second figure takes the dummy's life";
        continue;
      }
      EXPECT_GE(p.move, 0) << what << ": the press starts a move";
      EXPECT_TRUE(p.touched) << what << " (move " << p.move << "): its attack box meets the dummy's hurt box";
      EXPECT_TRUE(p.took) << what << " (move " << p.move << "): the dummy loses life or guards";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OnTheTree, Strikes, testing::ValuesIn(kFighters),
                         [](const testing::TestParamInfo<FighterButtons>& info) { return std::string(info.param.name); });

}  // namespace
