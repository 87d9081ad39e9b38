/*
 * Storage for the battle camera's position, zoom, focus, shakes and zoom-event timer.
 */
#include "battle/camera.h"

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
