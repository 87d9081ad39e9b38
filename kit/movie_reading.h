// The movie's file read on a thread of its own (movie_reading.cpp), for the movie player and its tests.
//
// The packets of the pictures and of the sound go into a queue each, as far ahead as the sound needs: a
// program stream may hold the sound of a moment most of a second after its pictures. The stamps are made to
// run on through the whole file: where a stream's times start again (two movies joined end to end) or leap
// minutes ahead, a new part begins, and its packets are stamped on from where the file had got to, both
// streams by the same amount, so each part keeps its own step between its pictures and its sound.
#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kit {

class PacketReader {
 public:
  PacketReader() = default;
  ~PacketReader() { Stop(); }
  PacketReader(const PacketReader&) = delete;
  PacketReader& operator=(const PacketReader&) = delete;

  // Starts reading the file, already opened, for the two streams (-1: none).
  void Start(AVFormatContext* format, int videoStream, int audioStream);
  // Asks the reading to stop, wherever it is; Stop also waits for it and lets go of what it read. A read
  // the file's interrupt callback cannot end (one the system holds) ends the reading when it returns.
  void AskToStop();
  void Stop();
  // Whether a read under way on the reader's thread is to end now: the file's interrupt callback asks here.
  // Bytes that hold no packet give the rest of the file up.
  bool Stopping();

  // The next packet of the pictures (or of the sound), waiting up to waitMs for one: null when there is none
  // yet, or none left (*atEnd then). Its stamps run on through the file's parts.
  AVPacket* Take(bool sound, int waitMs, bool* atEnd);
  // The sound is wanted up to this stamp (ms on its stream's clock): read on until it is there.
  void WantSoundUntil(double ms);
  // How long (kit ms) the reader has been in a read that has given no packet yet: 0 when it is not reading
  // (it has read far enough ahead, or the file has ended).
  int64_t QuietMs();
  // Whether no packet of the sound is queued and the reader reads no further for now (it has read as far
  // ahead as it goes, or the file has ended): no sound is to be had until the pictures are taken.
  bool SoundDry();

  // For tests: called on the reader's thread, the reader's lock held, each time it has found it has read
  // far enough and before it waits to be woken; a stop asked meanwhile must still end the reading.
  void SetBeforeWaitHook(std::function<void()> hook) { beforeWait_ = std::move(hook); }

 private:
  struct Queue {
    int stream = -1;
    double timeBaseMs = 0.0;
    std::deque<AVPacket*> packets;
    double newestMs = -1e300;  // the stamp of the latest packet read (ms, run on through the parts)
    double takenMs = -1e300;   // the stamp of the latest packet taken
    // Where the stream's own stamps had got to, and how far apart its packets come (ms).
    double lastOwnMs = -1e300;
    double stepMs = 0.0;
    size_t part = 0;  // the part its latest packet belongs to
  };

  void Run();
  bool ReadOrStop();
  bool WantsMore() const;
  void RunOnThroughParts(Queue& q, AVPacket* packet);
  void DropOldSoundOverBudget();
  static double StampMs(const Queue& q, const AVPacket* packet);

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
  int packetsRead_ = 0;
  bool reading_ = false;        // in a read that has not given a packet yet
  int64_t readingSinceMs_ = 0;  // since when, on the kit's clock
  // Added to the stamps of each part (ms): the first part's is 0. Where the file has got to: the end of its
  // latest packet (ms, run on).
  std::deque<double> partShiftMs_{0.0};
  double reachedMs_ = -1e300;
  std::function<void()> beforeWait_;
};

// For tests: called on the reader's thread before each read of a packet, with how many packets of the two
// streams it has queued so far, so a test can hold a read up as a slow disk would.
void SetMovieReadHook(void (*hook)(int packetsRead));

}  // namespace kit
