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
#include <utility>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "kit/sound_decoding.h"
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

namespace {

using testsupport::MakeWavOf;
using testsupport::WavSamples;

using testsupport::MostApart;

// An A-law WAV file (which SDL decodes whole) of a square tone: a WAV of another encoding than PCM.
Bytes MakeALawWav(int ms, int rate) {
  const int frames = rate * ms / 1000;
  Bytes b = MakeWavOf(WavSamples::kU8, ms, rate, 1);
  b[20] = 6;  // the A-law tag, in place of PCM's; 8 bits a sample, as the U8 file's
  for (int i = 0; i < frames; ++i) b[44 + i] = (i / 50) % 2 ? 0xAA : 0x2A;
  return b;
}

// A WAV file plays in the track slot as the sound store plays it: the same samples (to the rounding of a
// sample), converted the same way to the mixer's format (at the mixer's rate, SDL's conversion of its
// channels alone), each channel at the speaker SDL places it on; cut short, it plays what it holds and is
// named once.
TEST(KitTrackSlot, AWavPlaysAsTheSoundStorePlaysIt) {
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  const kit::Target mixer{true, AUDIO_S16SYS, 2, 44100};
  Bytes cut = MakeWavOf(WavSamples::kS16, 800, 44100, 2);
  cut.resize(cut.size() / 2);
  const struct {
    const char* name;
    Bytes file;
    bool damaged;
  } cases[] = {
      {"8-bit mono", MakeWavOf(WavSamples::kU8, 700, 44100, 1), false},
      {"16-bit stereo", MakeWavOf(WavSamples::kS16, 700, 44100, 2), false},
      {"24-bit 5.1, front right alone", MakeWavOf(WavSamples::kS24, 700, 44100, 6, 440.0, 1), false},
      {"32-bit 4 channels, rear left alone", MakeWavOf(WavSamples::kS32, 700, 44100, 4, 440.0, 2), false},
      {"float, 3 channels", MakeWavOf(WavSamples::kF32, 700, 44100, 3), false},
      {"float, 8 channels, the last alone", MakeWavOf(WavSamples::kF32, 700, 44100, 8, 440.0, 7), false},
      {"A-law", MakeALawWav(700, 44100), false},
      {"cut short", cut, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Pcm sound;
    int64_t ms = 0;
    ASSERT_TRUE(kit::MakeSound(c.file.data(), static_cast<int>(c.file.size()), mixer, &sound, &ms));
    EXPECT_EQ(sound.damaged, c.damaged);
    dir.Write("voice.wav", c.file);
    kit::TrackStream stream(mixer.format, mixer.channels, mixer.rate, false);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(stream.Open("voice.wav", "wave/voice.wav"));
    Bytes heard;
    for (int i = 0; i < 1000 && !stream.Ended(); ++i) {
      Bytes buffer(4096, 0);
      stream.MixInto(buffer.data(), static_cast<int>(buffer.size()));
      heard.insert(heard.end(), buffer.begin(), buffer.end());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_GE(heard.size(), sound.bytes.size());
    EXPECT_LE(MostApart(Bytes(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(sound.bytes.size())),
                        sound.bytes),
              1);
    EXPECT_TRUE(std::all_of(heard.begin() + static_cast<std::ptrdiff_t>(sound.bytes.size()), heard.end(),
                            [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(said, c.damaged ? std::string("corvane: wave/voice.wav: ") + kFileDamaged + "\n" : "");
  }
}

// The track slot's WAV at another rate or channel count, with a device and without: heard as long as it
// lasts, at its pitch; without a device it lasts its length, looped it plays on.
TEST(KitTrackSlot, AWavOfAnyRatePlaysItsLengthWithAndWithoutADevice) {
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  dir.Write("voice.wav", MakeWavOf(WavSamples::kS16, 900, 22050, 1, 441.0));
  dir.Write("music.wav", MakeWavOf(WavSamples::kS24, 1200, 96000, 2, 441.0));
  ASSERT_EQ(KitInitHeadless(), 0);
  for (const auto& [file, ms] : {std::pair{"voice.wav", 900}, std::pair{"music.wav", 1200}}) {
    ASSERT_EQ(PlayTrackFile(file, kPlayBackground), 0) << file;
    KitAdvanceClock(ms - 10);
    EXPECT_TRUE(kit::IsTrackPlaying()) << file;
    KitAdvanceClock(20);
    EXPECT_FALSE(kit::IsTrackPlaying()) << file;
    ASSERT_EQ(PlayTrackFile(file, kPlayLoop), 0) << file;
    KitAdvanceClock(ms * 5);
    EXPECT_TRUE(kit::IsTrackPlaying()) << file;
  }
  EndLibrary();

  const std::string out = dir.Join("out.raw");
  ASSERT_EQ(testsupport::StartKitOnTheDisk(out), 0);
  kit::MixerFormat format;
  ASSERT_TRUE(kit::GetMixerFormat(&format));
  if (format.isFloat || format.channels != 2) GTEST_SKIP() << "the mixer is not 16-bit stereo";
  ASSERT_EQ(PlayTrackFile("music.wav", kPlayBackground), 0);
  for (int i = 0; i < 3000 && kit::IsTrackPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(kit::IsTrackPlaying()) << "it ends by itself";
  EndLibrary();
  const testsupport::HeardTone heard = testsupport::ToneInFile(out, 2, format.rate);
  EXPECT_NEAR(heard.seconds, 1.2, 0.02);
  EXPECT_NEAR(heard.hz, 441.0, 3.0);
}

}  // namespace
