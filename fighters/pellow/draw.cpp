// Pellow's drawing: one sprite per frame, for its basic state or for the current move frame, drawn at twice
// its stored size with its bottom edge dy below the sprite rectangle's and centred dx ahead of its middle
// (the x offset follows the facing); three moves lay additive effect layers over it.
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/sprite_draw.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"

void PellowDraw(int player) {
  if (!ActsFor(player, kCharacterPellow)) return;
  if (fighters[player].moveFrame != 0) {
    PellowDrawMove(player);
    PellowDrawMoveEffects(player);
    return;
  }
  const BasicState state = ChooseBasicState(fighters[player]);
  DrawBasicState(player, state, kPellowBasicRows, kRowDrawnDrawRules, {OffsetFacing::kMirrored});
}

void PellowDrawMove(int player) { DrawMoveFrame(player, kPellowMoveDrawRows); }

void PellowDrawMoveEffects(int player) {
  DrawMoveEffectLayers(player, kPellowEffectLayers);  // none on an after-image ghost
}
