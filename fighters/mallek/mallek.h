// Fighter mallek, the pair's main figure (character id 5): the role functions the battle calls for it.
// Each takes the player index (0 or 1) and returns at once unless that player's characterId is the pair's
// (request handler and attack definition: also unless the player plays control variant 0; the pair has
// nothing for control variant 1).
#pragma once

#include <cstdint>

#include "common/fighter_record.h"
#include "fighters/common/fighter_roles.h"

// Stick motions and move requests.
void MallekReadMotionCommands(int player);
void MallekRequestMoveVariant0(int player);

// End of move: advances the move frame, ends the move where its animation row ends.
void MallekEndMoveCheck(int player);

// Attack definition and attack boxes (the boxes are placed by the definition only).
void MallekDefineAttackVariant0(int player);
void MallekUpdateMoveAttackBoxes(int player);  // no character test: called by the definition only

// The push box (bodyBox) of the current frame; in a move MallekUpdateMoveBodyBox decides.
void MallekUpdateBodyBox(int player);
void MallekUpdateMoveBodyBox(int player);  // no character test: called by MallekUpdateBodyBox only

// Hurt boxes (the move boxes are placed by MallekUpdateHurtBoxes only, one box per call).
void MallekUpdateHurtBoxes(int player);
void MallekUpdateMoveHurtBoxes(int player, int box);

// The move script: the swing sounds, the steps and the leap, the calls of the second figure's moves.
void MallekMoveScript(int player);

// Drawing: the basic state's sprite, or in a move MallekDrawMove and then MallekDrawMoveEffects (both
// without a character test: called by MallekDraw only); every call for the pair ends with TisselDraw, the
// second figure in front of the main one.
void MallekDraw(int player);
void MallekDrawMove(int player);
void MallekDrawMoveEffects(int player);
void TisselDraw(int player);

// The second figure, tissel, of every player of the pair. TisselUpdate (no player: it serves both) follows
// the main figure, falls and lands, then runs the motion, end of move and attack definition below, which
// the update alone calls (they test no character). TisselHitCheck tests its armed attack against the other
// fighter after that player's melee hit check; the hit application twins serve its facings.
void TisselUpdate();
void TisselMoveMotion(int player);
void TisselEndMoveCheck(int player);
void TisselDefineAttack(int player);
void TisselUpdateMoveAttackBoxes(int player);
void TisselHitCheck(int player);
void TisselApplyHitFacingRight(int player, int hurtBox, int victim, int attackBox);
void TisselApplyHitFacingLeft(int player, int hurtBox, int victim, int attackBox);

// The picture width move 11's push box was last measured by, per player; 0 until a picture reported one.
extern int32_t mallekMove11ImageWidth[kPlayerCount];

// Every role function built so far, as the battle's roster takes them.
inline constexpr FighterRoles kMallekRoles = {
    .character = kCharacterPair,
    .readMotionCommands = MallekReadMotionCommands,
    .requestMove = {MallekRequestMoveVariant0, nullptr},
    .moveScript = MallekMoveScript,
    .endMoveCheck = MallekEndMoveCheck,
    .defineAttack = {MallekDefineAttackVariant0, nullptr},
    .updateBodyBox = MallekUpdateBodyBox,
    .updateHurtBoxes = MallekUpdateHurtBoxes,
    .draw = MallekDraw,
    .partnerHitCheck = TisselHitCheck,
};
