// The words of the battle's top bar, where the frame loop's counter and the HUD's name plates are drawn:
// read by the drawing of each and by the placeholder tree, whose figures stand clear of them.
#pragma once

#include "common/fighter_record.h"

// A rectangle of the screen as the drawing calls take it: from (x1, y1) up to (x2, y2).
struct ScreenArea {
  int x1, y1, x2, y2;
};

// The frame rate: its units, its tens over the units' left 8 pixels, and the label above them.
constexpr ScreenArea kFpsUnitsArea = {316, 18, 348, 56};
constexpr ScreenArea kFpsTensArea = {292, 18, 324, 56};
constexpr ScreenArea kFpsLabelArea = {301, 0, 338, 17};

// Each player's name plate.
constexpr ScreenArea kNamePlateAreas[kPlayerCount] = {{90, 32, 180, 50}, {460, 32, 550, 50}};
