// Fighter mirrak (character id 4): the role functions the battle calls for it. Each takes the player index
// (0 or 1) and returns at once unless that player's characterId is mirrak's (request handlers and attack
// definitions: also unless the player plays their control variant).
#pragma once

#include <cstdint>

#include "common/fighter_record.h"
#include "fighters/common/fighter_roles.h"

// Stick motions and move requests.
void MirrakReadMotionCommands(int player);
void MirrakRequestMoveVariant0(int player);
void MirrakRequestMoveVariant1(int player);

// End of move: advances the move frame, ends the move where its animation row ends.
void MirrakEndMoveCheck(int player);

// Attack definitions and attack boxes (the boxes are placed by the definitions only).
void MirrakDefineAttackVariant0(int player);
void MirrakDefineAttackVariant1(int player);
void MirrakUpdateMoveAttackBoxes(int player);  // no character test: called by the definitions only

// The push box (bodyBox) of the current frame; in a move MirrakUpdateMoveBodyBox decides.
void MirrakUpdateBodyBox(int player);
void MirrakUpdateMoveBodyBox(int player);  // no character test: called by MirrakUpdateBodyBox only

// Hurt boxes (the move boxes are placed by MirrakUpdateHurtBoxes only, one box per call).
void MirrakUpdateHurtBoxes(int player);
void MirrakUpdateMoveHurtBoxes(int player, int box);

// The move script: sounds, movement, chains, re-arms, effects, attack objects and the supers, frame by frame.
void MirrakMoveScript(int player);

// Drawing: the basic state's sprite, or in a move MirrakDrawMove and then MirrakDrawMoveEffects (both
// without a character test: called by MirrakDraw only).
void MirrakDraw(int player);
void MirrakDrawMove(int player);
void MirrakDrawMoveEffects(int player);

// The computer opponent: writes the input record as a pad would.
void MirrakCpuControl(int player);

// Every mirrak hurt-box edge starts each update here, not at the far-off markers of the other fighters.
constexpr int kMirrakHurtBoxNone = -1000;

// The picture width move 11's push box was last measured by, per player; 0 until a picture reported one.
extern int32_t mirrakMove11ImageWidth[kPlayerCount];

// Every role function, as the battle's roster takes them.
inline constexpr FighterRoles kMirrakRoles = {
    .character = kCharacterMirrak,
    .cpuControl = MirrakCpuControl,
    .readMotionCommands = MirrakReadMotionCommands,
    .requestMove = {MirrakRequestMoveVariant0, MirrakRequestMoveVariant1},
    .moveScript = MirrakMoveScript,
    .endMoveCheck = MirrakEndMoveCheck,
    .defineAttack = {MirrakDefineAttackVariant0, MirrakDefineAttackVariant1},
    .updateBodyBox = MirrakUpdateBodyBox,
    .updateHurtBoxes = MirrakUpdateHurtBoxes,
    .draw = MirrakDraw,
};
