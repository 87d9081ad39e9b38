// The placeholder tree's pictures of the fight itself carry no words: the effects drawn over the fighters
// (sparks, flashes, smoke, the attack objects' glows and weapons, the fighters' own effect sprites) and the
// pictures of a thrown fighter. A word is found as the tree's font writes it: a letter or digit drawn in
// one colour at any size, its glyph's pattern exactly. A thrown fighter is a figure in its own sprites'
// colours, in the fighter's sprite size, no taller than it stands, in a new pose for each step of a throw.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "kit/picture_store.h"
#include "tests/tools/tree_files.h"
#include "tools/make_assets/canvas.h"
#include "tools/make_assets/roster.h"

namespace {

namespace fs = std::filesystem;

// PNG bytes decoded, and a picture file of the tree as it is stored (complemented).
kit::Picture Decoded(const std::vector<uint8_t>& png) {
  kit::Picture p;
  EXPECT_TRUE(kit::DecodePicture(png.data(), png.size(), &p));
  return p;
}

kit::Picture StoredPicture(const fs::path& file) { return Decoded(Uncomplemented(file)); }

// A glyph's pattern, cut to its ink.
struct Glyph {
  char c;
  int w, h;
  std::vector<bool> ink;
};

std::vector<Glyph> LettersAndDigits() {
  std::vector<Glyph> glyphs;
  for (const char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
    assets::Canvas canvas(9, 11);
    assets::DrawText(&canvas, 2, 2, std::string(1, c), 1, canvas.Colour(255, 255, 255));
    int x1 = canvas.w, y1 = canvas.h, x2 = -1, y2 = -1;
    for (int y = 0; y < canvas.h; ++y) {
      for (int x = 0; x < canvas.w; ++x) {
        if (canvas.pixels[static_cast<size_t>(y) * canvas.w + x] == 0) continue;
        x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
      }
    }
    Glyph g{c, x2 - x1 + 1, y2 - y1 + 1, {}};
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) g.ink.push_back(canvas.pixels[static_cast<size_t>(y) * canvas.w + x] != 0);
    }
    glyphs.push_back(std::move(g));
  }
  return glyphs;
}

// The letters and digits written in the picture: each is one piece of one colour (its pixels touching, also
// corner to corner) whose shape is a glyph at some width and height of a font pixel.
std::string LettersIn(const kit::Picture& p) {
  static const std::vector<Glyph> glyphs = LettersAndDigits();
  std::string found;
  std::vector<int> piece(p.pixels.size(), -1);
  std::vector<int> stack;
  int pieces = 0;
  for (int start = 0; start < static_cast<int>(p.pixels.size()); ++start) {
    if (piece[start] >= 0) continue;
    const uint32_t colour = p.pixels[start];
    const int id = pieces++;
    int x1 = p.w, y1 = p.h, x2 = -1, y2 = -1;
    stack.assign(1, start);
    piece[start] = id;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % p.w, y = i / p.w;
      x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= p.w || ny >= p.h) continue;
          const int n = ny * p.w + nx;
          if (piece[n] < 0 && p.pixels[n] == colour) {
            piece[n] = id;
            stack.push_back(n);
          }
        }
      }
    }
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    if (w > 5 * 12 || h > 7 * 12) continue;  // no label is written larger
    for (const Glyph& g : glyphs) {
      if (w % g.w != 0 || h % g.h != 0) continue;
      const int sx = w / g.w, sy = h / g.h;
      bool same = true;
      for (int y = 0; y < h && same; ++y) {
        for (int x = 0; x < w && same; ++x) {
          same = (piece[(y1 + y) * p.w + x1 + x] == id) == g.ink[(y / sy) * g.w + x / sx];
        }
      }
      if (same) {
        found += g.c;
        break;
      }
    }
  }
  return found;
}

TEST(WordlessPictures, TheFontsLettersAreFoundWhereAWordIsWritten) {
  assets::Canvas c(200, 60);
  c.FillAll(c.Colour(40, 20, 80));
  c.Disc(100, 30, 28, c.Colour(200, 60, 200));
  assets::DrawText(&c, 60, 20, "GIANT", 2, c.Colour(30, 30, 30));
  assets::DrawTextStretched(&c, 10, 2, "IN", 2, 3, c.Colour(250, 250, 250));
  kit::Picture p;
  p.w = c.w;
  p.h = c.h;
  for (uint8_t i : c.pixels) {
    p.pixels.push_back(0xFF000000u | c.palette[i].r << 16 | c.palette[i].g << 8 | c.palette[i].b);
  }
  std::string letters = LettersIn(p);
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, "AGIINNT");
}

// Every picture in these folders is an effect or a flying weapon. Their masks are left out: a mask is
// white where its picture is drawn, so a word in a mask would be one in the picture.
const char* const kEffectFolders[] = {"awp/efe", "awp/se/hit", "awp/se/hit2", "awp/se/kemuri", "awp/tobi"};

bool IsMask(const fs::path& file) {
  const std::string name = file.stem().string();
  return name.ends_with("_") || name.ends_with("masu");
}

// The effects and attack objects kept among other pictures.
const char* const kEffectFiles[] = {
    "awp\\haikei\\dasuto.awp",        "awp\\haikei\\dasuto2.awp",     "awp\\se\\dawn_effect.awp",
    "awp\\se\\gk.awp",                "awp\\mirrak\\tama.awp",        "awp\\mirrak\\gannma.awp",
    "awp\\mirrak\\tobi.awp",          "awp\\mirrak\\tyoutboi.awp",    "awp\\pellow\\en.awp",
    "awp\\pellow\\jin.awp",           "awp\\pellow\\bimu.awp",        "awp\\pellow\\kusari.awp",
    "awp\\pellow\\kusari2.awp",
    "awp\\pellow\\kusari2_effect.awp", "awp\\pellow\\rain.awp",       "awp\\pellow\\rain2.awp",
    "awp\\tolvar\\ken.awp",           "awp\\tolvar\\ya.awp",          "awp\\tolvar\\yananame.awp",
    "awp\\tolvar\\yaato.awp",         "awp\\tolvar\\ya_effect1.awp",  "awp\\tolvar\\yaeffect2.awp",
    "awp\\tolvar\\arkon2.awp",        "awp\\ostrel\\rumbal.awp",      "awp\\garvin\\spindra.awp",
    "awp\\sennit\\skiffa1.awp",       "awp\\sennit\\skiffa2.awp",
};

TEST(WordlessPictures, NoEffectAttackObjectOrThrownFighterCarriesAWord) {
  std::vector<fs::path> files;
  for (const char* folder : kEffectFolders) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kTree / folder)) {
      if (e.is_regular_file() && !IsMask(e.path())) files.push_back(e.path());
    }
  }
  for (const assets::FighterArt& f : assets::kRoster) {
    if (f.effectSprites) {
      for (const fs::directory_entry& e : fs::directory_iterator(kTree / "awp" / f.folder / "efe")) {
        if (!IsMask(e.path())) files.push_back(e.path());
      }
    }
    // The thrown fighter: the four pictures of each colour's block that the throw-placement table shows.
    for (int set = 0; set < 2 && f.throwFolder[0] != '\0'; ++set) {
      for (int n = 0; n < 4; ++n) {
        files.push_back(kTree / "awp" / "nage" / (std::string(f.throwFolder) + (set == 1 ? "2" : "")) /
                        (std::to_string(n) + ".awp"));
      }
    }
  }
  for (const char* file : kEffectFiles) files.push_back(InTree(file));
  ASSERT_GT(files.size(), 500u);
  for (const fs::path& file : files) {
    ASSERT_TRUE(fs::exists(file)) << file;
    const kit::Picture p = StoredPicture(file);
    EXPECT_EQ(LettersIn(p), "") << fs::relative(file, kTree).string();
  }
}

// One sprite of a fighter's sheet (the sheets are stored as they are, one PNG after another).
kit::Picture Sprite(const assets::FighterArt& f, const std::string& sheet, int sprite) {
  const fs::path dir = kTree / "awp" / f.folder;
  const std::vector<uint8_t> sizes = ReadAll(dir / "01.dat");
  const std::vector<uint8_t> blob = ReadAll(dir / sheet);
  size_t offset = 0;
  auto size = [&](int s) {
    return static_cast<size_t>(sizes[4 * s] | sizes[4 * s + 1] << 8 | sizes[4 * s + 2] << 16 | sizes[4 * s + 3] << 24);
  };
  for (int s = 0; s < sprite; ++s) offset += size(s);
  return Decoded(std::vector<uint8_t>(blob.begin() + static_cast<std::ptrdiff_t>(offset),
                                       blob.begin() + static_cast<std::ptrdiff_t>(offset + size(sprite))));
}

// The sprite the fighter's standing row shows first.
int StandingSprite(const assets::FighterArt& f) {
  const std::vector<uint8_t> table = ReadAll(kTree / "dat" / f.folder / (std::string(f.dataBase) + "e.dat"));
  const size_t at = 4 * (2 * 50000 + 1);  // the sprite plane, row 0, column 1
  return table[at] | table[at + 1] << 8 | table[at + 2] << 16 | table[at + 3] << 24;
}

std::set<uint32_t> ColoursOf(const kit::Picture& p) { return {p.pixels.begin(), p.pixels.end()}; }

int TopRow(const kit::Picture& p) {
  for (int i = 0; i < static_cast<int>(p.pixels.size()); ++i) {
    if ((p.pixels[i] & 0xFFFFFF) != 0) return i / p.w;
  }
  return p.h;
}

TEST(WordlessPictures, AThrownFighterIsAFigureInItsOwnColoursAndSizeInAPoseForEachStep) {
  int checked = 0;
  for (const assets::FighterArt& f : assets::kRoster) {
    if (f.throwFolder[0] == '\0') continue;
    for (int set = 0; set < 2; ++set) {
      const std::string sheet = set == 0 ? "00.awp" : f.secondSheet;
      const kit::Picture standing = Sprite(f, sheet, StandingSprite(f));
      const std::set<uint32_t> colours = ColoursOf(standing);
      const std::string folder = std::string("awp/nage/") + f.throwFolder + (set == 1 ? "2" : "");
      std::vector<std::vector<uint32_t>> poses;
      // The throw-placement table shows the block's first four pictures, one after another.
      for (int n = 0; n < 4; ++n) {
        const std::string at = folder + "/" + std::to_string(n) + ".awp";
        const kit::Picture p = StoredPicture(kTree / at);
        EXPECT_EQ(p.w, standing.w) << at;
        EXPECT_EQ(p.h, standing.h) << at;
        for (uint32_t c : ColoursOf(p)) EXPECT_TRUE(colours.count(c)) << at << std::hex << " colour " << c;
        EXPECT_GE(TopRow(p), TopRow(standing)) << at << " rises above the standing head";
        EXPECT_LT(TopRow(p), p.h) << at << " is drawn";
        const std::vector<uint32_t> pixels(p.pixels.begin(), p.pixels.end());
        EXPECT_EQ(std::find(poses.begin(), poses.end(), pixels), poses.end()) << at << " repeats a pose";
        poses.push_back(pixels);
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 7 * 2 * 4);
}

}  // namespace
