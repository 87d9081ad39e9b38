// Writes the fuzz targets' seed corpora from the placeholder asset tree:
//   fuzz_corpus ASSET_TREE OUT
// gives OUT/picture (the tree's pictures undone from their storage, and one small file of every other
// format the kit reads), OUT/sprite_sheet (the first sprites of each fighter's sheet with their size table),
// OUT/sound (the tree's short sounds, music undone from its storage, sounds claiming odd rates, and chained
// sounds whole and with a broken last link, and tracks with a tag in front, a link twice, pages inside
// packets, links of other layouts and channel orders, or damage) and OUT/tables (a few sets of table cells).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/data_tables.h"
#include "tests/support/pictures.h"
#include "tests/support/sounds.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

constexpr size_t kLargestSeed = 64 * 1024;  // larger files only slow the short runs down
constexpr size_t kSeedsPerKind = 40;
constexpr int kSpritesPerSheet = 4;

Bytes Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Write(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

// The tree's files with the extension, smallest first (so the seeds stay quick), by path for a stable order.
std::vector<fs::path> Files(const fs::path& tree, const std::string& extension) {
  std::vector<fs::path> found;
  for (const auto& e : fs::recursive_directory_iterator(tree)) {
    if (e.is_regular_file() && Lower(e.path().extension().string()) == extension &&
        e.file_size() <= kLargestSeed) {
      found.push_back(e.path());
    }
  }
  std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
    const auto sa = fs::file_size(a), sb = fs::file_size(b);
    return sa != sb ? sa < sb : a < b;
  });
  return found;
}

// Picture and music files are stored with every byte complemented.
Bytes Restored(Bytes bytes) {
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(~b);
  return bytes;
}

bool IsMusic(const fs::path& file) { return Lower(file.parent_path().filename().string()) == "music"; }

int Pictures(const fs::path& tree, const fs::path& out) {
  int n = 0;
  for (const fs::path& file : Files(tree / "awp", ".awp")) {
    if (n >= static_cast<int>(kSeedsPerKind)) break;
    const Bytes bytes = Restored(Read(file));
    if (bytes.size() < 4 || bytes[0] != 0x89) continue;  // the sprite blobs are stored plain
    Write(out / ("tree-" + std::to_string(n++) + ".png"), bytes);
  }
  TestPicture p = SplitPicture(5, 3, 0xFF336699u, 0x80FFCC00u);
  const std::pair<const char*, Bytes> others[] = {
      {"alpha.png", EncodePng(p, true)},
      {"colour.jpg", EncodeJpeg(p)},
      {"colour.bmp", EncodeBmp(p)},
      {"alpha.tga", EncodeTga(p, true)},
      {"colour.tga", EncodeTga(p)},
      {"alpha.dds", EncodeDds(p)},
      {"dxt1.dds", EncodeDxt1(8, 4, Bytes(16, 0x5A))},
  };
  for (const auto& [name, bytes] : others) Write(out / name, bytes), ++n;
  // PNGs the tree has none of: 16 bits a sample, interlaced, with colour-space chunks the decoder ignores.
  SamplePicture deep;
  deep.w = 4, deep.h = 3, deep.depth = 16, deep.srgb = true;
  for (int i = 0; i < deep.w * deep.h * 4; ++i) deep.samples.push_back(static_cast<uint16_t>(i * 5003));
  SamplePicture laced;
  laced.w = 9, laced.h = 9, laced.colourType = 4, laced.interlaced = true, laced.gamma = 0.55;
  laced.chromaticities = true;
  for (int i = 0; i < laced.w * laced.h * 2; ++i) laced.samples.push_back(static_cast<uint16_t>(i * 7 % 256));
  Write(out / "deep.png", EncodeSamplePng(deep)), ++n;
  Write(out / "interlaced.png", EncodeSamplePng(laced)), ++n;
  return n;
}

int SpriteSheets(const fs::path& tree, const fs::path& out) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(tree / "awp")) {
    const fs::path sizes = e.path() / "01.dat", pictures = e.path() / "00.awp", masks = e.path() / "11.awp";
    if (!fs::exists(sizes) || !fs::exists(pictures) || !fs::exists(masks)) continue;
    Bytes table = Read(sizes);
    table.resize(kSpriteCount * 4, 0);
    // Only the first sprites of the sheet, so a seed stays small: the later sizes become 0.
    int64_t taken = 0;
    int kept = 0;
    for (int i = 0; i < kSpriteCount; ++i) {
      int32_t size;
      std::memcpy(&size, &table[i * 4], 4);
      if (size > 0 && kept < kSpritesPerSheet) {
        taken += size;
        ++kept;
      } else if (size > 0) {
        std::memset(&table[i * 4], 0, 4);
      }
    }
    const Bytes picture = Read(pictures), mask = Read(masks);
    if (taken > static_cast<int64_t>(std::min(picture.size(), mask.size()))) continue;
    Bytes seed = table;
    const uint32_t length = static_cast<uint32_t>(taken);
    for (int i = 0; i < 4; ++i) seed.push_back(static_cast<uint8_t>(length >> (8 * i)));
    seed.insert(seed.end(), picture.begin(), picture.begin() + taken);
    seed.insert(seed.end(), mask.begin(), mask.begin() + taken);
    Write(out / (e.path().filename().string() + ".sheet"), seed);
    ++n;
  }
  return n;
}

Bytes FirstBytes(Bytes b, size_t count) {
  b.resize(std::min(b.size(), count));
  return b;
}

int Sounds(const fs::path& tree, const fs::path& out) {
  int n = 0;
  for (const char* extension : {".wav", ".ogg"}) {
    int ofKind = 0;
    for (const fs::path& file : Files(tree / "wave", extension)) {
      if (ofKind++ >= static_cast<int>(kSeedsPerKind / 2)) break;
      const Bytes bytes = IsMusic(file) ? Restored(Read(file)) : Read(file);
      Write(out / ("tree-" + std::to_string(n++) + extension), bytes);
    }
  }
  using testsupport::ChainOgg;
  using testsupport::FirstOggPages;
  using testsupport::MakeOgg;
  using testsupport::MakeWav;
  using testsupport::WithClaimedRate;
  // Chained files whose last link is broken, so that every run meets one at its start: its identification
  // header claiming no rate, or the link cut after its first page.
  const Bytes first = MakeOgg(200, 22050, 1), second = MakeOgg(120, 22050, 1, 660.0);
  const Bytes last = MakeOgg(100, 8000, 1);
  const std::pair<const char*, Bytes> made[] = {
      {"slow.wav", WithClaimedRate(MakeWav(200, 22050, 2), 1)},
      {"slow.ogg", WithClaimedRate(MakeOgg(200, 22050, 2), 1)},
      {"fast.wav", WithClaimedRate(MakeWav(200, 8000, 1), 384000)},
      {"mono8k.ogg", MakeOgg(200, 8000, 1)},
      {"chain.ogg", ChainOgg({first, second, last})},
      {"chain-broken-header.ogg", ChainOgg({first, second, WithClaimedRate(last, 0)})},
      {"chain-cut.ogg", ChainOgg({first, second, FirstOggPages(last, 1)})},
      // Files the track slot reads front to back that a reader seeking in them may not: behind a tag, one link
      // twice, pages inside the middle link's packets, and links of two layouts.
      {"tagged.ogg", testsupport::BehindId3Tag(first)},
      {"twice.ogg", ChainOgg({first, first})},
      {"pages-in-packets.ogg", ChainOgg({first, testsupport::WithPagesInPackets(second, last, 77), last})},
      {"chain-layouts.ogg", ChainOgg({first, MakeOgg(100, 44100, 2)})},
      // Every layout that has its channels moved to SDL's speakers, in one chain (5.1 at a rate for which
      // libvorbisenc leaks nothing), and files damaged as they still play: cut short, and with a page gone.
      {"chain-surround.ogg", ChainOgg({MakeOgg(60, 32000, 3), MakeOgg(60, 48000, 5), MakeOgg(60, 32000, 6),
                                       MakeOgg(60, 22050, 7), MakeOgg(60, 44100, 8)})},
      {"cut-short.ogg", FirstOggPages(MakeOgg(3000, 44100, 2), 3)},
      {"page-gone.ogg", testsupport::WithoutOggPage(MakeOgg(5000, 44100, 2), 3)},
      // WAV files of the other sample formats, and sounds long enough to have a rest read as they play, one
      // of them cut short.
      {"24-bit.wav", testsupport::MakeWavOf(testsupport::WavSamples::kS24, 100, 48000, 2)},
      {"float-surround.wav", testsupport::MakeWavOf(testsupport::WavSamples::kF32, 60, 44100, 6)},
      {"long.ogg", MakeOgg(6000, 8000, 1)},
      {"long-cut.wav", FirstBytes(testsupport::MakeWavOf(testsupport::WavSamples::kU8, 6000, 8000, 1), 45000)},
  };
  for (const auto& [name, bytes] : made) Write(out / name, bytes), ++n;
  return n;
}

void PutRecord(Bytes& b, int table, uint32_t index, int32_t value) {
  b.push_back(static_cast<uint8_t>(table));
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(index >> (8 * i)));
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

int Tables(const fs::path& out) {
  Write(out / "unchanged", {});
  // The standing rows' sprites, boxes and offsets of both players at the int limits.
  Bytes limits;
  for (uint32_t cell = 0; cell < 8; ++cell) {
    for (int player = 0; player < 2; ++player) {
      PutRecord(limits, player, cell, cell % 2 ? INT32_MAX : INT32_MIN);
      PutRecord(limits, 2 + player, cell * 20 + 10, cell % 2 ? INT32_MIN : INT32_MAX);
      PutRecord(limits, 4 + player, 2 * kFrameCells + cell, static_cast<int32_t>(cell * 97));
    }
  }
  Write(out / "limits", limits);
  Bytes sprites;
  for (uint32_t cell = 0; cell < 100; ++cell) PutRecord(sprites, 0, 2 * kFrameCells + cell, 499 - cell);
  Write(out / "sprites", sprites);
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ASSET_TREE OUT\n", argv[0]);
    return 2;
  }
  const fs::path tree = argv[1], out = argv[2];
  for (const char* kind : {"picture", "sprite_sheet", "sound", "tables"}) {
    fs::remove_all(out / kind);
    fs::create_directories(out / kind);
  }
  const int pictures = Pictures(tree, out / "picture");
  const int sheets = SpriteSheets(tree, out / "sprite_sheet");
  const int sounds = Sounds(tree, out / "sound");
  const int tables = Tables(out / "tables");
  std::printf("fuzz seeds: %d pictures, %d sprite sheets, %d sounds, %d table sets\n", pictures, sheets,
              sounds, tables);
  const bool complete = pictures > 7 && sheets > 0 && sounds > 4;
  if (complete) Write(out / ".complete", {});
  return complete ? 0 : 1;
}
