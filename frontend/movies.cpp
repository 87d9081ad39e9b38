// The opening and ending movies: each plays inside one frame and leads to the title.
#include "common/input.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/scene.h"

namespace {

void PlayMovieScene(const char* file) {
  // Any key, pad button or mouse button ends the movie; a missing file returns at once.
  PlayMovieFile(file, 1, 0);
  // The key that ended the movie must not also choose a title item.
  buttonHeld[0][0] = 1;
  SetMousePosition(320, 240);
  SetDrawTarget(-2);
  ShowMouseCursor(0);
  ChangeScene(kSceneTitle);
}

}  // namespace

void PlayOpeningMovieScene() { PlayMovieScene("op.mpg"); }

void PlayEndingMovieScene() { PlayMovieScene("corvane_lm_ed.mpg"); }
