// Mirrak's stick motions and its two move-request handlers.
#include "common/input.h"
#include "common/move_queue.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"

namespace {

// The request of a new press: the plain request of the state, then each replacement in turn whose
// condition holds.
int MirrakMapButton(int player, int button, int distance) {
  const FighterRecord& f = fighters[player];
  const FighterRecord& opponent = fighters[1 - player];
  const int command = f.motionCommand;
  const Stance stance = StanceOf(f);
  // Checked before the plain-request table is indexed; a button outside 0 to kAttackButtonCount -
  // 1 asks for nothing.
  if (button < 0 || button >= kAttackButtonCount) return kNoRequest;
  // The stance picks the table's column: button 3 crouching gives 11, in the air 12.
  int request = PlainRequestOf(kMirrakPlainRequests[button], stance);
  const bool standing = stance == Stance::kStanding;
  const bool onGround = stance != Stance::kInAir;
  // Only a level forward counts, so down-forward with button 0 or 1 keeps the throw or plain
  // request.
  const bool forwardLevel = StickHeldForward(player) && inputStates[player].vertical == 0;

  switch (button) {
    case 0:
      if (!onGround) break;
      if (standing) {
        // A throw replaces the plain request only if TwoButtonThrowRequest finds one; the tests
        // after it can still overwrite it, and the last test that holds wins.
        const int t = TwoButtonThrowRequest(player, 0, kMirrakForwardThrow, kMirrakBackThrow);
        if (t != kNoRequest) request = t;
      }
      // Forward held overrides a throw: standing button 0 with forward asks for 25, but command 7
      // on the same press still ends at 39.
      if (forwardLevel) request = 25;
      // Command 5 gives 34 only while no opponent is held; otherwise the request made so far
      // stands.
      if (command == 5 && f.holdingOpponent == 0) request = 34;
      if (command == 7) request = 39;
      break;

    case 1:
      if (!onGround) break;
      if (standing) {
        const int t = TwoButtonThrowRequest(player, 1, kMirrakForwardThrow, kMirrakBackThrow);
        if (t != kNoRequest) request = t;
      }
      if (forwardLevel) request = 24;
      break;

    case 2:
      // In the air only command 1 replaces the plain request 9.
      if (!onGround) {
        if (command == 1) request = 30;
        break;
      }
      if (command == 1) request = 14;
      if (command == 10) request = 33;
      if (command == 7) request = 37;
      break;

    case 3:
      if (!onGround) {
        if (command == 2 || command == 5) request = 35;
        if (command == 1) request = 30;
        break;
      }
      if (standing) {
        if (f.controlVariant == 0) {
          // Variant 0 picks by distance: against a sprite 120 wide, distance 39 gives
          // kMirrakButton3Near and 40 gives kMirrakButton3Far.
          request = distance < opponent.spriteWidth / 3 ? kMirrakButton3Near : kMirrakButton3Far;
        } else {
          request = StickHeldForward(player) ? kMirrakButton3Far : kMirrakButton3Near;
        }
      }
      // The commands come after the standing choice, so they override it; crouching they override
      // 11.
      if (command == 1) request = 13;
      if (command == 10) request = 36;
      // The top super: once per fight, and only on the last life bar.
      if (command == 8 && f.topSuperUsed == 0 && f.extraLifeBars == 0) request = 40;
      break;

    default:  // button 4: the plain request only
      break;
  }
  return request;
}

constexpr MoveRequestRules kMirrakRulesVariant0 = {
    .starts = kMirrakStartsVariant0,
    .latch01 = ButtonLatch::kHeldCounts,
    .mapButton = MirrakMapButton,
    .forwardDash = kMirrakForwardDash,
    .airDash = kMirrakAirDash,
    .backDash = kMirrakBackDash,
    .throws = {kMirrakForwardThrow, kMirrakBackThrow},
    .throwRank = RankChainBandEqualOrHigher,
    .startRank = RankChainBandNoRepeat,
    .guardCancel = true,
    .guardCancelRequest = kMirrakGuardCancelMove,
    .guardCancelMove = kMirrakGuardCancelMove,
    .specialCancelDamageCut = false,
    .closeParryWindow = ParryWindowClose::kStrictStarts,
    .detectDirectionTaps = false,
};

// Variant 1: besides the shared variant-1 differences, a cancel out of a special deals less.
constexpr MoveRequestRules kMirrakRulesVariant1 = [] {
  // Variant 1 starts from a copy of variant 0's rules with the shared variant-1 changes and its
  // own start table.
  MoveRequestRules rules = Variant1RequestRules(kMirrakRulesVariant0, kMirrakStartsVariant1);
  rules.specialCancelDamageCut = true;
  return rules;
}();

}  // namespace

void MirrakReadMotionCommands(int player) {
  if (!ActsFor(player, kCharacterMirrak)) return;
  ReadMotionCommands(player, kCharacterMirrak, kMirrakCommands);
}

void MirrakRequestMoveVariant0(int player) {
  // The handler runs only for mirrak played in variant 0; the variant-1 handler below checks the
  // same way for variant 1.
  if (!ActsFor(player, kCharacterMirrak, 0)) return;
  RunMoveRequests(player, kMirrakRulesVariant0);
}

void MirrakRequestMoveVariant1(int player) {
  if (!ActsFor(player, kCharacterMirrak, 1)) return;
  RunMoveRequests(player, kMirrakRulesVariant1);
}
