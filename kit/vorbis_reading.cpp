// Ogg Vorbis decoded front to back, link after link, and converted to one format as it comes.
#include "kit/vorbis_reading.h"

#include <algorithm>
#include <cstring>

#include "kit/sound_decoding.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace {

using kit::VorbisReader;

size_t SourceRead(void* to, size_t item, size_t count, void* from) {
  return static_cast<VorbisReader::Source*>(from)->Read(to, item, count);
}

// No seek function: libvorbisfile reads the source as a stream, front to back.
constexpr ov_callbacks kFrontToBack{SourceRead, nullptr, nullptr, nullptr};

// The most channels a link may have: Vorbis defines layouts up to eight, and no mixer follows more.
constexpr int kMostChannels = 8;

// Where each channel of a link goes among the speakers of the layout SDL converts it from. Vorbis orders a
// link's channels FL FR / L C R / FL FR RL RR / FL C FR RL RR / FL C FR RL RR LFE / FL C FR SL SR RC LFE /
// FL C FR SL SR RL RR LFE; SDL orders its layouts FL FR / FL FR LFE / FL FR RL RR / FL FR LFE RL RR /
// FL FR C LFE RL RR / FL FR C LFE RC SL SR / FL FR C LFE RL RR SL SR. Its 2.1 and 4.1 have no centre, so
// those links go into 5.1, their missing speakers silent.
struct Speakers {
  int channels;           // of SDL's layout
  int at[kMostChannels];  // the speaker of each of the link's channels
};
// clang-format off
constexpr Speakers kSpeakersOf[kMostChannels + 1] = {
  {0, {}},
  {1, {0}},
  {2, {0, 1}},
  {6, {0, 2, 1}},                   // L C R into 5.1
  {4, {0, 1, 2, 3}},
  {6, {0, 2, 1, 4, 5}},             // FL C FR RL RR into 5.1
  {6, {0, 2, 1, 4, 5, 3}},
  {7, {0, 2, 1, 5, 6, 4, 3}},
  {8, {0, 2, 1, 6, 7, 4, 5, 3}},
};
// clang-format on

// Whether a link's channels are already where SDL reads them.
bool InSdlOrder(int channels) { return channels == 1 || channels == 2 || channels == 4; }

// The channels of the layout SDL converts samples of this layout from.
int PlacedChannels(const kit::SampleLayout& layout) {
  return layout.sdlOrder ? layout.channels : kSpeakersOf[layout.channels].channels;
}

// The link being read, in its own layout, whatever the links before it had: false for a layout no mixer could
// follow (or a rate so low that a short link would last hours).
bool LinkLayout(OggVorbis_File* vf, kit::SampleLayout* layout) {
  const vorbis_info* info = ov_info(vf, -1);
  if (!info || info->channels < 1 || info->channels > kMostChannels || !kit::PlausibleRate(info->rate))
    return false;
  *layout = kit::SampleLayout{info->channels, static_cast<int>(info->rate), AUDIO_S16SYS, false};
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
  section_ = -1;
  sectionEnded_ = true;
  headersEnded_ = 0;
  source_.at = 0;
  source_.failed = false;
  if (source_.file) {
    std::clearerr(source_.file);
    if (std::fseek(source_.file, 0, SEEK_SET) != 0) return false;
  } else if (!source_.bytes) {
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
    if (got == OV_HOLE) {
      // A gap in a link's pages: carry on after it. libvorbisfile reports one too as each link after the
      // first ends its headers, however many pages they take, before any gap of its own; and where a
      // stream begins again under its own serial number, its page 0 read after a later one (one file
      // written twice over): those are no gaps. A gap anywhere else is, its first page of sound too.
      const int link = vf_.current_link;
      if (link > 0 && link != section_ && link != headersEnded_) {
        headersEnded_ = link;
      } else if (vf_.os.pageno > 1) {
        damaged_ = true;
      }
      continue;
    }
    if (got < 0 || (got == 0 && ReadFailed())) return -1;
    if (got == 0) {
      // A link of headers alone after the last that gave samples holds nothing to be cut short.
      if (vf_.current_link == section_) sectionEnded_ = vf_.os.e_o_s != 0;
      damaged_ = damaged_ || !sectionEnded_;
      return 0;
    }
    NoteLink(section);
    return LinkLayout(&vf_, layout) ? got : -1;
  }
}

void VorbisReader::NoteLink(int section) {
  if (section != section_) {
    damaged_ = damaged_ || !sectionEnded_;
    section_ = section;
  }
  // The page that ends a link's stream comes before its last samples can.
  sectionEnded_ = vf_.os.e_o_s != 0;
}

bool VorbisReader::ReadFailed() const { return source_.Failed(); }

void VorbisReader::MovedTo(const void* bytes) {
  if (!source_.file) source_.bytes = static_cast<const uint8_t*>(bytes);
}

void VorbisReader::Close() {
  if (opened_) ov_clear(&vf_);
  opened_ = false;
  if (source_.file) std::fclose(source_.file);
  source_ = Source{};
  damaged_ = false;
}

int SpeakersFor(int channels) { return kSpeakersOf[channels].channels; }

LinkConverter::LinkConverter(SDL_AudioFormat format, int channels, int rate)
    : format_(format),
      channels_(channels),
      rate_(rate),
      frameBytes_(std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels)) {}

LinkConverter::~LinkConverter() { Stop(); }

void LinkConverter::Stop() {
  if (stream_) SDL_FreeAudioStream(stream_);
  stream_ = nullptr;
  swr_free(&resampler_);
  ready_.clear();
  readAt_ = 0;
}

bool LinkConverter::Start(SampleLayout layout) {
  Stop();
  layout_ = layout;
  framesIn_ = framesOut_ = 0;
  draining_ = false;
  stream_ = SDL_NewAudioStream(layout.format, static_cast<Uint8>(PlacedChannels(layout)), layout.rate, format_,
                               static_cast<Uint8>(channels_), layout.rate);
  if (!stream_) return false;
  if (layout.rate == rate_) return true;
  const AVSampleFormat format = format_ == AUDIO_S16SYS   ? AV_SAMPLE_FMT_S16
                                : format_ == AUDIO_F32SYS ? AV_SAMPLE_FMT_FLT
                                                          : AV_SAMPLE_FMT_NONE;
  // The same speakers in and out: the resampler resamples each channel, and mixes none.
  AVChannelLayout speakers{};  // a count with no default layout gets its order and count alone
  av_channel_layout_default(&speakers, channels_);
  const int made = format == AV_SAMPLE_FMT_NONE
                       ? -1
                       : swr_alloc_set_opts2(&resampler_, &speakers, format, rate_, &speakers, format,
                                             layout.rate, 0, nullptr);
  av_channel_layout_uninit(&speakers);
  return made >= 0 && swr_init(resampler_) >= 0;
}

bool LinkConverter::PutSamples(const char* pcm, long bytes) {
  const int channels = layout_.channels;
  const long frames = bytes / layout_.FrameBytes();
  framesIn_ += frames;
  const void* samples = pcm;
  if (!layout_.sdlOrder && !InSdlOrder(channels)) {
    const Speakers& speakers = kSpeakersOf[channels];
    placed_.assign(static_cast<size_t>(frames) * speakers.channels, 0);
    const int16_t* from = reinterpret_cast<const int16_t*>(pcm);
    for (long f = 0; f < frames; ++f) {
      for (int c = 0; c < channels; ++c)
        placed_[f * speakers.channels + speakers.at[c]] = from[f * channels + c];
    }
    samples = placed_.data();
    bytes = static_cast<long>(placed_.size() * 2);
  }
  // At one rate SDL converts what it is given at once, all of it: into ready_, or on to the resampler.
  if (SDL_AudioStreamPut(stream_, samples, static_cast<int>(bytes)) != 0) return false;
  std::vector<uint8_t>& to = resampler_ ? atLinkRate_ : ready_;
  const size_t at = resampler_ ? 0 : ready_.size();
  const int available = SDL_AudioStreamAvailable(stream_);
  to.resize(at + static_cast<size_t>(available));
  const int got = SDL_AudioStreamGet(stream_, to.data() + at, available);
  if (got < 0) return false;
  to.resize(at + static_cast<size_t>(got));
  return !resampler_ || Resample(atLinkRate_.data(), got / frameBytes_);
}

bool LinkConverter::Resample(const uint8_t* in, int frames) {
  for (;;) {
    const int room = swr_get_out_samples(resampler_, frames) + 16;
    const size_t at = ready_.size();
    ready_.resize(at + static_cast<size_t>(room) * frameBytes_);
    uint8_t* out = ready_.data() + at;
    const int got = swr_convert(resampler_, &out, room, in ? &in : nullptr, frames);
    ready_.resize(at + static_cast<size_t>(std::max(got, 0)) * frameBytes_);
    if (got < 0) return false;
    if (in || got == 0) return true;
  }
}

int64_t LinkConverter::FramesDue() const { return (framesIn_ * rate_ + layout_.rate / 2) / layout_.rate; }

bool LinkConverter::Drain() {
  draining_ = true;
  if (!resampler_) return true;
  // A little silence after the last samples, so that the resampler's filter gives all of them; Get stops
  // where they end.
  std::vector<uint8_t> silence(static_cast<size_t>(64) * frameBytes_, 0);
  return Resample(silence.data(), 64) && Resample(nullptr, 0);
}

bool LinkConverter::Put(const char* pcm, long bytes, SampleLayout layout) {
  if (bytes <= 0 || finished_) return bytes == 0;
  if (!waiting_.empty()) {
    if (layout != waitingLayout_) return false;  // Get was not asked to give what it held
    waiting_.insert(waiting_.end(), pcm, pcm + bytes);
    return true;
  }
  if (!stream_) {
    // The first link's converter is made by Get, as a later one's is, so both fail the same way.
    waiting_.assign(pcm, pcm + bytes);
    waitingLayout_ = layout;
    return true;
  }
  if (layout == layout_) return PutSamples(pcm, bytes);
  // What the old converter holds back for its filter comes out before the new link starts.
  waiting_.assign(pcm, pcm + bytes);
  waitingLayout_ = layout;
  return Drain();
}

bool LinkConverter::Finish() {
  finished_ = true;
  return !stream_ || !waiting_.empty() || Drain();
}

int LinkConverter::Get(uint8_t* to, int bytes) {
  for (;;) {
    int64_t ask =
        std::min<int64_t>(bytes - bytes % frameBytes_, static_cast<int64_t>(ready_.size() - readAt_));
    if (draining_) ask = std::min(ask, (FramesDue() - framesOut_) * frameBytes_);
    if (ask > 0) {
      std::memcpy(to, ready_.data() + readAt_, static_cast<size_t>(ask));
      readAt_ += static_cast<size_t>(ask);
      framesOut_ += ask / frameBytes_;
      if (readAt_ == ready_.size()) {
        ready_.clear();
        readAt_ = 0;
      }
      return static_cast<int>(ask);
    }
    if (waiting_.empty()) return 0;
    // The old converter has given everything (or there was none): the waiting link's own takes over.
    const bool started = Start(waitingLayout_) &&
                         PutSamples(waiting_.data(), static_cast<long>(waiting_.size())) &&
                         (!finished_ || Drain());
    waiting_.clear();
    if (!started) return -1;
  }
}

}  // namespace kit
