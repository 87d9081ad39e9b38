// The window on a real X server that runs no window manager (Xvfb, the way the game is tried out on a
// machine with no desktop): the screen is read back from the server, so what is checked is what a player
// would see, in full screen and in a window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_screen.h"

namespace {

// Wider than the frame's shape, so full screen has to leave bars at the sides.
constexpr int kScreenW = 1280;
constexpr int kScreenH = 720;

// The whole screen as 0xRRGGBB, read from the server by ImageMagick; empty when that failed.
std::vector<uint32_t> GrabScreen(const TempDir& dir) {
  const std::string file = dir.Join("screen.rgb");
  const std::string command = "import -window root -depth 8 rgb:" + file + " 2>/dev/null";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() != size_t{kScreenW} * kScreenH * 3) return {};
  std::vector<uint32_t> screen(size_t{kScreenW} * kScreenH);
  for (size_t i = 0; i < screen.size(); ++i) {
    screen[i] = uint32_t{bytes[i * 3]} << 16 | uint32_t{bytes[i * 3 + 1]} << 8 | bytes[i * 3 + 2];
  }
  return screen;
}

bool Near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 48) return false;
  }
  return true;
}

constexpr uint32_t kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

// A red edge 16 pixels wide round a blue field with a green square in the middle.
void DrawMarkers() {
  uint32_t* pixels = kit::Pixels();
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      uint32_t colour = kBlue;
      if (x < 16 || x >= kScreenWidth - 16 || y < 16 || y >= kScreenHeight - 16) colour = kRed;
      if (x >= 300 && x < 340 && y >= 220 && y < 260) colour = kGreen;
      pixels[y * kScreenWidth + x] = colour;
    }
  }
}

struct Sample {
  int x, y;
  uint32_t colour;
  const char* what;
};

struct ScreenCase {
  int windowed;
  std::vector<Sample> samples;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << (c.windowed ? "window" : "full screen"); }

class KitScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(KitScreen, ShowsTheWholeFrame) {
  VirtualScreen server(kScreenW, kScreenH);
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", server.Display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ChangeWindowMode(GetParam().windowed);
  ASSERT_EQ(InitLibrary(), 0) << SDL_GetError();
  DrawMarkers();
  // Frames until the server shows the window (mapping it takes a moment on a busy machine).
  TempDir dir;
  std::vector<uint32_t> screen;
  for (int attempt = 0; attempt < 50; ++attempt) {
    for (int frame = 0; frame < 3; ++frame) {
      FlipScreen();
      PumpMessages();
      SDL_Delay(17);
    }
    screen = GrabScreen(dir);
    if (!screen.empty() && Near(screen[(kScreenH / 2) * kScreenW + kScreenW / 2], kGreen)) break;
  }
  EndLibrary();
  ASSERT_FALSE(screen.empty()) << "the screen could not be read";
  for (const Sample& s : GetParam().samples) {
    const uint32_t shown = screen[s.y * kScreenW + s.x];
    EXPECT_TRUE(Near(shown, s.colour)) << s.what << " at " << s.x << "," << s.y << ": " << std::hex << shown;
  }
}

// Full screen scales the frame by 1.5 to the screen's height, from x = 160 to 1120; a window shows it
// as it is, in the middle of the screen from (320, 120).
INSTANTIATE_TEST_SUITE_P(
    FullScreenAndWindow, KitScreen,
    ::testing::Values(ScreenCase{0,
                                 {{640, 360, kGreen, "the middle"},
                                  {400, 200, kBlue, "the field"},
                                  {172, 360, kRed, "the left edge"},
                                  {1108, 360, kRed, "the right edge"},
                                  {640, 12, kRed, "the top edge"},
                                  {640, 708, kRed, "the bottom edge"},
                                  {80, 360, kBlack, "the bar on the left"},
                                  {1200, 360, kBlack, "the bar on the right"}}},
                      ScreenCase{1,
                                 {{640, 360, kGreen, "the middle"},
                                  {400, 200, kBlue, "the field"},
                                  {328, 360, kRed, "the left edge"},
                                  {952, 360, kRed, "the right edge"},
                                  {640, 128, kRed, "the top edge"},
                                  {640, 592, kRed, "the bottom edge"},
                                  {300, 360, kBlack, "beside the window"}}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) {
      return std::string(info.param.windowed ? "Window" : "FullScreen");
    });

}  // namespace
