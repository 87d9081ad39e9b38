// Mirrak's push box: box 10 of the sprite its current frame shows, moved by the frame's offsets and
// mirrored by facing. States and moves without a box keep the box of the frame before.
#include "common/battle_images.h"
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/boxes.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"
#include "kit/kit.h"

int32_t mirrakMove11ImageWidth[kPlayerCount] = {};

namespace {

// Move 11 facing left is not mirrored about the sprite's centre line: its box is measured from the far
// edge of the picture drawn, twice its stored width. The width of the last picture that reported one
// stands in while the frame's picture reports none; until then the box stays as it was.
void PlaceByPictureWidth(int player, const MoveBoxSource& rule) {
  FighterRecord& f = fighters[player];
  const int sprite = FighterFrame(player, rule.row, f.moveFrame).sprite;
  BoxEdges stored;
  if (!FighterBox(player, sprite, kBodyBoxIndex, &stored)) return;
  int width = 0;
  int height = 0;
  if (GetImageSize(FighterSpriteHandle(player, sprite), &width, &height) == 0) {
    mirrakMove11ImageWidth[player] = width;
  }
  if (mirrakMove11ImageWidth[player] <= 0) return;
  const int farEdge = 2 * f.spriteWidth - 2 * mirrakMove11ImageWidth[player];
  f.bodyBox = {farEdge - stored.right, farEdge - stored.left, stored.top, stored.bottom};
}

}  // namespace

void MirrakUpdateBodyBox(int player) {
  if (!ActsFor(player, kCharacterMirrak)) return;
  UpdateRowDrawnBodyBox(player, kMirrakBasicRows, kLookAheadBodyBoxRules, MirrakUpdateMoveBodyBox);
}

void MirrakUpdateMoveBodyBox(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  const MoveBoxSource* rule = FindByMove(kMirrakMoveBodyBoxes, f.moveNumber);
  if (rule != nullptr && f.moveNumber == kMirrakWidthPlacedMove && f.facing != 0) {
    PlaceByPictureWidth(player, *rule);
    return;
  }
  PlaceMoveBodyBox(player, kMirrakMoveBodyBoxes);  // a move without a row keeps the box of the frame before
}
