// Garvin's stick motions and its two move-request handlers. In the second form buttons 2-4 are not read at
// all, and variant 0 also drops the projectile command of button 0; the normals, the throws and the dashes
// stay.
#include "common/move_queue.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"
#include "fighters/garvin/garvin.h"
#include "fighters/garvin/tables.h"

namespace {

constexpr ButtonMask kSecondFormButtons = ButtonBit(0) | ButtonBit(1);

ButtonMask FormButtons(const FighterRecord& f) {
  return f.topSuperUsed != 0 ? kSecondFormButtons : kEveryAttackButton;
}

// The request of a new press: the plain request of the state, then each replacement in turn whose condition
// holds. Commands 1, 2, 7 and 10 are read, never cleared here: a recognised command serves every press
// until the recogniser times it out or replaces it.
int GarvinMapButton(int player, int button, int distance) {
  const FighterRecord& f = fighters[player];
  const int command = f.motionCommand;
  const Stance stance = StanceOf(f);
  if (button < 0 || button >= kAttackButtonCount) return kNoRequest;
  int request = PlainRequestOf(kGarvinPlainRequests[button], stance);
  const bool standing = stance == Stance::kStanding;
  const bool onGround = stance != Stance::kInAir;
  const bool near = distance < kGarvinNearDistance;

  switch (button) {
    case 0:
    case 1:
      if (standing) {
        const int t = TwoButtonThrowRequest(player, button, kGarvinForwardThrow, kGarvinBackThrow);
        if (t != kNoRequest) request = t;
      }
      // Variant 1 keeps the projectile in the second form.
      if (button == 0 && onGround && command == 2 && (f.topSuperUsed == 0 || f.controlVariant == 1)) {
        request = OwnsLiveAttackObject(player, kGarvinProjectileKind)
                      ? PlainRequestOf(kGarvinPlainRequests[0], stance)
                      : kGarvinProjectileMove;
      }
      break;

    case 2:
      if (!onGround) break;
      if (standing) request = near ? 7 : 13;
      if (command == 10) request = 33;
      if (command == 2) request = f.moveNumber == 30 ? 31 : (f.moveNumber == 31 ? 32 : 30);
      if (command == 7) request = 45;
      break;

    case 3:
      if (!onGround) {
        if (command == 7) request = kGarvinTopSuper;
        break;
      }
      if (standing) {
        const bool close = f.controlVariant == 0 ? near : !StickHeldForward(player);
        request = close ? 10 : 17;
      }
      if (command == 1) request = 34;
      if (command == 7) request = 40;
      break;

    default:  // button 4: the plain request only, nothing in the air
      break;
  }
  return request;
}

constexpr MoveRequestRules kGarvinRulesVariant0 = {
    .starts = kGarvinStartsVariant0,
    .latch01 = ButtonLatch::kHeldCounts,
    .mapButton = GarvinMapButton,
    .forwardDash = kGarvinDashForward,
    .airDash = -1,
    .backDash = kGarvinDashBack,
    .throws = {kGarvinForwardThrow, kGarvinBackThrow},
    .throwRank = RankChainBandEqualOrHigher,
    .startRank = RankChainBandNoRepeat,
    .guardCancel = true,
    .guardCancelRequest = kGarvinGuardCancelMove,
    .guardCancelMove = kGarvinGuardCancelMove,
    .specialCancelDamageCut = false,
    .closeParryWindow = ParryWindowClose::kNever,
    .detectDirectionTaps = false,
    .throwStartRank = kGarvinThrowStartRank,
};

// Variant 1: besides the shared variant-1 differences, a cancel out of a special deals less.
constexpr MoveRequestRules kGarvinRulesVariant1 = [] {
  MoveRequestRules rules = Variant1RequestRules(kGarvinRulesVariant0, kGarvinStartsVariant1);
  rules.specialCancelDamageCut = true;
  return rules;
}();

}  // namespace

void GarvinReadMotionCommands(int player) {
  if (!ActsFor(player, kCharacterGarvin)) return;
  ReadMotionCommands(player, kCharacterGarvin, kGarvinCommands);
}

void GarvinRequestMoveVariant0(int player) {
  if (!ActsFor(player, kCharacterGarvin, 0)) return;
  RunMoveRequests(player, kGarvinRulesVariant0, FormButtons(fighters[player]));
}

void GarvinRequestMoveVariant1(int player) {
  if (!ActsFor(player, kCharacterGarvin, 1)) return;
  RunMoveRequests(player, kGarvinRulesVariant1, FormButtons(fighters[player]));
}
