// Fighter garvin (character id 7): the role functions the battle calls for it. Each takes the player index
// (0 or 1) and returns at once unless that player's characterId is garvin's (request handlers: also unless
// the player plays their control variant). Garvin's form is its topSuperUsed: 0 until its top super move
// switches it to the second form for the rest of the fight.
#pragma once

#include "common/fighter_record.h"
#include "fighters/common/fighter_roles.h"

// Stick motions and move requests.
void GarvinReadMotionCommands(int player);
void GarvinRequestMoveVariant0(int player);
void GarvinRequestMoveVariant1(int player);

// End of move: advances the move frame, ends the move where its animation row ends (26 goes on as 15).
void GarvinEndMoveCheck(int player);

// Attack definitions and attack boxes (the boxes are placed by the definitions only: no character test).
void GarvinDefineAttackVariant0(int player);
void GarvinDefineAttackVariant1(int player);
void GarvinUpdateMoveAttackBoxes(int player);

// The push box (bodyBox) of the current frame; in a move GarvinUpdateMoveBodyBox decides.
void GarvinUpdateBodyBox(int player);
void GarvinUpdateMoveBodyBox(int player);  // no character test: called by GarvinUpdateBodyBox only

// Hurt boxes (the move boxes are placed by GarvinUpdateHurtBoxes only, one box per call).
void GarvinUpdateHurtBoxes(int player);
void GarvinUpdateMoveHurtBoxes(int player, int box);

// The move script: sounds, steps, rushes, hand-overs, re-arms, the supers, the two attack objects and the
// switch to the second form, frame by frame; then the dash momentum, in a move or not.
void GarvinMoveScript(int player);

// Drawing: the basic state's sprite (with the intro's overlay), or in a move GarvinDrawMove and then
// GarvinDrawMoveEffects (both without a character test: called by GarvinDraw only).
void GarvinDraw(int player);
void GarvinDrawMove(int player);
void GarvinDrawMoveEffects(int player);

// The computer opponent: writes the input record as a pad would.
void GarvinCpuControl(int player);

// Every role function, as the battle's roster takes them.
inline constexpr FighterRoles kGarvinRoles = {
    .character = kCharacterGarvin,
    .cpuControl = GarvinCpuControl,
    .readMotionCommands = GarvinReadMotionCommands,
    .requestMove = {GarvinRequestMoveVariant0, GarvinRequestMoveVariant1},
    .moveScript = GarvinMoveScript,
    .endMoveCheck = GarvinEndMoveCheck,
    .defineAttack = {GarvinDefineAttackVariant0, GarvinDefineAttackVariant1},
    .updateBodyBox = GarvinUpdateBodyBox,
    .updateHurtBoxes = GarvinUpdateHurtBoxes,
    .draw = GarvinDraw,
};
