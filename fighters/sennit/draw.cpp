// Sennit's drawing: one sprite per frame, for its basic state or for the current move frame, drawn at twice
// its stored size with its bottom edge dy below the sprite rectangle's and centred dx ahead of its middle
// (the x offset follows the facing). No move lays effect layers over it.
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/sprite_draw.h"
#include "fighters/sennit/sennit.h"
#include "fighters/sennit/tables.h"

void SennitDraw(int player) {
  if (!ActsFor(player, kCharacterSennit)) return;
  if (fighters[player].moveFrame != 0) {
    SennitDrawMove(player);
    return;
  }
  const BasicState state = ChooseBasicState(fighters[player]);
  DrawBasicState(player, state, kSennitBasicRows, kRowDrawnDrawRules, {OffsetFacing::kMirrored});
}

void SennitDrawMove(int player) { DrawMoveFrame(player, kSennitMoveDrawRows); }
