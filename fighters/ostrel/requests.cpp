// Ostrel's stick motions and its two move-request handlers.
#include "common/move_queue.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"
#include "fighters/ostrel/ostrel.h"
#include "fighters/ostrel/tables.h"

namespace {

constexpr int kWeaponCommand = 10;

// The weapon move of command 10 and the button, or the normal in its place while the player's own weapon of
// that kind still flies.
int WeaponRequest(int player, int button, Stance stance) {
  for (const OstrelWeaponRequest& w : kOstrelWeaponRequests) {
    if (w.button != button) continue;
    if (!OwnsLiveAttackObject(player, w.weaponKind)) return w.move;
    return stance == Stance::kCrouching ? w.crouching : w.standing;
  }
  return kNoRequest;
}

// The request of a new press: the plain request of the state, then each replacement in turn whose condition
// holds. Commands 1, 2, 8, 10 and 11 are read, never cleared here: a recognised command serves every press
// until the recogniser times it out or replaces it.
int OstrelMapButton(int player, int button, int distance) {
  const FighterRecord& f = fighters[player];
  const FighterRecord& opponent = fighters[1 - player];
  const int command = f.motionCommand;
  const Stance stance = StanceOf(f);
  if (button < 0 || button >= kAttackButtonCount) return kNoRequest;
  int request = PlainRequestOf(kOstrelPlainRequests[button], stance);
  const bool standing = stance == Stance::kStanding;
  const bool onGround = stance != Stance::kInAir;
  const bool near = distance < opponent.spriteWidth / 2;

  switch (button) {
    case 0:
    case 1:
      if (!onGround) break;
      if (standing) {
        const int t = TwoButtonThrowRequest(player, button, kOstrelForwardThrow, kOstrelBackThrow);
        if (t != kNoRequest) request = t;
      }
      if (command == kWeaponCommand) request = WeaponRequest(player, button, stance);
      break;

    case 2:
      if (!onGround) {
        if (command == 1) request = 33;
        break;
      }
      if (standing) request = near ? 7 : 13;
      if (command == 1) request = 30;
      if (command == kWeaponCommand) request = WeaponRequest(player, button, stance);
      if (command == 11) request = 40;
      if (command == 8) request = 44;
      break;

    case 3:
      if (!onGround) {
        if (command == 1) request = 33;
        break;
      }
      if (standing) {
        const bool close = f.controlVariant == 0 ? near : !StickHeldForward(player);
        request = close ? 10 : 17;
      }
      if (command == 1) request = 31;
      if (command == 2) request = 32;
      if (command == kWeaponCommand) request = WeaponRequest(player, button, stance);
      if (command == 8) request = 41;
      break;

    default:  // button 4: the plain request only, nothing in the air
      break;
  }
  return request;
}

constexpr MoveRequestRules kOstrelRulesVariant0 = {
    .starts = kOstrelStartsVariant0,
    .latch01 = ButtonLatch::kHeldCounts,
    .mapButton = OstrelMapButton,
    .forwardDash = kOstrelDashForward,
    .airDash = -1,
    .backDash = kOstrelDashBack,
    .throws = {kOstrelForwardThrow, kOstrelBackThrow},
    .throwRank = RankChainBandEqualOrHigher,
    .startRank = RankChainBandNoRepeat,
    .guardCancel = true,
    .guardCancelRequest = kOstrelGuardCancelMove,
    .guardCancelMove = kOstrelGuardCancelMove,
    .specialCancelDamageCut = false,
    .closeParryWindow = ParryWindowClose::kEveryStart,
    .detectDirectionTaps = false,
    .throwStartRank = kOstrelThrowStartRank,
};

// Variant 1: besides the shared variant-1 differences, a cancel out of a special deals less.
constexpr MoveRequestRules kOstrelRulesVariant1 = [] {
  MoveRequestRules rules = Variant1RequestRules(kOstrelRulesVariant0, kOstrelStartsVariant1);
  rules.specialCancelDamageCut = true;
  return rules;
}();

}  // namespace

void OstrelReadMotionCommands(int player) {
  if (!ActsFor(player, kCharacterOstrel)) return;
  ReadMotionCommands(player, kCharacterOstrel, kOstrelCommands);
}

void OstrelRequestMoveVariant0(int player) {
  if (!ActsFor(player, kCharacterOstrel, 0)) return;
  RunMoveRequests(player, kOstrelRulesVariant0);
}

void OstrelRequestMoveVariant1(int player) {
  if (!ActsFor(player, kCharacterOstrel, 1)) return;
  RunMoveRequests(player, kOstrelRulesVariant1);
}
