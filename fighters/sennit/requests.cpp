// Sennit's stick motions and its two move-request handlers.
#include "common/move_queue.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"
#include "fighters/sennit/sennit.h"
#include "fighters/sennit/tables.h"

namespace {

// The request of a new press: the plain request of the state, then each replacement in turn whose
// condition holds. The handlers never clear motionCommand: a recognised command serves every press until
// the recogniser times it out or replaces it.
int SennitMapButton(int player, int button, int distance) {
  const FighterRecord& f = fighters[player];
  const FighterRecord& opponent = fighters[1 - player];
  const int command = f.motionCommand;
  const Stance stance = StanceOf(f);
  // Any button outside 0..kAttackButtonCount-1 asks for nothing, so the plain-request table is
  // never read past its end.
  if (button < 0 || button >= kAttackButtonCount) return kNoRequest;
  int request = PlainRequestOf(kSennitPlainRequests[button], stance);
  const bool standing = stance == Stance::kStanding;
  const bool onGround = stance != Stance::kInAir;

  // Within each case a later test overwrites an earlier one. For button 3 in move 37 with command
  // 10, for example, 38 is set and then replaced by 40.
  switch (button) {
    case 0:
    case 1:
      if (standing) {
        const int t = TwoButtonThrowRequest(player, button, kSennitForwardThrow, kSennitBackThrow);
        if (t != kNoRequest) request = t;
      }
      // Only the standing throw test comes before this line, so in the air buttons 0 and 1 keep
      // their plain air request.
      if (!onGround) break;
      if (button == 0 && command == 2) request = 36;
      // Down, back replaces even a throw found above: button 0 gives 31 and button 1 gives 30.
      if (command == 10) request = button == 0 ? 31 : 30;
      break;

    case 2:
      if (!onGround) {
        // In the air, only command 1 replaces the plain request; it gives 33.
        if (command == 1) request = 33;
        break;
      }
      if (command == 2 && f.moveNumber == kSennitChainOpener) request = 37;
      if (command == 10) request = 32;
      break;

    case 3:
      if (!onGround) break;
      if (standing) {
        // Variant 0 is near when the distance is below the opponent's sprite width. Variant 1 is
        // near whenever the stick is not held forward.
        const bool near = f.controlVariant == 0 ? distance < opponent.spriteWidth : !StickHeldForward(player);
        request = near ? 10 : 17;
      }
      if (command == 2) request = kSennitGuardCancelRequest;
      if (f.moveNumber == kSennitChainMiddle) request = 38;
      if (command == 10) request = 40;
      // This test comes last, so command 7 wins over every earlier choice for button 3 on the
      // ground.
      if (command == 7) request = kSennitSuper;
      break;

    default:  // button 4, on the ground only
      if (!onGround) break;
      if (f.moveNumber == kSennitChainMiddle) request = 41;
      if (command == 5) request = 42;
      break;
  }
  return request;
}

// The dash moves are -1 because no command here leads to a dash. A queued 39 while guarding starts
// move 44.
constexpr MoveRequestRules kSennitRulesVariant0 = {
    .starts = kSennitStartsVariant0,
    .latch01 = ButtonLatch::kHeldCounts,
    .mapButton = SennitMapButton,
    .forwardDash = -1,
    .airDash = -1,
    .backDash = -1,
    .throws = {kSennitForwardThrow, kSennitBackThrow},
    .throwRank = RankChainBandEqualOrHigher,
    .startRank = RankChainBandNoRepeat,
    .guardCancel = true,
    .guardCancelRequest = kSennitGuardCancelRequest,
    .guardCancelMove = kSennitGuardCancelMove,
    .specialCancelDamageCut = false,
    .closeParryWindow = ParryWindowClose::kStrictStarts,
    .detectDirectionTaps = false,
    .throwStartRank = kSennitThrowStartRank,
    .clearParryWindowOnThrowStarts = true,
    .readsDashCommands = false,
};

// Variant 1 keeps every variant 0 rule and uses its own start table.
constexpr MoveRequestRules kSennitRulesVariant1 =
    Variant1RequestRules(kSennitRulesVariant0, kSennitStartsVariant1);

}  // namespace

void SennitReadMotionCommands(int player) {
  if (!ActsFor(player, kCharacterSennit)) return;
  ReadMotionCommands(player, kCharacterSennit, kSennitCommands);
}

// The handler runs only when the player plays variant 0; the variant 1 handler below checks for 1.
void SennitRequestMoveVariant0(int player) {
  if (!ActsFor(player, kCharacterSennit, 0)) return;
  RunMoveRequests(player, kSennitRulesVariant0);
}

void SennitRequestMoveVariant1(int player) {
  if (!ActsFor(player, kCharacterSennit, 1)) return;
  RunMoveRequests(player, kSennitRulesVariant1);
}
