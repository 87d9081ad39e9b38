// Tolvar's constant tables for its drawing, its body box, its move script and its computer control.
//
// Sprite sequences are written as runs (sprite, count) and expanded at compile time; entry 0 of a move's
// sequence is never shown, since a running move has moveFrame 1 or more.
#pragma once

#include <array>
#include <cstddef>

namespace tolvar {

struct SpriteRun {
  int sprite;
  int count;
};

// Expand stops silently once a sequence holds 72 entries, and any further runs are dropped.
constexpr int kMaxSequence = 72;

// A sprite list indexed by a frame counter; entries past `length` do not exist.
struct SpriteSequence {
  // Entries at or past length stay zero but are never read, because At returns -1 there.
  std::array<int, kMaxSequence> sprites{};
  int length = 0;

  // The sprite at index i, or -1 outside the list.
  constexpr int At(int i) const { return i >= 0 && i < length ? sprites[static_cast<std::size_t>(i)] : -1; }
};

// Runs are laid end to end. For example {{49,4},{50,4},{51,8}} fills indices 0-3 with 49, 4-7 with
// 50 and 8-15 with 51, for length 16, and since index 0 is never shown, frames 1-3 show 49.
template <std::size_t N>
constexpr SpriteSequence Expand(const SpriteRun (&runs)[N]) {
  SpriteSequence s;
  for (const SpriteRun& r : runs)
    for (int k = 0; k < r.count && s.length < kMaxSequence; ++k)
      s.sprites[static_cast<std::size_t>(s.length++)] = r.sprite;
  return s;
}

// ---------------------------------------------------------------------------------------------------------
// Which sprite each move shows at each move frame.
// ---------------------------------------------------------------------------------------------------------
enum class AnimationKind { kNone, kRow, kSequence };

// kind chooses which field is read: row for kRow, sequence for kSequence, and neither for kNone.
struct MoveAnimation {
  AnimationKind kind = AnimationKind::kNone;
  int row = 0;                                  // kRow: frame-table row, cell (row, moveFrame)
  const SpriteSequence* sequence = nullptr;     // kSequence: indexed by moveFrame, no offsets
  bool effectLayers = false;                    // additive layers of the same row drawn over the sprite
};

inline constexpr SpriteRun kRunsMove1[] = {{49, 4}, {50, 4}, {51, 8}};
inline constexpr SpriteRun kRunsMove2[] = {{52, 4}, {53, 4}, {54, 4}};
inline constexpr SpriteRun kRunsMove3[] = {{55, 4}, {56, 6}, {57, 4}};
inline constexpr SpriteRun kRunsMove4[] = {{69, 4}, {70, 6}, {71, 4}};
inline constexpr SpriteRun kRunsMove7[] = {{87, 2}, {88, 1}, {89, 1}, {90, 1}, {91, 1}, {92, 1}, {93, 2},
                                           {94, 2}, {95, 4}, {96, 4}, {97, 3}, {98, 2}, {99, 2}};
inline constexpr SpriteRun kRunsMove10[] = {{132, 2}, {133, 1}, {134, 1}, {135, 1}, {136, 1}, {137, 1},
                                            {138, 2}, {139, 3}, {140, 4}, {141, 4}, {142, 4}, {143, 3},
                                            {144, 2}, {145, 2}, {146, 2}};
inline constexpr SpriteRun kRunsMove14[] = {{200, 2}, {201, 2}, {202, 2}, {203, 2}, {204, 3},
                                            {205, 5}, {206, 5}, {207, 5}, {208, 5}, {209, 9}};
inline constexpr SpriteRun kRunsMove15[] = {{187, 2}, {188, 2}, {189, 4}, {210, 6}, {191, 6}, {192, 6},
                                            {193, 4}, {194, 4}, {195, 4}, {196, 4}, {195, 4}, {196, 4},
                                            {195, 4}, {199, 4}, {197, 4}, {198, 4}};
inline constexpr SpriteRun kRunsMove16[] = {{212, 6}, {213, 6}, {214, 6}, {215, 6},
                                            {216, 6}, {217, 4}, {218, 8}};
inline constexpr SpriteRun kRunsMove17[] = {{219, 4}, {220, 1}, {221, 1}, {222, 1}, {223, 1}, {224, 1},
                                            {225, 4}, {226, 4}, {227, 4}, {228, 2}, {229, 2}, {230, 2},
                                            {231, 4}, {232, 4}, {233, 4}, {234, 2}, {235, 2}, {236, 4},
                                            {219, 4}};
inline constexpr SpriteRun kRunsMove18[] = {{237, 6}, {238, 6}, {239, 6}};
inline constexpr SpriteRun kRunsMove19[] = {{237, 2}, {240, 2}, {241, 4}, {242, 4},
                                            {243, 4}, {244, 4}, {245, 4}, {246, 4}};

inline constexpr SpriteSequence kSeqMove1 = Expand(kRunsMove1);
inline constexpr SpriteSequence kSeqMove2 = Expand(kRunsMove2);
inline constexpr SpriteSequence kSeqMove3 = Expand(kRunsMove3);
inline constexpr SpriteSequence kSeqMove4 = Expand(kRunsMove4);
inline constexpr SpriteSequence kSeqMove7 = Expand(kRunsMove7);
inline constexpr SpriteSequence kSeqMove10 = Expand(kRunsMove10);
inline constexpr SpriteSequence kSeqMove14 = Expand(kRunsMove14);
inline constexpr SpriteSequence kSeqMove15 = Expand(kRunsMove15);
inline constexpr SpriteSequence kSeqMove16 = Expand(kRunsMove16);
inline constexpr SpriteSequence kSeqMove17 = Expand(kRunsMove17);
inline constexpr SpriteSequence kSeqMove18 = Expand(kRunsMove18);
inline constexpr SpriteSequence kSeqMove19 = Expand(kRunsMove19);

// These checks recompute the run totals at compile time. For move 7 they are 2 + 5 + 2 + 2 + 4 + 4
// + 3 + 2 + 2 = 26, so editing a run breaks the build until the count is updated.
static_assert(kSeqMove1.length == 16 && kSeqMove7.length == 26 && kSeqMove10.length == 33);
static_assert(kSeqMove14.length == 40 && kSeqMove15.length == 66 && kSeqMove16.length == 42);
static_assert(kSeqMove17.length == 51 && kSeqMove18.length == 18 && kSeqMove19.length == 28);

// Seq never sets effect layers; only rows can have them.
constexpr MoveAnimation Row(int r, bool layers = false) { return {AnimationKind::kRow, r, nullptr, layers}; }
constexpr MoveAnimation Seq(const SpriteSequence& s) { return {AnimationKind::kSequence, 0, &s, false}; }
constexpr MoveAnimation NoAnimation() { return {}; }

constexpr int kTolvarMoveCount = 51;  // moves 0-50

// Moves 31 and 32 reuse move 14's sequence, move 50 reuses move 18's, and moves 33, 48 and 49 draw
// nothing.
inline constexpr MoveAnimation kTolvarMoveAnimation[kTolvarMoveCount] = {
    Row(100),         Seq(kSeqMove1),   Seq(kSeqMove2),   Seq(kSeqMove3),   Seq(kSeqMove4),   // 0-4
    Row(109),         Row(104),         Seq(kSeqMove7),   Row(112),         Row(114),         // 5-9
    Seq(kSeqMove10),  Row(117),         Row(119),         Row(177),         Seq(kSeqMove14),  // 10-14
    Seq(kSeqMove15),  Seq(kSeqMove16),  Seq(kSeqMove17),  Seq(kSeqMove18),  Seq(kSeqMove19),  // 15-19
    Row(120),         Row(121),         Row(122),         Row(123),         Row(150),         // 20-24
    Row(151),         Row(152),         Row(153),         Row(154),         Row(155),         // 25-29
    Row(161),         Seq(kSeqMove14),  Seq(kSeqMove14),  NoAnimation(),    Row(165),         // 30-34
    Row(166),         Row(167),         Row(169, true),   Row(171, true),   Row(172),         // 35-39
    Row(173),         Row(174),         Row(175),         Row(127),         Row(178, true),   // 40-44
    Row(179, true),   Row(180),         Row(181),         NoAnimation(),    NoAnimation(),    // 45-49
    Seq(kSeqMove18),                                                                          // 50
};

// The entry of a move number; moves outside 0-50 show nothing.
constexpr MoveAnimation MoveAnimationOf(int move) {
  // Negative numbers and numbers of 51 or above give the empty entry instead of reading past the
  // table.
  return move >= 0 && move < kTolvarMoveCount ? kTolvarMoveAnimation[move] : NoAnimation();
}

// ---------------------------------------------------------------------------------------------------------
// Body box of the moves: which sprite's box 10 a move frame uses.
// ---------------------------------------------------------------------------------------------------------
enum class MoveBoxKind { kNone, kSequence, kRowWithOffsets, kRowNoOffsets };

struct MoveBoxRule {
  MoveBoxKind kind = MoveBoxKind::kNone;
  int row = 0;
  const SpriteSequence* sequence = nullptr;
};

// Move 0 draws from row 100 but takes its body box from this 12-entry list.
inline constexpr SpriteRun kRunsMove0Box[] = {{49, 4}, {50, 4}, {51, 4}};
// Move 11 outlasts its sequence by four frames; those frames keep its last sprite.
inline constexpr SpriteRun kRunsMove11Box[] = {{119, 2}, {120, 1}, {121, 1}, {122, 1}, {123, 1},
                                               {124, 1}, {125, 3}, {126, 4}, {127, 4}, {128, 3},
                                               {129, 2}, {130, 2}, {131, 2}};
inline constexpr SpriteSequence kSeqMove0Box = Expand(kRunsMove0Box);
inline constexpr SpriteSequence kSeqMove11Box = Expand(kRunsMove11Box);
static_assert(kSeqMove0Box.length == 12 && kSeqMove11Box.length == 27);

constexpr MoveBoxRule BoxSeq(const SpriteSequence& s) { return {MoveBoxKind::kSequence, 0, &s}; }
constexpr MoveBoxRule BoxRow(int r) { return {MoveBoxKind::kRowWithOffsets, r, nullptr}; }
constexpr MoveBoxRule BoxRowPlain(int r) { return {MoveBoxKind::kRowNoOffsets, r, nullptr}; }
constexpr MoveBoxRule NoBox() { return {}; }

// The body box can differ from the drawing. Moves 8, 13, 20 and others use rows without offsets,
// moves 0 and 11 use their own lists, and the throw (19) and moves 44-49 have no body box.
inline constexpr MoveBoxRule kTolvarMoveBodyBox[kTolvarMoveCount] = {
    BoxSeq(kSeqMove0Box), BoxSeq(kSeqMove1),  BoxSeq(kSeqMove2),   BoxSeq(kSeqMove3),    // 0-3
    BoxSeq(kSeqMove4),    BoxRow(109),        BoxRow(104),         BoxSeq(kSeqMove7),    // 4-7
    BoxRowPlain(112),     BoxRow(114),        BoxSeq(kSeqMove10),  BoxSeq(kSeqMove11Box),// 8-11
    BoxRow(119),          BoxRowPlain(177),   BoxSeq(kSeqMove14),  BoxSeq(kSeqMove15),   // 12-15
    BoxSeq(kSeqMove16),   BoxSeq(kSeqMove17), BoxSeq(kSeqMove18),  NoBox(),              // 16-19
    BoxRowPlain(120),     BoxRowPlain(121),   BoxRow(122),         BoxRowPlain(123),     // 20-23
    BoxRowPlain(150),     BoxRow(151),        BoxRow(152),         BoxRowPlain(153),     // 24-27
    BoxRowPlain(154),     BoxRowPlain(155),   NoBox(),             BoxSeq(kSeqMove14),   // 28-31
    BoxSeq(kSeqMove14),   NoBox(),            BoxRowPlain(165),    BoxRowPlain(166),     // 32-35
    BoxRowPlain(167),     BoxRowPlain(169),   BoxRowPlain(171),    BoxRowPlain(172),     // 36-39
    BoxRowPlain(173),     BoxRowPlain(174),   BoxRowPlain(175),    BoxRowPlain(127),     // 40-43
    NoBox(),              NoBox(),            NoBox(),             NoBox(),              // 44-47
    NoBox(),              NoBox(),            BoxSeq(kSeqMove18),                        // 48-50
};

constexpr MoveBoxRule MoveBodyBoxOf(int move) {
  // Out-of-range moves have no body box.
  return move >= 0 && move < kTolvarMoveCount ? kTolvarMoveBodyBox[move] : NoBox();
}

// ---------------------------------------------------------------------------------------------------------
// Body box of the hit reactions: sprite lists indexed by hitStun (played from the end as it counts down).
// ---------------------------------------------------------------------------------------------------------
inline constexpr SpriteRun kRunsStand0[] = {{65, 4}, {64, 8}, {65, 4}};
// Three of the standing lists and two of the crouching lists end with runs of sprite 0 that pad
// them to 24 entries.
inline constexpr SpriteRun kRunsStand1[] = {{72, 4}, {73, 8}, {74, 4}, {0, 8}};
inline constexpr SpriteRun kRunsStand2[] = {{65, 4}, {64, 12}, {65, 4}, {0, 4}};
inline constexpr SpriteRun kRunsStand3[] = {{72, 4}, {73, 12}, {74, 4}, {0, 4}};
inline constexpr SpriteRun kRunsStand4[] = {{64, 4}, {66, 16}, {64, 4}};
inline constexpr SpriteRun kRunsStand5[] = {{72, 4}, {73, 16}, {74, 4}};
inline constexpr SpriteRun kRunsCrouch01[] = {{75, 4}, {76, 8}, {77, 4}, {0, 8}};
inline constexpr SpriteRun kRunsCrouch23[] = {{75, 4}, {76, 12}, {77, 4}, {0, 4}};
inline constexpr SpriteRun kRunsCrouch45[] = {{75, 4}, {76, 16}, {77, 4}};

// There are six standing lists but only three crouching ones.
inline constexpr SpriteSequence kStandingHitSequence[6] = {
    Expand(kRunsStand0), Expand(kRunsStand1), Expand(kRunsStand2),
    Expand(kRunsStand3), Expand(kRunsStand4), Expand(kRunsStand5)};
inline constexpr SpriteSequence kCrouchingHitSequence[3] = {
    Expand(kRunsCrouch01), Expand(kRunsCrouch23), Expand(kRunsCrouch45)};
// Stand0 totals 4 + 8 + 4 = 16 and stand5 totals 4 + 16 + 4 = 24, so for example hitStun 15 on
// stand0 reads index 15, which is sprite 65.
static_assert(kStandingHitSequence[0].length == 16 && kStandingHitSequence[5].length == 24);

}  // namespace tolvar

namespace tolvar {

// ---------------------------------------------------------------------------------------------------------
// Sounds and voices played at a move's second frame, by move number. A move past a table's end has no
// entry there: sound 0 (none) and voice -1 (none).
// ---------------------------------------------------------------------------------------------------------
inline constexpr int kTolvarMoveSound1[49] = {
    9, 0, 9, 10, 10, 10, 9, 0, 0, 0, 0, 0, 0, 0, 11, 0, 10, 0, 9, 0,   // 0-19
    0, 0, 0, 0, 14, 14, 14, 14, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // 20-39
    0, 0, 0, 0, 0, 0, 0, 0, 0};                                        // 40-48
// The four tables differ in length (49, 50, 46, 46); lookups past an end take EntryOr's none, so
// move 49 gets sound 0 from the first table.
inline constexpr int kTolvarMoveSound2[50] = {
    0, 0, 0, 0, 0, 0, 0, 12, 12, 12, 13, 13, 13, 13, 0, 12, 0, 13, 0, 0,  // 0-19
    0, 0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,          // 20-39
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0};                                        // 40-49
// Move 41's entries are -1 in both voice tables, so its only voice is the counted one played in
// the move script.
inline constexpr int kTolvarMoveVoiceA[46] = {
    0, 0, 0, 2, 2, 2, 0, 4, 4, 4, 6, 6, 6, 19, -1, 19, 2, 6, -1, -1,       // 0-19
    -1, -1, -1, 8, 19, 19, 19, 20, -1, -1, -1, -1, -1, -1, -1, 2, 4, 31, 32, -1,  // 20-39
    -1, -1, -1, -1, -1, -1};                                               // 40-45
inline constexpr int kTolvarMoveVoiceB[46] = {
    1, 1, 1, 3, 3, 3, 1, 5, 5, 5, 7, 7, 7, 7, -1, 7, 3, 7, -1, -1,         // 0-19
    -1, -1, -1, 8, 7, 7, 7, 20, -1, -1, -1, -1, -1, -1, -1, 2, 4, 31, 32, -1,     // 20-39
    -1, -1, -1, -1, -1, -1};                                               // 40-45

// The entry of `index` in a table, or `none` outside it.
template <std::size_t N>
constexpr int EntryOr(const int (&table)[N], int index, int none) {
  // Negative indices also give none.
  return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : none;
}

}  // namespace tolvar
