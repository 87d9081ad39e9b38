// Small synthetic sound files for tests: sine tones as WAV and as Ogg Vorbis, made in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A 16-bit PCM WAV file of a sine tone: ms milliseconds at the given rate and channel count.
std::vector<uint8_t> MakeWav(int ms, int rate = 22050, int channels = 1, double hz = 440.0);

// A WAV file of a sine tone in any sample format SDL reads as it is: PCM of 8, 16, 24 or 32 bits, or 32-bit
// float; on every channel, or on the one given alone, the others silent.
enum class WavSamples { kU8, kS16, kS24, kS32, kF32 };
std::vector<uint8_t> MakeWavOf(WavSamples samples, int ms, int rate, int channels, double hz = 440.0,
                               int onlyChannel = -1);

// An Ogg Vorbis file of a sine tone, encoded with libvorbisenc: on every channel, or on the one given alone
// (in the file's order of channels), the others silent. Its three headers take two pages, as libvorbisenc's
// examples write them, or a page each, as other muxers do.
std::vector<uint8_t> MakeOgg(int ms, int rate = 22050, int channels = 1, double hz = 440.0,
                             int onlyChannel = -1, bool headerPageEach = false);

// The same sound with another sample rate written into its header (WAV: the rate and the byte rate; Ogg
// Vorbis: the identification header, with its page's checksum made good again), as a damaged file would
// claim it. The samples stay as they are.
std::vector<uint8_t> WithClaimedRate(std::vector<uint8_t> sound, uint32_t rate);

// Ogg Vorbis files one after another, as a chained file holds them: each link is given a serial number of
// its own (its place in the chain, from 1), its pages' checksums made good again.
std::vector<uint8_t> ChainOgg(const std::vector<std::vector<uint8_t>>& links);

// The first pages of an Ogg file alone, as a file cut short after them.
std::vector<uint8_t> FirstOggPages(std::vector<uint8_t> ogg, int pages);

// The same Ogg file without its page `page` (counted from 0), as a file with a gap in its pages holds it.
std::vector<uint8_t> WithoutOggPage(std::vector<uint8_t> ogg, int page);

// The same file behind an ID3v2 tag (a title and some padding), as some taggers write one.
std::vector<uint8_t> BehindId3Tag(const std::vector<uint8_t>& file);

// An Ogg Vorbis file whose sound packets each carry, after their own bytes, the pages of other but its first,
// renumbered to serial: whole pages, checksums good, of a stream that nothing begins. Only a reader that
// looks for pages inside packets sees them.
std::vector<uint8_t> WithPagesInPackets(const std::vector<uint8_t>& ogg, std::vector<uint8_t> other,
                                        uint32_t serial);

// The bytes of a file; none when it cannot be read.
std::vector<uint8_t> FileBytes(const std::string& file);

// Writes bytes to a file; true on success.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// How many 16-bit samples of a file of mixed output (SDL's disk audio driver writes one) are louder than the
// quiet between sounds.
int CountLoudSamples(const std::string& file);

// The tone heard in 16-bit interleaved samples, read off one channel (the first unless told): how long it
// lasts, from its first loud sample to its last, its frequency, from how often it swings from loud one way to
// loud the other, and its loudest sample. Zeros where nothing is loud.
struct HeardTone {
  double seconds = 0.0;
  double hz = 0.0;
  int peak = 0;
};
HeardTone ToneOf(const std::vector<uint8_t>& samples, int channels, int rate, int channel = 0);
HeardTone ToneInFile(const std::string& file, int channels, int rate, int channel = 0);

// How far apart two runs of 16-bit samples are at most (65536 when their lengths differ): SDL converts a
// buffer's aligned middle and its ends by paths that round a float sample the other way.
int MostApart(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

// Starts the kit in a window on SDL's dummy video driver, with SDL's disk audio driver writing the mixed
// output to `file` a few times faster than it plays: InitLibrary's result.
int StartKitOnTheDisk(const std::string& file);
// Starts the kit in a window on SDL's dummy video driver with no audio device to open, as on a machine with
// no sound card: InitLibrary's result.
int StartKitWithoutASoundDevice();

}  // namespace testsupport
