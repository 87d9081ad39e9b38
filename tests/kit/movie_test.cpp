extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/movie_sound.h"
#include "kit/platform.h"
#include "tests/support/sounds.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kMovieWidth = 320;
constexpr int kMovieHeight = 240;
constexpr int kMovieFrames = 50;  // two seconds at 25 pictures a second
constexpr int kSoundRate = 44100;

struct Encoder {
  AVCodecContext* context = nullptr;
  AVStream* stream = nullptr;
  ~Encoder() { avcodec_free_context(&context); }
};

// How the packets of a test movie lie in its file.
struct Mux {
  const char* format = "mpeg";  // the container: "mpeg" lays the packets out as its muxer will
  // Otherwise each packet lies where its time (ms), the sound's less this, comes: > 0 puts the sound
  // ahead of the pictures of its time, < 0 behind them.
  int soundAheadMs = 0;
};

// Encodes a movie's pictures and sound, and writes their packets in the order Mux asks for.
class MovieWriter {
 public:
  MovieWriter(const std::string& path, const Mux& mux, bool withSound, bool bFrames) : mux_(mux) {
    av_log_set_level(AV_LOG_ERROR);
    EXPECT_GE(avformat_alloc_output_context2(&out_, nullptr, mux.format, path.c_str()), 0);
    const AVCodec* vcodec = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
    video_.stream = avformat_new_stream(out_, nullptr);
    video_.context = avcodec_alloc_context3(vcodec);
    video_.context->width = kMovieWidth;
    video_.context->height = kMovieHeight;
    video_.context->time_base = AVRational{1, 25};
    video_.context->framerate = AVRational{25, 1};
    video_.context->pix_fmt = AV_PIX_FMT_YUV420P;
    video_.context->bit_rate = 800000;
    video_.context->gop_size = 12;
    video_.context->max_b_frames = bFrames ? 2 : 0;
    EXPECT_GE(avcodec_open2(video_.context, vcodec, nullptr), 0);
    avcodec_parameters_from_context(video_.stream->codecpar, video_.context);
    video_.stream->time_base = video_.context->time_base;
    if (withSound) {
      const AVCodec* acodec = avcodec_find_encoder(AV_CODEC_ID_MP2);
      audio_.stream = avformat_new_stream(out_, nullptr);
      audio_.context = avcodec_alloc_context3(acodec);
      audio_.context->sample_rate = kSoundRate;
      audio_.context->sample_fmt = AV_SAMPLE_FMT_S16;
      av_channel_layout_default(&audio_.context->ch_layout, 2);
      audio_.context->bit_rate = 192000;
      audio_.context->time_base = AVRational{1, kSoundRate};
      EXPECT_GE(avcodec_open2(audio_.context, acodec, nullptr), 0);
      avcodec_parameters_from_context(audio_.stream->codecpar, audio_.context);
      audio_.stream->time_base = audio_.context->time_base;
    }
    EXPECT_GE(avio_open(&out_->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
    AVDictionary* options = nullptr;
    // Each sound packet goes out as it comes, not gathered into a larger one.
    if (std::string(mux.format) == "mpegts") av_dict_set(&options, "pes_payload_size", "0", 0);
    EXPECT_GE(avformat_write_header(out_, &options), 0);
    av_dict_free(&options);
    picture_ = av_frame_alloc();
    picture_->format = AV_PIX_FMT_YUV420P;
    picture_->width = kMovieWidth;
    picture_->height = kMovieHeight;
    EXPECT_GE(av_frame_get_buffer(picture_, 0), 0);
    toYuv_ = sws_getContext(kMovieWidth, kMovieHeight, AV_PIX_FMT_BGR0, kMovieWidth, kMovieHeight,
                            AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
  }

  ~MovieWriter() {
    for (AVPacket*& packet : packets_) av_packet_free(&packet);
    sws_freeContext(toYuv_);
    av_frame_free(&picture_);
    avio_closep(&out_->pb);
    avformat_free_context(out_);
  }

  int SoundFrameSize() const { return audio_.context->frame_size; }

  // One picture of 0x00RRGGBB pixels, shown at pts (in pictures).
  void AddPicture(const std::vector<uint32_t>& rgb, int64_t pts) {
    av_frame_make_writable(picture_);
    const uint8_t* src[1] = {reinterpret_cast<const uint8_t*>(rgb.data())};
    const int srcStride[1] = {kMovieWidth * 4};
    sws_scale(toYuv_, src, srcStride, 0, kMovieHeight, picture_->data, picture_->linesize);
    picture_->pts = pts;
    Encode(video_, picture_);
  }

  // One frame of interleaved stereo samples (SoundFrameSize of them), starting at sample pts.
  void AddSound(const std::vector<int16_t>& stereo, int64_t pts) {
    AVFrame* sound = av_frame_alloc();
    sound->format = AV_SAMPLE_FMT_S16;
    sound->nb_samples = SoundFrameSize();
    sound->sample_rate = kSoundRate;
    av_channel_layout_default(&sound->ch_layout, 2);
    EXPECT_GE(av_frame_get_buffer(sound, 0), 0);
    std::copy(stereo.begin(), stereo.end(), reinterpret_cast<int16_t*>(sound->data[0]));
    sound->pts = pts;
    Encode(audio_, sound);
    av_frame_free(&sound);
  }

  void Finish() {
    Encode(video_, nullptr);
    if (audio_.context) Encode(audio_, nullptr);
    const bool byMuxer = mux_.format == std::string("mpeg");
    if (!byMuxer) {
      auto at = [&](const AVPacket* packet) {
        const AVStream* stream = out_->streams[packet->stream_index];
        const double ms = static_cast<double>(packet->dts) * av_q2d(stream->time_base) * 1000.0;
        return stream == audio_.stream ? ms - mux_.soundAheadMs : ms;
      };
      std::stable_sort(packets_.begin(), packets_.end(),
                       [&](const AVPacket* a, const AVPacket* b) { return at(a) < at(b); });
    }
    for (AVPacket* packet : packets_) {
      EXPECT_GE(byMuxer ? av_interleaved_write_frame(out_, packet) : av_write_frame(out_, packet), 0);
    }
    EXPECT_GE(av_write_trailer(out_), 0);
  }

 private:
  void Encode(Encoder& e, const AVFrame* frame) {
    ASSERT_GE(avcodec_send_frame(e.context, frame), 0);
    AVPacket* packet = av_packet_alloc();
    while (avcodec_receive_packet(e.context, packet) == 0) {
      av_packet_rescale_ts(packet, e.context->time_base, e.stream->time_base);
      packet->stream_index = e.stream->index;
      packets_.push_back(av_packet_clone(packet));
      av_packet_unref(packet);
    }
    av_packet_free(&packet);
  }

  Mux mux_;
  AVFormatContext* out_ = nullptr;
  Encoder video_, audio_;
  AVFrame* picture_ = nullptr;
  SwsContext* toYuv_ = nullptr;
  std::vector<AVPacket*> packets_;
};

// How a test movie is damaged: from picture jumpAt on, every picture's stamp lies jumpBy pictures later
// (B pictures are left out then, so the stamps still rise as a muxer wants them to).
struct Stamps {
  int jumpAt = -1;
  int64_t jumpBy = 0;
};

// Writes a two-second MPEG-1 system stream: the left half of every picture red, the right half blue, with
// an MP2 sine tone (none when the stamps jump).
void WriteMovie(const std::string& path, const Stamps& stamps = {}) {
  const bool broken = stamps.jumpAt >= 0;
  MovieWriter writer(path, Mux{}, !broken, !broken);
  std::vector<uint32_t> rgb(kMovieWidth * kMovieHeight);
  for (int y = 0; y < kMovieHeight; ++y) {
    for (int x = 0; x < kMovieWidth; ++x)
      rgb[y * kMovieWidth + x] = x < kMovieWidth / 2 ? 0xFF0000 : 0x0000FF;
  }
  int64_t samplesWritten = 0;
  for (int i = 0; i < kMovieFrames; ++i) {
    writer.AddPicture(rgb, i + (broken && i >= stamps.jumpAt ? stamps.jumpBy : 0));
    while (!broken && samplesWritten * 25 < (i + 1) * int64_t{kSoundRate}) {
      std::vector<int16_t> s(static_cast<size_t>(writer.SoundFrameSize()) * 2);
      for (size_t k = 0; k < s.size() / 2; ++k) {
        s[2 * k] = s[2 * k + 1] =
            static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440.0 * (samplesWritten + k) / kSoundRate));
      }
      writer.AddSound(s, samplesWritten);
      samplesWritten += writer.SoundFrameSize();
    }
  }
  writer.Finish();
}

// The movie tests run the real window backend on SDL's dummy video driver.
class KitMovie : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteMovie(dir + "/op.mpg");
    ASSERT_TRUE(std::filesystem::exists(dir + "/op.mpg"));
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    ChangeWindowMode(1);
    ASSERT_EQ(InitLibrary(), 0);
  }
  void TearDown() override {
    kit::SetMovieFrameHook(nullptr);
    EndLibrary();
  }
  TempDir temp;
  ScopedWorkingDir inside{temp.Path()};
  const std::string dir = temp.Path();
};

static uint32_t Pixel(int x, int y) { return KitFramebuffer()[y * 640 + x]; }

TEST_F(KitMovie, PlaysEveryPictureAtItsSizeScaledToTheScreen) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(PlayMovieFile("OP.MPG", 1, 0), 0);
  const auto took = std::chrono::steady_clock::now() - start;
  const kit::MovieStats& stats = kit::LastMovieStats();
  EXPECT_EQ(stats.framesShown, kMovieFrames);
  EXPECT_EQ(stats.width, kMovieWidth);
  EXPECT_EQ(stats.height, kMovieHeight);
  EXPECT_FALSE(stats.skipped);
  EXPECT_GE(took, std::chrono::milliseconds(1900)) << "pictures keep to the movie's own rate";
  EXPECT_EQ(kit::PresentCount(), kMovieFrames);
  // A 4:3 movie fills the whole 640 x 480 frame: red on the left, blue on the right.
  const uint32_t left = Pixel(100, 240), right = Pixel(540, 240);
  EXPECT_GT((left >> 16) & 0xFF, 200u);
  EXPECT_LT(left & 0xFF, 60u);
  EXPECT_GT(right & 0xFF, 200u);
  EXPECT_LT((right >> 16) & 0xFF, 60u);
  EXPECT_GT((Pixel(4, 4) >> 16) & 0xFF, 200u) << "no border around a movie of the screen's shape";
}

int pressAt = 0;
Uint32 pressType = 0;

void PressDuringMovie(int shown) {
  SDL_Event e{};
  if (shown == 3) {  // a key held since before the movie only repeats
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_Z;
    e.key.repeat = 1;
    SDL_PushEvent(&e);
  }
  if (shown == pressAt) {
    e.type = pressType;
    if (pressType == SDL_KEYDOWN) e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    SDL_PushEvent(&e);
  }
}

TEST_F(KitMovie, ANewPressEndsItButAHeldKeyDoesNot) {
  const Uint32 presses[] = {SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN, SDL_CONTROLLERBUTTONDOWN, SDL_JOYBUTTONDOWN};
  kit::SetMovieFrameHook(PressDuringMovie);
  for (Uint32 type : presses) {
    SDL_Event before{};
    before.type = SDL_KEYDOWN;  // pressed before the movie started
    before.key.keysym.scancode = SDL_SCANCODE_Z;
    SDL_PushEvent(&before);
    pressType = type;
    pressAt = 8;
    EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
    EXPECT_TRUE(kit::LastMovieStats().skipped) << std::hex << type;
    EXPECT_EQ(kit::LastMovieStats().framesShown, 8) << "ends at the picture after the press";
    EXPECT_EQ(GetPadState(kPadKeyAndFirst), 0) << "the presses were the movie's, not the game's";
  }
  EXPECT_EQ(PumpMessages(), 0) << "skipping does not close the window";
}

TEST_F(KitMovie, ClosingTheWindowEndsItAndStaysClosed) {
  pressType = SDL_QUIT;
  pressAt = 5;
  kit::SetMovieFrameHook(PressDuringMovie);
  EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
  EXPECT_EQ(kit::LastMovieStats().framesShown, 5);
  EXPECT_FALSE(kit::LastMovieStats().skipped);
  EXPECT_NE(PumpMessages(), 0);
}

// A movie that cannot be played ends at once, showing nothing, and is named on stderr, once; one that plays
// is not named.
TEST_F(KitMovie, MissingOrUndecodableFilesEndAtOnceAndAreNamed) {
  ASSERT_TRUE(testsupport::WriteBytes(dir + "/noise.mpg", std::vector<uint8_t>(5000, 0x47)));
  ASSERT_TRUE(testsupport::WriteBytes(dir + "/tone.mpg", testsupport::MakeWav(500)));
  std::vector<uint8_t> half;
  {
    std::ifstream in(dir + "/op.mpg", std::ios::binary);
    half.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  half.resize(40);  // the start of a movie, cut off before its first picture
  ASSERT_TRUE(testsupport::WriteBytes(dir + "/cut.mpg", half));
  std::filesystem::create_directories(dir + "/folder.mpg");
  pressType = SDL_KEYDOWN;
  pressAt = 2;
  kit::SetMovieFrameHook(PressDuringMovie);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a movie that plays";
  struct Case {
    const char* file;
    const char* line;
  };
  const Case cases[] = {
      {"missing.mpg", "corvane: missing.mpg: missing\n"},
      {"NOISE.MPG", "corvane: NOISE.MPG: does not decode\n"},
      {"tone.mpg", "corvane: tone.mpg: does not decode\n"},
      {"cut.mpg", "corvane: cut.mpg: does not decode\n"},
      {"folder.mpg", "corvane: folder.mpg: unreadable\n"},
      {"", ""},
      {"missing.mpg", ""},  // named once
  };
  for (const Case& c : cases) {
    const int presented = kit::PresentCount();
    ::testing::internal::CaptureStderr();
    PlayMovieFile(c.file, 1, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line) << c.file;
    EXPECT_EQ(kit::LastMovieStats().framesShown, 0) << c.file;
    EXPECT_EQ(kit::PresentCount(), presented) << c.file;
  }
  PlayMovieFile(nullptr, 1, 0);
  EXPECT_EQ(kit::LastMovieStats().framesShown, 0);
}

// Stamps that run ahead, by a little or by minutes: on the movie's clock the pictures keep their own rate
// and the movie ends in about its own two seconds, however slowly the machine decodes it.
TEST_F(KitMovie, StampsThatRunAheadNeverStallIt) {
  struct Case {
    const char* name;
    Stamps stamps;
  };
  const Case cases[] = {
      {"12 minutes ahead from the middle", {25, 25 * 60 * 12}},
      {"12 minutes ahead from the last picture", {kMovieFrames - 1, 25 * 60 * 12}},
      {"an hour ahead from the second picture", {1, 25 * 3600}},
      {"three pictures ahead", {10, 3}},
  };
  constexpr int64_t kFrameMs = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteMovie(dir + "/broken.mpg", c.stamps);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PlayMovieFile("broken.mpg", 1, 0), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    const kit::MovieStats& stats = kit::LastMovieStats();
    EXPECT_EQ(stats.framesShown, kMovieFrames);
    EXPECT_GE(stats.clockMs, (kMovieFrames - 1) * kFrameMs)
        << "the pictures before and after keep to the rate";
    EXPECT_LE(stats.clockMs, (kMovieFrames + 1) * kFrameMs) << "no picture comes more than two frames late";
    EXPECT_GE(took, std::chrono::milliseconds(1800)) << "the pictures are shown at their time, not at once";
    EXPECT_LT(took, std::chrono::seconds(60)) << "a wait trusting the stamp would take minutes";
  }
}

// A movie of black with a white flash at 1, 2 and 3 s, and a quiet hum under a loud 1 kHz beep of 100 ms at
// the same times; the sound runs on past the last picture (at 3.56 s) to 4 s. Gives the sound's length in
// samples.
constexpr int kFlashPictures = 90;
constexpr int kFlashMs[] = {1000, 2000, 3000};
constexpr int kBeepSamples = kSoundRate / 10;

int64_t WriteFlashMovie(const std::string& path, const Mux& mux, bool withSound) {
  MovieWriter writer(path, mux, withSound, true);
  const std::vector<uint32_t> black(kMovieWidth * kMovieHeight, 0), white(black.size(), 0xFFFFFF);
  for (int i = 0; i < kFlashPictures; ++i) {
    const bool flash = std::find(std::begin(kFlashMs), std::end(kFlashMs), i * 40) != std::end(kFlashMs);
    writer.AddPicture(flash ? white : black, i);
  }
  int64_t samples = 0;
  while (withSound && samples < 4 * kSoundRate) {
    std::vector<int16_t> s(static_cast<size_t>(writer.SoundFrameSize()) * 2);
    for (size_t k = 0; k < s.size() / 2; ++k) {
      const int64_t at = samples + static_cast<int64_t>(k);
      const bool beep = at % kSoundRate < kBeepSamples && at / kSoundRate >= 1 && at / kSoundRate <= 3;
      s[2 * k] = s[2 * k + 1] =
          static_cast<int16_t>(beep ? 20000 * std::sin(2 * M_PI * 1000.0 * at / kSoundRate)
                                    : 1500 * std::sin(2 * M_PI * 440.0 * at / kSoundRate));
    }
    writer.AddSound(s, samples);
    samples += writer.SoundFrameSize();
  }
  writer.Finish();
  return samples;
}

// What SDL's disk driver wrote, the left channel of 16-bit stereo at the mixer's rate, as a listener hears
// the movie: from its first sound to its last, the beeps' times from the first sound, and the longest
// stretch of silence between.
struct Heard {
  double lengthMs = 0;
  std::vector<double> beepsMs;
  double longestHushMs = 0;
};

Heard Listen(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int> left;
  for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
    left.push_back(static_cast<int16_t>(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
  }
  Heard heard;
  size_t first = 0, last = 0;
  while (first < left.size() && left[first] == 0) ++first;
  for (size_t i = first; i < left.size(); ++i) last = left[i] != 0 ? i : last;
  if (first >= left.size()) return heard;
  auto ms = [](size_t samples) { return samples * 1000.0 / kSoundRate; };
  heard.lengthMs = ms(last + 1 - first);
  size_t hush = 0, loudAt = 0;
  for (size_t i = first; i <= last; ++i) {
    hush = std::abs(left[i]) < 30 ? hush + 1 : 0;
    heard.longestHushMs = std::max(heard.longestHushMs, ms(hush));
    if (std::abs(left[i]) > 8000) {
      if (heard.beepsMs.empty() || i - loudAt > kSoundRate / 2) heard.beepsMs.push_back(ms(i - first));
      loudAt = i;
    }
  }
  return heard;
}

// Each picture's time, what the mixer had taken of the sound by the time it was shown, and whether it was
// a flash.
struct Shown {
  int64_t dueMs;
  double soundMs;
  bool white;
};
std::vector<Shown> shown;

void RecordShown(int) {
  const kit::MovieSoundClock clock = kit::GetMovieSoundClock();
  shown.push_back({kit::LastMovieStats().clockMs, clock.handed * 1000.0 / kSoundRate,
                   (KitFramebuffer()[240 * 640 + 320] & 0xFF) > 200});
}

// The movie's sound as SDL's disk driver writes the mix, at the device's own pace.
class KitMovieSound : public KitMovie {
 protected:
  void SetUp() override {
    for (const char* name : kEnvironment) {
      const char* value = getenv(name);
      saved.emplace_back(value ? value : "", value != nullptr);
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", temp.Join("mixed.raw").c_str(), 1);
    unsetenv("SDL_DISKAUDIODELAY");
    KitMovie::SetUp();
  }
  void TearDown() override {
    KitMovie::TearDown();
    for (size_t i = 0; i < saved.size(); ++i) {
      if (saved[i].second) {
        setenv(kEnvironment[i], saved[i].first.c_str(), 1);
      } else {
        unsetenv(kEnvironment[i]);
      }
    }
  }
  static constexpr const char* kEnvironment[] = {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE",
                                                 "SDL_DISKAUDIODELAY"};
  std::vector<std::pair<std::string, bool>> saved;
};

// However the file lays out its sound against its pictures, the sound is heard whole, with no gap, and the
// mixer has taken it up to each picture's time when that picture is shown, not later nor much earlier.
TEST_F(KitMovieSound, SoundIsHeardWholeAndInStepWithThePictures) {
  struct Case {
    const char* name;
    Mux mux;
    bool withSound;
  };
  const Case cases[] = {
      {"a program stream, as its muxer lays it out", {"mpeg", 0}, true},
      {"sound 0.7 s behind its pictures", {"mpegts", -700}, true},
      {"sound in step", {"mpegts", 0}, true},
      {"sound 0.7 s ahead of its pictures", {"mpegts", 700}, true},
      {"no sound", {"mpeg", 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t samples = WriteFlashMovie(temp.Join("flash.mpg"), c.mux, c.withSound);
    const double soundMs = samples * 1000.0 / kSoundRate;
    const std::string mixed =
        temp.Join(std::string("mixed_") + c.mux.format + std::to_string(c.mux.soundAheadMs));
    EndLibrary();
    setenv("SDL_DISKAUDIOFILE", mixed.c_str(), 1);
    ASSERT_EQ(InitLibrary(), 0);
    shown.clear();
    kit::SetMovieFrameHook(RecordShown);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PlayMovieFile("flash.mpg", 1, 0), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    EndLibrary();

    ASSERT_EQ(shown.size(), size_t{kFlashPictures});
    std::vector<int64_t> flashes;
    for (const Shown& s : shown) {
      if (s.white) flashes.push_back(s.dueMs);
    }
    EXPECT_EQ(flashes, std::vector<int64_t>(std::begin(kFlashMs), std::end(kFlashMs)));
    EXPECT_GE(took, std::chrono::milliseconds((kFlashPictures - 1) * 40)) << "pictures keep to their pace";
    if (!c.withSound) continue;

    // Behind on no picture, and mostly within a mixer buffer or two after it.
    std::vector<double> ahead;
    for (const Shown& s : shown) ahead.push_back(s.soundMs - static_cast<double>(s.dueMs));
    std::sort(ahead.begin(), ahead.end());
    EXPECT_GE(ahead.front(), -100.0) << "the sound lags its picture";
    EXPECT_LE(ahead[ahead.size() / 2], 60.0) << "the sound runs ahead of its pictures";

    const Heard heard = Listen(mixed);
    EXPECT_NEAR(heard.lengthMs, soundMs, 30.0) << "all of the sound is heard, past the last picture too";
    EXPECT_LT(heard.longestHushMs, 5.0) << "a gap in the sound";
    ASSERT_EQ(heard.beepsMs.size(), std::size(kFlashMs));
    for (size_t i = 0; i < heard.beepsMs.size(); ++i) EXPECT_NEAR(heard.beepsMs[i], kFlashMs[i], 30.0);
  }
}

// A movie padded with gigabytes of zeros, as a rip padded to its medium's size: reading on through bytes
// that hold no packet takes half a minute. The movie ends at its last picture all the same, and at once
// when a key is pressed while the zeros are read (the file is read half a second ahead of its pictures).
constexpr int kPressAt = kMovieFrames - 5;
std::chrono::steady_clock::time_point pressedAt;

void PressInTheZeros(int shown) {
  if (shown != kPressAt) return;
  pressedAt = std::chrono::steady_clock::now();
  if (pressType == 0) return;
  SDL_Event e{};
  e.type = pressType;
  SDL_PushEvent(&e);
}

TEST_F(KitMovie, BytesThatHoldNoPacketEndItAtItsLastPicture) {
  std::filesystem::copy_file(dir + "/op.mpg", dir + "/padded.mpg");
  std::error_code failed;
  std::filesystem::resize_file(dir + "/padded.mpg", uintmax_t{4} << 30, failed);  // sparse: no room taken
  if (failed) GTEST_SKIP() << "no sparse file of 4 GB here: " << failed.message();
  kit::SetMovieFrameHook(PressInTheZeros);
  struct Case {
    const char* name;
    Uint32 press;
    int frames;
    int64_t withinMs;  // of picture kPressAt
  };
  const Case cases[] = {
      {"left alone", 0, kMovieFrames, 5 * 40 + 1500},
      {"a key pressed while the zeros are read", SDL_MOUSEBUTTONDOWN, kPressAt, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pressType = c.press;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PlayMovieFile("padded.mpg", 1, 0), 0);
    const auto end = std::chrono::steady_clock::now();
    const auto after = end - pressedAt;
    EXPECT_LT(end - start, std::chrono::seconds(10)) << "the opening searches the zeros for a second at most";
    EXPECT_EQ(kit::LastMovieStats().framesShown, c.frames);
    EXPECT_EQ(kit::LastMovieStats().skipped, c.press != 0);
    EXPECT_LT(after, std::chrono::milliseconds(c.withinMs));
  }
}

// Asked to, each movie says on stdout what it showed, so a run in a real window can be checked by it.
TEST_F(KitMovie, ReportsWhatItShowedWhenAsked) {
  struct Case {
    const char* file;
    int pressAt;  // 0: no press
    const char* line;
  };
  const Case cases[] = {
      {"op.mpg", 0, "movie op.mpg: 50 pictures\n"},
      {"op.mpg", 6, "movie op.mpg: 6 pictures, skipped\n"},
      {"missing.mpg", 0, "movie missing.mpg: not played\n"},
  };
  kit::SetMovieFrameHook(PressDuringMovie);
  pressType = SDL_KEYDOWN;
  setenv("CORVANE_MOVIE_REPORT", "1", 1);
  for (const Case& c : cases) {
    pressAt = c.pressAt;
    ::testing::internal::CaptureStdout();
    PlayMovieFile(c.file, 1, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.line);
  }
  unsetenv("CORVANE_MOVIE_REPORT");
  ::testing::internal::CaptureStdout();
  PlayMovieFile("missing.mpg", 1, 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "quiet unless asked";
}

// Stack bytes left by earlier calls must never be taken for a libav struct that a libav call clears before
// filling: a channel layout of custom order frees its map. The stack under the caller is filled with
// layouts of custom order whose map points into a static array, at both 8-byte phases, and the movie
// opened on each; reading such a layout as the sound's frees what malloc never gave.
alignas(16) unsigned char notFromMalloc[64];

__attribute__((noinline, no_sanitize_address)) void FillStackWithCustomLayouts(int phase) {
  constexpr int kWords = 32768;  // 256 KB, far below any frame the movie's start uses
  uint64_t words[kWords];
  const uint64_t map = reinterpret_cast<uintptr_t>(notFromMalloc + 16);
  for (int i = 0; i < kWords; ++i) words[i] = (i + phase) % 2 == 0 ? uint64_t{AV_CHANNEL_ORDER_CUSTOM} : map;
  // Kept, so the stores are made.
  asm volatile("" : : "r"(words) : "memory");
}

TEST_F(KitMovie, OpensOnAStackLeftLookingLikeChannelLayouts) {
  for (int phase = 0; phase < 2; ++phase) {
    FillStackWithCustomLayouts(phase);
    pressType = SDL_KEYDOWN;
    pressAt = 2;
    kit::SetMovieFrameHook(PressDuringMovie);
    EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
    EXPECT_EQ(kit::LastMovieStats().framesShown, 2) << "phase " << phase;
  }
}

int headlessPressAt = 0;
void HeadlessPress(int shown) {
  if (shown == headlessPressAt) KitSetPadState(kPadSecond, 16 | 1);
}

TEST(KitMovieHeadless, EndsAtOnceUnlessGivenALength) {
  ASSERT_EQ(KitInitHeadless(), 0);
  EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
  EXPECT_EQ(kit::LastMovieStats().framesShown, 0);

  KitSetMovieLength(30);
  KitSetPadState(kPadKeyAndFirst, 16);  // held from before: no skip
  EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
  EXPECT_EQ(kit::LastMovieStats().framesShown, 30);
  EXPECT_FALSE(kit::LastMovieStats().skipped);

  headlessPressAt = 12;
  kit::SetMovieFrameHook(HeadlessPress);
  PlayMovieFile("op.mpg", 1, 0);
  kit::SetMovieFrameHook(nullptr);
  EXPECT_EQ(kit::LastMovieStats().framesShown, 12);
  EXPECT_TRUE(kit::LastMovieStats().skipped);
}

}  // namespace
