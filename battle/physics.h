// The shared physics and basic states of a fighter: everything the battle step does to one fighter record
// around its own move script, whatever the character.
//
// Order inside the fighter pass: UpdateFighterBeforeMove, the move scripts, UpdateFighterPhysics, the
// end-of-move checks, attack definitions, boxes and clash test, then ApplyWallsAndCameraEdges.
#pragma once

#include "common/fighter_record.h"

constexpr float kBackwardWalkFactor = 0.8f;
constexpr int kKnockbackStep = 5;        // pixels per frame while knockback counts
constexpr int kWallFlightStep = 20;      // pixels per frame while wallBounce runs
constexpr int kWallLeft = 30;            // walls for the body centre
constexpr int kWallRight = 1250;
constexpr int kCameraEdgeLeft = -30;     // the body centre stays within cameraX - 30 .. cameraX + 670
constexpr int kCameraEdgeRight = 670;
constexpr float kHardLandingSpeed = -40;  // a landing faster than this shakes the stage
constexpr int kKnockdownRefill = 60;     // knock-down frame at which a spent bar is refilled
constexpr int kKnockdownHeldDown = 27;   // the loser of the fight stays down here
constexpr float kSpecialRank = 5;        // cancelRank from which a move is a special

constexpr int kCrouchRow = 4;            // frame-table rows the shared code reads
constexpr int kIntroRow = 20;

// Feet: the bottom of the sprite rectangle (the body centre is combat's BodyCentre).
float Feet(const FighterRecord& f);
// facing 0 when the fighter's centre is at or left of the opponent's, else 1.
void TurnTowardOpponent(int player);

// Steps before the move scripts: gauge-level sound, animation clock, landing recovery, reaction release.
void UpdateFighterBeforeMove(int player);
// Steps after the move scripts: crouch, taps, walking, knock-back, stun, guard, regeneration, holds,
// gravity, landing, knock-down, knock-out, flashes and the after-image history.
void UpdateFighterPhysics(int player);
// Stage walls and camera edges, with the wall bounce.
void ApplyWallsAndCameraEdges(int player);

// Idle fighters on the ground turn to face each other.
void FaceIdleFighters();
// Once per unpaused frame after the fighter pass: holds keep their victims stunned; moves and dashes
// block new direction taps.
void ApplyFrameEndHoldRules();
// After the knock-out sequence: gauge caps, air-hit reset, a hit ends any move.
void ApplyFrameEndGaugeRules();
// While either fighter's noKo is set, no life stays at 0 or below.
void ApplyNoKnockOutRule();
