// The battle camera's own movement, run by the battle step; the camera's state is shared below.
#pragma once

#include "common/camera.h"

// Follows the fighters' midpoint, at most 10 pixels a frame, and keeps the view on the stage.
void UpdateCameraFollow();
// The zoom by the fighters' distance and the zoom events, the vertical position and both shakes.
void UpdateZoomAndShake();
