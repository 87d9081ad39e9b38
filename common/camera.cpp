// The camera's state, which every stage-space drawing reads.
#include "common/camera.h"

float cameraX;
float cameraY;
float cameraZoom;
int32_t zoomFocusX;
int32_t zoomFocusY;
float shakeAmountX;
float shakeAmountY;
int32_t shakeOffsetX;
int32_t shakeOffsetY;
int32_t zoomEventTimer;
int32_t cameraTargetX = 0;
int32_t cameraHeld = 0;
int32_t fighterDistance = 0;

// Overwrites both strengths, replacing any shake still running instead of adding to it.
void ShakeCamera(float amount) {
  shakeAmountX = amount;
  shakeAmountY = amount;
}

// The sideways strength keeps its current value.
void ShakeCameraVertically(float amount) { shakeAmountY = amount; }

// The vertical strength keeps its current value.
void ShakeCameraSideways(float amount) { shakeAmountX = amount; }
