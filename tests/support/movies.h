// Small movies made at test time with libavformat/libavcodec, laid out as a test asks, and what SDL's disk
// driver wrote of a movie's sound, read as a listener hears it.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

constexpr int kMovieWidth = 320;
constexpr int kMovieHeight = 240;
constexpr int kSoundRate = 44100;

// How the packets of a test movie lie in its file.
struct Mux {
  const char* format = "mpeg";  // the container: "mpeg" lays the packets out as its muxer will
  // Otherwise each packet lies where its time (ms), the sound's less this, comes: > 0 puts the sound
  // ahead of the pictures of its time, < 0 behind them.
  int soundAheadMs = 0;
};

// The sound's coding from some frame on: a stream may change its layout and rate part way.
struct SoundCoding {
  AVCodecID codec = AV_CODEC_ID_MP2;
  int rate = kSoundRate;
  int channels = 2;
};

// Encodes a movie's pictures (MPEG-1, 25 a second) and sound, and writes their packets in the order Mux
// asks for.
class MovieWriter {
 public:
  MovieWriter(const std::string& path, const Mux& mux, bool withSound, bool bFrames,
              const SoundCoding& coding = {});
  ~MovieWriter();
  MovieWriter(const MovieWriter&) = delete;
  MovieWriter& operator=(const MovieWriter&) = delete;

  int SoundFrameSize() const { return audio_.context->frame_size; }
  int SoundRate() const { return audio_.context->sample_rate; }

  // One picture of 0x00RRGGBB pixels, shown at pts (in pictures).
  void AddPicture(const std::vector<uint32_t>& rgb, int64_t pts);
  // One frame of sound (SoundFrameSize samples from -1 to 1, the same on every channel), starting at pts
  // (in samples of the coding's rate).
  void AddSound(const std::vector<float>& samples, int64_t pts);
  // The sound from here on in another coding, of the same codec: what the coding before held is written.
  void ChangeSoundCoding(const SoundCoding& coding);
  void Finish();

 private:
  struct Encoder {
    AVCodecContext* context = nullptr;
    AVStream* stream = nullptr;
  };
  bool OpenSound(const SoundCoding& coding);
  void Encode(Encoder& e, const AVFrame* frame);

  Mux mux_;
  AVFormatContext* out_ = nullptr;
  Encoder video_, audio_;
  AVFrame* picture_ = nullptr;
  SwsContext* toYuv_ = nullptr;
  std::vector<AVPacket*> packets_;
};

// A tone of hz at this loudness (of 1), count samples of it from sample `from` at rate.
std::vector<float> ToneSamples(double hz, double loudness, int64_t from, int count, int rate);

// What SDL's disk driver wrote, the left channel of 16-bit stereo at rate.
std::vector<int> ReadLeftChannel(const std::string& file);

// As a listener hears the movie: from its first audible sound to its last (a decoder's first samples may
// come out all but silent), the times of loud beeps (over 8000,
// half a second apart at least) from the first sound, and the longest stretch of silence between.
struct Heard {
  double lengthMs = 0;
  std::vector<double> beepsMs;
  double longestHushMs = 0;
};
Heard Listen(const std::string& file, int rate = kSoundRate);

// The tones heard one after another, each with its pitch (from its zero crossings) and how long it is
// heard; silence between them is not counted.
struct Tone {
  double hz = 0;
  double ms = 0;
};
std::vector<Tone> ListenForTones(const std::string& file, int rate = kSoundRate);

}  // namespace testsupport
