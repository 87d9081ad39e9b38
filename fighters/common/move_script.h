// The steps that every fighter's move script takes the same way: moving forward by facing, chaining into
// another move, the frame-2 sounds and voices, the super flash and its background burst, dust at the feet,
// attack objects placed by facing, the end of a carried throw and the dash momentum that closes every
// call. Each fighter's script keeps its own moves, tables and order of branches and calls these with its
// own values.
#pragma once

#include <span>

#include "common/fighter_record.h"

// ---------------------------------------------------------------------------------------------------------
// Movement and chains.
// ---------------------------------------------------------------------------------------------------------
// Forward is +x facing right (facing 0) and -x facing left; a negative distance moves back.
void MoveForward(FighterRecord& f, float distance);

// A chain into another move without a request: frame 1 and armed, no gauge spent, the cancel rank kept.
void ChainToMove(FighterRecord& f, int move);
// The same once the move's animation row ends at the next frame (its cell at moveFrame + 1 is the end
// mark), which is where the end of move would otherwise end it in this step. True when it chained.
bool ChainAtRowEnd(int player, int row, int move);

// The sprite the player's move will show after this step's advance: the cell of `row` at moveFrame + 1
// (read on into the next rows past column 99; the end mark past the table). Scripts that act on a
// picture rather than a frame number test it.
int NextSpriteOfRow(int player, int row);

// ---------------------------------------------------------------------------------------------------------
// Frame-2 cues: per move a swing sound from each of two tables and a voice chosen by a coin.
// ---------------------------------------------------------------------------------------------------------
struct FrameTwoCues {
  std::span<const int> sound1;  // battle sound numbers by move, played when above 0
  std::span<const int> sound2;
  std::span<const int> voiceA;  // voice slots by move, played when 0 or more; A on a coin of 0
  std::span<const int> voiceB;  // and B on a coin of 1
};
// The order of the two: both sounds before the coin, or the coin and its voice before the sounds; or the
// sounds alone, with no coin drawn, for a fighter that gives no voice.
enum class CueOrder { kSoundsThenVoice, kVoiceThenSounds, kSoundsOnly };

// Plays the cues of the player's current move. The coin is drawn on every call, also for moves without a
// voice; a move past the end of a table has no entry in it.
void PlayFrameTwoCues(int player, const FrameTwoCues& cues, CueOrder order);

// ---------------------------------------------------------------------------------------------------------
// Supers.
// ---------------------------------------------------------------------------------------------------------
// The freeze of a super and the player's own flash entry at (whole posX + the x offset of its facing,
// whole posY + yOffset). The battle copies the freeze into the global freeze and frees the flashes after it.
void StartSuperFlash(int player, int freeze, int xRight, int xLeft, int yOffset);

// The super flash most supers open with: the freeze and the flash entry as above, and battle sound 6.
void StartSoundedSuperFlash(int player, int freeze, int xRight, int xLeft, int yOffset);

// Whether the after-image trail starts over when a three-bar super starts.
enum class TopSuperTrail { kStartsOver, kLeftAlone };

// The start of a three-bar super: the after-image trail starts over at frame 2 from where the fighter
// stands (unless the fighter's super leaves it alone), the top super counts as used, the freeze begins
// with the stage music silenced (the battle ramps it back), sounds 64 and 63 play and the player's own
// entry of the top-super effect pool (15) stands at (whole posX + half the width, whole posY + yOffset).
void StartTopSuper(int player, int freeze, int yOffset, TopSuperTrail trail = TopSuperTrail::kStartsOver);

// Thirty streaks over the background that drift right while the freeze lasts: entries 0-29 of the
// freeze-background pool, overwritten whatever they hold, three random draws each.
void BurstFreezeBackground();

// ---------------------------------------------------------------------------------------------------------
// Effects at the fighter.
// ---------------------------------------------------------------------------------------------------------
// Dust at the feet, x the body centre, facing the fighter's way, into a numbered pool (a full pool takes
// nothing).
void SpawnFootDust(const FighterRecord& f, int pool);

// ---------------------------------------------------------------------------------------------------------
// Attack objects.
// ---------------------------------------------------------------------------------------------------------
enum class ObjectX { kFromPosX, kFromCentre };       // x = posX + x, or the body centre + x
enum class ObjectY { kFromPosY, kStage };             // y = posY + y, or y on the stage
enum class ObjectFacing { kOwnersWay, kAwayFromOwner };  // the row's direction: facing, or 1 - facing

// Where a move puts an attack object of a kind (its size, hits and speeds are the kind's own): x from posX
// or the body centre (posX + spriteWidth / 2, in floats) by facing, y from posY or fixed.
struct ObjectPlace {
  int kind;
  int xRight;  // posX (or the centre) + this while facing right
  int xLeft;   // posX (or the centre) + this while facing left
  int y;
  ObjectY yFrom = ObjectY::kFromPosY;
  ObjectFacing facing = ObjectFacing::kOwnersWay;
  ObjectX xFrom = ObjectX::kFromPosX;
};

// Spawns the object for the player; the row, or -1 when the table is full.
int SpawnPlacedObject(int player, const ObjectPlace& place);

// An object of the kind's own size, hits and speeds, its picture centred on the fighter's body centre
// (posX + half the sprite width, in floats) and `behind` further back, its top at stage y, facing the
// fighter's way. The row, or -1 when the table is full.
int SpawnCentredObject(int player, int kind, float behind, float y);

// The flash at the front end of a weapon the player has just spawned in `row` (it points the way the
// fighter faces): 32 inside the row's front edge, at its middle height, into a numbered pool. No row (-1)
// has no flash; a full pool takes none.
void SpawnMuzzleFlash(int player, int row, int pool);

// ---------------------------------------------------------------------------------------------------------
// Throws and the dash.
// ---------------------------------------------------------------------------------------------------------
// The end of a carried throw: the opponent takes the damage of `baseDamage` (through the melee damage
// formula, so the combo scaling and the thrower's divider apply), turns to face away from the thrower and
// starts its knock-down at `knockdownTimer`. Life may fall to 0 or below: the battle's life checks follow.
void ReleaseThrownOpponent(int player, float baseDamage, int knockdownTimer);

// The blow that ends a throw by flinging the opponent: no tech roll, the release's damage with a
// knock-down of 1, knocked back 30 away from the thrower and sent up at 15.
void FlingThrownOpponent(int player, float baseDamage);

// How far each call pushes the fighters apart while the dash carries the fighter.
enum class DashPush {
  kFiveWalkSteps,  // 5 x walkSpeed, whatever the step
  kStepMoved,      // as far as the step moved the fighter
};

struct DashMomentumRule {
  float groundStepPerCount;  // on the ground: forward this many pixels per frame left on the counter
  float airStep;             // in the air: forward this much
  int dashMove;              // with cutTo: any other running move cuts the counter down to cutTo
  int cutTo;                 // -1: nothing cuts the dash short
  DashPush push;
};

// The usual tail: twice the counter on the ground, 5 in the air, nothing cuts it, five walk steps of push.
constexpr DashMomentumRule kDoubledCounterDashTail = {2.0f, 5.0f, -1, -1, DashPush::kFiveWalkSteps};

// The two ground dashes at their cue frame: the forward one sounds 7, sets the dash counter and raises dust
// into pool 1; the back one sounds 16, hops and raises dust into pool 2, and then steps back every frame up
// to its last.
struct GroundDashRule {
  int forwardMove;
  int backMove;
  int cueFrame;
  int momentum;       // the dash counter the forward dash starts
  float hopSpeed;     // the back dash's upward speed
  float backStep;     // how far back each frame carries it
  int backLastFrame;  // the last frame that steps back
};
void GroundDashes(int player, const GroundDashRule& rule);

// The carry of a dash after the move branches, in a move or not: while dashCounter runs it is lowered by
// one, the fighter steps forward and the two fighters are pushed apart where their body boxes overlap.
void ApplyDashMomentum(int player, const DashMomentumRule& rule);
