// Throw overlays: while a fighter is thrown, its body is shown in the poses the throw-placement table
// gives for the thrower's move frame, placed from the thrower's body centre. Drawn behind both fighters,
// and for some frames of dunmor's third throw again in front of them.
#include <cstdint>

#include "battle/draw.h"
#include "common/battle_images.h"
#include "common/data_tables.h"
#include "common/numeric.h"
#include "kit/kit.h"
#include "shell/stage_draw.h"


namespace {

constexpr int kDrawnThrows = 300;          // pellow's, ostrel's and garvin's throws show no poses
constexpr int kFloorAnchoredThrows = 50;   // tolvar's throws stand on the floor, the others on the feet
constexpr int kFrontThrowFirst = 150;      // dunmor's third throw
constexpr int kFrontThrowLast = 199;
constexpr int kFrontRow = 157;             // the thrower's animation that shows the pose in front
constexpr int kFrontSprite = 216;

// The thrown fighter k's pose for the thrower's current move frame.
void DrawOverlay(int k) {
  const ThrowOverlay& overlay = throwOverlays[k];
  const int n = overlay.throwNumber;
  const FighterRecord& t = fighters[1 - k];
  const ThrowPlacementCell cell = ReadThrowPlacement(ThrowPlacementRow(n), t.moveFrame);
  const int colourSet = fighters[k].colourSet;
  if (cell.picture < 0 || colourSet < 0 || colourSet > 1) return;
  const int pic = ThrowImageHandle(kThrowColourOffset * colourSet + cell.picture);
  int w = 0, h = 0;
  GetImageSize(pic, &w, &h);
  if (w <= 0 || h <= 0) return;

  const int cx = TruncateToInt(t.posX) + t.spriteWidth / 2;
  const bool right = overlay.direction == 1;
  const int x = right ? cx + cell.x : cx - cell.x;
  int y1, y2;
  if (n < kFloorAnchoredThrows) {
    y1 = kGroundY + cell.y - 2 * h;
    y2 = kGroundY + 20 + cell.y;  // 20 pixels taller than twice the picture
  } else {
    const int feet = TruncateToInt(t.spriteHeight + t.posY);
    y1 = feet + cell.y - 2 * h;
    y2 = feet + cell.y;
  }
  DrawFighterSprite(x - w, y1, x + w, y2, pic, 1, right ? 1 : 0);
}

bool Drawn(const ThrowOverlay& overlay) {
  return overlay.age > 0 && overlay.throwNumber >= 0 && overlay.throwNumber < kDrawnThrows;
}

}  // namespace

void DrawThrowOverlaysBack() {
  for (int k = 0; k < kPlayerCount; ++k) {
    if (Drawn(throwOverlays[k])) DrawOverlay(k);
  }
}

void DrawThrowOverlaysFront() {
  for (int k = 0; k < kPlayerCount; ++k) {
    const ThrowOverlay& overlay = throwOverlays[k];
    if (!Drawn(overlay) || overlay.throwNumber < kFrontThrowFirst || overlay.throwNumber > kFrontThrowLast) continue;
    if (FighterFrame(1 - k, kFrontRow, fighters[1 - k].moveFrame).sprite == kFrontSprite) DrawOverlay(k);
  }
}
