// The headless back end for tests: the kit started without window or audio device, on a clock that moves
// only when stepped.
#include <cstdint>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"

namespace {

bool headless = false;
int64_t steppedClock = 0;

}  // namespace

namespace kit {

bool IsHeadless() { return headless; }

int64_t SteppedClockMs() { return steppedClock; }

void EndHeadless() { headless = false; }

}  // namespace kit

int KitInitHeadless() {
  EndLibrary();
  headless = true;
  steppedClock = 0;
  kit::ForgetPresents();
  kit::ForgetFrameGate();
  kit::StartInput(false);
  kit::StartSound(false);
  KitSetMovieLength(0);
  kit::ResetDrawState();
  kit::ResetPictureStore();
  return 0;
}

void KitAdvanceClock(int ms) {
  if (ms > 0) steppedClock += ms;
}
