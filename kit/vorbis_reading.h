// Ogg Vorbis read front to back, link after link, and the links' samples converted to one format as they
// come: the one way the sounds and the track slot read it, with one rule for what a link may be. For the
// kit's sound files only.
#pragma once

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/sample_source.h"

struct SwrContext;

namespace kit {

// An Ogg Vorbis file, in memory or on disk, decoded link after link as a stream that cannot seek. Given a
// seek, libvorbisfile (1.3.7) first finds the links by bisection, which stops at a tag before the first page,
// at a serial number that comes back or at pages inside packets, loses the headers of a link it has read
// when a later one fails to open, and, when the first link is short (under some 8 KB), starts at the second.
// Front to back it plays every link as it comes, each with its own layout.
class VorbisReader : public SampleSource {
 public:
  VorbisReader() = default;
  ~VorbisReader() override { Close(); }
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;

  // Opens the file at its first link; false when it is no Ogg Vorbis file (or cannot be opened).
  bool OpenFile(const std::string& path);
  // The same for bytes that stay the caller's while the reader reads them.
  bool OpenMemory(const void* bytes, size_t size);
  // Opens the file at its front again; false when it no longer opens.
  bool Rewind() override;
  // Decodes the next samples into `to`: the bytes given, with their link's layout (16-bit, in Vorbis's order
  // of channels); 0 at the end of the file, -1 where it cannot go on (a link that does not open or decode,
  // or claims a layout no mixer could follow, or a read of the file that failed: libvorbisfile takes that
  // for the end of the file).
  long Next(char* to, int bytes, SampleLayout* layout) override;
  bool ReadFailed() const override;
  // Whether the file was found damaged so far, since it was opened: a link that gave sound and ended
  // without the page that ends its stream (a file cut short), or a gap in a link's pages. What it holds
  // plays all the same, past a gap too.
  bool Damaged() const override { return damaged_; }
  void MovedTo(const void* bytes) override;

  // What a read of the source needs; for the callback the reader gives libvorbisfile.
  using Source = ByteSource;

 private:
  void Close();
  void NoteLink(int section);  // the link giving samples now, and whether the one before it ended whole

  Source source_;
  OggVorbis_File vf_{};
  bool opened_ = false;
  bool damaged_ = false;
  int section_ = -1;          // the link that last gave samples, as libvorbisfile counts them
  bool sectionEnded_ = true;  // whether that link's stream had ended when it last gave samples
  int headersEnded_ = 0;      // the last link whose end of headers libvorbisfile reported as a gap
};

// The channels of the SDL layout a link of this many (1 to 8) is converted from: its own count, but 6 (5.1)
// for 3 and 5, SDL's layouts of those having no centre.
int SpeakersFor(int channels);

// Samples of links of any layout converted to one format as they come, each channel to the speaker it names:
// libvorbisfile gives Vorbis's order of channels and SDL reads its own, and SDL's layouts of 3 and 5 channels
// (2.1 and 4.1) have no centre, so a link of 3 or 5 channels goes in as 5.1; samples already in SDL's order
// (a WAV file's) go in as they are, in their own format, as the sound store converts them. SDL moves the
// channels into the output's layout and format; libswresample then takes them to the output's rate, piece
// after piece in step, where SDL's own resampler (2.26) starts each piece it is given on a grid of its own and drops its
// last frames. A run of links of one layout goes through one converter, so a loop or a chain of one layout
// joins without a seam; a link of another layout waits until the converter before it has given all it
// holds, then gets a converter of its own. Every converter gives exactly the frames its samples last at
// the output's rate, the last ones too.
class LinkConverter {
 public:
  LinkConverter(SDL_AudioFormat format, int channels, int rate);
  ~LinkConverter();
  LinkConverter(const LinkConverter&) = delete;
  LinkConverter& operator=(const LinkConverter&) = delete;

  // Takes a link's samples; false when they cannot be taken. After a change of layout (and after the first
  // samples), Get is asked until it gives 0 before the next change.
  bool Put(const char* pcm, long bytes, SampleLayout layout);
  // Marks the end of the samples: everything the converters hold comes out.
  bool Finish();
  // Gives up to `bytes` of converted samples, whole frames: how many, 0 when none are ready, -1 when a
  // link's converter cannot be made.
  int Get(uint8_t* to, int bytes);

 private:
  bool Start(SampleLayout layout);
  void Stop();
  bool PutSamples(const char* pcm, long bytes);  // of layout_, each channel moved to its speaker
  bool Resample(const uint8_t* in, int frames);  // into ready_; none, at the end, for what is held back
  bool Drain();               // lets out all the converter holds; Get then stops at the frames due
  int64_t FramesDue() const;  // the frames the link's samples last at the output's rate

  SDL_AudioFormat format_;
  int channels_;
  int rate_;
  int frameBytes_;
  SDL_AudioStream* stream_ = nullptr;  // the link's speakers to the output's, at the link's rate
  SwrContext* resampler_ = nullptr;    // then to the output's rate, where it is another
  SampleLayout layout_;                // what the converter converts from
  int64_t framesIn_ = 0;               // put in, in layout_
  int64_t framesOut_ = 0;              // given out
  bool draining_ = false;              // all the samples are in ready_: it gives FramesDue() frames in all
  std::vector<int16_t> placed_;        // a run of samples, each channel at its speaker
  std::vector<uint8_t> atLinkRate_;    // converted but for the rate, for the resampler
  std::vector<uint8_t> ready_;         // converted, from readAt_ on
  size_t readAt_ = 0;
  std::vector<char> waiting_;  // samples of a new layout, held until the converter has given all it holds
  SampleLayout waitingLayout_;
  bool finished_ = false;
};

}  // namespace kit
