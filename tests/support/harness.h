// The game on the headless kit, in a fresh temporary working folder, stepped frame by frame.
//
//   GameHarness game;                       // headless kit, empty working folder
//   game.WriteFile("op.dat", Ints({2, 1, 0}));
//   ASSERT_EQ(game.Start(), 0);              // the game's own start-up
//   game.Frames(30, kPadButton1);            // 30 frames, 17 ms apart, button 1 held by player one
//   EXPECT_EQ(sceneIndex, 3);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

// Pad bits as the kit reports them.
constexpr int kPadDown = 1;
constexpr int kPadLeft = 2;
constexpr int kPadRight = 4;
constexpr int kPadUp = 8;
constexpr int kPadButton1 = 16;  // pad button n (from 1) = 16 << (n - 1)

// Little-endian 32-bit integers as the game's settings and table files hold them.
std::vector<uint8_t> Ints(const std::vector<int32_t>& values);
std::vector<int32_t> ReadInts(const std::vector<uint8_t>& bytes);

class GameHarness {
 public:
  GameHarness();
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  const TempDir& Dir() const { return dir_; }
  // Writes a file under the working folder; the game's backslash paths are accepted.
  void WriteFile(const std::string& gamePath, const std::vector<uint8_t>& bytes) const;
  // The bytes of a file under the working folder; empty when it does not exist.
  std::vector<uint8_t> ReadFile(const std::string& gamePath) const;
  bool FileExists(const std::string& gamePath) const;

  // The game's start-up (the kit is already running headless): 0, or -1 as the game gives it.
  int Start();
  // Moves the clock on by ms, sets both pads and runs one pass of the frame loop.
  void Frame(int padOne = 0, int padTwo = 0, int ms = 17);
  // n such passes with the same pads.
  void Frames(int n, int padOne = 0, int padTwo = 0);
  // The game's shut-down: writes the settings back and releases the kit.
  void ShutDown();
  // Runs each pass of the frame loop through `runner` (given the pass to run) instead of running it there
  // and then: a benchmark paces the passes in real time and times each one.
  void SetFrameRunner(void (*runner)(void (*pass)())) { runner_ = runner; }

  // Frames presented since the kit started.
  int Presented() const;
  uint32_t Pixel(int x, int y) const;
  uint32_t Hash() const;
  // The smallest rectangle (x2, y2 exclusive) holding every pixel of the colour; empty when none is.
  struct Bounds {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool Empty() const { return x2 <= x1 || y2 <= y1; }
  };
  Bounds BoundsOf(uint32_t colour) const;
  // Writes the framebuffer as PNG into the build folder, for looking at a failing frame.
  void SavePng(const std::string& name) const;

 private:
  TempDir dir_;
  ScopedWorkingDir cwd_;
  bool shutDown_ = false;
  void (*runner_)(void (*pass)()) = nullptr;
};
