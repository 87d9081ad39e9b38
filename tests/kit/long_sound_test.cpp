// Long sounds, of which only the first seconds are decoded at the load: the rest, read as they play, gives
// the very samples the whole sound decoded at once would, played once, looped and restarted at any point;
// without a device the sound lasts its whole length; damage in the rest is said when it is found, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/long_sound.h"
#include "kit/platform.h"
#include "kit/sound_decoding.h"
#include "tests/support/sounds.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::MakeOgg;
using testsupport::MakeWav;
using testsupport::MakeWavOf;
using testsupport::WavSamples;
using Bytes = std::vector<uint8_t>;

const kit::Target kMixer{true, AUDIO_S16SYS, 2, 44100};
constexpr int kFrame = 4;  // of kMixer

int Load(const Bytes& bytes) { return LoadSoundFromMemory(bytes.data(), static_cast<int>(bytes.size())); }

// What the sound's effect writes over `bytes` of its channel, in buffers of `buffer` bytes.
Bytes Played(kit::SoundRest& rest, size_t bytes, int buffer) {
  Bytes out(bytes, 0x55);
  for (size_t at = 0; at < bytes; at += static_cast<size_t>(buffer)) {
    const int n = static_cast<int>(std::min<size_t>(static_cast<size_t>(buffer), bytes - at));
    kit::SoundRest::Effect(1, out.data() + at, n, &rest);
  }
  return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

Bytes Part(const Bytes& b, size_t from, size_t to) {
  return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(to));
}

using testsupport::MostApart;

struct LongFile {
  const char* name;
  Bytes bytes;
  int buffer;  // the mixer's buffer, in bytes
  bool sameAsWhole;  // the whole sound, decoded at once, is converted the same way, to a sample
};

std::vector<LongFile> LongFiles() {
  return {
      {"Ogg, 8 s of stereo at the mixer's rate", MakeOgg(8000, 44100, 2, 441.0), 4096, true},
      {"Ogg, 7 s of mono at 22050 Hz", MakeOgg(7000, 22050, 1, 441.0), 4100, true},
      {"Ogg, links of 48 kHz stereo and 32 kHz 5.1",
       testsupport::ChainOgg({MakeOgg(4000, 48000, 2, 441.0), MakeOgg(3000, 32000, 6, 441.0)}), 1024, true},
      {"WAV, 16-bit stereo at the mixer's rate", MakeWav(6000, 44100, 2, 441.0), 4096, true},
      // SDL's whole conversion resamples a WAV its own way.
      {"WAV, 24-bit mono at 48 kHz", MakeWavOf(WavSamples::kS24, 6000, 48000, 1, 441.0), 2048, false},
      {"WAV, 8-bit 4 channels at 22050 Hz", MakeWavOf(WavSamples::kU8, 6000, 22050, 4, 441.0), 4096, false},
      {"WAV, float 5.1 at 44.1 kHz", MakeWavOf(WavSamples::kF32, 6000, 44100, 6, 441.0), 4096, true},
  };
}

TEST(KitLongSound, TheRestPlaysTheWholeSoundsSamplesOnceLoopedAndRestarted) {
  for (const LongFile& f : LongFiles()) {
    SCOPED_TRACE(f.name);
    const int size = static_cast<int>(f.bytes.size());
    kit::Pcm whole;
    int64_t wholeMs = 0;
    ASSERT_TRUE(kit::MakeSound(f.bytes.data(), size, kMixer, &whole, &wholeMs));
    kit::Pcm head;
    int64_t headMs = 0;
    std::unique_ptr<kit::SoundRest> rest;
    ASSERT_TRUE(kit::MakeLongOrWholeSound(f.bytes.data(), size, kMixer, &head, &headMs, &rest));
    ASSERT_TRUE(rest) << "longer than the part decoded at the load";
    EXPECT_EQ(headMs, kit::kWholeSoundSeconds * 1000);
    EXPECT_TRUE(head.bytes.empty()) << "the first part is the rest's";
    const size_t headBytes = rest->Head().size();
    ASSERT_EQ(headBytes, size_t{kit::kWholeSoundSeconds} * 44100 * kFrame);

    rest->Start(false);
    const Bytes once = Played(*rest, whole.bytes.size() + 3 * 4096, f.buffer);
    EXPECT_TRUE(rest->Ended());
    const size_t length = whole.bytes.size();
    if (f.sameAsWhole) {
      EXPECT_LE(MostApart(Part(once, 0, length), whole.bytes), f.bytes[0] == 'R' ? 1 : 0)
          << "the samples of the whole sound";
    } else {
      const testsupport::HeardTone a = testsupport::ToneOf(once, 2, 44100);
      const testsupport::HeardTone b = testsupport::ToneOf(whole.bytes, 2, 44100);
      EXPECT_NEAR(a.seconds, b.seconds, 0.01);
      EXPECT_NEAR(a.hz, b.hz, 2.0);
    }
    const size_t played = f.sameAsWhole ? length : once.size() - 3 * 4096;
    EXPECT_TRUE(std::all_of(once.begin() + static_cast<std::ptrdiff_t>(played), once.end(),
                            [](uint8_t b) { return b == 0; }))
        << "silence once it has ended";
    EXPECT_TRUE(Part(once, 0, headBytes) == rest->Head());
    const Bytes sound = Part(once, 0, played);

    rest->Start(true);
    EXPECT_FALSE(rest->Ended());
    EXPECT_TRUE(Played(*rest, 2 * played + headBytes / 2, f.buffer) ==
                Join({sound, sound, Part(sound, 0, headBytes / 2)}))
        << "looped, it follows its end with its start, round after round";
    // Restarted in the rest, then in the first part before the rest is read on to, then at once.
    for (const size_t at : {played * 3 / 4, headBytes / 8, size_t{0}}) {
      rest->Start(false);
      Played(*rest, at / kFrame * kFrame, f.buffer);
      rest->Start(false);
      EXPECT_TRUE(Played(*rest, played, f.buffer) == sound) << "restarted " << at << " bytes in";
    }
  }
}

TEST(KitLongSound, ASoundNoLongerThanItsFirstPartIsDecodedWhole) {
  for (const Bytes& file : {MakeOgg(4000, 44100, 2), MakeWav(4900, 22050, 1)}) {
    kit::Pcm whole, made;
    int64_t wholeMs = 0, madeMs = 0;
    std::unique_ptr<kit::SoundRest> rest;
    ASSERT_TRUE(kit::MakeSound(file.data(), static_cast<int>(file.size()), kMixer, &whole, &wholeMs));
    ASSERT_TRUE(
        kit::MakeLongOrWholeSound(file.data(), static_cast<int>(file.size()), kMixer, &made, &madeMs, &rest));
    EXPECT_FALSE(rest);
    EXPECT_TRUE(made.bytes == whole.bytes);
    EXPECT_EQ(madeMs, wholeMs);
  }
}

// Without a device the sound lasts its whole length, found on a thread of its own (waited for by the tests'
// kit), played once; looped it plays on.
TEST(KitLongSound, WithoutADeviceItLastsItsWholeLength) {
  ASSERT_EQ(KitInitHeadless(), 0);
  struct Case {
    const char* name;
    Bytes bytes;
    int ms;
  };
  const Case cases[] = {
      {"Ogg", MakeOgg(9000, 22050, 1), 9000},
      {"chained Ogg", testsupport::ChainOgg({MakeOgg(4000, 22050, 1), MakeOgg(4000, 44100, 2)}), 8000},
      {"WAV", MakeWavOf(WavSamples::kS24, 7000, 22050, 2), 7000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int h = Load(c.bytes);
    ASSERT_GE(h, 0);
    ASSERT_EQ(PlaySoundHandle(h, kPlayBackground, 1), 0);
    KitAdvanceClock(c.ms - 20);
    EXPECT_EQ(IsSoundPlaying(h), 1);
    KitAdvanceClock(40);
    EXPECT_EQ(IsSoundPlaying(h), 0) << "ended with its whole length";
    PlaySoundHandle(h, kPlayLoop, 1);
    KitAdvanceClock(c.ms * 3);
    EXPECT_EQ(IsSoundPlaying(h), 1);
    EXPECT_EQ(DeleteSound(h), 0);
  }
  // Deleted, or the kit ended, while its length is still being found.
  const Bytes longer = MakeOgg(20000, 44100, 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(DeleteSound(Load(longer)), 0);
  Load(longer);
  EndLibrary();
}

// Damage in the first part is said at the load; in the rest, once the rest is read that far: without a device
// by the thread finding its length, with one as it plays. The file the game named it by is named, once.
class KitLongSoundDamage : public ::testing::TestWithParam<bool> {};

TEST_P(KitLongSoundDamage, IsSaidWhenFoundAndNamedOnce) {
  const bool device = GetParam();
  TempDir dir;
  if (device) {
    ASSERT_EQ(testsupport::StartKitOnTheDisk(dir.Join("out.raw")), 0);
  } else {
    ASSERT_EQ(testsupport::StartKitWithoutASoundDevice(), 0);
  }
  ASSERT_EQ(kit::HasAudioDevice(), device);
  const Bytes tone = MakeOgg(9000, 44100, 2);
  // Two pages of headers, then 1.7 s of sound a page: the seventh page is past the first part.
  const Bytes lateGap = testsupport::WithoutOggPage(tone, 6);
  const Bytes earlyGap = testsupport::WithoutOggPage(tone, 3);
  const Bytes cut = Part(tone, 0, tone.size() * 9 / 10);
  struct Case {
    const char* name;
    const Bytes& bytes;
    bool atTheLoad;
  };
  const Case cases[] = {{"late.ogg", lateGap, false}, {"early.ogg", earlyGap, true}, {"cut.ogg", cut, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    const int h = Load(c.bytes);
    ASSERT_GE(h, 0);
    // Without a device the thread finding the length may reach a late gap before this asks.
    if (c.atTheLoad || device) {
      EXPECT_EQ(IsSoundDamaged(h), c.atTheLoad ? 1 : 0);
    }
    SetSoundFileName(h, c.name);
    ASSERT_EQ(PlaySoundHandle(h, kPlayBackground, 1), 0);
    // Hang guards only: the disk driver writes faster than the sound plays, and the length is found faster.
    for (int i = 0; i < 3000 && IsSoundDamaged(h) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(IsSoundDamaged(h), 1);
    DeleteSound(h);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "corvane: " + std::string(c.name) + ": " + kFileDamaged + "\n");
  }
  EndLibrary();
}

INSTANTIATE_TEST_SUITE_P(WithoutAndWithADevice, KitLongSoundDamage, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Device" : "NoDevice"; });

// On a mixer writing to a file: the long sound is heard at once, at its pitch and at its volume, ends by
// itself, and can be deleted or the kit ended while it plays.
TEST(KitLongSound, OnTheMixerItPlaysAtOnceAtItsVolumeAndCanGoWhilePlaying) {
  TempDir dir;
  const std::string out = dir.Join("out.raw");
  ASSERT_EQ(testsupport::StartKitOnTheDisk(out), 0);
  kit::MixerFormat format;
  ASSERT_TRUE(kit::GetMixerFormat(&format));
  if (format.isFloat || format.channels != 2) GTEST_SKIP() << "the mixer is not 16-bit stereo";
  const Bytes file = MakeOgg(7000, 44100, 2, 441.0);
  const int h = Load(file);
  ASSERT_GE(h, 0);
  SetSoundVolume(8500, h);
  ASSERT_EQ(PlaySoundHandle(h, kPlayBackground, 1), 0);
  EXPECT_EQ(IsSoundPlaying(h), 1);
  for (int i = 0; i < 4000 && IsSoundPlaying(h) == 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(IsSoundPlaying(h), 0) << "it ends by itself";
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const uintmax_t firstEnd = std::filesystem::file_size(out);
  const int again = Load(file);
  PlaySoundHandle(again, kPlayLoop, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(DeleteSound(again), 0);
  PlaySoundHandle(Load(file), kPlayLoop, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EndLibrary();  // while it plays

  kit::Pcm whole;
  int64_t ms = 0;
  ASSERT_TRUE(kit::MakeSound(file.data(), static_cast<int>(file.size()), kMixer, &whole, &ms));
  const testsupport::HeardTone made = testsupport::ToneOf(whole.bytes, 2, 44100);
  // The first play alone, until the second starts.
  Bytes first = testsupport::FileBytes(out);
  first.resize(std::min<size_t>(first.size(), firstEnd));
  const testsupport::HeardTone heard = testsupport::ToneOf(first, 2, format.rate);
  EXPECT_NEAR(heard.hz, made.hz, 3.0);
  EXPECT_GE(heard.seconds, made.seconds - 0.05);
  EXPECT_NEAR(heard.peak, made.peak * 0.1778, made.peak * 0.02) << "at -15 dB";
}

}  // namespace
