// What the front end knows of each character id (portrait, computer control variant, stage), and the
// darkening overlay its scenes share.
#include "common/fighter_record.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/settings.h"
#include "shell/stage_draw.h"

namespace {

// One row per character id, read only through the lookups below: the control variant the computer
// gets, the stage index used by the preview and VS screen, and a portrait file paired with its
// mask.
struct RosterEntry {
  int cpuVariant;
  int stage;
  const char* portrait;
  const char* portraitMask;
};

// clang-format off
// cpuVariant  stage  portrait                              portraitMask
constexpr RosterEntry kRoster[kCharacterCount] = {
  {0, 0, "awp\\kyarasere\\select_ventor.awp",  "awp\\kyarasere\\select_ventor_mask.awp"},   // 0 tolvar
  {1, 5, "awp\\kyarasere\\pel.awp",            "awp\\kyarasere\\pel_.awp"},                 // 1 pellow
  {0, 4, "awp\\kyarasere\\senn.awp",           "awp\\kyarasere\\senn_.awp"},                // 2 sennit
  {1, 2, "awp\\kyarasere\\select_gravak.awp",  "awp\\kyarasere\\select_gravak_mask.awp"},   // 3 dunmor
  {0, 3, "awp\\kyarasere\\select_quellis.awp", "awp\\kyarasere\\select_quellis_mask.awp"},  // 4 mirrak
  {0, 8, "awp\\kyarasere\\mallek.awp",         "awp\\kyarasere\\mallek_.awp"},              // 5 the pair
  {0, 7, "awp\\kyarasere\\ostrel.awp",         "awp\\kyarasere\\ostrel_.awp"},              // 6 ostrel
  {0, 6, "awp\\kyarasere\\garvin.awp",         "awp\\kyarasere\\garvin_.awp"},              // 7 garvin
};
// clang-format on

bool InRoster(int characterId) { return characterId >= 0 && characterId < kCharacterCount; }

}  // namespace

// An id outside 0..kCharacterCount-1 gets variant 0; for example, id 3 (dunmor) gives 1.
int CpuControlVariantOf(int characterId) {
  return InRoster(characterId) ? kRoster[characterId].cpuVariant : 0;
}

// An out-of-range id falls back to stage 0, the same stage as id 0.
int StageOfCharacter(int characterId) { return InRoster(characterId) ? kRoster[characterId].stage : 0; }

// Both outputs are written only when this returns true, so callers that loop over ids skip those
// without files and leave their slots untouched.
bool PortraitFilesOf(int characterId, const char** file, const char** maskFile) {
  if (!InRoster(characterId)) return false;
  *file = kRoster[characterId].portrait;
  *maskFile = kRoster[characterId].portraitMask;
  return true;
}

// Counts only flags equal to 1; any other nonzero value is not a clear.
int CountStoryClears() {
  int count = 0;
  for (int32_t flag : storyClearFlags) {
    if (flag == 1) count += 1;
  }
  return count;
}


// Draws pic at brightness 0, blended by opacity, then restores no blending and full brightness;
// without that reset every later draw would stay dark and blended.
void DrawDarkened(int pic, int opacity) {
  if (opacity <= 0) return;
  SetDrawBrightness(0, 0, 0);
  SetBlendMode(kBlendAlpha, opacity);
  DrawStageImage(0, 0, 640, 480, pic, 1, 0);
  SetBlendMode(kBlendNone, 0);
  SetDrawBrightness(255, 255, 255);
}
