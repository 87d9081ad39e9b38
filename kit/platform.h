// What the kit's window, present, frame gate, headless, input, sound, text and movie files share with each
// other and with the kit's own tests; the game never includes this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace kit {

// ---- window.cpp -------------------------------------------------------------------------------------------
// The window, or null when headless or before the kit starts.
SDL_Window* Window();

// Handles every pending window event; tells whether the window has been closed (ever) and whether a key,
// pad button or mouse button went down in this call (key repeats do not count).
struct EventSummary {
  bool closed = false;
  bool newPress = false;
};
EventSummary PumpEvents();

// ---- present.cpp ------------------------------------------------------------------------------------------
// How many frames have been presented since the kit started.
int PresentCount();

// A new start of the kit: no frame presented yet, and the next present paints the bars beside the frame.
void ForgetPresents();
// The window was shown again or resized: the next present paints the bars again.
void RepaintBars();

// The frame's place in an output of w x h: the largest rectangle of the frame's shape, in the middle.
struct FramePlace {
  int x = 0, y = 0, w = 0, h = 0;
};
FramePlace PlaceFrame(int outW, int outH);

// One colour as the 16-bit mode shows it: each channel cut to 5-6-5 bits and widened again.
uint32_t QuantizeRgb565(uint32_t colour);

// ---- frame_gate.cpp ---------------------------------------------------------------------------------------
// The kit's millisecond clock: the stepped clock when headless, else monotonic wall time from the first call.
int64_t NowMs();

// A new start of the kit: no frame timed yet, and the thread's time slice to be learnt again.
void ForgetFrameGate();

// When a pump held back by the frame gate wakes, by the millisecond clock: as the gate opens, 17 ms after
// frameStart (the reading that began the last frame presented), unless that is unknown (-1) or this pass's
// own reading passRead was already that late and still held back; then at the clock's next millisecond.
// A wake no later than now is no wait.
int64_t GateWakeMs(int64_t frameStart, int64_t passRead, int64_t now);

// The scheduler's settings of one thread, as the kernel's sched_setattr and sched_getattr take them.
struct SchedulingAttributes {
  uint32_t size = sizeof(SchedulingAttributes);
  uint32_t policy = 0;
  uint64_t flags = 0;
  int32_t nice = 0;
  uint32_t priority = 0;
  uint64_t runtime = 0;  // for the usual policy: the time slice asked for, in ns (0: the kernel's own)
  uint64_t deadline = 0;
  uint64_t period = 0;
  uint32_t utilMin = 0;
  uint32_t utilMax = 0;
};

// The time slice a pump held back by the frame gate asks for while it sleeps.
constexpr uint64_t kShortSliceNs = 300'000;

// Reads the calling thread's scheduler settings with the kernel's sched_getattr, as they may be written back
// (false where the kernel has no such call); writes them with its sched_setattr: 0 when taken, else -1.
bool ReadSchedulingAttributes(SchedulingAttributes* attributes);
int WriteSchedulingAttributes(const SchedulingAttributes& attributes);
// What the frame gate's wait writes the thread's settings with: the kernel's call above, unless a test puts
// another in its place (nullptr puts the kernel's back); tests refuse writes here.
using SchedulingWriter = int (*)(const SchedulingAttributes& attributes);
void SetSchedulingWriter(SchedulingWriter writer);

// Called on the pumping thread by every pump the frame gate holds back, once its slice is asked for and
// before it sleeps (nullptr: nothing). Tests count the waits, and act on the waiting thread, here.
void SetGateWaitHook(void (*hook)());

// ---- headless.cpp -----------------------------------------------------------------------------------------
// The stepped clock of the headless kit, in ms since KitInitHeadless.
int64_t SteppedClockMs();
// Ends a headless run (EndLibrary calls it).
void EndHeadless();

// ---- icon.cpp ---------------------------------------------------------------------------------------------
constexpr int kIconSize = 32;
// Fills kIconSize x kIconSize pixels, 0xAARRGGBB, top row first, with the program's own icon.
void DrawIcon(uint32_t* pixels);

// ---- input.cpp --------------------------------------------------------------------------------------------
void StartInput(bool withDevices);        // forgets scripts and presses; with devices, takes SDL's pads
void EndInput();                          // closes every pad
void HandleInputEvent(const SDL_Event& event);  // follows pads coming and going; latches presses
void ForgetPresses();                     // latched presses not yet polled are dropped (after a movie)
int KeyboardBits(const uint8_t* keys);    // the pad bits of a keyboard state indexed by SDL scancode

// ---- mixer.cpp, sound_store.cpp, track_slot.cpp -----------------------------------------------------------
void StartSound(bool openDevice);         // opens the mixer when asked and possible; never fails
void EndSound();                          // releases every sound, the track and the mixer
bool HasAudioDevice();                    // true while the mixer plays to a real device
double VolumeToGain(int volume);          // hundredths of a decibel to a linear gain 0..1
bool IsTrackPlaying();                    // true while the track slot plays; answers at once
bool TrackLengthFound();                  // without a device, whether the slot knows how long its track
                                          // plays (tests wait for it; the game never does)
const std::vector<uint8_t>* SoundSamples(int h);  // what a sound plays (in the mixer's format with a
                                                  // device), or nullptr when the handle names none

// The mixer's format, which the movie player's samples come in (mixer.cpp).
struct MixerFormat {
  int rate = 0;
  int channels = 0;
  bool isFloat = false;  // 32-bit float samples, else signed 16-bit
};
bool GetMixerFormat(MixerFormat* format);  // false when there is no audio device

// ---- text.cpp ---------------------------------------------------------------------------------------------
std::string DecodeShiftJis(const char* text);  // CP932 text (to its zero byte, at most 256 bytes) as UTF-8
std::string FontFilePath();               // the Mincho face's file, or "" when none is installed
void EndText();                           // closes the face

// ---- movie.cpp --------------------------------------------------------------------------------------------
struct MovieStats {
  int framesShown = 0;  // frames put on screen by the last PlayMovieFile
  int width = 0;        // the last movie's picture size (0 when it did not open)
  int height = 0;
  bool skipped = false;  // ended by a new press
  int64_t clockMs = 0;   // the movie's own time of the last picture shown (its stamps, bounded)
  int64_t lateMs = 0;    // how much later on the movie's clock it was up (a busy machine's, or a slow one's)
};
const MovieStats& LastMovieStats();
// Called after every movie frame is shown, with the number of frames shown so far (tests press keys here).
void SetMovieFrameHook(void (*hook)(int framesShown));

}  // namespace kit
