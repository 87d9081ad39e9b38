// The battle camera: the view's scroll over the stage, its zoom and the screen shake.
//
// The stage is 1280 x 960 seen through the 640 x 480 screen. The stage-space drawing functions read these
// every call; the battle step moves them, the hit code starts zoom events and shakes, and the front-end
// scenes put the camera at rest.
#pragma once

#include <cstdint>

constexpr int kWorldWidth = 1280;
constexpr int kWorldHeight = 960;
// The view's top follows the fighters' feet from this far above them, but goes no lower on the stage than
// kCameraYMax: fighters on the floor are seen with the view's top there.
constexpr float kCameraFeetBelowTop = 400;
constexpr float kCameraYMax = 480;

extern float cameraX;         // stage x of the view's left edge, 0..640
extern float cameraY;         // stage y of the view's top, at most 480
extern float cameraZoom;      // -30..30; drawing scales by 1 - cameraZoom / 200
extern int32_t zoomFocusX;    // focus of the running zoom event; 0, 0 while none runs
extern int32_t zoomFocusY;
extern float shakeAmountX;    // shake strengths; fall by 1 per frame
extern float shakeAmountY;
extern int32_t shakeOffsetX;  // screen offsets added to every stage-space draw
extern int32_t shakeOffsetY;

// The camera's own movement, run by the battle step (never while paused).
extern int32_t cameraTargetX;    // this frame's target for cameraX
extern int32_t cameraHeld;       // 1 in a frame in which the horizontal follow is suspended
extern int32_t fighterDistance;  // between the two body centres, truncated, never negative
extern int32_t zoomEventTimer;   // frames left of the running zoom event; 0 none

// Shakes the screen by `amount` pixels both ways, or one way only; the shake falls by 1 per frame.
void ShakeCamera(float amount);
void ShakeCameraVertically(float amount);
void ShakeCameraSideways(float amount);
