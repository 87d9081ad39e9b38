// The track slot in a window with no sound device to open, as on a machine with no sound card or over ssh:
// nothing is heard, a play starts at once and the slot keeps the track's length (its playing state answers
// at once), and a file that does not play, cannot be read or is damaged is named once, at the play when its
// headers do not open, else when it is found.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "kit/vorbis_reading.h"
#include "tests/support/leak_check.h"
#include "tests/support/sounds.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::MakeOgg;
using Bytes = std::vector<uint8_t>;

// Hang guard only: the slot's thread finds a length in a few milliseconds.
void WaitForTheLength() {
  for (int wait = 0; wait < 2000 && !kit::TrackLengthFound(); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TEST(KitNoSoundDevice, TrackKeepsItsLengthAndNamesAFileThatDoesNotPlayOnce) {
  CORVANE_RUN_WITH_LEAK_CHECKS();
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  if (testsupport::StartKitWithoutASoundDevice() != 0)
    GTEST_SKIP() << "SDL's dummy video driver does not start";
  ASSERT_FALSE(kit::HasAudioDevice());
  const Bytes link = MakeOgg(400, 22050, 1, 440.0);
  dir.Write("voice.ogg", MakeOgg(1000, 22050, 1, 440.0));
  const Bytes longTrack = MakeOgg(20000, 22050, 1, 440.0);
  dir.Write("long.ogg", longTrack);
  dir.Write("text.ogg", std::vector<uint8_t>(200, 'x'));
  dir.Write("cut.ogg", testsupport::ChainOgg({link, testsupport::WithClaimedRate(link, 0)}));
  const Bytes eightSeconds = MakeOgg(8000, 44100, 2, 440.0);
  dir.Write("gap.ogg", testsupport::WithoutOggPage(eightSeconds, 4));
  dir.Write("failing.ogg", eightSeconds);
  const long long partWay = static_cast<long long>(eightSeconds.size()) / 2;
  const struct {
    const char* file;
    int result;    // of the play
    bool playing;  // just after it
    const char* line;
    long long readsFailFrom = -1;
  } cases[] = {
      {"voice.ogg", 0, true, ""},
      {"text.ogg", -1, false, "corvane: text.ogg: does not decode\n"},
      {"cut.ogg", 0, false, "corvane: cut.ogg: does not decode\n"},
      {"gap.ogg", 0, true, "corvane: gap.ogg: damaged: plays what it holds\n"},
      {"failing.ogg", 0, false, "corvane: failing.ogg: unreadable\n", partWay},
  };
  for (const auto& c : cases) {
    kit::FailFileReadsFrom(c.readsFailFrom);
    for (const int round : {1, 2}) {
      testing::internal::CaptureStderr();
      const int64_t start = kit::NowMs();
      EXPECT_EQ(PlayTrackFile(c.file, kPlayBackground), c.result) << c.file;
      WaitForTheLength();
      const bool playing = kit::IsTrackPlaying();
      // A machine too busy to ask within the voice's second shows nothing of its length.
      if (!c.playing) {
        EXPECT_FALSE(playing) << c.file;
      } else if (kit::NowMs() - start < 1000) {
        EXPECT_TRUE(playing) << c.file << ": it plays its length";
      }
      EXPECT_EQ(testing::internal::GetCapturedStderr(), round == 1 ? c.line : "")
          << c.file << ", played " << round << " times: it is named once";
    }
    kit::FailFileReadsFrom(-1);
  }
  // The playing state answers at once while the length is still being found, and counts the track as
  // playing until then.
  {
    kit::HoldFileReadsFrom(static_cast<long long>(longTrack.size()) / 2);
    const int64_t start = kit::NowMs();
    ASSERT_EQ(PlayTrackFile("long.ogg", kPlayBackground), 0);
    EXPECT_TRUE(kit::IsTrackPlaying()) << "half its file still to be read";
    EXPECT_FALSE(kit::TrackLengthFound());
    kit::HoldFileReadsFrom(-1);
    WaitForTheLength();
    if (kit::NowMs() - start < 20000) {
      EXPECT_TRUE(kit::IsTrackPlaying()) << "it plays its 20 s";
    }
  }
  // A long track given up for the voice while its length is still being found.
  ASSERT_EQ(PlayTrackFile("long.ogg", kPlayBackground), 0);
  ASSERT_EQ(PlayTrackFile("voice.ogg", kPlayBackground), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  EXPECT_FALSE(kit::IsTrackPlaying()) << "played once, the voice ends after its second";
  ASSERT_EQ(PlayTrackFile("voice.ogg", kPlayLoop), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  EXPECT_TRUE(kit::IsTrackPlaying()) << "looped, it plays on";
  StopTrackFile();
  EXPECT_FALSE(kit::IsTrackPlaying());
  ASSERT_EQ(PlayTrackFile("long.ogg", kPlayBackground), 0);
  EndLibrary();
  EXPECT_EQ(testsupport::LeaksNow(), 0) << "the slot left blocks behind (see above)";
}

}  // namespace
