// Pellow's stick motions and its two move-request handlers.
#include "common/move_queue.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"

namespace {

// The request of a new press: the plain request of the state, then each replacement in turn whose
// condition holds.
int PellowMapButton(int player, int button, int distance) {
  const FighterRecord& f = fighters[player];
  const FighterRecord& opponent = fighters[1 - player];
  const int command = f.motionCommand;
  const Stance stance = StanceOf(f);
  // The button is checked before it indexes the plain-request table, so a bad button never reads
  // past its five rows.
  if (button < 0 || button >= kAttackButtonCount) return kNoRequest;
  // The state's plain request comes first. For example, button 3 crouching gives 11. Each later
  // assignment in the switch overwrites it.
  int request = PlainRequestOf(kPellowPlainRequests[button], stance);
  const bool standing = stance == Stance::kStanding;
  const bool onGround = stance != Stance::kInAir;

  // Within a case, later tests win. For example, standing button 0 with command 6 requests 29 even
  // when a throw was found.
  switch (button) {
    case 0:
      if (!onGround) {
        // In the air, only down-forward replaces button 0's plain request 6, with the dive 27.
        if (command == 2) request = 27;
        break;
      }
      if (standing) {
        const int t = TwoButtonThrowRequest(player, 0, kPellowForwardThrow, kPellowBackThrow);
        if (t != kNoRequest) request = t;
      }
      // Down-forward makes button 0 request 14 standing in both variants, but crouching only in
      // variant 0.
      if (command == 2 && (standing || f.controlVariant == 0)) request = 14;
      if (command == 6) request = 29;
      break;

    case 1:
      if (!onGround) break;
      if (standing) {
        const int t = TwoButtonThrowRequest(player, 1, kPellowForwardThrow, kPellowBackThrow);
        if (t != kNoRequest) request = t;
      }
      if (command == 6) request = 30;
      break;

    case 2:
      if (!onGround) break;
      if (standing && f.controlVariant == 0) {
        // With an opponent sprite 300 wide, a distance under 100 gives 7 and 100 or more gives 13.
        // Variant 1 keeps the plain 7.
        request = distance < opponent.spriteWidth / 3 ? kPellowButton2Near : kPellowButton2Far;
      }
      if (command == 6) request = 31;
      break;

    case 3:
      // Crouching and airborne button 3 keep their plain 11 and 12. Command 6 is tested last, so
      // 32 beats both 17 and 18.
      if (!standing) break;
      if (f.controlVariant == 1 && StickHeldForward(player)) request = kPellowForwardSpecial;
      if (command == 9) request = 17;
      if (command == 6) request = 32;
      break;

    default:  // button 4
      // In the air, button 4 stays kNoRequest. The top super needs ground, command 9 and an unused
      // top super.
      if (onGround && command == 9 && f.topSuperUsed == 0) request = kPellowTopSuper;
      break;
  }
  return request;
}

constexpr MoveRequestRules kPellowRulesVariant0 = {
    .starts = kPellowStartsVariant0,
    .latch01 = ButtonLatch::kHeldCounts,
    .mapButton = PellowMapButton,
    .forwardDash = kPellowForwardDash,
    .airDash = kPellowAirDash,
    .backDash = kPellowBackDash,
    .throws = {kPellowForwardThrow, kPellowBackThrow},
    .throwRank = RankChainBandEqualOrHigher,
    .startRank = RankChainBandEqualOrHigher,
    .guardCancel = true,
    .guardCancelRequest = kPellowGuardCancelRequest,
    .guardCancelMove = kPellowGuardCancelMove,
    .specialCancelDamageCut = false,
    .closeParryWindow = ParryWindowClose::kNever,
    .detectDirectionTaps = false,
    .throwStartRank = kPellowThrowStartRank,
};

// Variant 1: buttons 0 and 1 as flags besides the shared variant-1 differences.
constexpr MoveRequestRules kPellowRulesVariant1 = [] {
  MoveRequestRules rules = Variant1RequestRules(kPellowRulesVariant0, kPellowStartsVariant1);
  rules.latch01 = ButtonLatch::kHeldFlags;
  return rules;
}();

}  // namespace

void PellowReadMotionCommands(int player) {
  if (!ActsFor(player, kCharacterPellow)) return;
  ReadMotionCommands(player, kCharacterPellow, kPellowCommands);
}

void PellowRequestMoveVariant0(int player) {
  // The variant argument lets only the handler of the player's own control variant go on.
  if (!ActsFor(player, kCharacterPellow, 0)) return;
  RunMoveRequests(player, kPellowRulesVariant0);
}

void PellowRequestMoveVariant1(int player) {
  if (!ActsFor(player, kCharacterPellow, 1)) return;
  RunMoveRequests(player, kPellowRulesVariant1);
}
