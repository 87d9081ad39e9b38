/*
 * Defines the drawing-state globals, all zero at program start, and restarts one player's
 * after-image trail at a single point.
 */
#include "common/draw_state.h"

AfterImageEntry afterImageTrail[kPlayerCount][kAfterImageEntries] = {};
GhostDrawSave ghostDrawSave = {};
int32_t tintRed = 0;
int32_t tintBlue = 0;
int32_t fadeOutFighter = 0;
int32_t fadeInFighter = 0;
int32_t afterImagePass = 0;
ThrowOverlay throwOverlays[kPlayerCount] = {};
HitCountDisplay hitCountDisplays[kPlayerCount] = {};
int32_t comboDamageShown[kPlayerCount] = {};
int32_t counterDisplay[kPlayerCount] = {};

void RefillAfterImageTrail(int player, int frame, float x, float y) {
  // A player outside 0..1 returns without writing anything.
  if (player < 0 || player >= kPlayerCount) return;
  for (int k = 1; k < kAfterImageEntries; ++k) afterImageTrail[player][k] = {frame, x, y};
}
