// Pads and keyboard as the game reads them: one bit set per input type, directions in the low four bits and
// pad button n at 16 << (n - 1). Pads come and go while the game runs; the first two plugged in are pad 1
// and pad 2, and a pad pulled out frees its place for the next one.
#include <SDL.h>

#include <map>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"

namespace {

constexpr int kBitDown = 1;
constexpr int kBitLeft = 2;
constexpr int kBitRight = 4;
constexpr int kBitUp = 8;
constexpr int kKeyboardFlag = 0x1000;  // input type bit: the keyboard joins the pad named in the low bits
constexpr int kPadSlots = 4;
constexpr int kMaxButtons = 28;        // 16 << 27 is the last bit an int holds
constexpr int kStickDeadZone = 16000;  // of 32767: half way over before a stick counts as a direction

int ButtonBit(int n) { return 16 << (n - 1); }  // n from 1

struct Pad {
  SDL_JoystickID id = -1;
  SDL_GameController* controller = nullptr;
  SDL_Joystick* joystick = nullptr;  // only when SDL knows no controller layout for the device
};

struct Input {
  bool devices = false;
  Pad pads[kPadSlots];
  std::map<int, int> scripted;  // headless: input type -> bits
};

Input input;

void ClosePad(Pad& pad) {
  if (pad.controller) SDL_GameControllerClose(pad.controller);
  if (pad.joystick) SDL_JoystickClose(pad.joystick);
  pad = Pad{};
}

void OpenPad(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (const Pad& pad : input.pads) {
    if (pad.id == id && (pad.controller || pad.joystick)) return;  // already ours
  }
  for (Pad& pad : input.pads) {
    if (pad.controller || pad.joystick) continue;
    if (SDL_IsGameController(deviceIndex)) pad.controller = SDL_GameControllerOpen(deviceIndex);
    if (!pad.controller) pad.joystick = SDL_JoystickOpen(deviceIndex);
    if (pad.controller || pad.joystick) pad.id = id;
    return;
  }
}

int StickBits(int x, int y) {
  int bits = 0;
  if (x < -kStickDeadZone) bits |= kBitLeft;
  if (x > kStickDeadZone) bits |= kBitRight;
  if (y < -kStickDeadZone) bits |= kBitUp;
  if (y > kStickDeadZone) bits |= kBitDown;
  return bits;
}

int ControllerBits(SDL_GameController* c) {
  int bits = StickBits(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                       SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) bits |= kBitDown;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) bits |= kBitLeft;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) bits |= kBitRight;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP)) bits |= kBitUp;
  // Buttons in SDL's order, the four pad directions left out since they are the direction bits.
  int n = 1;
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX && n <= kMaxButtons; ++b) {
    if (b >= SDL_CONTROLLER_BUTTON_DPAD_UP && b <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) continue;
    if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b))) bits |= ButtonBit(n);
    ++n;
  }
  return bits;
}

int JoystickBits(SDL_Joystick* j) {
  int bits = 0;
  if (SDL_JoystickNumAxes(j) >= 2) bits |= StickBits(SDL_JoystickGetAxis(j, 0), SDL_JoystickGetAxis(j, 1));
  if (SDL_JoystickNumHats(j) >= 1) {
    const Uint8 hat = SDL_JoystickGetHat(j, 0);
    if (hat & SDL_HAT_DOWN) bits |= kBitDown;
    if (hat & SDL_HAT_LEFT) bits |= kBitLeft;
    if (hat & SDL_HAT_RIGHT) bits |= kBitRight;
    if (hat & SDL_HAT_UP) bits |= kBitUp;
  }
  const int buttons = SDL_JoystickNumButtons(j);
  for (int b = 0; b < buttons && b < kMaxButtons; ++b) {
    if (SDL_JoystickGetButton(j, b)) bits |= ButtonBit(b + 1);
  }
  return bits;
}

int PadBits(int number) {  // number from 1
  if (number < 1 || number > kPadSlots) return 0;
  const Pad& pad = input.pads[number - 1];
  if (pad.controller) return ControllerBits(pad.controller);
  if (pad.joystick) return JoystickBits(pad.joystick);
  return 0;
}

// clang-format off
// scancode               bit
struct KeyBit { SDL_Scancode key; int bit; };
constexpr KeyBit kKeyBits[] = {
  {SDL_SCANCODE_DOWN,  kBitDown},  {SDL_SCANCODE_KP_2, kBitDown},
  {SDL_SCANCODE_LEFT,  kBitLeft},  {SDL_SCANCODE_KP_4, kBitLeft},
  {SDL_SCANCODE_RIGHT, kBitRight}, {SDL_SCANCODE_KP_6, kBitRight},
  {SDL_SCANCODE_UP,    kBitUp},    {SDL_SCANCODE_KP_8, kBitUp},
  {SDL_SCANCODE_Z, 16},  {SDL_SCANCODE_X, 32},  {SDL_SCANCODE_C, 64},   {SDL_SCANCODE_A, 128},
  {SDL_SCANCODE_S, 256}, {SDL_SCANCODE_D, 512}, {SDL_SCANCODE_Q, 1024}, {SDL_SCANCODE_W, 2048},
};
// clang-format on

}  // namespace

namespace kit {

int KeyboardBits(const uint8_t* keys) {
  if (!keys) return 0;
  int bits = 0;
  for (const KeyBit& k : kKeyBits) {
    if (keys[k.key]) bits |= k.bit;
  }
  return bits;
}

void StartInput(bool withDevices) {
  EndInput();
  input.devices = withDevices;
  // Pads already plugged in arrive as device-added events on the first pump, like those plugged in later.
}

void EndInput() {
  for (Pad& pad : input.pads) ClosePad(pad);
  input.scripted.clear();
  input.devices = false;
}

void HandleInputEvent(const SDL_Event& event) {
  if (!input.devices) return;
  if (event.type == SDL_JOYDEVICEADDED) {
    OpenPad(event.jdevice.which);
  } else if (event.type == SDL_JOYDEVICEREMOVED) {
    for (Pad& pad : input.pads) {
      if (pad.id == event.jdevice.which) ClosePad(pad);
    }
  }
}

}  // namespace kit

int GetPadState(int type) {
  if (kit::IsHeadless()) {
    const auto found = input.scripted.find(type);
    return found == input.scripted.end() ? 0 : found->second;
  }
  if (!input.devices) return 0;
  int bits = PadBits(type & 0xFFF);
  // Keys by their place on the keyboard, so the layout of the letters does not move the buttons.
  if (type & kKeyboardFlag) bits |= kit::KeyboardBits(SDL_GetKeyboardState(nullptr));
  return bits;
}

void KitSetPadState(int type, int bits) { input.scripted[type] = bits; }
