/*
 * Checks the battle data loader against files written into a temporary folder: which character
 * files it opens and in what order, how much of each file lands in its table, and what a short or
 * missing file leaves behind. The fixture moves the working directory into that folder and hands
 * the kit a log, so every file the loader asks for, found or not, is appended to a vector the
 * tests compare with expected lists. Tables are pre-filled with a marker and read back through the
 * accessors and the global tables.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/loading.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "kit/internal.h"
#include "kit/kit.h"
#include "tests/support/temp_dir.h"

namespace {

// Copies the values' bytes as they lie in memory, four per value, so {1, -1} gives eight bytes and
// a table loaded from the file can be compared byte for byte with the source vector.
std::vector<uint8_t> Int32s(const std::vector<int32_t>& values) {
  std::vector<uint8_t> bytes(values.size() * 4);
  std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

// Leaves every table full of another fight's data.
void FillWithLeftovers() {
  // Writes 77 into every cell of both players' frame, box and effect-layer tables and of the throw
  // table; the partner tables are left as they are.
  for (int p = 0; p < 2; p++) {
    for (auto& plane : frameTables[p].plane) std::fill(std::begin(plane), std::end(plane), 77);
    for (auto& plane : boxTables[p].plane) std::fill(std::begin(plane), std::end(plane), 77);
    for (auto& layer : effectLayerTables[p].plane)
      for (auto& plane : layer) std::fill(std::begin(plane), std::end(plane), 77);
  }
  for (auto& plane : throwPlacementTable.plane) std::fill(std::begin(plane), std::end(plane), 77);
}

// Every byte of every data table, to hold two loads against each other.
std::vector<uint8_t> AllTables() {
  std::vector<uint8_t> bytes;
  // Appends the raw bytes of one whole table, so two dumps built in the same order are equal only
  // when every byte of every table matches.
  auto add = [&](const auto& table) {
    const auto* b = reinterpret_cast<const uint8_t*>(&table);
    bytes.insert(bytes.end(), b, b + sizeof table);
  };
  add(frameTables);
  add(boxTables);
  add(effectLayerTables);
  add(partnerFrameTables);
  add(partnerBoxTables);
  add(throwPlacementTable);
  return bytes;
}

// dir is declared before cwd, so the folder exists before the working directory moves into it, and
// members being destroyed in reverse, the working directory is restored before the folder goes;
// relative paths such as dat/se/nage.dat resolve inside the folder.
class BattleDataFiles : public ::testing::Test {
 protected:
  TempDir dir;
  ScopedWorkingDir cwd{dir.Path()};
  std::vector<std::string> log;

  void SetUp() override {
    fighters[0] = FighterRecord{};
    fighters[1] = FighterRecord{};
    KitSetFileLog(&log);
  }
  void TearDown() override { KitSetFileLog(nullptr); }
};

TEST_F(BattleDataFiles, EachTableIsReadFromItsCharactersFilesInOrder) {
  // No files are written, yet each one is still logged. Per row the order is both players' files
  // ending efe.dat, both main files, tissel.dat for each player 5, the files ending e.dat with
  // tissele.dat in the same place, then nage.dat once; with 5 on both sides each appears twice,
  // and -1 adds nothing for its player.
  struct Row { int one, two; std::vector<std::string> files; } rows[] = {
    {0, 3, {"dat/tolvar/peskefe.dat", "dat/dunmor/trogefe.dat", "dat/tolvar/pesk.dat", "dat/dunmor/trog.dat",
            "dat/tolvar/peske.dat", "dat/dunmor/troge.dat", "dat/se/nage.dat"}},
    {5, 6, {"dat/mallek/mallekefe.dat", "dat/ostrel/vekefe.dat", "dat/mallek/mallek.dat", "dat/ostrel/vek.dat",
            "dat/tissel/tissel.dat", "dat/mallek/malleke.dat", "dat/ostrel/veke.dat", "dat/tissel/tissele.dat",
            "dat/se/nage.dat"}},
    {5, 5, {"dat/mallek/mallekefe.dat", "dat/mallek/mallekefe.dat", "dat/mallek/mallek.dat",
            "dat/mallek/mallek.dat", "dat/tissel/tissel.dat", "dat/tissel/tissel.dat", "dat/mallek/malleke.dat",
            "dat/mallek/malleke.dat", "dat/tissel/tissele.dat", "dat/tissel/tissele.dat", "dat/se/nage.dat"}},
    {1, 2, {"dat/pellow/pellowefe.dat", "dat/sennit/sennitefe.dat", "dat/pellow/pellow.dat",
            "dat/sennit/sennit.dat", "dat/pellow/pellowe.dat", "dat/sennit/sennite.dat", "dat/se/nage.dat"}},
    {4, 7, {"dat/mirrak/mirrakefe.dat", "dat/garvin/garvinefe.dat", "dat/mirrak/mirrak.dat",
            "dat/garvin/garvin.dat", "dat/mirrak/mirrake.dat", "dat/garvin/garvine.dat", "dat/se/nage.dat"}},
    {-1, 0, {"dat/tolvar/peskefe.dat", "dat/tolvar/pesk.dat", "dat/tolvar/peske.dat", "dat/se/nage.dat"}},
  };
  for (const Row& row : rows) {
    log.clear();
    fighters[0].characterId = row.one;
    fighters[1].characterId = row.two;
    LoadBattleDataFiles();
    EXPECT_EQ(log, row.files) << row.one << " against " << row.two;
  }
}

TEST_F(BattleDataFiles, FullShortAndMissingFilesLeaveNoLeftovers) {
  fighters[0].characterId = 0;
  fighters[1].characterId = 1;

  // A full frame table for player one: sprite n at every cell n (mod 500).
  std::vector<int32_t> frames(3 * kFrameCells);
  // The file holds the three planes back to back, kFrameCells values each, which lets the loaded
  // table be compared with the vector by memcmp.
  for (int i = 0; i < kFrameCells; i++) {
    frames[i] = i % 7;
    frames[kFrameCells + i] = -(i % 5);
    frames[2 * kFrameCells + i] = i % 500;
  }
  dir.Write("dat/tolvar/peske.dat", Int32s(frames));
  // A short box table for player one: only sprite 0's twenty left edges.
  std::vector<int32_t> lefts(20, -40);
  dir.Write("dat/tolvar/pesk.dat", Int32s(lefts));
  // A longer file than the table is read only as far as the table goes.
  std::vector<int32_t> longThrow(3 * kThrowCells + 100, 3);
  dir.Write("dat/se/nage.dat", Int32s(longThrow));

  // Marks every table first, so a cell still holding 77 afterwards would show the loader had
  // skipped it.
  FillWithLeftovers();
  LoadBattleDataFiles();

  EXPECT_EQ(0, std::memcmp(frameTables[0].plane, frames.data(), sizeof(FrameTable)));
  // The checks fit a cell index of row × 100 + column: row 499, column 99 is the last cell, and
  // row 2, column 150 reads cell 350, whose sprite is 350 % 500 = 350.
  EXPECT_EQ(FighterFrame(0, 499, 99).sprite, (kFrameCells - 1) % 500);
  EXPECT_EQ(FighterFrame(0, 499, 100).sprite, kFrameEnd) << "past the last row is the end";
  EXPECT_EQ(FighterFrame(0, 2, 150).sprite, 350) << "a long column reads on into the next row";

  BoxEdges box{};
  ASSERT_TRUE(FighterBox(0, 0, 19, &box));
  EXPECT_EQ(box.left, -40);
  EXPECT_EQ(box.top, kBoxNone) << "the part a short file does not reach is neutral";
  ASSERT_TRUE(FighterBox(0, 1, 0, &box));
  EXPECT_EQ(box.left, kBoxNone);

  // Player one has no effect-layer file and player two no files at all: an inert fighter.
  EXPECT_EQ(FighterEffectLayer(0, 0, 0, 0).sprite, -1);
  EXPECT_EQ(FighterEffectLayer(0, 2, 499, 99).strength, 0);
  for (int row : {0, 20, 499}) {
    const FrameCell cell = FighterFrame(1, row, 0);
    EXPECT_EQ(cell.sprite, kFrameEnd) << "row " << row;
    EXPECT_EQ(cell.x, 0);
  }
  ASSERT_TRUE(FighterBox(1, 250, 10, &box));
  EXPECT_EQ(box.left, kBoxNone);
  EXPECT_EQ(box.bottom, kBoxNone);

  EXPECT_EQ(ReadThrowPlacement(kThrowRows - 1, kThrowColumns - 1).picture, 3);
}

// Read ahead while the VS screen runs, the tables are those the change into the fight reads on the spot,
// with the same files named; when the fighters are no longer those they were read for, they are read on
// the spot after all.
TEST_F(BattleDataFiles, TablesReadAheadAreTheTablesReadOnTheSpot) {
  // Each row loads twice, on the spot and after reading ahead, and compares the stderr text, where
  // missing files are named, and a byte dump of every table. The kit's taken count must rise by
  // one when the fighters at the change are those read ahead for, and not at all when player one
  // changed from 0 to 5.
  std::vector<int32_t> frames(3 * kFrameCells);
  for (int i = 0; i < kFrameCells; i++) frames[2 * kFrameCells + i] = i % 500;
  dir.Write("dat/tolvar/peske.dat", Int32s(frames));
  dir.Write("dat/pellow/pellow.dat", Int32s(std::vector<int32_t>(20, -40)));
  dir.Write("dat/tissel/tissele.dat", Int32s(std::vector<int32_t>(3 * kFrameCells, 4)));
  dir.Write("dat/se/nage.dat", Int32s(std::vector<int32_t>(3 * kThrowCells + 100, 3)));
  struct Row {
    int one, two;          // when read ahead
    int oneThen, twoThen;  // at the change into the fight
    int taken;
  } rows[] = {
    {0, 1, 0, 1, 1},
    {5, 5, 5, 5, 1},
    {0, 1, 5, 1, 0},
    {-1, 3, -1, 3, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.oneThen << " against " << row.twoThen);
    // Each run forgets the kit's named files and refills the tables with 77 first, so the two runs
    // differ only in whether ReadBattleDataFilesAhead was called.
    auto load = [&](bool ahead) {
      kit::ForgetNamedGameFiles();
      FillWithLeftovers();
      fighters[0].characterId = row.one;
      fighters[1].characterId = row.two;
      testing::internal::CaptureStderr();
      if (ahead) ReadBattleDataFilesAhead();
      fighters[0].characterId = row.oneThen;
      fighters[1].characterId = row.twoThen;
      LoadBattleDataFiles();
      return testing::internal::GetCapturedStderr();
    };
    const std::string namedOnTheSpot = load(false);
    const std::vector<uint8_t> onTheSpot = AllTables();
    // Read after the on-the-spot run, so the difference below counts only the read-ahead run.
    const int takenBefore = kit::GameFileReadsAhead().taken;
    EXPECT_EQ(load(true), namedOnTheSpot);
    EXPECT_TRUE(AllTables() == onTheSpot) << "the tables differ from those read on the spot";
    EXPECT_EQ(kit::GameFileReadsAhead().taken - takenBefore, row.taken);
    EXPECT_NE(namedOnTheSpot.find("missing"), std::string::npos) << "the rows name missing files";
  }
}

TEST_F(BattleDataFiles, OnlyAPairPlayerRereadsItsSecondFigure) {
  // Marked before loading: player one (0) has no second figure, so its 55 must survive, while
  // player two's 66 is replaced by the 4s of tissele.dat.
  partnerFrameTables[0].plane[kFramePlaneSprite][0] = 55;
  partnerFrameTables[1].plane[kFramePlaneSprite][0] = 66;
  fighters[0].characterId = 0;
  fighters[1].characterId = 5;
  std::vector<int32_t> frames(3 * kFrameCells, 4);
  dir.Write("dat/tissel/tissele.dat", Int32s(frames));
  LoadBattleDataFiles();
  EXPECT_EQ(PartnerFrame(0, 0, 0).sprite, 55) << "another player's second-figure tables stay as they were";
  EXPECT_EQ(PartnerFrame(1, 0, 0).sprite, 4);
  BoxEdges box{};
  ASSERT_TRUE(PartnerBox(1, 0, 0, &box));
  EXPECT_EQ(box.left, kBoxNone) << "a missing second-figure box file leaves no boxes";
}

}  // namespace
