// The track slot plays what libvorbisfile plays reading the file front to back, looped and once, with a
// device and without, and leaves nothing behind for files that trouble a reader that seeks in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "kit/track_stream.h"
#include "tests/support/leak_check.h"
#include "tests/support/sounds.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::MakeOgg;
using Bytes = std::vector<uint8_t>;

constexpr int kRate = 22050;  // every track here is mono at this rate

struct OddTrack {
  const char* name;
  Bytes file;
  Bytes sameSound;  // bytes that load as a sound of the samples the track plays
};

Bytes Twice(const Bytes& b) {
  Bytes both = b;
  both.insert(both.end(), b.begin(), b.end());
  return both;
}

// Files libvorbisfile plays front to back but a reader that seeks may not: the links found by bisection stop
// at a tag before the first page, at a serial number that comes back, or at pages inside packets.
std::vector<OddTrack> OddTracks() {
  const Bytes tone = MakeOgg(300, kRate, 1, 440.0);
  const Bytes hidden = testsupport::ChainOgg(
      {MakeOgg(120, kRate, 1, 440.0),
       testsupport::WithPagesInPackets(MakeOgg(200, kRate, 1, 660.0), MakeOgg(150, kRate, 1, 330.0), 77),
       MakeOgg(90, kRate, 1, 880.0)});
  return {
      {"behind an ID3v2 tag", testsupport::BehindId3Tag(tone), tone},
      {"one link twice, with one serial number", Twice(tone), Twice(tone)},
      {"pages of a stream no link begins, inside the middle link's sound packets", hidden, hidden},
  };
}

// How long the sound of these bytes lasts, decoded as the sound store decodes it (headless: 16-bit mono).
int64_t SoundMs(const Bytes& bytes) {
  const int h = LoadSoundFromMemory(bytes.data(), static_cast<int>(bytes.size()));
  if (h < 0) return -1;
  const int64_t ms = static_cast<int64_t>(kit::SoundSamples(h)->size() / 2) * 1000 / kRate;
  DeleteSound(h);
  return ms;
}

TEST(KitTrackSlot, OddFilesPlayLoopedAndOnceWithoutADeviceLeavingNothingBehind) {
  CORVANE_RUN_WITH_LEAK_CHECKS();
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  ASSERT_EQ(KitInitHeadless(), 0);
  for (const OddTrack& t : OddTracks()) {
    const int64_t ms = SoundMs(t.sameSound);
    ASSERT_GT(ms, 0) << t.name;
    dir.Write("odd.ogg", t.file);
    ASSERT_EQ(PlayTrackFile("odd.ogg", kPlayBackground), 0) << t.name;
    KitAdvanceClock(static_cast<int>(ms) - 5);
    EXPECT_TRUE(kit::IsTrackPlaying()) << t.name << ": played once, it lasts as long as its samples";
    KitAdvanceClock(10);
    EXPECT_FALSE(kit::IsTrackPlaying()) << t.name;
    ASSERT_EQ(PlayTrackFile("odd.ogg", kPlayLoop), 0) << t.name;
    KitAdvanceClock(static_cast<int>(ms) * 10);
    EXPECT_TRUE(kit::IsTrackPlaying()) << t.name << ": looped, it plays on";
    StopTrackFile();
  }
  EXPECT_EQ(testsupport::LeaksNow(), 0) << "the tracks left blocks behind (see above)";
}

uintmax_t FileSize(const std::string& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

// Plays the track on a mixer writing to a file: once until it ends by itself, or looped until the mixer has
// written `lengths` times its length. The loud samples of the output, or -1 when it did not play so.
int PlayOnTheDisk(const TempDir& dir, const OddTrack& t, bool loop, int lengths) {
  const std::string out = dir.Join(loop ? "looped.raw" : "once.raw");
  if (testsupport::StartKitOnTheDisk(out) != 0) return -1;
  kit::MixerFormat format;
  bool played = kit::GetMixerFormat(&format) && !format.isFloat;
  const int64_t ms = SoundMs(t.sameSound);  // with a device, the samples are in the mixer's format
  const uintmax_t bytesPerMs = static_cast<uintmax_t>(format.rate) * format.channels * 2 / 1000;
  played =
      played && PlayTrackFile("odd.ogg", loop ? kPlayLoop : kPlayBackground) == 0 && kit::IsTrackPlaying();
  const uintmax_t enough = FileSize(out) + bytesPerMs * static_cast<uintmax_t>(ms) * lengths;
  // A hang guard only: the disk driver writes several times faster than the samples last.
  for (int i = 0; i < 3000 && played && (loop ? FileSize(out) < enough : kit::IsTrackPlaying()); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  played = played && kit::IsTrackPlaying() == loop;
  StopTrackFile();
  EndLibrary();
  return played ? testsupport::CountLoudSamples(out) : -1;
}

// The same bytes played once as a sound on a mixer writing to a file: the loud samples of the output.
int PlaySoundOnTheDisk(const TempDir& dir, const Bytes& bytes) {
  const std::string out = dir.Join("sound.raw");
  if (testsupport::StartKitOnTheDisk(out) != 0) return -1;
  const int h = LoadSoundFromMemory(bytes.data(), static_cast<int>(bytes.size()));
  bool played = h >= 0 && PlaySoundHandle(h, kPlayBackground, 1) == 0;
  for (int i = 0; i < 3000 && played && IsSoundPlaying(h) == 1; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  played = played && IsSoundPlaying(h) == 0;
  EndLibrary();
  return played ? testsupport::CountLoudSamples(out) : -1;
}

TEST(KitTrackSlot, OddFilesPlayLoopedAndOnceWithADevice) {
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  for (const OddTrack& t : OddTracks()) {
    dir.Write("odd.ogg", t.file);
    const int whole = PlaySoundOnTheDisk(dir, t.sameSound);
    ASSERT_GT(whole, 1000) << t.name << ": the same samples as a sound reach the output";
    const int once = PlayOnTheDisk(dir, t, false, 1);
    EXPECT_NEAR(once, whole, whole * 0.03)
        << t.name << ": played once, the track is heard whole, as long as its samples as a sound, and ends";
    const int looped = PlayOnTheDisk(dir, t, true, 4);
    EXPECT_GT(looped, 3 * once) << t.name << ": looped, it plays on, its tone again and again";
  }
}

// A looped track a few samples long starts again once a buffer at most, as a long one does, so the mixer's
// thread is never held reading its headers over and over; it goes on being heard buffer after buffer.
TEST(KitTrackSlot, ALoopedTrackOfAFewSamplesStartsAgainOnceABuffer) {
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  ASSERT_EQ(KitInitHeadless(), 0);
  const Bytes tiny = MakeOgg(4, 44100, 2, 4000.0);  // 176 frames: several fit in a buffer
  const int h = LoadSoundFromMemory(tiny.data(), static_cast<int>(tiny.size()));
  ASSERT_GE(h, 0);
  const size_t passFrames = kit::SoundSamples(h)->size() / 4;
  ASSERT_GT(passFrames, 0u);
  ASSERT_LT(passFrames * 4, 4096u / 2) << "the track is short beside a buffer";
  dir.Write("tiny.ogg", tiny);
  kit::TrackStream stream(AUDIO_S16SYS, 2, 44100, true);
  ASSERT_TRUE(stream.Open("tiny.ogg", "tiny.ogg"));
  for (int buffer = 0; buffer < 8; ++buffer) {
    std::vector<uint8_t> out(4096, 0);
    stream.MixInto(out.data(), static_cast<int>(out.size()));
    size_t lastSounding = 0;
    for (size_t frame = 0; frame < out.size() / 4; ++frame) {
      if (std::any_of(out.begin() + frame * 4, out.begin() + frame * 4 + 4, [](uint8_t b) { return b != 0; }))
        lastSounding = frame + 1;
    }
    EXPECT_GT(lastSounding, 0u) << "buffer " << buffer << ": the loop is heard";
    EXPECT_LE(lastSounding, 2 * passFrames + 64)
        << "buffer " << buffer << ": the file started again at most once";
    EXPECT_FALSE(stream.Ended());
  }
}

}  // namespace
