// Pellow on synthetic tables: two pellows at rest on the floor facing each other, an empty frame table
// that a test fills cell by cell, and a box table whose every placed edge tells its sprite and box (see
// tests/support/row_fighters.h).
#pragma once

#include "tests/support/row_fighters.h"

namespace pellowtest {

constexpr int kWidth = 480;
constexpr int kHeight = 448;
constexpr int kCentre = kWidth / 2;

inline void SetUpPellows() { testsupport::SetUpRowFighters(kCharacterPellow, kWidth, kHeight); }

using testsupport::FillRow;
using testsupport::SetBox;
using testsupport::SetCell;

}  // namespace pellowtest
