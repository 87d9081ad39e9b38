// Every test starts on the state a fresh process has, also when a test program is run whole in one process
// (ctest runs each test alone, a developer often runs the program). The game keeps its state in global tables
// and the kit in its own file-level state, so before every test this puts back what the program started with:
// the game's globals, the kit (stopped, with its start settings), the environment and the working folder.
//
// Linked into every test program itself (nothing refers to it, so a library would leave it out), and into
// the benchmark program, which puts the same state back before each benchmark.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/battle.h"
#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "battle/roles.h"
#include "battle/training.h"
#include "combat/attack_objects.h"
#include "common/battle_images.h"
#include "common/battle_sounds.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "common/input.h"
#include "fighters/common/motion_commands.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mirrak/mirrak.h"
#include "frontend/frontend.h"
#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/picture_store.h"
#include "kit/platform.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "story/dialogue.h"
#include "tests/support/fresh_state.h"

extern char** environ;

namespace {

// The bytes one global had when the program started, under the global's name.
class Kept {
 public:
  template <typename T>
  Kept(const char* name, T& value) : name_(name), at_(&value), bytes_(sizeof(T)) {
    static_assert(std::is_trivially_copyable_v<T>, "only plain data is put back byte for byte");
    std::memcpy(bytes_.data(), at_, bytes_.size());
  }
  void Restore() const { std::memcpy(at_, bytes_.data(), bytes_.size()); }
  const char* Name() const { return name_; }

 private:
  const char* name_;
  void* at_;
  std::vector<unsigned char> bytes_;
};

#define KEEP(global) Kept(#global, global)

// Every mutable global the game declares. A new one belongs here too: a test compares this list with the
// writable data of the game library and names each one missing.
std::vector<Kept> KeepGameState() {
  return {
      // shell
      KEEP(displaySettings), KEEP(optionsFileImage), KEEP(cpuLevel), KEEP(lifeSetting), KEEP(backgroundDetail),
      KEEP(storyClearFlags), KEEP(keyMap), KEEP(optionsFileUnreadable), KEEP(storyClearFileUnreadable),
      KEEP(quitRequested), KEEP(lastFrameTime), KEEP(sinTable),
      KEEP(cosTable), KEEP(fpsFrameCount), KEEP(fpsLastUpdate), KEEP(fpsTens), KEEP(fpsUnits),
      KEEP(sceneIndex), KEEP(fadeCounter), KEEP(sceneImages), KEEP(sceneSounds), KEEP(digitImages),
      KEEP(sceneTable), KEEP(spriteSizeTable),
      // front end
      KEEP(titleCursor), KEEP(optionsOpen), KEEP(optionsRow), KEEP(unlockCount), KEEP(selectState),
      KEEP(selectRow), KEEP(selectColumn), KEEP(lastShownId), KEEP(cardSlide), KEEP(cardFlip),
      KEEP(selectCancelled), KEEP(selectGrid), KEEP(sceneScroll), KEEP(vsPortraitX), KEEP(vsBackground),
      KEEP(vsPortraits), KEEP(vsLoadingStages),
      // battle
      KEEP(roleLists), KEEP(partnerUpdate), KEEP(trainingMode), KEEP(dummyMode), KEEP(autoGuard),
      KEEP(autoTechOff), KEEP(infiniteGauge), KEEP(trainingMenuCursor), KEEP(trainingMenuHidden), KEEP(tintRed),
      KEEP(tintBlue), KEEP(fadeOutFighter), KEEP(fadeInFighter), KEEP(afterImagePass), KEEP(moveRequestQueue),
      KEEP(motionProgress), KEEP(cameraX), KEEP(cameraY), KEEP(cameraZoom), KEEP(zoomFocusX), KEEP(zoomFocusY),
      KEEP(shakeAmountX), KEEP(shakeAmountY), KEEP(shakeOffsetX), KEEP(shakeOffsetY), KEEP(cameraTargetX),
      KEEP(cameraHeld), KEEP(fighterDistance), KEEP(zoomEventTimer), KEEP(battlePhaseTimer), KEEP(koTimer),
      KEEP(continueCountdown), KEEP(musicVolume), KEEP(globalFreeze), KEEP(superFreeze), KEEP(koFlashTimer),
      KEEP(barLostBanner), KEEP(launchOverlayAlpha), KEEP(finaleOverlayAlpha), KEEP(hudAnimClock),
      KEEP(backgroundScroll), KEEP(battleFrameCount), KEEP(gaugeLevelLatch), KEEP(pauseMenuOpen),
      KEEP(stageIndex), KEEP(storyStage), KEEP(arcadeStage), KEEP(afterImageTrail), KEEP(ghostDrawSave),
      KEEP(throwOverlays), KEEP(hitCountDisplays), KEEP(comboDamageShown), KEEP(counterDisplay),
      KEEP(effectPools), KEEP(parrySparks), KEEP(guardSparks), KEEP(hitSparks), KEEP(superFlash),
      KEEP(knockdownDust), KEEP(tolvarEffect), KEEP(pellowEffect), KEEP(debris),
      // combat
      KEEP(attackObjects), KEEP(vanishEffects), KEEP(impactEffects),
      // common
      KEEP(frameTables), KEEP(boxTables), KEEP(effectLayerTables), KEEP(partnerFrameTables),
      KEEP(partnerBoxTables), KEEP(throwPlacementTable), KEEP(inputStates), KEEP(buttonHeld),
      KEEP(verticalLatch), KEEP(horizontalLatch), KEEP(fighters), KEEP(partnerFighters), KEEP(voiceHandles),
      KEEP(fighterSprites), KEEP(partnerSprites), KEEP(fighterEffectSprites), KEEP(throwImages),
      KEEP(objectImages), KEEP(portraitImages),
      // fighters
      KEEP(stickDirection), KEEP(prevStickDirection), KEEP(stickHoldFrames), KEEP(mirrakMove11ImageWidth),
      KEEP(mallekMove11ImageWidth),
      // story
      KEEP(dialogueText), KEEP(dialoguePortrait), KEEP(dialogueSide), KEEP(dialogueReveal), KEEP(dialoguePage),
      KEEP(dialoguePageStarted),
  };
}

// The kit stopped, with every setting it starts with. EndLibrary releases the window, sound, pads and
// pictures and resets the drawing state; the settings kept across starts are set back by their own calls.
void ResetKit() {
  EndLibrary();
  ChangeWindowMode(0);
  SetScreenMode(kScreenWidth, kScreenHeight, 32, 0);
  SetWindowTitle("");
  SetDefaultFontSize(16);        // the kit's start size
  SetDefaultFontThickness(6);    // the face's own weight, not emboldened
  SetDefaultFontType(0);
  SeedRandom(1);
  KitSetMovieLength(0);
  kit::SetMovieFrameHook(nullptr);
  kit::SetPictureBudget(kit::kPictureBudget);
  KitSetFileLog(nullptr);
  kit::ForgetNamedGameFiles();
  KitClearSoundLog();
  ClearScreen();
}

std::string Name(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// Variables a test set (SDL's drivers, a display) are taken away again and changed ones set back.
void RestoreEnvironment(const std::vector<std::string>& kept) {
  std::set<std::string> keptEntries(kept.begin(), kept.end());
  std::vector<std::string> stale;
  for (char** e = environ; *e; ++e) {
    if (!keptEntries.count(*e)) stale.push_back(Name(*e));
  }
  for (const std::string& name : stale) unsetenv(name.c_str());
  for (const std::string& entry : kept) {
    const size_t eq = entry.find('=');
    if (eq != std::string::npos) setenv(entry.substr(0, eq).c_str(), entry.c_str() + eq + 1, 1);
  }
}

struct ProgramStart {
  std::vector<Kept> game;
  std::vector<std::string> environment;
  std::filesystem::path workingDir;
};

ProgramStart& Start() {
  static ProgramStart start;
  return start;
}

class FreshState : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest&) override { KeepProgramStartState(); }
  void OnTestStart(const ::testing::TestInfo&) override { RestoreProgramStartState(); }
};

[[maybe_unused]] const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
  return true;
}();

}  // namespace

void KeepProgramStartState() {
  ProgramStart& start = Start();
  start.game = KeepGameState();
  start.environment.clear();
  for (char** e = environ; *e; ++e) start.environment.emplace_back(*e);
  start.workingDir = std::filesystem::current_path();
}

std::vector<std::string> KeptGlobalNames() {
  std::vector<std::string> names;
  for (const Kept& kept : KeepGameState()) names.emplace_back(kept.Name());
  return names;
}

void RestoreProgramStartState() {
  const ProgramStart& start = Start();
  std::error_code ignored;
  std::filesystem::current_path(start.workingDir, ignored);
  RestoreEnvironment(start.environment);
  ResetKit();
  for (const Kept& kept : start.game) kept.Restore();
}
