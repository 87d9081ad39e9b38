// Dunmor's stick motions and its two move-request handlers.
#include "common/input.h"
#include "common/move_queue.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"
#include "fighters/dunmor/dunmor.h"
#include "fighters/dunmor/tables.h"

namespace {

// The request of a new press: the plain request of the state, then each replacement in turn whose
// condition holds. Buttons 0 and 1 together always throw standing: there is no forward-plus-button move.
int DunmorMapButton(int player, int button, int) {
  const FighterRecord& f = fighters[player];
  const int command = f.motionCommand;
  const Stance stance = StanceOf(f);
  if (button < 0 || button >= kAttackButtonCount) return kNoRequest;
  int request = PlainRequestOf(kDunmorPlainRequests[button], stance);
  if (stance == Stance::kInAir) return request;
  const bool standing = stance == Stance::kStanding;

  switch (button) {
    case 0:
    case 1:
      if (standing) {
        const int t = TwoButtonThrowRequest(player, button, kDunmorForwardThrow, kDunmorBackThrow);
        if (t != kNoRequest) request = t;
      }
      if (button == 0 && command == 6) request = 19;
      break;

    case 2:
      if (command == 9) request = 21;
      break;

    case 3:
      if (command == 5) request = 13;
      if (command == 7) request = 14;
      // The top super: once per fight, and only on the last life bar.
      if (command == 9 && f.topSuperUsed == 0 && f.extraLifeBars == 0) request = 23;
      break;

    default:  // button 4: the plain request only
      break;
  }
  return request;
}

// No dash: commands 3 and 4 stay for the recogniser to time out. The same rank rule in both variants.
constexpr MoveRequestRules kDunmorRulesVariant0 = {
    .starts = kDunmorStartsVariant0,
    .latch01 = ButtonLatch::kHeldCounts,
    .mapButton = DunmorMapButton,
    .forwardDash = -1,
    .airDash = -1,
    .backDash = -1,
    .throws = {kDunmorForwardThrow, kDunmorBackThrow},
    .throwRank = RankChainBandEqualOrHigher,
    .startRank = RankChainBandEqualOrHigher,
    .guardCancel = true,
    .guardCancelRequest = kDunmorGuardCancelRequest,
    .guardCancelMove = kDunmorGuardCancelMove,
    .specialCancelDamageCut = false,
    .closeParryWindow = ParryWindowClose::kStrictStarts,
    .detectDirectionTaps = false,
    .readsDashCommands = false,
};

// Variant 1: besides the shared variant-1 differences, a cancel out of a special deals less; the chain
// band keeps variant 0's rule.
constexpr MoveRequestRules kDunmorRulesVariant1 = [] {
  MoveRequestRules rules = Variant1RequestRules(kDunmorRulesVariant0, kDunmorStartsVariant1);
  rules.startRank = RankChainBandEqualOrHigher;
  rules.specialCancelDamageCut = true;
  return rules;
}();

}  // namespace

void DunmorReadMotionCommands(int player) {
  if (!ActsFor(player, kCharacterDunmor)) return;
  ReadMotionCommands(player, kCharacterDunmor, kDunmorCommands);
}

void DunmorRequestMoveVariant0(int player) {
  if (!ActsFor(player, kCharacterDunmor, 0)) return;
  RunMoveRequests(player, kDunmorRulesVariant0);
}

void DunmorRequestMoveVariant1(int player) {
  if (!ActsFor(player, kCharacterDunmor, 1)) return;
  RunMoveRequests(player, kDunmorRulesVariant1);
}
