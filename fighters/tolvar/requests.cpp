// Tolvar's stick motions and its two move-request handlers.
#include "common/move_queue.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"

namespace {

// The request of a new press: the plain request of the state, then each replacement in turn whose
// condition holds.
int TolvarMapButton(int player, int button, int distance) {
  const FighterRecord& f = fighters[player];
  const FighterRecord& opponent = fighters[1 - player];
  const int command = f.motionCommand;
  const Stance stance = StanceOf(f);
  // Starts from the plain request of this button and stance. Each check below can overwrite the
  // request, so the last one that holds wins.
  const int plain = PlainRequestOf(kTolvarPlainRequests[button], stance);
  int request = plain;

  switch (button) {
    case 0:
      // Air presses of buttons 0 and 1 keep the plain request.
      if (stance == Stance::kInAir) break;
      if (stance == Stance::kStanding) {
        const int t = TwoButtonThrowRequest(player, 0, kTolvarForwardThrow, kTolvarBackThrow);
        if (t != kNoRequest) request = t;
      }
      // Motion 5 overrides any throw found above. It gives the counted special while both counts
      // are below the limit, and the finale once either count reaches it.
      if (command == 5) {
        const bool fresh = f.specialUseCount < kTolvarSpecialUseLimit &&
                           opponent.specialUseCount < kTolvarSpecialUseLimit;
        request = fresh ? kTolvarCountedSpecial : kTolvarCountedFinale;
      }
      // With motion 9 and a live kind-14 blade, the request falls back to plain, which also drops
      // any throw chosen above.
      if (command == 9) request = OwnsLiveAttackObject(player, kTolvarBladeKind14) ? plain : 14;
      break;

    case 1:
      if (stance == Stance::kInAir) break;
      if (stance == Stance::kStanding) {
        const int t = TwoButtonThrowRequest(player, 1, kTolvarForwardThrow, kTolvarBackThrow);
        if (t != kNoRequest) request = t;
      }
      if (command == 9) request = OwnsLiveAttackObject(player, kTolvarBladeKind31) ? plain : 31;
      // This chain exists only in control variant 1 and overrides the blade check above.
      if (f.controlVariant == 1 && command == 5) {
        // Against a fighter on the floor each press asks for the next step of the chain 35, 36, 37.
        request = 35;
        // A press while in move 35 against a floored opponent gives 36, and a press in 36 gives
        // 37. Any other case, including being in 37 or an opponent with knockdownTimer 0, gives
        // 35.
        if (opponent.knockdownTimer > 0) {
          if (f.moveNumber == 35) {
            request = 36;
          } else if (f.moveNumber == 36) {
            request = 37;
          }
        }
      }
      break;

    case 2:
      // In the air only motion 5 changes button 2, to move 25; every other case keeps the plain
      // request.
      if (stance == Stance::kInAir) {
        if (command == 5) request = 25;
        break;
      }
      if (command == 9) request = OwnsLiveAttackObject(player, kTolvarBladeKind32) ? plain : 32;
      // Motions 1 and 8 override the blade request above; since the motion holds one value, at
      // most one of these applies.
      if (command == 1) request = 15;
      if (command == 8) request = 28;
      break;

    case 3:
      if (stance == Stance::kInAir) {
        if (command == 5) request = 26;
        break;
      }
      if (stance == Stance::kStanding) {
        // Variant 0 compares distance with a third of the opponent's width in integers. With width
        // 150 the cut is 50, so distance 49 gives near and 50 gives far. Variant 1 uses the held
        // stick instead.
        if (f.controlVariant == 0) {
          request = distance < opponent.spriteWidth / 3 ? kTolvarButton3Near : kTolvarButton3Far;
        } else {
          request = StickHeldForward(player) ? kTolvarButton3Far : kTolvarButton3Near;
        }
      }
      // Motion 9 releases the blades only while at least one blade of any of the three kinds is
      // live; otherwise the near, far or plain request stands.
      if (command == 9 && (OwnsLiveAttackObject(player, kTolvarBladeKind14) ||
                           OwnsLiveAttackObject(player, kTolvarBladeKind31) ||
                           OwnsLiveAttackObject(player, kTolvarBladeKind32))) {
        request = 34;  // the release of the waiting blades
      }
      if (command == 1) request = 13;
      if (command == 5) request = 24;
      if (command == 7) request = 27;
      break;

    default:
      // Buttons 4 and above keep the plain request.
      break;  // button 4: the plain request only
  }
  return request;
}

// Both rule sets share the button mapper, dashes and throws. They differ in startRank, the guard
// cancel, the special-cancel damage cut and direction-tap detection.
constexpr MoveRequestRules kTolvarRulesVariant0 = {
    .starts = kTolvarStartsVariant0,
    .latch01 = ButtonLatch::kHeldCounts,
    .mapButton = TolvarMapButton,
    .forwardDash = kTolvarForwardDash,
    .airDash = kTolvarAirDash,
    .backDash = kTolvarBackDash,
    .throws = {kTolvarForwardThrow, kTolvarBackThrow},
    .throwRank = RankChainBandEqualOrHigher,
    .startRank = RankChainBandEqualOrHigher,
    .guardCancel = true,
    .guardCancelRequest = kTolvarGuardCancelMove,
    .guardCancelMove = kTolvarGuardCancelMove,
    .specialCancelDamageCut = false,
    .closeParryWindow = ParryWindowClose::kNever,
    .detectDirectionTaps = false,
};

constexpr MoveRequestRules kTolvarRulesVariant1 = {
    .starts = kTolvarStartsVariant1,
    .latch01 = ButtonLatch::kHeldCounts,
    .mapButton = TolvarMapButton,
    .forwardDash = kTolvarForwardDash,
    .airDash = kTolvarAirDash,
    .backDash = kTolvarBackDash,
    .throws = {kTolvarForwardThrow, kTolvarBackThrow},
    .throwRank = RankChainBandEqualOrHigher,
    .startRank = RankChainBandSameOrHigh,
    .guardCancel = false,
    .guardCancelRequest = kNoRequest,
    .guardCancelMove = kNoRequest,
    .specialCancelDamageCut = true,
    .closeParryWindow = ParryWindowClose::kNever,
    .detectDirectionTaps = true,
};

}  // namespace

void TolvarReadMotionCommands(int player) {
  if (!ActsFor(player, kCharacterTolvar)) return;
  ReadMotionCommands(player, kCharacterTolvar, kTolvarCommands);
}

void TolvarRequestMoveVariant0(int player) {
  // The third argument limits each handler to one control variant, so for a given player at most
  // one of these two handlers proceeds.
  if (!ActsFor(player, kCharacterTolvar, 0)) return;
  RunMoveRequests(player, kTolvarRulesVariant0);
}

void TolvarRequestMoveVariant1(int player) {
  if (!ActsFor(player, kCharacterTolvar, 1)) return;
  RunMoveRequests(player, kTolvarRulesVariant1);
}
