// Chained Ogg Vorbis files (one stream after another, each with its own serial number): every link of a whole
// chain is heard in order, and a chain whose later links are broken or cut short is refused with nothing
// left behind, as a whole sound and as the track slot's file alike.
#include <gtest/gtest.h>

#include <string>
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

}  // namespace
