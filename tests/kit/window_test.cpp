#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"

namespace {

TEST(KitWindow, FailedStartReportsAndEndsSafely) {
  EXPECT_EQ(EndLibrary(), 0) << "ending before any start is harmless";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  SetWindowTitle("title");
  EXPECT_EQ(InitLibrary(), -1);
  EXPECT_EQ(EndLibrary(), 0);
  EXPECT_EQ(EndLibrary(), 0);
}

TEST(KitWindow, OpensAndPresentsAFrame) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SetWindowTitle("Kit window");
  ChangeWindowMode(1);
  SetScreenMode(640, 480, 32, -1);
  ASSERT_EQ(InitLibrary(), 0);
  SetWindowIcon(101);
  ASSERT_NE(kit::Window(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(kit::Window()), "Kit window");
  int w = 0, h = 0;
  SDL_GetWindowSize(kit::Window(), &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);

  uint32_t* pixels = kit::Pixels();
  for (int i = 0; i < 640 * 480; ++i) pixels[i] = 0x204060;
  pixels[100 * 640 + 200] = 0xFF8000;
  EXPECT_EQ(FlipScreen(), 0);
  EXPECT_EQ(PumpMessages(), 0);
  EXPECT_EQ(kit::PresentCount(), 1);

  SDL_Surface* shown = SDL_GetWindowSurface(kit::Window());
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->w, 640);
  auto at = [&](int x, int y) {
    Uint8 r, g, b;
    const uint8_t* row = static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), shown->format, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
  };
  EXPECT_EQ(at(0, 0), 0x204060u);
  EXPECT_EQ(at(200, 100), 0xFF8000u);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_NE(PumpMessages(), 0) << "a closed window ends the game's loop";
  EXPECT_NE(PumpMessages(), 0) << "and stays closed";
  EXPECT_EQ(EndLibrary(), 0);
}

}  // namespace
