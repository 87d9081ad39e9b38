// Dunmor's drawing: one sprite per frame, for its basic state or for the current move frame, drawn at
// twice its stored size with its bottom edge dy below the sprite rectangle's and centred dx beside its
// middle. The basic states add the x offset as stored in both facings; the moves mirror it facing left.
// The long charge lays additive effect layers over its sprite.
#include "common/fighter_record.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/sprite_draw.h"
#include "fighters/dunmor/dunmor.h"
#include "fighters/dunmor/tables.h"

void DunmorDraw(int player) {
  if (!ActsFor(player, kCharacterDunmor)) return;
  if (fighters[player].moveFrame != 0) {
    DunmorDrawMove(player);
    return;
  }
  const BasicState state = ChooseBasicState(fighters[player]);
  DrawBasicState(player, state, kDunmorDrawRows, kRowDrawnDrawRules, kDunmorBasicDraw);
}

void DunmorDrawMove(int player) {
  DrawMoveFrame(player, kDunmorMoveDrawRows);
  DunmorDrawMoveEffects(player);
}

void DunmorDrawMoveEffects(int player) {
  DrawMoveEffectLayers(player, kDunmorEffectLayers);  // none on an after-image ghost
}
