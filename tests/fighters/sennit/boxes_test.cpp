// Sennit's body box and hurt boxes, and the attack boxes its definitions place, on synthetic tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/fighters/sennit/sennit_fixture.h"

namespace {

using namespace sennittest;

constexpr int kSprite = 60;

enum class Kind { kBody, kHurt, kAttack };

struct Placed {
  int left, right, top, bottom;
};

// The edges a box function placed for player one: the body box, hurt box 0 or attack box 0 (of the pair of
// the current facing).
Placed PlacedBox(Kind kind) {
  const FighterRecord& f = fighters[0];
  switch (kind) {
    case Kind::kBody: return {f.bodyBox.left, f.bodyBox.right, f.bodyBox.top, f.bodyBox.bottom};
    case Kind::kHurt: return {f.hurtLeft[0], f.hurtRight[0], f.hurtTop[0], f.hurtBottom[0]};
    case Kind::kAttack:
      return f.facing == 0 ? Placed{f.attackLeftFacingRight[0], f.attackRightFacingRight[0], f.attackTop[0],
                                    f.attackBottom[0]}
                           : Placed{f.attackLeftFacingLeft[0], f.attackRightFacingLeft[0], f.attackTop[0],
                                    f.attackBottom[0]};
  }
  return {};
}

void RunBoxFunction(Kind kind) {
  switch (kind) {
    case Kind::kBody: SennitUpdateBodyBox(0); break;
    case Kind::kHurt: SennitUpdateHurtBoxes(0); break;
    case Kind::kAttack: SennitDefineAttackVariant0(0); break;
  }
}

TEST(SennitBoxes, BoxesAreMirroredAboutTheSpriteCentreWithTheFrameOffset) {
  struct Case {
    Kind kind;
    int move;
    int row;  // the row the move's box comes from
    int facing;
    int storedLeft, storedTop, storedRight, storedBottom, dx, dy;
    Placed placed;
  };
  const Case cases[] = {
      {Kind::kAttack, 7, 110, 0, -20, 100, 60, 180, 4, -6, {224, 304, 94, 174}},
      {Kind::kAttack, 7, 110, 1, -20, 100, 60, 180, 4, -6, {176, 256, 94, 174}},
      {Kind::kAttack, 18, 125, 1, -20, 100, 60, 180, 4, -6, {176, 256, 94, 174}},  // the throws share a row
      {Kind::kAttack, 45, 125, 1, -20, 100, 60, 180, 4, -6, {176, 256, 94, 174}},
      {Kind::kBody, 7, 110, 0, -40, 50, 60, 400, 10, 0, {210, 310, 50, 400}},
      {Kind::kBody, 7, 110, 1, -40, 50, 60, 400, 10, 0, {170, 270, 50, 400}},
      {Kind::kBody, 11, 118, 1, -40, 50, 60, 400, 10, 0, {170, 270, 50, 400}},  // the row after its own
      {Kind::kHurt, 7, 110, 0, -30, 100, 50, 300, 10, -20, {220, 300, 80, 280}},
      {Kind::kHurt, 7, 110, 1, -30, 100, 50, 300, 10, -20, {180, 260, 80, 280}},
      {Kind::kHurt, 34, 154, 1, -30, 100, 50, 300, 10, -20, {180, 260, 80, 280}},
  };
  for (const Case& c : cases) {
    SetUpSennits();
    const int box = c.kind == Kind::kBody ? kBodyBoxIndex : (c.kind == Kind::kHurt ? 0 : 11);
    SetBox(kSprite, box, c.storedLeft, c.storedTop, c.storedRight, c.storedBottom);
    SetCell(c.row, 3, kSprite, c.dx, c.dy);
    FighterRecord& f = fighters[0];
    f.facing = c.facing;
    f.moveNumber = c.move;
    f.moveFrame = 3;
    RunBoxFunction(c.kind);
    const Placed p = PlacedBox(c.kind);
    const std::string at = "move " + std::to_string(c.move) + ", facing " + std::to_string(c.facing) +
                           ", kind " + std::to_string(static_cast<int>(c.kind));
    EXPECT_EQ(p.left, c.placed.left) << at;
    EXPECT_EQ(p.right, c.placed.right) << at;
    EXPECT_EQ(p.top, c.placed.top) << at;
    EXPECT_EQ(p.bottom, c.placed.bottom) << at;
  }
}

TEST(SennitBoxes, TheCatchTheSupersFollowUpAndTheGuardCancelCannotBeTouched) {
  for (int move : {19, 43, 44, 34, 39, 40}) {
    SetUpSennits();
    for (const SennitMove& m : kSennitMoves) FillRow(m.row, 0, 10, kSprite);
    FillRow(118, 0, 10, kSprite);
    FighterRecord& f = fighters[0];
    f.moveNumber = move;
    f.moveFrame = 4;
    f.bodyBox = {1, 2, 3, 4};
    SennitUpdateBodyBox(0);
    SennitUpdateHurtBoxes(0);
    const bool touchable = move == 34 || move == 39 || move == 40;
    for (int b = 0; b < kHurtBoxCount; ++b) {
      EXPECT_EQ(f.hurtLeft[b] == kBoxNone && f.hurtTop[b] == kBoxNone, !touchable)
          << "move " << move << ", box " << b;
    }
    EXPECT_EQ(f.bodyBox.left == 1 && f.bodyBox.bottom == 4, !touchable)
        << "move " << move << " keeps its body box";
  }
}

TEST(SennitBoxes, StandingInTheThrownReactionSennitHasNoBoxesAtAll) {
  struct Reaction {
    int crouching;
    int reaction;
    int hurtEdge;   // every edge of every hurt box
    bool bodyNone;  // the body box at kBodyBoxNone, else kept
  };
  const Reaction cases[] = {
      {0, 100, kBodyBoxNone, true}, {1, 100, kBoxNone, false}, {0, 50, kBoxNone, false}};
  for (const Reaction& c : cases) {
    SetUpSennits();
    for (int row = 0; row < 60; ++row) FillRow(row, 0, 20, kSprite);
    FighterRecord& f = fighters[0];
    f.hitStun = 5;
    f.crouching = c.crouching;
    f.hitReaction = c.reaction;
    f.bodyBox = {1, 2, 3, 4};
    SennitUpdateBodyBox(0);
    SennitUpdateHurtBoxes(0);
    for (int b = 0; b < kHurtBoxCount; ++b) {
      EXPECT_EQ(f.hurtLeft[b], c.hurtEdge) << "reaction " << c.reaction << ", crouching " << c.crouching;
      EXPECT_EQ(f.hurtRight[b], c.hurtEdge);
      EXPECT_EQ(f.hurtBottom[b], c.hurtEdge);
    }
    EXPECT_EQ(f.bodyBox.left, c.bodyNone ? kBodyBoxNone : 1);
    EXPECT_EQ(f.bodyBox.top, c.bodyNone ? kBodyBoxNone : 3);
  }
}

// The sprite a placed hurt box (facing right, no offset) was taken from, by the telling box table.
int HurtSprite(int b) { return fighters[0].hurtLeft[b] - kCentre; }

TEST(SennitBoxes, TheBasicStatesRowsAndTheirEnds) {
  // The standing row ends at column 6: the body box starts it over at column 1, and the hurt boxes that
  // follow in the same update read column 1 too; alone, the hurt boxes start it over at 0.
  for (bool bodyFirst : {true, false}) {
    SetUpSennits();
    for (int c = 0; c <= 5; ++c) SetCell(0, c, 10 + c);
    FighterRecord& f = fighters[0];
    f.animClock = 6;
    if (bodyFirst) SennitUpdateBodyBox(0);
    SennitUpdateHurtBoxes(0);
    EXPECT_EQ(f.animClock, bodyFirst ? 1 : 0);
    EXPECT_EQ(HurtSprite(0), bodyFirst ? 11 : 10);
    if (bodyFirst) {
      EXPECT_EQ(f.bodyBox.left, kCentre + 11);
    }
  }

  // A parry pose over a guard shows the pose's row at column 1; a crouch past its row's end holds.
  struct State {
    const char* name;
    std::function<void(FighterRecord&)> set;
    int sprite;
  };
  const State states[] = {
      {"parry over guard", [](FighterRecord& f) { f.guardState = 1, f.parryHoldTimer = 3, f.animClock = 4; },
       171},
      {"crouching parry", [](FighterRecord& f) { f.crouching = 1, f.parryHoldTimer = 3; }, 181},
      {"air parry", [](FighterRecord& f) { f.airborne = 1, f.parryHoldTimer = 3; }, 191},
      {"standing guard", [](FighterRecord& f) { f.guardState = 1, f.animClock = 2; }, 52},
      {"crouch held on its last frame", [](FighterRecord& f) { f.crouchFrame = 4; }, 43},
      {"tumble at exactly 3.0", [](FighterRecord& f) { f.hitStun = 2, f.airborne = 1, f.speedY = 3.0f; }, 91},
      {"knock-down", [](FighterRecord& f) { f.knockdownTimer = 2; }, 72},
      {"a stunned knock-down shows the hit", [](FighterRecord& f) { f.knockdownTimer = 2, f.hitStun = 2; },
       302},
      {"no win pose", [](FighterRecord& f) { koTimer = 300, f.animClock = 1; }, 1},
      {"no intro", [](FighterRecord& f) { f.introFrame = 2, f.animClock = 1; }, 1},
  };
  for (const State& s : states) {
    SetUpSennits();
    koTimer = 0;
    for (int row : {0, 4, 5, 7, 9, 17, 18, 19, 20, 23, 30}) {
      const int columns = row == 4 ? 4 : 10;
      for (int c = 0; c < columns; ++c) SetCell(row, c, row * 10 + c);
    }
    s.set(fighters[0]);
    SennitUpdateBodyBox(0);
    SennitUpdateHurtBoxes(0);
    for (int b = 0; b < kHurtBoxCount; ++b) EXPECT_EQ(HurtSprite(b), s.sprite) << s.name << ", box " << b;
    EXPECT_EQ(fighters[0].bodyBox.left, kCentre + s.sprite) << s.name;
  }
  koTimer = 0;
}

TEST(SennitBoxes, AJumpsTakeOffRowGivesWayToItsLoopBetweenTwoBoxes) {
  SetUpSennits();
  for (int c = 0; c <= 3; ++c) SetCell(8, c, 80 + c);  // the straight jump's take-off, end mark at 4
  for (int c = 0; c <= 9; ++c) SetCell(11, c, 110 + c);
  FighterRecord& f = fighters[0];
  f.airborne = 1;
  f.animClock = 3;
  SennitUpdateHurtBoxes(0);
  EXPECT_EQ(f.landingDone, 1);
  EXPECT_EQ(HurtSprite(0), 83) << "the take-off row's last frame";
  for (int b = 1; b < kHurtBoxCount; ++b) EXPECT_EQ(HurtSprite(b), 113) << "box " << b << ": the loop row";

  // The dash jump's own take-off while dashCounter runs, the forward loop once landingDone is set.
  SetUpSennits();
  SetCell(16, 0, 160);
  SetCell(16, 1, 161);
  SetCell(13, 0, 130);
  f.airborne = 1;
  f.walkDirection = 1;
  f.dashCounter = 5;
  SennitUpdateBodyBox(0);
  EXPECT_EQ(f.bodyBox.left, kCentre + 160);
  f.landingDone = 1;
  SennitUpdateBodyBox(0);
  EXPECT_EQ(f.bodyBox.left, kCentre + 130);
}

TEST(SennitBoxes, AnotherFightersRecordIsLeftAlone) {
  SetUpSennits();
  FillRow(0, 0, 10, kSprite);
  FighterRecord& f = fighters[0];
  f.characterId = kCharacterPellow;
  f.bodyBox = {1, 2, 3, 4};
  f.hurtLeft[0] = 5;
  SennitUpdateBodyBox(0);
  SennitUpdateHurtBoxes(0);
  EXPECT_EQ(f.bodyBox.left, 1);
  EXPECT_EQ(f.hurtLeft[0], 5);
}

}  // namespace
