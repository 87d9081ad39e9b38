// Fighter sennit (character id 2): the role functions the battle calls for it. Each takes the player index
// (0 or 1) and returns at once unless that player's characterId is sennit's (request handlers and attack
// definitions: also unless the player plays their control variant).
#pragma once

#include "common/fighter_record.h"
#include "fighters/common/fighter_roles.h"

// Stick motions and move requests.
void SennitReadMotionCommands(int player);
void SennitRequestMoveVariant0(int player);
void SennitRequestMoveVariant1(int player);

// End of move: advances the move frame, ends the move where its animation row ends.
void SennitEndMoveCheck(int player);

// Attack definitions and attack boxes (the boxes are placed by the definitions only).
void SennitDefineAttackVariant0(int player);
void SennitDefineAttackVariant1(int player);
void SennitUpdateMoveAttackBoxes(int player);  // no character test: called by the definitions only

// The push box (bodyBox) of the current frame; in a move SennitUpdateMoveBodyBox decides.
void SennitUpdateBodyBox(int player);
void SennitUpdateMoveBodyBox(int player);  // no character test: called by SennitUpdateBodyBox only

// Hurt boxes (the move boxes are placed by SennitUpdateHurtBoxes only).
void SennitUpdateHurtBoxes(int player);
void SennitUpdateMoveHurtBoxes(int player, int box);

// The move script: sounds, steps, the flip, the charged blows, the supers and the throw's blow.
void SennitMoveScript(int player);

// Drawing: the basic state's sprite, or in a move SennitDrawMove (no character test: called by SennitDraw
// only).
void SennitDraw(int player);
void SennitDrawMove(int player);

// The computer opponent: writes the input record as a pad would.
void SennitCpuControl(int player);

// Every role function, as the battle's roster takes them.
inline constexpr FighterRoles kSennitRoles = {
    .character = kCharacterSennit,
    .cpuControl = SennitCpuControl,
    .readMotionCommands = SennitReadMotionCommands,
    .requestMove = {SennitRequestMoveVariant0, SennitRequestMoveVariant1},
    .moveScript = SennitMoveScript,
    .endMoveCheck = SennitEndMoveCheck,
    .defineAttack = {SennitDefineAttackVariant0, SennitDefineAttackVariant1},
    .updateBodyBox = SennitUpdateBodyBox,
    .updateHurtBoxes = SennitUpdateHurtBoxes,
    .draw = SennitDraw,
};
