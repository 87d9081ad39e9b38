// Mirrak on synthetic tables: two mirraks at rest on the floor facing each other, an empty frame table that
// a test fills cell by cell, and a box table whose every placed edge tells its sprite and box (see
// tests/support/row_fighters.h).
#pragma once

#include "fighters/mirrak/mirrak.h"
#include "tests/support/row_fighters.h"

namespace mirraktest {

constexpr int kWidth = 480;
constexpr int kHeight = 448;

inline void SetUpMirraks() { testsupport::SetUpRowFighters(kCharacterMirrak, kWidth, kHeight); }

using testsupport::FillRow;
using testsupport::SetBox;
using testsupport::SetCell;
using testsupport::SetStick;

}  // namespace mirraktest
