// Hurt-box placement shared by the fighters' box functions.
#pragma once

#include "common/data_tables.h"
#include "common/fighter_record.h"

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
