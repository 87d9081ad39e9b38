// Long sounds: the first part decoded at the load, the rest read from the file's kept bytes on the mixer's
// thread as the sound plays, a little ahead of it, or, without a device, on a thread of its own for the
// sound's length.
#include "kit/long_sound.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "kit/kit.h"

namespace kit {

ConvertedReader::ConvertedReader(std::unique_ptr<SampleSource> reader, const Target& target)
    : reader_(std::move(reader)), format_(target), read_(16384) {}

bool ConvertedReader::Open() {
  finished_ = false;
  SampleLayout layout;
  const long got = reader_->Next(read_.data(), static_cast<int>(read_.size()), &layout);
  if (got <= 0) return false;
  if (!format_.device && format_.channels == 0) {
    format_.format = AUDIO_S16SYS;
    format_.channels = layout.sdlOrder ? layout.channels : SpeakersFor(layout.channels);
    format_.rate = layout.rate;
  }
  converter_ = std::make_unique<LinkConverter>(format_.format, format_.channels, format_.rate);
  return converter_->Put(read_.data(), got, layout);
}

bool ConvertedReader::Rewind() { return reader_->Rewind() && Open(); }

int ConvertedReader::Get(uint8_t* to, int bytes) {
  for (;;) {
    const int got = converter_->Get(to, bytes);
    if (got != 0) return got;
    if (finished_) return 0;
    SampleLayout layout;
    const long read = reader_->Next(read_.data(), static_cast<int>(read_.size()), &layout);
    if (read < 0) return -1;
    if (read == 0) {
      finished_ = true;
      if (!converter_->Finish()) return -1;
      continue;
    }
    if (!converter_->Put(read_.data(), read, layout)) return -1;
  }
}

SoundRest::SoundRest(std::vector<uint8_t> bytes, std::unique_ptr<ConvertedReader> reader, const Target& format,
                     std::vector<uint8_t> head, bool damaged)
    : bytes_(std::move(bytes)),
      reader_(std::move(reader)),
      format_(format),
      frameBytes_(static_cast<int>(SDL_AUDIO_BITSIZE(format.format)) / 8 * format.channels),
      head_(std::move(head)),
      headFrames_(static_cast<int64_t>(head_.size()) / frameBytes_),
      damaged_(damaged) {
  readTo_ = headFrames_;
  if (format_.device) return;
  try {
    finder_ = std::thread(&SoundRest::FindLength, this);
  } catch (const std::system_error&) {
    FindLength();  // found here and now, then
  }
}

SoundRest::~SoundRest() {
  stop_ = true;
  if (finder_.joinable()) finder_.join();
}

int64_t SoundRest::HeadMs() const { return headFrames_ * 1000 / format_.rate; }

void SoundRest::Name(const std::string& path) {
  const std::lock_guard<std::mutex> hold(nameLock_);
  name_ = path;
  if (name_.empty()) return;
  if (damaged_) ReportGameFile(name_.c_str(), kFileDamaged);
  if (failed_) ReportGameFile(name_.c_str(), "does not decode");
}

void SoundRest::NoteFile(bool failed) {
  const bool damaged = !damaged_ && reader_->Reader().Damaged();
  if (!damaged && !failed) return;
  const std::lock_guard<std::mutex> hold(nameLock_);
  if (damaged) {
    damaged_ = true;
    if (!name_.empty()) ReportGameFile(name_.c_str(), kFileDamaged);
  }
  if (failed && !failed_) {
    failed_ = true;
    if (!name_.empty()) ReportGameFile(name_.c_str(), "does not decode");
  }
}

void SoundRest::Start(bool loop) {
  cursor_ = 0;
  loop_ = loop;
  ended_ = false;
  rewind_ = readTo_ > headFrames_ || broken_;
}

void SoundRest::Effect(int, void* stream, int bytes, void* rest) {
  static_cast<SoundRest*>(rest)->Fill(static_cast<uint8_t*>(stream), bytes);
}

void SoundRest::ReadUpTo(int64_t frame) {
  while (!broken_ && readTo_ < frame) {
    const int64_t frames = std::min<int64_t>(frame - readTo_, 4096);
    scratch_.resize(static_cast<size_t>(frames) * frameBytes_);
    const int got = reader_->Get(scratch_.data(), static_cast<int>(scratch_.size()));
    if (got <= 0) {
      // It gave the first part at the load: it gives it again, unless it can no longer be read.
      broken_ = true;
      NoteFile(true);
      return;
    }
    readTo_ += got / frameBytes_;
  }
}

void SoundRest::Fill(uint8_t* out, int bytes) {
  int filled = 0;
  while (filled < bytes && !ended_) {
    if (cursor_ < headFrames_) {
      const int take = static_cast<int>(
          std::min<int64_t>(bytes - filled, (headFrames_ - cursor_) * static_cast<int64_t>(frameBytes_)));
      std::memcpy(out + filled, head_.data() + cursor_ * frameBytes_, static_cast<size_t>(take));
      filled += take;
      cursor_ += take / frameBytes_;
      // While the first part plays, the reader begins again at the front if it has gone past it, and reads
      // on unheard to where it ends, half a second ahead of the play.
      if (rewind_) {
        rewind_ = false;
        broken_ = !reader_->Rewind();
        readTo_ = 0;
        if (broken_) NoteFile(true);
      }
      ReadUpTo(std::min(headFrames_, cursor_ + format_.rate / 2));
      continue;
    }
    ReadUpTo(cursor_);
    const int got = broken_ ? -1 : reader_->Get(out + filled, bytes - filled);
    if (got > 0) {
      NoteFile(false);
      filled += got;
      cursor_ += got / frameBytes_;
      readTo_ = cursor_;
      continue;
    }
    if (got < 0 && !broken_) {
      broken_ = true;
      NoteFile(true);
    }
    if (got == 0) NoteFile(false);
    if (loop_ && got == 0) {
      // Round again: the first part follows the last sample at once, as a whole sound's loop does.
      cursor_ = 0;
      rewind_ = readTo_ > headFrames_;
      continue;
    }
    ended_ = true;
  }
  if (filled < bytes) std::memset(out + filled, 0, static_cast<size_t>(bytes - filled));
}

void SoundRest::FindLength() {
  std::vector<uint8_t> buffer(static_cast<size_t>(16384 / frameBytes_ * frameBytes_));
  int64_t frames = headFrames_;
  for (;;) {
    if (stop_) return;
    const int got = reader_->Get(buffer.data(), static_cast<int>(buffer.size()));
    NoteFile(got < 0);
    if (got <= 0) break;
    frames += got / frameBytes_;
  }
  lengthMs_ = frames * 1000 / format_.rate;
  // Nothing plays without a device: the file's bytes are done with.
  reader_.reset();
  bytes_ = std::vector<uint8_t>();
}

int64_t SoundRest::LengthMs(bool wait) {
  if (wait && lengthMs_ < 0 && finder_.joinable()) finder_.join();
  return lengthMs_;
}

}  // namespace kit
