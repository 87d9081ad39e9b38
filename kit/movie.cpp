// Blocking movie playback: MPEG system streams decoded with libavformat/libavcodec, each picture scaled to
// fit the 640 x 480 frame (aspect kept, black around it) and presented at the movie's own pace, its sound
// resampled to the mixer's format and mixed beside the game's sounds.
//
// The file is read on a thread of its own into a queue for the pictures and one for the sound, as far ahead
// as the sound needs: a program stream may hold the sound of a moment most of a second after its pictures.
// Each is taken by its time, not by where it lies in the file, and the sound is placed by its stamps on the
// mixer's own clock from the first picture on, which the pictures keep to.
//
// A movie ends at its last picture (which stays until the sound has been heard, a second at most), when the
// window is closed, or (unless the caller forbids skipping) at a key, pad button or mouse button pressed
// while it plays, wherever its reading is; a key already held when it starts only repeats and does not end
// it. A file that goes on past its last packet with bytes that hold none ends at its last picture, a
// second late at most. A movie that is missing or does not decode ends at once, and is named on stderr.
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
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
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
// further apart), and the pictures after a cut keep their pace from there; no movie plays on for more
// than a second past its own length, one that would ends there, as an unplayable one does, and none waits
// more than a second past its latest picture for the next. The bounds are on the movie's clock, not the
// kit's: a slow machine shows pictures late, never fewer of them.
constexpr double kFastestFrameMs = 4.0;
constexpr double kSlowestFrameMs = 100.0;
constexpr double kLongestWaitFrames = 2.0;
constexpr int64_t kOverrunMs = 1000;

// The sound is decoded this far ahead of what the mixer has taken, far more than the longest the player's
// thread is away from it (a picture's decoding and scaling, or a busy machine's other work); the file is
// read further ahead.
constexpr int64_t kSoundLeadMs = 1000;
constexpr int64_t kSoundReadAheadMs = 500;
// The sound's first frame is placed at its stamp, within kSoundSlackMs: the part before the first picture
// is dropped, such as the decoder's own delay before an MPEG sound's first sample, and silence comes
// before a sound that starts later. After it a frame follows on from the one before with no gap unless its
// stamp is off by more than its own length (muxers round stamps, and some leave one a frame out of step
// where the sound itself goes on); then silence fills the gap, or what would be late is dropped. A stamp
// more than kSoundJumpMs off (the first frame's: kFirstSoundJumpMs) is taken for damage, and the sound
// goes on from where it is.
constexpr int64_t kSoundSlackMs = 3;
constexpr int64_t kSoundJumpMs = 1000;
constexpr int64_t kFirstSoundJumpMs = 10000;
// How far the pictures may drift from the sound's clock before they are drawn back to it, a millisecond
// a picture (a mixer buffer is 23 ms), and how far before they are put back on it at once; a clock the
// mixer has not moved for this long is not followed.
constexpr int64_t kDriftMs = 15;
constexpr int64_t kResyncMs = 60;
constexpr int64_t kStaleSoundClockMs = 200;
// The reader keeps this much of the pictures queued, and at most this much more; no more than this many
// bytes in all (the sound of a stretch without pictures goes first).
constexpr double kPicturesAheadMs = 500.0;
constexpr double kMostPicturesAheadMs = 5000.0;
constexpr size_t kFewestPictures = 8;
constexpr size_t kMostQueuedBytes = size_t{64} << 20;
// A read that goes through this many bytes of the file without finding a packet is in bytes that hold none
// (a rip padded to its medium's size): the rest of the file is given up. A program stream's packs are a few
// kilobytes each, padding among them too, so no movie has such a stretch. The count is of bytes, not time,
// so that a slow disk or a network folder only makes a movie wait, never ends it.
constexpr int64_t kMostBytesWithoutAPacket = int64_t{16} << 20;
// The opening reads no more than this to learn the streams (a few megabytes for any movie): past it, it is
// reading bytes that hold no packet, which it would read to the end of the file, to learn no more.
constexpr int64_t kMostOpeningBytes = int64_t{64} << 20;

// The packets of the movie's two streams, read from the file on a thread of its own. Reading stops when
// asked to, also in the middle of a read: the file's interrupt callback asks the reader.
class PacketReader {
 public:
  struct Queue {
    int stream = -1;
    double timeBaseMs = 0.0;
    std::deque<AVPacket*> packets;
    double newestMs = -1e300;  // the stamp of the latest packet read (ms on the stream's own clock)
    double takenMs = -1e300;   // the stamp of the latest packet taken
  };

  ~PacketReader() { Stop(); }

  // Whether a read under way on the reader's thread is to end now: asked by the file's every read there.
  // Bytes that hold no packet give the rest of the file up.
  bool Stopping() {
    if (format_ && format_->pb && format_->pb->bytes_read - bytesAtPacket_ > kMostBytesWithoutAPacket) {
      giveUp_ = true;
    }
    return stop_.load() || giveUp_.load();
  }

  void Start(AVFormatContext* format, int videoStream, int audioStream) {
    format_ = format;
    Setup(queues_[0], videoStream);
    Setup(queues_[1], audioStream);
    thread_ = std::thread([this] { Run(); });
  }

  // Stops the reading, wherever it is, and lets go of what it read.
  void Stop() {
    stop_ = true;
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    for (Queue& q : queues_) {
      for (AVPacket* packet : q.packets) av_packet_free(&packet);
      q.packets.clear();
    }
  }

  // The next packet of the pictures (or of the sound), waiting up to waitMs for one: null when there is
  // none yet, or none left (*atEnd then).
  AVPacket* Take(bool sound, int waitMs, bool* atEnd) {
    std::unique_lock<std::mutex> hold(lock_);
    Queue& q = queues_[sound ? 1 : 0];
    if (q.packets.empty() && !ended_ && waitMs > 0) {
      arrived_.wait_for(hold, std::chrono::milliseconds(waitMs),
                        [&] { return !q.packets.empty() || ended_; });
    }
    *atEnd = q.packets.empty() && ended_;
    if (q.packets.empty()) return nullptr;
    AVPacket* packet = q.packets.front();
    q.packets.pop_front();
    bytes_ -= static_cast<size_t>(packet->size);
    const double ms = StampMs(q, packet);
    if (ms > -1e300) q.takenMs = ms;
    wake_.notify_all();
    return packet;
  }

  // The sound is wanted up to this stamp (ms on its stream's clock): read on until it is there.
  void WantSoundUntil(double ms) {
    std::lock_guard<std::mutex> hold(lock_);
    if (ms <= soundWantedMs_) return;
    soundWantedMs_ = ms;
    wake_.notify_all();
  }

 private:
  void Setup(Queue& q, int stream) {
    q.stream = stream;
    if (stream >= 0) q.timeBaseMs = av_q2d(format_->streams[stream]->time_base) * 1000.0;
  }

  static double StampMs(const Queue& q, const AVPacket* packet) {
    const int64_t stamp = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
    return stamp == AV_NOPTS_VALUE ? -1e300 : static_cast<double>(stamp) * q.timeBaseMs;
  }

  bool WantsMore() const {
    const Queue& pictures = queues_[0];
    const Queue& sound = queues_[1];
    if (pictures.packets.size() < kFewestPictures) return true;
    if (bytes_ >= kMostQueuedBytes) return false;
    const double ahead = pictures.newestMs - pictures.takenMs;
    if (ahead < kPicturesAheadMs) return true;
    return sound.stream >= 0 && sound.newestMs < soundWantedMs_ && ahead < kMostPicturesAheadMs;
  }

  void Run() {
    AVPacket* packet = av_packet_alloc();
    while (packet) {
      {
        std::unique_lock<std::mutex> hold(lock_);
        wake_.wait(hold, [&] { return stop_.load() || WantsMore(); });
        if (stop_) break;
      }
      if (format_->pb) bytesAtPacket_ = format_->pb->bytes_read;
      const int got = av_read_frame(format_, packet);
      if (format_->pb) bytesAtPacket_ = format_->pb->bytes_read;
      std::lock_guard<std::mutex> hold(lock_);
      if (got < 0) {
        ended_ = true;
        arrived_.notify_all();
        break;
      }
      Queue* q = packet->stream_index == queues_[0].stream   ? &queues_[0]
                 : packet->stream_index == queues_[1].stream ? &queues_[1]
                                                             : nullptr;
      if (!q) {
        av_packet_unref(packet);
        continue;
      }
      AVPacket* kept = av_packet_alloc();
      if (!kept) break;
      av_packet_move_ref(kept, packet);
      const double ms = StampMs(*q, kept);
      if (ms > -1e300) q->newestMs = ms;
      q->packets.push_back(kept);
      bytes_ += static_cast<size_t>(kept->size);
      DropOldSoundOverBudget();
      arrived_.notify_all();
    }
    av_packet_free(&packet);
    std::lock_guard<std::mutex> hold(lock_);
    ended_ = true;
    arrived_.notify_all();
  }

  // Read while the pictures ran dry: a stretch of sound with no pictures keeps only its latest part.
  void DropOldSoundOverBudget() {
    Queue& sound = queues_[1];
    while (bytes_ > kMostQueuedBytes && !sound.packets.empty()) {
      AVPacket* old = sound.packets.front();
      sound.packets.pop_front();
      bytes_ -= static_cast<size_t>(old->size);
      av_packet_free(&old);
    }
  }

  AVFormatContext* format_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> giveUp_{false};
  std::mutex lock_;
  std::condition_variable wake_;     // the reader: read more, or stop
  std::condition_variable arrived_;  // the player: a packet has come, or the end
  Queue queues_[2];
  size_t bytes_ = 0;
  double soundWantedMs_ = -1e300;
  int64_t bytesAtPacket_ = 0;  // of the file read when the latest packet came (the reader's thread's)
  bool ended_ = false;
};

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
  PacketReader reader;  // stopped before the file is closed
  Decoder video;
  Decoder audio;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  kit::MixerFormat mix;
  AVFrame* frame = nullptr;  // the next picture
  AVFrame* soundFrame = nullptr;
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
  // While the file is opened, on the player's own thread, where a press or the window's closing ends it.
  bool opening = false;
  int64_t openingPumped = 0;
  bool ended = false;  // closed, skipped, overrun, or stalled in bytes that hold no picture

  // The sound: on when it plays to the mixer; done when its decoder has given its last frame.
  bool soundOn = false;
  bool soundPlaced = false;   // the first picture's stamp, which places the sound, is known
  bool soundStarted = false;  // some of the sound is queued
  bool soundDone = false;
  double soundTimeBaseMs = 0.0;
  double soundShiftMs = 0.0;  // added to every sound stamp from one that jumped on

  ~Player() {
    kit::StopMovieSound();
    reader.Stop();
    sws_freeContext(scaler);
    swr_free(&resampler);
    av_frame_free(&frame);
    av_frame_free(&soundFrame);
    avformat_close_input(&format);
  }

  int64_t MsToFrames(double ms) const { return static_cast<int64_t>(ms * mix.rate / 1000.0); }
  double FramesToMs(int64_t frames) const { return static_cast<double>(frames) * 1000.0 / mix.rate; }
  // The first picture's stamp, on the streams' clock, which the movie's time counts from.
  double ZeroMs() const {
    return firstPts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(firstPts) * timeBaseMs;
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

// Every read of the file asks here whether to end: on the reader's thread, when it is stopped or gives up.
// While the file is opened, on the player's own thread, it ends also when a press or the window's closing
// ends the movie, or when the opening has read more than any movie's streams take to learn: on through
// bytes that hold no packet, it would read them all, however many, to learn no more; the movie plays what
// it found.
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

// Converts one frame of sound and queues it at its stamp's place on the stream's clock, where the stream
// ends at end (frames); gives where it ends then.
int64_t PlaceSound(Player& p, const AVFrame* sound, int64_t end) {
  const int room = swr_get_out_samples(p.resampler, sound->nb_samples);
  if (room <= 0) return end;
  // The first sample converted now comes from as far before the frame's stamp as the resampler holds back.
  const int64_t heldBack = swr_get_delay(p.resampler, p.mix.rate);
  const int frameBytes = p.mix.channels * (p.mix.isFloat ? 4 : 2);
  p.samples.resize(static_cast<size_t>(room) * static_cast<size_t>(frameBytes));
  uint8_t* out[1] = {p.samples.data()};
  const int got = swr_convert(p.resampler, out, room, const_cast<const uint8_t**>(sound->extended_data),
                              sound->nb_samples);
  if (got <= 0) return end;
  int64_t skip = 0;
  const int64_t stamp = sound->best_effort_timestamp;
  if (stamp != AV_NOPTS_VALUE && p.firstPts != AV_NOPTS_VALUE) {
    const double atMs = static_cast<double>(stamp) * p.soundTimeBaseMs - p.ZeroMs() + p.soundShiftMs;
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

// Decodes the sound until the stream holds what the mixer will take in the next moments, as far as its
// packets have been read.
void FeedSound(Player& p) {
  if (!p.soundOn || !p.soundPlaced) return;
  const kit::MovieSoundClock clock = kit::GetMovieSoundClock();
  const int64_t wanted = clock.requested + p.MsToFrames(kSoundLeadMs);
  p.reader.WantSoundUntil(p.ZeroMs() + p.FramesToMs(wanted) + kSoundReadAheadMs);
  int64_t end = clock.End();
  while (end < wanted && !p.soundDone) {
    const int got = avcodec_receive_frame(p.audio.context, p.soundFrame);
    if (got == 0) {
      end = PlaceSound(p, p.soundFrame, end);
      av_frame_unref(p.soundFrame);
      continue;
    }
    if (got != AVERROR(EAGAIN)) {
      p.soundDone = true;  // the last frame is out, or the decoder gave up
      break;
    }
    bool atEnd = false;
    AVPacket* packet = p.reader.Take(true, 0, &atEnd);
    if (!packet && !atEnd) break;                  // not read yet
    avcodec_send_packet(p.audio.context, packet);  // null at the end: the decoder gives what it holds
    av_packet_free(&packet);
  }
}

bool SoundHeard(const Player& p) {
  return !p.soundOn || (p.soundDone && kit::GetMovieSoundClock().queued == 0);
}

// The latest the movie waits on its clock for a picture: a second past the one shown last.
bool Stalled(const Player& p) {
  return kit::NowMs() > p.startedAt + static_cast<int64_t>(p.clockMs + p.frameMs) + kOverrunMs;
}

// Handles events and keeps the sound fed until the next packet of the pictures is read: null when the file
// holds no more, or the movie is to end.
AVPacket* AwaitPicturePacket(Player& p) {
  while (true) {
    bool atEnd = false;
    AVPacket* packet = p.reader.Take(false, 2, &atEnd);
    if (packet || atEnd) return packet;
    FeedSound(p);
    if (EventsEndMovie(p)) return nullptr;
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
    if (got == 0) return true;
    if (got != AVERROR(EAGAIN)) return false;  // the last picture is out, or the decoder gave up
    AVPacket* packet = AwaitPicturePacket(p);
    if (p.ended) return false;
    avcodec_send_packet(p.video.context, packet);  // a damaged packet is passed over; null drains
    av_packet_free(&packet);
  }
  return false;
}

// Draws the pictures' clock back towards the sound's, a millisecond at a time, when a device plays a little
// faster or slower than the kit's clock runs; at once when they are further apart than a few of the
// mixer's buffers (its thread was held up on a busy machine, and the device played silence meanwhile).
void KeepToSound(Player& p) {
  if (!p.soundOn) return;
  const kit::MovieSoundClock clock = kit::GetMovieSoundClock();
  if (!clock.playing || kit::NowMs() - clock.lastBufferMs > kStaleSoundClockMs) return;
  const double ahead =
      static_cast<double>(clock.lastBufferMs - p.startedAt) - p.FramesToMs(clock.lastBufferStart);
  if (ahead > kResyncMs || ahead < -kResyncMs) {
    p.startedAt += static_cast<int64_t>(ahead) - (ahead > 0 ? kDriftMs : -kDriftMs);
  } else if (ahead > kDriftMs) {
    ++p.startedAt;
  } else if (ahead < -kDriftMs) {
    --p.startedAt;
  }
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
  KeepToSound(p);
  // Wait for the picture's time, handling events and feeding the sound meanwhile; a late picture is shown
  // at once.
  while (!EventsEndMovie(p)) {
    FeedSound(p);
    const int64_t left = p.startedAt + static_cast<int64_t>(dueMs) - kit::NowMs();
    if (left <= 0) break;
    SDL_Delay(static_cast<Uint32>(std::min<int64_t>(left, 5)));
  }
  if (p.ended) return;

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
  ++lastStats.framesShown;
  if (frameHook) frameHook(lastStats.framesShown);
}

// Before the first picture: the sound is decoded up to its lead (as far as the file gives it within a
// second), then the mixer starts taking it, and the movie's time starts with the mixer's first buffer.
void StartClock(Player& p) {
  const int64_t asked = kit::NowMs();
  if (p.soundOn) {
    // The first picture's stamp places the sound, before the picture is shown.
    if (p.firstPts == AV_NOPTS_VALUE) p.firstPts = p.frame->best_effort_timestamp;
    p.soundPlaced = true;
    while (!EventsEndMovie(p)) {
      FeedSound(p);
      if (p.soundDone || kit::GetMovieSoundClock().End() >= p.MsToFrames(kSoundLeadMs)) break;
      if (kit::NowMs() - asked > kOverrunMs) break;
      SDL_Delay(1);
    }
    kit::PlayMovieSound();
    while (!p.ended && !kit::GetMovieSoundClock().playing && kit::NowMs() - asked <= kOverrunMs) SDL_Delay(1);
  }
  const kit::MovieSoundClock clock = kit::GetMovieSoundClock();
  p.startedAt = p.soundOn && clock.playing ? clock.lastBufferMs : kit::NowMs();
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
  if (OpenDecoder(p.format, AVMEDIA_TYPE_AUDIO, &p.audio) && OpenResampler(p)) {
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
  if (p.format->duration > 0 && p.format->duration != AV_NOPTS_VALUE) {
    p.lengthMs = static_cast<double>(p.format->duration) / 1000.0 + kOverrunMs;
  }

  p.reader.Start(p.format, p.video.stream, p.soundOn ? p.audio.stream : -1);
  // Until the first picture the wait for one counts from now.
  p.startedAt = kit::NowMs();
  if (NextPicture(p)) {
    StartClock(p);
    do {
      ShowPicture(p, p.frame);
      av_frame_unref(p.frame);
    } while (!p.ended && NextPicture(p));
  }
  // The last picture stays up for its own time, and on while its sound is heard, a second at most.
  if (!p.ended && lastStats.framesShown > 0) {
    const int64_t shown = kit::NowMs();
    while (!EventsEndMovie(p)) {
      FeedSound(p);
      const int64_t now = kit::NowMs();
      if (now >= shown + static_cast<int64_t>(p.frameMs) && (SoundHeard(p) || now >= shown + kOverrunMs))
        break;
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
