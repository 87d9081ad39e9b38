// The VS screen: the two fighters' portrait cards slide in from the sides while everything the battle draws
// is loaded, in three stages spread over the slide, so no single frame carries the whole load.
#include <iterator>

#include "battle/loading.h"
#include "battle/match_flow.h"
#include "common/fighter_record.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "shell/stage_draw.h"

int32_t vsPortraitX[2] = {};
int32_t vsBackground = -1;
int32_t vsPortraits[kCharacterCount] = {-1, -1, -1, -1, -1, -1, -1, -1};
void (*vsLoadingStages[kVsLoadingStages])() = {LoadBattleImages, LoadPlayerOneAssets, LoadPlayerTwoAssets};

namespace {

// Its sounds in sceneSounds, and their files by the entry each takes.
constexpr int kMusic = 0;
constexpr int kWhoosh = 1;
constexpr SoundFile kSounds[] = {
    {"wave\\music\\03.ogg", true},
    {"wave\\se\\27.WAV", false},
};
constexpr int kSoundCount = static_cast<int>(std::size(kSounds));
static_assert(kSoundCount == kWhoosh + 1);

constexpr int kPlayerOneStart = -880;
constexpr int kPlayerOneStop = 120;
constexpr int kPlayerTwoStart = 1520;
constexpr int kPlayerTwoStop = 520;
constexpr int kSlideStep = 20;

// The battle's stage: the opponent's, but in story mode the one the stage preview has chosen already.
int BattleStage() { return storyStage == 0 ? StageOfCharacter(fighters[1].characterId) : stageIndex; }

int Portrait(int characterId) {
  if (characterId < 0 || characterId >= kCharacterCount) return -1;
  return vsPortraits[characterId];
}

void PlayVsSound(int sound) { PlaySoundHandle(sceneSounds[sound], kPlayBackground, 1); }

// The background, then every fighter's portrait that has files.
void AddVsImages(PictureBatch* pictures) {
  pictures->AddImage("awp\\vs\\moto.awp", &vsBackground);
  for (int id = 0; id < kCharacterCount; ++id) {
    const char* file = nullptr;
    const char* mask = nullptr;
    if (PortraitFilesOf(id, &file, &mask)) pictures->AddMaskedImage(file, mask, &vsPortraits[id]);
  }
}

// What the later stages and the change into the battle load is decoded ahead while the cards slide, one
// share of the files read on each of the frames after the first, so the frames that load only take what
// is ready into the picture and sound stores: the battle's sounds (converted to the mixer's format), each
// player's effect pictures (player one's with the throw pictures), then each sprite sheet, the most of it,
// on a frame of its own (a pair's second figure's too; together they were the VS screen's longest frame).
// Then the fighters' data tables are read on a thread of the kit's, which the change into the battle took
// 55 ms of its frame to read.
void DecodeAheadOnItsFrame() {
  if (vsPortraitX[0] >= kPlayerOneStop) return;
  const int frame = (vsPortraitX[0] - kPlayerOneStart) / kSlideStep;  // 0 on the first frame
  if (frame == 1) DecodeBattleSoundsAhead();
  if (frame == 2) DecodePlayerPicturesAhead(0);
  if (frame == 3) DecodePlayerPicturesAhead(1);
  if (frame == 4) DecodePlayerSheetAhead(0, false);
  if (frame == 5) DecodePlayerSheetAhead(0, true);
  if (frame == 6) DecodePlayerSheetAhead(1, false);
  if (frame == 7) DecodePlayerSheetAhead(1, true);
  if (frame == 8) ReadBattleDataFilesAhead();
}

void EnterBattle() {
  fadeCounter = 0;
  // The battle has no picture initialiser: everything loaded here stays for the fight, except these three.
  // Only the first two portraits are let go, whichever fighters were shown.
  DeleteImage(vsBackground);
  DeleteImage(vsPortraits[0]);
  DeleteImage(vsPortraits[1]);
  vsBackground = vsPortraits[0] = vsPortraits[1] = -1;
  ChangeScene(kSceneBattle);
}

}  // namespace

void InitVsData() {
  ResetSceneView();
  vsPortraitX[0] = kPlayerOneStart;
  vsPortraitX[1] = kPlayerTwoStart;
  stageIndex = BattleStage();
}

void LoadVsImages() {
  for (int32_t& portrait : vsPortraits) portrait = -1;
  PictureBatch pictures;
  AddVsImages(&pictures);
  pictures.Load();
}

void LoadVsSounds() {
  for (int n = 0; n < kSoundCount; ++n) sceneSounds[n] = LoadStoredSound(kSounds[n]);
}

void DecodeVsSoundsAhead() {
  DecodeSoundFilesAhead(kSoundCount, kSounds);
}

void DecodeVsPicturesAhead() {
  PictureBatch pictures;
  AddVsImages(&pictures);
  pictures.DecodeAhead(true);
  // The battle's shared pictures too, once the opponent is known: in arcade mode it is drawn only as the
  // scene changes.
  if (arcadeStage == 0) DecodeBattleImagesAhead(BattleStage());
}

void DecodeVsAhead() {
  DecodeVsSoundsAhead();
  DecodeVsPicturesAhead();
}

void VsSceneFrame() {
  if (vsPortraitX[0] == kPlayerOneStart) {
    vsLoadingStages[0]();
    PlayVsSound(kWhoosh);
    PlayVsSound(kMusic);  // once, not looped: the screen is over before it ends
  }
  DecodeAheadOnItsFrame();
  if (vsPortraitX[0] < kPlayerOneStop) {
    vsPortraitX[0] += kSlideStep;
    if (vsPortraitX[0] == kPlayerOneStop) {
      vsLoadingStages[1]();
      PlayVsSound(kWhoosh);
    }
  } else if (vsPortraitX[1] > kPlayerTwoStop) {
    vsPortraitX[1] -= kSlideStep;
    if (vsPortraitX[1] == kPlayerTwoStop) {
      vsLoadingStages[2]();
      fadeCounter = 5;
    }
  }
  if (fadeCounter > 0) fadeCounter += 10;
  DrawVsScene();
  if (fadeCounter > 255) EnterBattle();
}

void DrawVsScene() {
  DrawStageImage(0, 0, 640, 480, vsBackground, 1, 0);
  DrawStageCardYaw(vsPortraitX[0], 240, 240, 300, 0, 0, Portrait(fighters[0].characterId), 1, 0);
  DrawStageCardYaw(vsPortraitX[1], 240, 240, 300, 0, 0, Portrait(fighters[1].characterId), 1, 1);
  DrawDarkened(vsBackground, fadeCounter);
}
