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
#include "fighters/mirrak/mirrak.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "story/dialogue.h"
#include "tests/support/fresh_state.h"

extern char** environ;

namespace {

// The bytes one global had when the program started.
class Kept {
 public:
  template <typename T>
  explicit Kept(T& value) : at_(&value), bytes_(sizeof(T)) {
    static_assert(std::is_trivially_copyable_v<T>, "only plain data is put back byte for byte");
    std::memcpy(bytes_.data(), at_, bytes_.size());
  }
  void Restore() const { std::memcpy(at_, bytes_.data(), bytes_.size()); }

 private:
  void* at_;
  std::vector<unsigned char> bytes_;
};

// Every mutable global the game declares in its headers. A new one belongs here too; `nm -C --defined-only
// libgame.a | grep ' [BD] '` lists them.
std::vector<Kept> KeepGameState() {
  return {
      // shell
      Kept(displaySettings), Kept(optionsFileImage), Kept(cpuLevel), Kept(lifeSetting), Kept(backgroundDetail),
      Kept(storyClearFlags), Kept(keyMap), Kept(optionsFileUnreadable), Kept(storyClearFileUnreadable),
      Kept(quitRequested), Kept(lastFrameTime), Kept(sinTable),
      Kept(cosTable), Kept(fpsFrameCount), Kept(fpsLastUpdate), Kept(fpsTens), Kept(fpsUnits),
      Kept(sceneIndex), Kept(fadeCounter), Kept(sceneImages), Kept(sceneSounds), Kept(digitImages),
      Kept(sceneTable), Kept(spriteSizeTable),
      // front end
      Kept(titleCursor), Kept(optionsOpen), Kept(optionsRow), Kept(unlockCount), Kept(selectState),
      Kept(selectRow), Kept(selectColumn), Kept(lastShownId), Kept(cardSlide), Kept(cardFlip),
      Kept(selectCancelled), Kept(selectGrid), Kept(sceneScroll), Kept(vsPortraitX), Kept(vsBackground),
      Kept(vsPortraits), Kept(vsLoadingStages),
      // battle
      Kept(roleLists), Kept(partnerUpdate), Kept(trainingMode), Kept(dummyMode), Kept(autoGuard),
      Kept(autoTechOff), Kept(infiniteGauge), Kept(trainingMenuCursor), Kept(trainingMenuHidden), Kept(tintRed),
      Kept(tintBlue), Kept(fadeOutFighter), Kept(fadeInFighter), Kept(afterImagePass), Kept(moveRequestQueue),
      Kept(motionProgress), Kept(cameraX), Kept(cameraY), Kept(cameraZoom), Kept(zoomFocusX), Kept(zoomFocusY),
      Kept(shakeAmountX), Kept(shakeAmountY), Kept(shakeOffsetX), Kept(shakeOffsetY), Kept(cameraTargetX),
      Kept(cameraHeld), Kept(fighterDistance), Kept(zoomEventTimer), Kept(battlePhaseTimer), Kept(koTimer),
      Kept(continueCountdown), Kept(musicVolume), Kept(globalFreeze), Kept(superFreeze), Kept(koFlashTimer),
      Kept(barLostBanner), Kept(launchOverlayAlpha), Kept(finaleOverlayAlpha), Kept(hudAnimClock),
      Kept(backgroundScroll), Kept(battleFrameCount), Kept(gaugeLevelLatch), Kept(pauseMenuOpen),
      Kept(stageIndex), Kept(storyStage), Kept(arcadeStage), Kept(afterImageTrail), Kept(ghostDrawSave),
      Kept(throwOverlays), Kept(hitCountDisplays), Kept(comboDamageShown), Kept(counterDisplay),
      Kept(effectPools), Kept(parrySparks), Kept(guardSparks), Kept(hitSparks), Kept(superFlash),
      Kept(knockdownDust), Kept(tolvarEffect), Kept(pellowEffect), Kept(debris),
      // combat
      Kept(attackObjects), Kept(vanishEffects), Kept(impactEffects),
      // common
      Kept(frameTables), Kept(boxTables), Kept(effectLayerTables), Kept(partnerFrameTables),
      Kept(partnerBoxTables), Kept(throwPlacementTable), Kept(inputStates), Kept(buttonHeld),
      Kept(verticalLatch), Kept(horizontalLatch), Kept(fighters), Kept(partnerFighters), Kept(voiceHandles),
      Kept(fighterSprites), Kept(partnerSprites), Kept(fighterEffectSprites), Kept(throwImages),
      Kept(objectImages), Kept(portraitImages),
      // fighters
      Kept(stickDirection), Kept(prevStickDirection), Kept(stickHoldFrames), Kept(mirrakMove11ImageWidth),
      // story
      Kept(dialogueText), Kept(dialoguePortrait), Kept(dialogueSide), Kept(dialogueReveal), Kept(dialoguePage),
      Kept(dialoguePageStarted),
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
  KitSetFileLog(nullptr);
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

void RestoreProgramStartState() {
  const ProgramStart& start = Start();
  std::error_code ignored;
  std::filesystem::current_path(start.workingDir, ignored);
  RestoreEnvironment(start.environment);
  ResetKit();
  for (const Kept& kept : start.game) kept.Restore();
}
