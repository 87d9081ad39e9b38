// Track files decoded front to back, and converted to the mixer's format as the mixer asks for them.
#include "kit/track_reading.h"

#include <algorithm>
#include <cstring>

#include "kit/sound_decoding.h"

namespace {

size_t FileRead(void* to, size_t item, size_t count, void* file) {
  return std::fread(to, item, count, static_cast<FILE*>(file));
}

// No seek function: libvorbisfile reads the file as a stream, front to back.
constexpr ov_callbacks kFrontToBack{FileRead, nullptr, nullptr, nullptr};

constexpr int kMostChannels = 8;

}  // namespace

namespace kit {

bool TrackReader::Open(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "rb");
  return file_ != nullptr && Rewind();
}

bool TrackReader::Rewind() {
  if (opened_) ov_clear(&vf_);
  opened_ = false;
  if (!file_ || std::fseek(file_, 0, SEEK_SET) != 0) return false;
  opened_ = ov_open_callbacks(file_, &vf_, nullptr, 0, kFrontToBack) == 0;
  return opened_;
}

long TrackReader::Next(char* to, int bytes, TrackLayout* layout) {
  if (!opened_) return -1;
  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  for (;;) {
    int section = 0;
    const long got = ov_read(&vf_, to, bytes, bigEndian, 2, 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the stream: carry on after it
    if (got <= 0) return got < 0 ? -1 : 0;
    const vorbis_info* info = ov_info(&vf_, -1);
    if (!info || info->channels < 1 || info->channels > kMostChannels || !PlausibleRate(info->rate))
      return -1;
    *layout = TrackLayout{info->channels, static_cast<int>(info->rate)};
    return got;
  }
}

void TrackReader::Close() {
  if (opened_) ov_clear(&vf_);
  opened_ = false;
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

int64_t TrackLengthMs(const std::string& path) {
  TrackReader reader;
  if (!reader.Open(path)) return -1;
  // Each run of one rate is counted in frames and added in seconds, as libvorbisfile adds its links' times.
  double seconds = 0.0;
  int64_t frames = 0;
  TrackLayout run;
  char buffer[16384];
  for (;;) {
    TrackLayout layout;
    const long got = reader.Next(buffer, sizeof buffer, &layout);
    if (got < 0) return -1;
    if (got == 0 || layout.rate != run.rate) {
      if (run.rate > 0) seconds += static_cast<double>(frames) / run.rate;
      frames = 0;
    }
    if (got == 0) break;
    run = layout;
    frames += got / (2 * layout.channels);
  }
  return seconds > 0.0 ? static_cast<int64_t>(seconds * 1000.0) : -1;
}

TrackStream::TrackStream(SDL_AudioFormat format, int channels, int rate, bool loop)
    : format_(format), channels_(channels), rate_(rate), loop_(loop) {}

TrackStream::~TrackStream() {
  if (stream_) SDL_FreeAudioStream(stream_);
}

bool TrackStream::Feed() {
  if (!waiting_.empty()) {
    // A link of another layout: a converter of its own, once the last one has given everything.
    if (stream_) SDL_FreeAudioStream(stream_);
    layout_ = waitingLayout_;
    stream_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(layout_.channels), layout_.rate, format_,
                                 static_cast<Uint8>(channels_), rate_);
    const bool put =
        stream_ && SDL_AudioStreamPut(stream_, waiting_.data(), static_cast<int>(waiting_.size())) == 0;
    waiting_.clear();
    return put;
  }
  char pcm[8192];
  TrackLayout layout;
  long got = reader_.Next(pcm, sizeof pcm, &layout);
  if (got == 0 && loop_ && heard_ && reader_.Rewind()) {
    heard_ = false;
    got = reader_.Next(pcm, sizeof pcm, &layout);
  }
  if (got <= 0) return false;
  heard_ = true;
  if (stream_ && layout == layout_) return SDL_AudioStreamPut(stream_, pcm, static_cast<int>(got)) == 0;
  waiting_.assign(pcm, pcm + got);
  waitingLayout_ = layout;
  if (!stream_) return Feed();
  SDL_AudioStreamFlush(stream_);
  return true;
}

void TrackStream::MixInto(uint8_t* out, int bytes) {
  if (ended_ || bytes <= 0) return;
  mixed_.resize(static_cast<size_t>(bytes));
  int filled = 0;
  while (filled < bytes) {
    const int got = stream_ ? SDL_AudioStreamGet(stream_, mixed_.data() + filled, bytes - filled) : 0;
    if (got > 0) {
      filled += got;
      continue;
    }
    if (got < 0 || draining_ || !Feed()) {
      // The file is done with: what the converter still holds comes out, then nothing more.
      if (got < 0 || draining_ || !stream_ || SDL_AudioStreamFlush(stream_) != 0) {
        ended_ = true;
        break;
      }
      draining_ = true;
    }
  }
  SDL_MixAudioFormat(out, mixed_.data(), format_, static_cast<Uint32>(filled), SDL_MIX_MAXVOLUME);
}

}  // namespace kit
