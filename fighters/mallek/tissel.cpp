// Tissel, the pair's second figure: it keeps 90 to 110 pixels behind the main figure and turns to it while
// no move runs, falls and lands like a fighter, and moves through the moves the main figure calls.
#include "combat/contact.h"
#include "common/battle_sounds.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "common/move_queue.h"
#include "fighters/common/move_script.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"

namespace {

constexpr int kLastClock = 99;  // past it the basic-state clock starts over, as a fighter's does

// The basic state by the distance d = main posX - second posX: inside the band it stands, outside it
// steps toward the band (right or left on the screen, whichever way the main figure faces). On the band's
// edges the state it had stays.
int FollowMove(float d, int mainFacing, int current) {
  if (mainFacing == 0) {
    if (d > kTisselFollowNear && d < kTisselFollowFar) return kTisselStand;
    if (d > kTisselFollowFar) return kTisselStepRight;
    if (d < kTisselFollowNear) return kTisselStepLeft;
    return current;
  }
  if (d > -kTisselFollowFar && d < -kTisselFollowNear) return kTisselStand;
  if (d > -kTisselFollowNear) return kTisselStepRight;
  if (d < -kTisselFollowFar) return kTisselStepLeft;
  return current;
}

void Follow(const FighterRecord& main, FighterRecord& t) {
  t.moveNumber = FollowMove(main.posX - t.posX, main.facing, t.moveNumber);
  t.facing = BodyCentre(main) > BodyCentre(t) ? 0 : 1;
  if (t.moveNumber == kTisselStepRight) t.posX += kTisselStep;
  if (t.moveNumber == kTisselStepLeft) t.posX -= kTisselStep;
}

// A landing ends the running move; the move number stays until the next basic-state choice.
void FallAndLand(FighterRecord& t) {
  if (t.airborne != 1) return;
  t.posY -= t.speedY;
  t.speedY = static_cast<float>(t.speedY - (kTisselGravity - t.gravityModifier - t.gravityReduction));
  if (t.posY + static_cast<float>(t.spriteHeight) < static_cast<float>(kGroundY)) return;
  t.posY = static_cast<float>(kGroundY - t.spriteHeight);
  t.moveFrame = 0;
  t.airborne = 0;
  PlayBattleSound(kTisselLandingSound);
}

// Moves 5 and 11 jump back out once their attack has connected: move 6 from its frame 4, rising at 26.
void BounceOff(FighterRecord& t) {
  t.moveNumber = kTisselBounceOff;
  t.moveFrame = 4;
  t.speedY = 26.0f;
  t.airborne = 1;
}

}  // namespace

void TisselUpdate() {
  for (int p = 0; p < kPlayerCount; ++p) {
    const FighterRecord& main = fighters[p];
    // While the main figure is held in its own hit-stop the second figure does nothing at all.
    if (main.characterId != kCharacterPair || main.hitStopSelf != 0) continue;
    FighterRecord& t = partnerFighters[p];
    t.animClock += 1;
    if (t.animClock > kLastClock) t.animClock = 0;
    if (t.moveFrame == 0) Follow(main, t);
    FallAndLand(t);
    TisselMoveMotion(p);
    TisselEndMoveCheck(p);
    TisselDefineAttack(p);
  }
}

// The tests run in this order; a change of move by one is seen by the later ones.
void TisselMoveMotion(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& t = partnerFighters[player];
  if (t.moveFrame < 1) return;
  if (t.moveFrame == 2) t.attackArmed = 1;

  if (t.moveNumber == kTisselFarStrike) {
    if (t.moveFrame == 4) t.attackArmed = 1;
    if (t.moveFrame >= 4) {
      if (t.attackArmed == 0) BounceOff(t);
      MoveForward(t, 15.0f);
    } else {
      t.attackArmed = 0;
    }
  }
  if (t.moveNumber == kTisselLowSlide && t.moveFrame >= 1 && t.moveFrame <= 4) MoveForward(t, 10.0f);
  if (t.moveNumber == kTisselToss && t.moveFrame == 6) {
    FighterRecord& o = fighters[1 - player];
    o.speedY = 25.0f;
    o.airborne = 1;
    o.noTech = 1;
    o.knockdownTimer = 1;
  }
  if (t.moveNumber == kTisselOverhead && t.moveFrame == 5) {
    t.airborne = 1;
    t.speedY = 16.0f;
  }
  if (t.moveNumber == kTisselJumpStrike) {
    if (t.moveFrame == 5) {
      t.airborne = 1;
      t.speedY = 16.0f;
      t.attackArmed = 1;
    }
    if (t.moveFrame >= 5) {
      MoveForward(t, 10.0f);
      if (t.attackArmed == 0) BounceOff(t);
    }
    if (t.moveFrame < 5) t.attackArmed = 0;  // also right after a bounce, at frame 4
  }
  if (t.moveNumber == kTisselBounceOff && t.moveFrame >= 6) MoveForward(t, -5.0f);
  if (t.moveNumber == kTisselLongRush && t.moveFrame >= 6 && t.moveFrame <= 17) MoveForward(t, 15.0f);
  if (t.moveNumber == kTisselMidRush && t.moveFrame >= 12 && t.moveFrame <= 23) MoveForward(t, 5.0f);
}

// The frame advances; where the move's row ends the move ends, and the requests the player queued for the
// main figure meanwhile are dropped.
void TisselEndMoveCheck(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& t = partnerFighters[player];
  if (t.moveFrame <= 0) {
    t.attackArmed = 0;
    t.cancelRank = 0;
    return;
  }
  t.moveFrame += 1;
  if (PartnerFrame(player, TisselMoveRow(t.moveNumber), t.moveFrame).sprite >= 0) return;
  t.moveFrame = 0;
  t.attackArmed = 0;
  t.cancelRank = 0;
  t.moveNumber = kTisselStand;
  t.cancelDamageCut = 0;
  t.animClock = 0;
  t.grabSnap = 0;
  ClearMoveRequestQueue(player);
}
