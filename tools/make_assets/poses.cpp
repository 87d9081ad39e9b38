#include "tools/make_assets/poses.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/camera.h"
#include "common/fighter_record.h"
#include "common/top_bar.h"
#include "tools/make_assets/fighters.h"
#include "tools/make_assets/tree.h"

namespace assets {
namespace {

// A figure in units of a hundredth of its height (as ScaleOf gives them in stage pixels): x from the
// centre line (positive in front of a fighter facing right), y from the top of the sprite rectangle, the
// feet at 100.
struct Rect {
  double l = 0, t = 0, r = 0, b = 0;
  bool Empty() const { return r <= l || b <= t; }
};

struct Figure {
  Rect head, torso;
  Rect legs[2];
  Rect arms[2];  // the back arm, then the front arm
  Rect strike;   // the striking limb's end: fist, foot or blade (empty when none)
  Rect guard;    // the guarding forearms (empty when none)
  bool flash = false;  // drawn lighter: a hit
};

Rect Moved(Rect a, double dx, double dy) { return {a.l + dx, a.t + dy, a.r + dx, a.b + dy}; }

Rect Mix(const Rect& a, const Rect& b, double t) {
  return {a.l + (b.l - a.l) * t, a.t + (b.t - a.t) * t, a.r + (b.r - a.r) * t, a.b + (b.b - a.b) * t};
}

Figure Mix(const Figure& a, const Figure& b, double t) {
  Figure m = a;
  m.head = Mix(a.head, b.head, t);
  m.torso = Mix(a.torso, b.torso, t);
  for (int i = 0; i < 2; ++i) {
    m.legs[i] = Mix(a.legs[i], b.legs[i], t);
    m.arms[i] = Mix(a.arms[i], b.arms[i], t);
  }
  return m;
}

Figure Shifted(Figure f, double dx, double dy) {
  for (Rect* r : {&f.head, &f.torso, &f.legs[0], &f.legs[1], &f.arms[0], &f.arms[1], &f.strike, &f.guard}) {
    if (!r->Empty()) *r = Moved(*r, dx, dy);
  }
  return f;
}

// The top of the standing head: no pose on the ground reaches higher (a raised fist or an overhead wind-up
// stops at its height), so a figure is never taller on the ground than standing.
constexpr double kHeadTop = 9;

Figure Standing(int phase) {
  const double d = (phase / 2) % 2;  // a slow breath: the upper body sinks a little every other step
  Figure f;
  f.head = {-6, kHeadTop + d, 6, kHeadTop + 12 + d};
  f.torso = {-8, 22 + d, 8, 58};
  f.legs[0] = {-8, 58, -2, 100};
  f.legs[1] = {2, 58, 8, 100};
  f.arms[0] = {-12, 24 + d, -8, 52};
  f.arms[1] = {8, 24 + d, 12, 52};
  return f;
}

Figure Crouched() {
  Figure f;
  f.head = {-6, 39, 6, 51};
  f.torso = {-10, 52, 10, 80};
  f.legs[0] = {-13, 80, -1, 100};
  f.legs[1] = {1, 80, 13, 100};
  f.arms[0] = {-14, 54, -10, 76};
  f.arms[1] = {10, 54, 14, 76};
  return f;
}

Figure Jumping(int phase) {
  Figure f;
  f.head = {-6, 20, 6, 32};
  f.torso = {-8, 33, 8, 66};
  if (phase == 0) {  // rising: knees drawn up, arms up
    f.legs[0] = {-12, 66, -2, 82};
    f.legs[1] = {2, 66, 14, 78};
    f.arms[0] = {-12, 10, -8, 36};
    f.arms[1] = {8, 10, 12, 36};
  } else {  // falling: legs reaching for the floor, arms out
    f.legs[0] = {-9, 66, -3, 98};
    f.legs[1] = {3, 66, 9, 94};
    f.arms[0] = {-18, 36, -8, 42};
    f.arms[1] = {8, 36, 18, 42};
  }
  return f;
}

Figure ByStance(Stance s) {
  switch (s) {
    case Stance::kCrouching: return Crouched();
    case Stance::kAir: return Jumping(0);
    case Stance::kStanding: break;
  }
  return Standing(0);
}

// Across, a unit is a hundredth of the sprite's height up to 448 pixels (the 480 x 448 rectangles; dunmor's
// taller one is drawn as broad as those): the figure's breadth and its reach, which the fights are spaced by.
constexpr int kBroadestFigure = 448;  // stage pixels

// The room a standing figure has above the floor, in stage pixels: as the battle camera frames fighters on
// the ground (not zoomed, its view as low as it goes), up to kBarClearance pixels below the top bar's name
// plates and frame counter, so they read over a fighter standing under them. Jumps still rise into the bar.
constexpr int kBarClearance = 4;
constexpr int RoomBelowTopBar() {
  const float viewTop = std::min(kGroundY - kCameraFeetBelowTop, kCameraYMax);
  const int words = std::max(
      {kNamePlateAreas[0].y2, kNamePlateAreas[1].y2, kFpsUnitsArea.y2, kFpsTensArea.y2, kFpsLabelArea.y2});
  return kGroundY - static_cast<int>(viewTop) - words - kBarClearance;
}
// The tallest sprite height a figure is measured by down: its standing height then fills the room.
constexpr int kTallestFigure = static_cast<int>(RoomBelowTopBar() * 100 / (100 - kHeadTop));  // stage pixels
static_assert(kTallestFigure >= kCharacterSpriteSizes[kCharacterTolvar].height,
              "the shortest figure keeps its proportions");

// Stage pixels per unit, across and down: a figure too tall for the room keeps its breadth and its reach.
struct Scale {
  double x, y;
};
Scale ScaleOf(const FighterArt& f) {
  return {std::min(f.spriteHeight, kBroadestFigure) / 100.0,
          std::min(f.spriteHeight, kTallestFigure) / 100.0};
}
// The figure stands on the sprite rectangle's bottom edge: its top in stage pixels from the rectangle's.
double TopOf(const FighterArt& f) { return f.spriteHeight - 100 * ScaleOf(f).y; }

// The reach of a strike in units, kept inside the sprite rectangle.
double ReachOf(const FighterArt& f) { return std::min(38.0, (f.spriteWidth / 2.0 - 4) / ScaleOf(f).x); }

Figure Attacking(const FighterArt& art, const SpritePose& p) {
  Figure f = ByStance(p.stance);
  const double reach = ReachOf(art);
  const double chest = f.torso.t;
  switch (p.reach) {
    case Reach::kMid:  // a straight punch at chest height
      f.arms[1] = {8, chest + 8, reach - 6, chest + 16};
      f.strike = {reach - 8, chest + 6, reach, chest + 20};
      break;
    case Reach::kLow:  // a sweep along the floor
      f.legs[1] = {2, 86, reach - 6, 96};
      f.strike = {reach - 8, 84, reach, 98};
      break;
    case Reach::kHigh:  // an overhead chop: the arm up and forward, the blade coming down in front
      f.arms[1] = {6, chest - 10, reach - 10, chest - 4};
      f.strike = {reach - 12, chest - 12, reach - 4, chest + 40};
      break;
  }
  return f;
}

Figure WindingUp(const SpritePose& p) {
  Figure f = ByStance(p.stance);
  const double chest = f.torso.t;
  switch (p.reach) {
    case Reach::kMid: f.arms[1] = {-18, chest + 6, -8, chest + 14}; break;
    case Reach::kLow: f.legs[1] = {2, 64, 14, 80}; break;
    case Reach::kHigh: f.arms[1] = {-4, chest - 13, 2, chest + 2}; break;  // standing, up to the head's top
  }
  return f;
}

// Knocked back from the front: the head and chest thrown back over the legs.
Figure Recoiling() {
  Figure f = Standing(0);
  f.head = {-18, 13, -6, 25};
  f.torso = {-14, 25, 2, 58};
  f.arms[0] = {-26, 24, -14, 30};
  return f;
}

// Tumbling: the body lies across the air, head away from the opponent.
Figure Tumbling() {
  Figure f;
  f.torso = {-20, 50, 14, 66};
  f.head = {-33, 50, -21, 62};
  f.legs[0] = {14, 44, 40, 52};
  f.legs[1] = {14, 58, 38, 66};
  f.arms[0] = {-18, 40, -12, 50};
  f.arms[1] = {-6, 66, 0, 76};
  return f;
}

// Flat on the floor (lift units above it), head away from the opponent.
Figure Lying(double lift) {
  Figure f;
  f.torso = {-24, 86 - lift, 10, 100 - lift};
  f.head = {-37, 87 - lift, -25, 99 - lift};
  f.legs[0] = {10, 90 - lift, 42, 96 - lift};
  f.legs[1] = {10, 95 - lift, 40, 100 - lift};
  f.arms[0] = {-20, 82 - lift, 0, 86 - lift};
  return f;
}

Figure FigureOf(const FighterArt& art, const SpritePose& p) {
  switch (p.pose) {
    case Pose::kStand: return Standing(p.phase);
    case Pose::kWalk: {
      static constexpr double kStride[6] = {-7, -3, 2, 7, 3, -2};
      const double s = kStride[p.phase % 6];
      Figure f = Standing(0);
      f.legs[0] = {-4 - s, 58, 2 - s, 100};
      f.legs[1] = {-2 + s, 58, 4 + s, 100};
      f.arms[0] = Moved(f.arms[0], s / 2, 0);
      f.arms[1] = Moved(f.arms[1], -s / 2, 0);
      return f;
    }
    case Pose::kCrouch: return p.phase == 0 ? Crouched() : Mix(Standing(0), Crouched(), 0.5);
    case Pose::kJump: return Jumping(p.phase);
    case Pose::kGuard: {
      Figure f = Standing(0);
      f.arms[1] = {8, 22, 12, 40};
      f.guard = {12, 18, 20, 56};
      return f;
    }
    case Pose::kCrouchGuard: {
      Figure f = Crouched();
      f.guard = {13, 48, 21, 82};
      return f;
    }
    case Pose::kAirGuard: {
      Figure f = Jumping(0);
      f.guard = {12, 28, 20, 64};
      return f;
    }
    case Pose::kHit: {
      Figure f = Recoiling();
      f.arms[1] = {2, 16, 6, 34};
      f.flash = true;
      return f;
    }
    case Pose::kCrouchHit: {
      Figure f = Shifted(Crouched(), -6, 0);
      f.legs[0] = Moved(f.legs[0], 6, 0);
      f.legs[1] = Moved(f.legs[1], 6, 0);
      f.head = Moved(f.head, -6, 2);
      f.flash = true;
      return f;
    }
    case Pose::kAirHit: {
      Figure f = Tumbling();
      f.flash = true;
      return f;
    }
    case Pose::kKnockdown: return Lying(p.phase == 0 ? 6 : 0);
    case Pose::kGetUp: {  // on one knee
      Figure f;
      f.head = {-6, 40, 6, 52};
      f.torso = {-9, 52, 9, 80};
      f.legs[0] = {-12, 80, 2, 100};
      f.legs[1] = {4, 86, 18, 100};
      f.arms[0] = {-13, 56, -9, 78};
      f.arms[1] = {9, 60, 13, 84};
      return f;
    }
    case Pose::kWin: {  // the front fist raised as high as the head
      Figure f = Standing(0);
      f.arms[1] = {8, kHeadTop + 2, 12, 30};
      f.strike = {7, kHeadTop, 13, kHeadTop + 6};
      return f;
    }
    case Pose::kIntro: {  // fists up, ready
      Figure f = Standing(0);
      f.arms[0] = {4, 30, 14, 35};
      f.arms[1] = {8, 26, 18, 31};
      return f;
    }
    case Pose::kMove: {  // leaning into a dash
      Figure f = ByStance(p.stance);
      f = Shifted(f, 0, 0);
      f.head = Moved(f.head, 10, 4);
      f.torso = {f.torso.l - 2, f.torso.t + 4, f.torso.r + 4, f.torso.b};
      if (p.stance == Stance::kStanding) {
        f.legs[0] = {-18, 58, -10, 100};
        f.legs[1] = {8, 58, 16, 100};
      }
      f.arms[0] = {-20, 30, -8, 36};
      f.arms[1] = {-16, 38, -6, 44};
      return f;
    }
    case Pose::kWindup: return WindingUp(p);
    case Pose::kAttack: return Attacking(art, p);
  }
  return Standing(0);
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.l, b.l), std::min(a.t, b.t), std::max(a.r, b.r), std::max(a.b, b.b)};
}

BoxRect InPixels(const FighterArt& art, const Rect& r) {
  const Scale s = ScaleOf(art);
  auto px = [](double v, double unit, double from = 0) {
    const double p = from + v * unit;
    return static_cast<int>(p + (p < 0 ? -0.5 : 0.5));
  };
  const double top = TopOf(art);
  return {px(r.l, s.x), px(r.t, s.y, top), px(r.r, s.x), px(r.b, s.y, top)};
}

// Drawn at half size: stage x from the centre line -> picture column, stage y -> picture row. A part the
// pose lacks (an empty rectangle) draws nothing.
struct Pen {
  Canvas* c;
  const FighterArt* art;
  void Fill(const Rect& r, uint8_t colour) const {
    if (r.Empty()) return;
    const Scale s = ScaleOf(*art);
    const double top = TopOf(*art);
    const int x1 = static_cast<int>((art->spriteWidth / 2.0 + r.l * s.x) / 2);
    const int x2 = static_cast<int>((art->spriteWidth / 2.0 + r.r * s.x) / 2);
    const int y1 = static_cast<int>((top + r.t * s.y) / 2), y2 = static_cast<int>((top + r.b * s.y) / 2);
    c->Fill(x1, y1, std::max(1, x2 - x1), std::max(1, y2 - y1), colour);
  }
  // The disc inside the rectangle, which a figure drawn lower than broad makes lower than wide.
  void Disc(const Rect& r, uint8_t colour) const {
    if (r.Empty()) return;
    const Scale s = ScaleOf(*art);
    const int cx = static_cast<int>((art->spriteWidth / 2.0 + (r.l + r.r) / 2 * s.x) / 2);
    const int cy = static_cast<int>((TopOf(*art) + (r.t + r.b) / 2 * s.y) / 2);
    const double across = std::min((r.r - r.l) * s.x, (r.b - r.t) * s.y);
    c->Disc(cx, cy, std::max(1, static_cast<int>(across / 4)), colour);
  }
};

}  // namespace

PoseBoxes BoxesOf(const FighterArt& art, const SpritePose& pose) {
  const Figure f = FigureOf(art, pose);
  PoseBoxes boxes;
  Rect upper = Union(f.head, f.torso);
  upper = Union(upper, f.arms[0]);
  if (pose.pose != Pose::kAttack) upper = Union(upper, f.arms[1]);
  boxes.hurt.push_back(InPixels(art, upper));
  boxes.hurt.push_back(InPixels(art, Union(f.legs[0], f.legs[1])));
  if (pose.pose == Pose::kAttack) boxes.hurt.push_back(InPixels(art, pose.reach == Reach::kLow ? f.legs[1] : f.arms[1]));
  // The push box: the trunk from the torso down, at least as wide as the torso.
  Rect trunk = Union(f.torso, Union(f.legs[0], f.legs[1]));
  trunk.l = std::max(trunk.l, f.torso.l - 2);
  trunk.r = std::min(trunk.r, f.torso.r + 2);
  boxes.body = InPixels(art, trunk);
  boxes.hasAttack = pose.pose == Pose::kAttack;
  if (boxes.hasAttack) {
    // The limb's outer half and its fist, foot or blade.
    const Rect& limb = pose.reach == Reach::kLow ? f.legs[1] : f.arms[1];
    Rect hit = Union(f.strike, {(limb.l + limb.r) / 2, limb.t, limb.r, limb.b});
    boxes.attack = InPixels(art, hit);
  }
  return boxes;
}

namespace {

// The figure in its colours: back limbs dark behind the body, front limbs light before it, the guard and the
// striking end in their own colours, and the eye (when `eye`) marking the way it faces.
Canvas FigurePicture(const FighterArt& art, const Figure& f, Rgb colour, bool eye) {
  Canvas c(art.spriteWidth / 2, art.spriteHeight / 2);
  const Rgb skin = f.flash ? Tint(colour, 1.45) : colour;
  const Rgb dark = Tint(skin, 0.55), light = Tint(skin, 1.3);
  const uint8_t body = c.Colour(skin.r, skin.g, skin.b);
  const uint8_t back = c.Colour(dark.r, dark.g, dark.b);
  const uint8_t front = c.Colour(light.r, light.g, light.b);
  const uint8_t strike = c.Colour(255, 235, 90);
  const uint8_t guard = c.Colour(120, 210, 255);
  const Pen pen{&c, &art};
  pen.Fill(f.arms[0], back);
  pen.Fill(f.legs[0], back);
  pen.Fill(f.torso, body);
  pen.Disc(f.head, body);
  pen.Fill(f.legs[1], front);
  pen.Fill(f.arms[1], front);
  if (!f.guard.Empty()) pen.Fill(f.guard, guard);
  if (!f.strike.Empty()) pen.Fill(f.strike, strike);
  if (eye && !f.head.Empty()) {
    const Rect e{f.head.r - 4, f.head.t + 3, f.head.r - 2, f.head.t + 5};
    pen.Fill(e, back);
  }
  return c;
}

// A thrown body facing its thrower, in the four steps the throw-placement table cycles through: caught and
// bent back, swung off its feet, turned over, slammed flat. It stands on the picture's bottom edge (the
// thrower's feet) and rises no higher than a standing head.
Figure Thrown(int step) {
  switch (step % 4) {
    case 0: {
      Figure f = Recoiling();
      f.arms[1] = {2, 30, 14, 36};  // held out to the thrower's grip
      return f;
    }
    case 1: {  // swung up: leaning right back, the feet off the floor and towards the thrower
      Figure f;
      f.head = {-32, 30, -20, 42};
      f.torso = {-22, 34, -2, 56};
      f.legs[0] = {-4, 50, 20, 58};
      f.legs[1] = {-4, 58, 24, 66};
      f.arms[0] = {-34, 16, -28, 32};
      f.arms[1] = {-8, 24, -2, 36};
      return f;
    }
    case 2: {  // turned over high across the thrower, head down behind
      Figure f = Shifted(Tumbling(), 0, -20);
      f.head = Moved(f.head, 0, 10);
      return f;
    }
    default: return Lying(0);  // slammed flat on the floor
  }
}

}  // namespace

Canvas PosePicture(const FighterArt& art, int /*sprite*/, const SpritePose& pose, Rgb colour) {
  return FigurePicture(art, FigureOf(art, pose), colour,
                       pose.pose != Pose::kKnockdown && pose.pose != Pose::kAirHit);
}

Canvas ThrownPicture(const FighterArt& art, int step, Rgb colour) {
  return FigurePicture(art, Thrown(step), colour, step % 4 == 0);
}

FighterTables TablesOf(const FighterArt& f) {
  switch (f.id) {
    case 0: return TolvarTables();
    case 1: return PellowTables();
    case 2: return SennitTables();
    case 3: return DunmorTables();
    case 4: return MirrakTables();
    case 5: return MallekTables();
    case 6: return OstrelTables();
    case 7: return GarvinTables();
    default: return {};
  }
}

FighterRows RowListsOf(const FighterArt& f) {
  FighterRows lists;
  switch (f.id) {
    case 0: lists = TolvarRowLists(); break;
    case 1: lists = PellowRowLists(); break;
    case 2: lists = SennitRowLists(); break;
    case 3: lists = DunmorRowLists(); break;
    case 4: lists = MirrakRowLists(); break;
    case 5: lists = MallekRowLists(); break;
    case 6: lists = OstrelRowLists(); break;
    case 7: lists = GarvinRowLists(); break;
    case -1: return TisselRowLists();
    default: break;
  }
  AddTables(TablesOf(f), &lists);
  return lists;
}

void ApplyRowSprites(const FighterRows& lists, std::vector<int32_t>* frameTable) {
  constexpr size_t kPlane = static_cast<size_t>(kSprites) * kFrameColumns;
  int32_t* sprite = frameTable->data() + 2 * kPlane;
  for (const RowSprites& r : lists.rows) {
    if (r.sprites.empty()) continue;
    // The row's own cells, read on into the next rows where the row is longer than 100 frames.
    const size_t start = static_cast<size_t>(r.row) * kFrameColumns;
    for (size_t k = 0; start + k < kPlane && sprite[start + k] == r.row; ++k) {
      const size_t n = r.sprites.size();
      sprite[start + k] = r.sprites[r.loop ? k % n : std::min(k, n - 1)];
    }
  }
}

std::vector<SpritePose> SpritePoses(const FighterRows& lists, const std::vector<int32_t>& frameTable) {
  std::vector<std::optional<SpritePose>> book(kSprites);
  auto claim = [&](int sprite, const SpritePose& p) {
    if (sprite >= 0 && sprite < kSprites && !book[sprite]) book[sprite] = p;
  };
  for (const auto& [sprite, pose] : lists.sprites) claim(sprite, pose);
  constexpr size_t kPlane = static_cast<size_t>(kSprites) * kFrameColumns;
  auto cell = [&](int row, int column) {
    const size_t i = static_cast<size_t>(row) * kFrameColumns + column;
    return row >= 0 && i < kPlane ? frameTable[2 * kPlane + i] : -1;
  };
  // The frames a move reaches on a row: its duration, else up to the row's end marker.
  auto lastFrame = [&](const MoveArt& m, int row) {
    if (m.duration > 0) return m.duration - 1;
    int frame = 0;
    while (frame + 1 < 5 * kFrameColumns && cell(row, frame + 1) >= 0) ++frame;
    return frame;
  };
  // Strikes first, then the basic states' rows, the rows the moves show, the wind-ups and whatever else
  // the moves take boxes from: a sprite number two moves share keeps the pose that shows most.
  auto poseOf = [](const MoveArt& m, Pose p) { return SpritePose{p, m.stance, m.reach, 0}; };
  auto attacks = [](const MoveArt& m) { return m.attackRow >= 0 || !m.attackSprites.empty(); };
  auto sequenceAt = [](const MoveArt& m, int frame) {
    return m.attackSprites[std::min(static_cast<size_t>(frame), m.attackSprites.size() - 1)];
  };
  // A sequence strikes on the move's strike frames, or on its middle third of sprites when it gives none.
  auto strikes = [&](const MoveArt& m, int frame) {
    if (!m.strikeFrames.empty()) {
      return std::any_of(m.strikeFrames.begin(), m.strikeFrames.end(),
                         [frame](const auto& w) { return frame >= w.first && frame <= w.second; });
    }
    std::vector<int> order;
    for (int f = 1; f < m.duration; ++f) {
      if (std::find(order.begin(), order.end(), sequenceAt(m, f)) == order.end()) order.push_back(sequenceAt(m, f));
    }
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const auto i = std::find(order.begin(), order.end(), sequenceAt(m, frame)) - order.begin();
    return n <= 2 || (i >= n / 3 && i < n - n / 3);
  };
  for (const MoveArt& m : lists.moves) {
    // A row strikes on every frame: its frames show one sprite.
    for (int frame = 1; m.attackRow >= 0 && frame <= lastFrame(m, m.attackRow); ++frame) {
      claim(cell(m.attackRow, frame), poseOf(m, Pose::kAttack));
    }
    for (int frame = 1; !m.attackSprites.empty() && frame < m.duration; ++frame) {
      if (strikes(m, frame)) claim(sequenceAt(m, frame), poseOf(m, Pose::kAttack));
    }
  }
  // A basic state's row shows its pose in every cell up to its end marker.
  for (const auto& [row, pose] : lists.rowPoses) {
    for (int column = 0; column < 5 * kFrameColumns && cell(row, column) >= 0; ++column) claim(cell(row, column), pose);
  }
  for (const auto& [sprite, pose] : lists.stateSprites) claim(sprite, pose);
  for (const MoveArt& m : lists.moves) {
    for (int row : m.rows) {
      for (int frame = 1; frame <= lastFrame(m, row); ++frame) {
        claim(cell(row, frame), poseOf(m, attacks(m) ? Pose::kAttack : Pose::kMove));
      }
    }
  }
  for (const MoveArt& m : lists.moves) {
    for (int frame = 1; !m.attackSprites.empty() && frame < m.duration; ++frame) {
      claim(sequenceAt(m, frame), poseOf(m, Pose::kWindup));
    }
  }
  for (const MoveArt& m : lists.moves) {
    for (std::span<const int> sequence : m.sequences) {
      for (int sprite : sequence) claim(sprite, poseOf(m, attacks(m) ? Pose::kWindup : Pose::kMove));
    }
  }
  std::vector<SpritePose> out(kSprites);
  for (int s = 0; s < kSprites; ++s) out[s] = book[s].value_or(SpritePose{});
  return out;
}

}  // namespace assets
