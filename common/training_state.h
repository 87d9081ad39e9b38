// Training mode's settings: the dummy that plays player two and the pause menu. The settings keep
// their values from battle to battle; only pauseMenuOpen is reset when a battle starts.
#pragma once

#include <cstdint>

extern int32_t trainingMode;        // 1 = the current battle is a training battle
extern int32_t dummyMode;           // 0 stand, 1 crouch, 2 jump, 3 player two's input, 4 computer control
extern int32_t autoGuard;           // 1 = in dummy modes 0-2 the dummy guards what it can
extern int32_t autoTechOff;         // 1 = the dummy never recovers in the air by itself
extern int32_t infiniteGauge;       // 1 = both power gauges are kept at their cap
extern int32_t trainingMenuCursor;  // 0..7
extern int32_t trainingMenuHidden;  // 1 = the menu is hidden while the pause stays open

constexpr int kDummyStand = 0;
constexpr int kDummyCrouch = 1;
constexpr int kDummyJump = 2;
constexpr int kDummyPad = 3;
constexpr int kDummyComputer = 4;
constexpr int kDummyModeCount = 5;

// Menu items by cursor position.
constexpr int kTrainingItemRestart = 0;
constexpr int kTrainingItemDummyMode = 1;
constexpr int kTrainingItemAutoGuard = 2;
constexpr int kTrainingItemAutoTech = 3;
constexpr int kTrainingItemInfiniteGauge = 4;
constexpr int kTrainingItemSelect = 5;
constexpr int kTrainingItemHide = 6;
constexpr int kTrainingItemTitle = 7;
