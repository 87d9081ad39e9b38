// The placeholder tree read through the game's own loaders and the kit's decoders: every kind of file
// decodes, and tile sheets cut into the tiles the loaders ask for.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kit/kit.h"
#include "shell/loaders.h"
#include "tests/support/temp_dir.h"

namespace {

// Every path in the tables below is relative to the tree the build makes, which is why the fixture
// makes this folder the working one.
const std::string kTree = std::string(CORVANE_BINARY_DIR) + "/assets";

// Each test gets a headless kit started in SetUp and the library ended in TearDown, so the loaders
// run without a window on the tree's files.
class AssetLoading : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(KitInitHeadless(), 0); }
  void TearDown() override { EndLibrary(); }
  // As a member, the working-folder switch is constructed before SetUp runs, so the kit starts up
  // with the tree already as the current folder.
  ScopedWorkingDir cwd_{kTree};
};

// One tile-sheet load: the picture and its mask, how many tiles to take, the sheet's layout as
// columns (across) by rows (down), and the size each tile must come out at.
struct TileLoad {
  const char* picture;
  const char* mask;  // the picture itself when it is its own mask
  // The count may be less than across times down: opmoji.awp is laid out 4 by 3, twelve cells, but
  // only 10 tiles are asked for. No row asks for more than 16 tiles, the size of the handle array
  // in the test.
  int count, across, down, w, h;
};

// clang-format off
const TileLoad kTileLoads[] = {
  {"awp\\se\\fps.awp",               "awp\\se\\fps.awp",                10, 10, 1, 32,  38},
  {"awp\\taitoru\\moji.awp",         "awp\\taitoru\\mojimasu.awp",      7,  1,  7, 160, 48},
  {"awp\\taitoru\\moji2.awp",        "awp\\taitoru\\moji2_.awp",        7,  1,  7, 160, 48},
  {"awp\\taitoru\\opmoji.awp",       "awp\\taitoru\\opmoji2.awp",       10, 4,  3, 100, 32},
  {"awp\\taitoru\\opmoji.awp",       "awp\\taitoru\\opmoji.awp",        10, 4,  3, 100, 32},
  {"awp\\kyarasere\\kasoru.awp",     "awp\\kyarasere\\kasoru_mask.awp", 2,  2,  1, 60,  72},
  {"awp\\kyarasere\\modo.awp",       "awp\\kyarasere\\modomasu.awp",    2,  1,  2, 240, 44},
  {"awp\\hroru\\moji.awp",           "awp\\hroru\\moji.awp",            8,  1,  8, 320, 32},
  {"awp\\se\\kaisimoji.awp",         "awp\\se\\kaisimojimasu.awp",      2,  1,  2, 640, 128},
  {"awp\\efe\\gefekuto.awp",         "awp\\efe\\gefekutomasu.awp",      5,  5,  1, 80,  108},
  {"awp\\se\\hpgeiji.awp",           "awp\\se\\hpgeijimasu.awp",        4,  1,  4, 202, 14},
  {"awp\\se\\hitkazu.awp",           "awp\\se\\hitkazumasu.awp",        10, 10, 1, 50,  80},
  {"awp\\se\\dawn_effect.awp",       "awp\\se\\dawn_effect.awp",        4,  4,  1, 272, 80},
  {"awp\\efe\\k'.awp",               "awp\\efe\\k'masu.awp",            8,  8,  1, 80,  80},
  {"awp\\efe\\hite1.awp",            "awp\\efe\\hite1masu.awp",         6,  6,  1, 100, 100},
  {"awp\\efe\\blefe.awp",            "awp\\efe\\blefemasu.awp",         4,  4,  1, 100, 100},
  {"awp\\se\\daun.awp",              "awp\\se\\daunmasu.awp",           2,  1,  2, 640, 128},
  {"awp\\efe\\gkefe.awp",            "awp\\efe\\gkefemasu.awp",         9,  9,  1, 200, 200},
  {"awp\\se\\kauntamoji.awp",        "awp\\se\\kauntamojimasu.awp",     2,  1,  2, 224, 32},
  {"awp\\efe\\tyouhi4.awp",          "awp\\efe\\tyouhi4_.awp",          8,  8,  1, 300, 300},
  {"awp\\efe\\7.awp",                "awp\\efe\\7_.awp",                6,  6,  1, 128, 128},
  {"awp\\efe\\8.awp",                "awp\\efe\\8_.awp",                16, 16, 1, 80,  80},
  {"awp\\efe\\9.awp",                "awp\\efe\\9_.awp",                8,  8,  1, 144, 104},
  {"awp\\efe\\10.awp",               "awp\\efe\\10_.awp",               4,  4,  1, 48,  56},
  {"awp\\efe\\11.awp",               "awp\\efe\\11_.awp",               4,  4,  1, 300, 300},
  {"awp\\efe\\12.awp",               "awp\\efe\\12_.awp",               4,  4,  1, 344, 240},
  {"awp\\efe\\13.awp",               "awp\\efe\\13_.awp",               4,  4,  1, 64,  64},
  {"awp\\efe\\14.awp",               "awp\\efe\\14_.awp",               10, 10, 1, 200, 200},
  {"awp\\se\\tore\\moji.awp",        "awp\\se\\tore\\moji.awp",         11, 1,  11, 128, 20},
  {"awp\\se\\tore\\kuromoji.awp",    "awp\\se\\tore\\moji.awp",         11, 1,  11, 128, 20},
  {"awp\\efe\\denki.awp",            "awp\\efe\\denkimasu.awp",         4,  4,  1, 96,  96},
  {"awp\\efe\\ganmajin.awp",         "awp\\efe\\ganmajin_.awp",         2,  2,  1, 256, 256},
  {"awp\\se\\mp\\rkazu.awp",         "awp\\se\\mp\\rkazu_.awp",         4,  4,  1, 20,  20},
  {"awp\\efe\\Kemuri2.awp",          "awp\\efe\\Kemuri2_.awp",          9,  9,  1, 144, 104},
  {"awp\\sennit\\skiffamoji.awp",    "awp\\sennit\\skiffamoji.awp",     5,  5,  1, 160, 144},
  {"awp\\sennit\\skiffa1.awp",       "awp\\sennit\\skiffa4.awp",        3,  2,  2, 320, 240},
  {"awp\\sennit\\skiffa2.awp",       "awp\\sennit\\skiffa3.awp",        3,  2,  2, 240, 320},
  {"awp\\se\\sutoku.awp",            "awp\\se\\sutoku_.awp",            4,  1,  4, 10,  14},
  {"awp\\se\\bm.awp",                "awp\\se\\bm.awp",                 8,  1,  8, 90,  18},
  {"awp\\ostrel\\rumbal.awp",        "awp\\ostrel\\rumbal_.awp",        7,  7,  1, 300, 300},
  {"awp\\konte\\kazu.awp",           "awp\\konte\\kazu_.awp",           10, 5,  2, 128, 128},
  {"awp\\se\\gk.awp",                "awp\\se\\gk_.awp",                7,  7,  1, 200, 200},
  {"awp\\tolvar\\ya.awp",            "awp\\tolvar\\yamasu.awp",         2,  2,  1, 128, 32},
  {"awp\\tolvar\\yaato.awp",         "awp\\tolvar\\yaatomasu.awp",      5,  5,  1, 100, 100},
  {"awp\\tolvar\\ya_effect1.awp",    "awp\\tolvar\\ya_effect1masu.awp", 4,  4,  1, 144, 160},
  {"awp\\tolvar\\yananame.awp",      "awp\\tolvar\\yananamemasu.awp",   2,  2,  1, 104, 64},
  {"awp\\tolvar\\yaeffect2.awp",     "awp\\tolvar\\yaeffect2masu.awp",  4,  4,  1, 144, 160},
  {"awp\\tolvar\\arkon2.awp",        "awp\\tolvar\\arkon2masu.awp",     4,  4,  1, 300, 300},
  {"awp\\efe\\3.awp",                "awp\\efe\\3_.awp",                6,  6,  1, 128, 128},
  {"awp\\pellow\\jin.awp",           "awp\\pellow\\jinmasu.awp",        8,  8,  1, 160, 160},
  {"awp\\pellow\\bimu.awp",          "awp\\pellow\\bimumasu.awp",       3,  1,  3, 360, 240},
  {"awp\\pellow\\kusari2.awp",       "awp\\pellow\\kusari2masu.awp",    8,  8,  1, 48,  328},
  {"awp\\pellow\\kusari2_effect.awp","awp\\pellow\\kusari2_effectmasu.awp", 9, 9, 1, 48, 328},
  {"awp\\mirrak\\tobi.awp",          "awp\\mirrak\\tobi_.awp",          4,  4,  1, 300, 300},
  {"awp\\mirrak\\tyoutboi.awp",      "awp\\mirrak\\tyoutboi_.awp",      2,  2,  1, 400, 256},
  {"awp\\tobi\\08.awp",              "awp\\tobi\\08_.awp",              6,  3,  2, 200, 200},
  {"awp\\tobi\\09.awp",              "awp\\tobi\\09_.awp",              9,  4,  3, 110, 83},
  {"awp\\tobi\\10.awp",              "awp\\tobi\\10_.awp",              3,  2,  2, 200, 200},
  {"awp\\tobi\\11.awp",              "awp\\tobi\\11_.awp",              9,  2,  5, 320, 320},
};

// Single pictures, with their masks ("" = loaded without a mask).
const char* const kPictureLoads[][2] = {
  {"awp\\se\\fpsm.awp", "awp\\se\\fpsm.awp"},     {"awp\\taitoru\\moto.awp", ""},
  {"awp\\taitoru\\rain.awp", "awp\\taitoru\\rain_.awp"}, {"awp\\taitoru\\opwaku.awp", "awp\\taitoru\\opwaku_.awp"},
  {"awp\\taitoru\\opmoto.awp", ""},                {"awp\\kyarasere\\character_select.awp", ""},
  {"awp\\kyarasere\\ura.awp", ""},                 {"awp\\kyarasere\\vekkao.awp", ""},
  {"awp\\kyarasere\\select_quellis.awp", "awp\\kyarasere\\select_quellis_mask.awp"},
  {"awp\\kyarasere\\pel.awp", "awp\\kyarasere\\pel_.awp"}, {"awp\\vs\\moto.awp", ""},
  {"awp\\hroru\\1.awp", ""},                       {"awp\\hroru\\9.awp", ""},
  {"awp\\hroru\\waku.awp", "awp\\hroru\\waku_.awp"}, {"awp\\konte\\gemuoba.awp", ""},
  {"awp\\ed\\1.awp", ""},                          {"awp\\ed\\2.awp", "awp\\ed\\2.awp"},
  {"awp\\haikei\\1.awp", "awp\\haikei\\1masu.awp"}, {"awp\\haikei\\1_.awp", ""},
  {"awp\\haikei\\1_2.awp", "awp\\haikei\\1_2.awp"}, {"awp\\haikei\\2.awp", "awp\\haikei\\2_.awp"},
  {"awp\\haikei\\2-8.awp", "awp\\haikei\\2-8_.awp"}, {"awp\\haikei\\3-1.awp", "awp\\haikei\\3-1_.awp"},
  {"awp\\haikei\\4-2.awp", ""},                    {"awp\\haikei\\7.awp", "awp\\haikei\\7_.awp"},
  {"awp\\haikei\\9-2.awp", ""},                    {"awp\\haikei\\kani\\9.awp", ""},
  {"awp\\efe\\siro.awp", ""},                      {"awp\\se\\monsyou.awp", "awp\\se\\monsyoumasu.awp"},
  {"awp\\se\\tore\\mein.awp", "awp\\se\\tore\\mein.awp"}, {"awp\\se\\tore\\ba.awp", ""},
  {"awp\\se\\mp\\sgeijinaka.awp", ""},             {"awp\\se\\veknamae.awp", "awp\\se\\veknamae.awp"},
  {"awp\\se\\kemuri\\0.awp", "awp\\se\\kemuri\\0_.awp"}, {"awp\\se\\hit2\\17.awp", "awp\\se\\hit2\\17_.awp"},
  {"awp\\tobi\\06.awp", "awp\\tobi\\06_.awp"},     {"awp\\tolvar\\katto1.awp", "awp\\tolvar\\kattomasu.awp"},
  {"awp\\dunmor\\kao.awp", "awp\\dunmor\\kaomasu.awp"}, {"awp\\mirrak\\tama.awp", ""},
  {"awp\\konte\\konte.awp", "awp\\konte\\konte_.awp"}, {"awp\\kaiwa\\0.awp", "awp\\kaiwa\\0_.awp"},
  {"awp\\tyuukan\\1.awp", ""},                     {"awp\\nage\\tolvar2\\0.awp", "awp\\nage\\tolvar2\\0_.awp"},
  {"awp\\mallek\\efe\\0.awp", "awp\\mallek\\efe\\0_.awp"},
};
// clang-format on

TEST_F(AssetLoading, TileSheetsCutIntoTheirTiles) {
  // Each sheet is loaded, its tiles checked, and every image deleted before the next sheet, so the
  // handles of one sheet never stand for another's tiles.
  for (const TileLoad& t : kTileLoads) {
    // Sixteen slots, as many as the largest count in the table (awp\efe\8.awp, 16 across in one
    // row).
    int32_t handles[16];
    // Pre-filled with -1 so a slot the loader leaves unset holds a known value rather than an
    // indeterminate one.
    for (int32_t& h : handles) h = -1;
    // The tile loader reports success as 1; ASSERT ends the test at the first sheet that does not
    // load, naming its picture, since its handles are then meaningless.
    ASSERT_EQ(LoadMaskedImageTiles(t.picture, t.mask, t.count, t.across, t.down, t.w, t.h, handles), 1) << t.picture;
    for (int i = 0; i < t.count; ++i) {
      int w = 0, h = 0;
      // GetImageSize reports success as 0; only the first count handles are looked at, in the
      // order the loader filled them.
      ASSERT_EQ(GetImageSize(handles[i], &w, &h), 0) << t.picture << " tile " << i;
      // Every tile must be exactly the size the row asks for: fps.awp, for example, must give ten
      // tiles of 32 by 38 cut from one row of ten.
      EXPECT_EQ(w, t.w) << t.picture;
      EXPECT_EQ(h, t.h) << t.picture;
    }
    // Deleting the images here also keeps the loaded total from growing over the whole table.
    DeleteAllImages();
  }
}

// Unlike the tile test, this one keeps going past a failure with EXPECT and never deletes images
// between loads; the library's end in TearDown comes after all of them.
TEST_F(AssetLoading, PicturesDecodeWithTheirMasks) {
  for (const auto& p : kPictureLoads) {
    // An empty mask string selects the plain loader; any other selects the masked one, whose mask
    // may be the picture itself, as for fpsm.awp.
    const int handle = p[1][0] == '\0' ? LoadImageFile(p[0]) : LoadMaskedImage(p[0], p[1]);
    int w = 0, h = 0;
    // A load that failed shows here as GetImageSize not reporting 0 for the handle it gave.
    EXPECT_EQ(GetImageSize(handle, &w, &h), 0) << p[0];
    // The product catches a decode that came out with zero width or zero height as well as one
    // left at the initial 0 by 0.
    EXPECT_GT(w * h, 0) << p[0];
  }
}

// Effect sounds and voices go through the plain sound loader, which gives a handle of 0 or more;
// the list mixes .WAV, .wav and .ogg names and several folders.
TEST_F(AssetLoading, SoundsDecodeThroughTheirLoaders) {
  for (const char* sound : {"wave\\se\\25.WAV", "wave\\se\\kiru4.WAV", "wave\\se\\39.wav", "wave\\system\\04.ogg",
                            "wave\\tolvar\\7.ogg", "wave\\gravak\\20.ogg", "wave\\mirrak\\00.ogg"}) {
    EXPECT_GE(LoadSoundFile(sound), 0) << sound;
  }
  // Music is read through its own loader: each of these files must load through
  // LoadComplementedSound.
  for (const char* music : {"wave\\music\\01.ogg", "wave\\music\\04.ogg", "wave\\music\\08.ogg"}) {
    EXPECT_GE(LoadComplementedSound(music), 0) << music;
    // The same file through the plain loader must give -1, so the test also shows the music is not
    // stored as a file the plain loader accepts.
    EXPECT_EQ(LoadSoundFile(music), -1) << music << " is stored complemented";
  }
}

}  // namespace
