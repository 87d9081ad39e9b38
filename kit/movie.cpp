// Blocking movie playback: MPEG system streams decoded with libavformat/libavcodec, each picture scaled to
// fit the 640 x 480 frame (aspect kept, black around it) and presented at the movie's own pace, its sound
// resampled to the mixer's format and mixed beside the game's sounds.
//
// A movie ends at its last picture, when the window is closed, or (unless the caller forbids skipping) at a
// key, pad button or mouse button pressed while it plays; a key already held when it starts only repeats
// and does not end it. A movie that is missing or does not decode ends at once, and is named on stderr.
//
// With CORVANE_MOVIE_REPORT set in the environment, each movie ends with a line on stdout saying how many
// pictures it showed (or that it did not play), so a run in a real window can be checked from outside
// without having to catch a picture on the screen; stderr is left to the files the game cannot use.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"

namespace {

int headlessMovieLength = 0;
kit::MovieStats lastStats;
void (*frameHook)(int) = nullptr;

// The bits a skip counts: every pad button, not the directions.
constexpr int kButtonBits = ~0xF;

// A picture's time comes from its stamp, but a damaged stamp may lie minutes ahead. On the movie's own
// clock no picture comes more than two frames' time after the one before it (MPEG pictures are never
// further apart), and the pictures after a cut keep their pace from there; no movie plays on for more
// than a second past its own length, one that would ends there, as an unplayable one does. Both bounds
// are on the movie's clock, not the kit's: a slow machine shows pictures late, never fewer of them.
constexpr double kFastestFrameMs = 4.0;
constexpr double kSlowestFrameMs = 100.0;
constexpr double kLongestWaitFrames = 2.0;
constexpr int64_t kOverrunMs = 1000;

struct Decoder {
  AVCodecContext* context = nullptr;
  int stream = -1;
  ~Decoder() { avcodec_free_context(&context); }
};

bool OpenDecoder(AVFormatContext* format, AVMediaType type, Decoder* decoder) {
  const int index = av_find_best_stream(format, type, -1, -1, nullptr, 0);
  if (index < 0) return false;
  const AVCodec* codec = avcodec_find_decoder(format->streams[index]->codecpar->codec_id);
  if (!codec) return false;
  decoder->context = avcodec_alloc_context3(codec);
  if (!decoder->context ||
      avcodec_parameters_to_context(decoder->context, format->streams[index]->codecpar) < 0 ||
      avcodec_open2(decoder->context, codec, nullptr) < 0) {
    avcodec_free_context(&decoder->context);
    return false;
  }
  decoder->stream = index;
  return true;
}

struct Player {
  AVFormatContext* format = nullptr;
  Decoder video;
  Decoder audio;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  kit::MixerFormat mix;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  std::vector<uint8_t> samples;
  // Where the pictures go in the framebuffer.
  int outX = 0, outY = 0, outW = 0, outH = 0;
  double frameMs = 40.0;  // one picture's time when a picture carries none
  double timeBaseMs = 0.0;
  int64_t firstPts = AV_NOPTS_VALUE;
  double cutMs = 0.0;      // taken off every stamp from a picture that ran ahead on
  double clockMs = 0.0;    // the movie's clock: the latest time a picture was shown at; never goes back
  double lengthMs = -1.0;  // past this on the movie's clock it has overrun its own length (none when < 0)
  int64_t startedAt = 0;   // movie time 0 on the kit's clock
  bool skippable = true;
  bool ended = false;  // closed or skipped

  ~Player() {
    kit::StopMovieSound();
    sws_freeContext(scaler);
    swr_free(&resampler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&format);
  }
};

bool OpenResampler(Player& p) {
  if (!kit::GetMixerFormat(&p.mix)) return false;
  AVCodecContext* in = p.audio.context;
  // Both layouts start empty: the copy clears its destination first, and a layout left as the stack had
  // it may read as a custom map that it would free; the default fills only part of one.
  AVChannelLayout inLayout{};
  if (in->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || in->ch_layout.nb_channels <= 0) {
    av_channel_layout_default(&inLayout, std::max(1, in->ch_layout.nb_channels));
  } else if (av_channel_layout_copy(&inLayout, &in->ch_layout) < 0) {
    return false;
  }
  AVChannelLayout outLayout{};
  av_channel_layout_default(&outLayout, p.mix.channels);
  const AVSampleFormat outFormat = p.mix.isFloat ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_S16;
  const int made = swr_alloc_set_opts2(&p.resampler, &outLayout, outFormat, p.mix.rate, &inLayout,
                                       in->sample_fmt, in->sample_rate, 0, nullptr);
  av_channel_layout_uninit(&inLayout);
  av_channel_layout_uninit(&outLayout);
  if (made < 0 || swr_init(p.resampler) < 0) {
    swr_free(&p.resampler);
    return false;
  }
  return true;
}

// Handles the window's events; true when the movie has to end now.
bool EventsEndMovie(Player& p) {
  const kit::EventSummary events = kit::PumpEvents();
  if (events.closed || (p.skippable && events.newPress)) {
    lastStats.skipped = !events.closed;
    p.ended = true;
  }
  return p.ended;
}

void ShowPicture(Player& p, const AVFrame* picture) {
  const int64_t pts = picture->best_effort_timestamp;
  double dueMs = lastStats.framesShown * p.frameMs;
  if (pts != AV_NOPTS_VALUE && p.timeBaseMs > 0.0) {
    if (p.firstPts == AV_NOPTS_VALUE) p.firstPts = pts;
    dueMs = static_cast<double>(pts - p.firstPts) * p.timeBaseMs;
  }
  dueMs -= p.cutMs;
  const double latest = p.clockMs + kLongestWaitFrames * p.frameMs;
  if (dueMs > latest) {
    p.cutMs += dueMs - latest;
    dueMs = latest;
  }
  if (p.lengthMs >= 0.0 && dueMs > p.lengthMs) {
    p.ended = true;
    return;
  }
  p.clockMs = std::max(p.clockMs, dueMs);
  lastStats.clockMs = static_cast<int64_t>(p.clockMs);
  // Wait for the picture's time, handling events meanwhile; a late picture is shown at once.
  while (!EventsEndMovie(p)) {
    const int64_t left = p.startedAt + static_cast<int64_t>(dueMs) - kit::NowMs();
    if (left <= 0) break;
    SDL_Delay(static_cast<Uint32>(std::min<int64_t>(left, 5)));
  }
  if (p.ended) return;

  p.scaler = sws_getCachedContext(p.scaler, picture->width, picture->height,
                                  static_cast<AVPixelFormat>(picture->format), p.outW, p.outH, AV_PIX_FMT_BGR0,
                                  SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!p.scaler) return;
  uint32_t* pixels = kit::Pixels();
  std::fill(pixels, pixels + kScreenWidth * kScreenHeight, 0u);
  uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(pixels + p.outY * kScreenWidth + p.outX), nullptr, nullptr,
                        nullptr};
  const int strides[4] = {kScreenWidth * 4, 0, 0, 0};
  sws_scale(p.scaler, picture->data, picture->linesize, 0, picture->height, planes, strides);
  // BGR0 leaves the top byte at 0, which the framebuffer's 0x00RRGGBB wants.
  kit::Present();
  ++lastStats.framesShown;
  if (frameHook) frameHook(lastStats.framesShown);
}

void QueueSound(Player& p, const AVFrame* sound) {
  if (!p.resampler) return;
  const int room = swr_get_out_samples(p.resampler, sound->nb_samples);
  if (room <= 0) return;
  const int frameBytes = p.mix.channels * (p.mix.isFloat ? 4 : 2);
  p.samples.resize(static_cast<size_t>(room) * static_cast<size_t>(frameBytes));
  uint8_t* out[1] = {p.samples.data()};
  const int got = swr_convert(p.resampler, out, room, const_cast<const uint8_t**>(sound->extended_data),
                              sound->nb_samples);
  if (got > 0) kit::QueueMovieSound(p.samples.data(), got * frameBytes);
}

// Sends one packet (or the end, for null) to a decoder and takes out every frame it gives back.
void Decode(Player& p, Decoder& decoder, const AVPacket* packet) {
  if (avcodec_send_packet(decoder.context, packet) < 0 && packet) return;
  while (!p.ended && avcodec_receive_frame(decoder.context, p.frame) == 0) {
    if (&decoder == &p.video) {
      ShowPicture(p, p.frame);
    } else {
      QueueSound(p, p.frame);
    }
    av_frame_unref(p.frame);
  }
}

void PlaceMovie(Player& p) {
  const AVCodecContext* v = p.video.context;
  double aspect = static_cast<double>(v->width) / v->height;
  const AVRational sar = v->sample_aspect_ratio;
  if (sar.num > 0 && sar.den > 0) aspect *= av_q2d(sar);
  p.outW = kScreenWidth;
  p.outH = static_cast<int>(kScreenWidth / aspect + 0.5);
  if (p.outH > kScreenHeight) {
    p.outH = kScreenHeight;
    p.outW = static_cast<int>(kScreenHeight * aspect + 0.5);
  }
  p.outW = std::clamp(p.outW & ~1, 2, kScreenWidth);
  p.outH = std::clamp(p.outH & ~1, 2, kScreenHeight);
  p.outX = (kScreenWidth - p.outW) / 2;
  p.outY = (kScreenHeight - p.outH) / 2;
}

int PlayHeadless() {
  // Held buttons do not count; a button of either pad that goes down afterwards does.
  const int types[2] = {kPadKeyAndFirst, kPadSecond};
  int held[2] = {GetPadState(types[0]), GetPadState(types[1])};
  for (int frame = 0; frame < headlessMovieLength && !lastStats.skipped; ++frame) {
    ++lastStats.framesShown;
    if (frameHook) frameHook(lastStats.framesShown);
    for (int pad = 0; pad < 2; ++pad) {
      const int now = GetPadState(types[pad]);
      if ((now & ~held[pad] & kButtonBits) != 0) lastStats.skipped = true;
      held[pad] = now;
    }
  }
  return 0;
}

// Plays the movie in the window: 0, or -1 when it cannot be opened or does not decode.
int PlayFile(const char* path, int skip) {
  const std::string file = kit::ResolveGameFileForReading(path);
  if (file.empty()) return -1;

  Player p;
  p.skippable = skip == 0;
  av_log_set_level(AV_LOG_QUIET);
  if (avformat_open_input(&p.format, file.c_str(), nullptr, nullptr) < 0) return -1;
  if (avformat_find_stream_info(p.format, nullptr) < 0) return -1;
  if (!OpenDecoder(p.format, AVMEDIA_TYPE_VIDEO, &p.video)) return -1;
  if (p.video.context->width <= 0 || p.video.context->height <= 0) return -1;
  if (OpenDecoder(p.format, AVMEDIA_TYPE_AUDIO, &p.audio) && OpenResampler(p)) kit::StartMovieSound();
  p.frame = av_frame_alloc();
  p.packet = av_packet_alloc();
  if (!p.frame || !p.packet) return -1;

  const AVStream* stream = p.format->streams[p.video.stream];
  p.timeBaseMs = av_q2d(stream->time_base) * 1000.0;
  const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  if (rate.num > 0 && rate.den > 0) {
    p.frameMs = std::clamp(1000.0 / av_q2d(rate), kFastestFrameMs, kSlowestFrameMs);
  }
  lastStats.width = p.video.context->width;
  lastStats.height = p.video.context->height;
  PlaceMovie(p);

  // Presses waiting from before the movie are not presses during it.
  kit::PumpEvents();
  p.startedAt = kit::NowMs();
  if (p.format->duration > 0 && p.format->duration != AV_NOPTS_VALUE) {
    p.lengthMs = static_cast<double>(p.format->duration) / 1000.0 + kOverrunMs;
  }
  while (!p.ended && av_read_frame(p.format, p.packet) >= 0) {
    if (p.packet->stream_index == p.video.stream) {
      Decode(p, p.video, p.packet);
    } else if (p.audio.context && p.packet->stream_index == p.audio.stream) {
      Decode(p, p.audio, p.packet);
    }
    av_packet_unref(p.packet);
  }
  if (!p.ended) {
    if (p.audio.context) Decode(p, p.audio, nullptr);
    Decode(p, p.video, nullptr);
  }
  // The last picture stays up for its own time before the game goes on.
  if (!p.ended && lastStats.framesShown > 0) {
    const int64_t until = kit::NowMs() + static_cast<int64_t>(p.frameMs);
    while (!EventsEndMovie(p) && kit::NowMs() < until) SDL_Delay(2);
  }
  // Keys and buttons pressed during the movie were for the movie, not for the game that goes on.
  kit::ForgetPresses();
  return 0;
}

int PlayInWindow(const char* path, int skip) {
  if (!kit::Window()) return -1;
  const int result = PlayFile(path, skip);
  if (result != 0) kit::ReportUnusableGameFile(path);
  return result;
}

void ReportMovie(const char* path, int result) {
  if (!std::getenv("CORVANE_MOVIE_REPORT")) return;
  if (result != 0) {
    std::printf("movie %s: not played\n", path ? path : "");
  } else {
    std::printf("movie %s: %d pictures%s\n", path ? path : "", lastStats.framesShown,
                lastStats.skipped ? ", skipped" : "");
  }
  std::fflush(stdout);
}

}  // namespace

namespace kit {

const MovieStats& LastMovieStats() { return lastStats; }

void SetMovieFrameHook(void (*hook)(int)) { frameHook = hook; }

}  // namespace kit

int PlayMovieFile(const char* path, int, int skip) {
  lastStats = kit::MovieStats{};
  const int result = kit::IsHeadless() ? PlayHeadless() : PlayInWindow(path, skip);
  ReportMovie(path, result);
  return result;
}

void KitSetMovieLength(int frames) { headlessMovieLength = frames > 0 ? frames : 0; }
