/*
 * Runs the game on the headless kit inside a fresh temporary folder and steps it one frame at a
 * time. Members build in declaration order: dir_ creates the folder, cwd_ switches into it, then
 * the constructor starts the kit. All game file access is therefore relative to the temporary
 * folder. Frame advances the kit clock, sets both pads and runs one RunFrame pass, directly or
 * through a runner. Queries read the kit's framebuffer after a frame. The kit is released once,
 * either by ShutDown or by the destructor.
 */
#include "tests/support/harness.h"

#include <algorithm>
#include <filesystem>

#include "kit/kit.h"
#include "kit/platform.h"
#include "shell/settings.h"

namespace {

std::string Slashed(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace

std::vector<uint8_t> Ints(const std::vector<int32_t>& values) {
  std::vector<uint8_t> bytes;
  for (int32_t v : values) {
    const uint32_t u = static_cast<uint32_t>(v);
    // Little-endian, so 2 gives 02 00 00 00 and -1 gives FF FF FF FF.
    for (int i = 0; i < 4; i++) bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  return bytes;
}

std::vector<int32_t> ReadInts(const std::vector<uint8_t>& bytes) {
  std::vector<int32_t> values;
  // Trailing bytes that do not make a full 4 are ignored.
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    // The top byte is widened to unsigned before the shift by 24; otherwise it is promoted to int
    // and could shift into the sign bit.
    const uint32_t u = bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | static_cast<uint32_t>(bytes[i + 3]) << 24;
    values.push_back(static_cast<int32_t>(u));
  }
  return values;
}

GameHarness::GameHarness() : cwd_(dir_.Path()) { KitInitHeadless(); }

GameHarness::~GameHarness() {
  // After ShutDown has released the kit it is not released a second time here.
  if (!shutDown_) EndLibrary();
}

void GameHarness::WriteFile(const std::string& gamePath, const std::vector<uint8_t>& bytes) const {
  dir_.Write(Slashed(gamePath), bytes);
}

std::vector<uint8_t> GameHarness::ReadFile(const std::string& gamePath) const {
  return dir_.Read(Slashed(gamePath));
}

bool GameHarness::FileExists(const std::string& gamePath) const {
  return std::filesystem::exists(dir_.Join(Slashed(gamePath)));
}

int GameHarness::Start() { return StartGame(); }

void GameHarness::Frame(int padOne, int padTwo, int ms) {
  // The clock and pads are set before the pass, so the frame sees both.
  KitAdvanceClock(ms);
  KitSetPadState(kPadKeyAndFirst, padOne);
  KitSetPadState(kPadSecond, padTwo);
  if (runner_ != nullptr) {
    runner_(RunFrame);
  } else {
    RunFrame();
  }
}

void GameHarness::Frames(int n, int padOne, int padTwo) {
  for (int i = 0; i < n; i++) Frame(padOne, padTwo);
}

void GameHarness::ShutDown() {
  ShutDownGame();
  shutDown_ = true;
}

int GameHarness::Presented() const { return kit::PresentCount(); }

// Row-major, with index y × kScreenWidth + x; the caller keeps x and y on screen.
uint32_t GameHarness::Pixel(int x, int y) const { return KitFramebuffer()[y * kScreenWidth + x]; }

uint32_t GameHarness::Hash() const { return KitFramebufferHash(); }

GameHarness::Bounds GameHarness::BoundsOf(uint32_t colour) const {
  const uint32_t* pixels = KitFramebuffer();
  // Starts inverted (min at the far corner, max at 0) so the first match sets every edge; with no
  // match it stays empty and zeros are returned.
  Bounds b{kScreenWidth, kScreenHeight, 0, 0};
  for (int y = 0; y < kScreenHeight; y++) {
    for (int x = 0; x < kScreenWidth; x++) {
      if (pixels[y * kScreenWidth + x] != colour) continue;
      b.x1 = std::min(b.x1, x);
      b.y1 = std::min(b.y1, y);
      b.x2 = std::max(b.x2, x + 1);
      b.y2 = std::max(b.y2, y + 1);
    }
  }
  return b.Empty() ? Bounds{} : b;
}

void GameHarness::SavePng(const std::string& name) const {
  KitSavePng((std::string(CORVANE_BINARY_DIR) + "/" + name).c_str());
}
