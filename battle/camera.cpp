// The battle camera's movement: the horizontal follow of the fighters' midpoint, the zoom, the vertical
// position and the two screen shakes.
#include "battle/camera.h"

#include "battle/physics.h"
#include "combat/contact.h"
#include "common/fighter_record.h"


namespace {

constexpr float kFollowStep = 10;
constexpr float kCameraXMax = 640;
constexpr float kZoomOpenMax = 30;
constexpr float kZoomCloseMin = -30;
constexpr int kZoomOpenDistance = 400;

// The shake's offset pattern by the amount left: -a, 0, +a, 0, ...; it ends at 0.
void Shake(float* amount, int32_t* offset) {
  if (*amount <= 0) return;
  *amount -= 1;
  const int a = TruncateToInt(*amount);
  switch (a % 4) {
    case 0: *offset = -a; break;
    case 2: *offset = a; break;
    default: *offset = 0; break;
  }
}

}  // namespace

void UpdateCameraFollow() {
  const float c0 = BodyCentre(fighters[0]);
  const float c1 = BodyCentre(fighters[1]);
  cameraTargetX = TruncateToInt((c0 + c1) / 2 - 320);
  // Pellow's move 34 holds the view where it is.
  cameraHeld = 0;
  for (const FighterRecord& f : fighters) {
    if (f.characterId == kCharacterPellow && f.moveNumber == 34) cameraHeld = 1;
  }
  if (cameraHeld == 0) {
    const float target = static_cast<float>(cameraTargetX);
    if (cameraX < target) {
      cameraX += kFollowStep;
      if (cameraX > target) cameraX = target;
    } else if (cameraX > target) {
      cameraX -= kFollowStep;
      if (cameraX < target) cameraX = target;
    }
  }
  if (cameraX < 0) cameraX = 0;
  if (cameraX > kCameraXMax) cameraX = kCameraXMax;
}

void UpdateZoomAndShake() {
  const float c0 = BodyCentre(fighters[0]);
  const float c1 = BodyCentre(fighters[1]);
  fighterDistance = TruncateToInt(c0 > c1 ? c0 - c1 : c1 - c0);

  if (zoomEventTimer == 0 && cameraZoom < 0) cameraZoom += 2;
  if (fighterDistance <= kZoomOpenDistance) {
    if (cameraZoom > 0) {
      cameraZoom -= 0.5f;
      if (cameraZoom < 0) cameraZoom = 0;
    }
  } else {
    cameraZoom += 0.5f;
    if (cameraZoom > kZoomOpenMax) cameraZoom = kZoomOpenMax;
  }
  if (zoomEventTimer < 1) {
    zoomFocusX = 0;
    zoomFocusY = 0;
  } else {
    zoomEventTimer -= 1;
    if (cameraZoom > kZoomCloseMin) cameraZoom -= 2;
  }

  cameraY = (Feet(fighters[0]) + Feet(fighters[1])) / 2 - kCameraFeetBelowTop;
  if (cameraY > kCameraYMax) cameraY = kCameraYMax;
  // An opened view is not followed far up.
  if (cameraY < 4 * cameraZoom) cameraY = 4 * cameraZoom;

  Shake(&shakeAmountY, &shakeOffsetY);
  Shake(&shakeAmountX, &shakeOffsetX);
}
