// Fixed sprite sequences written as runs ("49 x4, 50 x4, 51 x4"), expanded at compile time into one
// entry per move frame. A run list that does not fill its sequence exactly does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <span>

struct SpriteRun {
  int sprite;
  int count;
};

template <std::size_t N, std::size_t R>
consteval std::array<int, N> ExpandSpriteRuns(const SpriteRun (&runs)[R]) {
  std::array<int, N> out{};
  std::size_t at = 0;
  for (const SpriteRun& run : runs) {
    for (int i = 0; i < run.count; ++i) {
      if (at >= N) throw "the runs are longer than the sequence";
      out[at++] = run.sprite;
    }
  }
  if (at != N) throw "the runs are shorter than the sequence";
  return out;
}
