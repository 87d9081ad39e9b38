// The basic-state chooser and the row reads with their row-end rules.
#include "fighters/common/basic_state.h"

#include "common/match_state.h"

namespace {

// The empty cell: no offsets and the row-end sprite, returned wherever a state, row or lookup
// shows nothing.
constexpr FrameCell kNoCell = {0, 0, kFrameEnd};

// The single rows of a table raised by `lift` (the jump and reaction rows are raised where they are read).
BasicRows RaisedRows(const BasicRows& rows, int lift) {
  // A copy, so the fighter's own table is never changed; the lift is applied afresh on each call
  // because rowOffset works from the record.
  BasicRows raised = rows;
  // The jump and reaction rows are left out because the caller raises them; airHitColumn and the
  // tumble sprites are a column and sprites, not rows.
  for (int* row : {&raised.stand, &raised.walkForward, &raised.walkBack, &raised.crouch, &raised.crouchOffsets,
                   &raised.knockdownOffsets, &raised.standingGuard,
                   &raised.crouchingGuard, &raised.knockdown, &raised.standingParry, &raised.crouchingParry,
                   &raised.airParry, &raised.airHit, &raised.tumble, &raised.koPose, &raised.intro}) {
    // Negative rows mean no row and stay as they are: with a lift of 40, stand 0 becomes 40 while
    // koPose -1 stays -1.
    if (*row >= 0) *row += lift;
  }
  return raised;
}

}  // namespace

// The checks run in priority order, so a fighter in hit-stun shows the hit even if its guard,
// crouch or walk fields are also set.
BasicState ChooseBasicState(const FighterRecord& f) {
  if (f.hitStun != 0) {
    if (f.airborne == 0) return BasicState::kGroundHit;
    // In the air a running airHitTimer gives the held pose; once it reaches 0 the fighter tumbles
    // until hit-stun ends.
    return f.airHitTimer != 0 ? BasicState::kAirHitHeld : BasicState::kAirTumble;
  }
  if (f.knockdownTimer != 0) return BasicState::kKnockdown;
  if (f.parryHoldTimer != 0) return BasicState::kParry;
  if (f.guardState != 0) {
    if (f.guardState == 1) return BasicState::kStandingGuard;
    if (f.guardState == 2) return BasicState::kCrouchingGuard;
    // A guardState other than 1 or 2 stops here with kNothing rather than falling through to the
    // air, crouch or walk checks.
    return BasicState::kNothing;
  }
  if (f.airborne != 0) return BasicState::kJump;
  if (f.crouchFrame != 0) return BasicState::kCrouch;
  switch (f.walkDirection) {
    case 0: return BasicState::kStand;
    case 1: return BasicState::kWalkForward;
    case -1: return BasicState::kWalkBack;
    default: return BasicState::kNothing;
  }
}

namespace {

// Which cells end a row.
bool EndsRow(int sprite, EndMark mark) { return mark == EndMark::kNegative ? sprite < 0 : sprite == kFrameEnd; }

// The tumble split by the fighter's own speeds, highest first: the count of steps the speed is not above.
int TumbleIndex(float speedY, std::span<const float> steps) {
  // Steps are counted until one lies below speedY: with {3, 0, -3}, speedY 1.5 gives 1, exactly 0
  // gives 2 (0 is not above 0), and -5 passes all three for 3.
  int index = 0;
  for (float step : steps) {
    if (speedY > step) break;
    ++index;
  }
  return index;
}

}  // namespace

// clock refers to one of the record's clocks, so a move made here stays in the fighter and is seen
// by every later reader that frame.
FrameCell ReadRowAt(int player, int row, int& clock, RowEnd end, EndMark mark) {
  FrameCell cell = FighterFrame(player, row, clock);
  if (!EndsRow(cell.sprite, mark)) return cell;
  switch (end) {
    // The end cell itself comes back, end sprite included.
    case RowEnd::kNone: return cell;
    case RowEnd::kLoop: clock = 0; break;
    case RowEnd::kRestartAtOne: clock = 1; break;
    // A four-frame row read at clock 4 steps back to 3, its last frame; a clock of 0 is never made
    // negative.
    case RowEnd::kHoldLast: clock = clock > 0 ? clock - 1 : 0; break;
    // Clock 6 on a six-frame row becomes 3, so columns 3 to 5 repeat; clocks of 3 or less go to 0.
    case RowEnd::kRepeatLastThree: clock = clock > 3 ? clock - 3 : 0; break;
    // Moves the clock as kLoop does; the difference lies in what the clock times for the caller.
    case RowEnd::kEndCounter: clock = 0; break;
    case RowEnd::kShowLast: {
      // A row shorter than its clock shows its last frame; the clock stays the caller's.
      for (int c = clock - 1; c >= 0; --c) {
        cell = FighterFrame(player, row, c);
        if (!EndsRow(cell.sprite, mark)) return cell;
      }
      return kNoCell;
    }
  }
  // The moved column gets no second end test, so if it also ends the row that end cell is
  // returned.
  return FighterFrame(player, row, clock);
}

FrameCell ReadJumpAt(int player, std::span<const JumpRows> rows, bool fallBackToFirst, TakeOffEnd takeOff,
                     RowEnd loopEnd, EndMark mark, int rowOffset) {
  FighterRecord& f = fighters[player];
  const JumpRows* jump = FindJumpRows(rows, f.walkDirection, fallBackToFirst);
  // With no rows for the walkDirection the jump shows nothing and landingDone is left alone.
  if (jump == nullptr) return kNoCell;
  // landingDone 0 means the take-off row still plays; it is set to 1 the first time the probe
  // meets the row's end and never cleared here.
  if (f.landingDone == 0) {
    const int startRow = (f.dashCounter != 0 ? jump->dashStartRow : jump->startRow) + rowOffset;
    // kLookAhead tests the next column, setting the switch one frame early; kAtTheEnd tests the
    // current one, so that frame reads the take-off row's end cell.
    const int probe = takeOff == TakeOffEnd::kLookAhead ? f.animClock + 1 : f.animClock;
    if (EndsRow(FighterFrame(player, startRow, probe).sprite, mark)) f.landingDone = 1;
    // The frame that makes the change still reads the take-off row; the loop row follows from the next.
    return FighterFrame(player, startRow, f.animClock);
  }
  // animClock isn't reset at the switch: the loop row is first read at the column the take-off
  // reached, and loopEnd moves it when that lies past the loop row's end.
  return ReadRowAt(player, jump->loopRow + rowOffset, f.animClock, loopEnd, mark);
}

int HitReactionRow(std::span<const HitReactionRows> table, int reaction, bool crouching) {
  for (const HitReactionRows& r : table) {
    if (r.reaction == reaction) return crouching ? r.crouchingRow : r.standingRow;
  }
  return -1;
}

// Always the shared steps, even for fighters with their own tumbleSteps; TumbleCell uses those
// only for its sprite list and base sprite.
int TumbleColumn(float speedY) { return TumbleIndex(speedY, kTumbleSteps); }

namespace {

FrameCell TumbleCell(int player, const FighterRecord& f, const BasicRows& rows) {
  const int index = TumbleIndex(f.speedY, rows.tumbleSteps);
  // The index can reach the count of steps, so it is clamped: two sprites and index 3 give sprite
  // 1 of the list.
  if (!rows.tumbleSprites.empty()) {
    const int last = static_cast<int>(rows.tumbleSprites.size()) - 1;
    return {0, 0, rows.tumbleSprites[index < last ? index : last]};
  }
  if (rows.tumbleSprite >= 0) return {0, 0, rows.tumbleSprite + index};
  return FighterFrame(player, rows.tumble, TumbleColumn(f.speedY));
}

// The cell's sprite moved by the offsets of another row at the same column (none: the cell as it is).
FrameCell WithOffsetsOf(int player, FrameCell cell, int offsetsRow, int column) {
  // Only x and y come from the offsets row; its sprite is ignored.
  if (offsetsRow < 0) return cell;
  const FrameCell offsets = FighterFrame(player, offsetsRow, column);
  return {offsets.x, offsets.y, cell.sprite};
}

// A guard or jump cell, read again at the crouching flag's column where the fighter's rules say so.
FrameCell AtCrouchingColumn(int player, FrameCell cell, int row, const BasicRowRules& rules) {
  if (!rules.guardAndJumpAtCrouchingColumn) return cell;
  // This replaces the cell the row-end rule read, though that rule has already moved the clock; a
  // missing row shows nothing.
  return row < 0 ? kNoCell : FighterFrame(player, row, fighters[player].crouching != 0 ? 1 : 0);
}

}  // namespace

FrameCell BasicRowCell(int player, BasicState state, const BasicRows& table, const BasicRowRules& rules) {
  if (player < 0 || player >= kPlayerCount) return kNoCell;
  FighterRecord& f = fighters[player];
  // Found once and used by RaisedRows and, below, for the reaction and jump rows it leaves alone.
  const int lift = table.rowOffset != nullptr ? table.rowOffset(f) : 0;
  const BasicRows rows = RaisedRows(table, lift);
  const EndMark other = rules.otherMark;
  const EndMark near = rules.standWalkCrouchMark;
  switch (state) {
    case BasicState::kNothing: return kNoCell;
    case BasicState::kGroundHit: {
      const int row = HitReactionRow(rows.reactions, f.hitReaction, f.crouching != 0);
      return row < 0 ? kNoCell : FighterFrame(player, row + lift, f.hitStun);
    }
    case BasicState::kAirHitHeld:
      // A fighter without an air-hit row shows the tumble for the whole hit-stun.
      if (rows.airHit < 0) return TumbleCell(player, f, rows);
      return FighterFrame(player, rows.airHit, rows.airHitColumn);
    case BasicState::kAirTumble: return TumbleCell(player, f, rows);
    case BasicState::kKnockdown: {
      // The rule may move knockdownTimer itself; the offsets row is then read at the moved timer,
      // so sprite and offsets stay in step.
      const FrameCell cell = ReadRowAt(player, rows.knockdown, f.knockdownTimer, rules.knockdown, other);
      return WithOffsetsOf(player, cell, rows.knockdownOffsets, f.knockdownTimer);
    }
    case BasicState::kParry: {
      const int row = f.airborne != 0 ? rows.airParry : (f.crouching != 0 ? rows.crouchingParry : rows.standingParry);
      // A fixed column: animClock is neither read nor moved.
      if (rules.parryAtColumnOne) return FighterFrame(player, row, rules.parryColumn);
      return ReadRowAt(player, row, f.animClock, rules.parry, other);
    }
    case BasicState::kStandingGuard:
    case BasicState::kCrouchingGuard: {
      const int row = state == BasicState::kStandingGuard ? rows.standingGuard : rows.crouchingGuard;
      return AtCrouchingColumn(player, ReadRowAt(player, row, f.animClock, rules.guard, other), row, rules);
    }
    case BasicState::kJump: {
      // The row before the read: the frame whose look-ahead ends the take-off still shows the take-off row.
      const int jumpRow = JumpRowOf(rows.jumps, f, false);
      // A missing jump row stays -1, so AtCrouchingColumn shows nothing for it.
      const int row = jumpRow < 0 ? jumpRow : jumpRow + lift;
      const FrameCell cell = ReadJumpAt(player, rows.jumps, false, rules.takeOff, rules.jumpLoop, other, lift);
      return AtCrouchingColumn(player, cell, row, rules);
    }
    case BasicState::kCrouch: {
      // Timed by crouchFrame, with the stand-walk-crouch end mark rather than the other rows'
      // mark.
      const FrameCell cell = ReadRowAt(player, rows.crouch, f.crouchFrame, rules.crouch, near);
      return WithOffsetsOf(player, cell, rows.crouchOffsets, f.crouchFrame);
    }
    case BasicState::kWalkForward: return ReadRowAt(player, rows.walkForward, f.animClock, rules.walk, near);
    case BasicState::kWalkBack: return ReadRowAt(player, rows.walkBack, f.animClock, rules.walk, near);
    case BasicState::kStand:
      // The win pose outranks the intro; both need standingPoses and a row, and koTimer is the
      // match's, not the fighter's.
      if (rules.standingPoses && rows.koPose >= 0 && koTimer >= kKoPoseTimer) {
        return ReadRowAt(player, rows.koPose, f.animClock, rules.koPose, other);
      }
      if (rules.standingPoses && rows.intro >= 0 && f.introFrame != 0) {
        // Under kEndCounter the intro's end sets introFrame to 0, so the next call falls through
        // to the standing row.
        return ReadRowAt(player, rows.intro, f.introFrame, rules.intro, other);
      }
      return ReadRowAt(player, rows.stand, f.animClock, rules.stand, near);
  }
  return kNoCell;
}
