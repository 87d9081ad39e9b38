// Pellow's push box: box 10 of the sprite its current frame shows, moved by the frame's offsets and
// mirrored by facing. States and moves without a box keep the box of the frame before.
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/boxes.h"
#include "fighters/pellow/basic_state.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"

namespace {

// The standing row starts over at its column 1 (the hurt boxes and the drawing restart at 0): kept as the
// game has it.
constexpr PellowBasicRules kBodyBoxRules = {.standRestartColumn = 1};

// Box 10 of the cell's sprite; a cell without a sprite writes nothing.
void WriteBodyBoxFromCell(int player, int row, int column) {
  const FrameCell cell = FighterFrame(player, row, column);
  BoxEdges stored{};
  if (!FighterBox(player, cell.sprite, kBodyBoxIndex, &stored)) return;
  FighterRecord& f = fighters[player];
  const BoxEdges placed = PlaceMovedBox(f, stored, cell.x, cell.y);
  f.bodyBox = {placed.left, placed.right, placed.top, placed.bottom};
}

bool HasBodyBox(int move) {
  return PellowMoveRow(move) != kPellowNoRow &&
         !PellowMoveListed(kPellowMovesWithoutBodyBox, move);
}

}  // namespace

void PellowUpdateBodyBox(int player) {
  if (!ActsFor(player, kCharacterPellow)) return;
  FighterRecord& f = fighters[player];
  if (f.moveFrame != 0) {
    PellowUpdateMoveBodyBox(player);
    return;
  }
  const PellowBasicCell c = PellowBasicStateCell(player, kBodyBoxRules);
  if (c.show == PellowBasicShow::kCell) {
    WriteBodyBoxFromCell(player, c.row, c.column);
  } else if (c.show == PellowBasicShow::kNoBoxes) {
    f.bodyBox = {kBodyBoxNone, kBodyBoxNone, kBodyBoxNone, kBodyBoxNone};
  }
}

void PellowUpdateMoveBodyBox(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  if (!HasBodyBox(f.moveNumber)) return;
  const int row = f.moveNumber == kPellowMove11 ? kPellowMove11BodyBoxRow : PellowMoveRow(f.moveNumber);
  WriteBodyBoxFromCell(player, row, f.moveFrame);
}
