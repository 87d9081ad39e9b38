// Garvin on synthetic tables: two garvins at rest on the floor facing each other, an empty frame table that
// a test fills cell by cell, and a box table whose every placed edge tells its sprite and box (see
// tests/support/row_fighters.h).
#pragma once

#include "fighters/garvin/garvin.h"
#include "fighters/garvin/tables.h"
#include "tests/support/row_fighters.h"

namespace garvintest {

constexpr int kWidth = 480;
constexpr int kHeight = 448;
constexpr int kCentre = kWidth / 2;

inline void SetUpGarvins() { testsupport::SetUpRowFighters(kCharacterGarvin, kWidth, kHeight); }

using testsupport::FillRow;
using testsupport::kB0;
using testsupport::kB1;
using testsupport::kB2;
using testsupport::kB3;
using testsupport::kB4;
using testsupport::SetBox;
using testsupport::SetCell;
using testsupport::SetStick;

inline int Request(int variant, int player = 0) {
  return testsupport::RunRequestHandler(kGarvinRoles, variant, player);
}

}  // namespace garvintest
