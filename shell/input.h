// The input poll: both players' pad bits into their input records through the key map.
#pragma once

constexpr int kPadBitDown = 1;
constexpr int kPadBitLeft = 2;
constexpr int kPadBitRight = 4;
constexpr int kPadBitUp = 8;

// Rewrites both records: player one from the keyboard with the first pad, player two from the second pad.
void PollInput();
