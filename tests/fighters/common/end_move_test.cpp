// The shared end-of-move check on made-up rows and durations: a move timed by its row ends at the row's
// first negative sprite (read on past column 99), goes on as its continuation, clears what the fighter's
// profile names; a move timed by durations ends at its duration; neither touches slot 0 of the queue.
#include <gtest/gtest.h>

#include "battle/player_control.h"
#include "common/data_tables.h"
#include "fighters/common/end_move.h"

namespace {

constexpr int kShortRow = 200;   // sprites at columns 0-1, the end mark at column 2
constexpr int kLongRow = 210;    // sprites through column 99 and on into row 211 up to its column 4
constexpr int kFirstRow = 220;   // the move that goes on as another: sprites at columns 0-5
constexpr int kSecondRow = 230;  // sprites at columns 0-9

constexpr int kShortMove = 3;
constexpr int kLongMove = 4;
constexpr int kContinuedMove = 26;
constexpr int kContinuation = 15;
constexpr int kRowlessMove = 40;

// Writes sprite 7 into the first `sprites` cells, flat from the row's start, then the end mark. A
// count above kFramesPerRow spills into the next row.
void WriteRow(int row, int sprites) {
  for (int c = 0; c < sprites; ++c) frameTables[0].plane[kFramePlaneSprite][row * kFramesPerRow + c] = 7;
  frameTables[0].plane[kFramePlaneSprite][row * kFramesPerRow + sprites] = kFrameEnd;
}

// Rows for the four moves with rows; every other move, kRowlessMove included, gets kNoMoveRow.
int RowOf(int, int move) {
  switch (move) {
    case kShortMove: return kShortRow;
    case kLongMove: return kLongRow;
    case kContinuedMove: return kFirstRow;
    case kContinuation: return kSecondRow;
    default: return kNoMoveRow;
  }
}

// Move 26 goes on as move 15 when its row ends; the other moves just end.
constexpr MoveContinuation kContinuations[] = {{kContinuedMove, kContinuation}};
constexpr RowTimedMoves kMoves = {RowOf, kContinuations};

class EndOfMove : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearFrameTable(&frameTables[0]);
    WriteRow(kShortRow, 2);
    WriteRow(kLongRow, kFramesPerRow + 5);  // 105 sprites: columns 0-99 and row 211's 0-4
    WriteRow(kFirstRow, 6);
    WriteRow(kSecondRow, 10);
    // Every queue slot starts at 9 so the test can see which slots an end clears.
    for (int k = 0; k < kMoveQueueLength; ++k) moveRequestQueue[0][k] = 9;
  }

  // Sets the armed attack and cancel rank to non-zero values so a test can see whether an end
  // clears or keeps them.
  static void Start(int move, int frame = 1) {
    FighterRecord& f = fighters[0];
    f.moveNumber = move;
    f.moveFrame = frame;
    f.attackArmed = 1;
    f.cancelRank = 3.0f;
  }

  // Checks until the move ends; the number of script frames it ran (the frames before the end).
  static int FramesRun(const EndOfMoveProfile& clears) {
    // The cap of 1000 stops the count if a move never ends.
    int frames = 0;
    while (fighters[0].moveFrame != 0 && frames < 1000) {
      ++frames;
      EndMoveAtRowEnd(0, kMoves, clears);
    }
    return frames;
  }
};

TEST_F(EndOfMove, ARowEndsItsMoveAtItsFirstNegativeSpriteReadOnPastColumn99) {
  const EndOfMoveProfile& clears = EndOfMoveProfileOf(kCharacterPellow);
  struct Case { int move; int frames; const char* what; };
  // Each check moves the frame on by one from 1. Column 2 is reached at the first check. The long
  // row's end at 105 is reached at the 104th. Move 26 reaches its row's end at frame 6 after 5
  // checks, then runs as move 15 to frame 10, for 9 in all.
  const Case cases[] = {
      {kShortMove, 1, "an end mark at column 2 ends the move at the first check"},
      {kLongMove, 104, "a row past column 99 reads on into the next row"},
      {kRowlessMove, 1, "a move without a row ends at its next check"},
      {kContinuedMove, 9, "the continuation runs on from the frame reached"},
  };
  for (const Case& c : cases) {
    Start(c.move);
    EXPECT_EQ(FramesRun(clears), c.frames) << c.what;
    EXPECT_EQ(fighters[0].moveNumber, 0) << c.what;
  }
}

TEST_F(EndOfMove, AContinuationKeepsFrameRankArmedAttackAndQueue) {
  Start(kContinuedMove, 5);
  // From frame 5 one check reaches frame 6, the first row's end mark, so the move is continued
  // rather than ended and no move number is returned.
  EXPECT_EQ(EndMoveAtRowEnd(0, kMoves, EndOfMoveProfileOf(kCharacterPellow)), kNoMoveEnded);
  const FighterRecord& f = fighters[0];
  EXPECT_EQ(f.moveNumber, kContinuation);
  EXPECT_EQ(f.moveFrame, 6) << "the second row is read from the same frame number";
  EXPECT_EQ(f.attackArmed, 1);
  EXPECT_FLOAT_EQ(f.cancelRank, 3.0f);
  EXPECT_EQ(moveRequestQueue[0][1], 9);
}

TEST_F(EndOfMove, TheEndClearsWhatTheFightersProfileNamesAndTheQueueButSlot0) {
  struct Case { int character; int walkDirection; int cancelDamageCut; int landingDone; int walkInput; };
  // Tolvar clears walking and the damage cut. Pellow keeps both and sets the landing flag. Dunmor
  // keeps walking and clears the damage cut and the walk input.
  const Case cases[] = {
      {kCharacterTolvar, 0, 0, 0, 1},
      {kCharacterPellow, 1, 1, 1, 1},
      {kCharacterDunmor, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    FighterRecord& f = fighters[0];
    f.walkDirection = 1;
    f.cancelDamageCut = 1;
    f.grabSnap = 1;
    f.landingDone = 0;
    f.walkInput = 1;
    for (int k = 0; k < kMoveQueueLength; ++k) moveRequestQueue[0][k] = 9;
    Start(kShortMove);
    // The returned value is the move that ended.
    EXPECT_EQ(EndMoveAtRowEnd(0, kMoves, EndOfMoveProfileOf(c.character)), kShortMove);
    EXPECT_EQ(f.moveFrame, 0);
    EXPECT_EQ(f.attackArmed, 0);
    EXPECT_FLOAT_EQ(f.cancelRank, 0.0f);
    EXPECT_EQ(f.grabSnap, 0) << "character " << c.character;
    EXPECT_EQ(f.walkDirection, c.walkDirection) << "character " << c.character;
    EXPECT_EQ(f.cancelDamageCut, c.cancelDamageCut) << "character " << c.character;
    EXPECT_EQ(f.landingDone, c.landingDone) << "character " << c.character;
    EXPECT_EQ(f.walkInput, c.walkInput) << "character " << c.character;
    EXPECT_EQ(moveRequestQueue[0][0], 9) << "slot 0 is the player control's";
    for (int k = 1; k < kMoveQueueLength; ++k) EXPECT_EQ(moveRequestQueue[0][k], kNoRequest) << "slot " << k;
  }
}

TEST_F(EndOfMove, AtRestBothFormsKeepMoveRankAndArmedAttackAtZero) {
  FighterRecord& f = fighters[0];
  const int durations[] = {12};
  // Form 0 ends by duration and form 1 by row. Both start at rest, frame 0 with a move number set,
  // and must reset move, armed attack, rank and garvin's armour.
  for (int form = 0; form < 2; ++form) {
    f.moveFrame = 0;
    f.moveNumber = 7;
    f.attackArmed = 1;
    f.cancelRank = 2.0f;
    f.superArmour = 3;
    if (form == 0) {
      EndMoveAfterDuration(0, durations, EndOfMoveProfileOf(kCharacterGarvin));
    } else {
      EndMoveAtRowEnd(0, kMoves, EndOfMoveProfileOf(kCharacterGarvin));
    }
    EXPECT_EQ(f.moveFrame, 0) << "form " << form;
    EXPECT_EQ(f.moveNumber, 0) << "form " << form;
    EXPECT_EQ(f.attackArmed, 0) << "form " << form;
    EXPECT_FLOAT_EQ(f.cancelRank, 0.0f) << "form " << form;
    EXPECT_EQ(f.superArmour, 0) << "garvin's armour goes at rest, form " << form;
  }
}

TEST_F(EndOfMove, ADurationRunsFrames1ToDMinus1AndAMoveBeyondTheTableEndsAtOnce) {
  const int durations[] = {12, 0, 2};
  struct Case { int move; int frames; };
  // Durations are 12, 0 and 2. Move 0 takes frames 1 to 11, ending on reaching 12. Duration 0 ends
  // at the first check, and duration 2 ends when frame 1 becomes 2. Moves 3 and -1 lie outside the
  // three entries and end at once.
  const Case cases[] = {{0, 11}, {1, 1}, {2, 1}, {3, 1}, {-1, 1}};
  for (const Case& c : cases) {
    Start(c.move);
    int frames = 0;
    while (fighters[0].moveFrame != 0 && frames < 100) {
      ++frames;
      EndMoveAfterDuration(0, durations, EndOfMoveProfileOf(kCharacterTolvar));
    }
    EXPECT_EQ(frames, c.frames) << "move " << c.move;
  }
}

}  // namespace
