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

void PlaceHurtBox(FighterRecord& f, int b, const BoxEdges& stored, int dx, int dy) {
  if (b < 0 || b >= kHurtBoxCount) return;
  const BoxEdges placed = PlaceBox(stored, f.spriteWidth, f.facing);
  const int shift = f.facing == 0 ? dx : -dx;
  f.hurtLeft[b] = placed.left + shift;
  f.hurtRight[b] = placed.right + shift;
  f.hurtTop[b] = placed.top + dy;
  f.hurtBottom[b] = placed.bottom + dy;
}

void PlaceHurtBoxFromSprite(int player, int b, int sprite, int dx, int dy) {
  if (player < 0 || player >= kPlayerCount) return;
  BoxEdges stored;
  if (FighterBox(player, sprite, kFirstHurtBox + b, &stored)) PlaceHurtBox(fighters[player], b, stored, dx, dy);
}
