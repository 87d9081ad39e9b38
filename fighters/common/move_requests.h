// The move-request handler every fighter runs, once per player and control frame: new presses of the five
// attack buttons become at most one request in slot 0 of the player's queue, a throw pass looks for the
// oldest queued throw, and a start pass starts the oldest pending request when the fighter's state, the
// current attack, the gauge and the cancel rank allow it (or, for a guarding fighter, tries the guard
// cancel). Each fighter gives its start table, its button mapping and the rules it differs in.
#pragma once

#include <optional>
#include <span>

#include "common/fighter_record.h"
#include "common/move_queue.h"

constexpr int kGaugePerBar = 100;
constexpr int kThrowButtonWindow = 10;  // a partner button held this long no longer makes a throw
constexpr int kTapTimerLock = 24;       // written to both tap timers by every start: no parry window
constexpr int kGuardCancelFreeze = 18;
constexpr int kAttackButtonCount = 5;
constexpr float kChainBandLow = 1.0f;   // a current rank in this closed band lets an equal rank start
constexpr float kChainBandHigh = 2.0f;
constexpr float kVariant1ChainEscapeRank = 4.5f;
// Above this rank only a strictly higher one starts; from the band up to it an equal rank starts, but not
// the same move again.
constexpr float kNoRepeatBandHigh = 3.9f;

// Commands the handlers read before any button.
constexpr int kCommandDashForward = 3;
constexpr int kCommandDashBack = 4;

// One row of a start table: what starting the move costs and gives. Gauge cost in bars; gains in points.
struct MoveStart {
  int move;
  float gaugeCost;
  float cancelRank;
  int gaugeGainOnStart;
  int gaugeGainOnHit;
  int gaugeGivenOnHit;
  int gaugeGivenOnGuard;
};

// The row of a move; a move the table has no row for gets all zeros.
MoveStart FindMoveStart(std::span<const MoveStart> table, int move);

// How a rank test passed: refused, through the strict comparison (r > c), through the chain band, or
// through an equal-or-higher test outside the band.
enum class RankPass { kRefused, kStrict, kBand, kEqualOrHigher };
// The current rank is f.cancelRank; requestedMove is there for fighters whose rule looks at it.
using RankRule = RankPass (*)(const FighterRecord& f, float requested, int requestedMove);

RankPass RankStrict(const FighterRecord& f, float requested, int requestedMove);
// Outside the chain band a higher rank; inside it an equal or higher one.
RankPass RankChainBandEqualOrHigher(const FighterRecord& f, float requested, int requestedMove);
// Outside the chain band a higher rank; inside it the same rank or one of 4.5 and more.
RankPass RankChainBandSameOrHigh(const FighterRecord& f, float requested, int requestedMove);
// Inside the chain band an equal or higher rank; below it, and above it up to kNoRepeatBandHigh, an equal
// or higher rank of another move (the same move again only from rank 0); above that a higher rank.
RankPass RankChainBandNoRepeat(const FighterRecord& f, float requested, int requestedMove);

// Buttons 0 and 1 count the frames they are held, or keep a flag like buttons 2-4.
enum class ButtonLatch { kHeldCounts, kHeldFlags };

// Which starts close the parry window (parryWindow 0); every start locks the tap timers all the same.
enum class ParryWindowClose {
  kNever,
  kStrictStarts,  // starts through a strict rank comparison, and the guard cancel
  kEveryStart,    // every start of every pass
};

// The fighter's mapping of a new press to a request (kNoRequest: none; the latch is set all the same).
using ButtonMapping = int (*)(int player, int button, int distance);

struct MoveRequestRules {
  std::span<const MoveStart> starts;
  ButtonLatch latch01;
  ButtonMapping mapButton;
  int forwardDash;  // command 3 on the ground; -1 none
  int airDash;      // command 3 in the air, once per jump; -1 none
  int backDash;     // command 4 on the ground; -1 none
  int throws[2];    // the two throw numbers the throw pass looks for
  RankRule throwRank;
  RankRule startRank;
  bool guardCancel;         // a guarding fighter tries the guard cancel in the start pass
  int guardCancelRequest;   // the queued request that fires it
  int guardCancelMove;      // the move it starts
  bool specialCancelDamageCut;          // a strict start out of a rank of 5 or more sets cancelDamageCut
  ParryWindowClose closeParryWindow;
  bool detectDirectionTaps;             // the handler ends with DetectDirectionTaps
  // The rank a throw takes when it starts through the throw pass, in place of its table rank; empty: the
  // table rank.
  std::optional<float> throwStartRank = {};
  bool clearParryWindowOnThrowStarts = false;  // every throw start sets parryWindow 0 too
  // Commands 3 and 4 request the fighter's dashes and are used up; a fighter without dashes leaves them.
  bool readsDashCommands = true;
};

// The variant-1 rules of a fighter from its variant-0 rules: its own start table, the same-rank chain, no
// guard cancel, and the direction taps last.
constexpr MoveRequestRules Variant1RequestRules(MoveRequestRules rules, std::span<const MoveStart> starts) {
  rules.starts = starts;
  rules.startRank = RankChainBandSameOrHigh;
  rules.guardCancel = false;
  rules.guardCancelRequest = kNoRequest;
  rules.guardCancelMove = kNoRequest;
  rules.detectDirectionTaps = true;
  return rules;
}

// Bit b set: attack button b is read. A button left out of the mask requests nothing in the call and its
// latch keeps the value it had, so a press made meanwhile does not count as new once it is read again.
using ButtonMask = unsigned;
constexpr ButtonMask kEveryAttackButton = (1u << kAttackButtonCount) - 1;
constexpr ButtonMask ButtonBit(int button) { return 1u << button; }

// One whole handler call for the player (the caller has tested character and control variant).
void RunMoveRequests(int player, const MoveRequestRules& rules, ButtonMask buttons = kEveryAttackButton);

// Pieces of the call that the fighters' mappings use.
// The stick held toward the opponent's side, by the player's facing.
bool StickHeldForward(int player);
// The two-button throw for a new press of button 0 or 1 standing: the back throw with the stick held
// back, else the forward throw; kNoRequest while the partner button is not held or held too long.
int TwoButtonThrowRequest(int player, int button, int forwardThrow, int backThrow);
// A live row of the attack-object table of this kind owned by the player.
bool OwnsLiveAttackObject(int player, int kind);
