// Mallek on synthetic tables: two malleks at rest on the floor facing each other, an empty frame table that
// a test fills cell by cell, and a box table whose every placed edge tells its sprite and box (see
// tests/support/row_fighters.h).
#pragma once

#include "fighters/mallek/mallek.h"
#include "tests/support/row_fighters.h"

namespace mallektest {

constexpr int kWidth = 480;
constexpr int kHeight = 448;

inline void SetUpMalleks() { testsupport::SetUpRowFighters(kCharacterPair, kWidth, kHeight); }

inline int Request(int player = 0) { return testsupport::RunRequestHandler(kMallekRoles, 0, player); }

using testsupport::FillRow;
using testsupport::SetBox;
using testsupport::SetCell;
using testsupport::SetStick;

}  // namespace mallektest
