// Mallek's attack, body and hurt boxes on synthetic tables: each move's row and offsets for each kind of
// box, the basic states that borrow another row's offsets or read a fixed column, the air-hit sprites,
// move 11's picture-width push box, and the states and moves without boxes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/battle_images.h"
#include "fighters/common/boxes.h"
#include "fighters/mallek/mallek.h"
#include "tests/fighters/mallek/mallek_fixture.h"
#include "tests/support/pictures.h"

namespace {

using mallektest::FillRow;
using mallektest::SetBox;
using mallektest::SetCell;
using testsupport::Edges;
using Kind = testsupport::BoxKind;

constexpr int kSprite = 7;
constexpr int kOther = 8;  // a sprite whose boxes no case expects
constexpr Edges kNoBox = {kBoxNone, kBoxNone, kBoxNone, kBoxNone};
constexpr Edges kNoAttackFacingRight = {kBoxNoneFar, kBoxNoneFar, kBoxNone, kBoxNone};

// The stored boxes of kSprite: the body -40/100/60/480, hurt box 0 -30/100/50/300, attack box 0
// 40/100/160/180; kOther's boxes are the telling table's.
void StoreBoxes() {
  SetBox(kSprite, kBodyBoxIndex, -40, 100, 60, 480);
  SetBox(kSprite, kFirstHurtBox, -30, 100, 50, 300);
  SetBox(kSprite, kFirstAttackBox, 40, 100, 160, 180);
}

TEST(MallekBoxes, EachMovesRowAndOffsetsForEachKindOfBox) {
  struct Case {
    Kind kind;
    int move, row, facing;
    Edges placed;
  };
  // The cell shows kSprite moved by dx 10, dy -20.
  // clang-format off
  const Case cases[] = {
      {Kind::kAttack, 0, 100, 0, {280, 400, 100, 180}},  // no offsets
      {Kind::kAttack, 5, 109, 1, {70, 190, 80, 160}},    // both, x mirrored
      {Kind::kAttack, 30, 150, 0, {290, 410, 100, 180}}, // x only
      {Kind::kAttack, 33, 125, 1, {70, 190, 100, 180}},
      {Kind::kAttack, 35, 124, 0, kNoAttackFacingRight}, // no attack boxes
      {Kind::kAttack, 38, 155, 0, kNoAttackFacingRight},
      {Kind::kHurt, 20, 120, 0, {220, 300, 100, 300}},   // row 120, x only
      {Kind::kHurt, 20, 120, 1, {180, 260, 100, 300}},
      {Kind::kHurt, 11, 117, 1, {190, 270, 100, 300}},
      {Kind::kHurt, 30, 150, 0, {220, 300, 80, 280}},
      {Kind::kHurt, 37, 154, 1, {180, 260, 80, 280}},
      {Kind::kBody, 31, 151, 0, {210, 310, 80, 460}},
      {Kind::kBody, 11, 117, 0, {200, 300, 100, 480}},   // facing right the plain mirror rule, no offsets
      {Kind::kBody, 30, 150, 0, kNoBox},
  };
  // clang-format on
  for (const Case& c : cases) {
    mallektest::SetUpMalleks();
    StoreBoxes();
    SetCell(154, 2, kOther, 10, -20);  // move 20 is timed by row 154; its hurt boxes are not read there
    SetCell(c.row, 2, kSprite, 10, -20);
    FighterRecord& f = fighters[0];
    f.facing = c.facing;
    f.moveNumber = c.move;
    f.moveFrame = 2;
    EXPECT_EQ(testsupport::PlaceFirstBox(kMallekRoles, c.kind), c.placed)
        << "kind " << static_cast<int>(c.kind) << ", move " << c.move << ", facing " << c.facing;
  }
}

// Player one's basic state, with the cells it reads.
struct StateCase {
  const char* what;
  std::function<void(FighterRecord&)> set;
  Kind kind;
  int facing;
  Edges placed;
};

TEST(MallekBoxes, BasicStatesTakeTheirSpriteAndOffsetsWhereTheyAreIntended) {
  const auto crouch = [](FighterRecord& f) {
    f.crouchFrame = 3;
    SetCell(4, 3, kSprite, 50, 50);    // the crouch's own offsets are not used
    SetCell(102, 3, kOther, 10, -20);  // row 102's offsets are, not its sprite
  };
  const auto knockdown = [](FighterRecord& f) {
    f.knockdownTimer = 5;
    SetCell(7, 5, kSprite, 50, 50);
    SetCell(19, 5, kOther, 10, -20);
  };
  const auto jump = [](FighterRecord& f) {
    f.airborne = 1;
    f.landingDone = 1;
    f.animClock = 3;
    SetCell(11, 0, kSprite, 10, -20);  // the push box reads the crouching flag's column
    SetCell(11, 3, kSprite, 10, -20);  // the hurt boxes animClock's
  };
  const auto stand = [](FighterRecord& f) {
    f.animClock = 3;
    SetCell(0, 3, kSprite, 10, -20);
  };
  // clang-format off
  const StateCase cases[] = {
      {"crouch", crouch, Kind::kBody, 0, {210, 310, 80, 460}},  {"crouch", crouch, Kind::kBody, 1, {170, 270, 80, 460}},
      {"crouch", crouch, Kind::kHurt, 0, {220, 300, 80, 280}},  {"crouch", crouch, Kind::kHurt, 1, {180, 260, 80, 280}},
      {"knock-down", knockdown, Kind::kBody, 0, {210, 310, 80, 460}},
      {"knock-down", knockdown, Kind::kHurt, 0, kNoBox},
      {"jump", jump, Kind::kBody, 0, {200, 300, 100, 480}},     // no offsets
      {"jump", jump, Kind::kHurt, 1, {190, 270, 80, 280}},      // the y offset only
      {"stand", stand, Kind::kBody, 1, {180, 280, 100, 480}},   {"stand", stand, Kind::kHurt, 0, {210, 290, 100, 300}},
  };
  // clang-format on
  for (const StateCase& c : cases) {
    mallektest::SetUpMalleks();
    StoreBoxes();
    FighterRecord& f = fighters[0];
    f.facing = c.facing;
    c.set(f);
    EXPECT_EQ(testsupport::PlaceFirstBox(kMallekRoles, c.kind), c.placed)
        << (c.kind == Kind::kBody ? "body, " : "hurt, ") << c.what << ", facing " << c.facing;
  }
}

TEST(MallekBoxes, GuardRowsAtTheCrouchingFlagsColumnForThePushBoxAtColumn0ForHurtBoxes) {
  struct Case {
    int guardState, crouching;
    int row;
    int bodySprite, hurtSprite;
  };
  const Case cases[] = {{1, 0, 5, 20, 20}, {2, 1, 6, 21, 20}, {1, 1, 5, 21, 20}};
  for (const Case& c : cases) {
    mallektest::SetUpMalleks();
    for (int column = 0; column < 8; ++column) SetCell(c.row, column, 20 + column);
    FighterRecord& f = fighters[0];
    f.guardState = c.guardState;
    f.crouching = c.crouching;
    f.animClock = 5;
    MallekUpdateBodyBox(0);
    MallekUpdateHurtBoxes(0);
    // The telling box table: the left edge of box b of sprite s lies at 240 + s facing right.
    EXPECT_EQ(f.bodyBox.left, 240 + c.bodySprite)
        << "guard " << c.guardState << ", crouching " << c.crouching;
    EXPECT_EQ(f.hurtLeft[2], 240 + c.hurtSprite) << "guard " << c.guardState << ", crouching " << c.crouching;
  }
  // The guard row's clock restarts at its end, though the push box does not read at it.
  mallektest::SetUpMalleks();
  FillRow(5, 0, 3, 20);
  fighters[0].guardState = 1;
  fighters[0].animClock = 4;
  MallekUpdateBodyBox(0);
  EXPECT_EQ(fighters[0].animClock, 0);
}

TEST(MallekBoxes, EveryHitInTheAirShowsOneOfThreeSpritesBySpeed) {
  struct Case {
    float speedY;
    int sprite;
  };
  const Case cases[] = {{1.5f, 59}, {1.0f, 60}, {0.0f, 60}, {-0.5f, 60}, {-1.0f, 102}, {-4.0f, 102}};
  for (const Case& c : cases) {
    for (int airHitTimer : {0, 6}) {
      mallektest::SetUpMalleks();
      FighterRecord& f = fighters[0];
      f.hitStun = 5;
      f.airborne = 1;
      f.airHitTimer = airHitTimer;
      f.hitReaction = 100;
      f.speedY = c.speedY;
      MallekUpdateBodyBox(0);
      MallekUpdateHurtBoxes(0);
      EXPECT_EQ(f.bodyBox.left, 240 + c.sprite) << "speed " << c.speedY << ", air-hit timer " << airHitTimer;
      EXPECT_EQ(f.hurtLeft[4], 240 + c.sprite) << "speed " << c.speedY << ", air-hit timer " << airHitTimer;
    }
  }
}

TEST(MallekBoxes, MovesAndStatesWithoutBoxesPushAndTakeNothing) {
  struct Case {
    std::string what;
    std::function<void(FighterRecord&)> set;
    Edges body;
    bool hurtBoxes;
  };
  constexpr Edges kSomeBox = {1, 2, 3, 4};  // a body box the case expects placed (any edges but markers)
  constexpr Edges kThrown = {kBodyBoxNone, kBodyBoxNone, kBodyBoxNone, kBodyBoxNone};
  auto move = [](int m) {
    return [m](FighterRecord& f) {
      f.moveNumber = m;
      f.moveFrame = 3;
    };
  };
  // clang-format off
  const Case cases[] = {
      {"move 20", move(20), kNoBox, true},  {"move 21", move(21), kNoBox, false},
      {"move 22", move(22), kNoBox, false}, {"move 30", move(30), kNoBox, true},
      {"move 31", move(31), kSomeBox, true},
      {"a move frame without a sprite", [](FighterRecord& f) { f.moveNumber = 7; f.moveFrame = 60; }, kNoBox, false},
      {"knocked down", [](FighterRecord& f) { f.knockdownTimer = 30; }, kSomeBox, false},
      {"parry pose over a guard", [](FighterRecord& f) { f.parryHoldTimer = 3; f.guardState = 1; }, kSomeBox, false},
      {"thrown standing", [](FighterRecord& f) { f.hitStun = 4; f.hitReaction = 100; }, kThrown, false},
      {"thrown crouching", [](FighterRecord& f) { f.hitStun = 4; f.crouching = 1; f.hitReaction = 100; }, kNoBox, false},
      {"reaction 50", [](FighterRecord& f) { f.hitStun = 4; f.hitReaction = 50; }, kNoBox, false},
      {"reaction 7", [](FighterRecord& f) { f.hitStun = 4; f.hitReaction = 7; }, kSomeBox, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    mallektest::SetUpMalleks();
    for (int row = 0; row < 170; ++row) FillRow(row, 0, 40, kSprite);
    FighterRecord& f = fighters[0];
    f.bodyBox = {1, 2, 3, 4};
    c.set(f);
    MallekUpdateBodyBox(0);
    MallekUpdateHurtBoxes(0);
    const Edges body = {f.bodyBox.left, f.bodyBox.right, f.bodyBox.top, f.bodyBox.bottom};
    if (c.body == kSomeBox) {
      EXPECT_EQ(body.left, 240 + kSprite) << c.what << ": body box " << body;
    } else {
      EXPECT_EQ(body, c.body) << c.what;
    }
    for (int b = 0; b < kHurtBoxCount; ++b) {
      const Edges hurt = {f.hurtLeft[b], f.hurtRight[b], f.hurtTop[b], f.hurtBottom[b]};
      EXPECT_EQ(hurt == kNoBox, !c.hurtBoxes) << c.what << ", box " << b << ": " << hurt;
    }
  }
}

TEST(MallekBoxes, Move11FacingLeftPlacesItsPushBoxByThePicturesWidth) {
  mallektest::SetUpMalleks();
  ResetDrawingKit();
  FillRow(117, 0, 5, kSprite);
  SetBox(kSprite, kBodyBoxIndex, -40, 30, 60, 200);
  FighterRecord& f = fighters[0];
  f.moveNumber = 11;
  f.moveFrame = 2;
  f.facing = 1;
  MallekUpdateBodyBox(0);
  EXPECT_EQ((Edges{f.bodyBox.left, f.bodyBox.right, f.bodyBox.top, f.bodyBox.bottom}), kNoBox)
      << "no picture has told a width yet";

  fighterSprites[0][kSprite] = CreateTestImage(SolidPicture(300, 8, 0xff00ff00));
  ASSERT_GE(fighterSprites[0][kSprite], 0);
  MallekUpdateBodyBox(0);
  // 2 x 480 - 60 - 2 x 300 and 2 x 480 + 40 - 2 x 300; no offsets.
  EXPECT_EQ((Edges{f.bodyBox.left, f.bodyBox.right, f.bodyBox.top, f.bodyBox.bottom}),
            (Edges{300, 400, 30, 200}));

  fighterSprites[0][kSprite] = -1;
  SetBox(kSprite, kBodyBoxIndex, 0, 30, 40, 200);
  MallekUpdateBodyBox(0);
  EXPECT_EQ(f.bodyBox.left, 320) << "a frame without a picture keeps the last width";
  EXPECT_EQ(mallekMove11ImageWidth[1], 0) << "the other player's width is its own";

  SetCell(117, 2, kFrameEnd);
  MallekUpdateBodyBox(0);
  EXPECT_EQ((Edges{f.bodyBox.left, f.bodyBox.right, f.bodyBox.top, f.bodyBox.bottom}), kNoBox)
      << "a cell without a sprite places no box";
}

TEST(MallekBoxes, AnotherFighterIsNotEvenCleared) {
  mallektest::SetUpMalleks();
  FighterRecord& f = fighters[0];
  f.characterId = kCharacterMirrak;
  f.bodyBox = {1, 2, 3, 4};
  f.hurtLeft[0] = 5;
  f.attackTop[0] = 6;
  MallekUpdateBodyBox(0);
  MallekUpdateHurtBoxes(0);
  MallekDefineAttackVariant0(0);
  EXPECT_EQ(f.bodyBox.left, 1);
  EXPECT_EQ(f.hurtLeft[0], 5);
  EXPECT_EQ(f.attackTop[0], 6);
}

}  // namespace
