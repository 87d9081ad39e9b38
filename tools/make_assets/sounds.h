// Sound effects, music, battle voices and story voices.
#pragma once

#include <functional>
#include <vector>

#include "tools/make_assets/tree.h"

namespace assets {

// Adds one job per group of files to jobs; each job writes its own files.
void AddSoundJobs(Tree* tree, std::vector<std::function<void()>>* jobs);

}  // namespace assets
