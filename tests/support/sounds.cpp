/*
 * Builds small sound files in memory for tests and measures what SDL's disk driver wrote. WAV
 * files are written field by field, little-endian. Ogg Vorbis files come from libvorbisenc through
 * libogg's stream packer. The Ogg helpers then walk a file page by page with OggPageLength,
 * rewriting a serial, a rate or packet bodies, and redo each touched page's CRC with
 * MendOggChecksum so readers still accept it. The reading side treats bytes as interleaved signed
 * 16-bit little-endian samples, and the two Start functions set SDL's driver variables before
 * calling InitLibrary.
 */
#include "tests/support/sounds.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "kit/kit.h"

namespace testsupport {
namespace {

// Only the low 16 bits of v are written, low byte first, so -1 gives FF FF.
void Put16(std::vector<uint8_t>& b, int v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// Half of full scale: in 16-bit PCM the peak is about 16383, well above kLoud; at 22050 Hz a 440
// Hz cycle spans about 50 samples.
float Sample(int i, int rate, double hz) {
  return static_cast<float>(0.5 * std::sin(2.0 * M_PI * hz * i / rate));
}

// The length of the Ogg page that begins at `at`, its header and body, or 0 where no whole page begins.
size_t OggPageLength(const std::vector<uint8_t>& b, size_t at) {
  // The fixed header is 27 bytes, and byte 26 counts the lacing bytes that follow it; those bytes
  // sum to the body length. For example, one lacing byte of 30 gives a 28-byte header and a
  // 58-byte page.
  if (at + 27 > b.size() || std::memcmp(&b[at], "OggS", 4) != 0) return 0;
  const size_t headerLength = 27 + b[at + 26];
  if (at + headerLength > b.size()) return 0;
  size_t length = headerLength;
  for (size_t i = at + 27; i < at + headerLength; ++i) length += b[i];
  return at + length <= b.size() ? length : 0;
}

// Makes the checksum of the page at `at` match its bytes again.
void MendOggChecksum(std::vector<uint8_t>& b, size_t at) {
  const size_t headerLength = 27 + b[at + 26];
  // Every caller passes an offset where OggPageLength found a whole page; ogg_page_checksum_set
  // zeroes the CRC field and then writes the CRC of header and body in place.
  ogg_page page{&b[at], static_cast<long>(headerLength), &b[at + headerLength],
                static_cast<long>(OggPageLength(b, at) - headerLength)};
  ogg_page_checksum_set(&page);
}

}  // namespace

std::vector<uint8_t> MakeWav(int ms, int rate, int channels, double hz) {
  return MakeWavOf(WavSamples::kS16, ms, rate, channels, hz, -1);
}

std::vector<uint8_t> MakeWavOf(WavSamples samples, int ms, int rate, int channels, double hz, int onlyChannel) {
  // Bytes per sample: kS32 and kF32 both take 4.
  const int bytes = samples == WavSamples::kU8    ? 1
                    : samples == WavSamples::kS16 ? 2
                    : samples == WavSamples::kS24 ? 3
                                                  : 4;
  // 64-bit so rate * ms cannot overflow; 100 ms at 22050 Hz gives 2205 frames.
  const int frames = static_cast<int>(int64_t(rate) * ms / 1000);
  const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * bytes);
  std::vector<uint8_t> b;
  PutTag(b, "RIFF");
  // RIFF size counts all after its first 8 bytes: "WAVE" (4), the fmt chunk (24) and the data
  // chunk header (8), so 36 plus the samples.
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  // Format tag 3 marks IEEE float samples and 1 integer PCM.
  Put16(b, samples == WavSamples::kF32 ? 3 : 1);
  Put16(b, channels);
  Put32(b, static_cast<uint32_t>(rate));
  // Byte rate is rate times block align: mono 16-bit at 22050 Hz gives 44100.
  Put32(b, static_cast<uint32_t>(rate * channels * bytes));
  Put16(b, channels * bytes);
  Put16(b, bytes * 8);
  PutTag(b, "data");
  Put32(b, dataBytes);
  for (int i = 0; i < frames; ++i) {
    const float v = Sample(i, rate, hz);
    for (int c = 0; c < channels; ++c) {
      const float x = onlyChannel < 0 || c == onlyChannel ? v : 0.0f;
      switch (samples) {
        case WavSamples::kU8:
          // 8-bit PCM is unsigned around 128, so the half-scale tone runs from about 64 to 192.
          b.push_back(static_cast<uint8_t>(std::lround(128.0f + x * 127.0f)));
          break;
        case WavSamples::kS16:
          Put16(b, static_cast<int>(x * 32767.0f));
          break;
        case WavSamples::kS24: {
          const int32_t v24 = static_cast<int32_t>(x * 8388607.0f);
          // The three low bytes of the int32, least significant first; the shift keeps the sign
          // bits for negative values.
          for (int k = 0; k < 3; ++k) b.push_back(static_cast<uint8_t>(v24 >> (8 * k)));
          break;
        }
        case WavSamples::kS32:
          // Scaled in double because float cannot hold 2147483647 exactly.
          Put32(b, static_cast<uint32_t>(static_cast<int32_t>(static_cast<double>(x) * 2147483647.0)));
          break;
        case WavSamples::kF32: {
          uint32_t bits = 0;
          // memcpy carries the float's bit pattern into the integer without breaking aliasing
          // rules.
          std::memcpy(&bits, &x, 4);
          Put32(b, bits);
          break;
        }
      }
    }
  }
  return b;
}

std::vector<uint8_t> MakeOgg(int ms, int rate, int channels, double hz, int onlyChannel,
                             bool headerPageEach) {
  std::vector<uint8_t> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  // An empty vector is returned when libvorbisenc refuses the rate or channel count.
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) {
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);

  auto writePage = [&](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_page page;
  // With headerPageEach false nothing is flushed until the codebooks are in; libogg then gives the
  // identification header the first page alone and puts the other two after it.
  for (ogg_packet* packet : {&header, &comments, &codebooks}) {
    ogg_stream_packetin(&os, packet);
    while ((headerPageEach || packet == &codebooks) && ogg_stream_flush(&os, &page) != 0) writePage(page);
  }

  // Fed in blocks of at most 1024 frames: 2205 frames go as 1024, 1024 and 157, then the
  // end-of-stream mark. The loop runs until a page flagged end-of-stream has been written.
  const int frames = static_cast<int>(int64_t(rate) * ms / 1000);
  constexpr int kBlock = 1024;
  bool done = false;
  for (int at = 0; !done;) {
    const int count = std::min(kBlock, frames - at);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, count);
      for (int i = 0; i < count; ++i) {
        for (int c = 0; c < channels; ++c)
          buffer[c][i] = onlyChannel < 0 || c == onlyChannel ? Sample(at + i, rate, hz) : 0.0f;
      }
      vorbis_analysis_wrote(&vd, count);
      at += count;
    } else {
      vorbis_analysis_wrote(&vd, 0);  // end of stream
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        // pageout hands over only full pages, plus the last one once end of stream is in, so the
        // final page arrives here and sets done.
        while (ogg_stream_pageout(&os, &page) != 0) {
          writePage(page);
          if (ogg_page_eos(&page)) done = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

std::vector<uint8_t> WithClaimedRate(std::vector<uint8_t> sound, uint32_t rate) {
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) sound[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  // Offsets are those of MakeWavOf's 44-byte header: rate at 24, byte rate at 28, block align at
  // 32. Claiming 44100 for mono 16-bit writes a byte rate of 88200.
  if (sound.size() >= 44 && std::memcmp(sound.data(), "RIFF", 4) == 0) {
    const uint32_t frameBytes = sound[32] | sound[33] << 8;
    put32(24, rate);
    put32(28, rate * frameBytes);
  } else if (OggPageLength(sound, 0) != 0 && OggPageLength(sound, 0) >= 27u + sound[26] + 16) {
    // The first page holds the identification header alone: 1, "vorbis", version, channels, rate.
    put32(27 + sound[26] + 12, rate);
    // The identification body is 16 bytes up to the rate: packet type 1, six letters, a 4-byte
    // version and a channel byte put the rate at 12. Bytes that are neither WAV nor such Ogg come
    // back unchanged.
    MendOggChecksum(sound, 0);
  }
  return sound;
}

std::vector<uint8_t> ChainOgg(const std::vector<std::vector<uint8_t>>& links) {
  std::vector<uint8_t> chain;
  uint32_t serial = 0;
  // Each link is copied so its serial, at header bytes 14 to 17, can be rewritten; three links get
  // 1, 2 and 3. Bytes after a link's last whole page are kept as they are.
  for (std::vector<uint8_t> link : links) {
    ++serial;
    for (size_t at = 0, length; (length = OggPageLength(link, at)) != 0; at += length) {
      for (int i = 0; i < 4; ++i) link[at + 14 + i] = static_cast<uint8_t>(serial >> (8 * i));
      MendOggChecksum(link, at);
    }
    chain.insert(chain.end(), link.begin(), link.end());
  }
  return chain;
}

std::vector<uint8_t> FirstOggPages(std::vector<uint8_t> ogg, int pages) {
  size_t at = 0;
  for (size_t length; pages > 0 && (length = OggPageLength(ogg, at)) != 0; --pages) at += length;
  // Zero pages gives an empty file; asking for more pages than exist keeps every whole page and
  // drops any partial bytes after them.
  ogg.resize(at);
  return ogg;
}

std::vector<uint8_t> WithoutOggPage(std::vector<uint8_t> ogg, int page) {
  size_t at = 0;
  for (size_t length; page > 0 && (length = OggPageLength(ogg, at)) != 0; --page) at += length;
  // When the page index is past the last whole page, the length is 0 and nothing is erased.
  const size_t length = OggPageLength(ogg, at);
  ogg.erase(ogg.begin() + static_cast<std::ptrdiff_t>(at),
            ogg.begin() + static_cast<std::ptrdiff_t>(at + length));
  return ogg;
}

std::vector<uint8_t> BehindId3Tag(const std::vector<uint8_t>& file) {
  std::vector<uint8_t> frames;
  const char title[] =
      "\x03"
      "a title";  // text encoding UTF-8, then the text
  PutTag(frames, "TIT2");
  // Sizes are synchsafe, 7 bits per byte, most significant first: the 8-byte text gives 0 0 0 8.
  for (int i = 3; i >= 0; --i) frames.push_back(static_cast<uint8_t>((sizeof title - 1) >> (7 * i) & 0x7F));
  frames.insert(frames.end(), {0, 0});  // frame flags
  frames.insert(frames.end(), title, title + sizeof title - 1);
  frames.resize(frames.size() + 1000, 0);             // padding
  std::vector<uint8_t> b = {'I', 'D', '3', 4, 0, 0};  // version 2.4, no flags
  // Tag size excludes the 10-byte tag header: 10 frame-header bytes plus 8 text plus 1000 padding
  // is 1018, written 0 0 7 122.
  for (int i = 3; i >= 0; --i) b.push_back(static_cast<uint8_t>(frames.size() >> (7 * i) & 0x7F));
  b.insert(b.end(), frames.begin(), frames.end());
  b.insert(b.end(), file.begin(), file.end());
  return b;
}

std::vector<uint8_t> WithPagesInPackets(const std::vector<uint8_t>& ogg, std::vector<uint8_t> other,
                                        uint32_t serial) {
  std::vector<uint8_t> hidden;
  // Starts after other's first page; if other does not begin with a page, nothing is hidden.
  for (size_t at = OggPageLength(other, 0), length; at && (length = OggPageLength(other, at)) != 0;
       at += length) {
    for (int i = 0; i < 4; ++i) other[at + 14 + i] = static_cast<uint8_t>(serial >> (8 * i));
    MendOggChecksum(other, at);
    hidden.insert(hidden.end(), other.begin() + static_cast<std::ptrdiff_t>(at),
                  other.begin() + static_cast<std::ptrdiff_t>(at + length));
  }
  std::vector<uint8_t> out;
  auto writePage = [&](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* to = ogg_sync_buffer(&sync, static_cast<long>(ogg.size()));
  std::memcpy(to, ogg.data(), ogg.size());
  ogg_sync_wrote(&sync, static_cast<long>(ogg.size()));
  ogg_stream_state in, made;
  ogg_stream_init(&in, 0);
  ogg_stream_init(&made, 0);
  ogg_page page;
  int packets = 0;
  while (ogg_sync_pageout(&sync, &page) == 1) {
    // Both stream states take the serial of the input's first page, so the output keeps it.
    if (packets == 0) {
      ogg_stream_reset_serialno(&in, ogg_page_serialno(&page));
      ogg_stream_reset_serialno(&made, ogg_page_serialno(&page));
    }
    ogg_stream_pagein(&in, &page);
    ogg_packet packet;
    while (ogg_stream_packetout(&in, &packet) == 1) {
      std::vector<uint8_t> body(packet.packet, packet.packet + packet.bytes);
      // Every sound packet gets the whole run of hidden pages appended; libogg makes new pages and
      // CRCs around the longer bodies.
      if (++packets > 3) body.insert(body.end(), hidden.begin(), hidden.end());  // past the three headers
      packet.packet = body.data();
      packet.bytes = static_cast<long>(body.size());
      ogg_stream_packetin(&made, &packet);
      if (packets == 3) {
        while (ogg_stream_flush(&made, &page) != 0) writePage(page);  // the headers on pages of their own
      }
      while (ogg_stream_pageout(&made, &page) != 0) writePage(page);
    }
  }
  while (ogg_stream_flush(&made, &page) != 0) writePage(page);
  ogg_stream_clear(&made);
  ogg_stream_clear(&in);
  ogg_sync_clear(&sync);
  return out;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose is checked too, since buffered bytes may fail to reach the file only when it closes.
  return std::fclose(f) == 0 && ok;
}

namespace {

// Samples within ±1000 count as quiet.
constexpr int kLoud = 1000;  // louder than the quiet between sounds

// i counts 16-bit samples, not bytes.
int16_t SampleAt(const std::vector<uint8_t>& b, size_t i) {
  return static_cast<int16_t>(b[2 * i] | b[2 * i + 1] << 8);
}

}  // namespace

std::vector<uint8_t> FileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  // An unreadable file leaves both iterators at end, giving no bytes.
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int CountLoudSamples(const std::string& file) {
  const std::vector<uint8_t> bytes = FileBytes(file);
  int loud = 0;
  // A trailing odd byte is ignored.
  for (size_t i = 0; i < bytes.size() / 2; ++i) {
    const int16_t s = SampleAt(bytes, i);
    if (s > kLoud || s < -kLoud) ++loud;
  }
  return loud;
}

HeardTone ToneOf(const std::vector<uint8_t>& samples, int channels, int rate, int channel) {
  // Bad arguments, like a channel outside 0..channels-1, return all zeros.
  if (channels < 1 || rate < 1 || channel < 0 || channel >= channels) return {};
  const size_t frames = samples.size() / 2 / static_cast<size_t>(channels);
  size_t first = 0, last = 0;
  bool heard = false;
  int side = 0, swings = 0, peak = 0;
  for (size_t i = 0; i < frames; ++i) {
    const int16_t s = SampleAt(samples, i * static_cast<size_t>(channels) + static_cast<size_t>(channel));
    peak = std::max(peak, std::abs(int{s}));
    // Peak is taken first, so it covers quiet samples too, while quiet samples neither count
    // swings nor reset the last loud side.
    if (s <= kLoud && s >= -kLoud) continue;
    const int now = s > 0 ? 1 : -1;
    if (side != 0 && now != side) ++swings;
    side = now;
    if (!heard) first = i;
    heard = true;
    last = i;
  }
  if (!heard) return {};
  HeardTone tone;
  tone.seconds = static_cast<double>(last - first + 1) / rate;
  // A swing is a sign change between loud samples, two per cycle: about 880 swings over one second
  // gives 440 Hz.
  tone.hz = swings / 2.0 / tone.seconds;
  tone.peak = peak;
  return tone;
}

HeardTone ToneInFile(const std::string& file, int channels, int rate, int channel) {
  return ToneOf(FileBytes(file), channels, rate, channel);
}

int MostApart(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  // 65536 is above any real difference of two 16-bit samples, which is at most 65535.
  if (a.size() != b.size()) return 65536;
  int most = 0;
  for (size_t i = 0; i + 1 < a.size(); i += 2) {
    const int x = static_cast<int16_t>(a[i] | a[i + 1] << 8);
    const int y = static_cast<int16_t>(b[i] | b[i + 1] << 8);
    most = std::max(most, std::abs(x - y));
  }
  return most;
}

int StartKitOnTheDisk(const std::string& file) {
  // Overwrite flag 1 replaces values an earlier test set.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "5", 1);
  ChangeWindowMode(1);
  return InitLibrary();
}

int StartKitWithoutASoundDevice() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // A driver name SDL does not have, so no audio device opens.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ChangeWindowMode(1);
  return InitLibrary();
}

}  // namespace testsupport
