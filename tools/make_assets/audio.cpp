/*
 * Makes 16-bit mono sounds at kSoundRate and packs them as WAV or Ogg Vorbis bytes. DecayingTone
 * and Tune compute samples as doubles and pass each through Clamp. EncodeWav writes a 44-byte
 * header followed by the samples. EncodeOgg drives libvorbis and libogg: it flushes the three
 * header packets first, then feeds samples in chunks and collects pages until the end-of-stream
 * page appears.
 */
#include "tools/make_assets/audio.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace assets {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Pins the value to ±1 and scales it by 32000, not 32767, so 0.5 becomes 16000.
int16_t Clamp(double v) {
  if (v > 1.0) v = 1.0;
  if (v < -1.0) v = -1.0;
  return static_cast<int16_t>(std::lround(v * 32000.0));
}

void Append(std::vector<uint8_t>* out, const unsigned char* p, long n) { out->insert(out->end(), p, p + n); }


}  // namespace

uint32_t NameHash(const std::string& name) {
  // FNV-1a over the name's bytes: the same name always yields the same number.
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

std::vector<int16_t> DecayingTone(double hz, double seconds, double sweep, double loudness) {
  // The length is truncated: 0.2 s gives 4410 samples, and a length of zero gives an empty vector.
  const int n = static_cast<int>(seconds * kSoundRate);
  std::vector<int16_t> out(n);
  // The phase accumulates rather than being computed from t, so the sweep from hz to hz * sweep
  // has no jumps.
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double f = hz * std::pow(sweep, t);
    phase += 2 * kPi * f / kSoundRate;
    // A 200-sample ramp-in avoids a click at the start; (1 - t)² then fades the tone to silence at
    // the end.
    const double envelope = std::min(1.0, i / 200.0) * (1.0 - t) * (1.0 - t);
    // A little of the octave above makes the tone easier to hear on small speakers.
    out[i] = Clamp(loudness * envelope * (0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase)));
  }
  return out;
}

std::vector<int16_t> Tune(const std::vector<double>& notes, double noteSeconds, double level) {
  const int perNote = static_cast<int>(noteSeconds * kSoundRate);
  std::vector<int16_t> out;
  out.reserve(perNote * notes.size());
  // Both phases carry across notes, so note changes do not click.
  double phase = 0, bass = 0;
  for (size_t k = 0; k < notes.size(); ++k) {
    for (int i = 0; i < perNote; ++i) {
      const double t = static_cast<double>(i) / perNote;
      phase += 2 * kPi * notes[k] / kSoundRate;
      // The bass plays a quarter of the frequency of the first note in each group of four; notes 4
      // to 7 all use notes[4] / 4.
      bass += 2 * kPi * notes[k / 4 * 4] / 4 / kSoundRate;
      // The envelope peaks at 0.3 and the bass at 0.15, which gives the documented peak near 0.45
      // at level 1.
      const double envelope = std::min(1.0, i / 300.0) * (1.0 - 0.6 * t);
      out.push_back(Clamp(level * (0.3 * envelope * std::sin(phase) + 0.15 * std::sin(bass))));
    }
  }
  return out;
}

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out(44 + dataBytes);
  auto put = [&out](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  std::memcpy(&out[0], "RIFF", 4);
  // The RIFF size field is the file length minus its first 8 bytes.
  put(4, 36 + dataBytes, 4);
  std::memcpy(&out[8], "WAVEfmt ", 8);
  put(16, 16, 4);
  put(20, 1, 2);  // PCM
  put(22, 1, 2);  // mono
  put(24, kSoundRate, 4);
  // Byte rate and block align (next line) assume two bytes per mono sample.
  put(28, kSoundRate * 2, 4);
  put(32, 2, 2);
  put(34, 16, 2);
  std::memcpy(&out[36], "data", 4);
  put(40, dataBytes, 4);
  // The cast to uint16_t keeps the sample's two's-complement bits, which are stored low byte
  // first.
  for (size_t i = 0; i < samples.size(); ++i) put(44 + 2 * i, static_cast<uint16_t>(samples[i]), 2);
  return out;
}

std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& samples, int serial) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, kSoundRate, 0.0f) != 0) throw std::runtime_error("vorbis set-up failed");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);

  std::vector<uint8_t> out;
  ogg_page og;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  // Flushing here puts the headers on pages of their own, so the audio starts on a fresh page.
  while (ogg_stream_flush(&os, &og) != 0) {
    Append(&out, og.header, og.header_len);
    Append(&out, og.body, og.body_len);
  }

  size_t pos = 0;
  bool eos = false;
  while (!eos) {
    const size_t chunk = std::min<size_t>(1024, samples.size() - pos);
    // Once every sample is fed, a zero-length write marks the end of input; libvorbis then ends
    // the stream with an eos page, which stops the loop.
    if (chunk == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(chunk));
      for (size_t i = 0; i < chunk; ++i) buffer[0][i] = samples[pos + i] / 32768.0f;
      vorbis_analysis_wrote(&vd, static_cast<int>(chunk));
      pos += chunk;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      // With bitrate management in use, finished packets come out through
      // vorbis_bitrate_flushpacket.
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          Append(&out, og.header, og.header_len);
          Append(&out, og.body, og.body_len);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  // Clears the states in the reverse order of their set-up.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace assets
