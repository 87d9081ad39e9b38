// The move-request handler shared by every fighter: presses into requests, the throw pass, the start pass
// with its three branches, the guard cancel and the start procedure.
#include "fighters/common/move_requests.h"

#include <cmath>

#include "common/effects.h"
#include "common/match_state.h"
#include "common/move_queue.h"
#include "combat/attack_objects.h"
#include "combat/combat.h"
#include "combat/contact.h"
#include "common/input.h"

namespace {

constexpr int kThrowPassMoveFrames = 4;  // a throw may replace only the first three frames of a move
constexpr float kGuardCancelGauge = 99;  // the guard cancel needs more than this
constexpr int kGuardCancelCost = kGaugePerBar;

bool InChainBand(float rank) { return rank >= kChainBandLow && rank <= kChainBandHigh; }

bool GaugeCovers(const FighterRecord& f, const MoveStart& row) {
  return row.gaugeCost * kGaugePerBar <= f.powerGauge;
}

bool Pending(int request) { return request >= 0; }

// The oldest pending slot of window..1, or 0 when there is none.
int OldestPendingSlot(int player, int window) {
  // Slot 0 is never scanned here; the dash and button passes write new requests into it.
  for (int slot = window; slot >= 1; --slot) {
    if (Pending(moveRequestQueue[player][slot])) return slot;
  }
  return 0;
}

// The start procedure: the move from row `costs` (whose gains and cost it takes) with `rank`.
void StartMove(int player, int slot, int move, const MoveStart& costs, float rank) {
  FighterRecord& f = fighters[player];
  // A moveFrame of 1 or more is what the end-of-move check treats as a running move.
  f.moveFrame = 1;
  f.moveNumber = move;
  f.attackArmed = 1;
  f.cancelRank = rank;
  // Only the started slot is cleared; other pending requests stay queued.
  moveRequestQueue[player][slot] = kNoRequest;
  // The start gain is added before the cost is taken, so a move that gains 10 and costs one bar
  // lowers the gauge by kGaugePerBar - 10.
  f.powerGauge += costs.gaugeGainOnStart;
  f.gaugeGainOnHit = costs.gaugeGainOnHit;
  f.gaugeGivenOnHit = costs.gaugeGivenOnHit;
  f.gaugeGivenOnGuard = costs.gaugeGivenOnGuard;
  f.powerGauge -= costs.gaugeCost * kGaugePerBar;
  // Shuts the parry window and blocks new taps until the move is over and the stick is neutral again.
  f.forwardTapTimer = kTapTimerLock;
  f.downTapTimer = kTapTimerLock;
}

void StartFromSlot(int player, int slot, const MoveStart& row, RankPass pass, const MoveRequestRules& rules) {
  // Only kEveryStart, or kStrictStarts with a kStrict rank pass, closes the parry window here; any
  // other setting leaves it open.
  const bool closes = rules.closeParryWindow == ParryWindowClose::kEveryStart ||
                      (pass == RankPass::kStrict && rules.closeParryWindow == ParryWindowClose::kStrictStarts);
  if (closes) fighters[player].parryWindow = 0;
  StartMove(player, slot, row.move, row, row.cancelRank);
}

bool IsThrow(int request, const MoveRequestRules& rules) {
  return Pending(request) && (request == rules.throws[0] || request == rules.throws[1]);
}

void RequestDashes(int player, const MoveRequestRules& rules) {
  FighterRecord& f = fighters[player];
  // The command is dropped even when no request follows, for example in the air after the air dash
  // is used.
  if (f.motionCommand == kCommandDashForward) {
    if (f.airborne == 0) {
      if (rules.forwardDash >= 0) moveRequestQueue[player][0] = rules.forwardDash;
    } else if (f.airDashUsed == 0 && rules.airDash >= 0) {
      // One air dash per jump, whether or not this request ever starts.
      moveRequestQueue[player][0] = rules.airDash;
      f.airDashUsed = 1;
    }
    f.motionCommand = 0;
  }
  // A back dash is requested only on the ground, but the command is dropped in the air as well.
  if (f.motionCommand == kCommandDashBack) {
    if (f.airborne == 0 && rules.backDash >= 0) moveRequestQueue[player][0] = rules.backDash;
    f.motionCommand = 0;
  }
}

void RequestButtons(int player, int distance, const MoveRequestRules& rules, ButtonMask mask) {
  const InputState& in = inputStates[player];
  for (int b = 0; b < kAttackButtonCount; ++b) {
    if ((mask & ButtonBit(b)) == 0) continue;
    const bool held = in.buttons[b] != 0;
    // A button requests a move only on the frame it goes down; a nonzero buttonHeld marks it as
    // already down.
    if (held && buttonHeld[player][b] == 0) {
      const int request = rules.mapButton != nullptr ? rules.mapButton(player, b, distance) : kNoRequest;
      if (request != kNoRequest) moveRequestQueue[player][0] = request;
    }
    // With kHeldCounts, buttons 0 and 1 count held frames, which TwoButtonThrowRequest compares
    // with kThrowButtonWindow; other buttons just hold 1.
    const bool counts = b <= 1 && rules.latch01 == ButtonLatch::kHeldCounts;
    if (!held) {
      buttonHeld[player][b] = 0;
    } else if (counts) {
      buttonHeld[player][b] += 1;
    } else {
      buttonHeld[player][b] = 1;
    }
  }
}

void ThrowPass(int player, const MoveRequestRules& rules) {
  const FighterRecord& f = fighters[player];
  // Unlike a plain start, a throw does not need attackArmed 0, only moveFrame below 4 and the
  // fighter free of every listed state.
  if (!(f.invulnerableTimer <= 0 && f.parryHoldTimer == 0 && f.moveFrame < kThrowPassMoveFrames &&
        f.earlyCancel == 0 && f.guardState == 0 && f.knockdownTimer == 0 && f.hitStun == 0)) {
    return;
  }
  // Other requests are passed over; the oldest throw is the only one looked at.
  for (int slot = kMoveQueueScan; slot >= 1; --slot) {
    const int request = moveRequestQueue[player][slot];
    if (!IsThrow(request, rules)) continue;
    const MoveStart row = FindMoveStart(rules.starts, request);
    // A throw that the gauge or the rank refuses ends the pass; newer throws are not tried in its
    // place.
    if (!GaugeCovers(f, row)) return;
    const RankPass pass = rules.throwRank(f, row.cancelRank, request);
    if (pass == RankPass::kRefused) return;
    StartFromSlot(player, slot, row, pass, rules);
    // throwStartRank replaces the row's rank only after the start has used that rank.
    if (rules.throwStartRank) fighters[player].cancelRank = *rules.throwStartRank;
    if (rules.clearParryWindowOnThrowStarts) fighters[player].parryWindow = 0;
    return;
  }
}

void GuardCancelPass(int player, const MoveRequestRules& rules) {
  FighterRecord& f = fighters[player];
  // This pass is reached only from the guard branch of StartPass, with guardState set and no early
  // cancel.
  if (!(f.knockdownTimer == 0 && f.hitStun == 0 && f.attackArmed == 0)) return;
  const int slot = OldestPendingSlot(player, kMoveQueueScan);
  // The guard-cancel request must be the oldest pending one; behind any older request it waits.
  if (slot == 0 || moveRequestQueue[player][slot] != rules.guardCancelRequest) return;
  const MoveStart request = FindMoveStart(rules.starts, rules.guardCancelRequest);
  const MoveStart move = FindMoveStart(rules.starts, rules.guardCancelMove);
  if (!GaugeCovers(f, request) || !(request.cancelRank > f.cancelRank) || !(f.powerGauge > kGuardCancelGauge)) {
    return;
  }
  // The bar and the started move's own cost both come out of the gauge: never fire on less than both.
  if (f.powerGauge < kGuardCancelCost + move.gaugeCost * kGaugePerBar) return;

  // Without a free spark effect only the spark is skipped; the cancel still fires.
  if (EffectEntry* spark = FirstFreeEffectInPool(kPoolGuardCancelSpark)) {
    spark->age = 1;
    spark->x = TruncateToInt(f.posX + f.spriteWidth / 2);
    spark->y = TruncateToInt(f.posY + f.spriteHeight / 2);
  }
  // The bar is taken here, and the move's own cost again in StartMove, which uses the move row's
  // gains but the request row's rank.
  globalFreeze = kGuardCancelFreeze;
  f.blockStun = 0;
  f.powerGauge -= kGuardCancelCost;
  if (rules.closeParryWindow != ParryWindowClose::kNever) f.parryWindow = 0;
  StartMove(player, slot, rules.guardCancelMove, move, request.cancelRank);
}

void StartPass(int player, const MoveRequestRules& rules) {
  FighterRecord& f = fighters[player];
  // These checks hold for all three branches; at rest (moveFrame 0) they pass only when
  // cancelFrame is negative.
  if (!(f.invulnerableTimer <= 0 && f.parryHoldTimer == 0 && f.moveFrame > f.cancelFrame)) return;

  if (f.earlyCancel == 0 && f.guardState == 0) {
    // A plain start waits while an attack is still armed, so within a move it waits until the
    // attack is spent.
    if (!(f.knockdownTimer == 0 && f.hitStun == 0 && f.attackArmed == 0)) return;
    const int slot = OldestPendingSlot(player, kMoveQueueScan);
    if (slot == 0) return;
    const MoveStart row = FindMoveStart(rules.starts, moveRequestQueue[player][slot]);
    if (!GaugeCovers(f, row)) return;
    const RankPass pass = rules.startRank(f, row.cancelRank, row.move);
    if (pass == RankPass::kRefused) return;
    // A strict cancel out of a move ranked at kSpecialCancelRank or above marks cancelDamageCut.
    if (rules.specialCancelDamageCut && pass == RankPass::kStrict && f.cancelRank >= kSpecialCancelRank) {
      f.cancelDamageCut = 1;
    }
    StartFromSlot(player, slot, row, pass, rules);
  } else if (f.earlyCancel == 0) {
    if (rules.guardCancel) GuardCancelPass(player, rules);
  } else {
    // An early cancel needs no contact but a strictly higher rank, even in the chain band.
    if (!(f.guardState == 0 && f.knockdownTimer == 0 && f.hitStun == 0)) return;
    // The early branch scans kMoveQueueScanEarly slots, and no rank function runs, so only
    // kEveryStart closes the parry window.
    const int slot = OldestPendingSlot(player, kMoveQueueScanEarly);
    if (slot == 0) return;
    const MoveStart row = FindMoveStart(rules.starts, moveRequestQueue[player][slot]);
    if (!GaugeCovers(f, row) || !(row.cancelRank > f.cancelRank)) return;
    if (rules.closeParryWindow == ParryWindowClose::kEveryStart) f.parryWindow = 0;
    StartMove(player, slot, row.move, row, row.cancelRank);
  }
}

}  // namespace

MoveStart FindMoveStart(std::span<const MoveStart> table, int move) {
  for (const MoveStart& row : table) {
    if (row.move == move) return row;
  }
  // An unknown request gets a row for itself with every other field 0: no cost, no gains, rank 0.
  return {move, 0, 0, 0, 0, 0, 0};
}

RankPass RankChainBandNoRepeat(const FighterRecord& f, float requested, int move) {
  const float current = f.cancelRank;
  // Example: in the chain band at rank r, a request at r or above chains as kBand; below r it is
  // refused.
  if (InChainBand(current)) return requested >= current ? RankPass::kBand : RankPass::kRefused;
  if (current > kNoRepeatBandHigh) return RankStrict(f, requested, move);
  // Between the band and kNoRepeatBandHigh, a lower rank is refused, and so is the move already
  // running.
  if (requested < current) return RankPass::kRefused;
  // From rest (rank exactly 0) any move may start, the one just ended included.
  if (move == f.moveNumber && current != 0.0f) return RankPass::kRefused;
  return RankPass::kEqualOrHigher;
}

RankPass RankStrict(const FighterRecord& f, float requested, int) {
  return requested > f.cancelRank ? RankPass::kStrict : RankPass::kRefused;
}

RankPass RankChainBandEqualOrHigher(const FighterRecord& f, float requested, int move) {
  if (!InChainBand(f.cancelRank)) return RankStrict(f, requested, move);
  return requested >= f.cancelRank ? RankPass::kBand : RankPass::kRefused;
}

RankPass RankChainBandSameOrHigh(const FighterRecord& f, float requested, int move) {
  if (!InChainBand(f.cancelRank)) return RankStrict(f, requested, move);
  // Inside the band only the same rank, or one at kVariant1ChainEscapeRank or above, chains.
  return requested == f.cancelRank || requested >= kVariant1ChainEscapeRank ? RankPass::kBand
                                                                              : RankPass::kRefused;
}

bool StickHeldForward(int player) {
  const int h = inputStates[player].horizontal;
  return fighters[player].facing == 0 ? h == 1 : h == -1;
}

namespace {

// Whole pixels between the two body centres.
int FighterDistance() {
  const double a = fighters[0].posX + fighters[0].spriteWidth / 2;
  const double b = fighters[1].posX + fighters[1].spriteWidth / 2;
  return TruncateToInt(std::fabs(a - b));
}

// The stick held away from the opponent's side.
bool StickHeldBack(int player) {
  const int h = inputStates[player].horizontal;
  return fighters[player].facing == 0 ? h == -1 : h == 1;
}

}  // namespace

int TwoButtonThrowRequest(int player, int button, int forwardThrow, int backThrow) {
  if (button != 0 && button != 1) return kNoRequest;
  const int partner = 1 - button;
  // A partner held for kThrowButtonWindow frames or more gives no throw; without kHeldCounts its
  // count is 1 while held.
  if (inputStates[player].buttons[partner] == 0 || buttonHeld[player][partner] >= kThrowButtonWindow) {
    return kNoRequest;
  }
  // Only back on the stick picks backThrow; neutral and forward both give forwardThrow.
  return StickHeldBack(player) ? backThrow : forwardThrow;
}

bool OwnsLiveAttackObject(int player, int kind) {
  for (const AttackObject& row : attackObjects) {
    // Only objects with an age above 0 count as live.
    if (row.age > 0 && row.kind == kind && row.owner == player) return true;
  }
  return false;
}

void RunMoveRequests(int player, const MoveRequestRules& rules, ButtonMask buttons) {
  if (player < 0 || player >= kPlayerCount) return;
  // The distance is measured once per call and handed to mapButton for every button.
  const int distance = FighterDistance();
  if (rules.readsDashCommands) RequestDashes(player, rules);
  RequestButtons(player, distance, rules, buttons);
  // Requests are queued before either pass runs, and the throw pass comes first. A throw started
  // here arms the attack, so the plain start branch then returns.
  ThrowPass(player, rules);
  StartPass(player, rules);
  // Taps are detected last, after StartMove may have locked both tap timers.
  if (rules.detectDirectionTaps) DetectDirectionTaps(player);
}
