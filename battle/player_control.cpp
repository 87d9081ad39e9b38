// Player control, the battle's use of the shared latches, and the move-request queue.
#include "battle/player_control.h"

#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/roles.h"
#include "combat/contact.h"
#include "common/battle_sounds.h"
#include "common/input.h"


namespace {

constexpr int kSoundJump = 53;  // the dash jump and the jump against a launched opponent
constexpr float kJumpSpeed = 22;
constexpr float kJumpSpeedOverLaunched = 35;
constexpr float kDashJumpSpeed = 25;
constexpr float kRecoverySpeed = 10;
constexpr int kDashMove = 20;          // every fighter's dash
constexpr int kOstrelAirCancelMove = 23;
constexpr int kDashJumpCounter = 1000;
constexpr int kJumpDustY = 821;  // the dust picture's top edge, above the floor line
constexpr int kJumpDustOffset = 100;

// The horizontal input relative to facing: 1 forward, -1 back, 0 none.
int RelativeDirection(int horizontal, int facing) {
  if (horizontal == 0) return 0;
  const int forward = facing == 0 ? 1 : -1;
  return horizontal == forward ? 1 : -1;
}

bool OpponentLaunched(int p) { return fighters[1 - p].launched == 1; }

// A jump's dust, 100 pixels from the centre: behind the fighter for a jump that is not backwards, in front
// of it (and mirrored the other way) for a backward one.
void SpawnJumpDust(int p, bool backward) {
  const FighterRecord& f = fighters[p];
  EffectEntry* dust = FirstFreeEffectInPool(kPoolJumpDust);
  if (dust == nullptr) return;
  const int centre = TruncateToInt(BodyCentre(f));
  const int behind = f.facing == 0 ? -kJumpDustOffset : kJumpDustOffset;
  dust->age = 1;
  dust->y = kJumpDustY;
  dust->x = centre + (backward ? -behind : behind);
  dust->direction = backward ? 1 - f.facing : f.facing;
}

void TryNeutralJumps(int p) {
  FighterRecord& f = fighters[p];
  const InputState& in = inputStates[p];
  if (!(f.guardState == 0 && f.moveFrame == 0 && f.parryHoldTimer == 0)) return;
  if (f.knockdownTimer == 0 && f.airborne == 1 && verticalLatch[p] == 0 && f.airJumpUsed == 0) {
    // The air jump keeps the queue and makes neither dust nor sound.
    f.animClock = 0;
    f.landingDone = 0;
    f.airJumpUsed = 1;
    f.speedY = kJumpSpeed;
    f.walkInput = in.horizontal;
  } else if (f.airborne == 0) {
    if (f.landingTimer != 0) {
      f.walkInput = 0;
    } else if (f.knockdownTimer == 0) {
      f.walkDirection = RelativeDirection(f.walkInput, f.facing);
      if (f.dashCounter > 0 || f.moveNumber == kDashMove) PlayBattleSound(kSoundJump);
      SpawnJumpDust(p, f.walkDirection == -1);
      f.landingDone = 0;
      f.animClock = 0;
      f.airborne = 1;
      f.speedY = kJumpSpeed;
      if (OpponentLaunched(p)) {
        f.speedY = kJumpSpeedOverLaunched;
        PlayBattleSound(kSoundJump);
      }
      ClearWholeMoveRequestQueue(p);
    }
  }
}

void TryJumpCancel(int p) {
  FighterRecord& f = fighters[p];
  const InputState& in = inputStates[p];
  if (!(f.moveFrame > 0 && f.jumpCancelable == 1 && f.attackArmed == 0)) return;
  if (f.airborne == 1 && f.characterId == kCharacterOstrel && f.moveNumber == kOstrelAirCancelMove) {
    if (f.moveFrame > f.cancelFrame) {
      f.moveFrame = 0;
      f.animClock = 0;
      f.landingDone = 0;
      f.airborne = 1;
      f.speedY = kJumpSpeed;
      if (f.dashCounter > 0) PlayBattleSound(kSoundJump);
      if (OpponentLaunched(p)) f.speedY = kJumpSpeedOverLaunched;
      ClearMoveRequestQueue(p);
      f.walkInput = in.horizontal;
    }
  } else if (f.airborne == 1) {
    // In the air the cancel is an air jump: it needs a new press of up and the unused air jump.
    if (verticalLatch[p] == 0 && f.airJumpUsed == 0) {
      ClearMoveRequestQueue(p);
      f.moveFrame = 0;
      f.animClock = 0;
      f.landingDone = 0;
      f.airJumpUsed = 1;
      f.speedY = kJumpSpeed;
      f.dashCounter = 0;
      f.walkInput = in.horizontal;
    }
  } else if (f.moveFrame > f.cancelFrame) {
    f.moveFrame = 0;
    f.animClock = 0;
    f.landingDone = 0;
    f.airborne = 1;
    f.speedY = kJumpSpeed;
    SpawnJumpDust(p, false);
    if (f.dashCounter > 0 || f.moveNumber == kDashMove) PlayBattleSound(kSoundJump);
    if (OpponentLaunched(p)) f.speedY = kJumpSpeedOverLaunched;
    ClearMoveRequestQueue(p);
    f.walkInput = in.horizontal;
    const bool forward = RelativeDirection(in.horizontal, f.facing) == 1;
    if (forward && f.moveNumber == kDashMove) {
      f.dashCounter = kDashJumpCounter;
      f.speedY = kDashJumpSpeed;
    }
  }
}

// Lying after a knock-down, up held: a hop backwards.
void TryGroundRecovery(int p) {
  FighterRecord& f = fighters[p];
  if (!(f.noTech == 0 && f.knockdownTimer >= 2 && f.knockdownTimer <= 8)) return;
  PlayFighterVoice(p, kVoiceSlotTech);
  f.knockdownTimer = 0;
  f.hitStun = 0;
  f.speedY = kRecoverySpeed;
  f.airJumpUsed = 1;
  f.airborne = 1;
  f.invulnerableTimer = 20.0f;
  f.moveFrame = 0;
  f.animClock = 0;
  f.landingDone = 0;
  f.walkDirection = -1;
  ClearMoveRequestQueue(p);
  f.walkInput = f.facing == 1 ? 1 : -1;
}

void RunControlSteps(int p) {
  FighterRecord& f = fighters[p];
  const InputState& in = inputStates[p];

  if (f.airborne == 0) f.walkInput = 0;
  if (f.airborne == 0 && f.moveFrame == 0 && f.guardState == 0 && f.knockdownTimer == 0 && f.crouching == 0) {
    f.walkInput = in.horizontal;
  }

  if (in.vertical == 1) {
    TryNeutralJumps(p);
    TryJumpCancel(p);
    TryGroundRecovery(p);
    verticalLatch[p] = 1;
  } else {
    verticalLatch[p] = 0;
  }

  if (in.vertical == -1 && f.airborne == 0) f.crouching = 1;
  if (in.vertical != -1 && f.parryHoldTimer == 0) f.crouching = 0;  // a parry pose keeps the crouch
  if (f.airborne == 1) f.crouching = 0;

  if (f.guardState != 0) f.walkInput = 0;

  moveRequestQueue[p][0] = kNoRequest;
  CallRole(kRoleRequestMove, p);
  for (int k = kMoveQueueLength - 1; k >= 1; --k) moveRequestQueue[p][k] = moveRequestQueue[p][k - 1];
}

void RecoverInAir(int p) {
  FighterRecord& f = fighters[p];
  const InputState& in = inputStates[p];
  PlayFighterVoice(p, kVoiceSlotTech);
  f.invulnerableTimer = 30.0f;
  f.moveFrame = 0;
  f.knockdownTimer = 0;
  f.hitStun = 0;
  f.airJumpUsed = 0;  // the air jump is available again
  f.speedY = kRecoverySpeed;
  f.airborne = 1;
  f.guardState = 0;
  f.parryHoldTimer = 0;
  PlayBattleSound(kSoundJump);
  if (EffectEntry* puff = FirstFreeEffectInPool(kPoolAirRecoveryPuff)) {
    puff->x = TruncateToInt(BodyCentre(f));
    puff->y = TruncateToInt(f.posY + f.spriteHeight);
    puff->age = 1;
  }
  ClearMoveRequestQueue(p);
  f.walkInput = in.horizontal;
  f.walkDirection = RelativeDirection(in.horizontal, f.facing);
}

void RunHitStunSteps(int p) {
  FighterRecord& f = fighters[p];
  const InputState& in = inputStates[p];
  if (f.airborne == 1) f.crouching = 0;
  if (f.noTech != 0) return;
  for (int b = 0; b <= 3; ++b) {
    if (in.buttons[b] != 0) {
      if (buttonHeld[p][b] == 0 && f.airborne == 1 && f.knockdownTimer > 0 && f.airTechLock == 0) {
        RecoverInAir(p);
      }
      buttonHeld[p][b] = 1;
    } else {
      buttonHeld[p][b] = 0;
    }
  }
}

void RunPauseStep(int p) {
  if (inputStates[p].buttons[kButtonPause] != 0) {
    if (buttonHeld[p][kButtonPause] == 0 && pauseMenuOpen == 0) pauseMenuOpen = 1;
    buttonHeld[p][kButtonPause] = 1;
  } else {
    buttonHeld[p][kButtonPause] = 0;
  }
}

}  // namespace


void ReadAllMotionCommands(int player) { CallRole(kRoleMotionCommands, player); }

void UpdatePlayerControl() {
  for (int p = 0; p < kPlayerCount; ++p) ReadAllMotionCommands(p);
  // A global freeze lets the stick motions be recognised but nothing else.
  if (globalFreeze != 0) return;
  for (int p = 0; p < kPlayerCount; ++p) {
    const FighterRecord& f = fighters[p];
    if (f.hitStopSelf != 0) continue;  // not even the pause
    if (f.hitStun == 0) {
      RunControlSteps(p);
    } else {
      RunHitStunSteps(p);
    }
    RunPauseStep(p);
  }
}
