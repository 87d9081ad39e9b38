// Ogg Vorbis files of every layout, whole and damaged, played on a mixer writing to a file (SDL's disk
// driver), as sounds and as tracks: each is heard for as long as it lasts, at its own speed, each channel
// from the speaker it names, as loud as a sound as it is as a track; a damaged one plays all it holds and is
// named once. A file whose reads fail part way is named as unreadable and ends there.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "kit/sound_decoding.h"
#include "kit/track_stream.h"
#include "kit/vorbis_reading.h"
#include "tests/support/sounds.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::ChainOgg;
using testsupport::FirstOggPages;
using testsupport::HeardTone;
using testsupport::MakeOgg;
using Bytes = std::vector<uint8_t>;

int Load(const Bytes& bytes) { return LoadSoundFromMemory(bytes.data(), static_cast<int>(bytes.size())); }

Bytes Cut(Bytes b, double part) {
  b.resize(static_cast<size_t>(static_cast<double>(b.size()) * part));
  return b;
}

Bytes Twice(const Bytes& b) {
  Bytes both = b;
  both.insert(both.end(), b.begin(), b.end());
  return both;
}

enum class Side { kBoth, kLeft, kRight };

struct MadeFile {
  const char* name;
  Bytes bytes;
  double seconds;  // heard from its first loud sample to its last; 0: as long as it decodes without a device
  double hz;
  Side side;
  bool damaged;
};

constexpr double kTone = 441.0;
constexpr int kFirstSoundPage = 2;  // after two pages of headers
constexpr int kGapPage = 4;
constexpr int kLastPage = 6;  // of LongTone, the page that ends its stream

// Long enough for several pages of sound.
Bytes LongTone() { return MakeOgg(8000, 44100, 2, kTone); }

// Files of 6 channels are made at 32 kHz: libvorbisenc (1.3.7) keeps a block of its set-up for 5.1 at
// 44.1 and 48 kHz to the end of the program.
std::vector<MadeFile> MadeFiles() {
  const Bytes tone = LongTone();
  return {
      {"1 s at 32 kHz", MakeOgg(1000, 32000, 1, kTone), 1.0, kTone, Side::kBoth, false},
      {"links of 48, 44.1 and 48 kHz, 0.5 s each",
       ChainOgg(
           {MakeOgg(500, 48000, 2, kTone), MakeOgg(500, 44100, 2, kTone), MakeOgg(500, 48000, 2, kTone)}),
       1.5, kTone, Side::kBoth, false},
      // Links the first link's rate cannot hold, or of more channels, are converted straight to the mixer's.
      {"8 kHz, then 44.1 kHz with a 6 kHz tone",
       ChainOgg({MakeOgg(300, 8000, 1, kTone), MakeOgg(500, 44100, 1, 6000.0)}), 0.8,
       (0.3 * kTone + 0.5 * 6000.0) / 0.8, Side::kBoth, false},
      {"5.1, then mono", ChainOgg({MakeOgg(300, 32000, 6, kTone), MakeOgg(300, 32000, 1, kTone)}), 0.6, kTone,
       Side::kBoth, false},
      {"3 channels, left", MakeOgg(500, 44100, 3, kTone, 0), 0.5, kTone, Side::kLeft, false},
      {"3 channels, centre", MakeOgg(500, 44100, 3, kTone, 1), 0.5, kTone, Side::kBoth, false},
      {"3 channels, right", MakeOgg(500, 44100, 3, kTone, 2), 0.5, kTone, Side::kRight, false},
      {"4 channels, front right", MakeOgg(500, 44100, 4, kTone, 1), 0.5, kTone, Side::kRight, false},
      {"5 channels, front right", MakeOgg(500, 44100, 5, kTone, 2), 0.5, kTone, Side::kRight, false},
      {"5 channels, centre", MakeOgg(500, 44100, 5, kTone, 1), 0.5, kTone, Side::kBoth, false},
      {"6 channels, front right", MakeOgg(500, 32000, 6, kTone, 2), 0.5, kTone, Side::kRight, false},
      {"6 channels, centre", MakeOgg(500, 32000, 6, kTone, 1), 0.5, kTone, Side::kBoth, false},
      {"7 channels, front left", MakeOgg(500, 44100, 7, kTone, 0), 0.5, kTone, Side::kLeft, false},
      {"8 channels, front right", MakeOgg(500, 44100, 8, kTone, 2), 0.5, kTone, Side::kRight, false},
      {"8 channels, centre", MakeOgg(500, 44100, 8, kTone, 1), 0.5, kTone, Side::kBoth, false},
      {"cut at half its bytes", Cut(tone, 0.5), 0.0, kTone, Side::kBoth, true},
      {"cut after a page", FirstOggPages(tone, 4), 0.0, kTone, Side::kBoth, true},
      {"a page gone from its middle", testsupport::WithoutOggPage(tone, kGapPage), 0.0, kTone, Side::kBoth,
       true},
      {"the page before its last gone", testsupport::WithoutOggPage(tone, kLastPage - 1), 0.0, kTone,
       Side::kBoth, true},
      {"its first page of sound gone", testsupport::WithoutOggPage(tone, kFirstSoundPage), 0.0, kTone,
       Side::kBoth, true},
      {"the first page of sound gone from its first link",
       ChainOgg({testsupport::WithoutOggPage(tone, kFirstSoundPage), MakeOgg(500, 44100, 2, kTone)}), 0.0,
       kTone, Side::kBoth, true},
      {"the first page of sound gone from its second link",
       ChainOgg({MakeOgg(500, 44100, 2, kTone), testsupport::WithoutOggPage(tone, kFirstSoundPage)}), 0.0,
       kTone, Side::kBoth, true},
      {"links of a header a page",
       ChainOgg({MakeOgg(500, 44100, 2, kTone, -1, true), MakeOgg(500, 44100, 2, kTone, -1, true)}), 1.0,
       kTone, Side::kBoth, false},
      {"links of a header a page, the first page of sound gone from each",
       ChainOgg({testsupport::WithoutOggPage(MakeOgg(8000, 44100, 2, kTone, -1, true), kFirstSoundPage + 1),
                 testsupport::WithoutOggPage(MakeOgg(8000, 44100, 2, kTone, -1, true), kFirstSoundPage + 1)}),
       0.0, kTone, Side::kBoth, true},
      {"cut in its second link", ChainOgg({MakeOgg(500, 44100, 2, kTone), Cut(tone, 0.5)}), 0.0, kTone,
       Side::kBoth, true},
      {"a link of headers alone at its end",
       ChainOgg({MakeOgg(500, 22050, 1, kTone), FirstOggPages(tone, 2)}), 0.5, kTone, Side::kBoth, false},
      // libvorbisfile decodes the second as the first's sound going on, and heads it with the overlap of a
      // block the first's end holds back: a little longer than twice.
      {"one link twice under one serial number", Twice(MakeOgg(500, 22050, 1, kTone)), 0.0, kTone,
       Side::kBoth, false},
  };
}

Bytes FileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uintmax_t FileSize(const std::string& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

// What one file played on the disk, on each side, and what was said of it.
struct Heard {
  bool played = false;
  HeardTone left, right;
  bool damaged = false;  // a sound: found damaged; a track: named so on standard error, once
  std::string said;
};

// Plays every file in turn, as sounds or as tracks, on one mixer writing to a file, each once to its end
// and then a little silence; the output is cut into each file's part when the mixer is done.
std::vector<Heard> PlayedOnTheDisk(const TempDir& dir, const std::vector<MadeFile>& files, bool asTracks) {
  const std::string out = dir.Join(asTracks ? "tracks.raw" : "sounds.raw");
  std::vector<Heard> heard(files.size());
  if (testsupport::StartKitOnTheDisk(out) != 0) return heard;
  kit::MixerFormat format;
  if (!kit::GetMixerFormat(&format) || format.isFloat || format.channels != 2) {
    EndLibrary();
    return heard;
  }
  const uintmax_t silence =
      static_cast<uintmax_t>(format.rate) / 10 * 4;  // 100 ms, past any lag of the writes
  std::vector<std::pair<uintmax_t, uintmax_t>> parts;
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string name = "file" + std::to_string(i) + ".ogg";
    dir.Write(name, files[i].bytes);
    testing::internal::CaptureStderr();
    const int h = asTracks ? -1 : Load(files[i].bytes);
    const uintmax_t from = FileSize(out);
    const bool started = asTracks ? PlayTrackFile(name.c_str(), kPlayBackground) == 0
                                  : PlaySoundHandle(h, kPlayBackground, 1) == 0;
    const auto playing = [&] { return asTracks ? kit::IsTrackPlaying() : IsSoundPlaying(h) == 1; };
    // Hang guards only: the disk driver writes several times faster than the samples last.
    for (int wait = 0; wait < 3000 && started && playing(); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const uintmax_t to = FileSize(out) + silence;
    for (int wait = 0; wait < 3000 && FileSize(out) < to; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    heard[i].played = started && !playing();
    heard[i].damaged = asTracks ? false : IsSoundDamaged(h) == 1;
    heard[i].said = testing::internal::GetCapturedStderr();
    StopTrackFile();
    DeleteSound(h);
    parts.emplace_back(from, to);
  }
  EndLibrary();
  const Bytes all = FileBytes(out);
  for (size_t i = 0; i < files.size(); ++i) {
    const size_t from = std::min<size_t>(parts[i].first, all.size());
    const size_t to = std::min<size_t>(parts[i].second, all.size());
    const Bytes part(all.begin() + static_cast<std::ptrdiff_t>(from),
                     all.begin() + static_cast<std::ptrdiff_t>(to));
    heard[i].left = testsupport::ToneOf(part, 2, format.rate, 0);
    heard[i].right = testsupport::ToneOf(part, 2, format.rate, 1);
    if (asTracks) {
      const std::string line = "corvane: file" + std::to_string(i) + ".ogg: " + kFileDamaged + "\n";
      const size_t at = heard[i].said.find(line);
      heard[i].damaged = at != std::string::npos && at == heard[i].said.rfind(line);
    }
  }
  return heard;
}

// How long the bytes last as the reader decodes them, without a device: all a damaged file holds.
double DecodedSeconds(const Bytes& bytes) {
  kit::Pcm pcm;
  int64_t ms = 0;
  if (!kit::MakeSound(bytes.data(), static_cast<int>(bytes.size()), kit::Target{}, &pcm, &ms)) return -1.0;
  return static_cast<double>(pcm.bytes.size() / (2 * pcm.channels)) / pcm.rate;
}

void ExpectHeardAsMade(const MadeFile& f, const Heard& h, const std::string& as) {
  const std::string what = std::string(f.name) + ", " + as;
  ASSERT_TRUE(h.played) << what << ": played to its end";
  const HeardTone& left = h.left;
  const HeardTone& right = h.right;
  const HeardTone& own =
      f.side == Side::kRight || (f.side == Side::kBoth && right.peak > left.peak) ? right : left;
  const HeardTone& other = &own == &left ? right : left;
  const double seconds = f.seconds > 0.0 ? f.seconds : DecodedSeconds(f.bytes);
  EXPECT_NEAR(own.seconds, seconds, 0.002) << what << ": heard for as long as it lasts";
  EXPECT_NEAR(own.hz, f.hz, f.hz * 0.02) << what << ": heard at its own speed";
  if (f.side == Side::kBoth) {
    EXPECT_NEAR(other.peak, own.peak, 0.05 * own.peak) << what << ": heard on both sides alike";
  } else {
    EXPECT_GT(own.peak, 2000) << what << ": heard on its own side";
    EXPECT_LT(other.peak, own.peak / 20) << what << ": not heard on the other side";
  }
  EXPECT_EQ(h.damaged, f.damaged) << what << ": named damaged (or not), once: " << h.said;
}

TEST(KitOggFiles, EveryLayoutWholeAndDamagedIsHeardAsMadeAsSoundsAndTracks) {
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  const std::vector<MadeFile> files = MadeFiles();
  const Bytes tone = LongTone();
  ASSERT_LT(FirstOggPages(tone, kLastPage).size(), tone.size());
  ASSERT_EQ(FirstOggPages(tone, kLastPage + 1).size(), tone.size()) << "the long tone's last page";
  const std::vector<Heard> sounds = PlayedOnTheDisk(dir, files, false);
  const std::vector<Heard> tracks = PlayedOnTheDisk(dir, files, true);
  if (!sounds[0].played && sounds[0].left.peak == 0) GTEST_SKIP() << "no 16-bit stereo mixer on the disk";
  for (size_t i = 0; i < files.size(); ++i) {
    ExpectHeardAsMade(files[i], sounds[i], "a sound");
    ExpectHeardAsMade(files[i], tracks[i], "a track");
    const auto peak = [](const Heard& h) { return std::max(h.left.peak, h.right.peak); };
    EXPECT_NEAR(peak(sounds[i]), peak(tracks[i]), 0.05 * peak(tracks[i]))
        << files[i].name << ": as loud as a sound as it is as a track";
  }
  // A gap plays on after it: for as long as the pages after it last.
  EXPECT_GT(DecodedSeconds(testsupport::WithoutOggPage(tone, kGapPage)),
            DecodedSeconds(FirstOggPages(tone, kGapPage)) + 1.0);
}

// Every read of a file fails from a byte on while it lives, as on a disk that fails as the game runs.
struct FailingReads {
  explicit FailingReads(long long from) { kit::FailFileReadsFrom(from); }
  ~FailingReads() { kit::FailFileReadsFrom(-1); }
};

// The samples a track stream gives, asked for buffer after buffer as the mixer asks, until it ends (or has
// given far more than the file holds).
Bytes Streamed(kit::TrackStream& stream, int channels) {
  Bytes all;
  std::vector<uint8_t> buffer(static_cast<size_t>(1024 * 2 * channels));
  for (int i = 0; i < 2000 && !stream.Ended(); ++i) {
    std::fill(buffer.begin(), buffer.end(), 0);
    stream.MixInto(buffer.data(), static_cast<int>(buffer.size()));
    all.insert(all.end(), buffer.begin(), buffer.end());
  }
  return all;
}

// A track whose reads fail part way ends there, played once or looped, and is named unreadable once; without
// a device it is refused and named so, as is one whose reads fail in its headers. A sound's bytes are in
// memory, read whole before they are decoded: they cannot fail so.
TEST(KitOggFiles, ATrackWhoseReadsFailPartWayEndsThereAndIsNamedUnreadable) {
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  const Bytes file = LongTone();  // 8 s
  dir.Write("failing.ogg", file);
  const long long partWay = static_cast<long long>(file.size()) * 58 / 100;
  const struct {
    const char* name;
    long long failFrom;
    bool loop;
    bool opens;
  } cases[] = {
      {"played once", partWay, false, true},
      {"looped", partWay, true, true},
      {"failing in its headers", 100, false, false},
  };
  for (const auto& c : cases) {
    const FailingReads failing(c.failFrom);
    kit::ForgetNamedGameFiles();
    testing::internal::CaptureStderr();
    kit::TrackStream stream(AUDIO_S16SYS, 2, 44100, c.loop);
    const bool opened = stream.Open("failing.ogg", "failing.ogg");
    const HeardTone heard = opened ? testsupport::ToneOf(Streamed(stream, 2), 2, 44100) : HeardTone{};
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "corvane: failing.ogg: unreadable\n") << c.name;
    EXPECT_EQ(opened, c.opens) << c.name;
    if (!opened) continue;
    EXPECT_TRUE(stream.Ended()) << c.name << ": the track ends where its reads failed";
    EXPECT_GT(heard.seconds, 2.0) << c.name << ": what could be read is heard";
    EXPECT_LT(heard.seconds, 8.0 * 0.58) << c.name << ": and nothing past it, nor again";
  }
  ASSERT_EQ(KitInitHeadless(), 0);
  for (const auto& c : cases) {
    const FailingReads failing(c.failFrom);
    kit::ForgetNamedGameFiles();
    testing::internal::CaptureStderr();
    EXPECT_EQ(PlayTrackFile("failing.ogg", c.loop ? kPlayLoop : kPlayBackground), -1) << c.name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "corvane: failing.ogg: unreadable\n")
        << c.name << ", without a device";
  }
  EndLibrary();
}

// A link whose converter cannot be made (SDL converts to no more than 8 channels) ends the track, named.
TEST(KitOggFiles, ATrackWhoseConverterCannotBeMadeIsNamed) {
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  dir.Write("tone.ogg", MakeOgg(300, 44100, 2, kTone));
  kit::ForgetNamedGameFiles();
  testing::internal::CaptureStderr();
  kit::TrackStream stream(AUDIO_S16SYS, 9, 44100, true);
  ASSERT_TRUE(stream.Open("tone.ogg", "tone.ogg"));
  Streamed(stream, 9);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "corvane: tone.ogg: does not decode\n");
  EXPECT_TRUE(stream.Ended());
}

// On a mixer of 5.1 or 7.1, a tone on one channel of a file comes out of the speaker that channel names
// alone, as a sound and as a track. SDL's speakers: FL FR C LFE RL RR (and SL SR on 7.1).
TEST(KitOggFiles, EachChannelComesOutOfItsSpeakerOnMixersOfMoreSpeakers) {
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  enum Speaker { kFL, kFR, kC, kLFE, kRL, kRR };
  const struct {
    int channels;
    int toneOn;  // in the file's own order
    Speaker heardFrom;
  } cases[] = {
      {3, 0, kFL},  {3, 1, kC}, {3, 2, kFR},  {5, 1, kC},  {5, 3, kRL}, {6, 2, kFR},  {6, 4, kRR},
      {6, 5, kLFE}, {7, 1, kC}, {7, 6, kLFE}, {8, 2, kFR}, {8, 5, kRL}, {8, 7, kLFE},
  };
  for (const int speakers : {6, 8}) {
    for (const auto& c : cases) {
      // A low tone, which the encoder keeps on a channel of low frequencies too.
      const Bytes file = MakeOgg(300, 32000, c.channels, 100.0, c.toneOn);
      const std::string what = std::to_string(c.channels) + " channels, a tone on channel " +
                               std::to_string(c.toneOn) + ", on " + std::to_string(speakers) + " speakers";
      kit::Pcm sound;
      int64_t ms = 0;
      ASSERT_TRUE(kit::MakeSound(file.data(), static_cast<int>(file.size()),
                                 kit::Target{true, AUDIO_S16SYS, speakers, 44100}, &sound, &ms))
          << what;
      dir.Write("tone.ogg", file);
      kit::TrackStream track(AUDIO_S16SYS, speakers, 44100, false);
      ASSERT_TRUE(track.Open("tone.ogg", "tone.ogg")) << what;
      const Bytes streamed = Streamed(track, speakers);
      for (const auto& [as, samples] :
           {std::pair{"a sound", &std::as_const(sound.bytes)}, std::pair{"a track", &streamed}}) {
        const int heard = testsupport::ToneOf(*samples, speakers, 44100, c.heardFrom).peak;
        EXPECT_GT(heard, 2000) << what << ", " << as << ": heard from its speaker";
        for (int other = 0; other < speakers; ++other) {
          if (other == c.heardFrom) continue;
          EXPECT_LT(testsupport::ToneOf(*samples, speakers, 44100, other).peak, heard / 10)
              << what << ", " << as << ": not heard from speaker " << other;
        }
      }
    }
  }
}

// A file resampled to the mixer's rate keeps its waveform, as a sound and as a track: each piece of it the
// converter is given starts where the one before ended on the mixer's grid of frames, so the samples are
// those of the whole file converted at once.
TEST(KitOggFiles, AResampledFileKeepsItsWaveform) {
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  const auto s16 = [](const Bytes& b, size_t i) {
    return static_cast<double>(static_cast<int16_t>(b[2 * i] | b[2 * i + 1] << 8));
  };
  for (const int rate : {48000, 32000, 96000, 8000}) {
    const Bytes file = MakeOgg(1000, rate, 1, rate / 10.0);
    // The file decoded without a device, then converted by SDL in one piece, with silence after it that
    // lets out all SDL holds back.
    kit::Pcm decoded;
    int64_t ms = 0;
    ASSERT_TRUE(kit::MakeSound(file.data(), static_cast<int>(file.size()), kit::Target{}, &decoded, &ms));
    decoded.bytes.resize(decoded.bytes.size() + static_cast<size_t>(rate) / 5);
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, rate, AUDIO_S16SYS, 1, 44100);
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(SDL_AudioStreamPut(stream, decoded.bytes.data(), static_cast<int>(decoded.bytes.size())), 0);
    ASSERT_EQ(SDL_AudioStreamFlush(stream), 0);
    Bytes whole(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    whole.resize(
        static_cast<size_t>(SDL_AudioStreamGet(stream, whole.data(), static_cast<int>(whole.size()))));
    SDL_FreeAudioStream(stream);

    kit::Pcm sound;
    ASSERT_TRUE(kit::MakeSound(file.data(), static_cast<int>(file.size()),
                               kit::Target{true, AUDIO_S16SYS, 1, 44100}, &sound, &ms));
    dir.Write("tone.ogg", file);
    kit::TrackStream track(AUDIO_S16SYS, 1, 44100, false);
    ASSERT_TRUE(track.Open("tone.ogg", "tone.ogg"));
    const Bytes streamed = Streamed(track, 1);
    for (const auto& [as, samples] :
         {std::pair{"a sound", &std::as_const(sound.bytes)}, std::pair{"a track", &streamed}}) {
      const size_t n = std::min(samples->size(), whole.size()) / 2;
      double both = 0, ours = 0, theirs = 0;
      for (size_t i = 0; i < n; ++i) {
        both += s16(*samples, i) * s16(whole, i);
        ours += s16(*samples, i) * s16(*samples, i);
        theirs += s16(whole, i) * s16(whole, i);
      }
      EXPECT_GT(both / std::sqrt(ours * theirs), 0.99)
          << rate << " Hz, " << as << ": the samples of the file converted whole";
    }
  }
}

}  // namespace
