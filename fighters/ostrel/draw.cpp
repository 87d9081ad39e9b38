// Ostrel's drawing: one sprite per frame, for its basic state or for the current move frame, drawn at twice
// its stored size with its bottom edge dy below the sprite rectangle's and centred dx ahead of its middle
// (the x offset follows the facing); seventeen moves lay additive effect layers over it, the top super's
// tinted red until it fires.
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/sprite_draw.h"
#include "fighters/ostrel/ostrel.h"
#include "fighters/ostrel/tables.h"

void OstrelDraw(int player) {
  if (!ActsFor(player, kCharacterOstrel)) return;
  if (fighters[player].moveFrame != 0) {
    OstrelDrawMove(player);
    OstrelDrawMoveEffects(player);
    return;
  }
  DrawBasicState(player, ChooseBasicState(fighters[player]), kOstrelDrawRows, kRowDrawnDrawRules,
                 {OffsetFacing::kMirrored});
}

void OstrelDrawMove(int player) { DrawMoveFrame(player, kOstrelMoveDrawRows); }

void OstrelDrawMoveEffects(int player) {
  DrawMoveEffectLayers(player, kOstrelEffectLayers);  // none on an after-image ghost
}
