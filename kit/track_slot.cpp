// The one track slot: a music track played from its Ogg Vorbis file by SDL2_mixer, looped or once. Without a
// device its playing state is kept from the track's length against the kit's clock.
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/mixer.h"
#include "kit/platform.h"
#include "kit/sound_decoding.h"

namespace {

using kit::mixer;

struct Track {
  bool active = false;
  Mix_Music* music = nullptr;
  bool looping = false;
  int64_t lengthMs = 0;
  int64_t startedAt = 0;
};

Track track;

// Looks an Ogg file over front to back, page by page and without decoding, for whether its chain of links
// is whole. The track slot must seek in its file to loop, so libvorbisfile opens it seekable and first finds
// the links by bisection. There (1.3.7) a link that fails to open loses the headers the library read of the
// link before, and a link with no page of sound after its headers makes the next link fail so. Only a whole
// chain is handed on: each link begins with the first pages of streams not seen before in the file, one of
// them Vorbis with its three headers whole (no byte skipped among them) and a page of sound after them, and
// every later page belongs to a stream its link began.
class OggChainCheck {
 public:
  OggChainCheck() {
    ogg_sync_init(&sync_);
    ogg_stream_init(&stream_, 0);
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
  }
  ~OggChainCheck() {
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
    ogg_stream_clear(&stream_);
    ogg_sync_clear(&sync_);
  }
  OggChainCheck(const OggChainCheck&) = delete;
  OggChainCheck& operator=(const OggChainCheck&) = delete;

  // Reads the whole file; true when its chain is whole.
  bool Whole(FILE* file) {
    constexpr long kRead = 16384;
    for (;;) {
      ogg_page page;
      const long got = ogg_sync_pageseek(&sync_, &page);
      if (got > 0) {
        if (!Page(page)) return false;
      } else if (got < 0) {
        if (headers_ < 3) return false;  // bytes that are no page, amid a link's headers
      } else {
        char* to = ogg_sync_buffer(&sync_, kRead);
        const size_t read = to ? std::fread(to, 1, kRead, file) : 0;
        if (read == 0) break;
        ogg_sync_wrote(&sync_, static_cast<long>(read));
      }
    }
    return !std::ferror(file) && LinkWhole();
  }

 private:
  bool LinkWhole() const { return headers_ == 3 && heard_; }

  bool Page(ogg_page& page) {
    const long serial = ogg_page_serialno(&page);
    auto in = [serial](const std::vector<long>& serials) {
      return std::find(serials.begin(), serials.end(), serial) != serials.end();
    };
    if (ogg_page_bos(&page)) {
      if (!opening_) {  // a new link: the one before it must be whole
        if (!seen_.empty() && !LinkWhole()) return false;
        opening_ = true;
        link_.clear();
        headers_ = 0;
        heard_ = false;
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
      }
      if (in(seen_)) return false;
      seen_.push_back(serial);
      link_.push_back(serial);
      if (headers_ > 0) return true;  // the link's Vorbis stream began on an earlier page
      ogg_stream_reset_serialno(&stream_, serial);
      ogg_stream_pagein(&stream_, &page);
      ogg_packet packet;
      if (ogg_stream_packetout(&stream_, &packet) != 1 || !vorbis_synthesis_idheader(&packet)) return true;
      if (vorbis_synthesis_headerin(&info_, &comment_, &packet) != 0) return false;
      headers_ = 1;
      return true;
    }
    opening_ = false;
    if (headers_ == 0 || !in(link_)) return false;
    if (serial != stream_.serialno) return true;
    if (headers_ == 3) {
      heard_ = heard_ || ogg_page_granulepos(&page) != -1;  // a page that ends a packet of sound
      return true;
    }
    ogg_stream_pagein(&stream_, &page);
    ogg_packet packet;
    for (int got; headers_ < 3 && (got = ogg_stream_packetout(&stream_, &packet)) != 0; ++headers_) {
      if (got < 0 || vorbis_synthesis_headerin(&info_, &comment_, &packet) != 0) return false;
    }
    return true;
  }

  ogg_sync_state sync_;
  ogg_stream_state stream_;  // the current link's Vorbis stream, once one of its first pages is Vorbis
  vorbis_info info_;
  vorbis_comment comment_;
  std::vector<long> seen_;   // every stream's serial number so far
  std::vector<long> link_;   // the current link's streams
  int headers_ = 0;          // of the current link's Vorbis stream, 0 to 3
  bool heard_ = false;       // a page of its sound has followed them
  bool opening_ = false;     // still among the current link's first pages
};

bool WholeOggChain(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  const bool whole = OggChainCheck().Whole(file);
  std::fclose(file);
  return whole;
}

bool TrackPlaying() {
  if (!track.active) return false;
  if (mixer.open) return Mix_PlayingMusic() != 0;
  return track.looping || kit::NowMs() - track.startedAt < track.lengthMs;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

void ReleaseTrack() {
  if (track.music) {
    Mix_HaltMusic();
    Mix_FreeMusic(track.music);
  }
  track = Track{};
}

bool TrackHeld() { return track.active; }

bool IsTrackPlaying() { return TrackPlaying(); }

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------------------------------------
int PlayTrackFile(const char* path, int type) {
  kit::RecordSound(std::string("track ") + (path ? path : ""));
  kit::ReleaseTrack();  // the new track replaces the old one even when it fails to load
  const std::string file = ResolveGamePath(path ? path : "");
  // Every refusal of the file names it on stderr.
  const auto unusable = [path] {
    kit::ReportUnusableGameFile(path);
    return -1;
  };
  if (file.empty()) return unusable();
  const bool loop = type == kPlayLoop;
  // Looked at first with or without a device, so both refuse the same tracks.
  OggVorbis_File vf;
  if (!WholeOggChain(file) || ov_fopen(file.c_str(), &vf) != 0) return unusable();
  const vorbis_info* info = ov_info(&vf, -1);
  const bool plausible = info && kit::PlausibleRate(info->rate);
  const double seconds = ov_time_total(&vf, -1);
  ov_clear(&vf);
  if (!plausible || seconds <= 0) return unusable();
  if (mixer.open) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return unusable();
    track.music = Mix_LoadMUSType_RW(rw, MUS_OGG, 1);
    if (!track.music) return unusable();
    if (Mix_PlayMusic(track.music, loop ? -1 : 0) != 0) {
      kit::ReleaseTrack();
      return -1;
    }
  } else {
    track.lengthMs = static_cast<int64_t>(seconds * 1000.0);
    track.startedAt = kit::NowMs();
  }
  track.active = true;
  track.looping = loop;
  return 0;
}

int StopTrackFile() {
  kit::RecordSound("trackstop");
  kit::ReleaseTrack();
  return 0;
}
