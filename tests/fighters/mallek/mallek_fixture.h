// Mallek on synthetic tables: two malleks at rest on the floor facing each other, an empty frame table that
// a test fills cell by cell, and a box table whose every placed edge tells its sprite and box (see
// tests/support/row_fighters.h).
#pragma once

#include <string>

#include "common/data_tables.h"
#include "fighters/mallek/mallek.h"
#include "tests/support/fighter_fixture.h"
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

namespace mallektest {

// The pair as player 0 (centre 500, facing right) against a tolvar as player 1 (centre 700, facing left)
// on the contact fixture's quiet stage, its second figure standing 100 pixels behind it at rest, both
// figures' frame tables empty.
inline FighterRecord& SetUpPair() {
  testsupport::SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  f.characterId = kCharacterPair;
  f.posX = 500 - kWidth / 2;
  f.spriteWidth = kWidth;
  f.spriteHeight = kHeight;
  f.posY = kGroundY - kHeight;
  FighterRecord& t = partnerFighters[0];
  t = FighterRecord{};
  t.spriteWidth = kWidth;
  t.spriteHeight = kHeight;
  t.posX = f.posX - 100;
  t.posY = kGroundY - kHeight;
  t.cancelFrame = -1;
  for (int p = 0; p < kPlayerCount; ++p) {
    ClearFrameTable(&frameTables[p]);
    ClearFrameTable(&partnerFrameTables[p]);
    testsupport::FillTellingBoxTable(partnerBoxTables[p]);
  }
  testsupport::TakeSoundLog();
  return f;
}

// Columns first..last of the second figure's row show `sprite`.
inline void FillPartnerRow(int row, int first, int last, int sprite, int player = 0) {
  for (int c = first; c <= last; ++c) {
    partnerFrameTables[player].plane[kFramePlaneSprite][row * kFramesPerRow + c] = sprite;
  }
}

inline void SetPartnerCell(int row, int column, int sprite, int dx, int dy, int player = 0) {
  const int i = row * kFramesPerRow + column;
  partnerFrameTables[player].plane[kFramePlaneSprite][i] = sprite;
  partnerFrameTables[player].plane[kFramePlaneX][i] = dx;
  partnerFrameTables[player].plane[kFramePlaneY][i] = dy;
}

inline std::string Sound(int n) { return "play " + std::to_string(testsupport::kFixtureSoundBase + n) + " 1 1"; }

}  // namespace mallektest
