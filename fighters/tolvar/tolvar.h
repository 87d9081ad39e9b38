// Fighter tolvar (character id 0): the role functions the battle calls for it. Each takes the player index
// (0 or 1) and returns at once unless that player's characterId is tolvar's (request handlers and attack
// definitions: also unless the player plays their control variant).
#pragma once

#include "common/fighter_record.h"
#include "fighters/common/fighter_roles.h"

// Stick motions and move requests.
void TolvarReadMotionCommands(int player);
void TolvarRequestMoveVariant0(int player);
void TolvarRequestMoveVariant1(int player);

// End of move: advances the move frame, ends the move at its fixed duration.
void TolvarEndMoveCheck(int player);

// Attack definitions and attack boxes (the boxes are placed by the definitions only).
void TolvarDefineAttackVariant0(int player);
void TolvarDefineAttackVariant1(int player);
void TolvarUpdateMoveAttackBoxes(int player);

// Hurt boxes (the move boxes are placed by TolvarUpdateHurtBoxes only).
void TolvarUpdateHurtBoxes(int player);
void TolvarUpdateMoveHurtBoxes(int player, int box);

// Drawing: the basic-state pose, or the move sprite and its additive effect layers during a move.
void TolvarDraw(int player);
void TolvarDrawMove(int player);         // no character test: called by TolvarDraw only
void TolvarDrawMoveEffects(int player);  // nothing during the after-image pass

// The push box (bodyBox) of the current frame; in a move TolvarUpdateMoveBodyBox decides.
void TolvarUpdateBodyBox(int player);
void TolvarUpdateMoveBodyBox(int player);  // no character test: called by TolvarUpdateBodyBox only

// The per-frame move script: frame-2 sounds and voices, the moves' frame actions, the dash momentum.
void TolvarMoveScript(int player);

// The computer opponent: writes the player's input record for this frame from its current plan.
void TolvarCpuControl(int player);

// Every role function above, as the battle's roster takes them.
inline constexpr FighterRoles kTolvarRoles = {
    .character = kCharacterTolvar,
    .cpuControl = TolvarCpuControl,
    .readMotionCommands = TolvarReadMotionCommands,
    .requestMove = {TolvarRequestMoveVariant0, TolvarRequestMoveVariant1},
    .moveScript = TolvarMoveScript,
    .endMoveCheck = TolvarEndMoveCheck,
    .defineAttack = {TolvarDefineAttackVariant0, TolvarDefineAttackVariant1},
    .updateBodyBox = TolvarUpdateBodyBox,
    .updateHurtBoxes = TolvarUpdateHurtBoxes,
    .draw = TolvarDraw,
    .partnerHitCheck = nullptr,
};
