// Dunmor on synthetic tables: two dunmors at rest on the floor facing each other, an empty frame table that
// a test fills cell by cell, and a box table whose every placed edge tells its sprite and box (see
// tests/support/row_fighters.h).
#pragma once

#include "fighters/dunmor/dunmor.h"
#include "tests/support/row_fighters.h"

namespace dunmortest {

constexpr int kWidth = 640;
constexpr int kHeight = 500;

inline void SetUpDunmors() { testsupport::SetUpRowFighters(kCharacterDunmor, kWidth, kHeight); }

inline int Request(int variant, int player = 0) {
  return testsupport::RunRequestHandler(kDunmorRoles, variant, player);
}

using testsupport::FillRow;
using testsupport::SetBox;
using testsupport::SetCell;
using testsupport::SetStick;

}  // namespace dunmortest
