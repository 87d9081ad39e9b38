#include "tests/support/whole_fight.h"

#include <filesystem>

#include "common/fighter_record.h"
#include "battle/match_flow.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/scene.h"

namespace {

void Tap(GameHarness& game, int pad) {
  game.Frame(pad);
  game.Frame();
}

bool RunUntilScene(GameHarness& game, int scene, int limit) {
  for (int n = 0; n < limit && sceneIndex != scene; ++n) game.Frame();
  return sceneIndex == scene;
}

// Moves player p's cursor (with player one's pad) onto the character; false when the grid lacks it.
bool PointAt(GameHarness& game, int p, int characterId) {
  for (int row = 0; row < kSelectRows; ++row) {
    for (int column = 0; column < kSelectColumns; ++column) {
      if (selectGrid[row][column] != characterId) continue;
      for (int guard = 0; guard < kSelectRows && selectRow[p] > row; ++guard) Tap(game, kPadUp);
      for (int guard = 0; guard < kSelectRows && selectRow[p] < row; ++guard) Tap(game, kPadDown);
      Tap(game, column == 0 ? kPadLeft : kPadRight);
      return selectRow[p] == row && selectColumn[p] == column;
    }
  }
  return false;
}

}  // namespace

bool EnterComputerFight(GameHarness& game, int characterId, unsigned seed, bool computerPlaysOne, int life,
                        void (*prepare)(GameHarness&)) {
  return EnterFight(game, kTitleVersusComputer, characterId, seed, computerPlaysOne, life, prepare);
}

bool EnterFight(GameHarness& game, int titleItem, int characterId, unsigned seed, bool computerPlaysOne, int life,
                void (*prepare)(GameHarness&)) {
  namespace fs = std::filesystem;
  fs::copy(fs::path(CORVANE_BINARY_DIR) / "assets", game.Dir().Path(), fs::copy_options::recursive);
  game.WriteFile("op.dat", Ints({1, life, 1, 0, 0, 0, 0, 0, 0, 0}));
  if (prepare) prepare(game);
  sceneIndex = kSceneOpeningMovie;
  if (game.Start() != 0) return false;
  SeedRandom(seed);
  if (!RunUntilScene(game, kSceneTitle, 5)) return false;
  game.Frame();  // nothing held clears the confirm latch the movie set

  for (int guard = 0; guard < kTitleItemCount && titleCursor < titleItem; ++guard) Tap(game, kPadDown);
  for (int guard = 0; guard < kTitleItemCount && titleCursor > titleItem; ++guard) Tap(game, kPadUp);
  game.Frame(kPadButton1);
  if (!RunUntilScene(game, kSceneSelect, 60)) return false;
  game.Frame();

  // Player one chooses its fighter and keeps control variant 0, then the computer's.
  if (!PointAt(game, 0, characterId)) return false;
  Tap(game, kPadButton1);  // turns the card
  Tap(game, kPadButton1);  // keeps the variant
  if (!PointAt(game, 1, characterId)) return false;
  Tap(game, kPadButton1);
  if (!RunUntilScene(game, kSceneVs, 60)) return false;
  // Set before the battle's set-up, which reads it.
  if (computerPlaysOne) fighters[0].cpuControlled = 1;
  return RunUntilScene(game, kSceneBattle, 200);
}

int RecordedFightPad(int battleFrame) {
  constexpr int kPressFrames = 2;  // each button is held this long, then released as long again ...
  constexpr int kPressEvery = 6;   // ... and the next one pressed this many frames after
  if (koTimer > 0) return 0;
  const int button = (battleFrame / kPressEvery) % 4;
  return kPadRight | (battleFrame % kPressEvery < kPressFrames ? kPadButton1 << button : 0);
}
