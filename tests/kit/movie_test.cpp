extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/platform.h"
#include "tests/support/sounds.h"

namespace {

constexpr int kMovieWidth = 320;
constexpr int kMovieHeight = 240;
constexpr int kMovieFrames = 50;  // two seconds at 25 pictures a second

std::string TempDir(const char* name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kitmovie_" + std::to_string(getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

struct Encoder {
  AVCodecContext* context = nullptr;
  AVStream* stream = nullptr;
  ~Encoder() { avcodec_free_context(&context); }
};

void Drain(AVFormatContext* out, Encoder& e, const AVFrame* frame) {
  ASSERT_GE(avcodec_send_frame(e.context, frame), 0);
  AVPacket* packet = av_packet_alloc();
  while (avcodec_receive_packet(e.context, packet) == 0) {
    av_packet_rescale_ts(packet, e.context->time_base, e.stream->time_base);
    packet->stream_index = e.stream->index;
    ASSERT_GE(av_interleaved_write_frame(out, packet), 0);
  }
  av_packet_free(&packet);
}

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
  av_log_set_level(AV_LOG_ERROR);
  AVFormatContext* out = nullptr;
  ASSERT_GE(avformat_alloc_output_context2(&out, nullptr, "mpeg", path.c_str()), 0);
  Encoder video, audio;

  const AVCodec* vcodec = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
  ASSERT_NE(vcodec, nullptr);
  video.stream = avformat_new_stream(out, nullptr);
  video.context = avcodec_alloc_context3(vcodec);
  video.context->width = kMovieWidth;
  video.context->height = kMovieHeight;
  video.context->time_base = AVRational{1, 25};
  video.context->framerate = AVRational{25, 1};
  video.context->pix_fmt = AV_PIX_FMT_YUV420P;
  video.context->bit_rate = 800000;
  video.context->gop_size = 12;
  video.context->max_b_frames = broken ? 0 : 2;
  ASSERT_GE(avcodec_open2(video.context, vcodec, nullptr), 0);
  avcodec_parameters_from_context(video.stream->codecpar, video.context);
  video.stream->time_base = video.context->time_base;

  const AVCodec* acodec = avcodec_find_encoder(AV_CODEC_ID_MP2);
  ASSERT_NE(acodec, nullptr);
  audio.stream = avformat_new_stream(out, nullptr);
  audio.context = avcodec_alloc_context3(acodec);
  audio.context->sample_rate = 44100;
  audio.context->sample_fmt = AV_SAMPLE_FMT_S16;
  av_channel_layout_default(&audio.context->ch_layout, 2);
  audio.context->bit_rate = 128000;
  audio.context->time_base = AVRational{1, 44100};
  ASSERT_GE(avcodec_open2(audio.context, acodec, nullptr), 0);
  avcodec_parameters_from_context(audio.stream->codecpar, audio.context);
  audio.stream->time_base = audio.context->time_base;

  ASSERT_GE(avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
  ASSERT_GE(avformat_write_header(out, nullptr), 0);

  std::vector<uint32_t> rgb(kMovieWidth * kMovieHeight);
  for (int y = 0; y < kMovieHeight; ++y) {
    for (int x = 0; x < kMovieWidth; ++x) rgb[y * kMovieWidth + x] = x < kMovieWidth / 2 ? 0xFF0000 : 0x0000FF;
  }
  SwsContext* toYuv = sws_getContext(kMovieWidth, kMovieHeight, AV_PIX_FMT_BGR0, kMovieWidth, kMovieHeight,
                                     AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
  AVFrame* picture = av_frame_alloc();
  picture->format = AV_PIX_FMT_YUV420P;
  picture->width = kMovieWidth;
  picture->height = kMovieHeight;
  ASSERT_GE(av_frame_get_buffer(picture, 0), 0);
  AVFrame* sound = av_frame_alloc();
  sound->format = AV_SAMPLE_FMT_S16;
  sound->nb_samples = audio.context->frame_size;
  sound->sample_rate = 44100;
  av_channel_layout_default(&sound->ch_layout, 2);
  ASSERT_GE(av_frame_get_buffer(sound, 0), 0);

  int64_t samplesWritten = 0;
  for (int i = 0; i < kMovieFrames; ++i) {
    av_frame_make_writable(picture);
    const uint8_t* src[1] = {reinterpret_cast<const uint8_t*>(rgb.data())};
    const int srcStride[1] = {kMovieWidth * 4};
    sws_scale(toYuv, src, srcStride, 0, kMovieHeight, picture->data, picture->linesize);
    picture->pts = i + (broken && i >= stamps.jumpAt ? stamps.jumpBy : 0);
    Drain(out, video, picture);
    while (!broken && samplesWritten * 25 < (i + 1) * int64_t{44100}) {
      av_frame_make_writable(sound);
      int16_t* s = reinterpret_cast<int16_t*>(sound->data[0]);
      for (int k = 0; k < sound->nb_samples; ++k) {
        const int16_t v = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440.0 * (samplesWritten + k) / 44100));
        s[2 * k] = s[2 * k + 1] = v;
      }
      sound->pts = samplesWritten;
      Drain(out, audio, sound);
      samplesWritten += sound->nb_samples;
    }
  }
  Drain(out, video, nullptr);
  if (!broken) Drain(out, audio, nullptr);
  ASSERT_GE(av_write_trailer(out), 0);
  sws_freeContext(toYuv);
  av_frame_free(&picture);
  av_frame_free(&sound);
  avio_closep(&out->pb);
  avformat_free_context(out);
}

// The movie tests run the real window backend on SDL's dummy video driver.
class KitMovie : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_EQ(chdir(dir.c_str()), 0);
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
  std::string dir;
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
    EXPECT_GE(stats.clockMs, (kMovieFrames - 1) * kFrameMs) << "the pictures before and after keep to the rate";
    EXPECT_LE(stats.clockMs, (kMovieFrames + 1) * kFrameMs) << "no picture comes more than two frames late";
    EXPECT_GE(took, std::chrono::milliseconds(1800)) << "the pictures are shown at their time, not at once";
    EXPECT_LT(took, std::chrono::seconds(60)) << "a wait trusting the stamp would take minutes";
  }
}

// The movie's sound reaches the mixed output of SDL's disk driver.
class KitMovieSound : public KitMovie {
 protected:
  void SetUp() override {
    mixed = TempDir("movie_disk") + "/mixed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", mixed.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "5", 1);
    KitMovie::SetUp();
  }
  std::string mixed;
};

TEST_F(KitMovieSound, SoundIsMixed) {
  pressType = SDL_KEYDOWN;
  pressAt = 20;
  kit::SetMovieFrameHook(PressDuringMovie);
  PlayMovieFile("op.mpg", 1, 0);
  EndLibrary();
  std::ifstream in(mixed, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int loud = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const int16_t s = static_cast<int16_t>(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8);
    loud += s > 3000 || s < -3000;
  }
  EXPECT_GT(loud, 1000);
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
