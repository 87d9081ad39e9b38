// The records the battle drawing shows that the battle step and the combat rules write: the fighter tints,
// the after-image trail, the throw overlays, the hit-count and counter displays.
#pragma once

#include <cstdint>

#include "common/fighter_record.h"

// After-image trail, per player, entry 0 newest. Not cleared when a battle starts.
constexpr int kAfterImageEntries = 100;
struct AfterImageEntry {
  int32_t frame;  // the fighter's moveFrame when written
  float x;        // its posX
  float y;        // its posY
};
extern AfterImageEntry afterImageTrail[kPlayerCount][kAfterImageEntries];
// Restarts the player's trail at one point: entries 1-99 become {frame, x, y}, so the ghosts start where
// the fighter is instead of where an earlier trail left them. Entry 0 is the trail's own update's.
void RefillAfterImageTrail(int player, int frame, float x, float y);

// The position of the fighter whose ghosts are being drawn, written back unchanged after them.
struct GhostDrawSave {
  float posX;
  float posY;
  int32_t moveFrame;
};
extern GhostDrawSave ghostDrawSave;

// Throw overlay, one per thrown fighter (the thrower is the other one).
struct ThrowOverlay {
  int32_t age;          // 0 none; 1 at the start, +1 per battle-step update
  int32_t direction;    // 1 - the thrower's facing at the start
  int32_t throwNumber;  // (int) the thrower's throwBase + the thrown fighter's characterId
};
extern ThrowOverlay throwOverlays[kPlayerCount];

// Hit-count display, one per attacking player: the opponent's combo count sliding in, rolling its digits
// and fading out. Not cleared when a battle starts, so a fade left over finishes in the next battle.
struct HitCountDisplay {
  int32_t slideX;      // -350 when it opens, +30 per frame while below 0
  int32_t state;       // 0 closed, 1 counting, 2.. fading by 5 per frame (alpha 255 - state), closed above 255
  int32_t shownCount;  // the opponent's comboCount
  int32_t popTimer;    // 54 when the count changes, -10 per frame: the roll of the changed digits
};
extern HitCountDisplay hitCountDisplays[kPlayerCount];
extern int32_t comboDamageShown[kPlayerCount];  // the opponent's comboDamage, truncated

// Counter display per attacking player: 0 none; set to 1 by the hit code on a counter hit, then counted
// up by the effect ageing and back to 0 above 60.
extern int32_t counterDisplay[kPlayerCount];

// Set by the battle drawing around each fighter's draw; read by the fighter sprite drawing.
extern int32_t tintRed;         // 1 = draw the next fighter sprites red
extern int32_t tintBlue;        // 1 = draw them blue (wins over red)
extern int32_t fadeOutFighter;  // 0, or 1 / 2 = fade out by player one's / player two's move frame
extern int32_t fadeInFighter;   // 0, or 1 / 2 = fade in likewise
extern int32_t afterImagePass;  // 1 while the after-image ghosts are drawn: no shadow
