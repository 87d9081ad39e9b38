// Start-up, the frame loop and shut-down; the settings files and the frame-rate counter.
#include <bit>
#include <cmath>
#include <ctime>

#include "common/top_bar.h"
#include "kit/kit.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/settings.h"

// The settings files are read straight into these integer arrays.
static_assert(std::endian::native == std::endian::little, "settings files hold little-endian integers");

int32_t displaySettings[2];
int32_t optionsFileImage[10];
int32_t cpuLevel;
int32_t lifeSetting;
int32_t backgroundDetail;
int32_t storyClearFlags[10];
int32_t keyMap[2][10];
uint8_t optionsFileUnreadable;
uint8_t storyClearFileUnreadable;
uint8_t quitRequested;
double lastFrameTime;
double sinTable[360];
double cosTable[360];
int32_t fpsFrameCount;
int32_t fpsLastUpdate;
int32_t fpsTens;
int32_t fpsUnits;

namespace {

constexpr const char* kGameFile = "game.dat";
constexpr const char* kConfigFile = "config.dat";
constexpr const char* kOptionsFile = "op.dat";
constexpr const char* kStoryClearFile = "dat\\se\\vek.dat";

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

void ReadOptions() {
  const int read = ReadSettingsFile(kOptionsFile, optionsFileImage, sizeof optionsFileImage);
  optionsFileUnreadable = read == kFileUnreadable ? 1 : 0;
  if (read < 0) {
    cpuLevel = 1;
    lifeSetting = 1;
    backgroundDetail = 1;
    return;
  }
  // Values outside their ranges would index the option tiles and the set-up tables out of bounds.
  cpuLevel = Clamp(optionsFileImage[0], 0, 3);
  lifeSetting = Clamp(optionsFileImage[1], 0, 2);
  backgroundDetail = Clamp(optionsFileImage[2], 0, 1);
}

void BuildSineTables() {
  // The game's own pi, not the full constant.
  for (int d = 0; d < 360; d++) sinTable[d] = std::sin(d * 3.1415926 / 180);
  for (int d = 0; d < 360; d++) cosTable[d] = std::cos(d * 3.1415926 / 180);
}

}  // namespace

int ScreenColourBits() { return displaySettings[1] != 0 ? 32 : 16; }

int ScreenWindowed() { return displaySettings[0] != 0 ? 1 : 0; }

int StartGame() {
  SetWindowTitle("Corvane/lumirel");
  ReadSettingsFile(kGameFile, displaySettings, sizeof displaySettings);
  SetScreenMode(kScreenWidth, kScreenHeight, ScreenColourBits(), -1);
  if (ScreenWindowed()) ChangeWindowMode(1);
  if (InitLibrary() == -1) return -1;
  SetTransparentColor(0, 255, 0);
  SetWindowIcon(101);
  SeedRandom(static_cast<unsigned>(std::time(nullptr)));
  for (int p = 0; p < 2; p++) {
    for (int i = 0; i < 8; i++) keyMap[p][i] = 16 << i;
    keyMap[p][8] = 0;
    keyMap[p][9] = 0;
  }
  ReadSettingsFile(kConfigFile, keyMap, sizeof keyMap);
  // What a write cut short by a crash or a power cut left beside the two files written at exit.
  RemoveSettingsTemporaries(kOptionsFile);
  RemoveSettingsTemporaries(kStoryClearFile);
  ReadOptions();
  const int storyRead = ReadSettingsFile(kStoryClearFile, storyClearFlags, sizeof storyClearFlags);
  storyClearFileUnreadable = storyRead == kFileUnreadable ? 1 : 0;
  if (storyRead < 0) {
    for (int32_t& flag : storyClearFlags) flag = 0;
  }
  BuildSineTables();
  SetDrawTarget(-2);
  InitSceneData();
  LoadSceneImages();
  LoadSceneSounds();
  return 0;
}

void RunFrameLoop() {
  while (PumpMessages() == 0 && quitRequested == 0) RunFrame();
}

void ShutDownGame() {
  optionsFileImage[0] = cpuLevel;
  optionsFileImage[1] = lifeSetting;
  optionsFileImage[2] = backgroundDetail;
  // A file that is there but could not be read holds what the game never saw (a story clear of every
  // fighter, say); writing the defaults over it would lose that for good.
  if (!optionsFileUnreadable) WriteSettingsFile(kOptionsFile, optionsFileImage, sizeof optionsFileImage);
  if (!storyClearFileUnreadable) WriteSettingsFile(kStoryClearFile, storyClearFlags, sizeof storyClearFlags);
  DeleteSceneImages();
  EndLibrary();
}

int WinMain() {
  if (StartGame() == -1) return -1;
  RunFrameLoop();
  ShutDownGame();
  return 0;
}

void RunFrame() {
  const double now = GetTickMilliseconds(0);
  const double elapsed = now - lastFrameTime;
  // 17 ms from frame start to frame start. A clock that has wrapped counts as time gone by, so the game
  // never stalls waiting for it to catch up.
  if (elapsed >= 0 && elapsed < kFrameMilliseconds) return;
  ClearScreen();
  PollInput();
  PollSystemKeys();
  RunSceneFrame();
  lastFrameTime = now;
  FlipScreen();
}

void PollSystemKeys() {
  if (IsEscapeDown()) quitRequested = 1;
}

void DrawFpsCounter() {
  fpsFrameCount += 1;
  const unsigned now = GetMultimediaTime();
  if (now - static_cast<unsigned>(fpsLastUpdate) > 1000) {
    fpsTens = (fpsFrameCount / 10) % 10;
    fpsUnits = fpsFrameCount % 10;
    fpsFrameCount = 1;
    fpsLastUpdate = static_cast<int32_t>(now);
  }
  // The hundreds are not shown.
  auto draw = [](const ScreenArea& a, int digit) {
    DrawImageStretched(a.x1, a.y1, a.x2, a.y2, digitImages[digit], 1);
  };
  draw(kFpsUnitsArea, fpsUnits);
  draw(kFpsTensArea, fpsTens);
  draw(kFpsLabelArea, 10);
}
