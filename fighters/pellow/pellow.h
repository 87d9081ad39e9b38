// Fighter pellow (character id 1): the role functions the battle calls for it. Each takes the player index
// (0 or 1) and returns at once unless that player's characterId is pellow's (request handlers and attack
// definitions: also unless the player plays their control variant).
#pragma once

#include <cstdint>

#include "common/fighter_record.h"
#include "fighters/common/fighter_roles.h"

// Stick motions and move requests.
void PellowReadMotionCommands(int player);
void PellowRequestMoveVariant0(int player);
void PellowRequestMoveVariant1(int player);

// End of move: advances the move frame, ends the move where its animation row ends.
void PellowEndMoveCheck(int player);

// Attack definitions and attack boxes (the boxes are placed by the definitions only).
void PellowDefineAttackVariant0(int player);
void PellowDefineAttackVariant1(int player);
void PellowUpdateMoveAttackBoxes(int player);  // no character test: called by the definitions only

// Hurt boxes (the move boxes are placed by PellowUpdateHurtBoxes only).
void PellowUpdateHurtBoxes(int player);
void PellowUpdateMoveHurtBoxes(int player, int box);

// The push box (bodyBox) of the current frame; in a move PellowUpdateMoveBodyBox decides.
void PellowUpdateBodyBox(int player);
void PellowUpdateMoveBodyBox(int player);  // no character test: called by PellowUpdateBodyBox only

// The move script: sounds, movement, re-arms, effects, attack objects and the supers, frame by frame.
void PellowMoveScript(int player);

// Drawing: the basic state's sprite, or in a move PellowDrawMove and then PellowDrawMoveEffects (both
// without a character test: called by PellowDraw only).
void PellowDraw(int player);
void PellowDrawMove(int player);
void PellowDrawMoveEffects(int player);

// The computer opponent: writes the input record as a pad would.
void PellowCpuControl(int player);

// Every role function, as the battle's roster takes them.
inline constexpr FighterRoles kPellowRoles = {
    .character = kCharacterPellow,
    .cpuControl = PellowCpuControl,
    .readMotionCommands = PellowReadMotionCommands,
    .requestMove = {PellowRequestMoveVariant0, PellowRequestMoveVariant1},
    .moveScript = PellowMoveScript,
    .endMoveCheck = PellowEndMoveCheck,
    .defineAttack = {PellowDefineAttackVariant0, PellowDefineAttackVariant1},
    .updateBodyBox = PellowUpdateBodyBox,
    .updateHurtBoxes = PellowUpdateHurtBoxes,
    .draw = PellowDraw,
};
