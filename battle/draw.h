// The battle drawing and the records it shows that the battle step advances: the after-image trail, the
// throw overlays and the hit-count displays.
#pragma once

#include <cstdint>

#include "common/fighter_record.h"

// After-image trail, per player, entry 0 newest.
constexpr int kAfterImageEntries = 100;
struct AfterImageEntry {
  int32_t frame;  // the fighter's moveFrame when written
  float x;        // its posX
  float y;        // its posY
};
extern AfterImageEntry afterImageTrail[kPlayerCount][kAfterImageEntries];

// Throw overlay, one per thrown fighter (the thrower is the other one).
struct ThrowOverlay {
  int32_t age;          // 0 none; 1 at the start, +1 per battle-step update
  int32_t direction;    // 1 - the thrower's facing at the start
  int32_t throwNumber;  // (int) the thrower's throwBase + the thrown fighter's characterId
};
extern ThrowOverlay throwOverlays[kPlayerCount];

// Counter display per attacking player: 0 none; set to 1 by the hit code on a counter hit, then counted
// up by the effect ageing and back to 0 above 60.
extern int32_t counterDisplay[kPlayerCount];

// The hit-count displays follow the combo counts, player 0's display then player 1's.
void UpdateHitCountDisplays();

// Draws one battle frame from the state the step has left.
void DrawBattle();
