// Ostrel's body box and hurt boxes, and the attack boxes its definitions place, on synthetic tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/fighters/ostrel/ostrel_fixture.h"

namespace {

using namespace ostreltest;

// The one sprite number whose boxes the placement cases write.
constexpr int kSprite = 60;

using testsupport::BoxKind;
using testsupport::Edges;

TEST(OstrelBoxes, BoxesAreMirroredAboutTheSpriteCentreWithTheFrameOffset) {
  struct Case {
    BoxKind kind;
    int move;
    int row;  // the row the move's box comes from
    int facing;
    int storedLeft, storedTop, storedRight, storedBottom, dx, dy;
    Edges placed;
  };
  // Example: body, facing 0: stored left −40 plus dx 10 lands at 210, and right 60 + 10 lands at
  // 310. Facing 1 mirrors both about 240, giving 170 and 270. Top and bottom only take dy: hurt
  // 100 − 20 = 80 and 300 − 20 = 280.
  const Case cases[] = {
      {BoxKind::kBody, 7, 110, 0, -40, 50, 60, 400, 10, 0, {210, 310, 50, 400}},
      {BoxKind::kBody, 7, 110, 1, -40, 50, 60, 400, 10, 0, {170, 270, 50, 400}},
      {BoxKind::kBody, 45, 125, 1, -40, 50, 60, 400, 10, 0, {170, 270, 50, 400}},  // both throws read 125
      {BoxKind::kHurt, 7, 110, 0, 10, 100, 50, 300, 5, -20, {255, 295, 80, 280}},
      {BoxKind::kHurt, 7, 110, 1, 10, 100, 50, 300, 5, -20, {185, 225, 80, 280}},
      {BoxKind::kHurt, 34, 165, 1, 10, 100, 50, 300, 5, -20, {185, 225, 80, 280}},
      {BoxKind::kAttack, 7, 110, 0, -20, 100, 60, 180, 10, -5, {230, 310, 95, 175}},
      {BoxKind::kAttack, 7, 110, 1, -20, 100, 60, 180, 10, -5, {170, 250, 95, 175}},
      {BoxKind::kAttack, 18, 125, 0, -20, 100, 60, 180, 10, -5, {230, 310, 95, 175}},
      {BoxKind::kAttack, 19, 123, 1, -20, 100, 60, 180, 10, -5, {170, 250, 95, 175}},  // the catch: 23's row
  };
  for (const Case& c : cases) {
    SetUpOstrels();
    SetBox(kSprite, testsupport::StoredBoxNumber(c.kind), c.storedLeft, c.storedTop, c.storedRight,
           c.storedBottom);
    // The cell goes in column 3 because each case runs at moveFrame 3.
    SetCell(c.row, 3, kSprite, c.dx, c.dy);
    FighterRecord& f = fighters[0];
    f.facing = c.facing;
    f.moveNumber = c.move;
    f.moveFrame = 3;
    const std::string at = "move " + std::to_string(c.move) + ", facing " + std::to_string(c.facing) +
                           ", kind " + std::to_string(static_cast<int>(c.kind));
    EXPECT_EQ(testsupport::PlaceFirstBox(kOstrelRoles, c.kind), c.placed) << at;
    if (c.kind == BoxKind::kAttack) {
      // Only the pair for the current facing is written; the other pair keeps its own marker,
      // kBoxNone or kBoxNoneFar.
      EXPECT_EQ(c.facing == 0 ? f.attackLeftFacingLeft[0] : f.attackLeftFacingRight[0],
                c.facing == 0 ? kBoxNone : kBoxNoneFar)
          << at << ": the other facing's pair keeps its marker";
    }
  }
}

TEST(OstrelBoxes, MovesWithoutARowOfBoxesKeepTheBodyBoxAndCannotBeTouchedOrHit) {
  struct Move {
    int move;
    bool bodyAndHurt;
    bool attack;
  };
  // Move 19 places only an attack box; moves 43, 15, 26, 1 and 50 place nothing; 20, 41 and 36 get
  // body and hurt boxes but no attack; 23 and 0 get all three.
  const Move cases[] = {{19, false, true}, {43, false, false}, {15, false, false}, {26, false, false},
                        {1, false, false}, {50, false, false}, {20, true, false},  {41, true, false},
                        {36, true, false}, {23, true, true},   {0, true, true}};
  for (const Move& c : cases) {
    SetUpOstrels();
    // Rows 0 and 100 to 179 are all filled, so a missing box comes from the move's own rule and
    // not from an empty row.
    for (int row = 100; row < 180; ++row) FillRow(row, 0, 10, kSprite);
    FillRow(0, 0, 10, kSprite);
    FighterRecord& f = fighters[0];
    f.moveNumber = c.move;
    f.moveFrame = 4;
    f.bodyBox = {1, 2, 3, 4};
    OstrelUpdateBodyBox(0);
    OstrelUpdateHurtBoxes(0);
    // The first call runs while controlVariant is not 1 and must place nothing; the second runs
    // after it is set to 1.
    OstrelDefineAttackVariant1(0);  // not ostrel's variant here: nothing placed
    f.controlVariant = 1;
    OstrelDefineAttackVariant1(0);
    const std::string at = "move " + std::to_string(c.move);
    for (int b = 0; b < kHurtBoxCount; ++b) {
      // A hurt box counts as absent only when both its left and bottom edges are kBoxNone.
      EXPECT_EQ(f.hurtLeft[b] == kBoxNone && f.hurtBottom[b] == kBoxNone, !c.bodyAndHurt) << at << ", box " << b;
    }
    EXPECT_EQ(f.bodyBox.left == 1 && f.bodyBox.bottom == 4, !c.bodyAndHurt) << at << " keeps its body box";
    EXPECT_EQ(f.attackTop[0] != kBoxNone, c.attack) << at;
  }
}

TEST(OstrelBoxes, StandingInTheThrownReactionOstrelHasNoBoxesAtAll) {
  struct Reaction {
    int crouching;
    int reaction;
    int hurtEdge;   // every edge of every hurt box
    bool bodyNone;  // the body box at kBodyBoxNone, else kept
  };
  // Only standing in reaction 100 sets every hurt edge and the body box to kBodyBoxNone; crouching
  // or any other reaction leaves the hurt boxes at kBoxNone and the body box as it was.
  const Reaction cases[] = {{0, 100, kBodyBoxNone, true},
                            {1, 100, kBoxNone, false},
                            {0, 50, kBoxNone, false},
                            {1, 8, kBoxNone, false}};
  for (const Reaction& c : cases) {
    SetUpOstrels();
    for (int row = 0; row < 60; ++row) FillRow(row, 0, 20, kSprite);
    FighterRecord& f = fighters[0];
    f.hitStun = 5;
    f.crouching = c.crouching;
    f.hitReaction = c.reaction;
    f.bodyBox = {1, 2, 3, 4};
    OstrelUpdateBodyBox(0);
    OstrelUpdateHurtBoxes(0);
    for (int b = 0; b < kHurtBoxCount; ++b) {
      EXPECT_EQ(f.hurtLeft[b], c.hurtEdge) << "reaction " << c.reaction << ", crouching " << c.crouching;
      EXPECT_EQ(f.hurtRight[b], c.hurtEdge);
      EXPECT_EQ(f.hurtBottom[b], c.hurtEdge);
    }
    EXPECT_EQ(f.bodyBox.left, c.bodyNone ? kBodyBoxNone : 1);
    // The body box's top is 3 because the brace order is left, right, top, bottom.
    EXPECT_EQ(f.bodyBox.top, c.bodyNone ? kBodyBoxNone : 3);
  }
}

// The sprite a placed box (facing right, no offset) was taken from, by the telling box table.
int HurtSprite(int b) { return fighters[0].hurtLeft[b] - kCentre; }
// Each sprite's box has its left edge at kCentre plus the sprite number, so subtracting kCentre
// recovers the sprite.
int BodySprite() { return fighters[0].bodyBox.left - kCentre; }

TEST(OstrelBoxes, TheBasicStatesRowsAndTheirEnds) {
  struct State {
    const char* name;
    std::function<void(FighterRecord&)> set;
    int sprite;  // -1: no box (hurt boxes at their marker, the body box kept)
  };
  const State states[] = {
      {"standing, the row starts over at 0", [](FighterRecord& f) { f.animClock = 10; }, 0},
      {"walking forward", [](FighterRecord& f) { f.walkDirection = 1, f.animClock = 3; }, 13},
      {"walking back past the end", [](FighterRecord& f) { f.walkDirection = -1, f.animClock = 12; }, 20},
      {"crouch held on its last frame", [](FighterRecord& f) { f.crouchFrame = 5; }, 44},
      {"standing guard", [](FighterRecord& f) { f.guardState = 1, f.animClock = 2; }, 52},
      {"crouching guard past the end", [](FighterRecord& f) { f.guardState = 2, f.animClock = 10; }, 60},
      {"parry over guard at column 1", [](FighterRecord& f) { f.guardState = 1, f.parryHoldTimer = 3, f.animClock = 4; },
       171},
      {"crouching parry", [](FighterRecord& f) { f.crouching = 1, f.parryHoldTimer = 3; }, 181},
      {"air parry", [](FighterRecord& f) { f.airborne = 1, f.parryHoldTimer = 3; }, 191},
      {"tumble at exactly 3.0", [](FighterRecord& f) { f.hitStun = 2, f.airborne = 1, f.speedY = 3.0f; }, 91},
      {"tumble at exactly -3.0", [](FighterRecord& f) { f.hitStun = 2, f.airborne = 1, f.speedY = -3.0f; }, 93},
      {"hit in the air", [](FighterRecord& f) { f.hitStun = 2, f.airborne = 1, f.airHitTimer = 3, f.speedY = 9; },
       422},
      {"crouching hit", [](FighterRecord& f) { f.hitStun = 3, f.crouching = 1, f.hitReaction = 5; }, 373},
      {"standing hit", [](FighterRecord& f) { f.hitStun = 3, f.hitReaction = 3; }, 353},
      {"knock-down", [](FighterRecord& f) { f.knockdownTimer = 2; }, 72},
      {"a stunned knock-down shows the hit", [](FighterRecord& f) { f.knockdownTimer = 2, f.hitStun = 2; }, 302},
      {"a knock-down past its row", [](FighterRecord& f) { f.knockdownTimer = 40; }, -1},
      {"a hit-stun past its row", [](FighterRecord& f) { f.hitStun = 40; }, -1},
  };
  for (const State& s : states) {
    SetUpOstrels();
    // Each sprite number is row × 10 + column, so 171 means row 17, column 1. Row 4 has only 5
    // columns, which is why a crouch at frame 5 holds column 4 and gives 44.
    for (int row : {0, 1, 2, 4, 5, 6, 7, 9, 17, 18, 19, 30, 35, 37, 42}) {
      const int columns = row == 4 ? 5 : 10;
      // Walking back at clock 12 runs past row 2's 10 columns and starts over at 20, and crouching
      // guard at clock 10 gives 60 the same way.
      for (int c = 0; c < columns; ++c) SetCell(row, c, row * 10 + c);
    }
    FighterRecord& f = fighters[0];
    f.bodyBox = {1, 2, 3, 4};
    s.set(f);
    OstrelUpdateBodyBox(0);
    OstrelUpdateHurtBoxes(0);
    for (int b = 0; b < kHurtBoxCount; ++b) {
      if (s.sprite < 0) {
        EXPECT_EQ(f.hurtLeft[b], kBoxNone) << s.name << ", box " << b;
      } else {
        EXPECT_EQ(HurtSprite(b), s.sprite) << s.name << ", box " << b;
      }
    }
    // With no box, bodyBox.left keeps its preset 1; otherwise it is kCentre plus the sprite.
    EXPECT_EQ(f.bodyBox.left, s.sprite < 0 ? 1 : kCentre + s.sprite) << s.name;
  }
}

TEST(OstrelBoxes, AJumpsTakeOffLooksOneCellAheadEvenIntoTheNextRow) {
  struct TakeOff {
    int clock;
    int lastTakeOffColumn;  // row 8 shows sprites up to here
    bool nextRowStarts;     // row 9 column 0 holds a sprite
    int landingDone;
  };
  // landingDone is set when the cell after the clock's column is empty. At clock 4 with row 8
  // ending at column 4, it is set. At column 99 the next cell is column 0 of row 9, so a sprite
  // there keeps landingDone at 0.
  const TakeOff cases[] = {{3, 4, false, 0}, {4, 4, false, 1}, {99, 99, false, 1}, {99, 99, true, 0}};
  for (const TakeOff& c : cases) {
    SetUpOstrels();
    for (int col = 0; col <= c.lastTakeOffColumn; ++col) SetCell(8, col, 80 + col % 10);
    if (c.nextRowStarts) SetCell(9, 0, 90);
    FighterRecord& f = fighters[0];
    f.airborne = 1;
    f.animClock = c.clock;
    OstrelUpdateBodyBox(0);
    EXPECT_EQ(f.landingDone, c.landingDone) << "clock " << c.clock;
    // At clock 99 the body still shows 80 + 9 = 89 from row 8, even when row 9 has started.
    EXPECT_EQ(BodySprite(), 80 + c.clock % 10) << "clock " << c.clock << ": still the take-off row";
  }

  // The dash jump's own take-off while dashCounter runs, the forward loop once landingDone is set.
  SetUpOstrels();
  SetCell(16, 0, 160);
  SetCell(16, 1, 161);
  SetCell(13, 0, 130);
  FighterRecord& f = fighters[0];
  f.airborne = 1;
  f.walkDirection = 1;
  // While dashCounter runs, the take-off comes from row 16 (sprite 160); once landingDone is set,
  // it switches to row 13 (sprite 130).
  f.dashCounter = 5;
  OstrelUpdateHurtBoxes(0);
  EXPECT_EQ(HurtSprite(0), 160);
  f.landingDone = 1;
  OstrelUpdateHurtBoxes(0);
  EXPECT_EQ(HurtSprite(0), 130);
}

TEST(OstrelBoxes, AnotherFightersRecordIsLeftAlone) {
  SetUpOstrels();
  FillRow(0, 0, 10, kSprite);
  FighterRecord& f = fighters[0];
  // With another character's id, both updaters return without touching the preset body box or hurt
  // box 0.
  f.characterId = kCharacterGarvin;
  f.bodyBox = {1, 2, 3, 4};
  f.hurtLeft[0] = 5;
  OstrelUpdateBodyBox(0);
  OstrelUpdateHurtBoxes(0);
  EXPECT_EQ(f.bodyBox.left, 1);
  EXPECT_EQ(f.hurtLeft[0], 5);
}

}  // namespace
