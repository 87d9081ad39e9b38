// The character select screen: each player moves a cursor over the grid, turns a fighter's card over,
// chooses a control variant and is ready; then the run is set up for the mode the title chose.
#include <algorithm>
#include <iterator>

#include "battle/match_flow.h"
#include "common/fighter_record.h"
#include "common/input.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "shell/stage_draw.h"

int32_t unlockCount = 0;
int32_t selectState[2] = {};
int32_t selectRow[2] = {};
int32_t selectColumn[2] = {};
int32_t lastShownId[2] = {};
int32_t cardSlide[2] = {};
int32_t cardFlip[2] = {};
int32_t selectCancelled = 0;

// clang-format off
// column 0, column 1; the cell under the bottom-left is filled in each frame (ostrel once unlocked)
int32_t selectGrid[kSelectRows][kSelectColumns] = {
  {kCharacterMirrak, kCharacterTolvar},
  {kCharacterGarvin, kCharacterDunmor},
  {kCharacterPellow, kCharacterSennit},
  {kNoFighter,       kNoFighter},
};
// clang-format on

namespace {

// Where the select screen keeps its pictures in sceneImages.
constexpr int kBackground = 0;  // also the fade overlay
constexpr int kCardBack = 1;
constexpr int kUnlockedFace = 2;
constexpr int kCursorTiles = 3;        // 2 tiles: player one, player two
constexpr int kVariantLabels = 5;      // 2 tiles
constexpr int kPortraits = 10;         // one per character id

// Its sounds in sceneSounds, and their files by the entry each takes.
constexpr int kMusic = 0;
constexpr int kCursorSound = 1;
constexpr int kConfirmSound = 2;
constexpr SoundFile kSounds[] = {
    {"wave\\music\\04.ogg", true},
    {"wave\\se\\25.WAV", false},
    {"wave\\se\\26.WAV", false},
};
constexpr int kSoundCount = static_cast<int>(std::size(kSounds));
static_assert(kSoundCount == kConfirmSound + 1);

constexpr int kUnlockClears = 5;  // more story clears than this put ostrel on the grid
constexpr int kCardSlideStart = 600;

// The select screen's pictures in the order they are read.
void AddSelectImages(PictureBatch* pictures) {
  pictures->AddImage("awp\\kyarasere\\character_select.awp", &sceneImages[kBackground]);
  pictures->AddImage("awp\\kyarasere\\ura.awp", &sceneImages[kCardBack]);
  pictures->AddImage("awp\\kyarasere\\vekkao.awp", &sceneImages[kUnlockedFace]);
  pictures->AddMaskedImageTiles("awp\\kyarasere\\kasoru.awp", "awp\\kyarasere\\kasoru_mask.awp", 2, 2, 1, 60, 72,
                                &sceneImages[kCursorTiles]);
  pictures->AddMaskedImageTiles("awp\\kyarasere\\modo.awp", "awp\\kyarasere\\modomasu.awp", 2, 1, 2, 240, 44,
                                &sceneImages[kVariantLabels]);
  for (int id = 0; id < kCharacterCount; ++id) {
    const char* file = nullptr;
    const char* mask = nullptr;
    if (PortraitFilesOf(id, &file, &mask)) pictures->AddMaskedImage(file, mask, &sceneImages[kPortraits + id]);
  }
}

void PlaySelectSound(int sound) { PlaySoundHandle(sceneSounds[sound], kPlayBackground, 1); }

// Moves player p's cursor by the directions of player r.
void MoveCursor(int p, int r) {
  const int vertical = TakeVerticalPress(r);
  if (vertical != 0) {
    selectRow[p] = std::clamp(selectRow[p] - vertical, 0, kSelectRows - 1);
    PlaySelectSound(kCursorSound);
  }
  const int horizontal = TakeHorizontalPress(r);
  if (horizontal != 0) {
    // Plays even when the column stays, as the player expects a click for every push.
    selectColumn[p] = horizontal > 0 ? 1 : 0;
    PlaySelectSound(kCursorSound);
  }
}

// A new confirm of player r for player p's fighter; an empty cell cannot be confirmed.
bool TakeConfirm(int p, int r) {
  const bool pressed = TakeButtonPress(r, 0) != 0;
  return pressed && fighters[p].characterId != kNoFighter;
}

bool TakeCancel(int r) { return TakeButtonPress(r, 1) != 0; }

bool TakeVariantToggle(int p, int r) {
  if (TakeHorizontalPress(r) == 0) return false;
  fighters[p].controlVariant = 1 - fighters[p].controlVariant;
  PlaySelectSound(kCursorSound);
  return true;
}

void LeaveToTitle() {
  selectCancelled = 1;
  fadeCounter = 5;
}

void TurnCard(int p) {
  selectState[p] = kSelectCardTurned;
  cardFlip[p] = 10;
  PlaySelectSound(kConfirmSound);
}

void ResetBothPlayers() {
  selectState[0] = selectState[1] = kSelectChoosing;
  cardFlip[0] = cardFlip[1] = 0;
}

// One player choosing for itself; readyBoth makes its last confirm ready both players (story, arcade).
void ChooseAlone(int p, bool readyBoth) {
  if (selectState[p] == kSelectChoosing) {
    MoveCursor(p, p);
    if (TakeCancel(p)) LeaveToTitle();
    if (TakeConfirm(p, p)) TurnCard(p);
  }
  if (selectState[p] == kSelectCardTurned) {
    TakeVariantToggle(p, p);
    if (TakeCancel(p)) {
      selectState[p] = kSelectChoosing;
      cardFlip[p] = 0;
    }
    if (TakeConfirm(p, p)) {
      selectState[p] = kSelectReady;
      if (readyBoth) selectState[1 - p] = kSelectReady;
      PlaySelectSound(kConfirmSound);
    }
  }
}

// Player one chooses its own fighter, then the computer's, then its control variant.
void ChooseForBoth() {
  if (selectState[0] == kSelectChoosing) {
    MoveCursor(0, 0);
    if (TakeCancel(0)) LeaveToTitle();
    if (TakeConfirm(0, 0)) TurnCard(0);
  }
  if (selectState[0] == kSelectReady && selectState[1] == kSelectChoosing) {
    MoveCursor(1, 0);
    if (TakeConfirm(1, 0)) {
      selectState[1] = kSelectReady;
      cardFlip[1] = 10;
      PlaySelectSound(kConfirmSound);
    }
    if (TakeCancel(0)) ResetBothPlayers();
  }
  if (selectState[0] == kSelectCardTurned && selectState[1] == kSelectChoosing) {
    TakeVariantToggle(0, 0);
    if (TakeConfirm(0, 0)) {
      selectState[0] = kSelectReady;
      PlaySelectSound(kConfirmSound);
    }
    if (TakeCancel(0)) ResetBothPlayers();
  }
}

int GridCell(int row, int column) {
  if (row < 0 || row >= kSelectRows || column < 0 || column >= kSelectColumns) return kNoFighter;
  return selectGrid[row][column];
}

int PortraitImage(int characterId) {
  if (characterId < 0 || characterId >= kCharacterCount) return -1;
  return sceneImages[kPortraits + characterId];
}

int VariantLabel(int variant) {
  if (variant < 0 || variant > 1) return -1;
  return sceneImages[kVariantLabels + 1 - variant];
}

// Player one's run against the computer: who player two meets first, and where the scene goes.
int SetUpRun() {
  FighterRecord& one = fighters[0];
  FighterRecord& two = fighters[1];
  if (two.cpuControlled == 1) two.controlVariant = CpuControlVariantOf(two.characterId);
  int next = kSceneVs;
  if (arcadeStage > 0) {
    std::fill(std::begin(one.beatenOpponents), std::end(one.beatenOpponents), 0);
    // The pair and ostrel are never drawn, nor player one's own fighter; ostrel comes last of its own.
    one.beatenOpponents[kCharacterPair] = 1;
    one.beatenOpponents[kCharacterOstrel] = 1;
    if (one.characterId >= 0 && one.characterId < kCharacterCount) one.beatenOpponents[one.characterId] = 1;
    two.characterId = DrawArcadeOpponent();
  }
  if (storyStage > 0) {
    std::fill(std::begin(one.beatenOpponents), std::end(one.beatenOpponents), 0);
    two.characterId = StoryOpponent(one.characterId, 0);
    next = kSceneStagePreview;
  }
  return next;
}

void DrawCursor(int player) {
  const int column = selectColumn[player];
  const int x = column == 0 ? 259 : 321;
  const int y = 44 + 80 * selectRow[player] + 41 * column;
  DrawScreenImage(x, y, x + 60, y + 72, sceneImages[kCursorTiles + player], 1, 0);
}

void DrawCard(int player, int centreX, int centreY) {
  const int id = fighters[player].characterId;
  if (id == kNoFighter) return;
  const int pic = cardFlip[player] < 90 ? sceneImages[kCardBack] : PortraitImage(id);
  DrawStageCardYaw(centreX, centreY, 240, 300, cardFlip[player], 0, pic, 1, 0);
}

}  // namespace

void InitSelectData() {
  ResetSceneView();
  cardSlide[0] = cardSlide[1] = 0;
  selectState[0] = selectState[1] = kSelectChoosing;
  cardFlip[0] = cardFlip[1] = 0;
  selectCancelled = 0;
  unlockCount = CountStoryClears();
}

void LoadSelectImages() {
  PictureBatch pictures;
  AddSelectImages(&pictures);
  pictures.Load();
}

void LoadSelectSounds() {
  sceneSounds[kMusic] = LoadStoredSound(kSounds[kMusic]);
  PlaySoundHandle(sceneSounds[kMusic], kPlayLoop, 1);
  sceneSounds[kCursorSound] = LoadStoredSound(kSounds[kCursorSound]);
  sceneSounds[kConfirmSound] = LoadStoredSound(kSounds[kConfirmSound]);
}

void DecodeSelectAhead() {
  PictureBatch pictures;
  AddSelectImages(&pictures);
  pictures.DecodeAhead(true);
  DecodeSoundFilesAhead(kSoundCount, kSounds);
}

void UpdateSelectInput() {
  if (StoryOrArcade()) {
    ChooseAlone(0, true);
  } else if (fighters[0].cpuControlled == 0 && fighters[1].cpuControlled == 0) {
    ChooseAlone(0, false);
    ChooseAlone(1, false);
  } else {
    ChooseForBoth();
  }
}

void SelectSceneFrame() {
  selectGrid[3][0] = unlockCount > kUnlockClears ? kCharacterOstrel : kNoFighter;
  if (fadeCounter == 0) UpdateSelectInput();
  for (int p = 0; p < 2; ++p) {
    if (cardFlip[p] >= 1 && cardFlip[p] <= 179) cardFlip[p] += 10;
  }
  for (int p = 0; p < 2; ++p) {
    // Player two follows its cursor in story and arcade mode too, until the run replaces the id.
    fighters[p].characterId = GridCell(selectRow[p], selectColumn[p]);
    if (fighters[p].characterId != lastShownId[p]) cardSlide[p] = kCardSlideStart;
    lastShownId[p] = fighters[p].characterId;
    if (cardSlide[p] > 0) cardSlide[p] -= 20;
  }
  if (selectState[0] == kSelectReady && selectState[1] == kSelectReady && fadeCounter == 0) {
    fadeCounter = 5;
    // The choice is made: what the VS screen loads is ready when it begins (in story mode the stage preview
    // comes between, and starts the pictures itself).
    if (storyStage > 0) {
      DecodeVsSoundsAhead();
    } else {
      DecodeVsAhead();
    }
  }
  if (fadeCounter > 0) fadeCounter += 10;
  DrawSelectScene();
  if (fadeCounter > 255) {
    if (selectCancelled == 1) {
      fadeCounter = 0;
      ChangeScene(kSceneTitle);
      return;
    }
    fadeCounter = 0;
    ChangeScene(SetUpRun());
  }
}

void DrawSelectScene() {
  DrawScreenImage(0, 0, 640, 480, sceneImages[kBackground], 1, 0);
  if (unlockCount > kUnlockClears) DrawScreenImage(260, 285, 318, 355, sceneImages[kUnlockedFace], 1, 0);
  DrawCursor(0);
  if (storyStage <= 0) DrawCursor(1);
  DrawScreenImage(10, 426, 250, 470, VariantLabel(fighters[0].controlVariant), 1, 0);
  DrawScreenImage(390, 11, 630, 55, VariantLabel(fighters[1].controlVariant), 1, 0);
  DrawCard(0, 130 - cardSlide[0], 195);
  if (storyStage <= 0) DrawCard(1, 510 + cardSlide[1], 285);
  DrawFadeOverlay();
}
