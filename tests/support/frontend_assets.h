// A small synthetic picture and sound set for the front-end scenes: every picture file they load, each a
// plain solid colour (tile sheets have the sizes their tiles need), and tiny WAV sounds in place of the
// music and effects.
#pragma once

#include <cstdint>

#include "tests/support/harness.h"
#include "tests/support/temp_dir.h"

// Colours the scene backgrounds are filled with, to tell from the screen which scene drew the frame.
constexpr uint32_t kTitleColour = 0xFF2040A0;
constexpr uint32_t kSelectColour = 0xFF30A030;
constexpr uint32_t kVsColour = 0xFFA03030;
constexpr uint32_t kPreviewColour = 0xFF9090C0;
constexpr uint32_t kGameOverColour = 0xFF804000;
constexpr uint32_t kEndingColour = 0xFFC0C0C0;

// Each portrait is split down the middle into these two colours, so a mirrored card can be told apart.
uint32_t PortraitLeftColour(int characterId);
uint32_t PortraitRightColour(int characterId);

// Writes the set into dir, complemented as the game stores it.
void WriteFrontendAssets(const TempDir& dir);

// Writes the set, starts the game and runs its first two frames (the opening movie, missing here, and the
// title's first frame with nothing held); then seeds the random generator.
void StartAtTitle(GameHarness& game, unsigned seed = 1);
// A press and its release: one frame with the pads, then one with nothing held.
void Tap(GameHarness& game, int padOne, int padTwo = 0);
// Moves the title's cursor to the item, one tap at a time.
void MoveTitleCursorTo(GameHarness& game, int item);
// Chooses the title item and runs frames until the select screen has run its first frame.
void EnterSelect(GameHarness& game, int item);
// Runs frames with nothing held until the scene changes; the number of frames run, or -1 after limit.
int FramesUntilSceneChanges(GameHarness& game, int limit);
