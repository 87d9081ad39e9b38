/*
 * Tests the kit's pad input, which the game reads through GetPadState for two input types and
 * IsEscapeDown. Both are bit masks latched between polls: a press seen since the last poll is
 * reported once, even if it was already released, and a held input is reported on every poll. The
 * headless tests script the state with KitSet calls. The window tests push SDL key events on the
 * dummy video driver. The pad tests plug in SDL virtual joysticks: a game controller maps its
 * buttons in SDL's order, and a plain joystick maps its buttons in device order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "kit/kit.h"
#include "kit/platform.h"

namespace {

// Directions take the low four bits, and buttons start at 16, each following button doubling:
// button n is 16 << n.
constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8;

TEST(KitInput, HeadlessPadsReportWhatWasScripted) {
  ASSERT_EQ(KitInitHeadless(), 0);
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 0);
  KitSetPadState(kPadKeyAndFirst, kLeft | 16);
  KitSetPadState(kPadSecond, kUp | 2048);
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), kLeft | 16);
  EXPECT_EQ(GetPadState(kPadSecond), kUp | 2048);
  ASSERT_EQ(KitInitHeadless(), 0);
  EXPECT_EQ(GetPadState(kPadSecond), 0) << "a new start forgets the script";
}

// The press of 16 followed at once by its release is still latched at the next poll. That poll
// then clears it, so the poll after reads 0.
TEST(KitInput, HeadlessTapBetweenPollsIsSeenOnceAndHeldStaysHeld) {
  ASSERT_EQ(KitInitHeadless(), 0);
  KitSetPadState(kPadKeyAndFirst, 16);
  KitSetPadState(kPadKeyAndFirst, 0);
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 16) << "a tap between two polls is seen";
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 0) << "and only once";
  EXPECT_EQ(GetPadState(kPadSecond), 0) << "by its own input type alone";

  KitSetPadState(kPadKeyAndFirst, 32);
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 32);
  KitSetPadState(kPadKeyAndFirst, 32 | 64);
  KitSetPadState(kPadKeyAndFirst, 32);
  // With 32 held, the tap of 64 is added to it for one poll: 32 | 64 = 96.
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 32 | 64) << "a tap beside a held button";
  KitSetPadState(kPadKeyAndFirst, 32);  // scripted again each frame, as the game harness does
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 32) << "a held button stays held";
  KitSetPadState(kPadKeyAndFirst, 0);
  // The release shows at once: once the button is let go, being held before leaves no latched bit.
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 0) << "holding on is no new press";

  // Escape has its own latch, which works the same way as the pad bits.
  KitSetEscapeDown(1);
  KitSetEscapeDown(0);
  EXPECT_EQ(IsEscapeDown(), 1);
  EXPECT_EQ(IsEscapeDown(), 0);
  KitSetEscapeDown(1);
  EXPECT_EQ(IsEscapeDown(), 1);
  EXPECT_EQ(IsEscapeDown(), 1) << "a held Escape stays held";
  KitSetEscapeDown(0);
  EXPECT_EQ(IsEscapeDown(), 0);
}

// Arrows and keypad 2, 4, 6 and 8 give directions. Z, X, C, A, S, D, Q and W give 16 up to 2048.
// E, Return, keypad 5 and Escape give no bit; Escape is read only through IsEscapeDown.
TEST(KitInput, EveryGameKeyGivesItsBit) {
  struct Case {
    SDL_Scancode key;
    int bit;
  };
  const Case cases[] = {
      {SDL_SCANCODE_DOWN, kDown},   {SDL_SCANCODE_KP_2, kDown},  {SDL_SCANCODE_LEFT, kLeft},
      {SDL_SCANCODE_KP_4, kLeft},   {SDL_SCANCODE_RIGHT, kRight}, {SDL_SCANCODE_KP_6, kRight},
      {SDL_SCANCODE_UP, kUp},       {SDL_SCANCODE_KP_8, kUp},    {SDL_SCANCODE_Z, 16},
      {SDL_SCANCODE_X, 32},         {SDL_SCANCODE_C, 64},        {SDL_SCANCODE_A, 128},
      {SDL_SCANCODE_S, 256},        {SDL_SCANCODE_D, 512},       {SDL_SCANCODE_Q, 1024},
      {SDL_SCANCODE_W, 2048},       {SDL_SCANCODE_E, 0},         {SDL_SCANCODE_RETURN, 0},
      {SDL_SCANCODE_KP_5, 0},       {SDL_SCANCODE_ESCAPE, 0},
  };
  for (const Case& c : cases) {
    // A fresh zeroed keyboard state for each case, so only the case's key is held.
    uint8_t keys[SDL_NUM_SCANCODES] = {};
    keys[c.key] = 1;
    EXPECT_EQ(kit::KeyboardBits(keys), c.bit) << SDL_GetScancodeName(c.key);
  }
  uint8_t keys[SDL_NUM_SCANCODES] = {};
  keys[SDL_SCANCODE_LEFT] = keys[SDL_SCANCODE_RIGHT] = keys[SDL_SCANCODE_Z] = keys[SDL_SCANCODE_W] = 1;
  EXPECT_EQ(kit::KeyboardBits(keys), kLeft | kRight | 16 | 2048) << "held keys combine";
}

// The SDL backend on SDL's dummy video driver.
class KitInputWindow : public ::testing::Test {
 protected:
  // Each test gets a fresh kit on the dummy drivers, and TearDown ends it.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The dummy window never has focus, and SDL drops pad input of an unfocused program by default.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ChangeWindowMode(1);
    ASSERT_EQ(InitLibrary(), 0);
  }
  void TearDown() override { EndLibrary(); }
  // Pushes one synthetic key event into SDL's queue. The kit sees it at its next PumpMessages.
  static void Key(SDL_Scancode key, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = key;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
};

// Key events alone, without the keyboard state behind them: what the game reads here is only the latch.
TEST_F(KitInputWindow, KeyTappedBetweenPollsIsSeenOnce) {
  // Z and Escape are tapped before one pump, and keypad 4 goes down and up over two more pumps.
  // Every one of them stays latched until it is read.
  Key(SDL_SCANCODE_Z, true);
  Key(SDL_SCANCODE_Z, false);
  Key(SDL_SCANCODE_ESCAPE, true);
  Key(SDL_SCANCODE_ESCAPE, false);
  PumpMessages();
  Key(SDL_SCANCODE_KP_4, true);
  PumpMessages();
  Key(SDL_SCANCODE_KP_4, false);
  PumpMessages();
  // Reading the second pad first leaves the first pad's latch as it is.
  EXPECT_EQ(GetPadState(kPadSecond), 0) << "the keyboard joins the first pad only";
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 16 | kLeft) << "taps over several pumps, each seen";
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 0) << "and seen once";
  EXPECT_EQ(IsEscapeDown(), 1);
  EXPECT_EQ(IsEscapeDown(), 0);

  // X would give 32, but this event is a key repeat, and E maps to no bit.
  Key(SDL_SCANCODE_X, true, true);
  Key(SDL_SCANCODE_E, true);
  PumpMessages();
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 0) << "a key repeat and a key of no button are no press";
}

// Real pads through SDL's virtual joysticks, plugged in while the kit runs.
class KitInputPads : public KitInputWindow {
 protected:
  // The test's joystick handles are closed before the kit ends.
  void TearDown() override {
    for (SDL_Joystick* j : opened) SDL_JoystickClose(j);
    KitInputWindow::TearDown();
  }
  // The virtual device is attached and opened, and then a pump lets the kit see it plugged in.
  // Tests use the returned handle to set its buttons, axes and hats.
  SDL_Joystick* Plug(SDL_JoystickType type, int axes, int buttons, int hats) {
    const int index = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* j = SDL_JoystickOpen(index);
    EXPECT_NE(j, nullptr);
    opened.push_back(j);
    PumpMessages();
    return j;
  }
  std::vector<SDL_Joystick*> opened;
};

TEST_F(KitInputPads, ControllerButtonsInSdlOrderAndPadDirections) {
  // Six axes, every controller button and no hat: SDL treats the device as a game controller at
  // index 0.
  SDL_Joystick* pad = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_TRUE(SDL_IsGameController(0));
  struct Case {
    SDL_GameControllerButton button;
    int bit;
  };
  // Controller buttons from A onward take 16, 32 and so on in SDL's order, up to RIGHTSHOULDER at
  // 16 << 10 = 16384. The d-pad gives direction bits instead.
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, 16},           {SDL_CONTROLLER_BUTTON_B, 32},
      {SDL_CONTROLLER_BUTTON_X, 64},           {SDL_CONTROLLER_BUTTON_Y, 128},
      {SDL_CONTROLLER_BUTTON_BACK, 256},       {SDL_CONTROLLER_BUTTON_GUIDE, 512},
      {SDL_CONTROLLER_BUTTON_START, 1024},     {SDL_CONTROLLER_BUTTON_LEFTSTICK, 2048},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 4096}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 8192},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 16384},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, kUp},    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kRight},
  };
  for (const Case& c : cases) {
    SDL_JoystickSetVirtualButton(pad, c.button, 1);
    PumpMessages();
    EXPECT_EQ(GetPadState(kPadKeyAndFirst), c.bit) << SDL_GameControllerGetStringForButton(c.button);
    EXPECT_EQ(GetPadState(kPadSecond), 0) << "the first pad is not the second";
    // Released before the next case, so each read shows one bit alone.
    SDL_JoystickSetVirtualButton(pad, c.button, 0);
  }
  // Full left on X and full down on Y give kLeft | kDown.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32767);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 32767);
  PumpMessages();
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), kLeft | kDown) << "the left stick gives directions";
}

TEST_F(KitInputPads, SecondPadAndHotPlugging) {
  SDL_Joystick* first = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
  // A plain joystick reports its buttons in device order: button 11 gives 16 << 11 = 32768, and
  // the RIGHTUP hat gives kRight | kUp.
  SDL_Joystick* second = Plug(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 12, 1);  // a plain joystick, device order
  SDL_JoystickSetVirtualButton(first, 0, 1);
  SDL_JoystickSetVirtualButton(second, 11, 1);
  SDL_JoystickSetVirtualHat(second, 0, SDL_HAT_RIGHTUP);
  PumpMessages();
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 16);
  EXPECT_EQ(GetPadState(kPadSecond), (16 << 11) | kRight | kUp);

  // Pulling out the first pad frees its place; the next pad plugged in takes it.
  const SDL_JoystickID firstId = SDL_JoystickInstanceID(first);
  SDL_JoystickClose(first);
  // Removed from the list so TearDown does not close it a second time.
  opened.erase(opened.begin());
  // Device indexes can shift, so the device to detach is found by its instance id.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == firstId) SDL_JoystickDetachVirtual(i);
  }
  PumpMessages();
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 0);
  // Its button 11 and its hat are still held.
  EXPECT_NE(GetPadState(kPadSecond), 0) << "the second pad stays the second";
  // The new controller takes the freed first place, so its B button reads 32 on the first input
  // type.
  SDL_Joystick* third = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_JoystickSetVirtualButton(third, SDL_CONTROLLER_BUTTON_B, 1);
  PumpMessages();
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 32);
}

TEST_F(KitInputPads, ButtonTappedBetweenPollsIsSeenOnceAndAHeldOneStaysHeld) {
  SDL_Joystick* controller = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* joystick = Plug(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 12, 1);
  // The pad's direction button also arrives as a joystick button, which must not count as well.
  SDL_JoystickSetVirtualButton(controller, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
  // Joystick button 3 gives 16 << 3 = 128, and its left hat gives kLeft. Both are released before
  // the read below, so only the latch reports them.
  SDL_JoystickSetVirtualButton(joystick, 3, 1);
  SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_LEFT);
  PumpMessages();
  SDL_JoystickSetVirtualButton(controller, SDL_CONTROLLER_BUTTON_DPAD_UP, 0);
  SDL_JoystickSetVirtualButton(joystick, 3, 0);
  SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_CENTERED);
  PumpMessages();
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), kUp);
  EXPECT_EQ(GetPadState(kPadSecond), (16 << 3) | kLeft);
  // Each latch is cleared by the read above.
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 0);
  EXPECT_EQ(GetPadState(kPadSecond), 0);

  // Held across two pumps and two polls, B reads 32 both times.
  SDL_JoystickSetVirtualButton(controller, SDL_CONTROLLER_BUTTON_B, 1);
  PumpMessages();
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 32);
  PumpMessages();
  EXPECT_EQ(GetPadState(kPadKeyAndFirst), 32) << "a held button stays held";
}

}  // namespace
