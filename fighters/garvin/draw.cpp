// Garvin's drawing: one sprite per frame, for its basic state or for the current move frame, drawn at twice
// its stored size with its bottom edge dy below the sprite rectangle's and centred dx ahead of its middle
// (the x offset follows the facing). The second form shows every basic state, the normals, the dashes and
// the projectile move from its own rows; the intro lays an additive overlay over its sprite; 27 moves lay
// additive effect layers.
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/sprite_draw.h"
#include "fighters/garvin/garvin.h"
#include "fighters/garvin/tables.h"

void GarvinDraw(int player) {
  if (!ActsFor(player, kCharacterGarvin)) return;
  const FighterRecord& f = fighters[player];
  if (f.moveFrame != 0) {
    GarvinDrawMove(player);
    GarvinDrawMoveEffects(player);
    return;
  }
  const BasicState state = ChooseBasicState(f);
  const bool intro = state == BasicState::kStand && koTimer < kKoPoseTimer && f.introFrame != 0;
  DrawBasicState(player, state, kGarvinDrawRows, kRowDrawnDrawRules, {OffsetFacing::kMirrored});
  // Over the intro's sprite in every pass, at the column the intro's row end has left (0 once it is over).
  if (intro) DrawEffectLayer(player, 0, kGarvinIntroOverlayRow, f.introFrame, kStrengthFromTable);
}

void GarvinDrawMove(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  DrawMoveFrame(player, kGarvinMoveDrawRowsByForm[fighters[player].topSuperUsed != 0 ? 1 : 0]);
}

void GarvinDrawMoveEffects(int player) {
  DrawMoveEffectLayers(player, kGarvinEffectLayers);  // the same rows in both forms; none on a ghost
}
