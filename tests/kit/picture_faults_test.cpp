// The file named for a source that was not made: the reason its load found, for every way a load refuses
// one, however the load made it, with none of its bytes read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/picture_store.h"
#include "tests/support/pictures.h"

namespace {

using Bytes = std::vector<uint8_t>;

class KitPictureFaults : public ::testing::Test {
 protected:
  void SetUp() override { ResetDrawingKit(); }
  void TearDown() override {
    kit::SetPictureBudget(kit::kPictureBudget);
    kit::UseDecodeThreads(true);
  }
};

// A 64 x 64 picture of many colours: its headers read, but its body cut short does not decode.
Bytes CutShort(bool mask) {
  TestPicture noisy = SolidPicture(64, 64, 0xFF000000u);
  for (int i = 0; i < 64 * 64; i++) noisy.At(i % 64, i / 64) = 0xFF000000u | (i * 2654435761u >> 8);
  if (mask) {
    for (uint32_t& p : noisy.pixels) p = 0xFF000000u | (p & 0xFF) * 0x010101u;
  }
  Bytes bytes = EncodePng(noisy);
  bytes.resize(bytes.size() / 2);
  return bytes;
}

struct Fault {
  const char* name;  // of its picture, and of its mask with `_` after it
  Bytes picture;
  Bytes mask;  // none when empty
  int tiles = 0, across = 0, down = 0, tileW = 0, tileH = 0;
  const char* file;     // the one named, by its name: "" for the picture, "_" for its mask, nullptr for none
  const char* problem;  // as named, with %P for the picture's path
};

std::vector<Fault> Faults() {
  const Bytes picture = EncodePng(SolidPicture(6, 5, 0xFFFF0000u));
  const Bytes mask = EncodePng(GreyPicture(6, 5, 255));
  const Bytes noise(300, 0x5A);
  const Bytes sheet = EncodePng(SolidPicture(6, 4, 0xFFFF0000u));
  const Bytes roomySheet = EncodePng(SolidPicture(9, 6, 0xFFFF0000u));
  // clang-format off
  // name  picture  mask  tiles  across  down  tileW  tileH  file named  problem
  return {
      {"made", picture, mask, 0, 0, 0, 0, 0, nullptr, ""},
      {"noise", noise, mask, 0, 0, 0, 0, 0, "", "does not decode"},
      {"noisymask", picture, noise, 0, 0, 0, 0, 0, "_", "does not decode"},
      {"smallmask", picture, EncodePng(GreyPicture(3, 2, 255)), 0, 0, 0, 0, 0, "_",
       "does not fit its picture %P: 3 x 2, the picture 6 x 5"},
      {"cut", CutShort(false), {}, 0, 0, 0, 0, 0, "", "does not decode"},
      {"cutmask", EncodePng(SolidPicture(64, 64, 0xFFFF0000u)), CutShort(true), 0, 0, 0, 0, 0, "_",
       "does not decode"},
      {"sheet", sheet, {}, 9, 3, 3, 3, 2, "", "too small for its 9 tiles of 3 x 2, 3 to a row: 6 x 4"},
      // Three rows of tiles from a grid two rows down: the sheet would hold them, the grid cannot.
      {"grid", roomySheet, {}, 9, 3, 2, 3, 2, "", "too small for its 9 tiles of 3 x 2, 3 to a row: 9 x 6"},
      {"big", EncodePng(SolidPicture(512, 512, 0xFFFF0000u)), {}, 0, 0, 0, 0, 0, "",
       "not made: too big to hold beside the pictures already held"},
  };
  // clang-format on
}

ImageSource SourceOf(const Fault& f) {
  ImageSource s{f.picture.data(), static_cast<int>(f.picture.size()),
                f.mask.empty() ? nullptr : f.mask.data(), static_cast<int>(f.mask.size()), 1};
  s.tiles = f.tiles;
  s.across = f.across;
  s.down = f.down;
  s.tileW = f.tileW;
  s.tileH = f.tileH;
  return s;
}

// The line naming a fault, under paths of their own for each way (a path is named once for the whole run).
std::string LineOf(const Fault& f, const std::string& dir) {
  if (f.file == nullptr) return "";
  std::string problem = f.problem;
  const size_t at = problem.find("%P");
  if (at != std::string::npos) problem.replace(at, 2, dir + f.name + ".awp");
  return "corvane: " + dir + f.name + f.file + ".awp: " + problem + "\n";
}

void Report(const Fault& f, const std::string& dir) {
  const std::string file = dir + f.name + ".awp", mask = dir + f.name + "_.awp";
  ReportImageSource(SourceOf(f), file.c_str(), f.mask.empty() ? nullptr : mask.c_str());
}

// Each fault's file is named as its load found it, after every byte given to the load is overwritten: the
// report decodes nothing, and reads nothing of the files, that the load did not.
TEST_F(KitPictureFaults, EachFileIsNamedForWhatItsLoadFoundReadingNoneOfItsBytesAgain) {
  enum class Way { kOnOneThread, kSideBySide, kDecodedAhead, kOneCallEach };
  static int runs = 0;  // fresh paths for every run of the test in this program
  ++runs;
  for (const Way way : {Way::kOnOneThread, Way::kSideBySide, Way::kDecodedAhead, Way::kOneCallEach}) {
    SCOPED_TRACE(static_cast<int>(way));
    const std::string dir =
        "faults/" + std::to_string(runs) + "/" + std::to_string(static_cast<int>(way)) + "/";
    DeleteAllImages();
    kit::SetPictureBudget(256 * 1024);  // room for all but the big picture
    kit::UseDecodeThreads(way != Way::kOnOneThread);
    std::vector<Fault> faults = Faults();
    std::string expected;
    for (const Fault& f : faults) expected += LineOf(f, dir);
    std::vector<ImageSource> sources;
    size_t handleCount = 0;
    for (const Fault& f : faults) {
      sources.push_back(SourceOf(f));
      handleCount += f.tiles > 0 ? static_cast<size_t>(f.tiles) : 1;
    }
    std::vector<int> handles(handleCount, -7);
    testing::internal::CaptureStderr();
    if (way == Way::kOneCallEach) {
      // Each reported right after the call that made it, as a loader of one picture at a time would.
      for (size_t i = 0, at = 0; i < faults.size(); ++i) {
        const ImageSource& s = sources[i];
        if (s.tiles > 0) {
          CreateImageTilesFromMemory(s.bytes, s.size, s.tiles, s.across, s.down, s.tileW, s.tileH,
                                     &handles[at], 1, s.maskBytes, s.maskSize);
        } else {
          handles[at] = CreateImageFromMemory(s.bytes, s.size, s.maskBytes, s.maskSize, 1, 0);
        }
        Fault& f = faults[i];
        std::fill(f.picture.begin(), f.picture.end(), uint8_t{0});
        std::fill(f.mask.begin(), f.mask.end(), uint8_t{0});
        Report(f, dir);
        at += f.tiles > 0 ? static_cast<size_t>(f.tiles) : 1;
      }
    } else {
      const int takenBefore = kit::PictureBatchesAhead().taken;
      if (way == Way::kDecodedAhead) {
        ASSERT_EQ(DecodeImagesAhead(sources.data(), static_cast<int>(sources.size())), 0);
      }
      ASSERT_EQ(CreateImagesFromMemory(sources.data(), static_cast<int>(sources.size()), handles.data()), 0);
      const kit::AheadCounts ahead = kit::PictureBatchesAhead();
      EXPECT_EQ(ahead.taken - takenBefore, way == Way::kDecodedAhead ? 1 : 0)
          << "the batch decoded ahead is the one the load took, not decoded again there and then";
      EXPECT_EQ(ahead.held, 0) << "no batch is left aside for a load to come";
      for (Fault& f : faults) {
        std::fill(f.picture.begin(), f.picture.end(), uint8_t{0});
        std::fill(f.mask.begin(), f.mask.end(), uint8_t{0});
      }
      for (const Fault& f : faults) Report(f, dir);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
    EXPECT_GE(handles[0], 0) << "the one picture without a fault is made";
    EXPECT_TRUE(std::all_of(handles.begin() + 1, handles.end(), [](int h) { return h == -1; }));
  }
}

}  // namespace
