// Tolvar's finale stage: the only code that loads stage 1's pictures.
#include <cstdio>

#include "battle/match_flow.h"
#include "kit/kit.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "shell/settings.h"

namespace {
constexpr int kSoundStageMusic = 0;
constexpr int kSoundFinaleMusic = 28;
constexpr int kFinaleStage = 1;
}  // namespace

// Tolvar's finale: the stage turns into its own stage, whose pictures only this code loads.
void SwitchToFinaleStage() {
  StopSoundHandle(sceneSounds[kSoundStageMusic]);
  stageIndex = kFinaleStage;
  auto reload = [](int slot, int handle) {
    DeleteImage(sceneImages[slot]);
    sceneImages[slot] = handle;
  };
  if (backgroundDetail == 1) {
    reload(0, LoadMaskedImage("awp\\haikei\\2.awp", "awp\\haikei\\2_.awp"));
    reload(1, LoadImageFile("awp\\haikei\\2-1.awp"));
    for (int k = 2; k <= 8; ++k) {
      char file[32];
      char mask[32];
      snprintf(file, sizeof file, "awp\\haikei\\2-%d.awp", k);
      snprintf(mask, sizeof mask, "awp\\haikei\\2-%d_.awp", k);
      reload(31 + k, LoadMaskedImage(file, mask));
    }
  } else {
    reload(0, LoadImageFile("awp\\haikei\\kani\\2.awp"));
  }
  PlaySoundHandle(sceneSounds[kSoundFinaleMusic], kPlayLoop, 1);
}
