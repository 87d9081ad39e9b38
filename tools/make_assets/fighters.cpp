#include "tools/make_assets/fighters.h"

#include <algorithm>
#include <string>

#include "tools/make_assets/poses.h"

namespace assets {
namespace {

// Basic states loop or are held by their own counters; moves end at their row's end marker.
constexpr int kDefaultLength = 40;

// clang-format off
// Rows a fighter lays effect layers over, beside those its own tables give: each frame of the row shows
// layer 0, every other four frames layer 1 as well, effect sprites numbered from `firstSprite` (layer 1
// twenty above), four to a row.
struct EffectRow {
  int fighter;
  int row;
  int firstSprite;
};

constexpr EffectRow kEffectRows[] = {
  {1, 115, 0}, {1, 123, 4}, {1, 161, 8},                // pellow's kick, its rising attack, its top super's dive
  {3, 151, 0},                                          // dunmor's long charge
  // mirrak's nineteen effect moves, sharing five sets of pictures
  {4, 110, 0}, {4, 112, 4}, {4, 114, 8}, {4, 115, 12}, {4, 117, 16}, {4, 119, 0}, {4, 150, 4}, {4, 151, 8},
  {4, 116, 12}, {4, 126, 16}, {4, 123, 0}, {4, 152, 4}, {4, 155, 8}, {4, 157, 12}, {4, 158, 16},
  {4, 159, 0}, {4, 162, 4}, {4, 163, 8}, {4, 164, 12},
};
// clang-format on

const RowLength* FindLength(const std::vector<RowLength>& lengths, int row) {
  auto it = std::ranges::find(lengths, row, &RowLength::row);
  return it != lengths.end() ? &*it : nullptr;
}

// The move-effect layers are drawn additively over the fighter: a thin ring and a small core, dim enough
// that the figure shows through.
Canvas EffectSprite(const FighterArt& f, int n) {
  Canvas c(96, 96);
  const Rgb ring = Tint(f.colour, 0.8), core = Tint(f.colour, 1.4);
  const int r = 14 + (n % 4) * 6;
  c.Disc(48, 48, r, c.Colour(ring.r, ring.g, ring.b));
  c.Disc(48, 48, r - 3, 0);
  c.Disc(48, 48, 5, c.Colour(core.r, core.g, core.b));
  return c;
}

void PutInt(std::vector<int32_t>* v, size_t index, int32_t value) { (*v)[index] = value; }

void WriteSheets(Tree* tree, const FighterArt& f) {
  const std::string dir = std::string("awp\\") + f.folder + "\\";
  const Rgb second = Tint(f.colour, 0.6);
  std::vector<uint8_t> first, other, masks;
  std::vector<int32_t> sizes(kSprites);
  const std::vector<SpritePose> poses = PosesOf(f);
  for (int s = 0; s < kSprites; ++s) {
    const Canvas one = PosePicture(f, s, poses[s], f.colour);
    const Canvas two = PosePicture(f, s, poses[s], second);
    std::vector<uint8_t> a = EncodePng(one, true);
    std::vector<uint8_t> b = EncodePng(two, true);
    std::vector<uint8_t> m = EncodePng(MaskOf(one, 0), true);
    // One size table serves all three blobs, so every sprite's three files are padded to one size.
    const size_t size = std::max({a.size(), b.size(), m.size()}) + 24;
    a = PadPng(std::move(a), size);
    b = PadPng(std::move(b), size);
    m = PadPng(std::move(m), size);
    first.insert(first.end(), a.begin(), a.end());
    other.insert(other.end(), b.begin(), b.end());
    masks.insert(masks.end(), m.begin(), m.end());
    sizes[s] = static_cast<int32_t>(size);
  }
  tree->Write(dir + "00.awp", first);
  if (f.secondSheet[0] != '\0') tree->Write(dir + f.secondSheet, other);
  tree->Write(dir + "11.awp", masks);
  tree->Write(dir + "01.dat", LittleEndian(sizes));
}

void WriteTables(Tree* tree, const FighterArt& f) {
  const std::string dir = std::string("dat\\") + f.folder + "\\" + f.dataBase;
  tree->Write(dir + ".dat", LittleEndian(BoxTable(f)));
  tree->Write(dir + "e.dat", LittleEndian(FrameTable(f)));
  if (f.id >= 0) tree->Write(dir + "efe.dat", LittleEndian(EffectLayerTable(f)));
}

void WriteEffectSprites(Tree* tree, const FighterArt& f) {
  if (!f.effectSprites) return;
  for (int n = 0; n < kEffectSprites; ++n) {
    const std::string base = std::string("awp\\") + f.folder + "\\efe\\" + std::to_string(n);
    tree->Masked(base + ".awp", base + "_.awp", EffectSprite(f, n));
  }
}

void WriteThrowPictures(Tree* tree, const FighterArt& f) {
  if (f.throwFolder[0] == '\0') return;
  for (int set = 0; set < 2; ++set) {
    const std::string dir = std::string("awp\\nage\\") + f.throwFolder + (set == 1 ? "2" : "") + "\\";
    const Rgb colour = set == 0 ? f.colour : Tint(f.colour, 0.6);
    for (int n = 0; n < 50; ++n) {
      tree->Masked(dir + std::to_string(n) + ".awp", dir + std::to_string(n) + "_.awp", ThrownPicture(f, n, colour));
    }
  }
}

}  // namespace

const FighterArt& FighterById(int id) {
  for (const FighterArt& f : kRoster) {
    if (f.id == id) return f;
  }
  return kTissel;
}

std::vector<uint8_t> LittleEndian(const std::vector<int32_t>& values) {
  std::vector<uint8_t> out(values.size() * 4);
  for (size_t i = 0; i < values.size(); ++i) {
    const uint32_t v = static_cast<uint32_t>(values[i]);
    out[4 * i] = static_cast<uint8_t>(v);
    out[4 * i + 1] = static_cast<uint8_t>(v >> 8);
    out[4 * i + 2] = static_cast<uint8_t>(v >> 16);
    out[4 * i + 3] = static_cast<uint8_t>(v >> 24);
  }
  return out;
}

int LengthOfRow(const FighterArt& f, int row) {
  const FighterRows lists = RowListsOf(f);
  const RowLength* o = FindLength(lists.lengths, row);
  return o != nullptr ? o->length : kDefaultLength;
}

std::vector<int32_t> FrameTable(const FighterArt& f) {
  constexpr size_t kPlane = static_cast<size_t>(kSprites) * kFrameColumns;
  std::vector<int32_t> t(3 * kPlane, 0);
  int32_t* sprite = &t[2 * kPlane];
  std::fill(sprite, sprite + kPlane, -1);
  // Every row shows its own sprite number, so a person sees which animation plays; the basic states' rows
  // are rewritten below.
  auto fill = [&](int row, int length) {
    const size_t start = static_cast<size_t>(row) * kFrameColumns;
    for (int k = 0; k < length && start + k < kPlane; ++k) sprite[start + k] = row;
  };
  const FighterRows lists = RowListsOf(f);
  const std::vector<RowLength>& lengths = lists.lengths;
  for (int row = 0; row < kSprites; ++row) {
    if (FindLength(lengths, row) == nullptr) fill(row, kDefaultLength);
  }
  // Long rows read on into the rows after them, as moves longer than 100 frames do: written last, from
  // the bottom up, so a long row wins over the start of the rows it runs into, and its end marker never
  // cuts into another long row.
  for (int row = kSprites - 1; row >= 0; --row) {
    const RowLength* o = FindLength(lengths, row);
    if (o == nullptr) continue;
    fill(row, o->length);
    const size_t end = static_cast<size_t>(row) * kFrameColumns + o->length;
    if (end >= kPlane) continue;
    const int endRow = static_cast<int>(end / kFrameColumns);
    const RowLength* next = endRow != row ? FindLength(lengths, endRow) : nullptr;
    if (next == nullptr || static_cast<int>(end % kFrameColumns) >= next->length) sprite[end] = -1;
  }
  for (const CueSprite& c : lists.cues) sprite[static_cast<size_t>(c.row) * kFrameColumns + c.column] = c.sprite;
  // The basic states show the sprites their boxes take.
  ApplyRowSprites(lists, &t);
  return t;
}

std::vector<int32_t> BoxTable(const FighterArt& f) {
  constexpr size_t kPlane = static_cast<size_t>(kSprites) * kBoxesPerSprite;
  std::vector<int32_t> t(4 * kPlane, kBoxNone);
  auto put = [&](int sprite, int box, const BoxRect& b) {
    const size_t i = static_cast<size_t>(sprite) * kBoxesPerSprite + box;
    PutInt(&t, i, b.left);
    PutInt(&t, kPlane + i, b.top);
    PutInt(&t, 2 * kPlane + i, b.right);
    PutInt(&t, 3 * kPlane + i, b.bottom);
  };
  // Each sprite's boxes come from the figure its pose draws: the hurt boxes cover it, the push box its
  // trunk, and only a strike has an attack box, on its limb.
  const std::vector<SpritePose> poses = PosesOf(f);
  for (int s = 0; s < kSprites; ++s) {
    const PoseBoxes boxes = BoxesOf(f, poses[s]);
    for (size_t b = 0; b < boxes.hurt.size(); ++b) put(s, static_cast<int>(b), boxes.hurt[b]);
    put(s, 10, boxes.body);
    if (boxes.hasAttack) put(s, 11, boxes.attack);
  }
  return t;
}

std::vector<SpritePose> PosesOf(const FighterArt& f) { return SpritePoses(RowListsOf(f), FrameTable(f)); }

std::vector<int32_t> EffectLayerTable(const FighterArt& f) {
  // Outside the fighter's effect rows no layer shows: effect-sprite number -1, offsets and strengths 0.
  constexpr size_t kPlane = static_cast<size_t>(kSprites) * kFrameColumns;
  std::vector<int32_t> t(3 * 4 * kPlane, 0);
  auto plane = [&](int layer, int p) { return t.begin() + static_cast<std::ptrdiff_t>((layer * 4 + p) * kPlane); };
  for (int layer = 0; layer < 3; ++layer) std::fill_n(plane(layer, 2), kPlane, -1);
  // A fighter's own rows take the effect sprites four by four from 0, past five rows sharing the five sets
  // of pictures there are (layer 1 takes the twenty above).
  std::vector<EffectRow> rows;
  for (int row : RowListsOf(f).effectRows) rows.push_back({f.id, row, 4 * static_cast<int>(rows.size() % 5)});
  for (const EffectRow& e : kEffectRows) {
    if (e.fighter == f.id) rows.push_back(e);
  }
  for (const EffectRow& e : rows) {
    const size_t start = static_cast<size_t>(e.row) * kFrameColumns;
    for (int c = 0; c < LengthOfRow(f, e.row) && start + c < kPlane; ++c) {
      // Layer 0 in front of the chest, clear of the head, layer 1 above the head; both at full strength.
      const int layers = (c / 4) % 2 == 0 ? 2 : 1;
      for (int layer = 0; layer < layers; ++layer) {
        plane(layer, 0)[start + c] = layer == 0 ? 110 : -20;
        plane(layer, 1)[start + c] = layer == 0 ? -f.spriteHeight / 2 : -f.spriteHeight;
        plane(layer, 2)[start + c] = e.firstSprite + 20 * layer + (c / 4) % 4;
        plane(layer, 3)[start + c] = 255;
      }
    }
  }
  return t;
}

std::vector<int32_t> ThrowPlacementTable() {
  constexpr size_t kRows = 2000, kColumns = 300, kPlane = kRows * kColumns;
  std::vector<int32_t> t(3 * kPlane, 0);
  std::fill(t.begin() + 2 * kPlane, t.end(), -1);
  // Rows 20 x (base / 50) + victim for the throw bases 1 (tolvar, rows 0-7) and 50 .. 400; the victim's
  // picture block cycles through four poses while the thrower's move runs. Column 0 (no move) stays -1,
  // so an overlay ends with the thrower's move.
  for (int group = 0; group <= 8; ++group) {
    for (int victim = 0; victim < 8; ++victim) {
      const FighterArt& v = FighterById(victim);
      if (v.throwBlock < 0) continue;
      const size_t row = static_cast<size_t>(group * 20 + victim);
      for (size_t col = 1; col < kColumns; ++col) {
        t[row * kColumns + col] = 70;                                      // x: in front of the thrower
        t[kPlane + row * kColumns + col] = 0;                              // y
        t[2 * kPlane + row * kColumns + col] = v.throwBlock + static_cast<int>(col / 8 % 4);
      }
    }
  }
  return t;
}

void WriteFighter(Tree* tree, const FighterArt& f) {
  WriteSheets(tree, f);
  WriteTables(tree, f);
  WriteEffectSprites(tree, f);
  WriteThrowPictures(tree, f);
}

void WriteThrowPlacement(Tree* tree) { tree->Write("dat\\se\\nage.dat", LittleEndian(ThrowPlacementTable())); }

}  // namespace assets
