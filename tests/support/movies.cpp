/*
 * Builds small test movies: the constructor opens the container, sets up an MPEG-1 picture encoder
 * and, when asked, a sound encoder, and writes the header. AddPicture and AddSound encode frames,
 * but Encode only gathers the packets in packets_. Finish, which must come last and only once,
 * drains the encoders and then writes every packet, either through the muxer's own interleaving or
 * sorted by time with the sound shifted by Mux::soundAheadMs. The free functions read back the raw
 * 16-bit stereo that was played and measure its audible span, beeps, silences and tones.
 */
#include "tests/support/movies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testsupport {

MovieWriter::MovieWriter(const std::string& path, const Mux& mux, bool withSound, bool bFrames,
                         const SoundCoding& coding)
    : mux_(mux) {
  // Keeps libav's log down to errors, so test output stays readable.
  av_log_set_level(AV_LOG_ERROR);
  // The container comes from the format name in mux; the path is used for writing only.
  EXPECT_GE(avformat_alloc_output_context2(&out_, nullptr, mux.format, path.c_str()), 0);
  const AVCodec* vcodec = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
  video_.stream = avformat_new_stream(out_, nullptr);
  video_.context = avcodec_alloc_context3(vcodec);
  video_.context->width = kMovieWidth;
  video_.context->height = kMovieHeight;
  // A time base of 1/25 makes a picture's pts a count of pictures.
  video_.context->time_base = AVRational{1, 25};
  video_.context->framerate = AVRational{25, 1};
  video_.context->pix_fmt = AV_PIX_FMT_YUV420P;
  video_.context->bit_rate = 800000;
  video_.context->gop_size = 12;
  // With B frames, packets leave the encoder out of display order, so their dts and pts differ.
  video_.context->max_b_frames = bFrames ? 2 : 0;
  EXPECT_GE(avcodec_open2(video_.context, vcodec, nullptr), 0);
  avcodec_parameters_from_context(video_.stream->codecpar, video_.context);
  // avformat_write_header may replace this time base; Encode rescales to whatever the stream holds
  // once the header is written.
  video_.stream->time_base = video_.context->time_base;
  if (withSound) {
    audio_.stream = avformat_new_stream(out_, nullptr);
    EXPECT_TRUE(OpenSound(coding));
    avcodec_parameters_from_context(audio_.stream->codecpar, audio_.context);
    audio_.stream->time_base = audio_.context->time_base;
  }
  EXPECT_GE(avio_open(&out_->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
  AVDictionary* options = nullptr;
  // Each sound packet goes out as it comes, not gathered into a larger one.
  if (std::string(mux.format) == "mpegts") av_dict_set(&options, "pes_payload_size", "0", 0);
  EXPECT_GE(avformat_write_header(out_, &options), 0);
  av_dict_free(&options);
  // One frame and its buffer serve every picture; AddPicture refills it each time.
  picture_ = av_frame_alloc();
  picture_->format = AV_PIX_FMT_YUV420P;
  picture_->width = kMovieWidth;
  picture_->height = kMovieHeight;
  EXPECT_GE(av_frame_get_buffer(picture_, 0), 0);
  // A 0x00RRGGBB word lies in memory as bytes B, G, R, 0 on a little-endian machine, which is the
  // layout BGR0 reads.
  toYuv_ = sws_getContext(kMovieWidth, kMovieHeight, AV_PIX_FMT_BGR0, kMovieWidth, kMovieHeight,
                          AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
}

MovieWriter::~MovieWriter() {
  // Packets still held here were never handed to the muxer, or Finish was not called.
  for (AVPacket*& packet : packets_) av_packet_free(&packet);
  sws_freeContext(toYuv_);
  av_frame_free(&picture_);
  avio_closep(&out_->pb);
  avformat_free_context(out_);
  avcodec_free_context(&video_.context);
  avcodec_free_context(&audio_.context);
}

bool MovieWriter::OpenSound(const SoundCoding& coding) {
  // Frees any earlier sound context, so ChangeSoundCoding can open a new one on the same stream.
  avcodec_free_context(&audio_.context);
  const AVCodec* acodec = avcodec_find_encoder(coding.codec);
  if (!acodec) return false;
  audio_.context = avcodec_alloc_context3(acodec);
  audio_.context->sample_rate = coding.rate;
  // The encoder's first listed sample format, else S16; AddSound fills only S16 and FLT, planar or
  // packed.
  audio_.context->sample_fmt = acodec->sample_fmts ? acodec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
  av_channel_layout_default(&audio_.context->ch_layout, coding.channels);
  // An AC-3 coding is given 384000 bit/s; every other codec gets 192000.
  audio_.context->bit_rate = coding.codec == AV_CODEC_ID_AC3 ? 384000 : 192000;
  // A time base of 1/rate makes a sound frame's pts a count of samples.
  audio_.context->time_base = AVRational{1, coding.rate};
  return avcodec_open2(audio_.context, acodec, nullptr) >= 0;
}

void MovieWriter::AddPicture(const std::vector<uint32_t>& rgb, int64_t pts) {
  // The encoder may still hold a reference to the previous picture's buffers; making the frame
  // writable gives it buffers of its own before they are overwritten.
  av_frame_make_writable(picture_);
  const uint8_t* src[1] = {reinterpret_cast<const uint8_t*>(rgb.data())};
  // Four bytes a pixel, so each row of the 320-pixel picture is 1280 bytes; rgb must hold
  // kMovieWidth * kMovieHeight words.
  const int srcStride[1] = {kMovieWidth * 4};
  sws_scale(toYuv_, src, srcStride, 0, kMovieHeight, picture_->data, picture_->linesize);
  picture_->pts = pts;
  Encode(video_, picture_);
}

void MovieWriter::AddSound(const std::vector<float>& samples, int64_t pts) {
  AVCodecContext* c = audio_.context;
  AVFrame* sound = av_frame_alloc();
  sound->format = c->sample_fmt;
  // A frame is exactly the encoder's frame size; only as many samples as both it and the input
  // hold are written.
  sound->nb_samples = SoundFrameSize();
  sound->sample_rate = c->sample_rate;
  av_channel_layout_copy(&sound->ch_layout, &c->ch_layout);
  EXPECT_GE(av_frame_get_buffer(sound, 0), 0);
  const int channels = c->ch_layout.nb_channels;
  const bool planar = av_sample_fmt_is_planar(c->sample_fmt);
  for (int k = 0; k < sound->nb_samples && k < static_cast<int>(samples.size()); ++k) {
    for (int ch = 0; ch < channels; ++ch) {
      const int plane = planar ? ch : 0;
      // Planar formats keep each channel in its own plane at index k; packed ones interleave, so
      // in stereo the right channel of sample 3 is at 3 * 2 + 1 = 7.
      const int at = planar ? k : k * channels + ch;
      switch (c->sample_fmt) {
        case AV_SAMPLE_FMT_S16:
        case AV_SAMPLE_FMT_S16P:
          // Scales -1..1 to -32767..32767.
          reinterpret_cast<int16_t*>(sound->data[plane])[at] = static_cast<int16_t>(samples[k] * 32767.0f);
          break;
        case AV_SAMPLE_FMT_FLT:
        case AV_SAMPLE_FMT_FLTP: reinterpret_cast<float*>(sound->data[plane])[at] = samples[k]; break;
        default: ADD_FAILURE() << "no test sound in " << av_get_sample_fmt_name(c->sample_fmt);
      }
    }
  }
  sound->pts = pts;
  Encode(audio_, sound);
  // The encoder keeps its own reference to what it was sent, so the frame can be freed at once.
  av_frame_free(&sound);
}

void MovieWriter::ChangeSoundCoding(const SoundCoding& coding) {
  // A null frame drains the old encoder, so its last packets are kept before OpenSound frees its
  // context.
  Encode(audio_, nullptr);
  EXPECT_TRUE(OpenSound(coding));
}

void MovieWriter::Finish() {
  Encode(video_, nullptr);
  if (audio_.context) Encode(audio_, nullptr);
  // For "mpeg", av_interleaved_write_frame orders the packets by dts itself.
  const bool byMuxer = mux_.format == std::string("mpeg");
  if (!byMuxer) {
    auto at = [&](const AVPacket* packet) {
      const AVStream* stream = out_->streams[packet->stream_index];
      // Converts dts to ms in its stream's time base; a sound dts of 44100 in 1/44100 is 1000 ms,
      // and with soundAheadMs 200 it sorts as 800 ms, among the pictures of 800 ms, ahead of its
      // own time.
      const double ms = static_cast<double>(packet->dts) * av_q2d(stream->time_base) * 1000.0;
      return stream == audio_.stream ? ms - mux_.soundAheadMs : ms;
    };
    // A stable sort keeps packets with equal times in the order they were encoded.
    std::stable_sort(packets_.begin(), packets_.end(),
                     [&](const AVPacket* a, const AVPacket* b) { return at(a) < at(b); });
  }
  for (AVPacket* packet : packets_) {
    // av_write_frame writes the packets exactly in the sorted order, with no interleaving of its
    // own.
    EXPECT_GE(byMuxer ? av_interleaved_write_frame(out_, packet) : av_write_frame(out_, packet), 0);
  }
  EXPECT_GE(av_write_trailer(out_), 0);
}

void MovieWriter::Encode(Encoder& e, const AVFrame* frame) {
  // A null frame puts the encoder into draining; if sending fails, the ASSERT returns from Encode.
  ASSERT_GE(avcodec_send_frame(e.context, frame), 0);
  AVPacket* packet = av_packet_alloc();
  // Takes every packet ready now; the loop ends when the encoder needs more input or is drained.
  while (avcodec_receive_packet(e.context, packet) == 0) {
    av_packet_rescale_ts(packet, e.context->time_base, e.stream->time_base);
    packet->stream_index = e.stream->index;
    // The packet is reused for each receive, so a clone is kept, owned by packets_ until the
    // destructor.
    packets_.push_back(av_packet_clone(packet));
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
}

std::vector<float> ToneSamples(double hz, double loudness, int64_t from, int count, int rate) {
  std::vector<float> s(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    // The phase comes from the absolute sample index from + k, so consecutive calls continue one
    // wave without a jump; 441 Hz at 44100 is one period every 100 samples.
    s[k] = static_cast<float>(loudness * std::sin(2 * M_PI * hz * static_cast<double>(from + k) / rate));
  }
  return s;
}

std::vector<int> ReadLeftChannel(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int> left;
  // Each stereo frame is four bytes with the left sample first, low byte first; a trailing partial
  // frame is ignored.
  for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
    left.push_back(static_cast<int16_t>(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
  }
  return left;
}

Heard Listen(const std::string& file, int rate) {
  constexpr int kAudible = 30;
  const std::vector<int> left = ReadLeftChannel(file);
  Heard heard;
  size_t first = 0, last = 0;
  while (first < left.size() && std::abs(left[first]) < kAudible) ++first;
  for (size_t i = first; i < left.size(); ++i) last = std::abs(left[i]) >= kAudible ? i : last;
  // With no audible sample the result stays all zeros.
  if (first >= left.size()) return heard;
  auto ms = [rate](size_t samples) { return samples * 1000.0 / rate; };
  // The span is inclusive: first 100 and last 199 give 100 samples, about 2.27 ms at 44100.
  heard.lengthMs = ms(last + 1 - first);
  size_t hush = 0, loudAt = 0;
  for (size_t i = first; i <= last; ++i) {
    // hush counts the run of quiet samples up to i and resets on an audible one.
    hush = std::abs(left[i]) < kAudible ? hush + 1 : 0;
    heard.longestHushMs = std::max(heard.longestHushMs, ms(hush));
    if (std::abs(left[i]) > 8000) {
      // A loud sample starts a new beep only when more than rate / 2 samples have passed since the
      // previous loud sample; loudAt moves with every loud sample, so one beep's later peaks do
      // not start another.
      if (heard.beepsMs.empty() || i - loudAt > static_cast<size_t>(rate / 2))
        heard.beepsMs.push_back(ms(i - first));
      loudAt = i;
    }
  }
  return heard;
}

std::vector<Tone> ListenForTones(const std::string& file, int rate) {
  const std::vector<int> left = ReadLeftChannel(file);
  constexpr int kLoud = 300;
  // At 44100 a window is 882 samples; a trailing partial window is not looked at.
  const size_t window = static_cast<size_t>(rate / 50);  // 20 ms
  // Each window's rough pitch (0: silent), from the upward zero crossings among its loud samples.
  struct Stretch {
    size_t from, to;  // samples
    double roughHz;
  };
  std::vector<Stretch> stretches;
  for (size_t at = 0; at + window <= left.size(); at += window) {
    size_t firstLoud = 0, lastLoud = 0, firstCross = 0, lastCross = 0;
    int crossings = 0;
    bool loud = false;
    for (size_t i = at; i < at + window; ++i) {
      if (std::abs(left[i]) > kLoud) {
        if (!loud) firstLoud = i;
        loud = true;
        lastLoud = i;
      }
      if (i > 0 && left[i - 1] < 0 && left[i] >= 0) {
        if (crossings == 0) firstCross = i;
        lastCross = i;
        ++crossings;
      }
    }
    // Windows with no loud sample, or with fewer than three crossings, add nothing.
    if (!loud || crossings < 3) continue;
    // Crossings minus one periods over the span between the first and last crossing: 5 crossings
    // over 400 samples give 4 * 44100 / 400 = 441 Hz.
    const double hz =
        (crossings - 1) * static_cast<double>(rate) / static_cast<double>(lastCross - firstCross);
    // A window joins the last stretch when its loud part starts within one window of that
    // stretch's end and its pitch is within 10% of the stretch's.
    if (!stretches.empty() && stretches.back().to + window >= firstLoud &&
        std::abs(hz - stretches.back().roughHz) < 0.1 * stretches.back().roughHz) {
      stretches.back().to = lastLoud + 1;
    } else {
      stretches.push_back({firstLoud, lastLoud + 1, hz});
    }
  }
  std::vector<Tone> tones;
  for (const Stretch& s : stretches) {
    if ((s.to - s.from) * 1000.0 / rate < 60.0) continue;  // a click where one tone gives way to the next
    size_t firstCross = 0, lastCross = 0;
    int crossings = 0;
    // The pitch is counted again over the whole stretch, which spans far more periods than one
    // window does.
    for (size_t i = s.from + 1; i < s.to; ++i) {
      if (left[i - 1] < 0 && left[i] >= 0) {
        if (crossings == 0) firstCross = i;
        lastCross = i;
        ++crossings;
      }
    }
    if (crossings < 2) continue;
    // The tone's length runs from its stretch's first loud sample to its last.
    tones.push_back(
        {(crossings - 1) * static_cast<double>(rate) / static_cast<double>(lastCross - firstCross),
         (s.to - s.from) * 1000.0 / rate});
  }
  return tones;
}

}  // namespace testsupport
