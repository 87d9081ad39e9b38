// The pair's drawing: mallek's sprite for its basic state, or its move's sprite and effect layers, and
// then, in the same draw list and in front of it, the second figure tissel from its own rows and pictures.
// Every picture is drawn at twice its stored size, its bottom edge centred dx beside the middle of the
// sprite rectangle's bottom edge and dy below it.
#include "common/battle_images.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/sprite_draw.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"

void MallekDraw(int player) {
  if (!ActsFor(player, kCharacterPair)) return;
  const FighterRecord& f = fighters[player];
  if (f.moveFrame != 0) {
    MallekDrawMove(player);
    MallekDrawMoveEffects(player);
  } else {
    DrawBasicState(player, ChooseBasicState(f), kMallekDrawRows, kMallekDrawRules,
                   {OffsetFacing::kKept, AirHitOffsets::kAtHitStun});
  }
  TisselDraw(player);
}

void MallekDrawMove(int player) { DrawMoveFrame(player, kMallekMoveDrawRows); }

void MallekDrawMoveEffects(int player) {
  DrawMoveEffectLayers(player, kMallekEffectLayers);  // none on an after-image ghost
}

// The basic states loop their rows on animClock and keep the x offset as stored; a move is shown at its
// frame with the offset mirrored facing left. A move number without a row draws nothing.
void TisselDraw(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& t = partnerFighters[player];
  const int row = TisselMoveRow(t.moveNumber);
  if (row == kNoMoveRow) return;
  const bool basic = t.moveNumber < kTisselBasicMoves;
  if (basic && PartnerFrame(player, row, t.animClock).sprite < 0) t.animClock = 0;
  const FrameCell cell = PartnerFrame(player, row, basic ? t.animClock : t.moveFrame);
  if (!IsSpriteNumber(cell.sprite)) return;
  PlaceFighterSprite(t, PartnerSpriteHandle(player, cell.sprite), cell.x, cell.y,
                     basic ? OffsetFacing::kKept : OffsetFacing::kMirrored);
}
