// Blocking movie playback: MPEG system streams decoded with libavformat/libavcodec, each picture scaled to
// fit the 640 x 480 frame (aspect kept, black around it) and presented at the movie's own pace, its sound
// resampled to the mixer's format and mixed beside the game's sounds.
//
// The file is read on a thread of its own (movie_reading.cpp) into a queue for the pictures and one for the
// sound, its stamps run on through the parts of a file whose times start again. Each is taken by its time,
// not by where it lies in the file, and the sound is placed by its stamps on the mixer's own clock, which
// the pictures keep to. The movie's time starts at its first picture, or at its first sound where that comes
// earlier (the first picture is up meanwhile), and its clock once that picture is on the screen. Every frame
// of sound is converted from its own layout, rate and format, which may change part way.
//
// While the file gives no packet when one is wanted (a slow disk, a network folder), the movie waits: its
// picture stays, its clock and its sound are held, and it goes on from where it was.
//
// A movie ends at its last picture (which stays until the sound has been heard, a second at most), when the
// window is closed, or (unless the caller forbids skipping) at a key, pad button or mouse button pressed
// while it plays, wherever its reading is (a read the system holds up is waited for); a key already held
// when it starts only repeats and does not end it. A file that goes on past its last packet with bytes that
// hold none ends at its last picture, a second late at most. A movie that is missing or does not decode ends
// at once, and is named on stderr.
//
// With CORVANE_MOVIE_REPORT set in the environment, each movie ends with a line on stdout saying how many
// pictures it showed (or that it did not play), so a run in a real window can be checked from outside
// without having to catch a picture on the screen; stderr is left to the files the game cannot use.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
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
#include "kit/movie_reading.h"
#include "kit/movie_sound.h"
#include "kit/platform.h"

namespace {

int headlessMovieLength = 0;
kit::MovieStats lastStats;
void (*frameHook)(int) = nullptr;

// The bits a skip counts: every pad button, not the directions.
constexpr int kButtonBits = ~0xF;

// A picture's time comes from its stamp, but a damaged stamp may lie minutes ahead. On the movie's own
// clock no picture comes more than two frames' time after the one before it (MPEG pictures are never
// further apart), and the pictures after a cut keep their pace from there; none waits more than a second
// past its latest picture for the next while the file gives packets. The bounds are on the movie's clock,
// not the kit's: a slow machine shows pictures late, never fewer of them. (A stamp that leaps seconds ahead,
// or goes back, begins a new part in the reader, which runs the stamps on; no bound is taken from the
// file's length, which libavformat reckons from the stamps at its end: for movies joined end to end, those
// of the last alone.)
constexpr double kFastestFrameMs = 4.0;
constexpr double kSlowestFrameMs = 100.0;
constexpr double kLongestWaitFrames = 2.0;
constexpr int64_t kOverrunMs = 1000;

// The sound is decoded this far ahead of what the mixer has taken, far more than the longest the player's
// thread is away from it (a picture's decoding and scaling, or a busy machine's other work); the file is
// read further ahead.
constexpr int64_t kSoundLeadMs = 1000;
constexpr int64_t kSoundReadAheadMs = 500;
// The sound's first frame is placed at its stamp, within kSoundSlackMs: silence comes before a sound that
// starts after the first picture, and the movie's time starts at a sound that starts before it. After it a
// frame follows on from the one before with no gap unless its stamp is off by more than its own length
// (muxers round stamps, and some leave one a frame out of step where the sound itself goes on); then
// silence fills the gap, or what would be late is dropped. A stamp more than kSoundJumpMs off (the first
// frame's: kFirstSoundJumpMs, either way) is taken for damage, and the sound goes on from where it is.
constexpr int64_t kSoundSlackMs = 3;
constexpr int64_t kSoundJumpMs = 1000;
constexpr int64_t kFirstSoundJumpMs = 10000;
// How far the pictures may drift from the sound's clock before they are drawn back to it, a millisecond
// a picture (a mixer buffer is 23 ms), and how far before they are put back on it at once; a clock the
// mixer has not moved for this long is not followed.
constexpr int64_t kDriftMs = 15;
constexpr int64_t kResyncMs = 60;
constexpr int64_t kStaleSoundClockMs = 200;
// The movie waits for its file when a picture is due, or the sound queued runs under kLowSoundMs, and the
// reader has been in a read this long without a packet; it goes on once the picture is decoded, and the
// sound has half its lead again.
constexpr int64_t kStallMs = 20;
constexpr int64_t kLowSoundMs = 100;
// A frame of sound claiming a rate outside these is damage, and is passed over.
constexpr int kLowestSoundRate = 1000;
constexpr int kHighestSoundRate = 768000;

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

// The converter of the sound to the mixer's format, made for the layout, rate and format of the frames it
// takes, and made again when a frame comes in others.
struct Converter {
  SwrContext* context = nullptr;
  AVChannelLayout layout{};  // starts empty: a copy into it clears it first, and would free a stray map
  int rate = 0;
  int format = -1;

  ~Converter() { Free(); }
  void Free() {
    swr_free(&context);
    av_channel_layout_uninit(&layout);
    rate = 0;
    format = -1;
  }
};

struct Player {
  AVFormatContext* format = nullptr;
  kit::PacketReader reader;  // stopped before the file is closed
  Decoder video;
  Decoder audio;
  SwsContext* scaler = nullptr;
  Converter converter;
  kit::MixerFormat mix;
  AVFrame* frame = nullptr;  // the next picture
  AVFrame* soundFrame = nullptr;
  std::vector<uint8_t> samples;
  // Where the pictures go in the framebuffer.
  int outX = 0, outY = 0, outW = 0, outH = 0;
  double frameMs = 40.0;  // one picture's time when a picture carries none
  double timeBaseMs = 0.0;
  // Movie time 0 on the streams' clock (ms): the first picture's stamp, or the first sound's when earlier.
  bool zeroKnown = false;
  double zeroMs = 0.0;
  double cutMs = 0.0;         // taken off every stamp from a picture that ran ahead on
  double clockMs = 0.0;       // the movie's clock: the latest time a picture was shown at; never goes back
  int64_t startedAt = 0;      // movie time 0 on the kit's clock, moved on by every wait for the file
  bool clockStarted = false;  // the first picture is up, and the sound plays
  bool skippable = true;
  // While the file is opened, on the player's own thread, where a press or the window's closing ends it.
  bool opening = false;
  int64_t openingPumped = 0;
  bool ended = false;  // closed, skipped, or stalled in a stretch of the file that holds no picture

  // Waiting for the file: since when (kit ms), and for what.
  bool paused = false;
  int64_t pausedAt = 0;
  bool pictureStarved = false;  // a picture is due and its packets are not read
  bool soundStarved = false;    // the sound queued runs low and its packets are not read
  bool resnap = false;          // the pictures are put on the sound's clock at its first buffer after a wait

  // The sound: on when it plays to the mixer; done when its decoder has given its last frame.
  bool soundOn = false;
  bool soundPlaced = false;   // the movie's time 0, which places the sound, is known
  bool soundStarted = false;  // some of the sound is queued
  bool soundPending = false;  // soundFrame holds a frame decoded and not yet placed
  bool soundDone = false;
  bool soundFlushed = false;  // what the converter held back at the end is queued
  double soundTimeBaseMs = 0.0;
  double soundShiftMs = 0.0;  // added to every sound stamp from one that jumped on

  ~Player() {
    kit::StopMovieSound();
    reader.Stop();
    sws_freeContext(scaler);
    converter.Free();
    av_frame_free(&frame);
    av_frame_free(&soundFrame);
    avformat_close_input(&format);
  }

  int64_t MsToFrames(double ms) const { return static_cast<int64_t>(ms * mix.rate / 1000.0); }
  double FramesToMs(int64_t frames) const { return static_cast<double>(frames) * 1000.0 / mix.rate; }
  int FrameBytes() const { return mix.channels * (mix.isFloat ? 4 : 2); }
};

// The movie's time now (ms): it stands still while the movie waits for its file.
double MovieNowMs(const Player& p) {
  return static_cast<double>((p.paused ? p.pausedAt : kit::NowMs()) - p.startedAt);
}

void Pause(Player& p) {
  p.paused = true;
  p.pausedAt = kit::NowMs();
  if (p.soundOn && p.clockStarted) kit::HoldMovieSound();
}

void Resume(Player& p) {
  p.startedAt += kit::NowMs() - p.pausedAt;
  p.paused = false;
  if (p.soundOn && p.clockStarted) {
    kit::PlayMovieSound();
    p.resnap = true;
  }
}

// Waits while the file gives nothing the movie wants now, and goes on once it has it.
void FollowTheFile(Player& p) {
  const bool starved = p.pictureStarved || p.soundStarved;
  if (!p.paused && starved && p.reader.QuietMs() >= kStallMs) {
    Pause(p);
  } else if (p.paused && !starved) {
    Resume(p);
  }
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

// Every read of the file asks here whether to end: on the reader's thread, when it is stopped or gives up.
// While the file is opened, on the player's own thread, it ends also when a press or the window's closing
// ends the movie, or when the opening has read more than any movie's streams take to learn: on through
// bytes that hold no packet, it would read them all, however many, to learn no more; the movie plays what
// it found.
constexpr int64_t kMostOpeningBytes = int64_t{64} << 20;

int InterruptRead(void* player) {
  Player& p = *static_cast<Player*>(player);
  if (!p.opening) return p.reader.Stopping() ? 1 : 0;
  const int64_t now = kit::NowMs();
  if (now - p.openingPumped >= 5) {
    p.openingPumped = now;
    EventsEndMovie(p);
  }
  return p.ended || (p.format->pb && p.format->pb->bytes_read > kMostOpeningBytes) ? 1 : 0;
}

// A frame's channel layout, in full: a decoder may leave the order unspecified.
bool FrameLayout(const AVFrame* sound, AVChannelLayout* layout) {
  if (sound->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || sound->ch_layout.nb_channels <= 0) {
    if (sound->ch_layout.nb_channels <= 0) return false;
    av_channel_layout_default(layout, sound->ch_layout.nb_channels);
    return true;
  }
  return av_channel_layout_copy(layout, &sound->ch_layout) >= 0;
}

bool ConverterFits(const Converter& c, const AVFrame* sound, const AVChannelLayout& layout) {
  return c.context && sound->sample_rate == c.rate && sound->format == c.format &&
         av_channel_layout_compare(&layout, &c.layout) == 0;
}

bool MakeConverter(Player& p, const AVFrame* sound, const AVChannelLayout& layout) {
  Converter& c = p.converter;
  c.Free();
  if (sound->sample_rate < kLowestSoundRate || sound->sample_rate > kHighestSoundRate || sound->format < 0) {
    return false;
  }
  AVChannelLayout outLayout{};
  av_channel_layout_default(&outLayout, p.mix.channels);
  const AVSampleFormat outFormat = p.mix.isFloat ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_S16;
  // The layouts are only read (libswresample 4 declares them writable).
  const int made = swr_alloc_set_opts2(
      &c.context, &outLayout, outFormat, p.mix.rate, const_cast<AVChannelLayout*>(&layout),
      static_cast<AVSampleFormat>(sound->format), sound->sample_rate, 0, nullptr);
  av_channel_layout_uninit(&outLayout);
  if (made < 0 || swr_init(c.context) < 0 || av_channel_layout_copy(&c.layout, &layout) < 0) {
    c.Free();
    return false;
  }
  c.rate = sound->sample_rate;
  c.format = sound->format;
  return true;
}

// Queues what the converter still holds, following on from the sound before it; gives where the stream
// ends then.
int64_t FlushConverter(Player& p, int64_t end) {
  if (!p.converter.context) return end;
  const int room = swr_get_out_samples(p.converter.context, 0);
  if (room <= 0) return end;
  p.samples.resize(static_cast<size_t>(room) * static_cast<size_t>(p.FrameBytes()));
  uint8_t* out[1] = {p.samples.data()};
  const int got = swr_convert(p.converter.context, out, room, nullptr, 0);
  if (got <= 0) return end;
  kit::QueueMovieSound(p.samples.data(), got * p.FrameBytes());
  p.soundStarted = true;
  return end + got;
}

// Converts one frame of sound and queues it at its stamp's place on the stream's clock, where the stream
// ends at end (frames); gives where it ends then. A frame in another layout, rate or format than the one
// before first has what the converter held queued, and a converter of its own.
int64_t PlaceSound(Player& p, const AVFrame* sound, int64_t end) {
  AVChannelLayout layout{};
  if (!FrameLayout(sound, &layout)) return end;
  if (!ConverterFits(p.converter, sound, layout)) {
    end = FlushConverter(p, end);
    if (!MakeConverter(p, sound, layout)) {
      av_channel_layout_uninit(&layout);
      return end;  // a frame no converter takes is passed over
    }
  }
  av_channel_layout_uninit(&layout);
  SwrContext* converter = p.converter.context;
  const int room = swr_get_out_samples(converter, sound->nb_samples);
  if (room <= 0) return end;
  // The first sample converted now comes from as far before the frame's stamp as the converter holds back.
  const int64_t heldBack = swr_get_delay(converter, p.mix.rate);
  const int frameBytes = p.FrameBytes();
  p.samples.resize(static_cast<size_t>(room) * static_cast<size_t>(frameBytes));
  uint8_t* out[1] = {p.samples.data()};
  const int got =
      swr_convert(converter, out, room, const_cast<const uint8_t**>(sound->extended_data), sound->nb_samples);
  if (got <= 0) return end;
  int64_t skip = 0;
  const int64_t stamp = sound->best_effort_timestamp;
  if (stamp != AV_NOPTS_VALUE && p.zeroKnown) {
    const double atMs = static_cast<double>(stamp) * p.soundTimeBaseMs - p.zeroMs + p.soundShiftMs;
    int64_t offset = p.MsToFrames(atMs) - heldBack - end;
    const int64_t jump = p.MsToFrames(p.soundStarted ? kSoundJumpMs : kFirstSoundJumpMs);
    if (offset > jump || offset < -jump) {
      p.soundShiftMs -= p.FramesToMs(offset);
      offset = 0;
    }
    const int64_t slack = p.MsToFrames(kSoundSlackMs) + (p.soundStarted ? got : 0);
    if (offset > slack) {
      kit::QueueMovieSilence(offset);
      end += offset;
    } else if (offset < -slack) {
      skip = std::min<int64_t>(-offset, got);
    }
  }
  if (skip == got) return end;
  kit::QueueMovieSound(p.samples.data() + skip * frameBytes, static_cast<int>((got - skip) * frameBytes));
  p.soundStarted = true;
  return end + (got - skip);
}

// Decodes the next frame of sound into p.soundFrame: false when there is none to be had now (*waiting: its
// packets are not read yet) or any more (p.soundDone).
bool ReceiveSound(Player& p, int waitMs, bool* waiting) {
  *waiting = false;
  while (!p.soundDone) {
    const int got = avcodec_receive_frame(p.audio.context, p.soundFrame);
    if (got == 0) {
      p.soundPending = true;
      return true;
    }
    if (got != AVERROR(EAGAIN)) {
      p.soundDone = true;  // the last frame is out, or the decoder gave up
      break;
    }
    bool atEnd = false;
    AVPacket* packet = p.reader.Take(true, waitMs, &atEnd);
    if (!packet && !atEnd) {
      *waiting = true;
      return false;
    }
    avcodec_send_packet(p.audio.context, packet);  // null at the end: the decoder gives what it holds
    av_packet_free(&packet);
  }
  return false;
}

// Decodes the sound until the stream holds what the mixer will take in the next moments, as far as its
// packets have been read; at its end, what the converter held back goes too.
void FeedSound(Player& p) {
  if (!p.soundOn || !p.soundPlaced) return;
  const kit::MovieSoundClock clock = kit::GetMovieSoundClock();
  const int64_t wanted = clock.requested + p.MsToFrames(kSoundLeadMs);
  p.reader.WantSoundUntil(p.zeroMs - p.soundShiftMs + p.FramesToMs(wanted) + kSoundReadAheadMs);
  int64_t end = clock.End();
  bool waiting = false;
  while (end < wanted) {
    if (!p.soundPending && !ReceiveSound(p, 0, &waiting)) break;
    end = PlaceSound(p, p.soundFrame, end);
    av_frame_unref(p.soundFrame);
    p.soundPending = false;
  }
  if (p.soundDone && !p.soundFlushed) {
    end = FlushConverter(p, end);
    p.soundFlushed = true;
  }
  const int64_t low = p.MsToFrames(p.paused ? kSoundLeadMs / 2 : kLowSoundMs);
  p.soundStarved = waiting && p.soundStarted && end - clock.requested < low;
}

bool SoundHeard(const Player& p) {
  return !p.soundOn || (p.soundDone && p.soundFlushed && kit::GetMovieSoundClock().queued == 0);
}

// Waiting for a picture while the file gives packets: the latest the movie waits on its clock is a second
// past the picture shown last.
bool Stalled(const Player& p) { return MovieNowMs(p) > p.clockMs + p.frameMs + kOverrunMs; }

// Handles events and keeps the sound fed until the next packet of the pictures is read: null when the file
// holds no more, or the movie is to end.
AVPacket* AwaitPicturePacket(Player& p) {
  while (true) {
    bool atEnd = false;
    AVPacket* packet = p.reader.Take(false, 2, &atEnd);
    if (packet || atEnd) return packet;
    FeedSound(p);
    if (EventsEndMovie(p)) return nullptr;
    if (MovieNowMs(p) >= p.clockMs + p.frameMs) p.pictureStarved = true;
    FollowTheFile(p);
    if (Stalled(p)) {
      p.ended = true;
      return nullptr;
    }
  }
}

// Decodes the next picture into p.frame: false when there is none left, or the movie is to end.
bool NextPicture(Player& p) {
  while (!p.ended) {
    const int got = avcodec_receive_frame(p.video.context, p.frame);
    if (got == 0 || got != AVERROR(EAGAIN)) {
      p.pictureStarved = false;
      FollowTheFile(p);
      return got == 0;  // else the last picture is out, or the decoder gave up
    }
    AVPacket* packet = AwaitPicturePacket(p);
    if (p.ended) return false;
    avcodec_send_packet(p.video.context, packet);  // a damaged packet is passed over; null drains
    av_packet_free(&packet);
  }
  return false;
}

// Draws the pictures' clock back towards the sound's, a millisecond a picture (drift), when a device plays a
// little faster or slower than the kit's clock runs; at once, while a picture waits too, when they are
// further apart than a few of the mixer's buffers (its thread was held up on a busy machine, and the device
// played silence meanwhile), or at the first buffer after a wait for the file.
void KeepToSound(Player& p, bool drift) {
  if (!p.soundOn) return;
  const kit::MovieSoundClock clock = kit::GetMovieSoundClock();
  if (!clock.playing || kit::NowMs() - clock.lastBufferMs > kStaleSoundClockMs) return;
  const double ahead =
      static_cast<double>(clock.lastBufferMs - p.startedAt) - p.FramesToMs(clock.lastBufferStart);
  if (p.resnap) {
    p.startedAt += static_cast<int64_t>(ahead);
    p.resnap = false;
  } else if (ahead > kResyncMs || ahead < -kResyncMs) {
    p.startedAt += static_cast<int64_t>(ahead) - (ahead > 0 ? kDriftMs : -kDriftMs);
  } else if (drift && ahead > kDriftMs) {
    ++p.startedAt;
  } else if (drift && ahead < -kDriftMs) {
    --p.startedAt;
  }
}

void DrawPicture(Player& p, const AVFrame* picture) {
  p.scaler = sws_getCachedContext(p.scaler, picture->width, picture->height,
                                  static_cast<AVPixelFormat>(picture->format), p.outW, p.outH,
                                  AV_PIX_FMT_BGR0, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!p.scaler) return;
  uint32_t* pixels = kit::Pixels();
  std::fill(pixels, pixels + kScreenWidth * kScreenHeight, 0u);
  uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(pixels + p.outY * kScreenWidth + p.outX), nullptr, nullptr,
                        nullptr};
  const int strides[4] = {kScreenWidth * 4, 0, 0, 0};
  sws_scale(p.scaler, picture->data, picture->linesize, 0, picture->height, planes, strides);
  // BGR0 leaves the top byte at 0, which the framebuffer's 0x00RRGGBB wants.
  kit::Present();
  lastStats.lateMs = p.clockStarted ? static_cast<int64_t>(MovieNowMs(p) - p.clockMs) : 0;
  ++lastStats.framesShown;
  if (frameHook) frameHook(lastStats.framesShown);
}

// The movie's clock starts once its first picture is on the screen, however long that took: the mixer
// starts taking the sound, and movie time 0 is its first buffer.
void StartClock(Player& p) {
  const int64_t asked = kit::NowMs();
  if (p.soundOn) {
    kit::PlayMovieSound();
    while (!EventsEndMovie(p) && !kit::GetMovieSoundClock().playing && kit::NowMs() - asked <= kOverrunMs) {
      SDL_Delay(1);
    }
  }
  const kit::MovieSoundClock clock = kit::GetMovieSoundClock();
  p.startedAt = p.soundOn && clock.playing ? clock.lastBufferMs : kit::NowMs();
  p.clockStarted = true;
}

// Shows a picture at its time on the movie's clock, handling events and feeding the sound meanwhile; a late
// picture is shown at once, and the first one as soon as it is decoded, before the clock starts.
void ShowPicture(Player& p, const AVFrame* picture) {
  const int64_t pts = picture->best_effort_timestamp;
  double dueMs = lastStats.framesShown * p.frameMs;
  if (pts != AV_NOPTS_VALUE && p.timeBaseMs > 0.0) {
    if (!p.zeroKnown) {
      p.zeroMs = static_cast<double>(pts) * p.timeBaseMs;
      p.zeroKnown = true;
    }
    dueMs = static_cast<double>(pts) * p.timeBaseMs - p.zeroMs;
  }
  dueMs -= p.cutMs;
  const double latest = p.clockMs + kLongestWaitFrames * p.frameMs;
  if (p.clockStarted && dueMs > latest) {
    p.cutMs += dueMs - latest;
    dueMs = latest;
  }
  p.clockMs = std::max(p.clockMs, dueMs);
  lastStats.clockMs = static_cast<int64_t>(p.clockMs);
  if (p.clockStarted) {
    KeepToSound(p, true);
    while (!EventsEndMovie(p)) {
      FeedSound(p);
      FollowTheFile(p);
      KeepToSound(p, false);
      const double leftMs = dueMs - MovieNowMs(p);
      if (!p.paused && leftMs <= 0.0) break;
      SDL_Delay(static_cast<Uint32>(std::clamp(leftMs, 1.0, 5.0)));
    }
    if (p.ended) return;
  }
  DrawPicture(p, picture);
  if (!p.clockStarted) StartClock(p);
}

// Before the first picture: the movie's time 0 is found (the first picture's stamp, or the first sound's
// where that comes earlier), and the sound is decoded up to its lead, as far as the file gives it within a
// second (or longer while the file gives nothing at all, and no longer once what is read holds no more).
void PlaceTheSound(Player& p) {
  const int64_t pts = p.frame->best_effort_timestamp;
  if (pts != AV_NOPTS_VALUE && p.timeBaseMs > 0.0) {
    p.zeroMs = static_cast<double>(pts) * p.timeBaseMs;
    p.zeroKnown = true;
  }
  if (!p.soundOn) return;
  p.reader.WantSoundUntil(p.zeroMs + kSoundReadAheadMs);
  const int64_t asked = kit::NowMs();
  bool waiting = false;
  while (!EventsEndMovie(p) && !ReceiveSound(p, 2, &waiting) && waiting && !p.reader.SoundDry()) {
    if (kit::NowMs() - asked > kOverrunMs && p.reader.QuietMs() == 0) break;
  }
  if (p.ended) return;
  const int64_t stamp = p.soundPending ? p.soundFrame->best_effort_timestamp : AV_NOPTS_VALUE;
  if (stamp != AV_NOPTS_VALUE && p.zeroKnown) {
    const double soundMs = static_cast<double>(stamp) * p.soundTimeBaseMs;
    if (soundMs < p.zeroMs && soundMs >= p.zeroMs - kFirstSoundJumpMs) p.zeroMs = soundMs;
  }
  p.soundPlaced = true;
  const int64_t filling = kit::NowMs();
  while (!EventsEndMovie(p)) {
    FeedSound(p);
    if (p.soundDone || kit::GetMovieSoundClock().End() >= p.MsToFrames(kSoundLeadMs)) break;
    if (p.reader.SoundDry()) break;  // the file is read as far ahead as it goes, and holds no more sound
    if (kit::NowMs() - filling > kOverrunMs && p.reader.QuietMs() == 0) break;
    SDL_Delay(1);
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
  p.format = avformat_alloc_context();
  if (!p.format) return -1;
  p.format->interrupt_callback = AVIOInterruptCB{InterruptRead, &p};
  // Presses waiting from before the movie are not presses during it.
  kit::PumpEvents();
  p.opening = true;
  // A movie ended while it opens has not failed to play.
  if (avformat_open_input(&p.format, file.c_str(), nullptr, nullptr) < 0) return p.ended ? 0 : -1;
  if (avformat_find_stream_info(p.format, nullptr) < 0 || p.ended) return p.ended ? 0 : -1;
  p.opening = false;
  if (!OpenDecoder(p.format, AVMEDIA_TYPE_VIDEO, &p.video)) return -1;
  if (p.video.context->width <= 0 || p.video.context->height <= 0) return -1;
  if (OpenDecoder(p.format, AVMEDIA_TYPE_AUDIO, &p.audio) && kit::GetMixerFormat(&p.mix) && p.mix.rate > 0 &&
      p.mix.channels > 0) {
    kit::StartMovieSound();
    p.soundOn = true;
    p.soundTimeBaseMs = av_q2d(p.format->streams[p.audio.stream]->time_base) * 1000.0;
  }
  p.frame = av_frame_alloc();
  p.soundFrame = av_frame_alloc();
  if (!p.frame || !p.soundFrame) return -1;

  const AVStream* stream = p.format->streams[p.video.stream];
  p.timeBaseMs = av_q2d(stream->time_base) * 1000.0;
  const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  if (rate.num > 0 && rate.den > 0) {
    p.frameMs = std::clamp(1000.0 / av_q2d(rate), kFastestFrameMs, kSlowestFrameMs);
  }
  lastStats.width = p.video.context->width;
  lastStats.height = p.video.context->height;
  PlaceMovie(p);

  p.reader.Start(p.format, p.video.stream, p.soundOn ? p.audio.stream : -1);
  // Until the first picture the wait for one counts from now.
  p.startedAt = kit::NowMs();
  if (NextPicture(p)) {
    PlaceTheSound(p);
    while (!p.ended) {
      ShowPicture(p, p.frame);
      av_frame_unref(p.frame);
      if (p.ended || !NextPicture(p)) break;
    }
  }
  // The last picture stays up for its own time, and on while its sound is heard, a second at most of the
  // movie's time.
  if (!p.ended && lastStats.framesShown > 0) {
    const double shownMs = MovieNowMs(p);
    while (!EventsEndMovie(p)) {
      FeedSound(p);
      FollowTheFile(p);
      const double nowMs = MovieNowMs(p);
      if (nowMs >= shownMs + p.frameMs && (SoundHeard(p) || nowMs >= shownMs + kOverrunMs)) break;
      SDL_Delay(2);
    }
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
