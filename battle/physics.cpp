// The fighter physics and basic states.
#include "battle/physics.h"

#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "battle/training.h"
#include "combat/combat.h"
#include "combat/contact.h"
#include "common/battle_sounds.h"
#include "common/data_tables.h"

namespace {

constexpr int kSoundKnockdownLanding = 4;
constexpr int kSoundGaugeLevel = 8;
constexpr int kSoundLanding = 17;
constexpr int kSoundDunmorLanding = 31;
constexpr int kSoundDiveLanding = 34;
constexpr int kSoundBarLost = 70;
constexpr int kSoundKnockOut = 71;

constexpr double kGravityRate = 1.1;  // the game's gravity, in the precision it was computed in

// The gauge caps of the two control styles.
float GaugeCap(const FighterRecord& f) { return f.controlVariant == 1 ? 150.0f : 300.0f; }

// While either fighter is launched, UpdateFighterPhysics moves every airborne fighter at half
// rate, except under move 23.
bool EitherLaunched() { return fighters[0].launched != 0 || fighters[1].launched != 0; }

void SpawnAt(EffectEntry* entry, int x, int y, int direction) {
  if (entry == nullptr) return;
  entry->x = x;
  entry->y = y;
  entry->age = 1;
  entry->direction = direction;
}

// Sound 8 rings once for each bar the gauge reaches (once at 150 for the second control style).
void RingGaugeLevel(int p) {
  // gaugeLevelLatch keeps last frame's truncated gauge, so a ring needs the latch below a bar and
  // the gauge past it. Example: latch 95 and gauge 105 ring, and the latch becomes 105; the next
  // frame the latch is between 100 and 199, so nothing rings until the gauge passes 199.
  FighterRecord& f = fighters[p];
  const int level = gaugeLevelLatch[p];
  const float g = f.powerGauge;
  bool ring = false;
  if (f.controlVariant == 0) {
    ring = (level < 100 && g > 99) || (level >= 100 && level < 200 && g > 199) ||
           (level >= 200 && level < 300 && g > 299);
  } else if (f.controlVariant == 1) {
    ring = level < 150 && g > 149;
  }
  if (ring) PlayBattleSound(kSoundGaugeLevel);
  gaugeLevelLatch[p] = TruncateToInt(g);
}

// Walking by walkInput (screen direction) and facing; every change pushes the other fighter.
void Walk(int p) {
  FighterRecord& f = fighters[p];
  if (f.walkInput == 0) {
    f.walkDirection = 0;
    f.walkCounter = 0;
    return;
  }
  f.crouchFrame = 0;
  // Backward walking uses 0.8 of walkSpeed: a walkSpeed of 5 gives 4 pixels back, and 2 more in
  // the air.
  const double back = kBackwardWalkFactor * static_cast<double>(f.walkSpeed);
  const bool right = f.walkInput > 0;
  // TurnTowardOpponent sets facing 0 when the opponent is to the right, so facing 0 looks right
  // and input toward the facing side is forward.
  const bool forward = (f.facing == 0) == right;
  const float sign = right ? 1.0f : -1.0f;
  f.walkDirection = forward ? 1 : -1;
  if (forward) {
    f.posX += sign * f.walkSpeed;
    PushFightersApart(p, TruncateToInt(f.walkSpeed));
    if (f.airborne == 1) {
      f.posX += sign * f.airSpeed;
      PushFightersApart(p, TruncateToInt(f.airSpeed));
    }
  } else {
    f.posX = static_cast<float>(f.posX + sign * back);
    PushFightersApart(p, TruncateToInt(back));
    if (f.airborne == 1) {
      f.posX = static_cast<float>(f.posX + sign * back / 2);
      // The drift's push is halved only when facing left, as the game always did.
      PushFightersApart(p, f.facing == 1 ? TruncateToInt(back) / 2 : TruncateToInt(back));
    }
  }
  f.walkCounter += 1;
}

// A held or thrown fighter released: knocked down, flying away from the side it faces.
void ThrowOut(FighterRecord& f) {
  // knockback counts down one per frame at kKnockbackStep pixels, so 20 carries the fighter 100
  // pixels away from the side it faces; noTech 1 blocks both recoveries.
  f.hitStun = 10;
  f.airborne = 1;
  f.speedY = 16;
  f.knockdownTimer = 1;
  f.noTech = 1;
  f.knockback = f.facing == 0 ? -20 : 20;
}

// The move that follows a special move's landing, by character.
void LandSpecialMove(int p) {
  FighterRecord& f = fighters[p];
  FighterRecord& o = fighters[1 - p];
  auto startMove = [&f](int move) {
    f.moveNumber = move;
    f.moveFrame = 1;
  };
  // Each case starts its follow-up at frame 1, but only for the listed landing moves; Sennit's
  // moves instead skip to frame 98 of the same move.
  switch (f.characterId) {
    case kCharacterOstrel:
      if (f.moveNumber == 34) startMove(35);
      break;
    case kCharacterTolvar:
      if (f.moveNumber == 39) startMove(40);
      break;
    case kCharacterMirrak:
      if (f.moveNumber == 31 || f.moveNumber == 38) startMove(32);
      break;
    case kCharacterPellow:
      if (f.moveNumber == 27) startMove(28);
      break;
    case kCharacterSennit:
      if (f.moveNumber == 33 || f.moveNumber == 34) f.moveFrame = 98;
      break;
    case kCharacterPair:
      if (f.moveNumber == 36) startMove(37);
      break;
    case kCharacterDunmor:
      // The dive lands on the opponent wherever it stands.
      if (f.moveNumber == 22 && f.moveFrame < 121) {
        // This applies only before frame 121. The base passed to ComputeMeleeDamage is 7.4 for
        // control style 1 and 6 otherwise, and the impact spawns 150 pixels above the feet.
        o.life -= static_cast<float>(ComputeMeleeDamage(p, f.controlVariant == 1 ? 7.4f : 6.0f));
        PlayBattleSound(kSoundDiveLanding);
        SpawnAt(FirstFreeEffectInPool(kPoolDiveImpact), TruncateToInt(BodyCentre(f)),
                TruncateToInt(f.posY + f.spriteHeight - 150), 0);
      }
      break;
    default:
      break;
  }
}

void Land(int p) {
  FighterRecord& f = fighters[p];
  FighterRecord& o = fighters[1 - p];
  if (f.characterId == kCharacterDunmor) ShakeCameraVertically(15);
  f.posY = static_cast<float>(kGroundY - f.spriteHeight);
  f.redFlash = 0;
  const float centre = BodyCentre(f);
  // Three dust puffs, at the centre and 50 pixels to each side, appear only when the landing is
  // not part of a knock-down.
  if (f.knockdownTimer == 0) {
    SpawnAt(FirstFreeEffectInPool(kPoolLandingDust), TruncateToInt(centre + 50), kGroundY, 0);
    SpawnAt(FirstFreeEffectInPool(kPoolLandingDust), TruncateToInt(centre - 50), kGroundY, 0);
    SpawnAt(FirstFreeEffectInPool(kPoolLandingDust), TruncateToInt(centre), kGroundY, 0);
  }
  // A special's landing hands over to its follow-up. Any other landing ends the move and turns the
  // fighter, unless knockdownTimer is already 20 or more.
  if (f.cancelRank >= kSpecialRank) {
    LandSpecialMove(p);
  } else {
    f.moveFrame = 0;  // the end-of-move check of this frame clears the rest of the move
    if (f.knockdownTimer < 20) TurnTowardOpponent(p);
  }
  ClearMoveRequestQueue(p);
  // speedY below -40 is a fast fall; specials never make the shock.
  if (f.speedY < kHardLandingSpeed && f.cancelRank < kSpecialRank) {
    SpawnLandingShock(TruncateToInt(centre), TruncateToInt(f.posY + f.spriteHeight));
  }
  f.knockback = 0;
  f.wallBounce = 0;
  f.launched = 0;
  if (o.speedY < 0) o.launched = 0;
  f.airDashUsed = 0;
  f.dashCounter = 0;
  f.airborne = 0;
  f.airJumpUsed = 0;
  f.hitStun = 0;
  // A knockdownTimer of 1 means airborne after a knock-down hit. This first landing moves it to 2,
  // from which CountKnockdown counts on the ground, and holds off guard regeneration for 100
  // frames.
  if (f.knockdownTimer == 1) {
    if (EffectEntry* dust = FirstFreeEffect(knockdownDust, 10)) {
      dust->x = TruncateToInt(centre);
      dust->y = kGroundY;
      dust->age = 1;
    }
    f.knockdownTimer = 2;
    ShakeCameraVertically(10);
    f.guardRegenDelay = 100;
    PlayBattleSound(kSoundKnockdownLanding);
  } else {
    PlayBattleSound(f.characterId == kCharacterDunmor ? kSoundDunmorLanding : kSoundLanding);
  }
}

void CountKnockdown(int p) {
  FighterRecord& f = fighters[p];
  // Counts by one per frame from 2, on the ground only; TryGroundRecovery can end the knock-down
  // while the timer is 2 to 8.
  if (f.knockdownTimer <= 0 || f.airborne != 0) return;
  f.knockdownTimer += 1;
  if (f.knockdownTimer == kKnockdownRefill) {
    if (koTimer == 0 && f.life <= 0) f.life = f.maxLife;
    ClearMoveRequestQueue(p);
  }
  if (f.knockdownTimer == kKnockdownGetUp) {
    // A bar spent after the refill frame (a hit on the floor late in the knock-down) is refilled as the
    // fighter gets up; otherwise it would stand with no life, invulnerable, for the rest of the fight.
    if (koTimer == 0 && f.life <= 0) f.life = f.maxLife;
    TurnTowardOpponent(p);
    f.noTech = 0;
    f.knockdownTimer = 0;
    f.wallSplat = 0;
    f.hitStun = 0;
    f.graceTimer = 10;
  }
}

// The frame in which life reaches 0: the knock-out flash and launch, then a spent bar or the knock-out.
void TestKnockOut(int p) {
  FighterRecord& f = fighters[p];
  // previousLife is stored at the end of UpdateFighterPhysics, so this runs once, on the frame
  // life crosses to 0.
  if (!(f.previousLife > 0 && f.life <= 0)) return;
  ShakeCamera(40);
  koFlashTimer = 30;
  f.recoverableLife = 0;
  // The launch is skipped past knock-down frame 7 or at a hitReaction of 50 or more. Otherwise a
  // grounded fighter leaves at speed 22 and an airborne one is reset to 15, and knockback 40
  // carries it 200 pixels away from its facing side.
  if (f.knockdownTimer < 8 && f.hitReaction < 50) {
    f.throwHoldTimer = 0;
    f.heldTimer = 0;
    f.hitStun = 10;
    f.knockdownTimer = 1;
    f.noTech = 1;
    if (f.airborne == 0) {
      f.airborne = 1;
      f.speedY = 22;
    } else {
      f.speedY = 15;
    }
    f.knockback = f.facing == 0 ? -40 : 40;
  }
  // Without extra bars the knock-out sequence starts at koTimer 1; with one, a bar is spent and
  // CountKnockdown refills life.
  if (f.extraLifeBars < 1) {
    koTimer = 1;
    PlayBattleSound(kSoundKnockOut);
    PlayFighterVoice(p, kVoiceSlotKo);
  } else {
    f.extraLifeBars -= 1;
    barLostBanner = 40;
    PlayBattleSound(kSoundBarLost);
  }
}

void RecordAfterImage(int p) {
  const FighterRecord& f = fighters[p];
  // Entries are kept only while afterImageTimer runs; the newest goes to slot 0 before the history
  // shifts.
  if (f.afterImageTimer <= 0) return;
  AfterImageEntry* trail = afterImageTrail[p];
  trail[0] = {f.moveFrame, f.posX, f.posY};
  for (int k = kAfterImageEntries - 1; k >= 1; --k) trail[k] = trail[k - 1];
}

// Moves the fighter so that its centre is at `centre`; true when it moved.
bool PutCentre(FighterRecord& f, float current, float centre) {
  if (current == centre) return false;
  f.posX += centre - current;
  return true;
}

// A fighter in wall flight that meets a wall or edge rebounds once (hard with a wall splat).
void Bounce(FighterRecord& f, int awayFromWall) {
  // A plain rebound sets knockback 100, or 500 pixels, off the wall. With a wall splat it sets
  // knockback 500 and a new wall flight of 40 with facing flipped, so the flight heads back out.
  // Both set globalFreeze to 4, which stops player control.
  f.wallBounce = 0;
  if (f.wallSplat == 0) {
    f.speedY = 10;
    f.knockback = 100 * awayFromWall;
  } else {
    f.speedY = 15;
    f.knockback = 500 * awayFromWall;
    f.wallSplat = 0;
    f.wallBounce = 40;
    f.facing = 1 - f.facing;
  }
  globalFreeze = 4;
  ShakeCameraSideways(20);
}

}  // namespace

float Feet(const FighterRecord& f) { return f.posY + static_cast<float>(f.spriteHeight); }

void TurnTowardOpponent(int player) {
  FighterRecord& f = fighters[player];
  f.facing = BodyCentre(f) <= BodyCentre(fighters[1 - player]) ? 0 : 1;
}

void UpdateFighterBeforeMove(int p) {
  FighterRecord& f = fighters[p];
  RingGaugeLevel(p);
  f.animClock += 1;
  if (f.animClock > 99) f.animClock = 0;
  if (f.airborne == 0 && f.landingTimer > 0) f.landingTimer -= 1;
  // Outside hit stun the reaction clears and the opponent's holdingOpponent drops;
  // UpdateFighterPhysics sets it again each frame while heldTimer runs.
  if (f.hitStun == 0) {
    f.hitReaction = 0;
    fighters[1 - p].holdingOpponent = 0;
  }
}

void UpdateFighterPhysics(int p) {
  FighterRecord& f = fighters[p];
  FighterRecord& o = fighters[1 - p];

  // Crouch animation: forward to the row's last frame while crouching, back down otherwise.
  if (f.crouching == 1) {
    // When the next frame has no sprite the crouch steps back, so it rests on the row's last
    // frame; Pellow's uncrouch starts from frame 5 at most.
    f.crouchFrame += 1;
    if (FighterFrame(p, kCrouchRow, f.crouchFrame).sprite < 0) f.crouchFrame -= 1;
  } else {
    if (f.crouchFrame > 0) f.crouchFrame -= 1;
    if (f.characterId == kCharacterPellow && f.crouchFrame > 5) f.crouchFrame = 5;
  }

  UpdateTapWindows(p);
  Walk(p);

  // Each unit of knockback is kKnockbackStep pixels, so 20 moves the fighter 100 pixels over 20
  // frames.
  if (f.knockback > 0) {
    f.knockback -= 1;
    f.posX += kKnockbackStep;
  } else if (f.knockback < 0) {
    f.knockback += 1;
    f.posX -= kKnockbackStep;
  }

  if (f.hitStun > 0) {
    // Stun keeps both direction taps blocked for 24 frames and clears parry and dash; when it runs
    // out, 6 grace frames follow.
    f.invulnerableTimer = 0;
    f.forwardTapTimer = 24;
    f.parryWindow = 0;
    f.downTapTimer = 24;
    f.dashCounter = 0;
    f.hitStun -= 1;
    f.landingDone = 1;
    if (f.hitStun < 1) f.graceTimer = 6;
    // A knocked-down fighter stays stunned at 2 to 5 until it lands.
    if (f.knockdownTimer > 0) {
      if (f.hitStun == 1) f.hitStun = 2;
      if (f.hitStun > 5) f.hitStun = 5;
    }
  }
  // Without stun the combo counters reset and the opponent's damage divider clears; its combo
  // damage cut clears only once its move is over.
  if (f.hitStun == 0) {
    f.comboCount = 0;
    f.comboDamage = 0;
    o.damageDivider = 0;
    if (o.moveFrame == 0) o.comboDamageCut = 0;
  }

  if (f.wallBounce > 0) f.posX += f.facing == 0 ? -kWallFlightStep : kWallFlightStep;
  if (f.wallSplat == 1) f.speedY = 0;
  if (f.airTechLock > 0) f.airTechLock -= 1;

  // The end of block stun gives 6 grace frames; a guard state with no block stun left is dropped
  // at once.
  if (f.guardState > 0) {
    if (f.blockStun > 0) {
      f.blockStun -= 1;
      if (f.blockStun < 1) {
        f.guardState = 0;
        f.graceTimer = 6;
      }
    }
    if (f.blockStun < 1) f.guardState = 0;
  }

  // Guard regenerates by 0.05 per frame once guardRegenDelay is spent, so going from 0 to 100
  // takes 2000 frames.
  if (f.guardRegenDelay <= 0) {
    if (f.guardGauge < 100) f.guardGauge = static_cast<float>(f.guardGauge + 0.05);
  } else {
    f.guardRegenDelay -= 1;
  }

  if (f.hitStun == 0) {
    // Life regenerates only out of stun, by maxLife / 2500 per frame, up to recoverableLife, which
    // tracks the highest life since TestKnockOut last cleared it.
    if (f.lifeRegenDelay < 1) {
      if (f.life < f.recoverableLife) f.life += f.maxLife / 2500;
    } else {
      f.lifeRegenDelay -= 1;
    }
  }
  if (f.life > f.recoverableLife) f.recoverableLife = f.life;

  // A throw hold pins the fighter on the ground with no motion; on the frame the hold reaches 0,
  // the fighter is thrown out.
  if (f.throwHoldTimer > 0) {
    f.throwHoldTimer -= 1;
    f.speedY = 0;
    f.knockback = 0;
    f.noTech = 1;
    f.airborne = 0;
    if (f.throwHoldTimer == 0) ThrowOut(f);
  }
  if (f.heldTimer > 0) {
    o.holdingOpponent = 1;
    f.heldTimer -= 1;
    f.speedY = 0;
    f.knockback = 0;
    f.noTech = 1;
    if (f.heldTimer == 0) ThrowOut(f);
  }

  if (f.airborne == 1) {
    // speedY points up, since posY shrinks by it, and it loses 1.1 minus the gravity modifiers
    // each frame. A jump at 22 with no modifiers tops out after 20 frames.
    if (f.moveNumber == 23 || !EitherLaunched()) {
      f.posY -= f.speedY;
      f.speedY = static_cast<float>(f.speedY - (kGravityRate - f.gravityModifier - f.gravityReduction));
    } else {
      // While anyone is launched the air moves at half rate, without the move's gravity reduction.
      f.posY = static_cast<float>(f.posY - 0.5 * f.speedY);
      f.speedY = static_cast<float>(f.speedY - 0.5 * (kGravityRate - f.gravityModifier));
    }
  }
  if (f.airborne == 1 && Feet(f) >= kGroundY) Land(p);

  CountKnockdown(p);

  // A launched fighter cannot tech; the launch ends when its stun does or when it starts falling.
  if (f.launched > 0) {
    f.noTech = 1;
    f.juggleDamageCut = 1;
    if (f.hitStun == 0 || f.speedY < 0) f.launched = 0;
  }
  if (f.juggleDamageCut > 0 && f.speedY < 0 && o.airborne == 0) f.juggleDamageCut = 0;
  if (f.graceTimer > 0) f.graceTimer -= 1;
  f.invulnerable = 0;
  if (f.invulnerableTimer > 0) {
    f.invulnerableTimer -= 1.0f;
    f.invulnerable = 1;
  }
  if (f.life <= 0) f.facing = 1;
  if ((f.noKo != 0 || o.noKo != 0) && f.life <= 0) f.life = 1;

  // Training keeps life at 1 or more, refills it by 100 per frame out of stun, and with
  // infiniteGauge fills the gauge to its cap.
  if (trainingMode > 0) {
    f.topSuperUsed = 0;
    if (f.life <= 0) f.life = 1;
    if (f.hitStun == 0 && f.life < f.maxLife) {
      f.life += 100;
      if (f.life > f.maxLife) f.life = f.maxLife;
    }
    if (infiniteGauge == 1 && f.powerGauge < GaugeCap(f)) f.powerGauge = GaugeCap(f);
  }

  // TestKnockOut runs after the training and noKo clamps, so under either of them life never
  // reaches 0 here.
  TestKnockOut(p);

  if (f.life <= 0) {
    f.invulnerable = 1;
    // During the knock-out sequence the loser's knock-down is held at kKnockdownHeldDown, so it
    // stays down.
    if (koTimer > 0 && f.knockdownTimer > kKnockdownHeldDown) f.knockdownTimer = kKnockdownHeldDown;
  }

  if (f.redFlash > 0) f.redFlash -= 1;
  if (f.blueFlash > 0) f.blueFlash -= 1;
  if (f.airHitTimer > 0) f.airHitTimer -= 1;
  if (f.redFlash2 > 0) f.redFlash2 -= 1;

  RecordAfterImage(p);
  f.previousLife = f.life;
}

void ApplyWallsAndCameraEdges(int p) {
  FighterRecord& f = fighters[p];
  if (f.ignoreWalls != 0) return;
  const float o = BodyCentre(fighters[1 - p]);
  auto bounceIfFlying = [&f](bool moved, int awayFromWall) {
    if (moved && f.wallBounce > 0) Bounce(f, awayFromWall);
  };

  // The walls go first and the camera edges last, with the centre re-read each time, so the camera
  // edges win when they disagree with a wall. Each clamp that moves a wall-flying fighter rebounds
  // it away from that side.
  float c = BodyCentre(f);
  // A fighter already at a wall leaves the other one a pixel more room.
  const float left = o <= kWallLeft ? kWallLeft + 1 : kWallLeft;
  bounceIfFlying(c < left && PutCentre(f, c, left), +1);

  c = BodyCentre(f);
  const float right = o >= kWallRight ? kWallRight - 1 : kWallRight;
  bounceIfFlying(c > right && PutCentre(f, c, right), -1);

  c = BodyCentre(f);
  const float edgeRight = cameraX + kCameraEdgeRight;
  bounceIfFlying(c > edgeRight && PutCentre(f, c, edgeRight), -1);

  c = BodyCentre(f);
  const float edgeLeft = cameraX + kCameraEdgeLeft;
  bounceIfFlying(c < edgeLeft && PutCentre(f, c, edgeLeft), +1);
}

void FaceIdleFighters() {
  const float c0 = BodyCentre(fighters[0]);
  const float c1 = BodyCentre(fighters[1]);
  auto idle = [](const FighterRecord& f) {
    return f.airborne == 0 && f.moveFrame == 0 && f.knockdownTimer == 0 && f.dashCounter == 0;
  };
  // At equal centres the two face each other.
  if (idle(fighters[0])) fighters[0].facing = c0 <= c1 ? 0 : 1;
  if (idle(fighters[1])) fighters[1].facing = c0 <= c1 ? 1 : 0;
}

void ApplyFrameEndHoldRules() {
  for (FighterRecord& f : fighters) {
    // A held or thrown fighter's hitStun is reset to 12 every frame, so its stun never runs out
    // during the hold.
    if (f.heldTimer > 0 || f.throwHoldTimer > 0) {
      f.hitStun = 12;
      f.hitReaction = 3;
    }
    if (f.moveFrame > 0 || f.dashCounter > 0) {
      f.forwardTapTimer = 24;
      f.downTapTimer = 24;
    }
  }
}

void ApplyFrameEndGaugeRules() {
  for (FighterRecord& f : fighters) {
    // Gauges above the cap are cut to 300, or to 150 for control style 1; a fall faster than 5
    // clears airHitTimer, and stun clears the current move.
    if (f.controlVariant == 0 && f.powerGauge > 300) f.powerGauge = 300;
    if (f.controlVariant == 1 && f.powerGauge > 150) f.powerGauge = 150;
    if (f.speedY < -5) f.airHitTimer = 0;
    if (f.hitStun > 0) {
      f.moveFrame = 0;
      f.moveNumber = 0;
    }
  }
}

void ApplyNoKnockOutRule() {
  if (fighters[0].noKo == 0 && fighters[1].noKo == 0) return;
  for (FighterRecord& f : fighters) {
    if (f.life <= 0) f.life = 1;
  }
}
