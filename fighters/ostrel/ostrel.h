// Fighter ostrel (character id 6): the role functions the battle calls for it. Each takes the player index
// (0 or 1) and returns at once unless that player's characterId is ostrel's (request handlers and attack
// definitions: also unless the player plays their control variant).
#pragma once

#include "common/fighter_record.h"
#include "fighters/common/fighter_roles.h"

// Stick motions and move requests.
void OstrelReadMotionCommands(int player);
void OstrelRequestMoveVariant0(int player);
void OstrelRequestMoveVariant1(int player);

// End of move: advances the move frame, ends the move where its animation row ends (26 goes on as 15).
void OstrelEndMoveCheck(int player);

// Attack definitions and attack boxes (the boxes are placed by the definitions only).
void OstrelDefineAttackVariant0(int player);
void OstrelDefineAttackVariant1(int player);
void OstrelUpdateMoveAttackBoxes(int player);  // no character test: called by the definitions only

// The push box (bodyBox) of the current frame; in a move OstrelUpdateMoveBodyBox decides.
void OstrelUpdateBodyBox(int player);
void OstrelUpdateMoveBodyBox(int player);  // no character test: called by OstrelUpdateBodyBox only

// Hurt boxes (the move boxes are placed by OstrelUpdateHurtBoxes only, one box per call).
void OstrelUpdateHurtBoxes(int player);
void OstrelUpdateMoveHurtBoxes(int player, int box);

// The move script: sounds, dashes and leaps, the air special's fall, the weapons, beams and rain, frame by
// frame.
void OstrelMoveScript(int player);

// Drawing: the basic state's sprite, or in a move OstrelDrawMove and then OstrelDrawMoveEffects (both
// without a character test: called by OstrelDraw only).
void OstrelDraw(int player);
void OstrelDrawMove(int player);
void OstrelDrawMoveEffects(int player);

// The computer opponent: writes the input record as a pad would.
void OstrelCpuControl(int player);

// Every role function, as the battle's roster takes them.
inline constexpr FighterRoles kOstrelRoles = {
    .character = kCharacterOstrel,
    .cpuControl = OstrelCpuControl,
    .readMotionCommands = OstrelReadMotionCommands,
    .requestMove = {OstrelRequestMoveVariant0, OstrelRequestMoveVariant1},
    .moveScript = OstrelMoveScript,
    .endMoveCheck = OstrelEndMoveCheck,
    .defineAttack = {OstrelDefineAttackVariant0, OstrelDefineAttackVariant1},
    .updateBodyBox = OstrelUpdateBodyBox,
    .updateHurtBoxes = OstrelUpdateHurtBoxes,
    .draw = OstrelDraw,
};
