// Fighter dunmor (character id 3): the role functions the battle calls for it. Each takes the player index
// (0 or 1) and returns at once unless that player's characterId is dunmor's (request handlers and attack
// definitions: also unless the player plays their control variant).
#pragma once

#include "common/fighter_record.h"
#include "fighters/common/fighter_roles.h"

// Stick motions and move requests.
void DunmorReadMotionCommands(int player);
void DunmorRequestMoveVariant0(int player);
void DunmorRequestMoveVariant1(int player);

// End of move: advances the move frame, ends the move where its animation row ends.
void DunmorEndMoveCheck(int player);

// Attack definitions and attack boxes (the boxes are placed by the definitions only).
void DunmorDefineAttackVariant0(int player);
void DunmorDefineAttackVariant1(int player);
void DunmorUpdateMoveAttackBoxes(int player);  // no character test: called by the definitions only

// The push box (bodyBox) of the current frame; in a move DunmorUpdateMoveBodyBox decides.
void DunmorUpdateBodyBox(int player);
void DunmorUpdateMoveBodyBox(int player);  // no character test: called by DunmorUpdateBodyBox only

// Hurt boxes (the move boxes are placed by DunmorUpdateHurtBoxes only, one box per call).
void DunmorUpdateHurtBoxes(int player);
void DunmorUpdateMoveHurtBoxes(int player, int box);

// The move script: what each move does frame by frame, then the dash momentum.
void DunmorMoveScript(int player);

// Drawing: the basic state's sprite, or the move's picture with its effect layers over it.
void DunmorDraw(int player);
void DunmorDrawMove(int player);         // no character test: called by DunmorDraw only
void DunmorDrawMoveEffects(int player);  // no character test: called by DunmorDrawMove last

// The computer's play: one frame of input written as a pad would.
void DunmorCpuControl(int player);

// Every role function, as the battle's roster takes them.
inline constexpr FighterRoles kDunmorRoles = {
    .character = kCharacterDunmor,
    .cpuControl = DunmorCpuControl,
    .readMotionCommands = DunmorReadMotionCommands,
    .requestMove = {DunmorRequestMoveVariant0, DunmorRequestMoveVariant1},
    .moveScript = DunmorMoveScript,
    .endMoveCheck = DunmorEndMoveCheck,
    .defineAttack = {DunmorDefineAttackVariant0, DunmorDefineAttackVariant1},
    .updateBodyBox = DunmorUpdateBodyBox,
    .updateHurtBoxes = DunmorUpdateHurtBoxes,
    .draw = DunmorDraw,
};
