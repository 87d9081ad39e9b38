/*
 * Encodes a short MPEG program stream holding one MPEG-1 video stream and one mono MP2 audio
 * stream. WriteMovie opens the output and both encoders, writes the header, and then handles each
 * video frame in turn. For each frame it draws a Card, converts it to YUV with FillYuv and passes
 * it through Drain, then encodes audio up to that frame's end time. Both encoders are flushed
 * before the trailer is written. Bit-exact flags and single-threaded encoders keep the bytes the
 * same on every run.
 */
#include "tools/make_assets/movie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/make_assets/canvas.h"

namespace assets {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kFps = 25;
constexpr int kAudioRate = 44100;

// Turns any negative libav return code into an exception that names the failing step.
void Check(int result, const char* what) {
  if (result < 0) throw std::runtime_error(std::string("movie: ") + what);
}

// Owns the codec context and frees it when destroyed; the stream belongs to the format context.
struct Encoder {
  AVCodecContext* ctx = nullptr;
  AVStream* stream = nullptr;
  ~Encoder() { avcodec_free_context(&ctx); }
};

// A null frame puts the encoder into flush mode. The loop then takes every packet that is ready
// and stops when receive reports it needs more input or has reached the end. Each packet's
// timestamps are rescaled from the codec's time base to the stream's.
void Drain(AVFormatContext* oc, Encoder* enc, AVFrame* frame) {
  Check(avcodec_send_frame(enc->ctx, frame), "send frame");
  AVPacket* pkt = av_packet_alloc();
  while (avcodec_receive_packet(enc->ctx, pkt) == 0) {
    av_packet_rescale_ts(pkt, enc->ctx->time_base, enc->stream->time_base);
    pkt->stream_index = enc->stream->index;
    Check(av_interleaved_write_frame(oc, pkt), "write packet");
  }
  av_packet_free(&pkt);
}

// The bar slides from x 0 on the first frame to kWidth - 40 = 280 on the last. For example, with
// 75 frames, frame 37 gives 280 * 37 / 74 = 140. The max stops a division by zero when there is
// only one frame.
Canvas Card(const std::string& caption, int frame, int frames) {
  Canvas c(kWidth, kHeight);
  const uint8_t sky = c.Colour(20, 30, 90);
  const uint8_t floor = c.Colour(60, 40, 30);
  const uint8_t white = c.Colour(240, 240, 240);
  const uint8_t gold = c.Colour(250, 200, 60);
  c.FillAll(sky);
  c.Fill(0, 170, kWidth, 70, floor);
  DrawTextCentred(&c, 0, 40, kWidth, 60, caption, white, 4);
  const int x = (kWidth - 40) * frame / std::max(1, frames - 1);
  c.Fill(x, 150, 40, 20, gold);
  DrawTextCentred(&c, 0, 190, kWidth, 30, "FRAME " + std::to_string(frame), white, 2);
  return c;
}

// Uses BT.601 studio-range integer coefficients. Each chroma sample takes the top-left pixel of
// its 2x2 block rather than an average.
void FillYuv(const Canvas& c, AVFrame* f) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb p = c.palette[c.pixels[y * kWidth + x]];
      f->data[0][y * f->linesize[0] + x] =
          static_cast<uint8_t>(16 + (66 * p.r + 129 * p.g + 25 * p.b + 128) / 256);
    }
  }
  for (int y = 0; y < kHeight / 2; ++y) {
    for (int x = 0; x < kWidth / 2; ++x) {
      const Rgb p = c.palette[c.pixels[2 * y * kWidth + 2 * x]];
      f->data[1][y * f->linesize[1] + x] = static_cast<uint8_t>(128 + (-38 * p.r - 74 * p.g + 112 * p.b + 128) / 256);
      f->data[2][y * f->linesize[2] + x] = static_cast<uint8_t>(128 + (112 * p.r - 94 * p.g - 18 * p.b + 128) / 256);
    }
  }
}

}  // namespace

void WriteMovie(const std::string& path, const std::string& caption, double seconds, int seed) {
  av_log_set_level(AV_LOG_ERROR);
  AVFormatContext* oc = nullptr;
  // "mpeg" selects the MPEG-1 program stream muxer.
  Check(avformat_alloc_output_context2(&oc, nullptr, "mpeg", path.c_str()), "format");
  oc->flags |= AVFMT_FLAG_BITEXACT;

  Encoder video, audio;
  const AVCodec* vcodec = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
  const AVCodec* acodec = avcodec_find_encoder(AV_CODEC_ID_MP2);
  if (vcodec == nullptr || acodec == nullptr) throw std::runtime_error("movie: no MPEG encoders");

  video.stream = avformat_new_stream(oc, nullptr);
  video.ctx = avcodec_alloc_context3(vcodec);
  video.ctx->width = kWidth;
  video.ctx->height = kHeight;
  video.ctx->time_base = {1, kFps};
  video.ctx->framerate = {kFps, 1};
  video.ctx->pix_fmt = AV_PIX_FMT_YUV420P;
  video.ctx->bit_rate = 300000;
  video.ctx->gop_size = 12;
  // With no B-frames the encoder never reorders frames, so packets come out in the order they were
  // sent.
  video.ctx->max_b_frames = 0;
  video.ctx->thread_count = 1;
  video.ctx->flags |= AV_CODEC_FLAG_BITEXACT;
  Check(avcodec_open2(video.ctx, vcodec, nullptr), "open video encoder");
  Check(avcodec_parameters_from_context(video.stream->codecpar, video.ctx), "video parameters");
  // The muxer may change this time base during avformat_write_header, which is why Drain rescales
  // each packet.
  video.stream->time_base = video.ctx->time_base;

  audio.stream = avformat_new_stream(oc, nullptr);
  audio.ctx = avcodec_alloc_context3(acodec);
  audio.ctx->sample_fmt = AV_SAMPLE_FMT_S16;
  audio.ctx->sample_rate = kAudioRate;
  av_channel_layout_default(&audio.ctx->ch_layout, 1);
  audio.ctx->bit_rate = 64000;
  audio.ctx->time_base = {1, kAudioRate};
  audio.ctx->thread_count = 1;
  audio.ctx->flags |= AV_CODEC_FLAG_BITEXACT;
  Check(avcodec_open2(audio.ctx, acodec, nullptr), "open audio encoder");
  Check(avcodec_parameters_from_context(audio.stream->codecpar, audio.ctx), "audio parameters");
  audio.stream->time_base = audio.ctx->time_base;

  Check(avio_open(&oc->pb, path.c_str(), AVIO_FLAG_WRITE), "open file");
  Check(avformat_write_header(oc, nullptr), "header");

  // For 3.0 seconds this gives 75 video frames and 132300 audio samples.
  const int frames = static_cast<int>(seconds * kFps);
  const int samples = static_cast<int>(seconds * kAudioRate);
  AVFrame* vf = av_frame_alloc();
  vf->format = AV_PIX_FMT_YUV420P;
  vf->width = kWidth;
  vf->height = kHeight;
  Check(av_frame_get_buffer(vf, 0), "video frame");
  AVFrame* af = av_frame_alloc();
  af->format = AV_SAMPLE_FMT_S16;
  af->sample_rate = kAudioRate;
  av_channel_layout_default(&af->ch_layout, 1);
  // Every audio frame is exactly one encoder frame long.
  af->nb_samples = audio.ctx->frame_size;
  Check(av_frame_get_buffer(af, 0), "audio frame");

  // A slow arpeggio whose key depends on the movie, so the two sound different.
  const double base = 220.0 * std::pow(2.0, (seed % 5) / 12.0);
  // The ratios give a major triad plus the octave, and each note lasts a quarter second (11025
  // samples). The base note for seed 1 is about 233 Hz and for seed 3 about 262 Hz.
  const double steps[4] = {1.0, 1.25, 1.5, 2.0};
  int audioPos = 0;
  double phase = 0;
  for (int f = 0; f < frames; ++f) {
    Check(av_frame_make_writable(vf), "video writable");
    FillYuv(Card(caption, f, frames), vf);
    vf->pts = f;
    Drain(oc, &video, vf);
    // Audio up to the end of this video frame.
    const int until = static_cast<int>(static_cast<int64_t>(f + 1) * kAudioRate / kFps);
    while (audioPos < until && audioPos < samples) {
      Check(av_frame_make_writable(af), "audio writable");
      auto* out = reinterpret_cast<int16_t*>(af->data[0]);
      for (int i = 0; i < af->nb_samples; ++i) {
        const int s = audioPos + i;
        const double hz = base * steps[(s / (kAudioRate / 4)) % 4];
        phase += 2 * 3.14159265358979323846 * hz / kAudioRate;
        const double fade = s < samples ? 1.0 - static_cast<double>(s) / samples : 0.0;
        out[i] = static_cast<int16_t>(std::lround(6000.0 * fade * std::sin(phase)));
      }
      af->pts = audioPos;
      Drain(oc, &audio, af);
      audioPos += af->nb_samples;
    }
  }
  // These flush calls empty the encoders' buffered packets before the trailer is written.
  Drain(oc, &video, nullptr);
  Drain(oc, &audio, nullptr);
  Check(av_write_trailer(oc), "trailer");
  av_frame_free(&vf);
  av_frame_free(&af);
  avio_closep(&oc->pb);
  avformat_free_context(oc);
}

}  // namespace assets
