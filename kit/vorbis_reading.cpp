// Ogg Vorbis decoded front to back, link after link, and converted to one format as it comes.
#include "kit/vorbis_reading.h"

#include <algorithm>
#include <cstring>

#include "kit/sound_decoding.h"

namespace {

using kit::VorbisReader;

size_t SourceRead(void* to, size_t item, size_t count, void* from) {
  VorbisReader::Source* source = static_cast<VorbisReader::Source*>(from);
  if (source->file) return std::fread(to, item, count, source->file);
  if (item == 0) return 0;
  const size_t items = std::min(count, (source->size - source->at) / item);
  std::memcpy(to, source->bytes + source->at, items * item);
  source->at += items * item;
  return items;
}

// No seek function: libvorbisfile reads the source as a stream, front to back.
constexpr ov_callbacks kFrontToBack{SourceRead, nullptr, nullptr, nullptr};

// The most channels a link may have: Vorbis defines layouts up to eight, and no mixer follows more.
constexpr int kMostChannels = 8;

// The link being read, in its own layout, whatever the links before it had: false for a layout no mixer could
// follow (or a rate so low that a short link would last hours).
bool LinkLayout(OggVorbis_File* vf, kit::SampleLayout* layout) {
  const vorbis_info* info = ov_info(vf, -1);
  if (!info || info->channels < 1 || info->channels > kMostChannels || !kit::PlausibleRate(info->rate))
    return false;
  *layout = kit::SampleLayout{info->channels, static_cast<int>(info->rate)};
  return true;
}

}  // namespace

namespace kit {

bool VorbisReader::OpenFile(const std::string& path) {
  Close();
  source_.file = std::fopen(path.c_str(), "rb");
  return source_.file != nullptr && Rewind();
}

bool VorbisReader::OpenMemory(const void* bytes, size_t size) {
  Close();
  source_.bytes = static_cast<const uint8_t*>(bytes);
  source_.size = size;
  return bytes != nullptr && Rewind();
}

bool VorbisReader::Rewind() {
  if (opened_) ov_clear(&vf_);
  opened_ = false;
  if (source_.file) {
    if (std::fseek(source_.file, 0, SEEK_SET) != 0) return false;
  } else if (source_.bytes) {
    source_.at = 0;
  } else {
    return false;
  }
  opened_ = ov_open_callbacks(&source_, &vf_, nullptr, 0, kFrontToBack) == 0;
  // The first link's layout is known from its headers: one no mixer could follow is refused at once.
  SampleLayout first;
  return opened_ && LinkLayout(&vf_, &first);
}

long VorbisReader::Next(char* to, int bytes, SampleLayout* layout) {
  if (!opened_) return -1;
  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  for (;;) {
    int section = 0;
    const long got = ov_read(&vf_, to, bytes, bigEndian, 2, 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the stream: carry on after it
    if (got <= 0) return got < 0 ? -1 : 0;
    return LinkLayout(&vf_, layout) ? got : -1;
  }
}

bool VorbisReader::ReadFailed() const { return source_.file && std::ferror(source_.file) != 0; }

void VorbisReader::Close() {
  if (opened_) ov_clear(&vf_);
  opened_ = false;
  if (source_.file) std::fclose(source_.file);
  source_ = Source{};
}

LinkConverter::LinkConverter(SDL_AudioFormat format, int channels, int rate)
    : format_(format), channels_(channels), rate_(rate) {}

LinkConverter::~LinkConverter() {
  if (stream_) SDL_FreeAudioStream(stream_);
}

bool LinkConverter::Start(SampleLayout layout) {
  if (stream_) SDL_FreeAudioStream(stream_);
  layout_ = layout;
  stream_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(layout.channels), layout.rate, format_,
                               static_cast<Uint8>(channels_), rate_);
  return stream_ != nullptr;
}

bool LinkConverter::Put(const char* pcm, long bytes, SampleLayout layout) {
  if (bytes <= 0 || finished_) return bytes == 0;
  if (!waiting_.empty()) {
    if (layout != waitingLayout_) return false;  // Get was not asked to give what it held
    waiting_.insert(waiting_.end(), pcm, pcm + bytes);
    return true;
  }
  if (!stream_ && !Start(layout)) return false;
  if (layout == layout_) return SDL_AudioStreamPut(stream_, pcm, static_cast<int>(bytes)) == 0;
  // What the old converter holds back for its filter comes out before the new link starts.
  waiting_.assign(pcm, pcm + bytes);
  waitingLayout_ = layout;
  return SDL_AudioStreamFlush(stream_) == 0;
}

bool LinkConverter::Finish() {
  finished_ = true;
  return !stream_ || !waiting_.empty() || SDL_AudioStreamFlush(stream_) == 0;
}

int LinkConverter::Get(uint8_t* to, int bytes) {
  for (;;) {
    const int got = stream_ ? SDL_AudioStreamGet(stream_, to, bytes) : 0;
    if (got != 0 || waiting_.empty()) return got;
    // The old converter has given everything: the waiting link's own takes over.
    const bool started =
        Start(waitingLayout_) &&
        SDL_AudioStreamPut(stream_, waiting_.data(), static_cast<int>(waiting_.size())) == 0 &&
        (!finished_ || SDL_AudioStreamFlush(stream_) == 0);
    waiting_.clear();
    if (!started) return -1;
  }
}

}  // namespace kit
