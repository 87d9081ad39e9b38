// Long sounds: the first seconds decoded when the sound is loaded, the rest read from the file's bytes, kept
// as they came, while it plays. For the kit's sound files only.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kit/sample_source.h"
#include "kit/sound_decoding.h"
#include "kit/vorbis_reading.h"

namespace kit {

// A sound up to this long is decoded whole when it is loaded; of a longer one, this much: what a play and a
// restart start on at once, while the rest is found.
constexpr int kWholeSoundSeconds = 5;

// Samples read from a file through a converter, as the mixer wants them.
class ConvertedReader {
 public:
  // Without a device, the samples are converted to 16 bits at the first link's rate and in SDL's layout
  // of its channels, as the sound's length needs no more.
  ConvertedReader(std::unique_ptr<SampleSource> reader, const Target& target);
  // Reads the first samples; false when there are none, or they do not decode or convert.
  bool Open();
  // What the samples are converted to, once open.
  const Target& Format() const { return format_; }
  // Gives up to `bytes` (whole frames) of the next converted samples: how many, 0 at the end of the file,
  // -1 where it stops decoding.
  int Get(uint8_t* to, int bytes);
  // Starts again at the front of the file; false when it no longer opens.
  bool Rewind();
  SampleSource& Reader() { return *reader_; }

 private:
  std::unique_ptr<SampleSource> reader_;
  Target format_;
  std::unique_ptr<LinkConverter> converter_;
  bool finished_ = false;
  std::vector<char> read_;
};

// What is left of a long sound after its first part, and that part: with a device it is played on its channel
// by the mixer's thread, read on from the file's bytes as it goes and begun again at the front for a loop
// or a restart; without one a thread of its own reads it to its end for the sound's length. Damage or a
// failure found then is named once with the file's game path, if the sound has one.
class SoundRest {
 public:
  // `head` is the sound's first part, as `reader` gave it; `bytes` are those the reader reads.
  SoundRest(std::vector<uint8_t> bytes, std::unique_ptr<ConvertedReader> reader, const Target& format,
            std::vector<uint8_t> head, bool damaged);
  ~SoundRest();
  SoundRest(const SoundRest&) = delete;
  SoundRest& operator=(const SoundRest&) = delete;

  const std::vector<uint8_t>& Head() const { return head_; }
  int64_t HeadMs() const;
  bool Damaged() const { return damaged_; }
  // The game path its file is named by; a damage already found is named now.
  void Name(const std::string& path);

  // With a device, on the game's thread while the sound is on no channel: it plays from its front next.
  void Start(bool loop);
  // Whether it has played to its end, played once.
  bool Ended() const { return ended_; }
  // The effect on the sound's channel, on the mixer's thread: its samples written over the channel's.
  static void Effect(int channel, void* stream, int bytes, void* rest);

  // Without a device: the sound's whole length in ms once found (waited for if asked), else -1.
  int64_t LengthMs(bool wait);

 private:
  void Fill(uint8_t* out, int bytes);
  void ReadUpTo(int64_t frame);  // reads on to `frame` of the sound, unheard
  void NoteFile(bool failed);    // notes and names damage, or a failure, as it is found
  void FindLength();

  std::vector<uint8_t> bytes_;
  std::unique_ptr<ConvertedReader> reader_;
  Target format_;
  int frameBytes_;
  std::vector<uint8_t> head_;
  int64_t headFrames_;
  std::atomic<bool> damaged_;

  std::mutex nameLock_;
  std::string name_;
  bool failed_ = false;  // stopped decoding part way; under nameLock_

  // With a device, the mixer's thread's while it plays.
  int64_t cursor_ = 0;   // the next frame played
  int64_t readTo_ = 0;   // the frame the reader gives next
  bool broken_ = false;  // the reader stopped decoding: the sound ends there
  bool rewind_ = false;  // the reader is to begin again, as the first part plays
  bool loop_ = false;
  std::vector<uint8_t> scratch_;
  std::atomic<bool> ended_{false};

  // Without a device.
  std::thread finder_;
  std::atomic<bool> stop_{false};
  std::atomic<int64_t> lengthMs_{-1};
};

// A sound's PCM and length, as MakeSound gives them; of a sound longer than kWholeSoundSeconds, the first part
// of them, with the rest that follows it, which keeps a copy of the bytes (a WAV file's without a device has
// no rest: its length is in its header, and nothing plays).
bool MakeLongOrWholeSound(const void* bytes, int size, const Target& target, Pcm* pcm, int64_t* lengthMs,
                          std::unique_ptr<SoundRest>* rest);

}  // namespace kit
