// Hurt-box placement shared by the fighters' box functions.
#include "fighters/common/boxes.h"

void ResetHurtBoxes(FighterRecord& f, int leftTopBottom, int right) {
  for (int b = 0; b < kHurtBoxCount; ++b) {
    f.hurtLeft[b] = leftTopBottom;
    f.hurtTop[b] = leftTopBottom;
    f.hurtBottom[b] = leftTopBottom;
    f.hurtRight[b] = right;
  }
}

BoxEdges PlaceMovedBox(const FighterRecord& f, const BoxEdges& stored, int dx, int dy) {
  const BoxEdges placed = PlaceBox(stored, f.spriteWidth, f.facing);
  const int shift = f.facing == 0 ? dx : -dx;
  return {placed.left + shift, placed.top + dy, placed.right + shift, placed.bottom + dy};
}

void PlaceHurtBox(FighterRecord& f, int b, const BoxEdges& stored, int dx, int dy) {
  if (b < 0 || b >= kHurtBoxCount) return;
  const BoxEdges placed = PlaceMovedBox(f, stored, dx, dy);
  f.hurtLeft[b] = placed.left;
  f.hurtRight[b] = placed.right;
  f.hurtTop[b] = placed.top;
  f.hurtBottom[b] = placed.bottom;
}

void PlaceHurtBoxFromSprite(int player, int b, int sprite, int dx, int dy) {
  if (player < 0 || player >= kPlayerCount) return;
  BoxEdges stored;
  if (FighterBox(player, sprite, kFirstHurtBox + b, &stored)) PlaceHurtBox(fighters[player], b, stored, dx, dy);
}
