// The ending: a picture with the roll scrolling up over it, a slow darkening, then the ending movie.
// The fade level is the roll position; holding confirm speeds the roll up.
#include "common/input.h"
#include "frontend/frontend.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "shell/stage_draw.h"

namespace {

constexpr int kPicture = 0;
constexpr int kRoll = 1;  // its own mask: its brightness is its opacity

}  // namespace

void InitEndingData() {
  ResetSceneView();
  sceneScroll = 0;
}

void LoadEndingImages() {
  sceneImages[kPicture] = LoadImageFile("awp\\ed\\1.awp");
  sceneImages[kRoll] = LoadMaskedImage("awp\\ed\\2.awp", "awp\\ed\\2.awp");
}

void EndingSceneFrame() {
  // The latch is cleared on release but never set here: a button held from the fight does nothing until it
  // has been let go once, and after that every held frame speeds the roll up.
  if (inputStates[0].buttons[0] == 1) {
    if (buttonHeld[0][0] == 0) fadeCounter += 10;
  } else {
    buttonHeld[0][0] = 0;
  }
  fadeCounter += 1;
  DrawEndingScene();
  if (fadeCounter > kEndingLength) {
    fadeCounter = 0;
    ChangeScene(kSceneEndingMovie);
  }
}

void DrawEndingScene() {
  const int f = fadeCounter;
  DrawScreenImage(0, 0, 640, 480, sceneImages[kPicture], 1, 0);
  DrawScreenImage(0, 480 - f, 640, 960 - f, sceneImages[kRoll], 1, 0);
  if (f > kEndingDarkenFrom) DrawDarkened(sceneImages[kPicture], f - kEndingDarkenFrom);
}
