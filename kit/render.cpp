// The software renderer: drawing state, stretched and four-corner pictures, rectangles, the screen negative
// and coverage masks for text, all into the one framebuffer.
//
// Every draw works a row at a time: the visible part of a row is sampled into a span of source pixels
// (nearest neighbour, stepped in exact integers or fixed per-row values, never divided per pixel), then one
// span kernel (span.cpp) combines it with the framebuffer under the blend mode, opacity and brightness.
// Everything is drawn on the thread that calls: a whole frame costs a few percent of one core, and sharing
// its rows with other threads saved nothing once the machine had other work.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "kit/cover.h"
#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/picture_store.h"
#include "kit/span.h"

using kit::BlendSpan;

namespace {

struct DrawState {
  int mode = kBlendNone;
  int value = 255;
  int bright[3] = {255, 255, 255};  // red, green, blue
  int clipX1 = 0, clipY1 = 0, clipX2 = kScreenWidth, clipY2 = kScreenHeight;
  int colourKey = -1;
};

DrawState state;

// Blend mode none draws like alpha at full opacity. A pixel with partial mask alpha is therefore blended by
// its mask there too: glows and antialiased edges keep their soft rim instead of turning into solid blocks.
kit::Blend CurrentBlend(bool useAlpha) {
  kit::Blend b;
  b.additive = state.mode == kBlendAdd;
  b.opacity = state.mode == kBlendNone ? 255 : state.value;
  b.useAlpha = useAlpha;
  std::copy(state.bright, state.bright + 3, b.bright);
  b.visible = b.opacity > 0;
  b.plainCopy = !b.additive && !useAlpha && b.opacity == 255 && b.bright[0] == 255 && b.bright[1] == 255 &&
                b.bright[2] == 255;
  return b;
}

constexpr int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

uint32_t* Row(int y) { return kit::Pixels() + static_cast<size_t>(y) * kScreenWidth; }

// One axis of a stretched draw: which screen pixels show and which source pixel each shows. Source index
// of screen offset k (0 <= k < span) is floor((2k + 1) * size / (2 * span)), the nearest neighbour of the
// pixel's centre; it is stepped with an exact remainder, so no pixel needs a division.
struct AxisMap {
  int first = 0;  // first visible screen coordinate
  int count = 0;  // visible pixels
  bool contiguous = false;  // the indexes run size-for-size upward, so a row is a straight copy
};

AxisMap MapAxis(int a1, int a2, int size, int clipLo, int clipHi, int* indices) {
  AxisMap m;
  const bool reversed = a1 > a2;
  const int64_t lo = std::min<int64_t>(a1, a2), span = std::abs(int64_t{a2} - a1);
  const int64_t first = std::max<int64_t>(lo, clipLo), end = std::min<int64_t>(lo + span, clipHi);
  if (span == 0 || size <= 0 || first >= end) return m;
  m.first = static_cast<int>(first);
  m.count = static_cast<int>(end - first);
  const int64_t denominator = 2 * span;
  const int64_t numerator = (2 * (first - lo) + 1) * size;
  int64_t q = numerator / denominator, r = numerator % denominator;
  const int64_t stepQ = 2 * int64_t{size} / denominator, stepR = 2 * int64_t{size} % denominator;
  for (int k = 0; k < m.count; ++k) {
    indices[k] = static_cast<int>(reversed ? size - 1 - q : q);
    q += stepQ;
    r += stepR;
    if (r >= denominator) {
      r -= denominator;
      ++q;
    }
  }
  m.contiguous = !reversed && span == size;
  return m;
}

// The screen coordinates [from, to) of one axis of a stretched draw (as MapAxis maps it) whose pixels may
// show source indices lo..hi, with a pixel to spare at each end.
struct ScreenRange {
  int from = 0, to = 0;
};

ScreenRange ScreenRangeOf(int a1, int a2, int size, int lo, int hi) {
  const bool reversed = a1 > a2;
  const double start = std::min(a1, a2), span = std::abs(static_cast<double>(a2) - a1);
  if (reversed) {
    const int flipped = size - 1 - hi;
    hi = size - 1 - lo;
    lo = flipped;
  }
  // Screen offset k shows floor((2k + 1) * size / (2 * span)): index lo from k = (2 span lo - size) / 2 size
  // on, index hi up to k = (2 span (hi + 1) - size) / 2 size.
  const double first = std::floor((2 * span * lo - size) / (2.0 * size)) - 1;
  const double end = std::ceil((2 * span * (hi + 1) - size) / (2.0 * size)) + 1;
  ScreenRange r;
  r.from = static_cast<int>(std::clamp(start + first, double{INT32_MIN}, double{INT32_MAX}));
  r.to = static_cast<int>(std::clamp(start + end, double{INT32_MIN}, double{INT32_MAX}));
  return r;
}

alignas(16) uint32_t spanBuffer[kScreenWidth];
alignas(16) uint32_t rowSpans[kit::kAffineBatch][kScreenWidth];

// Additive draws sample a copy of the picture with the draw's brightness and alpha already applied, so
// combining is one saturating add a pixel. A copy is made when one draw covers at least as many pixels
// as the picture has, or when a picture is drawn again the way it was drawn lately (a stage layer, a glow
// held over frames); the copies kept are bounded, the least lately used going first.
struct PremultipliedKey {
  uint64_t serial = 0;
  int opacity = 0;
  int bright[3] = {0, 0, 0};
  bool useAlpha = false;

  bool operator==(const PremultipliedKey& o) const {
    return serial == o.serial && opacity == o.opacity && useAlpha == o.useAlpha && bright[0] == o.bright[0] &&
           bright[1] == o.bright[1] && bright[2] == o.bright[2];
  }
};

// A rectangle of picture pixels, inclusive; empty when x1 < x0.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

// A copy's rows are made as draws first need them, so a large picture of which a frame shows a part (a
// stage layer) costs that part in the frame that makes the copy.
struct PremultipliedCopy {
  PremultipliedKey key;
  std::unique_ptr<uint32_t[]> pixels;
  size_t size = 0;
  std::vector<uint8_t> made;  // by row
  int rowsLeft = 0;
  PixelBox found;  // where the rows made so far add anything: their pixels that are not 0
  uint64_t lastUse = 0;
};

// Rows of a copy made by one stretched draw at most; the rest of what it shows it combines from the
// picture, so no frame pays for a whole large layer at once.
constexpr int kRowsMadePerDraw = 64;

// Makes the rows of a copy that a draw samples (rows[0 .. count - 1], up to kRowsMadePerDraw of them; all
// of them when rows is null) and gives the box outside which the copy adds nothing: all of it while some
// rows are still to be made. What the blend adds to black is what it adds: a row is the picture's row
// drawn additively onto zeros.
PixelBox MakeRows(PremultipliedCopy* copy, const kit::Picture& p, const kit::Blend& b, const int* rows, int count) {
  kit::Blend onto = b;
  onto.premultiplied = false;
  auto make = [&](int y) {
    if (y < 0 || y >= p.h || copy->made[y]) return;
    uint32_t* out = copy->pixels.get() + static_cast<size_t>(y) * p.w;
    std::fill(out, out + p.w, 0u);
    BlendSpan(out, p.pixels.data() + static_cast<size_t>(y) * p.w, p.w, onto);
    copy->made[y] = 1;
    --copy->rowsLeft;
    uint32_t any = 0;
    for (int x = 0; x < p.w; ++x) any |= out[x];  // a whole row at a time, most rows being all one or the other
    if (any == 0) return;
    int first = 0, last = p.w - 1;
    while (out[first] == 0) ++first;
    while (out[last] == 0) --last;
    PixelBox& box = copy->found;
    box = PixelBox{std::min(box.x0, first), std::min(box.y0, y), std::max(box.x1, last), std::max(box.y1, y)};
  };
  if (copy->rowsLeft > 0) {
    if (rows == nullptr) {
      for (int y = 0; y < p.h; ++y) make(y);
    } else {
      const int left = copy->rowsLeft;
      for (int k = 0; k < count && left - copy->rowsLeft < kRowsMadePerDraw; ++k) make(rows[k]);
    }
  }
  return copy->rowsLeft == 0 ? copy->found : PixelBox{0, 0, p.w - 1, p.h - 1};
}

constexpr size_t kPremultipliedPixels = size_t{1} << 23;  // all copies together: 32 MB
constexpr int kRecentDraws = 32;

struct PremultipliedCache {
  std::vector<PremultipliedCopy> copies;
  size_t pixels = 0;
  uint64_t clock = 0;
  PremultipliedKey recent[kRecentDraws];  // draws with no copy made, newest overwriting the oldest
  int recentNext = 0;
  bool enabled = true;
};

PremultipliedCache premultiplied;

// Whether draws leave out the pixels that sample only what changes nothing (on from the start).
bool useLiveBoxes = true;

// The pixels a draw samples: a premultiplied copy for an additive draw where one is kept or worth making
// (and the blend then adds it as it is), else the picture's own. The draw samples the picture's rows
// rows[0 .. count - 1], or any row when rows is null. When live is given it is set to the box outside which
// every pixel sampled changes nothing under the draw's blend: a copy's pixels of 0 add nothing, and a pixel
// of alpha 0 drawn by its alpha leaves what is under it.
const uint32_t* SourcePixels(const kit::Picture& p, kit::Blend* b, int64_t drawnPixels, const int* rows, int count,
                             PixelBox* live = nullptr, const uint8_t** made = nullptr) {
  PremultipliedCache& cache = premultiplied;
  const size_t size = p.pixels.size();
  if (made != nullptr) *made = nullptr;
  if (live != nullptr) {
    *live = PixelBox{0, 0, p.w - 1, p.h - 1};
    if (b->useAlpha && useLiveBoxes) *live = PixelBox{p.liveX0, p.liveY0, p.liveX1, p.liveY1};
  }
  if (!b->additive || !cache.enabled || size == 0 || size > kPremultipliedPixels) return p.pixels.data();
  PremultipliedKey key;
  key.serial = p.serial;
  key.opacity = b->opacity;
  std::copy(b->bright, b->bright + 3, key.bright);
  key.useAlpha = b->useAlpha;
  for (PremultipliedCopy& copy : cache.copies) {
    if (copy.key == key) {
      copy.lastUse = ++cache.clock;
      const PixelBox box = MakeRows(&copy, p, *b, rows, count);
      b->premultiplied = true;
      if (live != nullptr && useLiveBoxes) *live = box;
      if (made != nullptr && copy.rowsLeft > 0) *made = copy.made.data();
      return copy.pixels.get();
    }
  }
  const bool drawnLately = std::find(std::begin(cache.recent), std::end(cache.recent), key) != std::end(cache.recent);
  if (!drawnLately && static_cast<int64_t>(size) > drawnPixels) {
    cache.recent[cache.recentNext] = key;
    cache.recentNext = (cache.recentNext + 1) % kRecentDraws;
    return p.pixels.data();
  }
  while (cache.pixels + size > kPremultipliedPixels) {
    auto oldest = std::min_element(cache.copies.begin(), cache.copies.end(),
                                   [](const PremultipliedCopy& a, const PremultipliedCopy& c) { return a.lastUse < c.lastUse; });
    cache.pixels -= oldest->size;
    cache.copies.erase(oldest);
  }
  PremultipliedCopy copy;
  copy.key = key;
  copy.lastUse = ++cache.clock;
  copy.pixels.reset(new uint32_t[size]);
  copy.size = size;
  copy.made.assign(static_cast<size_t>(p.h), 0);
  copy.rowsLeft = p.h;
  copy.found = PixelBox{p.w, p.h, -1, -1};
  cache.pixels += size;
  cache.copies.push_back(std::move(copy));
  PremultipliedCopy& kept = cache.copies.back();
  const PixelBox box = MakeRows(&kept, p, *b, rows, count);
  b->premultiplied = true;
  if (live != nullptr && useLiveBoxes) *live = box;
  if (made != nullptr && kept.rowsLeft > 0) *made = kept.made.data();
  return kept.pixels.get();
}

}  // namespace

namespace kit {

int TransparentColourKey() { return state.colourKey; }

void ResetDrawState() {
  state = DrawState{};
  useLiveBoxes = true;
  const bool enabled = premultiplied.enabled;
  premultiplied = PremultipliedCache{};
  premultiplied.enabled = enabled;
}

void UseLiveBoxes(bool on) { useLiveBoxes = on; }

void UsePremultipliedCopies(bool on) {
  premultiplied = PremultipliedCache{};
  premultiplied.enabled = on;
}

void BlitCoverage(int x, int y, const uint8_t* coverage, int w, int h, int pitch, uint32_t colour) {
  if (coverage == nullptr || w <= 0 || h <= 0) return;
  const kit::Blend b = CurrentBlend(true);
  if (!b.visible) return;
  const int64_t x0 = std::max<int64_t>(x, state.clipX1), x1 = std::min<int64_t>(int64_t{x} + w, state.clipX2);
  const int64_t y0 = std::max<int64_t>(y, state.clipY1), y1 = std::min<int64_t>(int64_t{y} + h, state.clipY2);
  if (x0 >= x1 || y0 >= y1) return;
  const int n = static_cast<int>(x1 - x0);
  const uint32_t rgb = colour & 0xFFFFFF;
  for (int64_t sy = y0; sy < y1; ++sy) {
    const uint8_t* src = coverage + (sy - y) * pitch + (x0 - x);
    for (int i = 0; i < n; ++i) spanBuffer[i] = uint32_t{src[i]} << 24 | rgb;
    BlendSpan(Row(static_cast<int>(sy)) + x0, spanBuffer, n, b);
  }
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// Drawing state
// ---------------------------------------------------------------------------------------------------------
int SetBlendMode(int mode, int value) {
  state.mode = mode == kBlendAlpha || mode == kBlendAdd ? mode : kBlendNone;
  state.value = Clamp255(value);
  return 0;
}

int SetDrawBrightness(int r, int g, int b) {
  state.bright[0] = Clamp255(r);
  state.bright[1] = Clamp255(g);
  state.bright[2] = Clamp255(b);
  return 0;
}

int SetClipRect(int x1, int y1, int x2, int y2) {
  state.clipX1 = std::clamp(x1, 0, kScreenWidth);
  state.clipY1 = std::clamp(y1, 0, kScreenHeight);
  state.clipX2 = std::clamp(x2, state.clipX1, kScreenWidth);
  state.clipY2 = std::clamp(y2, state.clipY1, kScreenHeight);
  return 0;
}

int MakeColor(int r, int g, int b) { return Clamp255(r) << 16 | Clamp255(g) << 8 | Clamp255(b); }

int SetTransparentColor(int r, int g, int b) {
  state.colourKey = MakeColor(r, g, b);
  return 0;
}

// ---------------------------------------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------------------------------------
namespace {

// Whether every pixel of p drawn under b comes out black at b's opacity: no brightness, and no alpha but
// the full alpha of an opaque picture.
bool BlackAtOneOpacity(const kit::Picture& p, const kit::Blend& b) {
  const bool black = b.bright[0] == 0 && b.bright[1] == 0 && b.bright[2] == 0;
  return useLiveBoxes && black && !b.additive && (!b.useAlpha || p.opaque);
}

// Whether a draw under b adds nothing anywhere: added with no brightness.
bool AddsNothing(const kit::Blend& b) {
  return useLiveBoxes && b.additive && b.bright[0] == 0 && b.bright[1] == 0 && b.bright[2] == 0;
}

// A stretched draw; rows whose hidden[] entry (by screen row) is set are left as they are.
int DrawStretched(int x1, int y1, int x2, int y2, int pic, int trans, const bool* hidden) {
  const kit::Picture* p = kit::FindPicture(pic);
  if (p == nullptr) return -1;
  kit::Blend b = CurrentBlend(trans != 0);
  if (!b.visible || AddsNothing(b)) return 0;
  static kit::ColumnPlan plan;
  static int rows[kScreenHeight];
  AxisMap mx = MapAxis(x1, x2, p->w, state.clipX1, state.clipX2, plan.columns);
  if (mx.count == 0) return 0;
  AxisMap my = MapAxis(y1, y2, p->h, state.clipY1, state.clipY2, rows);
  PixelBox live;
  const uint8_t* made = nullptr;  // of a copy with rows still to make: which are made
  const kit::Blend direct = b;
  const uint32_t* pixels = SourcePixels(*p, &b, int64_t{mx.count} * my.count, rows, my.count, &live, &made);
  if (live.x1 < live.x0 || live.y1 < live.y0) return 0;  // nothing in the picture shows under this draw
  // Only the screen pixels that show the live box can change anything.
  if (live.x0 > 0 || live.x1 < p->w - 1) {
    const ScreenRange r = ScreenRangeOf(x1, x2, p->w, live.x0, live.x1);
    mx = MapAxis(x1, x2, p->w, std::max(state.clipX1, r.from), std::min(state.clipX2, r.to), plan.columns);
  }
  if (live.y0 > 0 || live.y1 < p->h - 1) {
    const ScreenRange r = ScreenRangeOf(y1, y2, p->h, live.y0, live.y1);
    my = MapAxis(y1, y2, p->h, std::max(state.clipY1, r.from), std::min(state.clipY2, r.to), rows);
  }
  if (mx.count == 0) return 0;
  const int n = mx.count;
  if (BlackAtOneOpacity(*p, b)) {
    // Every pixel drawn is black at the draw's opacity, whatever the picture holds: nothing to sample.
    std::fill(spanBuffer, spanBuffer + n, 0xFF000000u);
    for (int k = 0; k < my.count; ++k) {
      if (hidden == nullptr || !hidden[my.first + k]) BlendSpan(Row(my.first + k) + mx.first, spanBuffer, n, b);
    }
    return 0;
  }
  plan.count = n;
  if (!mx.contiguous) kit::PlanGroups(&plan, p->w, b.plainCopy);
  int sampledRow = -1;
  // A blended row comes out as the row above did when it shows the same source row over the same pixels:
  // then it is a copy of that row. Enlarged pictures over enlarged backgrounds are mostly such rows.
  bool sameAsAbove = false;
  for (int k = 0; k < my.count; ++k) {
    uint32_t* dst = Row(my.first + k) + mx.first;
    if (hidden != nullptr && hidden[my.first + k]) {
      sameAsAbove = false;
      continue;
    }
    const bool aboveDrawn = k > 0 && (hidden == nullptr || !hidden[my.first + k - 1]);
    // A row the copy has not made yet comes from the picture, combined as it comes: the same pixels.
    const bool fromCopy = made == nullptr || made[rows[k]] != 0;
    const kit::Blend& rowBlend = fromCopy ? b : direct;
    const uint32_t* src = (fromCopy ? pixels : p->pixels.data()) + static_cast<size_t>(rows[k]) * p->w;
    // Taken before this row is drawn, while both rows still hold what was under them.
    const bool nextSame = !b.plainCopy && k + 1 < my.count && rows[k + 1] == rows[k] &&
                          std::memcmp(dst, dst + kScreenWidth, sizeof(uint32_t) * n) == 0;
    if ((b.plainCopy && aboveDrawn && rows[k] == rows[k - 1]) || sameAsAbove) {
      // An enlarged row repeats the one above it exactly.
      std::memcpy(dst, dst - kScreenWidth, sizeof(uint32_t) * n);
    } else if (mx.contiguous) {
      BlendSpan(dst, src + plan.columns[0], n, rowBlend);
    } else if (b.plainCopy) {
      kit::SampleRow(dst, src, plan);
    } else {
      // Rows drawn from the same source row share one sampled span.
      if (rows[k] != sampledRow) {
        kit::SampleRow(spanBuffer, src, plan);
        sampledRow = rows[k];
      }
      BlendSpan(dst, spanBuffer, n, rowBlend);
    }
    sameAsAbove = nextSame;
  }
  return 0;
}

// Marks the screen rows that a stretched draw of pic under the current state would cover wholly with
// pixels of its own, whatever lay under them: a draw that replaces (no blend or alpha at full opacity)
// across the whole clip width, from source rows opaque over every column it shows.
void MarkHiddenRows(int x1, int y1, int x2, int y2, int pic, int trans, bool* hidden) {
  const kit::Picture* p = kit::FindPicture(pic);
  const kit::Blend b = CurrentBlend(trans != 0);
  if (p == nullptr || !b.visible || b.additive || b.opacity != 255) return;
  static int columns[kScreenWidth];
  static int rows[kScreenHeight];
  const AxisMap mx = MapAxis(x1, x2, p->w, state.clipX1, state.clipX2, columns);
  if (mx.count == 0 || mx.first != state.clipX1 || mx.count != state.clipX2 - state.clipX1) return;
  const AxisMap my = MapAxis(y1, y2, p->h, state.clipY1, state.clipY2, rows);
  const int lo = *std::min_element(columns, columns + mx.count), hi = *std::max_element(columns, columns + mx.count);
  for (int k = 0; k < my.count; ++k) {
    const int from = p->clearFrom[rows[k]], to = p->clearTo[rows[k]];
    if (!b.useAlpha || from < 0 || to < lo || from > hi) hidden[my.first + k] = true;
  }
}

}  // namespace

int DrawImageStretched(int x1, int y1, int x2, int y2, int pic, int trans) {
  return DrawStretched(x1, y1, x2, y2, pic, trans, nullptr);
}

int DrawImageStretchedUnder(int x1, int y1, int x2, int y2, int pic, int trans, int coverX1, int coverY1,
                            int coverX2, int coverY2, int coverPic, int coverTrans) {
  bool hidden[kScreenHeight] = {};
  MarkHiddenRows(coverX1, coverY1, coverX2, coverY2, coverPic, coverTrans, hidden);
  return DrawStretched(x1, y1, x2, y2, pic, trans, hidden);
}

namespace {

struct Vertex {
  double x, y, u, v;
};

// ceil(v) limited to lo..hi, safe for any v.
int CeilWithin(double v, int lo, int hi) {
  const double c = std::ceil(v);
  return c <= lo ? lo : (c >= hi ? hi : static_cast<int>(c));
}

// An edge of a triangle, its ends put in a fixed order, so the diagonal two triangles share gives both the
// same x on every row: no pixel along it is drawn twice or left out.
struct Edge {
  double topX, topY, bottomY, dx, dy;

  Edge(const Vertex& a, const Vertex& b) {
    const bool aFirst = a.y < b.y || (a.y == b.y && a.x < b.x);
    const Vertex& top = aFirst ? a : b;
    const Vertex& bottom = aFirst ? b : a;
    topX = top.x;
    topY = top.y;
    bottomY = bottom.y;
    dx = bottom.x - top.x;
    dy = bottom.y - top.y;
  }

  // Where the row at height yc crosses the edge, if it does; rows are taken half-open (top <= yc < bottom).
  bool Cross(double yc, double* x) const {
    if (!(topY <= yc && yc < bottomY)) return false;
    *x = topX + (yc - topY) * dx / dy;
    return true;
  }
};

// The steps k (0 <= k < n) at which a row starting at (u, v) and stepping by (du, dv) may sample a pixel
// of the box: [*first, *end), found from the row's line with a step to spare at each end and a margin far
// wider than what n additions can round away. Rows sample pixels limited to the picture and truncated, so
// a box on the picture's edge takes in everything past that edge.
void LiveSteps(double u, double v, double du, double dv, int n, const PixelBox& box, int w, int h, int* first,
               int* end) {
  *first = 0;
  *end = n;
  if (!std::isfinite(u) || !std::isfinite(v) || !std::isfinite(du) || !std::isfinite(dv)) return;
  constexpr double kMargin = 1.0 / 1024, kFar = 1e300;
  double from = 0, to = n;
  auto keep = [&](double start, double step, int lo, int hi, int size) {
    const double low = lo <= 0 ? -kFar : lo - kMargin;
    const double high = hi >= size - 1 ? kFar : hi + 1 + kMargin;
    if (step > 0) {
      from = std::max(from, (low - start) / step - 1);
      to = std::min(to, (high - start) / step + 1);
    } else if (step < 0) {
      from = std::max(from, (high - start) / step - 1);
      to = std::min(to, (low - start) / step + 1);
    } else if (!(start >= low && start < high)) {
      to = from;
    }
  };
  keep(u, du, box.x0, box.x1, w);
  keep(v, dv, box.y0, box.y1, h);
  if (!(from < to)) {
    *end = 0;
    return;
  }
  *first = static_cast<int>(std::floor(std::clamp(from, 0.0, double(n))));
  *end = static_cast<int>(std::ceil(std::clamp(to, 0.0, double(n))));
}

// Draws one affine-mapped triangle of picture p; pixels whose centres lie inside are drawn, but for those
// that sample outside the live box, which would change nothing.
void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const kit::Picture& p, const uint32_t* pixels,
                  const PixelBox& live, const kit::Blend& blend) {
  const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (det == 0) return;
  const double dudx = ((b.u - a.u) * (c.y - a.y) - (c.u - a.u) * (b.y - a.y)) / det;
  const double dudy = ((c.u - a.u) * (b.x - a.x) - (b.u - a.u) * (c.x - a.x)) / det;
  const double dvdx = ((b.v - a.v) * (c.y - a.y) - (c.v - a.v) * (b.y - a.y)) / det;
  const double dvdy = ((c.v - a.v) * (b.x - a.x) - (b.v - a.v) * (c.x - a.x)) / det;
  const double top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
  const int yFirst = CeilWithin(top - 0.5, state.clipY1, state.clipY2);
  const int yEnd = CeilWithin(bottom - 0.5, state.clipY1, state.clipY2);
  // Rows are sampled a few at a time, then combined one by one.
  kit::AffineRow batch[kit::kAffineBatch];
  int count = 0;
  auto flush = [&] {
    int first[kit::kAffineBatch], end[kit::kAffineBatch];
    int batchFirst = kScreenWidth, batchEnd = 0;
    for (int r = 0; r < count; ++r) {
      LiveSteps(batch[r].u, batch[r].v, dudx, dvdx, batch[r].n, live, p.w, p.h, &first[r], &end[r]);
      if (first[r] >= end[r]) continue;
      batchFirst = std::min(batchFirst, first[r]);
      batchEnd = std::max(batchEnd, end[r]);
    }
    if (batchFirst < batchEnd) {
      kit::SampleAffineRows(batch, count, dudx, dvdx, pixels, p.w, p.h, rowSpans, batchFirst, batchEnd);
      for (int r = 0; r < count; ++r) {
        if (first[r] >= end[r]) continue;
        BlendSpan(Row(batch[r].y) + batch[r].x + first[r], rowSpans[r] + first[r], end[r] - first[r], blend);
      }
    }
    count = 0;
  };
  const Edge edges[3] = {Edge(a, b), Edge(b, c), Edge(c, a)};
  for (int y = yFirst; y < yEnd; ++y) {
    const double yc = y + 0.5;
    double xs[3];
    int crossings = 0;
    for (const Edge& edge : edges) {
      if (edge.Cross(yc, &xs[crossings])) ++crossings;
    }
    if (crossings != 2) continue;
    const double left = std::min(xs[0], xs[1]), right = std::max(xs[0], xs[1]);
    const int xFirst = CeilWithin(left - 0.5, state.clipX1, state.clipX2);
    const int xEnd = CeilWithin(right - 0.5, state.clipX1, state.clipX2);
    if (xFirst >= xEnd) continue;
    kit::AffineRow& row = batch[count++];
    row.y = y;
    row.x = xFirst;
    row.n = xEnd - xFirst;
    row.u = a.u + dudx * (xFirst + 0.5 - a.x) + dudy * (yc - a.y);
    row.v = a.v + dvdx * (xFirst + 0.5 - a.x) + dvdy * (yc - a.y);
    if (count == kit::kAffineBatch) flush();
  }
  flush();
}

}  // namespace

int DrawImageQuad(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, int pic, int trans) {
  const kit::Picture* p = kit::FindPicture(pic);
  if (p == nullptr) return -1;
  kit::Blend b = CurrentBlend(trans != 0);
  if (!b.visible || AddsNothing(b)) return 0;
  // The pixels the quad can reach: its bounding box within the clip rectangle.
  const int64_t left = std::max<int64_t>(std::min({x0, x1, x2, x3}), state.clipX1);
  const int64_t right = std::min<int64_t>(std::max({x0, x1, x2, x3}), state.clipX2);
  const int64_t top = std::max<int64_t>(std::min({y0, y1, y2, y3}), state.clipY1);
  const int64_t bottom = std::min<int64_t>(std::max({y0, y1, y2, y3}), state.clipY2);
  if (left >= right || top >= bottom) return 0;
  PixelBox live;
  const uint32_t* pixels = SourcePixels(*p, &b, (right - left) * (bottom - top), nullptr, 0, &live);
  if (live.x1 < live.x0 || live.y1 < live.y0) return 0;  // nothing in the picture shows under this draw
  const double w = p->w, h = p->h;
  const Vertex topLeft{double(x0), double(y0), 0, 0}, topRight{double(x1), double(y1), w, 0};
  const Vertex bottomRight{double(x2), double(y2), w, h}, bottomLeft{double(x3), double(y3), 0, h};
  DrawTriangle(topLeft, topRight, bottomRight, *p, pixels, live, b);
  DrawTriangle(topLeft, bottomRight, bottomLeft, *p, pixels, live, b);
  return 0;
}

int DrawRect(int x1, int y1, int x2, int y2, int colour, int fill) {
  const kit::Blend b = CurrentBlend(false);
  if (!b.visible) return 0;
  const int64_t left = std::max<int64_t>(std::min(x1, x2), state.clipX1);
  const int64_t right = std::min<int64_t>(std::max(x1, x2), state.clipX2);
  const int64_t top = std::max<int64_t>(std::min(y1, y2), state.clipY1);
  const int64_t bottom = std::min<int64_t>(std::max(y1, y2), state.clipY2);
  if (left >= right || top >= bottom) return 0;
  const int n = static_cast<int>(right - left);
  for (int i = 0; i < n; ++i) spanBuffer[i] = (static_cast<uint32_t>(colour) & 0xFFFFFF) | 0xFF000000u;
  const int64_t outerTop = std::min(y1, y2), outerBottom = int64_t{std::max(y1, y2)} - 1;
  const int64_t outerLeft = std::min(x1, x2), outerRight = int64_t{std::max(x1, x2)} - 1;
  for (int64_t y = top; y < bottom; ++y) {
    uint32_t* dst = Row(static_cast<int>(y));
    if (fill || y == outerTop || y == outerBottom) {
      BlendSpan(dst + left, spanBuffer, n, b);
      continue;
    }
    // An outline is one pixel wide: only its side columns show on the rows between.
    if (outerLeft >= left && outerLeft < right) BlendSpan(dst + outerLeft, spanBuffer, 1, b);
    if (outerRight != outerLeft && outerRight >= left && outerRight < right) BlendSpan(dst + outerRight, spanBuffer, 1, b);
  }
  return 0;
}

// Stands in for the frame-negative render state: each channel becomes c * (255 - dst) / 255 over the clip
// rectangle, whatever the blend mode and brightness.
int DrawScreenNegative(int r, int g, int b) {
  const int tint[3] = {Clamp255(r), Clamp255(g), Clamp255(b)};
  const int n = state.clipX2 - state.clipX1;
  for (int y = state.clipY1; y < state.clipY2; ++y) kit::NegativeSpan(Row(y) + state.clipX1, n, tint);
  return 0;
}
