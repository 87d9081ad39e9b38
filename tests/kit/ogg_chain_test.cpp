// Chained Ogg Vorbis files (one stream after another, each with its own serial number): every link of a whole
// chain is heard in order, each at its own rate and channel count, and a chain whose later links are broken
// or cut short is refused with nothing left behind, as a whole sound and as the track slot's file alike; with
// a device the track plays up to where it breaks and the file is named then.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "tests/support/leak_check.h"
#include "tests/support/sounds.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::ChainOgg;
using testsupport::FirstOggPages;
using testsupport::MakeOgg;
using testsupport::WithClaimedRate;
using Bytes = std::vector<uint8_t>;

int Load(const Bytes& bytes) { return LoadSoundFromMemory(bytes.data(), static_cast<int>(bytes.size())); }

// Three short links of one layout, each its own tone and length (410 ms in all).
std::vector<Bytes> Links() {
  return {MakeOgg(120, 22050, 1, 440.0), MakeOgg(200, 22050, 1, 660.0), MakeOgg(90, 22050, 1, 880.0)};
}

TEST(KitOggChain, EveryLinkOfAWholeChainIsHeardInOrder) {
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  ASSERT_EQ(KitInitHeadless(), 0);
  const std::vector<Bytes> links = Links();
  Bytes each;
  for (const Bytes& link : links) {
    const int h = Load(link);
    ASSERT_GE(h, 0);
    const std::vector<uint8_t>& samples = *kit::SoundSamples(h);
    each.insert(each.end(), samples.begin(), samples.end());
  }
  const Bytes chain = ChainOgg(links);
  const int h = Load(chain);
  ASSERT_GE(h, 0);
  const std::vector<uint8_t>& samples = *kit::SoundSamples(h);
  EXPECT_EQ(samples.size(), each.size());
  EXPECT_TRUE(samples == each) << "the chain's samples are its links' samples, one after another";

  dir.Write("chain.ogg", chain);
  ASSERT_EQ(PlayTrackFile("chain.ogg", kPlayBackground), 0);
  KitAdvanceClock(390);
  EXPECT_TRUE(kit::IsTrackPlaying()) << "the track lasts as long as its links together";
  KitAdvanceClock(40);
  EXPECT_FALSE(kit::IsTrackPlaying());
}

// Chains whose later links are broken or cut short, decoded front to back as sounds and as tracks: those
// that do not decode to their end are refused, and a link of headers alone amid a chain holds no sound, so
// the chain is the links around it. Nothing is left behind either way.
TEST(KitOggChain, BrokenOrCutLaterLinksLeakNothing) {
  CORVANE_RUN_WITH_LEAK_CHECKS();
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  ASSERT_EQ(KitInitHeadless(), 0);
  const std::vector<Bytes> links = Links();
  const struct {
    const char* name;
    Bytes bytes;
    bool plays;
  } cases[] = {
      {"the third link's identification header broken",
       ChainOgg({links[0], links[1], WithClaimedRate(links[2], 0)}), false},
      {"the third link cut after its first page", ChainOgg({links[0], links[1], FirstOggPages(links[2], 1)}),
       false},
      {"the second link cut after its first page", ChainOgg({links[0], FirstOggPages(links[1], 1)}), false},
      {"the second link cut, a whole one after it",
       ChainOgg({links[0], FirstOggPages(links[1], 1), links[2]}), false},
      {"the second link's headers alone, a whole one after it",
       ChainOgg({links[0], FirstOggPages(links[1], 2), links[2]}), true},
  };
  for (const auto& c : cases) {
    const int h = Load(c.bytes);
    EXPECT_EQ(h >= 0, c.plays) << c.name;
    DeleteSound(h);
    dir.Write("broken.ogg", c.bytes);
    EXPECT_EQ(PlayTrackFile("broken.ogg", kPlayBackground), c.plays ? 0 : -1) << c.name;
  }
  EXPECT_EQ(testsupport::LeaksNow(), 0) << "the broken chains left blocks behind (see above)";
}

// Half a second of 441 Hz, then half a second more of it in a link of another layout.
std::vector<std::pair<const char*, Bytes>> ChainsThatChangeLayout() {
  return {
      {"22050 Hz mono, then 44100 Hz mono",
       ChainOgg({MakeOgg(500, 22050, 1, 441.0), MakeOgg(500, 44100, 1, 441.0)})},
      {"mono, then stereo", ChainOgg({MakeOgg(500, 22050, 1, 441.0), MakeOgg(500, 22050, 2, 441.0)})},
  };
}

void ExpectASecondOf441Hz(const testsupport::HeardTone& tone, const std::string& what) {
  EXPECT_NEAR(tone.seconds, 1.0, 0.03) << what << ": both links are heard, each as long as it lasts";
  EXPECT_NEAR(tone.hz, 441.0, 441.0 * 0.02) << what << ": each link is heard at its own speed";
}

// The bytes played on a mixer writing to a file, as a sound or in the track slot, once to their end.
testsupport::HeardTone PlayedOnTheDisk(const TempDir& dir, const Bytes& bytes, bool asTrack) {
  const std::string out = dir.Join(asTrack ? "track.raw" : "sound.raw");
  if (testsupport::StartKitOnTheDisk(out) != 0) return {};
  kit::MixerFormat format;
  kit::GetMixerFormat(&format);
  dir.Write("chain.ogg", bytes);
  const int h = asTrack ? -1 : Load(bytes);
  const bool started = asTrack ? PlayTrackFile("chain.ogg", kPlayBackground) == 0
                               : PlaySoundHandle(h, kPlayBackground, 1) == 0;
  const auto playing = [&] { return asTrack ? kit::IsTrackPlaying() : IsSoundPlaying(h) == 1; };
  // A hang guard only: the disk driver writes several times faster than the samples last.
  for (int i = 0; i < 3000 && started && playing(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EndLibrary();
  if (!started || format.isFloat) return {};
  return testsupport::ToneInFile(out, format.channels, format.rate);
}

TEST(KitOggChain, LinksOfAnotherRateOrChannelCountPlayAtTheirOwnSpeed) {
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  for (const auto& [name, chain] : ChainsThatChangeLayout()) {
    ASSERT_EQ(KitInitHeadless(), 0);
    const int h = Load(chain);
    ASSERT_GE(h, 0) << name << ": a chain that changes its layout is a sound";
    ExpectASecondOf441Hz(testsupport::ToneOf(*kit::SoundSamples(h), 1, 22050),
                         std::string(name) + ", a sound in the first link's layout");
    dir.Write("chain.ogg", chain);
    ASSERT_EQ(PlayTrackFile("chain.ogg", kPlayBackground), 0) << name;
    KitAdvanceClock(970);
    EXPECT_TRUE(kit::IsTrackPlaying()) << name << ": without a device the track lasts both links";
    KitAdvanceClock(60);
    EXPECT_FALSE(kit::IsTrackPlaying()) << name;
    EndLibrary();

    ExpectASecondOf441Hz(PlayedOnTheDisk(dir, chain, false), std::string(name) + ", a sound on a device");
    ExpectASecondOf441Hz(PlayedOnTheDisk(dir, chain, true), std::string(name) + ", a track on a device");
  }
}

// With a device a track starts without being read to its end, so a chain that breaks is found as it plays:
// what comes before the break is heard, the track ends there by itself, and the file is named once, however
// often it is played. Nothing is left behind.
TEST(KitOggChain, ATrackThatBreaksAsItPlaysEndsThereAndIsNamedOnce) {
  CORVANE_RUN_WITH_LEAK_CHECKS();
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  const std::vector<Bytes> links = Links();
  const struct {
    const char* file;
    Bytes bytes;
    bool whole;
  } cases[] = {
      {"rate0.ogg", ChainOgg({links[0], links[1], WithClaimedRate(links[2], 0)}), false},
      {"cut.ogg", ChainOgg({links[0], FirstOggPages(links[1], 1), links[2]}), false},
      {"headers.ogg", ChainOgg({links[0], FirstOggPages(links[1], 2), links[2]}), true},
  };
  const std::string out = dir.Join("mixed.raw");
  ASSERT_EQ(testsupport::StartKitOnTheDisk(out), 0);
  ASSERT_TRUE(kit::HasAudioDevice());
  for (const auto& c : cases) {
    dir.Write(c.file, c.bytes);
    testing::internal::CaptureStderr();
    for (int play = 0; play < 2; ++play) {
      EXPECT_EQ(PlayTrackFile(c.file, kPlayLoop), 0) << c.file << ": it starts at once";
      for (int i = 0; i < 3000 && kit::IsTrackPlaying(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (c.whole && i == 300) break;
      }
      EXPECT_EQ(kit::IsTrackPlaying(), c.whole) << c.file << ": a looped track plays on unless it breaks";
    }
    StopTrackFile();
    const std::string named = testing::internal::GetCapturedStderr();
    const std::string line = std::string("corvane: ") + c.file + ": does not decode\n";
    EXPECT_EQ(named.find(line) != std::string::npos, !c.whole) << c.file << " named: " << named;
    EXPECT_EQ(named.find(line), named.rfind(line)) << c.file << ": named once";
  }
  EndLibrary();
  EXPECT_GT(testsupport::CountLoudSamples(out), 1000) << "what came before each break was heard";
  EXPECT_EQ(testsupport::LeaksNow(), 0) << "the tracks left blocks behind (see above)";
}

}  // namespace
