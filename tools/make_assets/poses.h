// Readable fighter sprites: every sprite number a fighter shows or takes boxes from gets one pose of its
// state (standing, walking, crouching, jumping, guarding, hit, knocked down, getting up, winning, a move's
// wind-up or its strike), found from the fighter's own row lists, and its hurt, push and attack boxes are
// taken from the figure that pose draws.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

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
  int duration = 0;  // the move runs through frames 1 .. duration - 1
  Stance stance = Stance::kStanding;
  Reach reach = Reach::kMid;
  int attackRow = -1;                   // attack boxes from this frame-table row, at the move frame
  std::span<const int> attackSprites;   // ... or from this sequence (entry = move frame)
  std::vector<std::pair<int, int>> strikeFrames;  // frames that strike; none given: the sequence's middle
  std::vector<int> rows;                     // other rows the move shows or takes boxes from
  std::vector<std::span<const int>> sequences;  // other sequences it shows or takes boxes from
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
  std::vector<MoveArt> moves;
  std::vector<RowLength> lengths;  // read from the fighter's own tables
  std::vector<CueSprite> cues;
  std::vector<int> effectRows;  // rows the moves lay effect layers over
};

// The row lists of a fighter; a fighter without its own lists stands in every sprite.
FighterRows RowListsOf(const FighterArt& f);
FighterRows TolvarRowLists();
FighterRows SennitRowLists();
FighterRows MirrakRowLists();
FighterRows GarvinRowLists();
FighterRows MallekRowLists();
FighterRows TisselRowLists();  // the pair's second figure
FighterRows OstrelRowLists();

// The pose of every sprite number (kSprites entries); the frame table gives the sprites of row sources. A
// sprite claimed by two lists keeps the first (the basic states come first).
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

// The sprite picture (stored at half size): the figure in the pose, the sprite number small in a corner.
Canvas PosePicture(const FighterArt& f, int sprite, const SpritePose& pose, Rgb colour);

}  // namespace assets
