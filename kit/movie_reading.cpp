// The movie's packet reader: the file read on a thread of its own into a queue for the pictures and one for
// the sound, its stamps run on through the file's parts.
#include "kit/movie_reading.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "kit/platform.h"

namespace {

void (*readHook)(int) = nullptr;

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
// A stream's stamp this far behind its latest, or this far ahead of it, begins a new part of the file: two
// movies joined end to end start their times again, and a joined recording may leap ahead. Less is the
// stamps' own unevenness (a DVD muxer leaves an AC-3 stamp a frame out of step), which the player follows.
constexpr double kBackJumpMs = 200.0;
constexpr double kLeapMs = 3000.0;

}  // namespace

namespace kit {

void SetMovieReadHook(void (*hook)(int)) { readHook = hook; }

bool PacketReader::Stopping() {
  if (format_ && format_->pb && format_->pb->bytes_read - bytesAtPacket_ > kMostBytesWithoutAPacket) {
    giveUp_ = true;
  }
  return stop_.load() || giveUp_.load();
}

void PacketReader::Start(AVFormatContext* format, int videoStream, int audioStream) {
  format_ = format;
  const int streams[2] = {videoStream, audioStream};
  for (int i = 0; i < 2; ++i) {
    queues_[i].stream = streams[i];
    if (streams[i] >= 0) queues_[i].timeBaseMs = av_q2d(format_->streams[streams[i]]->time_base) * 1000.0;
  }
  thread_ = std::thread([this] { Run(); });
}

// The stop is set under the lock the reader checks and waits under, so it comes either before the check,
// which sees it, or once the reader waits, which it wakes: never in between, where it would be lost.
void PacketReader::AskToStop() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    stop_ = true;
  }
  wake_.notify_all();
}

void PacketReader::Stop() {
  AskToStop();
  if (thread_.joinable()) thread_.join();
  for (Queue& q : queues_) {
    for (AVPacket* packet : q.packets) av_packet_free(&packet);
    q.packets.clear();
  }
}

AVPacket* PacketReader::Take(bool sound, int waitMs, bool* atEnd) {
  std::unique_lock<std::mutex> hold(lock_);
  Queue& q = queues_[sound ? 1 : 0];
  if (q.packets.empty() && !ended_ && waitMs > 0) {
    arrived_.wait_for(hold, std::chrono::milliseconds(waitMs), [&] { return !q.packets.empty() || ended_; });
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

void PacketReader::WantSoundUntil(double ms) {
  std::lock_guard<std::mutex> hold(lock_);
  if (ms <= soundWantedMs_) return;
  soundWantedMs_ = ms;
  wake_.notify_all();
}

int64_t PacketReader::QuietMs() {
  std::lock_guard<std::mutex> hold(lock_);
  return reading_ && !ended_ ? std::max<int64_t>(0, kit::NowMs() - readingSinceMs_) : 0;
}

bool PacketReader::SoundDry() {
  std::lock_guard<std::mutex> hold(lock_);
  return queues_[1].packets.empty() && (ended_ || !WantsMore());
}

double PacketReader::StampMs(const Queue& q, const AVPacket* packet) {
  const int64_t stamp = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
  return stamp == AV_NOPTS_VALUE ? -1e300 : static_cast<double>(stamp) * q.timeBaseMs;
}

bool PacketReader::WantsMore() const {
  const Queue& pictures = queues_[0];
  const Queue& sound = queues_[1];
  if (pictures.packets.size() < kFewestPictures) return true;
  if (bytes_ >= kMostQueuedBytes) return false;
  const double ahead = pictures.newestMs - pictures.takenMs;
  if (ahead < kPicturesAheadMs) return true;
  return sound.stream >= 0 && sound.newestMs < soundWantedMs_ && ahead < kMostPicturesAheadMs;
}

// The condition the reader waits on, under the lock: read on, or stop.
bool PacketReader::ReadOrStop() {
  if (stop_.load() || WantsMore()) return true;
  if (beforeWait_) beforeWait_();
  return false;
}

// A packet whose stream's stamp went back, or leapt ahead, begins a new part, unless the other stream began
// it already: the part's packets go on from the end of the latest packet read before it.
void PacketReader::RunOnThroughParts(Queue& q, AVPacket* packet) {
  const int64_t own = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
  if (own != AV_NOPTS_VALUE) {
    const double ownMs = static_cast<double>(own) * q.timeBaseMs;
    if (q.lastOwnMs > -1e300) {
      const double stepMs = ownMs - q.lastOwnMs;
      if ((stepMs < -kBackJumpMs || stepMs > kLeapMs) && reachedMs_ > -1e300) {
        if (q.part + 1 >= partShiftMs_.size()) partShiftMs_.push_back(reachedMs_ - ownMs);
        q.part = partShiftMs_.size() - 1;
      } else if (stepMs > 0.0) {
        q.stepMs = stepMs;
      }
    }
    q.lastOwnMs = ownMs;
  }
  const int64_t shift = std::llround(partShiftMs_[q.part] / q.timeBaseMs);
  if (packet->pts != AV_NOPTS_VALUE) packet->pts += shift;
  if (packet->dts != AV_NOPTS_VALUE) packet->dts += shift;
  const int64_t latest = std::max(packet->pts, packet->dts);  // AV_NOPTS_VALUE is the least
  if (latest != AV_NOPTS_VALUE) {
    const double lengthMs =
        packet->duration > 0 ? static_cast<double>(packet->duration) * q.timeBaseMs : q.stepMs;
    reachedMs_ = std::max(reachedMs_, static_cast<double>(latest) * q.timeBaseMs + lengthMs);
  }
}

void PacketReader::Run() {
  AVPacket* packet = av_packet_alloc();
  while (packet) {
    {
      std::unique_lock<std::mutex> hold(lock_);
      reading_ = false;
      wake_.wait(hold, [&] { return ReadOrStop(); });
      if (stop_) break;
      reading_ = true;
      readingSinceMs_ = kit::NowMs();
    }
    if (format_->pb) bytesAtPacket_ = format_->pb->bytes_read;
    if (readHook) readHook(packetsRead_);
    const int got = av_read_frame(format_, packet);
    if (format_->pb) bytesAtPacket_ = format_->pb->bytes_read;
    std::lock_guard<std::mutex> hold(lock_);
    if (got < 0) break;
    Queue* q = packet->stream_index == queues_[0].stream   ? &queues_[0]
               : packet->stream_index == queues_[1].stream ? &queues_[1]
                                                           : nullptr;
    if (!q || q->timeBaseMs <= 0.0) {
      av_packet_unref(packet);
      continue;
    }
    AVPacket* kept = av_packet_alloc();
    if (!kept) break;
    av_packet_move_ref(kept, packet);
    RunOnThroughParts(*q, kept);
    const double ms = StampMs(*q, kept);
    if (ms > -1e300) q->newestMs = ms;
    q->packets.push_back(kept);
    ++packetsRead_;
    bytes_ += static_cast<size_t>(kept->size);
    DropOldSoundOverBudget();
    arrived_.notify_all();
  }
  av_packet_free(&packet);
  std::lock_guard<std::mutex> hold(lock_);
  ended_ = true;
  reading_ = false;
  arrived_.notify_all();
}

// Read while the pictures ran dry: a stretch of sound with no pictures keeps only its latest part.
void PacketReader::DropOldSoundOverBudget() {
  Queue& sound = queues_[1];
  while (bytes_ > kMostQueuedBytes && !sound.packets.empty()) {
    AVPacket* old = sound.packets.front();
    sound.packets.pop_front();
    bytes_ -= static_cast<size_t>(old->size);
    av_packet_free(&old);
  }
}

}  // namespace kit
