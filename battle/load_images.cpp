// The battle's pictures, loaded by the VS screen in three stages while its portraits slide in: the shared
// stage, interface and effect pictures first, then each player's sprite sheet and effect pictures as its
// portrait arrives (player one's stage also loads the throw pictures of both characters).
#include <cstdio>
#include <iterator>

#include "battle/loading.h"
#include "battle/match_flow.h"
#include "battle/training.h"
#include "common/battle_images.h"
#include "common/fighter_record.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "shell/settings.h"

static_assert(std::size(sceneImages) >= kBattleSceneImageCount, "the battle fills 352 picture entries");

namespace {

// When a picture is loaded: bits 0-7 "that character is present" (player one's or player two's id),
// or one of the mode conditions; 0 always.
constexpr unsigned kAlways = 0;
constexpr unsigned kTraining = 1u << 8;
constexpr unsigned kStoryOrArcade = 1u << 9;
constexpr unsigned For(int a) { return 1u << a; }
constexpr unsigned For(int a, int b) { return For(a) | For(b); }

// A mask given as the picture itself: its brightness is its opacity (glows, digits, text tiles).
constexpr char kOwnMaskMarker[] = "";
constexpr const char* kOwn = kOwnMaskMarker;

// One load into a table: a single picture (no tiles), a tile sheet (tiles > 0, tile i into entry + i) or
// a numbered series of single pictures (series > 0: picture and mask are formats of the number, from
// first, picture k into entry + k). mask nullptr = none, kOwn = the picture is its own mask.
struct PictureLoad {
  int entry;
  const char* picture;
  const char* mask;
  int tiles, across, down, width, height;
  unsigned when;
  int series = 0;
  int first = 0;
};

// clang-format off
// entry  picture  mask  tiles across down width height  when
constexpr PictureLoad kSharedPictures[] = {
  {  5, "awp\\se\\monsyou.awp",        "awp\\se\\monsyoumasu.awp",        0, 0, 0,   0,   0, kAlways},
  {  6, "awp\\se\\kaisimoji.awp",      "awp\\se\\kaisimojimasu.awp",      2, 1, 2, 640, 128, kAlways},
  { 40, "awp\\haikei\\dasuto.awp",     "awp\\haikei\\dasutomasu.awp",     0, 0, 0,   0,   0, kAlways},
  { 41, "awp\\haikei\\dasuto2.awp",    "awp\\haikei\\dasuto2masu.awp",    0, 0, 0,   0,   0, kAlways},
  {  2, "awp\\se\\kgeji.awp",          "awp\\se\\kgejimasu.awp",          0, 0, 0,   0,   0, kAlways},
  {  8, "awp\\efe\\gefekuto.awp",      "awp\\efe\\gefekutomasu.awp",      5, 5, 1,  80, 108, kAlways},
  { 16, "awp\\se\\hpgeiji.awp",        "awp\\se\\hpgeijimasu.awp",        4, 1, 4, 202,  14, kAlways},
  { 50, "awp\\se\\hitkazu.awp",        "awp\\se\\hitkazumasu.awp",       10, 10, 1, 50,  80, kAlways},
  { 60, "awp\\se\\hit.awp",            "awp\\se\\hitmasu.awp",            0, 0, 0,   0,   0, kAlways},
  { 61, "awp\\se\\dawn_effect.awp",    kOwn,                              4, 4, 1, 272,  80, kAlways},
  { 65, "awp\\efe\\k'.awp",            "awp\\efe\\k'masu.awp",            8, 8, 1,  80,  80, kAlways},
  { 73, "awp\\tolvar\\ken.awp",        "awp\\tolvar\\kenmasu.awp",        0, 0, 0,   0,   0, kAlways},
  { 79, "awp\\efe\\tyouhi2.awp",       "awp\\efe\\tyouhi2masu.awp",       0, 0, 0,   0,   0, kAlways},
  { 80, "awp\\efe\\tyouhi3.awp",       "awp\\efe\\tyouhi3masu.awp",       0, 0, 0,   0,   0, kAlways},
  { 89, "awp\\efe\\hite1.awp",         "awp\\efe\\hite1masu.awp",         6, 6, 1, 100, 100, kAlways},
  { 95, "awp\\efe\\blefe.awp",         "awp\\efe\\blefemasu.awp",         4, 4, 1, 100, 100, kAlways},
  { 99, "awp\\se\\daun.awp",           "awp\\se\\daunmasu.awp",           2, 1, 2, 640, 128, kAlways},
  {110, "awp\\pellow\\en.awp",         "awp\\pellow\\enmasu.awp",         0, 0, 0,   0,   0, For(1)},
  {111, "awp\\pellow\\kusari.awp",     "awp\\pellow\\kusarimasu.awp",     0, 0, 0,   0,   0, For(1)},
  {112, "awp\\efe\\gkefe.awp",         "awp\\efe\\gkefemasu.awp",         9, 9, 1, 200, 200, kAlways},
  {121, "awp\\se\\kemuri\\%d.awp",     "awp\\se\\kemuri\\%d_.awp",        0, 0, 0,   0,   0, kAlways, 17, 0},
  {139, "awp\\se\\hit\\%d.awp",        "awp\\se\\hit\\%d_.awp",           0, 0, 0,   0,   0, kAlways, 10, 0},
  {150, "awp\\se\\hit2\\%d.awp",       "awp\\se\\hit2\\%d_.awp",          0, 0, 0,   0,   0, kAlways, 18, 0},
  {170, "awp\\se\\kauntamoji.awp",     "awp\\se\\kauntamojimasu.awp",     2, 1, 2, 224,  32, kAlways},
  {172, "awp\\se\\gadogeiji.awp",      "awp\\se\\gadogeiji_.awp",         0, 0, 0,   0,   0, kAlways},
  {173, "awp\\efe\\tyouhi4.awp",       "awp\\efe\\tyouhi4_.awp",          8, 8, 1, 300, 300, kAlways},
  {181, "awp\\efe\\2.awp",             "awp\\efe\\2_.awp",                0, 0, 0,   0,   0, kAlways},
  {182, "awp\\efe\\siro.awp",          nullptr,                           0, 0, 0,   0,   0, kAlways},
  {183, "awp\\efe\\zanzan.awp",        "awp\\efe\\zanzan_.awp",           0, 0, 0,   0,   0, kAlways},
  {184, "awp\\efe\\zanzan2.awp",       "awp\\efe\\zanzan2_.awp",          0, 0, 0,   0,   0, kAlways},
  {185, "awp\\efe\\7.awp",             "awp\\efe\\7_.awp",                6, 6, 1, 128, 128, kAlways},
  {195, "awp\\efe\\8.awp",             "awp\\efe\\8_.awp",               16, 16, 1, 80,  80, kAlways},
  {211, "awp\\efe\\9.awp",             "awp\\efe\\9_.awp",                8, 8, 1, 144, 104, kAlways},
  {219, "awp\\efe\\10.awp",            "awp\\efe\\10_.awp",               4, 4, 1,  48,  56, kAlways},
  {223, "awp\\efe\\11.awp",            "awp\\efe\\11_.awp",               4, 4, 1, 300, 300, For(3)},
  {227, "awp\\efe\\12.awp",            "awp\\efe\\12_.awp",               4, 4, 1, 344, 240, For(3)},
  {231, "awp\\efe\\13.awp",            "awp\\efe\\13_.awp",               4, 4, 1,  64,  64, kAlways},
  {235, "awp\\efe\\14.awp",            "awp\\efe\\14_.awp",              10, 10, 1, 200, 200, kAlways},
  {245, "awp\\se\\tore\\mein.awp",     kOwn,                              0, 0, 0,   0,   0, kTraining},
  {246, "awp\\se\\tore\\ura.awp",      "awp\\se\\tore\\ura_.awp",         0, 0, 0,   0,   0, kTraining},
  {247, "awp\\se\\tore\\moji.awp",     kOwn,                             11, 1, 11, 128,  20, kTraining},
  {258, "awp\\se\\tore\\kuromoji.awp", "awp\\se\\tore\\moji.awp",        11, 1, 11, 128,  20, kTraining},
  {269, "awp\\se\\tore\\ba.awp",       nullptr,                           0, 0, 0,   0,   0, kTraining},
  {270, "awp\\efe\\denki.awp",         "awp\\efe\\denkimasu.awp",         4, 4, 1,  96,  96, kAlways},
  {274, "awp\\efe\\ganmajin.awp",      "awp\\efe\\ganmajin_.awp",         2, 2, 1, 256, 256, For(4)},
  {276, "awp\\mirrak\\tama.awp",       nullptr,                           0, 0, 0,   0,   0, For(4)},
  {277, "awp\\efe\\thefe.awp",         "awp\\efe\\thefe_.awp",            0, 0, 0,   0,   0, kAlways},
  {278, "awp\\se\\mp\\rgeji.awp",      "awp\\se\\mp\\rgeji_.awp",         0, 0, 0,   0,   0, kAlways},
  {279, "awp\\se\\mp\\rgeji2.awp",     "awp\\se\\mp\\rgeji2_.awp",        0, 0, 0,   0,   0, kAlways},
  {280, "awp\\se\\mp\\rgejinaka.awp",  "awp\\se\\mp\\rgejinaka_.awp",     0, 0, 0,   0,   0, kAlways},
  {281, "awp\\se\\mp\\rkazu.awp",      "awp\\se\\mp\\rkazu_.awp",         4, 4, 1,  20,  20, kAlways},
  {285, "awp\\se\\mp\\rgejisoto.awp",  "awp\\se\\mp\\rgejisoto_.awp",     0, 0, 0,   0,   0, kAlways},
  {286, "awp\\se\\mp\\rgejisoto2.awp", "awp\\se\\mp\\rgejisoto2_.awp",    0, 0, 0,   0,   0, kAlways},
  {287, "awp\\se\\mp\\sgeji.awp",      "awp\\se\\mp\\sgeji_.awp",         0, 0, 0,   0,   0, kAlways},
  {288, "awp\\se\\mp\\sgeji2.awp",     "awp\\se\\mp\\sgeji2_.awp",        0, 0, 0,   0,   0, kAlways},
  {289, "awp\\se\\mp\\sgeijinaka.awp", nullptr,                           0, 0, 0,   0,   0, kAlways},
  {290, "awp\\se\\mp\\smax.awp",       "awp\\se\\mp\\smax_.awp",          0, 0, 0,   0,   0, kAlways},
  {291, "awp\\efe\\Kemuri2.awp",       "awp\\efe\\Kemuri2_.awp",          9, 9, 1, 144, 104, kAlways},
  {300, "awp\\sennit\\skiffamoji.awp", kOwn,                              5, 5, 1, 160, 144, For(2)},
  {305, "awp\\sennit\\skiffa1.awp",    "awp\\sennit\\skiffa4.awp",        3, 2, 2, 320, 240, For(2)},
  {308, "awp\\sennit\\skiffa2.awp",    "awp\\sennit\\skiffa3.awp",        3, 2, 2, 240, 320, For(2)},
  {311, "awp\\se\\sutoku.awp",         "awp\\se\\sutoku_.awp",            4, 1, 4,  10,  14, kAlways},
  {315, "awp\\se\\bm.awp",             kOwn,                              8, 1, 8,  90,  18, kAlways},
  {323, "awp\\ostrel\\rumbal.awp",     "awp\\ostrel\\rumbal_.awp",        7, 7, 1, 300, 300, For(6)},
  {330, "awp\\garvin\\spindra.awp",    "awp\\garvin\\spindra_.awp",       0, 0, 0,   0,   0, For(7)},
  {331, "awp\\konte\\konte.awp",       "awp\\konte\\konte_.awp",          0, 0, 0,   0,   0, kStoryOrArcade},
  {332, "awp\\konte\\kazu.awp",        "awp\\konte\\kazu_.awp",          10, 5, 2, 128, 128, kStoryOrArcade},
  {342, "awp\\pellow\\rain.awp",       nullptr,                           0, 0, 0,   0,   0, For(1)},
  {343, "awp\\pellow\\rain2.awp",      nullptr,                           0, 0, 0,   0,   0, For(1)},
  {344, "awp\\se\\veknamae.awp",       kOwn,                              0, 0, 0,   0,   0, For(6)},
  {345, "awp\\se\\gk.awp",             "awp\\se\\gk_.awp",                7, 7, 1, 200, 200, kAlways},
};

// entry  picture  mask  tiles across down width height  when
constexpr PictureLoad kObjectPictures[] = {
  {  0, "awp\\tolvar\\ya.awp",                "awp\\tolvar\\yamasu.awp",                2, 2, 1, 128,  32, For(0)},
  {  2, "awp\\tolvar\\yaato.awp",             "awp\\tolvar\\yaatomasu.awp",             5, 5, 1, 100, 100, For(0)},
  {  7, "awp\\tolvar\\ya_effect1.awp",        "awp\\tolvar\\ya_effect1masu.awp",        4, 4, 1, 144, 160, For(0)},
  { 11, "awp\\tolvar\\yananame.awp",          "awp\\tolvar\\yananamemasu.awp",          2, 2, 1, 104,  64, For(0)},
  { 13, "awp\\tolvar\\yaeffect2.awp",         "awp\\tolvar\\yaeffect2masu.awp",         4, 4, 1, 144, 160, For(0)},
  { 17, "awp\\tolvar\\arkon2.awp",            "awp\\tolvar\\arkon2masu.awp",            4, 4, 1, 300, 300, For(0)},
  { 21, "awp\\tobi\\%02d.awp",                "awp\\tobi\\%02d_.awp",                   0, 0, 0,   0,   0, For(0, 6), 6, 1},
  { 27, "awp\\efe\\3.awp",                    "awp\\efe\\3_.awp",                       6, 6, 1, 128, 128, For(0, 6)},
  { 33, "awp\\efe\\5.awp",                    "awp\\efe\\5_.awp",                       0, 0, 0,   0,   0, For(0, 6)},
  { 34, "awp\\efe\\6.awp",                    "awp\\efe\\6_.awp",                       0, 0, 0,   0,   0, For(0, 6)},
  { 40, "awp\\pellow\\jin.awp",               "awp\\pellow\\jinmasu.awp",               8, 8, 1, 160, 160, For(1)},
  { 49, "awp\\pellow\\bimu.awp",              "awp\\pellow\\bimumasu.awp",              3, 1, 3, 360, 240, For(1)},
  { 52, "awp\\pellow\\kusari2.awp",           "awp\\pellow\\kusari2masu.awp",           8, 8, 1,  48, 328, For(1)},
  { 60, "awp\\pellow\\kusari2_effect.awp",    "awp\\pellow\\kusari2_effectmasu.awp",    9, 9, 1,  48, 328, For(1)},
  { 80, "awp\\mirrak\\gannma.awp",            "awp\\mirrak\\gannma_.awp",               0, 0, 0,   0,   0, For(4)},
  { 81, "awp\\mirrak\\tobi.awp",              "awp\\mirrak\\tobi_.awp",                 4, 4, 1, 300, 300, For(4)},
  { 85, "awp\\mirrak\\tyoutboi.awp",          "awp\\mirrak\\tyoutboi_.awp",             2, 2, 1, 400, 256, For(4)},
  {100, "awp\\tobi\\07.awp",                  "awp\\tobi\\07_.awp",                     0, 0, 0,   0,   0, For(6)},
  {101, "awp\\tobi\\08.awp",                  "awp\\tobi\\08_.awp",                     6, 3, 2, 200, 200, For(6)},
  {107, "awp\\tobi\\09.awp",                  "awp\\tobi\\09_.awp",                     9, 4, 3, 110,  83, For(7)},
  {116, "awp\\tobi\\10.awp",                  "awp\\tobi\\10_.awp",                     3, 2, 2, 200, 200, For(7)},
  {119, "awp\\tobi\\11.awp",                  "awp\\tobi\\11_.awp",                     9, 2, 5, 320, 320, For(7)},
};
// clang-format on

// Cut-in (entries 3 / 4) and face (101 / 102) by character; nullptr = nothing for that character.
struct PlayerPictures {
  const char* cutIn;
  const char* cutInMask;
  const char* face;
  const char* faceMask;
};

// clang-format off
constexpr PlayerPictures kPlayerPictures[kCharacterCount] = {
  {"awp\\tolvar\\katto1.awp", "awp\\tolvar\\kattomasu.awp", "awp\\tolvar\\kao.awp", "awp\\tolvar\\kaomasu.awp"},
  {"awp\\pellow\\kato.awp",   "awp\\pellow\\katomasu.awp",  "awp\\pellow\\kao.awp", "awp\\pellow\\kaomasu.awp"},
  {nullptr, nullptr, "awp\\sennit\\kao.awp", "awp\\sennit\\kaomasu.awp"},
  {nullptr, nullptr, "awp\\dunmor\\kao.awp", "awp\\dunmor\\kaomasu.awp"},
  {nullptr, nullptr, "awp\\mirrak\\kao.awp", "awp\\mirrak\\kaomasu.awp"},
  {nullptr, nullptr, nullptr, nullptr},  // the pair has neither
  {nullptr, nullptr, "awp\\ostrel\\kao.awp", "awp\\ostrel\\kaomasu.awp"},
  {nullptr, nullptr, "awp\\garvin\\kao.awp", "awp\\garvin\\kaomasu.awp"},
};
// clang-format on
constexpr int kCutInEntry[kPlayerCount] = {3, 4};
constexpr int kFaceEntry[kPlayerCount] = {101, 102};

// Which character's dialogue portrait each of entries 0-12 is.
constexpr int kPortraitCharacter[] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6, 7};

// Throw-overlay picture blocks: first colour set, and the second one loaded in a mirror match. The first
// blocks of ostrel and garvin share entries with the second blocks of tolvar and pellow; a battle never
// loads both, since a second block needs both players on that character. The pair has none.
struct ThrowBlocks {
  int character;
  const char* folder;
  int base;
  const char* secondFolder;
  int secondBase;
};

// clang-format off
constexpr ThrowBlocks kThrowBlocks[] = {
  {0, "tolvar",   0, "tolvar2", 300},
  {1, "pellow",  50, "pellow2", 350},
  {2, "sennit", 100, "sennit2", 400},
  {3, "dunmor", 150, "dunmor2", 450},
  {4, "mirrak", 200, "mirrak2", 500},
  {6, "ostrel", 300, "ostrel2", 600},
  {7, "garvin", 350, "garvin2", 650},
};
// clang-format on

bool IsCharacter(int id) { return id >= 0 && id < kCharacterCount; }

bool Present(int id) { return fighters[0].characterId == id || fighters[1].characterId == id; }

bool Wanted(unsigned when) {
  if (when == kAlways) return true;
  if ((when & kTraining) != 0) return trainingMode == 1;
  if ((when & kStoryOrArcade) != 0) return StoryOrArcade();
  for (int id = 0; id < kCharacterCount; id++) {
    if ((when & For(id)) != 0 && Present(id)) return true;
  }
  return false;
}

// The file names of a batch of masked pictures (picture k and its mask), made from printf formats, loaded
// into consecutive table entries in one go.
struct MaskedBatch {
  static constexpr int kMost = kEffectPictureCount;
  static constexpr int kNameLength = 64;
  char pictures[kMost][kNameLength];
  char masks[kMost][kNameLength];
  const char* pictureNames[kMost];
  const char* maskNames[kMost];
  int count = 0;
};

// Adds picture and mask names to the batch; the formats may take the number n.
void AddToBatch(MaskedBatch* batch, const char* pictureFormat, const char* maskFormat, const char* folder, int n) {
  const int k = batch->count++;
  if (folder != nullptr) {
    std::snprintf(batch->pictures[k], MaskedBatch::kNameLength, pictureFormat, folder, n);
    std::snprintf(batch->masks[k], MaskedBatch::kNameLength, maskFormat, folder, n);
  } else {
    std::snprintf(batch->pictures[k], MaskedBatch::kNameLength, pictureFormat, n);
    std::snprintf(batch->masks[k], MaskedBatch::kNameLength, maskFormat, n);
  }
  batch->pictureNames[k] = batch->pictures[k];
  batch->maskNames[k] = batch->masks[k];
}

void LoadBatch(const MaskedBatch& batch, int32_t* handles, bool ahead = false) {
  if (ahead) {
    DecodeMaskedImagesAhead(batch.count, batch.pictureNames, batch.maskNames);
  } else {
    LoadMaskedImages(batch.count, batch.pictureNames, batch.maskNames, handles);
  }
}

void AddPicture(PictureBatch* pictures, const char* picture, const char* mask, int32_t* handle) {
  if (mask == nullptr) {
    pictures->AddImage(picture, handle);
  } else {
    pictures->AddMaskedImage(picture, mask == kOwn ? picture : mask, handle);
  }
}

void Load(const PictureLoad& row, int* table, PictureBatch* pictures) {
  if (!Wanted(row.when)) return;
  const char* mask = row.mask == kOwn ? row.picture : row.mask;
  if (row.tiles > 0) {
    pictures->AddMaskedImageTiles(row.picture, mask, row.tiles, row.across, row.down, row.width, row.height,
                                  &table[row.entry]);
  } else if (row.series > 0) {
    MaskedBatch batch;
    for (int k = 0; k < row.series; k++) AddToBatch(&batch, row.picture, row.mask, nullptr, row.first + k);
    for (int k = 0; k < batch.count; k++) {
      pictures->AddMaskedImage(batch.pictureNames[k], batch.maskNames[k], &table[row.entry + k]);
    }
  } else {
    AddPicture(pictures, row.picture, row.mask, &table[row.entry]);
  }
}

template <size_t N>
constexpr bool FitsIn(const PictureLoad (&rows)[N], int size) {
  for (const PictureLoad& r : rows) {
    const int count = r.tiles > 0 ? r.tiles : (r.series > 0 ? r.series : 1);
    if (r.entry < 0 || r.entry + count > size) return false;
  }
  return true;
}
static_assert(FitsIn(kSharedPictures, kBattleSceneImageCount));
static_assert(FitsIn(kObjectPictures, kObjectImageCount));

// The stage's background layers: entry 0 (also the fade overlay), 1 and, on the first stage, 32.
void LoadStagePictures(PictureBatch* pictures, int stage) {
  const int s = stage;
  if (backgroundDetail != 1) {
    // One plain picture per stage; the dialogue band is plain white.
    if (s >= 0 && s <= 8 && s != 1) {
      char picture[64];
      std::snprintf(picture, sizeof picture, "awp\\haikei\\kani\\%d.awp", s + 1);
      pictures->AddImage(picture, &sceneImages[0]);
    }
    pictures->AddImage("awp\\efe\\siro.awp", &sceneImages[1]);
    return;
  }
  if (s == 0) {
    pictures->AddMaskedImage("awp\\haikei\\1.awp", "awp\\haikei\\1masu.awp", &sceneImages[0]);
    pictures->AddImage("awp\\haikei\\1_.awp", &sceneImages[1]);
    pictures->AddMaskedImage("awp\\haikei\\1_2.awp", "awp\\haikei\\1_2.awp", &sceneImages[32]);
  } else if (s == 2) {
    pictures->AddMaskedImage("awp\\haikei\\3-1.awp", "awp\\haikei\\3-1_.awp", &sceneImages[0]);
    pictures->AddImage("awp\\haikei\\3-2.awp", &sceneImages[1]);
  } else if (s == 3) {
    pictures->AddMaskedImage("awp\\haikei\\4-1.awp", "awp\\haikei\\4-1_.awp", &sceneImages[0]);
    pictures->AddImage("awp\\haikei\\4-2.awp", &sceneImages[1]);
  } else if (s >= 4 && s <= 8) {
    char picture[64];
    char mask[64];
    char layer[64];
    std::snprintf(picture, sizeof picture, "awp\\haikei\\%d.awp", s + 1);
    std::snprintf(mask, sizeof mask, "awp\\haikei\\%d_.awp", s + 1);
    std::snprintf(layer, sizeof layer, "awp\\haikei\\%d-2.awp", s + 1);
    pictures->AddMaskedImage(picture, mask, &sceneImages[0]);
    pictures->AddImage(layer, &sceneImages[1]);
  }
}

void LoadPlayerPictures(int player, PictureBatch* batch) {
  const int id = fighters[player].characterId;
  if (!IsCharacter(id)) return;
  const PlayerPictures& pictures = kPlayerPictures[id];
  if (pictures.cutIn != nullptr) {
    batch->AddMaskedImage(pictures.cutIn, pictures.cutInMask, &sceneImages[kCutInEntry[player]]);
  }
  if (pictures.face != nullptr) {
    batch->AddMaskedImage(pictures.face, pictures.faceMask, &sceneImages[kFaceEntry[player]]);
  }
}

void LoadPortraits(PictureBatch* pictures) {
  for (int k = 0; k < static_cast<int>(std::size(kPortraitCharacter)); k++) {
    if (!Present(kPortraitCharacter[k])) continue;
    char picture[64];
    char mask[64];
    std::snprintf(picture, sizeof picture, "awp\\kaiwa\\%d.awp", k);
    std::snprintf(mask, sizeof mask, "awp\\kaiwa\\%d_.awp", k);
    pictures->AddMaskedImage(picture, mask, &portraitImages[k]);
  }
}

// Each loader of a batch of masked pictures below either loads it or (ahead) starts decoding it ahead.
void LoadThrowBlock(const char* folder, int base, bool ahead) {
  MaskedBatch batch;
  for (int n = 0; n < kThrowImageBlock; n++) {
    AddToBatch(&batch, "awp\\nage\\%s\\%d.awp", "awp\\nage\\%s\\%d_.awp", folder, n);
  }
  LoadBatch(batch, &throwImages[base], ahead);
}

void LoadThrowImages(bool ahead) {
  const bool mirror = fighters[0].characterId == fighters[1].characterId;
  for (const ThrowBlocks& b : kThrowBlocks) {
    if (!Present(b.character)) continue;
    // Tolvar's second block goes first; everyone else's first block does.
    if (mirror && b.character == kCharacterTolvar) LoadThrowBlock(b.secondFolder, b.secondBase, ahead);
    LoadThrowBlock(b.folder, b.base, ahead);
    if (mirror && b.character != kCharacterTolvar) LoadThrowBlock(b.secondFolder, b.secondBase, ahead);
  }
}

// Effect-layer pictures by effect sprite number; most numbers have no file. Sennit has none at all.
void LoadEffectSprites(int player, const char* folder, int id, bool ahead) {
  if (id == kCharacterSennit) return;
  MaskedBatch batch;
  for (int n = 0; n < kEffectPictureCount; n++) {
    AddToBatch(&batch, "awp\\%s\\efe\\%d.awp", "awp\\%s\\efe\\%d_.awp", folder, n);
  }
  LoadBatch(batch, fighterEffectSprites[player], ahead);
}

// The files of a player's sprite sheet: the second colour set for player two in a mirror match. False when
// the slot holds no fighter.
struct SheetFiles {
  char sizes[64];
  char pictures[64];
  char masks[64];
};

bool SheetFilesOf(int player, SheetFiles* files) {
  const int id = fighters[player].characterId;
  const char* folder = CharacterImageFolder(id);
  if (folder == nullptr) return false;
  const bool secondColour = player == 1 && fighters[0].characterId == id;
  const char* sheet = "00.awp";
  if (secondColour) sheet = id == kCharacterDunmor || id == kCharacterPair ? "00_2.awp" : "01.awp";
  std::snprintf(files->sizes, sizeof files->sizes, "awp\\%s\\01.dat", folder);
  std::snprintf(files->pictures, sizeof files->pictures, "awp\\%s\\%s", folder, sheet);
  std::snprintf(files->masks, sizeof files->masks, "awp\\%s\\11.awp", folder);
  return true;
}

constexpr SheetFiles kPartnerSheet = {"awp\\tissel\\01.dat", "awp\\tissel\\00.awp", "awp\\tissel\\11.awp"};

// A player's sprite sheet, the pair's second figure's sheet, and the effect pictures.
void LoadPlayerAssets(int player) {
  for (int i = 0; i < kFighterSpriteCount; i++) {
    fighterSprites[player][i] = -1;
    partnerSprites[player][i] = -1;
    fighterEffectSprites[player][i] = -1;
  }
  SheetFiles files;
  if (!SheetFilesOf(player, &files)) return;  // no fighter in this slot: nothing to show
  const int id = fighters[player].characterId;
  LoadFighterSpriteSheet(files.sizes, files.pictures, files.masks, player);
  if (id == kCharacterPair) {
    LoadPartnerSpriteSheet(kPartnerSheet.sizes, kPartnerSheet.pictures, kPartnerSheet.masks, player);
  }
  LoadEffectSprites(player, CharacterImageFolder(id), id, false);
}

// The shared pictures of a battle on this stage, in the order they are read.
void AddBattleImages(PictureBatch* pictures, int stage) {
  LoadStagePictures(pictures, stage);
  for (const PictureLoad& row : kSharedPictures) Load(row, sceneImages, pictures);
  LoadPlayerPictures(0, pictures);
  LoadPlayerPictures(1, pictures);
  for (const PictureLoad& row : kObjectPictures) Load(row, objectImages, pictures);
  LoadPortraits(pictures);
}

}  // namespace

void LoadBattleImages() {
  // Whatever the earlier scenes left in these tables names pictures that are gone.
  for (int i = 0; i < kBattleSceneImageCount; i++) sceneImages[i] = -1;
  for (int& h : objectImages) h = -1;
  for (int& h : portraitImages) h = -1;

  // Read in this order and decoded side by side (or taken from what was decoded ahead), so the first frame
  // of the VS screen carries them all.
  PictureBatch pictures;
  AddBattleImages(&pictures, stageIndex);
  pictures.Load();
}

void DecodeBattleImagesAhead(int stage) {
  PictureBatch pictures;
  AddBattleImages(&pictures, stage);
  pictures.DecodeAhead(true);
}

void LoadPlayerOneAssets() {
  LoadPlayerAssets(0);
  for (int& h : throwImages) h = -1;
  LoadThrowImages(false);
}

void LoadPlayerTwoAssets() { LoadPlayerAssets(1); }

void DecodePlayerPicturesAhead(int player) {
  if (player != 0 && player != 1) return;
  const int id = fighters[player].characterId;
  const char* folder = CharacterImageFolder(id);
  if (folder != nullptr) LoadEffectSprites(player, folder, id, true);
  if (player == 0) LoadThrowImages(true);  // player one's stage loads them after its effect pictures
}

void DecodePlayerSheetAhead(int player, bool secondFigure) {
  if (player != 0 && player != 1) return;
  SheetFiles files;
  if (!SheetFilesOf(player, &files)) return;
  if (!secondFigure) {
    DecodeSpriteSheetAhead(files.sizes, files.pictures, files.masks);
  } else if (fighters[player].characterId == kCharacterPair) {
    DecodeSpriteSheetAhead(kPartnerSheet.sizes, kPartnerSheet.pictures, kPartnerSheet.masks);
  }
}
