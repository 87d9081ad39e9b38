// Fighter tolvar (character id 0): the role functions the battle calls for it. Each takes the player index
// (0 or 1) and returns at once unless that player's characterId is tolvar's.
#pragma once

constexpr int kTolvarId = 0;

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
