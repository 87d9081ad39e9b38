// A track streamed from its file to the mixer: decoded (or, a WAV, read) as the mixer asks, converted link by
// link, and looped by opening the file again at its front.
#include "kit/track_stream.h"

#include "kit/kit.h"

namespace kit {

TrackStream::TrackStream(SDL_AudioFormat format, int channels, int rate, bool loop)
    : converter_(format, channels, rate), format_(format), loop_(loop) {}

bool TrackStream::Open(const std::string& file, const std::string& gamePath) {
  gamePath_ = gamePath;
  bool readFailed = false;
  reader_ = OpenSoundFile(file, &readFailed);
  if (reader_) return true;
  if (readFailed) ReportGameFile(gamePath_.c_str(), "unreadable");
  return false;
}

void TrackStream::Fail() {
  ReportGameFile(gamePath_.c_str(), reader_->ReadFailed() ? "unreadable" : "does not decode");
  finished_ = true;
  converter_.Finish();
}

void TrackStream::NoteDamage() {
  if (namedDamage_ || !reader_->Damaged()) return;
  namedDamage_ = true;
  ReportGameFile(gamePath_.c_str(), kFileDamaged);
}

TrackStream::Fed TrackStream::Feed(bool* rewound) {
  char pcm[8192];
  SampleLayout layout;
  long got = reader_->Next(pcm, sizeof pcm, &layout);
  if (got >= 0) NoteDamage();
  if (got == 0 && loop_ && heard_) {
    // A track shorter than a buffer starts again once a buffer, not over and over with the mixer held: the
    // file's headers are read again at every start.
    if (*rewound) return Fed::kNoneThisBuffer;
    *rewound = true;
    heard_ = false;
    got = reader_->Rewind() ? reader_->Next(pcm, sizeof pcm, &layout) : -1;
  }
  if (got < 0 || (got == 0 && !everHeard_)) {
    Fail();
    return Fed::kEnd;
  }
  if (got == 0) {
    finished_ = true;
    converter_.Finish();
    return Fed::kEnd;
  }
  heard_ = everHeard_ = true;
  if (!converter_.Put(pcm, got, layout)) {
    Fail();
    return Fed::kEnd;
  }
  return Fed::kSamples;
}

void TrackStream::MixInto(uint8_t* out, int bytes) {
  if (ended_ || bytes <= 0) return;
  mixed_.resize(static_cast<size_t>(bytes));
  int filled = 0;
  bool rewound = false;
  while (filled < bytes) {
    const int got = converter_.Get(mixed_.data() + filled, bytes - filled);
    if (got > 0) {
      filled += got;
      continue;
    }
    if (got < 0) {
      // A link's converter could not be made: the track ends where the links before it did.
      ReportGameFile(gamePath_.c_str(), "does not decode");
      ended_ = true;
      break;
    }
    if (finished_) {
      ended_ = true;  // the converter has given all the file gave
      break;
    }
    if (Feed(&rewound) == Fed::kNoneThisBuffer) break;
  }
  SDL_MixAudioFormat(out, mixed_.data(), format_, static_cast<Uint32>(filled), SDL_MIX_MAXVOLUME);
}

}  // namespace kit
