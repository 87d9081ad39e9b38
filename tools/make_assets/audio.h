// Short generated sounds: WAV sound effects, Ogg Vorbis music and voices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

constexpr int kSoundRate = 22050;

// A tone of the given pitch and length that falls away to silence; sweep > 1 rises, < 1 falls.
std::vector<int16_t> DecayingTone(double hz, double seconds, double sweep, double loudness = 0.5);

// A short looping tune: notes (Hz) of equal length, one after the other, with a soft bass under them; level
// scales the whole (1: a peak near 0.45 of full scale).
std::vector<int16_t> Tune(const std::vector<double>& notes, double noteSeconds, double level = 1.0);

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples);
std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& samples, int serial);

// A stable number from a name, so every file gets its own pitch on every run.
uint32_t NameHash(const std::string& name);

}  // namespace assets
