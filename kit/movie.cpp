// Movies.
#include "kit/kit.h"
#include "kit/platform.h"

namespace {
int headlessMovieLength = 0;
}

void KitSetMovieLength(int frames) { headlessMovieLength = frames > 0 ? frames : 0; }
