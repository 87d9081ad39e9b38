// Mallek's stick motions and its move-request handler (control variant 0 only).
#include "common/input.h"
#include "common/move_queue.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"

namespace {

// Button 2 with command 2 starts the chain, or its next step while a step of it runs.
int ChainRequest(int running) {
  if (running == kMallekChainFirst) return kMallekChainSecond;
  if (running == kMallekChainSecond) return kMallekChainThird;
  return kMallekChainFirst;
}

// The request of a new press: the plain request of the state, then the command's replacement on the
// ground. Commands 1, 2 and 6 stay current, so one motion may serve several presses.
int MallekMapButton(int player, int button, int) {
  const FighterRecord& f = fighters[player];
  const int command = f.motionCommand;
  const Stance stance = StanceOf(f);
  if (button < 0 || button >= kAttackButtonCount) return kNoRequest;
  const int request = PlainRequestOf(kMallekPlainRequests[button], stance);
  if (stance == Stance::kInAir) return request;

  switch (button) {
    case 1:
      if (command == 1) return 36;
      break;
    case 2:
      if (command == 2) return ChainRequest(f.moveNumber);
      break;
    case 3:
      if (command == 6) return 33;
      if (command == 2) return 38;
      break;
    default:  // buttons 0 and 4: the plain request only
      break;
  }
  return request;
}

// Every latch a flag; no throws, no guard cancel, no parry window to close, no taps: a queued move starts
// once the running one has connected (or disarmed itself) and passed its cancel frame, by the three-band
// rank rule.
constexpr MoveRequestRules kMallekRulesVariant0 = {
    .starts = kMallekMoveTable,
    .latch01 = ButtonLatch::kHeldFlags,
    .mapButton = MallekMapButton,
    .forwardDash = kMallekForwardDash,
    .airDash = kMallekAirDash,
    .backDash = kMallekBackDash,
    .throws = {kNoRequest, kNoRequest},
    .throwRank = RankChainBandNoRepeat,
    .startRank = RankChainBandNoRepeat,
    .guardCancel = false,
    .guardCancelRequest = kNoRequest,
    .guardCancelMove = kNoRequest,
    .specialCancelDamageCut = false,
    .closeParryWindow = ParryWindowClose::kNever,
    .detectDirectionTaps = false,
};

}  // namespace

void MallekReadMotionCommands(int player) {
  if (!ActsFor(player, kCharacterPair)) return;
  ReadMotionCommands(player, kCharacterPair, kMallekCommands);
}

void MallekRequestMoveVariant0(int player) {
  if (!ActsFor(player, kCharacterPair, 0)) return;
  RunMoveRequests(player, kMallekRulesVariant0);
}
