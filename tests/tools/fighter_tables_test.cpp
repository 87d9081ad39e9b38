// The tree poses every fighter's sprites from the fighter's own tables by one rule: wherever a move's
// attack rows arm it, the sprite its attack boxes come from carries an attack box, and the basic states'
// rows show no strike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighters/common/move_tables.h"
#include "tools/make_assets/fighters.h"
#include "tools/make_assets/poses.h"

namespace {

using assets::FighterArt;

constexpr size_t kPlane = 500 * 100;

int Cell(const std::vector<int32_t>& frames, int row, int column) {
  const size_t i = static_cast<size_t>(row) * 100 + column;
  return row >= 0 && i < kPlane ? frames[2 * kPlane + i] : -1;
}

bool HasAttackBox(const std::vector<int32_t>& boxes, int sprite) {
  return sprite >= 0 && sprite < 500 && boxes[static_cast<size_t>(sprite) * 20 + 11] != assets::kBoxNone;
}

TEST(FighterTablesOnTheTree, EveryFrameAMoveIsArmedOnShowsASpriteWithAnAttackBox) {
  for (const FighterArt& f : assets::kRoster) {
    const std::vector<int32_t> frames = assets::FrameTable(f);
    const std::vector<int32_t> boxes = assets::BoxTable(f);
    const assets::FighterTables tables = assets::TablesOf(f);
    int armedFrames = 0;
    for (const assets::MoveShown& m : tables.moves) {
      if (!m.attackBoxes || m.attackBoxes->source != BoxSource::kRow) continue;
      const int row = m.attackBoxes->row;
      int end = 1;  // the last frame before the row's end marker
      while (end + 1 < 500 && Cell(frames, row, end + 1) >= 0) ++end;
      if (m.duration > 0) end = std::min(end, m.duration - 1);
      for (std::span<const AttackRow> rows : tables.attackRows) {
        for (const AttackRow& a : rows) {
          if (a.move != m.move || !a.values.damageFactor) continue;
          for (int frame = std::max(1, a.firstFrame); frame <= std::min(a.lastFrame, end); ++frame) {
            armedFrames += 1;
            EXPECT_TRUE(HasAttackBox(boxes, Cell(frames, row, frame)))
                << f.name << " move " << m.move << " frame " << frame << " (row " << row << ")";
          }
        }
      }
    }
    EXPECT_GT(armedFrames, 100) << f.name << "'s moves strike";
  }
}

TEST(FighterTablesOnTheTree, BasicStatesShowNoStrike) {
  for (const FighterArt& f : assets::kRoster) {
    const std::vector<int32_t> frames = assets::FrameTable(f);
    const std::vector<int32_t> boxes = assets::BoxTable(f);
    for (const BasicRows& b : assets::TablesOf(f).basicRows) {
      for (int row : {b.stand, b.walkForward, b.walkBack, b.crouch, b.standingGuard, b.crouchingGuard, b.knockdown}) {
        for (int column = 0; Cell(frames, row, column) >= 0; ++column) {
          EXPECT_FALSE(HasAttackBox(boxes, Cell(frames, row, column))) << f.name << " row " << row;
        }
      }
    }
  }
}

}  // namespace
