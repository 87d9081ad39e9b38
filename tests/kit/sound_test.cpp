#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "tests/support/allocations.h"
#include "tests/support/sounds.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::MakeOgg;
using testsupport::MakeWav;
using testsupport::WithClaimedRate;
using Log = std::vector<std::string>;

int Load(const std::vector<uint8_t>& bytes) {
  return LoadSoundFromMemory(bytes.data(), static_cast<int>(bytes.size()));
}

// A fresh, empty folder for files of one test.
std::string FreshFolder(const char* name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kitsound_" + std::to_string(getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

TEST(KitSound, VolumeIsHundredthsOfADecibel) {
  struct Case {
    int volume;
    double gain;
  };
  const Case cases[] = {{10000, 1.0}, {8500, 0.177828}, {9000, 0.316228}, {0, 0.0}, {12000, 1.0}, {-5, 0.0}};
  for (const Case& c : cases) EXPECT_NEAR(kit::VolumeToGain(c.volume), c.gain, 1e-5) << c.volume;
}

TEST(KitSound, DecodesWavAndOggAndRefusesOtherBytes) {
  ASSERT_EQ(KitInitHeadless(), 0);
  EXPECT_GE(Load(MakeWav(100)), 0);
  EXPECT_GE(Load(MakeWav(100, 44100, 2)), 0);
  const std::vector<uint8_t> ogg = MakeOgg(300);
  ASSERT_GT(ogg.size(), 200u);
  EXPECT_GE(Load(ogg), 0);

  std::vector<uint8_t> badSetup = ogg;  // the identification header's "vorbis" tag broken
  for (size_t i = 28; i < 40; ++i) badSetup[i] ^= 0x5A;
  std::vector<uint8_t> noise(4000);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 131 + 7);
  std::vector<uint8_t> oggNoise = noise;
  std::copy_n("OggS", 4, oggNoise.begin());
  const std::vector<uint8_t> headerOnly(ogg.begin(), ogg.begin() + 58);
  std::vector<uint8_t> wavNoData = MakeWav(100);
  wavNoData.resize(30);
  const std::vector<std::vector<uint8_t>> bad = {badSetup, noise, oggNoise, headerOnly, wavNoData, {}};
  for (size_t i = 0; i < bad.size(); ++i) EXPECT_EQ(Load(bad[i]), -1) << "case " << i;
  EXPECT_EQ(LoadSoundFromMemory(nullptr, 100), -1);
}

TEST(KitSound, LoopingPlaysOnWhileAOnceSoundEndsWithItsLength) {
  ASSERT_EQ(KitInitHeadless(), 0);
  const int once = Load(MakeWav(500));
  const int loop = Load(MakeOgg(500));
  ASSERT_GE(once, 0);
  ASSERT_GE(loop, 0);
  EXPECT_EQ(IsSoundPlaying(once), 0);
  PlaySoundHandle(once, kPlayBackground, 1);
  PlaySoundHandle(loop, kPlayLoop, 1);
  KitAdvanceClock(499);
  EXPECT_EQ(IsSoundPlaying(once), 1);
  KitAdvanceClock(2);
  EXPECT_EQ(IsSoundPlaying(once), 0) << "a once-sound ends with its length";
  KitAdvanceClock(5000);
  EXPECT_EQ(IsSoundPlaying(loop), 1) << "a looping sound plays until stopped";
  StopSoundHandle(loop);
  EXPECT_EQ(IsSoundPlaying(loop), 0);
  EXPECT_EQ(KitSoundLog(), (Log{"play " + std::to_string(once) + " 1 1", "play " + std::to_string(loop) + " 3 1",
                                "stop " + std::to_string(loop)}));
}

TEST(KitSound, RestartRewindsAndAPlainReplayCarriesOn) {
  ASSERT_EQ(KitInitHeadless(), 0);
  const int h = Load(MakeWav(500));
  PlaySoundHandle(h, kPlayBackground, 0);
  KitAdvanceClock(400);
  PlaySoundHandle(h, kPlayBackground, 0);  // already playing: carries on from where it is
  KitAdvanceClock(200);
  EXPECT_EQ(IsSoundPlaying(h), 0);

  PlaySoundHandle(h, kPlayBackground, 0);
  KitAdvanceClock(400);
  PlaySoundHandle(h, kPlayBackground, 1);  // rewinds to the start
  KitAdvanceClock(400);
  EXPECT_EQ(IsSoundPlaying(h), 1);
  KitAdvanceClock(101);
  EXPECT_EQ(IsSoundPlaying(h), 0);
}

TEST(KitSound, VolumeStopAndDeletedHandles) {
  ASSERT_EQ(KitInitHeadless(), 0);
  const int a = Load(MakeWav(200));
  SetSoundVolume(8500, a);
  PlaySoundHandle(a, kPlayLoop, 1);
  EXPECT_EQ(DeleteSound(a), 0);
  const int b = Load(MakeWav(200));
  EXPECT_NE(b, a) << "a deleted handle never names a newer sound";
  EXPECT_EQ(PlaySoundHandle(a, kPlayLoop, 1), -1);
  EXPECT_EQ(IsSoundPlaying(b), 0);
  EXPECT_EQ(PlaySoundHandle(-1, kPlayBackground, 1), -1);
  PlaySoundHandle(b, kPlayLoop, 1);
  DeleteAllSounds();
  // A handle that names no sound (none, deleted, deleted with all, never given out) is an error, which a
  // caller must not take for "not playing".
  for (int h : {-1, a, b, b + 1, 1 << 30}) EXPECT_EQ(IsSoundPlaying(h), -1) << "handle " << h;
  EXPECT_EQ(KitSoundLog(), (Log{"volume " + std::to_string(a) + " 8500", "play " + std::to_string(a) + " 3 1",
                                "play " + std::to_string(a) + " 3 1", "play -1 1 1",
                                "play " + std::to_string(b) + " 3 1"}));
  KitClearSoundLog();
  EXPECT_TRUE(KitSoundLog().empty());
}

TEST(KitSound, TrackSlotHoldsOneTrackByGamePath) {
  const std::string dir = FreshFolder("track");
  std::filesystem::create_directories(dir + "/wave/voice");
  ASSERT_TRUE(testsupport::WriteBytes(dir + "/wave/voice/long.ogg", MakeOgg(3000)));
  ASSERT_TRUE(testsupport::WriteBytes(dir + "/wave/voice/short.ogg", MakeOgg(200)));
  ASSERT_EQ(chdir(dir.c_str()), 0);
  ASSERT_EQ(KitInitHeadless(), 0);

  PlayTrackFile("wave\\voice\\long.ogg", kPlayBackground);
  EXPECT_TRUE(kit::IsTrackPlaying());
  PlayTrackFile("wave\\voice\\short.ogg", kPlayBackground);
  KitAdvanceClock(300);
  EXPECT_FALSE(kit::IsTrackPlaying()) << "the short track replaced the long one and has ended";

  PlayTrackFile("wave\\voice\\long.ogg", kPlayBackground);
  KitAdvanceClock(1000);
  EXPECT_TRUE(kit::IsTrackPlaying());
  DeleteAllSounds();
  EXPECT_FALSE(kit::IsTrackPlaying()) << "deleting all sounds empties the track slot";

  PlayTrackFile("wave\\voice\\long.ogg", kPlayBackground);
  PlayTrackFile("wave\\voice\\missing.ogg", kPlayBackground);
  EXPECT_FALSE(kit::IsTrackPlaying()) << "a track that fails still releases the old one";
  StopTrackFile();
  EXPECT_EQ(KitSoundLog(), (Log{"track wave\\voice\\long.ogg", "track wave\\voice\\short.ogg",
                                "track wave\\voice\\long.ogg", "trackstop", "track wave\\voice\\long.ogg",
                                "track wave\\voice\\missing.ogg", "trackstop"}));
}

// The real mixer with SDL's disk driver, which writes the mixed output to a file.
class KitSoundDevice : public ::testing::TestWithParam<bool> {};

TEST_P(KitSoundDevice, PlayedSoundReachesTheMixedOutput) {
  const bool ogg = GetParam();
  const std::string out = FreshFolder(ogg ? "disk_ogg" : "disk_wav") + "/mixed.raw";
  ASSERT_EQ(testsupport::StartKitOnTheDisk(out), 0);
  ASSERT_TRUE(kit::HasAudioDevice());
  const int h = Load(ogg ? MakeOgg(400, 44100, 2) : MakeWav(400, 22050, 1));
  ASSERT_GE(h, 0);
  SetSoundVolume(10000, h);
  EXPECT_EQ(PlaySoundHandle(h, kPlayBackground, 1), 0);
  EXPECT_EQ(IsSoundPlaying(h), 1);
  for (int i = 0; i < 1000 && IsSoundPlaying(h); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(IsSoundPlaying(h), 0) << "the sound ends by itself";
  EXPECT_TRUE(KitSoundLog().empty()) << "with a device the calls are played, not recorded";
  EndLibrary();
  EXPECT_GT(testsupport::CountLoudSamples(out), 1000) << "the mixed output holds the tone";
}

INSTANTIATE_TEST_SUITE_P(WavAndOgg, KitSoundDevice, ::testing::Bool());

TEST(KitSoundDevice, SilentWhenNothingPlaysAndAtVolumeZero) {
  const std::string out = FreshFolder("disk_quiet") + "/mixed.raw";
  ASSERT_EQ(testsupport::StartKitOnTheDisk(out), 0);
  const int h = Load(MakeWav(300));
  SetSoundVolume(0, h);
  PlaySoundHandle(h, kPlayBackground, 1);
  // Until the mixer has written well past the sound's length (300 ms of 16-bit stereo at 44.1 kHz).
  for (int i = 0; i < 1000 && (!std::filesystem::exists(out) || std::filesystem::file_size(out) < 120000); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EndLibrary();
  EXPECT_GE(std::filesystem::file_size(out), 120000u) << "the mixer ran all along";
  EXPECT_EQ(testsupport::CountLoudSamples(out), 0);
}

TEST(KitSoundDevice, AFramesBurstOfSoundsAllPlay) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ChangeWindowMode(1);
  ASSERT_EQ(InitLibrary(), 0);
  ASSERT_TRUE(kit::HasAudioDevice());
  const std::vector<uint8_t> hit = MakeWav(50, 44100, 2);
  std::vector<int> handles;
  for (int i = 0; i < 150; ++i) handles.push_back(Load(hit));
  for (int h : handles) EXPECT_EQ(PlaySoundHandle(h, kPlayLoop, 1), 0);  // looped so none ends meanwhile
  int playing = 0;
  for (int h : handles) playing += IsSoundPlaying(h);
  EXPECT_EQ(playing, 150) << "more sounds than the first set of channels still all play";
  EXPECT_EQ(PlaySoundHandle(handles[0], kPlayLoop, 1), 0) << "a restart finds a channel again";
  EXPECT_EQ(IsSoundPlaying(handles[0]), 1);
  DeleteAllSounds();
  EXPECT_EQ(IsSoundPlaying(handles[1]), -1) << "deleted with all the others: no sound to ask after";
  EndLibrary();
}

// Sound files whose headers claim an implausible sample rate: refused alike with and without a device,
// while the lowest real rates still load. With a device this is where a rate of 1 Hz used to blow the
// conversion to the mixer's rate up to gigabytes.
struct ClaimedRate {
  const char* name;
  bool ogg;
  uint32_t rate;
  bool loads;
};

// Starts the kit with a mixer on SDL's dummy drivers, or headless.
void StartKit(bool device) {
  if (device) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ChangeWindowMode(1);
    ASSERT_EQ(InitLibrary(), 0);
    ASSERT_TRUE(kit::HasAudioDevice());
  } else {
    ASSERT_EQ(KitInitHeadless(), 0);
  }
}

class KitSoundRates : public ::testing::TestWithParam<bool> {};

TEST_P(KitSoundRates, ImplausibleRatesAreRefusedAndLowRealRatesLoad) {
  const bool device = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartKit(device));
  const std::vector<uint8_t> wav = MakeWav(500, 22050, 2);
  const std::vector<uint8_t> ogg = MakeOgg(500, 22050, 2);
  const ClaimedRate cases[] = {
      {"WAV at 1 Hz", false, 1, false},           {"Ogg at 1 Hz", true, 1, false},
      {"WAV at 3999 Hz", false, 3999, false},     {"Ogg at 100 Hz", true, 100, false},
      {"WAV at 3 GHz", false, 3000000000u, false}, {"Ogg at 1 MHz", true, 1000000, false},
      {"WAV at 8000 Hz", false, 8000, true},      {"Ogg at 8000 Hz", true, 8000, true},
  };
  for (const ClaimedRate& c : cases) {
    const int h = Load(WithClaimedRate(c.ogg ? ogg : wav, c.rate));
    EXPECT_EQ(h >= 0, c.loads) << c.name;
    if (h >= 0) {
      EXPECT_EQ(PlaySoundHandle(h, kPlayBackground, 1), 0) << c.name;
    }
  }

  // The track slot streams its file by path and refuses the same claims.
  const std::string dir = FreshFolder(device ? "rates_device" : "rates_headless");
  ASSERT_EQ(chdir(dir.c_str()), 0);
  ASSERT_TRUE(testsupport::WriteBytes("slow.ogg", WithClaimedRate(ogg, 1)));
  ASSERT_TRUE(testsupport::WriteBytes("real.ogg", WithClaimedRate(ogg, 8000)));
  EXPECT_EQ(PlayTrackFile("slow.ogg", kPlayBackground), -1);
  EXPECT_FALSE(kit::IsTrackPlaying());
  EXPECT_EQ(PlayTrackFile("real.ogg", kPlayBackground), 0);
  EXPECT_TRUE(kit::IsTrackPlaying());
  EndLibrary();
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndDevice, KitSoundRates, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Device" : "Headless"; });

// A WAV whose data chunk claims more than the file holds, cut short or claiming gigabytes: it loads what is
// there, as long as those samples last, is damaged, and nothing of the claimed size is allocated.
TEST(KitSound, WavChunksClaimingMoreThanTheFileHoldsLoadWhatIsThere) {
  ASSERT_EQ(KitInitHeadless(), 0);
  const std::vector<uint8_t> whole = MakeWav(500, 22050, 1);  // 16-bit mono: the data chunk's length at 40
  auto claiming = [](std::vector<uint8_t> b, uint32_t length) {
    for (int i = 0; i < 4; ++i) b[40 + i] = static_cast<uint8_t>(length >> (8 * i));
    return b;
  };
  EXPECT_EQ(IsSoundDamaged(Load(whole)), 0);
  std::vector<uint8_t> half = whole;
  half.resize(44 + (whole.size() - 44) / 2);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int ms;
  };
  const Case cases[] = {
      {"cut in half", half, 250},
      {"claiming 4 GB", claiming(whole, 0xFFFFFFF0u), 500},
      {"cut in half and claiming 4 GB", claiming(half, 0xFFFFFFF0u), 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int h = -1;
    const auto largest = testsupport::LargestAllocationDuring([&] { h = Load(c.bytes); });
    if (largest) {
      EXPECT_LT(*largest, size_t{1} << 20);
    }
    ASSERT_GE(h, 0);
    EXPECT_EQ(IsSoundDamaged(h), 1);
    PlaySoundHandle(h, kPlayBackground, 1);
    KitAdvanceClock(c.ms - 2);
    EXPECT_EQ(IsSoundPlaying(h), 1);
    KitAdvanceClock(4);
    EXPECT_EQ(IsSoundPlaying(h), 0) << "as long as the samples there";
  }
}

}  // namespace

// Sound files decoded ahead are taken by the same path and unpack, with the samples a load of the unpacked
// bytes gives; a file that cannot be read or decoded is not held, and is left to the caller's own load. With a
// device (SDL's dummy driver) the samples are converted to the mixer's format either way.
class KitSoundsAhead : public ::testing::TestWithParam<bool> {};

void Flip(uint8_t* bytes, size_t size) {
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(~bytes[i]);
}

std::vector<uint8_t> Flipped(std::vector<uint8_t> bytes) {
  Flip(bytes.data(), bytes.size());
  return bytes;
}

TEST_P(KitSoundsAhead, AreTakenByTheSamePathAndUnpackWithTheSameSamples) {
  TempDir dir;
  ScopedWorkingDir cwd(dir.Path());
  ASSERT_NO_FATAL_FAILURE(StartKit(GetParam()));
  struct Case {
    const char* path;
    std::vector<uint8_t> stored;  // as the file holds it
    void (*unpack)(uint8_t*, size_t);
    std::vector<uint8_t> sound;  // what the unpacked bytes are
  };
  const std::vector<uint8_t> wav = MakeWav(200, 22050, 1);
  const std::vector<uint8_t> ogg = MakeOgg(300, 44100, 2);
  const std::vector<uint8_t> longOgg = MakeOgg(6000, 22050, 1);
  const Case cases[] = {
      {"wave\\a.wav", wav, nullptr, wav},
      {"wave\\b.ogg", Flipped(ogg), Flip, ogg},
      {"wave\\c.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 1}, nullptr, {}},  // does not decode
      {"wave\\Long.ogg", Flipped(longOgg), Flip, longOgg},  // a first part and a rest
      {"wave\\gone.ogg", {}, Flip, {}},                      // missing
  };
  std::vector<SoundFileAhead> files;
  for (const Case& c : cases) {
    if (!c.stored.empty()) dir.Write(std::string(c.path + 5).insert(0, "wave/"), c.stored);
    files.push_back({c.path, c.unpack});
  }
  auto samplesOf = [](int h) {
    const std::vector<uint8_t>* samples = kit::SoundSamples(h);
    return samples ? *samples : std::vector<uint8_t>{};
  };
  std::vector<std::vector<uint8_t>> expected;
  for (const Case& c : cases) {
    const int h = c.sound.empty() ? -1 : Load(c.sound);
    expected.push_back(samplesOf(h));
    DeleteSound(h);
  }

  ASSERT_EQ(DecodeGameSoundFilesAhead(files.data(), static_cast<int>(files.size())), 0);
  EXPECT_EQ(TakeGameSoundFileAhead("wave\\b.ogg", nullptr), -1) << "the same path read another way";
  int taken = 0;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int h = TakeGameSoundFileAhead(cases[i].path, cases[i].unpack);
    EXPECT_EQ(h >= 0, !expected[i].empty()) << cases[i].path;
    EXPECT_EQ(samplesOf(h), expected[i]) << cases[i].path;
    taken += h >= 0 ? 1 : 0;
    EXPECT_EQ(kit::SoundsAhead().taken, taken) << cases[i].path;
    if (i == 3) {
      PlaySoundHandle(h, kPlayBackground, 1);
      EXPECT_EQ(IsSoundPlaying(h), 1) << "a long sound taken ahead plays";
    }
  }
  EXPECT_EQ(kit::SoundsAhead().held, 0);
  EXPECT_EQ(kit::SoundsAhead().bytes, 0u) << "nothing decoded is kept once taken";
  EXPECT_EQ(TakeGameSoundFileAhead(cases[0].path, nullptr), -1) << "each is taken once";

  ASSERT_EQ(DecodeGameSoundFilesAhead(files.data(), 1), 0);
  DeleteAllSounds();
  EXPECT_EQ(kit::SoundsAhead().held, 1) << "kept through a scene change, for the next scene's loads";
  kit::UseDecodeThreads(false);
  EXPECT_EQ(DecodeGameSoundFilesAhead(files.data(), 1), -1) << "on one thread nothing is decoded ahead";
  EXPECT_EQ(kit::SoundsAhead().held, 0) << "a new batch drops what the last one held";
  EXPECT_EQ(TakeGameSoundFileAhead(cases[0].path, nullptr), -1);
  kit::UseDecodeThreads(true);
  EndLibrary();
}

// The scene's first load (its music) is given as soon as that sound is done, not once the whole batch is: a
// later sound's read is held up until the take has returned or, failing that, a few seconds have gone.
std::atomic<bool> letGo{false};
std::atomic<bool> goneOn{false};

void HoldUntilLetGo(uint8_t*, size_t) {
  for (int i = 0; i < 5000 && !letGo; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  goneOn = true;
}

TEST_P(KitSoundsAhead, AreTakenEachAsSoonAsItIsDone) {
  TempDir dir;
  ScopedWorkingDir cwd(dir.Path());
  ASSERT_NO_FATAL_FAILURE(StartKit(GetParam()));
  dir.Write("wave/music.ogg", MakeOgg(300));
  dir.Write("wave/later.wav", MakeWav(100));
  const SoundFileAhead files[] = {{"wave\\music.ogg", nullptr}, {"wave\\later.wav", HoldUntilLetGo}};
  letGo = false;
  goneOn = false;
  ASSERT_EQ(DecodeGameSoundFilesAhead(files, 2), 0);
  EXPECT_GE(TakeGameSoundFileAhead("wave\\music.ogg", nullptr), 0);
  EXPECT_FALSE(goneOn) << "the take waited for the sound held up after it";
  letGo = true;
  EXPECT_GE(TakeGameSoundFileAhead("wave\\later.wav", HoldUntilLetGo), 0);
  EXPECT_TRUE(goneOn);
  EXPECT_EQ(kit::SoundsAhead().held, 0);
  EndLibrary();
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWithADevice, KitSoundsAhead, ::testing::Bool());
