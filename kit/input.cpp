// Pads, keyboard and Escape as the game reads them: one bit set per input type, directions in the low four
// bits and pad button n at 16 << (n - 1). Pads come and go while the game runs; the first two plugged in are
// pad 1 and pad 2, and a pad pulled out frees its place for the next one.
//
// The game polls once a frame, so a tap shorter than a frame would fall between two polls. Every press is
// therefore latched: a key or button that went down since the last poll of an input type reads as held in
// that poll even when it is already up again.
#include <SDL.h>

#include <algorithm>
#include <map>
#include <utility>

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

// When each bit of one source (the keyboard or one pad) last went down, as a press number; 0 = never.
struct Presses {
  uint64_t at[32] = {};
};

struct Input {
  bool devices = false;
  Pad pads[kPadSlots];
  // Presses are numbered as they arrive; each input type remembers the last number its poll has seen.
  uint64_t pressCount = 0;
  uint64_t forgottenAt = 0;  // presses up to this number are seen by no poll
  Presses keyboard;
  Presses padPresses[kPadSlots];
  std::map<int, uint64_t> polledAt;  // input type -> pressCount at its last poll
  bool escapePressed = false;        // Escape went down since its last poll
  // Headless: what the script holds, and the bits it set since the last poll of each type.
  std::map<int, int> scripted;
  std::map<int, int> scriptedPresses;
  bool scriptedEscape = false;  // Escape held by the script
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

// The bit of one controller button: the pad directions are the direction bits, the other buttons count in
// SDL's order with the four directions left out.
int ControllerButtonBit(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kBitDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kBitLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kBitRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return kBitUp;
    default: break;
  }
  const int n = b < SDL_CONTROLLER_BUTTON_DPAD_UP ? b + 1 : b - 3;
  return b >= 0 && b < SDL_CONTROLLER_BUTTON_MAX && n <= kMaxButtons ? ButtonBit(n) : 0;
}

int ControllerBits(SDL_GameController* c) {
  int bits = StickBits(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                       SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    const auto button = static_cast<SDL_GameControllerButton>(b);
    if (SDL_GameControllerGetButton(c, button)) bits |= ControllerButtonBit(b);
  }
  return bits;
}

int HatBits(Uint8 hat) {
  int bits = 0;
  if (hat & SDL_HAT_DOWN) bits |= kBitDown;
  if (hat & SDL_HAT_LEFT) bits |= kBitLeft;
  if (hat & SDL_HAT_RIGHT) bits |= kBitRight;
  if (hat & SDL_HAT_UP) bits |= kBitUp;
  return bits;
}

int JoystickBits(SDL_Joystick* j) {
  int bits = 0;
  if (SDL_JoystickNumAxes(j) >= 2) bits |= StickBits(SDL_JoystickGetAxis(j, 0), SDL_JoystickGetAxis(j, 1));
  if (SDL_JoystickNumHats(j) >= 1) bits |= HatBits(SDL_JoystickGetHat(j, 0));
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

void Press(Presses& presses, int bits) {
  if (bits == 0) return;
  ++input.pressCount;
  for (int b = 0; b < 32; ++b) {
    if (static_cast<uint32_t>(bits) >> b & 1) presses.at[b] = input.pressCount;
  }
}

int PressedSince(const Presses& presses, uint64_t since) {
  uint32_t bits = 0;
  for (int b = 0; b < 32; ++b) {
    if (presses.at[b] > since) bits |= 1u << b;
  }
  return static_cast<int>(bits);
}

// The pad slot that holds the device, opened the way the event comes from, or null.
Presses* PadPresses(SDL_JoystickID id, bool asController) {
  for (int slot = 0; slot < kPadSlots; ++slot) {
    const Pad& pad = input.pads[slot];
    if (pad.id == id && (asController ? pad.controller != nullptr : pad.joystick != nullptr)) {
      return &input.padPresses[slot];
    }
  }
  return nullptr;
}

void LatchEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      if (event.key.repeat) break;
      if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) input.escapePressed = true;
      for (const KeyBit& k : kKeyBits) {
        if (k.key == event.key.keysym.scancode) Press(input.keyboard, k.bit);
      }
      break;
    // A pad opened as a controller also sends joystick events; only the kind it was opened as counts.
    case SDL_CONTROLLERBUTTONDOWN: {
      Presses* pad = PadPresses(event.cbutton.which, true);
      if (pad) Press(*pad, ControllerButtonBit(event.cbutton.button));
      break;
    }
    case SDL_JOYBUTTONDOWN: {
      Presses* pad = PadPresses(event.jbutton.which, false);
      if (pad && event.jbutton.button < kMaxButtons) Press(*pad, ButtonBit(event.jbutton.button + 1));
      break;
    }
    case SDL_JOYHATMOTION: {
      Presses* pad = PadPresses(event.jhat.which, false);
      if (pad && event.jhat.hat == 0) Press(*pad, HatBits(event.jhat.value));
      break;
    }
    default:
      break;
  }
}

// The presses an input type has not seen yet; the poll sees them now.
int TakePresses(int type) {
  uint64_t& since = input.polledAt[type];
  since = std::max(since, input.forgottenAt);
  int bits = 0;
  const int number = type & 0xFFF;
  if (number >= 1 && number <= kPadSlots) bits |= PressedSince(input.padPresses[number - 1], since);
  if (type & kKeyboardFlag) bits |= PressedSince(input.keyboard, since);
  since = input.pressCount;
  return bits;
}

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
  input = Input{};
}

void ForgetPresses() {
  input.forgottenAt = input.pressCount;
  input.escapePressed = false;
  input.scriptedPresses.clear();
}

void HandleInputEvent(const SDL_Event& event) {
  if (!input.devices) return;
  LatchEvent(event);
  if (event.type == SDL_JOYDEVICEADDED) {
    OpenPad(event.jdevice.which);
  } else if (event.type == SDL_JOYDEVICEREMOVED) {
    for (int slot = 0; slot < kPadSlots; ++slot) {
      if (input.pads[slot].id != event.jdevice.which) continue;
      ClosePad(input.pads[slot]);
      input.padPresses[slot] = Presses{};  // the next pad in this place starts with no presses
    }
  }
}

}  // namespace kit

int GetPadState(int type) {
  if (kit::IsHeadless()) {
    const auto found = input.scripted.find(type);
    const int held = found == input.scripted.end() ? 0 : found->second;
    return held | std::exchange(input.scriptedPresses[type], 0);
  }
  if (!input.devices) return 0;
  int bits = PadBits(type & 0xFFF) | TakePresses(type);
  // Keys by their place on the keyboard, so the layout of the letters does not move the buttons.
  if (type & kKeyboardFlag) bits |= kit::KeyboardBits(SDL_GetKeyboardState(nullptr));
  return bits;
}

int IsEscapeDown() {
  const bool pressed = std::exchange(input.escapePressed, false);
  if (kit::IsHeadless()) return input.scriptedEscape || pressed ? 1 : 0;
  if (!input.devices) return 0;
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  return pressed || (keys && keys[SDL_SCANCODE_ESCAPE]) ? 1 : 0;
}

// A script that sets bits presses them: they read as held in the next poll even when cleared before it.
void KitSetPadState(int type, int bits) {
  int& held = input.scripted[type];
  input.scriptedPresses[type] |= bits & ~held;
  held = bits;
}

void KitSetEscapeDown(int flag) {
  if (flag && !input.scriptedEscape) input.escapePressed = true;
  input.scriptedEscape = flag != 0;
}
