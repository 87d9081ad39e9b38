// Hurt-box and body-box placement shared by the fighters' box functions.
#pragma once

#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/common/basic_state.h"

// Every hurt box to the given markers (a right edge left of the left edge overlaps nothing).
void ResetHurtBoxes(FighterRecord& f, int leftTopBottom, int right);
// Box-table edges placed for the fighter: mirrored about the centre line for its facing and moved by the
// frame offsets, dx mirrored with the box (subtracted when facing left). Offsets from posX and posY.
BoxEdges PlaceMovedBox(const FighterRecord& f, const BoxEdges& stored, int dx, int dy);
// Hurt box b from box-table edges, mirrored about the centre line for the fighter's facing and moved by
// the frame offsets (dx subtracted when facing left).
void PlaceHurtBox(FighterRecord& f, int b, const BoxEdges& stored, int dx, int dy);
// Hurt box b from box b of a sprite of the player's box table; a sprite outside the table leaves it.
void PlaceHurtBoxFromSprite(int player, int b, int sprite, int dx, int dy);
// The body box from box 10 of a sprite of the player's box table, moved and mirrored like a hurt box; a
// sprite outside the table leaves the box of the frame before.
void PlaceBodyBoxFromSprite(int player, int sprite, int dx, int dy);

// ---------------------------------------------------------------------------------------------------------
// Fighters whose every basic state and move is shown from a frame-table row: the body box and the hurt
// boxes of the basic states by the fighter's row table and its rules, of a move by the fighter's own move
// function. Standing in the thrown reaction such a fighter has every box at kBodyBoxNone, so the two
// fighters pass through each other; a state without a row leaves the body box as it was and the hurt box
// at its reset marker.
// ---------------------------------------------------------------------------------------------------------
constexpr int kThrownReaction = 100;
using MoveBoxFunction = void (*)(int player);
using MoveHurtBoxFunction = void (*)(int player, int box);

// In a move the move's function decides; otherwise the basic state's cell.
void UpdateRowDrawnBodyBox(int player, const BasicRows& rows, const BasicRowRules& rules,
                           MoveBoxFunction move);
// Every box reset to kBoxNone, then box by box the move's function or the basic state's cell; the state
// is chosen again for every box, so a clock that the rules correct for one box is what the next one sees.
void UpdateRowDrawnHurtBoxes(int player, const BasicRows& rows, const BasicRowRules& rules,
                             MoveHurtBoxFunction move);
