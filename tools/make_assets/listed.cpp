/*
 * Draws listed picture sheets: one picture, or a grid of `count` tiles of one size, each drawn in
 * the style its `Look` names. WriteListed splits the item's `|`-separated labels, picks one word
 * scale that fits every label, and has DrawCell paint each tile at its grid place before writing
 * the picture, with its mask unless the mask name is empty or "=". DrawPlatedWord is a separate
 * helper for a word on a framed dark plate.
 */
#include "tools/make_assets/pictures.h"

#include <algorithm>
#include <string>
#include <vector>

namespace assets {
namespace {

// Always returns at least one piece: "" gives {""}, "A|" gives {"A", ""}, and "A|B" gives {"A",
// "B"}.
std::vector<std::string> Split(const std::string& labels) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t bar = labels.find('|', start);
    out.push_back(labels.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

// Tiles past the listed labels are numbered from the first label, so labels {"FPS"} with count 3
// give "FPS" for tile 0 and "FPS 1" and "FPS 2" after it; with a single tile or an empty first
// label there is no numbering.
std::string LabelOf(const std::vector<std::string>& labels, int i, int count) {
  if (i < static_cast<int>(labels.size())) return labels[i];
  if (count <= 1 || labels.empty() || labels[0].empty()) return labels.empty() ? "" : labels[0];
  return labels[0] + " " + std::to_string(i);
}

void DrawCell(Canvas* c, const Listed& item, const std::string& label, int i, int x, int y, int w, int h,
              int wordScale) {
  // Plates get white text; every other look draws in a lightened tint of the item's colour, or in
  // the colour itself for words and digits.
  const Rgb ink = item.look == Look::kPlate ? Rgb{250, 250, 250} : Tint(item.colour, 1.6);
  const uint8_t fill = c->Colour(item.colour.r, item.colour.g, item.colour.b);
  const uint8_t text = c->Colour(ink.r, ink.g, ink.b);
  switch (item.look) {
    case Look::kPlate: {
      const Rgb edge = Tint(item.colour, 1.5);
      c->Fill(x, y, w, h, fill);
      // The border thickens with the tile, one pixel per 24 of its shorter side, and tiles under 8
      // pixels get none.
      if (w >= 8 && h >= 8) c->Frame(x, y, w, h, std::max(1, std::min(w, h) / 24), c->Colour(edge.r, edge.g, edge.b));
      DrawTextCentred(c, x, y, w, h, label, text);
      break;
    }
    case Look::kGlow: {
      // Most are drawn additively over the fight, some at twice their size or more: a thin ring shows the
      // object's extent and a small bright core where it is, with black (nothing) between.
      const int r = std::max(1, std::min(w, h) / 2 - 1);
      // Later tiles of a sheet get wider rings; for a 64 by 64 tile, r is 31, and with 3 tiles,
      // tile 0 gets a step of 31 * 1 / 4 = 7 and an outer radius of 10 + 4 = 14.
      const int step = item.count > 1 ? r * (i + 1) / (item.count + 1) : r * 2 / 3;
      const int outer = std::max(1, r / 3 + step * 2 / 3);
      c->Disc(x + w / 2, y + h / 2, outer, fill);
      c->Disc(x + w / 2, y + h / 2, std::max(0, outer - std::max(2, outer / 10)), 0);
      const Rgb core = Tint(item.colour, 1.4);
      c->Disc(x + w / 2, y + h / 2, std::max(1, outer / 5), c->Colour(core.r, core.g, core.b));
      break;
    }
    case Look::kSpark: {
      // Dim, so the additive drawing brightens what lies under it rather than hiding it.
      const int r = std::max(2, std::min(w, h) / 2 - 2);
      // The ring widens with the tile index, so a sheet of sparks reads as one growing flash.
      const int ring = std::max(2, r * (i + 2) / (std::max(1, item.count) + 2));
      const Rgb dim = Tint(item.colour, 0.6), core = Tint(item.colour, 1.2);
      const uint8_t ink = c->Colour(dim.r, dim.g, dim.b);
      c->Disc(x + w / 2, y + h / 2, ring, ink);
      c->Disc(x + w / 2, y + h / 2, std::max(0, ring - std::max(1, ring / 16)), 0);
      c->Disc(x + w / 2, y + h / 2, std::max(1, r / 10), c->Colour(core.r, core.g, core.b));
      break;
    }
    case Look::kPuff: {
      const int r = std::max(2, std::min(w, h) / 8 + (std::min(w, h) / 16) * i / std::max(1, item.count));
      // Dust is greyish whatever the effect's colour.
      const Rgb dust{static_cast<uint8_t>((item.colour.r + 150) / 2), static_cast<uint8_t>((item.colour.g + 150) / 2),
                     static_cast<uint8_t>((item.colour.b + 150) / 2)};
      const uint8_t ink = c->Colour(dust.r, dust.g, dust.b);
      // Three dust discs sit side by side along the tile's bottom, with the middle one raised by
      // half a radius.
      for (int k = -1; k <= 1; ++k) c->Disc(x + w / 2 + k * r * 3 / 2, y + h - r - 1 - (k == 0 ? r / 2 : 0), r, ink);
      break;
    }
    case Look::kStreakUp:
    case Look::kStreakAcross: {
      const Rgb dim = Tint(item.colour, 0.7);
      const uint8_t ink = c->Colour(dim.r, dim.g, dim.b);
      if (item.look == Look::kStreakUp) {
        // Thicker in the middle, tapering to the ends.
        for (int yy = 4; yy < h - 4; ++yy) {
          // The half-width runs from 1 near the ends to about 2 at the middle.
          const int half = 1 + (std::min(yy, h - yy) * 3) / h;
          c->Fill(x + w / 2 - half, y + yy, 2 * half, 1, ink);
        }
      } else {
        for (int k = 1; k <= 3; ++k) c->Fill(x + w / 8 * k, y + h * k / 4, w / 2, std::max(1, h / 48), ink);
      }
      break;
    }
    case Look::kBar: {
      c->Fill(x, y, w, h, fill);
      const Rgb light = Tint(item.colour, 1.4 + 0.1 * (i % 4));
      c->Fill(x, y, w, std::max(1, h / 3), c->Colour(light.r, light.g, light.b));
      break;
    }
    case Look::kWords:
      DrawTextCentred(c, x, y, w, h, label, fill, wordScale);
      break;
    case Look::kDigits:
      // Each tile shows its index modulo 10, so a ten-tile sheet holds the digits 0 to 9.
      DrawTextCentred(c, x, y, w, h, std::to_string(i % 10), fill);
      break;
  }
}

}  // namespace

void DrawPlatedWord(Canvas* c, int x, int y, int w, int h, int plateW, int plateH, const std::string& word,
                    int scale, Rgb ink) {
  // The plate is centred in the w by h box, and the word is centred on the plate.
  const int px = x + (w - plateW) / 2, py = y + (h - plateH) / 2;
  c->Fill(px, py, plateW, plateH, c->Colour(24, 20, 36));
  const uint8_t colour = c->Colour(ink.r, ink.g, ink.b);
  c->Frame(px, py, plateW, plateH, std::max(1, plateH / 24), colour);
  DrawText(c, px + (plateW - TextWidth(word, scale)) / 2, py + (plateH - 7 * scale) / 2, word, scale, colour);
}

void WriteListed(Tree* tree, const Listed& item) {
  const std::vector<std::string> labels = Split(item.labels);
  Canvas c = item.count == 0
                 ? Canvas(item.w, item.h)
                 : TileSheet(item.count, item.across, item.down, item.w, item.h, [](Canvas*, int, int, int) {});
  // The words of one sheet share one size, so a menu reads evenly.
  int wordScale = 0;
  // At least one label is checked even when count is 0, which is the single-picture case.
  for (int i = 0; i < std::max(1, item.count); ++i) {
    const std::string label = LabelOf(labels, i, item.count);
    if (label.empty()) continue;
    const int fit = FitScale(label, item.w, item.h);
    wordScale = wordScale == 0 ? fit : std::min(wordScale, fit);
  }
  if (item.count == 0) {
    DrawCell(&c, item, LabelOf(labels, 0, 1), 0, 0, 0, item.w, item.h, wordScale);
  } else {
    for (int i = 0; i < item.count; ++i) {
      // Tiles fill row by row, `across` to a row: with across 10, tile 12 sits at column 2 of row
      // 1.
      DrawCell(&c, item, LabelOf(labels, i, item.count), i, (i % item.across) * item.w, (i / item.across) * item.h,
               item.w, item.h, wordScale);
    }
  }
  const std::string mask = item.mask;
  // An empty mask name or "=" means the picture is written without a mask.
  if (mask.empty() || mask == "=") {
    tree->Picture(item.picture, c);
  } else {
    tree->Masked(item.picture, item.mask, c);
  }
}

}  // namespace assets
