// Pellow's basic-state choice, shared by its body box and hurt boxes.
#include "fighters/pellow/basic_state.h"

#include "common/data_tables.h"
#include "fighters/pellow/tables.h"

namespace {

constexpr PellowBasicCell Cell(int row, int column) { return {PellowBasicShow::kCell, row, column}; }
constexpr PellowBasicCell kNothing = {};

int SpriteAt(int player, int row, int column) { return FighterFrame(player, row, column).sprite; }

// The tumble's column by vertical speed (up positive).
int TumbleColumn(float speedY) {
  if (speedY > 3.0f) return 0;
  if (speedY > 0.0f) return 1;
  if (speedY > -3.0f) return 2;
  return 3;
}

PellowBasicCell HitStun(const FighterRecord& f) {
  if (f.airborne != 0) {
    if (f.airHitTimer != 0) return Cell(kPellowAirHitRow, kPellowAirHitColumn);
    return Cell(kPellowTumbleRow, TumbleColumn(f.speedY));
  }
  for (const PellowReactionRows& r : kPellowReactionRows) {
    if (r.reaction == f.hitReaction) return Cell(f.crouching == 0 ? r.standingRow : r.crouchingRow, f.hitStun);
  }
  if (f.crouching == 0 && f.hitReaction == kPellowThrownReaction) return {PellowBasicShow::kNoBoxes, 0, 0};
  return kNothing;
}

// A looping row whose clock has run out starts over at `restart`. `anyNegative`: every negative sprite
// ends the row, else only the end mark itself.
PellowBasicCell Looping(int player, FighterRecord& f, int row, int restart, bool anyNegative) {
  const int s = SpriteAt(player, row, f.animClock);
  if (anyNegative ? s < 0 : s == kFrameEnd) f.animClock = restart;
  return Cell(row, f.animClock);
}

PellowBasicCell OnTheGround(int player, FighterRecord& f, const PellowBasicRules& rules) {
  if (f.crouchFrame != 0) {
    // The crouch holds its last sprite: a frame past the row's end steps back one.
    if (SpriteAt(player, kPellowCrouchRow, f.crouchFrame) < 0 && f.crouchFrame > 0) f.crouchFrame -= 1;
    return Cell(kPellowCrouchRow, f.crouchFrame);
  }
  switch (f.walkDirection) {
    case 0: return Looping(player, f, kPellowStandRow, rules.standRestartColumn, true);
    case 1: return Looping(player, f, kPellowWalkForwardRow, 0, true);
    case -1: return Looping(player, f, kPellowWalkBackRow, 0, true);
    default: return kNothing;
  }
}

// Each jump plays its take-off row once, then loops its second row until the landing.
PellowBasicCell InTheAir(int player, FighterRecord& f) {
  const JumpRows* rows = FindJumpRows(kPellowJumpRows, f.walkDirection, false);
  if (rows == nullptr) return kNothing;
  if (f.landingDone != 0) return Looping(player, f, rows->loopRow, 0, false);
  const int takeOff = f.dashCounter != 0 ? rows->dashStartRow : rows->startRow;
  // The take-off row's last frame still shows it; the loop row takes over from the next.
  if (SpriteAt(player, takeOff, f.animClock + 1) == kFrameEnd) f.landingDone = 1;
  return Cell(takeOff, f.animClock);
}

}  // namespace

PellowBasicCell PellowBasicStateCell(int player, const PellowBasicRules& rules) {
  if (player < 0 || player >= kPlayerCount) return kNothing;
  FighterRecord& f = fighters[player];
  if (f.hitStun != 0) return HitStun(f);
  if (f.knockdownTimer != 0) return Cell(kPellowKnockdownRow, f.knockdownTimer);
  if (f.guardState == 0 && f.parryHoldTimer == 0) {
    return f.airborne == 0 ? OnTheGround(player, f, rules) : InTheAir(player, f);
  }
  if (f.parryHoldTimer == 0) {
    if (f.guardState == 1) return Looping(player, f, kPellowStandingGuardRow, 0, false);
    if (f.guardState == 2) return Looping(player, f, kPellowCrouchingGuardRow, 0, false);
    return kNothing;
  }
  // The parry pose wins over a guard set at the same time.
  const int pose = f.airborne != 0 ? 2 : (f.crouching != 0 ? 1 : 0);
  return Cell(kPellowParryRows[pose], kPellowParryColumn);
}
