// The tree poses every fighter's sprites from the fighter's own tables by one rule: wherever a move's
// attack rows arm it, the sprite its attack boxes come from carries an attack box, and the basic states'
// rows show no strike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/data_tables.h"
#include "fighters/common/move_tables.h"
#include "tools/make_assets/fighters.h"
#include "tools/make_assets/poses.h"

namespace {

using assets::FighterArt;

// The sprite of a frame-table cell, read as the battle reads it: a column past the row reads on into the next
// rows, and anything outside the plane is the end marker.
int Cell(const std::vector<int32_t>& frames, int row, int column) {
  const size_t i = static_cast<size_t>(row) * kFramesPerRow + column;
  const size_t plane = kFrameCells;
  return row >= 0 && column >= 0 && i < plane ? frames[kFramePlaneSprite * plane + i] : kFrameEnd;
}

// The sprite's first attack box is set (its left edge stands for the box).
bool HasAttackBox(const std::vector<int32_t>& boxes, int sprite) {
  constexpr size_t kBoxPlane = size_t{kSpriteCount} * kBoxesPerSprite;
  return sprite >= 0 && sprite < kSpriteCount &&
         boxes[kBoxPlaneLeft * kBoxPlane + static_cast<size_t>(sprite) * kBoxesPerSprite + kFirstAttackBox] !=
             assets::kBoxNone;
}

// The walk along a move's row stops here at the latest, however many rows it reads on into; no move on the
// tree runs as long.
constexpr int kLongestWalk = 5 * kFramesPerRow;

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
      while (end + 1 < kLongestWalk && Cell(frames, row, end + 1) >= 0) ++end;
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
        // A basic state's row is its own: the walk stops at the row's end even when all of it is shown.
        for (int column = 0; column < kFramesPerRow && Cell(frames, row, column) >= 0; ++column) {
          EXPECT_FALSE(HasAttackBox(boxes, Cell(frames, row, column))) << f.name << " row " << row;
        }
      }
    }
  }
}

}  // namespace
