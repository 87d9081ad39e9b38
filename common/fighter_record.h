// The fighter record: the whole state of one fighter during a fight. A plain record of 32-bit fields with
// no operations; every part of the battle reads and writes its fields directly.
//
// Four records live for the whole run, zero at program start: `fighters` (player one and player two; the
// opponent of player p is 1 - p) and `partnerFighters` (the pair's second figure, one per player, used only
// while that player's characterId is 5).
//
// Units: positions and speeds are floats in stage pixels (stage 1280 wide, floor at kGroundY, y grows
// down); boxes are int offsets from posX / posY in stage pixels; timers count frames. Flags are 0 or 1.
// Fields marked AD belong to the attack-definition block, rewritten every frame by the attack definition of
// the fighter's control variant; the fields it does not reset carry the last value written.
#pragma once

#include <cstdint>

static_assert(sizeof(int) == 4 && sizeof(float) == 4, "the record is made of 32-bit fields");

constexpr int kPlayerCount = 2;
constexpr int kCharacterCount = 8;  // ids 0-7; id 5 is the pair
constexpr int kHurtBoxCount = 10;
constexpr int kAttackBoxCount = 9;

// Character ids.
constexpr int kCharacterTolvar = 0;
constexpr int kCharacterPellow = 1;
constexpr int kCharacterSennit = 2;
constexpr int kCharacterDunmor = 3;
constexpr int kCharacterMirrak = 4;
constexpr int kCharacterPair = 5;  // main figure mallek, second figure tissel
constexpr int kCharacterOstrel = 6;
constexpr int kCharacterGarvin = 7;

constexpr int kGroundY = 910;      // floor line for the feet: a fighter stands when posY + spriteHeight = 910
constexpr float kGravity = 1.1f;   // per airborne frame, before gravityModifier and gravityReduction
constexpr int kKnockdownGetUp = 67;  // knockdownTimer at which a knocked-down fighter gets up

// Boxes not in use are pushed far off the stage instead of being flagged, so overlap tests need no check
// of their own. Which reset uses which marker is each box function's business.
constexpr int kBodyBoxNone = -10000;
constexpr int kBoxNone = -1000000;
constexpr int kBoxNoneFar = -10000000;
constexpr int kBoxNoneFarther = -100000000;

struct BodyBox {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// Field order and types are kept as the game always had them; no binary layout depends on it.
struct FighterRecord {
  // Position, identity and move state.
  int airborne = 0;
  int animClock = 0;
  int spriteHeight = 0;
  int spriteWidth = 0;
  int walkInput = 0;
  int walkCounter = 0;
  int facing = 0;          // 0 faces right, 1 faces left
  int walkDirection = 0;   // 1 forward, -1 back, 0 none (relative to facing)
  int characterId = 0;
  int airJumpUsed = 0;
  int crouching = 0;
  int crouchFrame = 0;
  int moveFrame = 0;       // 0 = no move (basic state), 1 on a move's first frame
  int moveNumber = 0;
  int attackArmed = 0;

  // Boxes of the current frame: x edges from posX, y edges from posY, already mirrored for facing.
  BodyBox bodyBox;
  int hurtLeft[kHurtBoxCount] = {};
  int hurtRight[kHurtBoxCount] = {};
  int hurtTop[kHurtBoxCount] = {};
  int hurtBottom[kHurtBoxCount] = {};
  int attackLeftFacingLeft[kAttackBoxCount] = {};
  int attackRightFacingLeft[kAttackBoxCount] = {};
  int attackLeftFacingRight[kAttackBoxCount] = {};
  int attackRightFacingRight[kAttackBoxCount] = {};
  int attackTop[kAttackBoxCount] = {};
  int attackBottom[kAttackBoxCount] = {};

  int knockbackGiven = 0;   // AD
  int afterHitMove = 0;     // AD
  int hitStopOnHit = 0;     // AD
  int hitStunGiven = 0;     // AD
  int clashable = 0;        // AD
  int hitStopOnGuard = 0;   // AD
  int blockStunGiven = 0;   // AD

  int parryHoldTimer = 0;
  int parryWindow = 0;      // 1 forward, 2 down, 0 none
  int forwardTapTimer = 0;
  int downTapTimer = 0;

  int guardClass = 0;       // AD: 0 mid, 1 low, 2 overhead, 4 unblockable, 5 grounded victims only
  int hitStopOnParry = 0;   // AD
  int hitSound = 0;         // AD

  int motionCommand = 0;
  int hitReaction = 0;

  int reactionGiven = 0;     // AD
  int launchSpeedGiven = 0;  // AD

  int knockdownTimer = 0;

  int airHitSpeedGiven = 0;  // AD
  int jumpCancelable = 0;    // AD
  int sparkKind = 0;         // AD
  int cancelFrame = 0;       // AD: 1000 never
  int earlyCancel = 0;       // AD

  int noTech = 0;
  int noTechGiven = 0;       // AD

  int damageDivider = 0;
  int comboCount = 0;
  int dashCounter = 0;       // 1000 marks a dash jump
  int airDashUsed = 0;
  int landingDone = 0;

  int launcherGiven = 0;     // AD
  int launched = 0;
  int bigSparkGiven = 0;     // AD
  int comboDamageCut = 0;    // AD
  int grabSnap = 0;          // AD
  int onHitMove = 0;         // AD

  int gaugeGainOnHit = 0;
  int gaugeGivenOnHit = 0;
  int gaugeGivenOnGuard = 0;

  int extraLifeBars = 0;
  int cpuPlan = 0;
  int cpuPlanStep = 0;
  int cpuControlled = 0;
  int controlVariant = 0;

  int noKo = 0;              // AD
  int guardSound = 0;        // AD
  float damageFactor = 0;    // AD

  float invulnerableTimer = 0;

  float throwBase = 0;         // AD: 0 = not a throw
  float gravityReduction = 0;  // AD

  float life = 0;
  float maxLife = 0;
  float attackPower = 0;
  float previousLife = 0;
  float gravityModifier = 0;
  float recoverableLife = 0;

  int wallBounceSpeedGiven = 0;  // AD
  int wallBounce = 0;
  int lifeRegenDelay = 0;
  int zoomGiven = 0;             // AD
  int airTechLockGiven = 0;      // AD

  int airTechLock = 0;
  int guardState = 0;        // 0 none, 1 standing, 2 crouching
  int knockback = 0;
  int hitStopSelf = 0;
  int blockStun = 0;
  int hitStun = 0;
  int invulnerable = 0;
  int drawOnTop = 0;
  int colourSet = 0;
  int counterWindow = 0;     // AD

  float posX = 0;            // left edge of the sprite rectangle
  float posY = 0;            // top of the sprite rectangle
  float speedY = 0;          // upwards positive
  float walkSpeed = 0;
  float cancelRank = 0;
  float powerGauge = 0;
  float airSpeed = 0;
  float guardGauge = 0;
  float guardRegenDelay = 0;

  int introFrame = 0;
  int guardDamage = 0;       // AD
  int wallSplat = 0;
  int wallSplatGiven = 0;    // AD
  int specialUseCount = 0;
  int flashGiven = 0;        // AD

  int afterImageTimer = 0;   // AD
  int shakeGiven = 0;        // AD
  int effectKindGiven = 0;   // AD

  int redFlash = 0;
  int landingTimer = 0;
  int superArmour = 0;
  int armourBuff = 0;
  int topSuperUsed = 0;      // garvin: also its form (animations 300 x form + n)
  int redFlash2 = 0;
  int blueFlash = 0;
  int airHitTimer = 0;
  int heldTimer = 0;
  int holdingOpponent = 0;
  int juggleDamageCut = 0;
  int cancelDamageCut = 0;
  int throwHoldTimer = 0;

  int fadeOutDraw = 0;       // AD
  int ignoreWalls = 0;       // AD
  int fadeInDraw = 0;        // AD
  int graceTimer = 0;

  int beatenOpponents[kCharacterCount] = {};  // player one only: the current ladder's beaten ids
  int throwSideSwap = 0;     // AD
  int noGuts = 0;
  float comboDamage = 0;
};

extern FighterRecord fighters[kPlayerCount];
extern FighterRecord partnerFighters[kPlayerCount];
