// Readable fighter sprites: every sprite number a fighter shows or takes boxes from gets one pose of its
// state (standing, walking, crouching, jumping, guarding, hit, knocked down, getting up, winning, a move's
// wind-up or its strike), found from the fighter's own row lists, and its hurt, push and attack boxes are
// taken from the figure that pose draws.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fighters/common/basic_state.h"
#include "fighters/common/move_tables.h"
#include "tools/make_assets/canvas.h"
#include "tools/make_assets/roster.h"

namespace assets {

enum class Pose : uint8_t {
  kStand,
  kWalk,
  kCrouch,
  kJump,
  kGuard,
  kCrouchGuard,
  kAirGuard,
  kHit,
  kCrouchHit,
  kAirHit,
  kKnockdown,
  kGetUp,
  kWin,
  kIntro,
  kMove,    // a move that does not strike (a dash, a taunt): leaning forward
  kWindup,  // a frame of an attack before or after its strike: the limb drawn back
  kAttack,  // the strike: the limb out, and the only pose with attack boxes
};

enum class Stance : uint8_t { kStanding, kCrouching, kAir };
enum class Reach : uint8_t { kMid, kLow, kHigh };  // where the strike lands: mid, low (a sweep), overhead

struct SpritePose {
  Pose pose = Pose::kStand;
  Stance stance = Stance::kStanding;
  Reach reach = Reach::kMid;
  int phase = 0;  // step of a cycle (breathing, walking) or of a fall, so loops visibly move
};

// A basic-state row whose cells show the sprites the fighter's boxes take in that state: cell k shows
// sprites[k] (a looping row repeats the list, any other holds its last sprite).
struct RowSprites {
  int row;
  std::vector<int> sprites;
  bool loop;
};

// One move as the tree draws it: where its sprites come from and which of its frames strike.
struct MoveArt {
  int move = 0;
  int duration = 0;  // the move runs through frames 1 .. duration - 1; 0: up to its rows' end markers
  Stance stance = Stance::kStanding;
  Reach reach = Reach::kMid;
  int attackRow = -1;                   // attack boxes from this frame-table row, at the move frame
  std::span<const int> attackSprites;   // ... or from this sequence (entry = move frame)
  std::vector<std::pair<int, int>> strikeFrames;  // frames that strike; none given: the sequence's middle
  std::vector<int> rows;                     // other rows the move shows or takes boxes from
  std::vector<std::span<const int>> sequences;  // other sequences it shows or takes boxes from
};

// A move as a fighter's tables give it: the rows or sequences it shows and takes its boxes from, and where
// its attack boxes come from (none: it hits through attack objects, a grab or not at all).
struct MoveShown {
  int move = 0;
  int duration = 0;  // as MoveArt's
  std::optional<MoveBoxSource> attackBoxes;
  std::vector<int> rows;
  std::vector<std::span<const int>> sequences;
};

// A move shown from one row.
inline MoveShown ShownOnRow(int move, int row) {
  MoveShown m;
  m.move = move;
  m.rows = {row};
  return m;
}

struct FighterTables;
// Moves 0 .. count - 1 on the rows `rowOf` gives (those without a row left out), each with the attack boxes
// `attackBoxes` names for it.
void AddMovesOnTheirRows(FighterTables* tables, int count, int (*rowOf)(int),
                         std::span<const MoveBoxSource> attackBoxes);

// What the tree reads of a fighter's own tables to pose its sprites, the same way for every fighter: the
// rows of its basic states, the plain requests (which moves crouch or leave the ground), the attack rows
// (where a strike lands and on which frames) and its moves.
struct FighterTables {
  std::vector<BasicRows> basicRows;   // the boxes' rows and the drawing's, where they differ
  std::vector<int> rowOffsets = {0};  // every basic row again this many rows higher (a second form)
  std::span<const PlainRequest> plainRequests;
  std::vector<int> airMoves;          // moves in the air that no plain request names
  std::vector<std::span<const AttackRow>> attackRows;
  std::vector<MoveShown> moves;
};

// A frame-table row that must run another length than the usual one, because the fighter's moves are
// timed (or act) up to there.
struct RowLength {
  int row;
  int length;  // frames; a row longer than 100 frames reads on into the next rows
};

// A cell that shows another sprite than its row's, because a move script acts on that sprite number.
struct CueSprite {
  int row;
  int column;
  int sprite;
};

struct FighterRows {
  std::vector<RowSprites> rows;
  std::vector<std::pair<int, SpritePose>> sprites;  // the basic states' sprites
  // The basic states from the fighter's tables, posed after the strikes (a sprite a strike shares keeps its
  // attack box): their rows, every sprite they show, and sprites they show straight from the box table.
  std::vector<std::pair<int, SpritePose>> rowPoses;
  std::vector<std::pair<int, SpritePose>> stateSprites;
  std::vector<MoveArt> moves;
  std::vector<RowLength> lengths;  // read from the fighter's own tables
  std::vector<CueSprite> cues;
  std::vector<int> effectRows;  // rows the moves lay effect layers over
};

// The row lists of a fighter: its basic states and moves posed from its tables, and what its own lists add.
FighterRows RowListsOf(const FighterArt& f);
// The tables of a fighter (none for the pair's second figure, whose lists name its moves).
FighterTables TablesOf(const FighterArt& f);
// Every basic state's row and every move of the tables posed: rows and moves the lists do not hold yet;
// and the rows timed past the usual length as AddTimedRows gives them.
void AddTables(const FighterTables& tables, FighterRows* lists);
// The rows every fighter shows by a timer rather than loop, raised by `offset`, where the lists give them
// no length yet: the knock-down row for the whole knock-down and the guard crush's stagger rows (reaction
// kStaggerReaction) for its hit-stun.
void AddTimedRows(int knockdownRow, std::span<const HitReactionRows> reactions, int offset,
                  FighterRows* lists);

// Each fighter's tables and its own lists (cues, lengths, effect rows, sprites of its own).
FighterTables TolvarTables();
FighterTables PellowTables();
FighterTables SennitTables();
FighterTables DunmorTables();
FighterTables MirrakTables();
FighterTables MallekTables();
FighterTables OstrelTables();
FighterTables GarvinTables();
FighterRows TolvarRowLists();
FighterRows PellowRowLists();
FighterRows SennitRowLists();
FighterRows DunmorRowLists();
FighterRows MirrakRowLists();
FighterRows GarvinRowLists();
FighterRows MallekRowLists();
FighterRows TisselRowLists();  // the pair's second figure
FighterRows OstrelRowLists();

// The pose of every sprite number (kSprites entries); the frame table gives the sprites of row sources. A
// sprite claimed by two lists keeps the first: a fighter's own basic-state sprites, then the strikes, the
// basic states of its tables, the rows its moves show, the wind-ups and the rest its moves take boxes from.
std::vector<SpritePose> SpritePoses(const FighterRows& lists, const std::vector<int32_t>& frameTable);

// The basic-state rows rewritten to show their sprites, in a frame table of [3][500][100].
void ApplyRowSprites(const FighterRows& lists, std::vector<int32_t>* frameTable);

struct BoxRect {
  int left, top, right, bottom;  // stage pixels: x from the centre line facing right, y from the top
};

// The boxes a pose gives: hurt boxes (head and torso, legs, the striking limb), the push box and, for a
// strike, the attack box on the limb's reach.
struct PoseBoxes {
  std::vector<BoxRect> hurt;
  BoxRect body;
  bool hasAttack;
  BoxRect attack;
};

PoseBoxes BoxesOf(const FighterArt& f, const SpritePose& pose);

// The sprite picture (stored at half size): the figure in the pose and nothing else. The sprite's number is
// not written on it: in a fight it read as a counter by the fighter's head.
Canvas PosePicture(const FighterArt& f, int sprite, const SpritePose& pose, Rgb colour);

// A thrown fighter's picture for step 0-3 of a throw (caught, swung up, turned over, slammed), in the
// fighter's own sprite size and colours, facing its thrower; nothing else is drawn on it.
Canvas ThrownPicture(const FighterArt& f, int step, Rgb colour);

}  // namespace assets
