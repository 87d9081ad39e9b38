// The placeholder asset tree that the build makes: the files the loaders need, in their stored forms and
// sizes, and the same bytes on every run.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "common/character_sprites.h"
#include "common/fighter_record.h"
#include "tests/tools/tree_files.h"

namespace {

namespace fs = std::filesystem;

// Reads four bytes starting at `at` as a big-endian number, so 00 00 01 BA gives 0x000001BA; the
// caller must make sure `at + 3` is inside the vector.
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// Reads four bytes as little-endian and casts the result to signed, so the tables' negative
// markers come back negative: FF FF FF FF gives -1, not 4294967295.
int32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int32_t>(uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
                              uint32_t{b[at + 3]} << 24);
}

bool IsPng(const std::vector<uint8_t>& b, size_t at = 0) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // A length of 24 bytes covers the signature and also the width and height that PngSize reads at
  // offsets 16 to 23, so a true answer here lets PngSize read them in range.
  if (b.size() < at + 24) return false;
  for (int i = 0; i < 8; ++i) {
    if (b[at + i] != kSignature[i]) return false;
  }
  return true;
}

// Width and height from a PNG's header chunk.
std::pair<int, int> PngSize(const std::vector<uint8_t>& b, size_t at = 0) {
  // The eight-byte signature, the chunk length and the chunk type come before the header chunk's
  // data, so width starts at offset 16 and height at 20, both big-endian as PNG stores them.
  return {static_cast<int>(Be32(b, at + 16)), static_cast<int>(Be32(b, at + 20))};
}

// One fighter's place in the tree: its folder under awp, the base path its three data tables
// share, the file name of its second sprite sheet ("" makes the test reuse the first sheet), and
// the index into kCharacterSpriteSizes.
struct FighterFiles {
  const char* awp;
  const char* dat;
  const char* secondSheet;
  int character;  // whose sprite size the game gives the record (the second figure takes the pair's)
};

// clang-format off
const FighterFiles kFighters[] = {
  {"tolvar", "dat\\tolvar\\pesk",     "01.awp",   kCharacterTolvar},
  {"pellow", "dat\\pellow\\pellow",   "01.awp",   kCharacterPellow},
  {"sennit", "dat\\sennit\\sennit",   "01.awp",   kCharacterSennit},
  {"dunmor", "dat\\dunmor\\trog",     "00_2.awp", kCharacterDunmor},
  {"mirrak", "dat\\mirrak\\mirrak",   "01.awp",   kCharacterMirrak},
  {"mallek", "dat\\mallek\\mallek",   "00_2.awp", kCharacterPair},
  {"ostrel", "dat\\ostrel\\vek",      "01.awp",   kCharacterOstrel},
  {"garvin", "dat\\garvin\\garvin",   "01.awp",   kCharacterGarvin},
  {"tissel", "dat\\tissel\\tissel",   "",         kCharacterPair},
};
// clang-format on

TEST(MakeAssets, TreeIsComplete) { EXPECT_TRUE(fs::exists(kTree / ".complete")) << "the build makes the tree"; }

TEST(MakeAssets, DataTablesHaveTheSizesTheBattleReads) {
  for (const FighterFiles& f : kFighters) {
    const std::string base = f.dat;
    // The box table is 4 planes of 500 sprites by 20 boxes by 4 bytes, which is 4 × 40000 =
    // 160000.
    EXPECT_EQ(fs::file_size(InTree(base + ".dat")), 160000u) << base << " box table";
    // The frame table is 3 planes of 500 rows by 100 columns by 4 bytes, which is 3 × 200000 =
    // 600000.
    EXPECT_EQ(fs::file_size(InTree(base + "e.dat")), 600000u) << base << " frame table";
    // tissel is the one fighter whose effect-layer table is not checked.
    if (std::string(f.awp) != "tissel") {
      EXPECT_EQ(fs::file_size(InTree(base + "efe.dat")), 2400000u) << base << " effect-layer table";
    }
  }
  EXPECT_EQ(fs::file_size(InTree("dat\\se\\nage.dat")), 7200000u);
  // Settings files are the game's to write; the tree leaves them out so the defaults apply.
  for (const char* settings : {"op.dat", "game.dat", "config.dat", "dat/se/vek.dat"}) {
    EXPECT_FALSE(fs::exists(kTree / settings)) << settings;
  }
}

TEST(MakeAssets, SpriteSheetsSplitIntoFiveHundredPicturesWithMasksOfTheSameSize) {
  for (const FighterFiles& f : kFighters) {
    const std::string dir = std::string("awp\\") + f.awp + "\\";
    // 01.dat holds one little-endian int32 byte count for each of the 500 sprites, so it is 500 ×
    // 4 = 2000 bytes.
    const std::vector<uint8_t> sizes = ReadAll(InTree(dir + "01.dat"));
    ASSERT_EQ(sizes.size(), 2000u) << dir;
    const std::vector<uint8_t> first = ReadAll(InTree(dir + "00.awp"));
    const std::vector<uint8_t> masks = ReadAll(InTree(dir + "11.awp"));
    // With no second sheet named, `second` is the first sheet again, so its checks repeat the
    // first sheet's.
    const std::vector<uint8_t> second =
        f.secondSheet[0] != '\0' ? ReadAll(InTree(dir + f.secondSheet)) : first;
    size_t offset = 0;
    // The sprites lie end to end in each sheet. One shared offset walks the first sheet, the
    // second sheet and the masks together, so sprite s must start at the same byte in all three
    // and be the same length in each.
    for (int s = 0; s < 500; ++s) {
      const int32_t size = Le32(sizes, 4 * s);
      ASSERT_GT(size, 0) << dir << " sprite " << s;
      for (const std::vector<uint8_t>* blob : {&first, &second, &masks}) {
        ASSERT_TRUE(IsPng(*blob, offset)) << dir << " sprite " << s;
        // Stored at half the rectangle the game sizes the record with: it draws sprites at twice their size.
        const SpriteSize& rect = kCharacterSpriteSizes[f.character];
        // Integer halving rounds down, so a record of 161 by 240 asks for a 80 by 120 picture.
        EXPECT_EQ(PngSize(*blob, offset), std::make_pair(rect.width / 2, rect.height / 2)) << dir << s;
      }
      offset += static_cast<size_t>(size);
    }
    // With these three checks the size entries add up to each sheet's exact length, with no bytes
    // left over at the end and none missing.
    EXPECT_EQ(offset, first.size()) << dir;
    EXPECT_EQ(offset, masks.size()) << dir;
    EXPECT_EQ(offset, second.size()) << dir;
  }
}

TEST(MakeAssets, EveryFrameTableRowIsAnAnimationThatEnds) {
  for (const FighterFiles& f : kFighters) {
    const std::vector<uint8_t> table = ReadAll(InTree(std::string(f.dat) + "e.dat"));
    ASSERT_EQ(table.size(), 600000u);
    // The sprite plane is the third one, so it starts at byte 2 × 200000. A cell's index is 100 ×
    // row + column, and a column past 99 reads on into the next row.
    const size_t plane = 2 * 200000;
    for (int row = 0; row < 500; ++row) {
      // From column 1 on (a move's first frame), the sprites run to an end marker within the plane.
      int column = 1;
      // The walk stops at the first negative cell or at cell 50000, whichever comes first; the
      // check below fails the second case, where the row never reaches an end marker.
      while (100 * row + column < 50000 && Le32(table, plane + 4 * (100 * row + column)) >= 0) {
        const int32_t sprite = Le32(table, plane + 4 * (100 * row + column));
        // Every sprite number must be one of the 500 each sheet holds.
        ASSERT_LT(sprite, 500) << f.dat << " row " << row;
        ++column;
      }
      EXPECT_LT(100 * row + column, 50000) << f.dat << " row " << row << " never ends";
      // The crouch, knock-down and intro rows are played by shared code for at least this long.
      if (row == 4 || row == 7 || row == 20) {
        // The loop stops at the end marker's column, so a value of 20 or more means columns 1 to
        // 19 all show sprites.
        EXPECT_GE(column, 20) << f.dat << " row " << row;
      }
    }
  }
}

TEST(MakeAssets, BoxTablesGiveEverySpriteABodyAndHurtBoxAndStrikesAnAttackBox) {
  for (const FighterFiles& f : kFighters) {
    const std::vector<uint8_t> table = ReadAll(InTree(std::string(f.dat) + ".dat"));
    ASSERT_EQ(table.size(), 160000u);
    // A byte offset of 40000 × plane + 80 × sprite + 4 × box, which is 20 boxes a sprite. Sprite
    // 3, box 11, plane 2 is read at 80000 + 240 + 44 = 80284.
    auto edge = [&](int plane, int sprite, int box) { return Le32(table, 40000 * plane + 80 * sprite + 4 * box); };
    for (int s = 0; s < 500; ++s) {
      for (int box : {0, 10}) {
        // Planes 0 and 2 hold one pair of opposite edges and planes 1 and 3 the other. Plane 3 may
        // not pass the sprite's height.
        EXPECT_LT(edge(0, s, box), edge(2, s, box)) << f.dat << " sprite " << s << " box " << box;
        EXPECT_LT(edge(1, s, box), edge(3, s, box)) << f.dat << " sprite " << s << " box " << box;
        EXPECT_LE(edge(3, s, box), kCharacterSpriteSizes[f.character].height);
      }
      // Only a strike has an attack box, and it reaches beyond the body.
      if (edge(0, s, 11) != -1000000) {
        // -1000000 marks an unset box, so only a sprite that sets box 11 has these checks.
        EXPECT_LT(edge(1, s, 11), edge(3, s, 11)) << f.dat << " sprite " << s;
        // The attack box's plane-2 edge must lie past box 10's.
        EXPECT_GT(edge(2, s, 11), edge(2, s, 10)) << f.dat << " sprite " << s;
      }
      for (int box : {5, 15, 19}) {
        // A sample of the other boxes, which must all hold the unset marker.
        EXPECT_EQ(edge(0, s, box), -1000000) << "unused boxes lie far off";
      }
    }
  }
}

// A complemented picture (and mask) and the tile geometry its loader cuts; w x h is the least size.
struct Picture {
  const char* path;
  // `w` and `h` are lower bounds for the picture's size; an entry of 1 by 1 asks only for a
  // readable PNG.
  const char* mask;  // "" none
  int w, h;
};

// clang-format off
const Picture kPictures[] = {
  {"awp\\se\\fps.awp",                 "",                               320, 38},
  {"awp\\se\\fpsm.awp",                "",                               1,   1},
  {"awp\\taitoru\\moto.awp",           "",                               1,   1},
  {"awp\\taitoru\\moji.awp",           "awp\\taitoru\\mojimasu.awp",     160, 336},
  {"awp\\taitoru\\moji2.awp",          "awp\\taitoru\\moji2_.awp",       160, 336},
  {"awp\\taitoru\\opmoji.awp",         "awp\\taitoru\\opmoji2.awp",      400, 96},
  {"awp\\taitoru\\opwaku.awp",         "awp\\taitoru\\opwaku_.awp",      1,   1},
  {"awp\\kyarasere\\kasoru.awp",       "awp\\kyarasere\\kasoru_mask.awp",120, 72},
  {"awp\\kyarasere\\modo.awp",         "awp\\kyarasere\\modomasu.awp",   240, 88},
  {"awp\\kyarasere\\select_gravak.awp","awp\\kyarasere\\select_gravak_mask.awp", 1, 1},
  {"awp\\hroru\\moji.awp",             "",                               320, 256},
  {"awp\\hroru\\waku.awp",             "awp\\hroru\\waku_.awp",          1,   1},
  {"awp\\haikei\\1.awp",               "awp\\haikei\\1masu.awp",         1,   1},
  {"awp\\haikei\\9.awp",               "awp\\haikei\\9_.awp",            1,   1},
  {"awp\\haikei\\kani\\2.awp",         "",                               1,   1},
  {"awp\\se\\hpgeiji.awp",             "awp\\se\\hpgeijimasu.awp",       202, 56},
  {"awp\\efe\\k'.awp",                 "awp\\efe\\k'masu.awp",           640, 80},
  {"awp\\efe\\Kemuri2.awp",            "awp\\efe\\Kemuri2_.awp",         1296, 104},
  {"awp\\konte\\kazu.awp",             "awp\\konte\\kazu_.awp",          640, 256},
  {"awp\\se\\tore\\kuromoji.awp",      "awp\\se\\tore\\moji.awp",        128, 220},
  {"awp\\tobi\\11.awp",                "awp\\tobi\\11_.awp",             640, 1600},
  {"awp\\se\\kemuri\\16.awp",          "awp\\se\\kemuri\\16_.awp",       1,   1},
  {"awp\\kaiwa\\13.awp",               "awp\\kaiwa\\13_.awp",            1,   1},
  {"awp\\tyuukan\\1.awp",              "",                               1,   1},
  {"awp\\nage\\dunmor2\\49.awp",       "awp\\nage\\dunmor2\\49_.awp",    1,   1},
  {"awp\\garvin\\efe\\51.awp",         "awp\\garvin\\efe\\51_.awp",      1,   1},
  {"awp\\ed\\2.awp",                   "",                               1,   1},
};
// clang-format on

TEST(MakeAssets, PicturesAreStoredComplementedWithMasksOfTheirSize) {
  for (const Picture& p : kPictures) {
    // The PNG checks run on the bytes Uncomplemented returns, because the test takes these files
    // to be stored complemented.
    const std::vector<uint8_t> picture = Uncomplemented(InTree(p.path));
    ASSERT_TRUE(IsPng(picture)) << p.path;
    const auto [w, h] = PngSize(picture);
    EXPECT_GE(w, p.w) << p.path;
    EXPECT_GE(h, p.h) << p.path;
    if (p.mask[0] != '\0') {
      const std::vector<uint8_t> mask = Uncomplemented(InTree(p.mask));
      ASSERT_TRUE(IsPng(mask)) << p.mask;
      // A mask must match its picture's size exactly, even though the picture itself need only be
      // at least w by h.
      EXPECT_EQ(PngSize(mask), PngSize(picture)) << p.mask;
    }
  }
}

TEST(MakeAssets, SoundsAreStoredAsTheirLoadersExpect) {
  struct Sound {
    const char* path;
    bool complemented;
    const char* magic;
  };
  const Sound kSounds[] = {
      {"wave\\se\\hit.wav", false, "RIFF"},         {"wave\\se\\bl.WAV", false, "RIFF"},
      {"wave\\se\\78.wav", false, "RIFF"},          {"wave\\system\\08.ogg", false, "OggS"},
      {"wave\\music\\04.ogg", true, "OggS"},        {"wave\\music\\15.ogg", true, "OggS"},
      {"wave\\gravak\\00.ogg", false, "OggS"},      {"wave\\tolvar\\8.ogg", false, "OggS"},
      {"wave\\pova\\scenario\\s_005.ogg", false, "OggS"}, {"wave\\harrov\\demo\\demo_08.ogg", false, "OggS"},
      {"wave\\ostrel\\demo\\demo_f.ogg", false, "OggS"},
  };
  for (const Sound& s : kSounds) {
    // Only the music files are read through Uncomplemented; the others must start with their
    // four-byte magic as stored.
    const std::vector<uint8_t> bytes = s.complemented ? Uncomplemented(InTree(s.path)) : ReadAll(InTree(s.path));
    ASSERT_GE(bytes.size(), 4u) << s.path;
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), s.magic) << s.path;
  }
}

// Decodes a movie's video stream and returns its frame count; -1 when it does not open as MPEG video with
// MPEG audio beside it.
int DecodedVideoFrames(const fs::path& movie) {
  // Starts as null so that avformat_open_input allocates the context. When opening fails nothing
  // needs closing, so -1 is returned right away.
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, movie.c_str(), nullptr, nullptr) < 0) return -1;
  int frames = -1;
  // A program stream names its streams only as they are found, so they are looked for after the probe.
  const bool probed = avformat_find_stream_info(format, nullptr) >= 0;
  // av_find_best_stream returns a negative number when there is no such stream, and the condition
  // below turns that into -1.
  const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  const int audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  // Any other pair of codecs leaves the frame count at -1, but the input is still closed at the
  // end.
  if (probed && video >= 0 && audio >= 0 &&
      format->streams[video]->codecpar->codec_id == AV_CODEC_ID_MPEG1VIDEO &&
      format->streams[audio]->codecpar->codec_id == AV_CODEC_ID_MP2) {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MPEG1VIDEO);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(ctx, format->streams[video]->codecpar);
    if (avcodec_open2(ctx, codec, nullptr) == 0) {
      // The count becomes 0 only once the decoder opens, so 0 means the movie opened but decoded
      // no frame, which is not the same as -1.
      frames = 0;
      AVPacket* packet = av_packet_alloc();
      AVFrame* frame = av_frame_alloc();
      // Takes every frame the decoder has ready; avcodec_receive_frame stops returning 0 once the
      // decoder needs more input.
      auto drain = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) ++frames;
      };
      while (av_read_frame(format, packet) >= 0) {
        // Only the video stream's packets go to the decoder. A packet the decoder refuses is
        // dropped without a drain.
        if (packet->stream_index == video && avcodec_send_packet(ctx, packet) == 0) drain();
        av_packet_unref(packet);
      }
      // A null packet puts the decoder into draining mode, so the frames it still holds back are
      // counted too.
      avcodec_send_packet(ctx, nullptr);
      drain();
      av_frame_free(&frame);
      av_packet_free(&packet);
    }
    // Freed whether avcodec_open2 succeeded or not, since the context was allocated either way.
    avcodec_free_context(&ctx);
  }
  avformat_close_input(&format);
  return frames;
}

TEST(MakeAssets, MoviesAreShortMpegProgramStreamsWithSound) {
  for (const char* movie : {"op.mpg", "corvane_lm_ed.mpg"}) {
    const std::vector<uint8_t> bytes = ReadAll(kTree / movie);
    ASSERT_GE(bytes.size(), 4096u) << movie;
    // 0x000001BA is the MPEG program stream pack start code.
    EXPECT_EQ(Be32(bytes, 0), 0x000001BAu) << movie << " starts with a pack header";
    const int frames = DecodedVideoFrames(kTree / movie);
    // At 25 frames a second, 50 to 150 decoded frames is 2 to 6 seconds.
    EXPECT_GE(frames, 50) << movie << ": a few seconds at 25 frames a second";
    EXPECT_LE(frames, 150) << movie;
  }
}

TEST(MakeAssets, SecondRunWritesTheSameBytes) {
  // The process id in the folder name keeps test runs happening at the same time from writing into
  // the same folder.
  const fs::path again = fs::temp_directory_path() / ("make_assets_again_" + std::to_string(::getpid()));
  const std::string command = std::string(CORVANE_BINARY_DIR) + "/make_assets " + again.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  size_t files = 0;
  // Each file in the build's tree, the .complete marker included, must exist at the same relative
  // path in the new tree with the same bytes.
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(kTree)) {
    if (!e.is_regular_file()) continue;
    const fs::path other = again / fs::relative(e.path(), kTree);
    ASSERT_TRUE(fs::exists(other)) << other;
    ASSERT_EQ(ReadAll(e.path()), ReadAll(other)) << e.path();
    ++files;
  }
  size_t otherFiles = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(again)) otherFiles += e.is_regular_file();
  // Counting the new tree's files as well catches extra files the first loop would not see.
  EXPECT_EQ(files, otherFiles);
  fs::remove_all(again);
}

}  // namespace
