// Ostrel on synthetic tables: two ostrels at rest on the floor facing each other, an empty frame table that
// a test fills cell by cell, and a box table whose every placed edge tells its sprite and box (see
// tests/support/row_fighters.h).
#pragma once

#include "fighters/ostrel/ostrel.h"
#include "fighters/ostrel/tables.h"
#include "tests/support/row_fighters.h"

namespace ostreltest {

constexpr int kWidth = 480;
constexpr int kHeight = 448;
constexpr int kCentre = kWidth / 2;

inline void SetUpOstrels() { testsupport::SetUpRowFighters(kCharacterOstrel, kWidth, kHeight); }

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
  return testsupport::RunRequestHandler(kOstrelRoles, variant, player);
}

}  // namespace ostreltest
