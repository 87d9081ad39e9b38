// Mallek's move script: the swing at frame 2 (mallek gives no voice), the chain's steps on the pictures
// that show them, the leap of 36, the second figure's moves called at their frames, and the dash tail.
#include "combat/combat.h"
#include "combat/contact.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "common/numeric.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/move_script.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"

#include <cmath>

namespace {

constexpr FrameTwoCues kMallekFrameTwoCues = {kMallekSwingSounds, {}, {}, {}};

// The end of move advances the frame later in this step, so a step comes with the frame that shows it.
void Steps(int player) {
  FighterRecord& f = fighters[player];
  for (const MallekStep& s : kMallekSteps) {
    if (f.moveNumber == s.move && NextSpriteOfRow(player, MallekMoveRow(s.move)) == s.sprite) {
      MoveForward(f, kMallekStepDistance);
    }
  }
}

void Leap(FighterRecord& f) {
  if (f.moveNumber != kMallekLeap) return;
  if (f.moveFrame == 6) {
    f.airborne = 1;
    f.speedY = 13.0f;
  }
  if (f.moveFrame >= 7 && f.moveFrame <= 20) MoveForward(f, 10.0f);
}

// A free second figure starts the called move turned toward the opponent (left when their centres meet);
// a busy one is not called, and the main move goes on without it.
void CallPartner(int player) {
  const FighterRecord& f = fighters[player];
  FighterRecord& t = partnerFighters[player];
  for (const PartnerCall& call : kMallekPartnerCalls) {
    if (f.moveNumber != call.mainMove || f.moveFrame != call.frame || t.moveFrame != 0) continue;
    if (call.mainMove == kMallekFarCallMove &&
        TruncateToInt(std::fabs(BodyCentre(f) - BodyCentre(t))) >= kMallekFarCallReach) {
      continue;
    }
    t.moveFrame = 1;
    t.moveNumber = call.partnerMove;
    t.facing = BodyCentre(fighters[1 - player]) <= BodyCentre(t) ? 1 : 0;
    if (call.mainMove == kMallekFarCallMove) globalFreeze = kMallekFarCallFreeze;
    return;
  }
}

}  // namespace

void MallekMoveScript(int player) {
  if (!ActsFor(player, kCharacterPair)) return;
  FighterRecord& f = fighters[player];
  if (f.moveFrame > 0) {
    if (f.moveFrame == 2) PlayFrameTwoCues(player, kMallekFrameTwoCues, CueOrder::kSoundsOnly);
    Steps(player);
    Leap(f);
    CallPartner(player);
  }
  ApplyDashMomentum(player, kDoubledCounterDashTail);
}
