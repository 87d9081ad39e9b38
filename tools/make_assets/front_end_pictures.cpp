// Pictures of the front-end scenes, the frame-rate digits and the story scenes.
#include <string>

#include "tools/make_assets/pictures.h"
#include "tools/make_assets/roster.h"

namespace assets {
namespace {

constexpr Rgb kWhite{250, 250, 250}, kGold{250, 200, 60}, kGrey{150, 150, 160}, kNight{20, 30, 80};
constexpr int kRollLeft = 166, kRollWidth = 148;  // the ending roll's column, in stored pixels

// Where a backdrop's caption and subtitle stand, in stored pixels: the caption above, the subtitle in the
// box's bottom 20 rows.
struct Words {
  int x, y, w, h;
};

// A full-screen picture (stored at half size; the game stretches it) with a horizon and a caption, kept
// within its box: clear of a menu, or of the rows where the scene types or scrolls its own text.
Canvas Backdrop(Rgb sky, const std::string& caption, const std::string& subtitle, Words box = {0, 20, 320, 70}) {
  Canvas c(320, 240);
  for (int y = 0; y < 160; ++y) {
    const Rgb band = Tint(sky, 0.4 + 0.9 * y / 160);
    c.Fill(0, y, 320, 1, c.Colour(band.r, band.g, band.b));
  }
  const Rgb ground = Tint(sky, 0.3);
  c.Fill(0, 160, 320, 80, c.Colour(ground.r, ground.g, ground.b));
  c.Fill(0, 160, 320, 1, c.Colour(250, 250, 250));
  const int subtitleRows = subtitle.empty() ? 0 : 20;
  DrawTextCentred(&c, box.x, box.y, box.w, box.h - subtitleRows, caption, c.Colour(kWhite.r, kWhite.g, kWhite.b), 5);
  if (!subtitle.empty()) {
    DrawTextCentred(&c, box.x, box.y + box.h - subtitleRows, box.w, subtitleRows, subtitle,
                    c.Colour(kGold.r, kGold.g, kGold.b), 2);
  }
  return c;
}

// A portrait card: the fighter's colour, a bust and its name. The select screen shows a fighter's portrait
// turned (on the far side of its card's turn) and the VS screen shows player one's as it is and player
// two's mirrored, so such a card is its own mirror image (`bothWays`): the name in the left half and its
// reflection in the right, and the name reads on the left whichever way the card is shown.
Canvas Portrait(int w, int h, Rgb colour, const std::string& name, bool bothWays = false) {
  Canvas c(w, h);
  const Rgb back = Tint(colour, 0.35);
  c.FillAll(c.Colour(back.r, back.g, back.b));
  const uint8_t body = c.Colour(colour.r, colour.g, colour.b);
  c.Disc(w / 2, h * 2 / 5, w / 5, body);
  c.Fill(w / 5, h * 3 / 5, w * 3 / 5, h * 2 / 5, body);
  const Rgb edge = Tint(colour, 1.5);
  c.Frame(0, 0, w, h, 3, c.Colour(edge.r, edge.g, edge.b));
  const int bandY = h * 3 / 4, bandH = h / 4 - 4;
  const uint8_t ink = c.Colour(250, 250, 250);
  if (!bothWays) {
    DrawTextCentred(&c, 4, bandY, w - 8, bandH, name, ink, 3);
    return c;
  }
  const int tall = std::max(1, (bandH - 4) / 7);
  const int wide = std::max(1, std::min(tall, (w / 2 - 6) / std::max(1, TextWidth(name, 1))));
  DrawTextStretched(&c, (w / 2 - wide * TextWidth(name, 1)) / 2 + 1, bandY + (bandH - 7 * tall) / 2, name, wide, tall,
                    ink);
  c.Fill(w / 2 - 1, bandY + 2, 2, bandH - 4, c.Colour(edge.r, edge.g, edge.b));
  c.MirrorLeftHalf(bandY, bandH);
  return c;
}

// clang-format off
constexpr Listed kFrontEndTiles[] = {
  {"awp\\kyarasere\\modo.awp","awp\\kyarasere\\modomasu.awp",2,1, 2, 240, 44, Look::kWords, {250, 210, 60},
   "CONTROL TYPE 1|CONTROL TYPE 0"},
  {"awp\\se\\fps.awp",        "=",                          10, 10, 1, 32, 38, Look::kDigits, {250, 250, 250}, ""},
  {"awp\\se\\fpsm.awp",       "=",                          0, 0, 0, 37, 17,  Look::kWords, {250, 250, 250}, "FPS"},
};
// clang-format on

void WriteTitle(Tree* tree) {
  // The items, dim and bright: each tile is drawn 1:1 with its right edge on the screen's, so the words
  // are narrow (two pixels wide a font pixel, three high) and keep clear of both ends of their tiles.
  const char* items[7] = {"STORY", "ARCADE", "VS CPU", "VS PLAYER", "TRAINING", "OPTIONS", "EXIT"};
  auto itemWords = [&](Rgb colour) {
    return TileSheet(7, 1, 7, 160, 48, [&](Canvas* c, int i, int x, int y) {
      DrawTextStretched(c, x + (160 - TextWidth(items[i], 2)) / 2, y + (48 - 21) / 2, items[i], 2, 3,
                        c->Colour(colour.r, colour.g, colour.b));
    });
  };
  // The highlight is drawn stretched under the chosen item's words (204 x 10 from 2 rows below them) and
  // under the chosen option's label (127 x 10 across its bottom rows): a line in its bottom quarter, so it
  // underlines the words rather than running through them.
  Canvas highlight(64, 8);
  highlight.Fill(0, 6, 64, 2, highlight.Colour(120, 220, 255));
  tree->Masked("awp\\taitoru\\rain.awp", "awp\\taitoru\\rain_.awp", highlight);
  tree->Masked("awp\\taitoru\\moji.awp", "awp\\taitoru\\mojimasu.awp", itemWords({200, 200, 210}));
  tree->Masked("awp\\taitoru\\moji2.awp", "awp\\taitoru\\moji2_.awp", itemWords({250, 210, 60}));
  tree->Picture("awp\\taitoru\\moto.awp", Backdrop(kNight, "CORVANE", "LUMIREL", {0, 20, 230, 70}));
  // Options panel, stored at half size: the labels of its three rows.
  Canvas frame(188, 82);
  const uint8_t edge = frame.Colour(200, 200, 220);
  const uint8_t ink = frame.Colour(250, 250, 250);
  frame.Frame(0, 0, 188, 82, 2, edge);
  DrawTextCentred(&frame, 0, 3, 188, 20, "OPTIONS", ink, 2);
  DrawText(&frame, 6, 31, "CPU", 1, ink);
  DrawText(&frame, 6, 49, "LIFE", 1, ink);
  DrawText(&frame, 6, 67, "DETAIL", 1, ink);
  tree->Masked("awp\\taitoru\\opwaku.awp", "awp\\taitoru\\opwaku_.awp", frame);
  tree->Picture("awp\\taitoru\\opmoto.awp", Plate(188, 82, {20, 30, 70}, {20, 30, 70}, ""));
  // Option values: the same words dim through their mask and bright as their own mask. The panel draws
  // every value of a row side by side, each tile 100 wide but only as far from the next as the panel
  // places them, so each word keeps to the part of its tile before the next tile starts.
  struct Value {
    const char* word;
    int room;  // screen pixels from the tile's left edge to the next tile of its row (or the panel's edge)
  };
  const Value values[10] = {{"EASY", 44}, {"NORMAL", 62}, {"HARD", 48}, {"MAX", 86}, {"LONG", 44},
                            {"NORMAL", 62}, {"SHORT", 96}, {"", 0},        {"LOW", 106}, {"HIGH", 96}};
  Canvas words = TileSheet(10, 4, 3, 100, 32, [&](Canvas* c, int i, int x, int y) {
    const std::string word = values[i].word;
    if (word.empty()) return;
    const int left = (values[i].room - TextWidth(word, 1)) / 2;
    DrawTextStretched(c, x + left, y + 9, word, 1, 2, c->Colour(210, 230, 255));
  });
  Canvas dim = MaskOf(words, 0);
  for (uint8_t& p : dim.pixels) p = p != 0 ? dim.Colour(110, 110, 110) : 0;
  tree->Picture("awp\\taitoru\\opmoji.awp", words);
  tree->Picture("awp\\taitoru\\opmoji2.awp", dim);
}

void WriteSelect(Tree* tree) {
  Canvas back(640, 480);
  const Rgb sky{30, 40, 90};
  for (int y = 0; y < 480; ++y) {
    const Rgb band = Tint(sky, 0.5 + 0.8 * y / 480);
    back.Fill(0, y, 640, 1, back.Colour(band.r, band.g, band.b));
  }
  DrawTextCentred(&back, 160, 4, 320, 30, "SELECT", back.Colour(250, 250, 250), 3);
  // The grid cells where the cursors stand: column x 259 / 321, rows 80 apart, column 1 lower by 41.
  // Fighter 6's cell stays empty here: its face is drawn over it once it is unlocked.
  const int grid[4][2] = {{4, 0}, {7, 3}, {1, 2}, {-1, -1}};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 2; ++col) {
      const int id = grid[row][col];
      const int x = col == 0 ? 259 : 321, y = 44 + 80 * row + 41 * col;
      if (id < 0) continue;
      const FighterArt& f = FighterById(id);
      back.Fill(x, y, 60, 72, back.Colour(f.colour.r, f.colour.g, f.colour.b));
      const Rgb dark = Tint(f.colour, 0.4);
      back.Fill(x + 2, y + 50, 56, 20, back.Colour(dark.r, dark.g, dark.b));
      DrawTextCentred(&back, x, y + 50, 60, 20, f.name, back.Colour(250, 250, 250), 1);
    }
  }
  tree->Picture("awp\\kyarasere\\character_select.awp", back);
  tree->Picture("awp\\kyarasere\\ura.awp", Portrait(120, 150, {90, 90, 110}, "?"));
  tree->Picture("awp\\kyarasere\\vekkao.awp", Plate(58, 70, FighterById(6).colour, {20, 20, 20}, "OST"));
  // The two cursors are drawn over the same card when both players stand on it, player two's last, so
  // their marks take apart places: player one's frame is the card's outer ring and its mark the top left,
  // player two's frame the ring inside that and its mark the top right. Each ring is the player's colour
  // with a light line inside it, and each mark is light on a dark plate, so they read on every card's colour.
  Canvas cursors = TileSheet(2, 2, 1, 60, 72, [](Canvas* c, int i, int x, int y) {
    const uint8_t colour = i == 0 ? c->Colour(240, 60, 50) : c->Colour(60, 120, 250);
    const uint8_t line = c->Colour(245, 245, 245);
    const uint8_t plate = c->Colour(24, 20, 36);
    const uint8_t ink = i == 0 ? c->Colour(255, 150, 140) : c->Colour(150, 195, 255);
    const int inset = 3 * i;
    c->Frame(x + inset, y + inset, 60 - 2 * inset, 72 - 2 * inset, 2, colour);
    c->Frame(x + inset + 2, y + inset + 2, 60 - 2 * inset - 4, 72 - 2 * inset - 4, 1, line);
    const int plateX = x + (i == 0 ? 6 : 31);
    c->Fill(plateX, y + 6, 23, 18, plate);
    DrawText(c, plateX + 1, y + 8, i == 0 ? "1P" : "2P", 2, ink);
  });
  tree->Masked("awp\\kyarasere\\kasoru.awp", "awp\\kyarasere\\kasoru_mask.awp", cursors);
  const char* portraitFiles[8][2] = {
      {"select_ventor.awp", "select_ventor_mask.awp"}, {"pel.awp", "pel_.awp"}, {"senn.awp", "senn_.awp"},
      {"select_gravak.awp", "select_gravak_mask.awp"}, {"select_quellis.awp", "select_quellis_mask.awp"},
      {"mallek.awp", "mallek_.awp"},                   {"ostrel.awp", "ostrel_.awp"}, {"garvin.awp", "garvin_.awp"}};
  for (int id = 0; id < 8; ++id) {
    const FighterArt& f = FighterById(id);
    tree->Masked(std::string("awp\\kyarasere\\") + portraitFiles[id][0],
                 std::string("awp\\kyarasere\\") + portraitFiles[id][1], Portrait(120, 150, f.colour, f.name, true));
  }
}

void WriteStagePreview(Tree* tree) {
  // Which stage each name tile belongs to (tile = stage's name tile).
  const int tileOfStage[9] = {1, -1, 5, 0, 3, 4, 2, 7, 6};
  const int ownerOfStage[9] = {0, 0, 3, 4, 2, 1, 7, 6, 5};
  std::string names[8];
  for (int s = 0; s < 9; ++s) {
    if (tileOfStage[s] >= 0) {
      names[tileOfStage[s]] = "STAGE " + std::to_string(s + 1) + " - " + FighterById(ownerOfStage[s]).name;
    }
  }
  Canvas tiles = TileSheet(8, 1, 8, 320, 32, [&](Canvas* c, int i, int x, int y) {
    DrawTextCentred(c, x, y, 320, 32, names[i], c->Colour(250, 250, 250), 2);
  });
  tree->Picture("awp\\hroru\\moji.awp", tiles);
  for (int s = 0; s < 9; ++s) {
    if (s == 1) continue;
    Canvas strip(320, 60);
    const uint32_t hash = static_cast<uint32_t>(s + 1) * 2654435761u;
    const Rgb sky{static_cast<uint8_t>(40 + hash % 80), static_cast<uint8_t>(60 + (hash >> 8) % 90),
                  static_cast<uint8_t>(120 + (hash >> 16) % 120)};
    strip.FillAll(strip.Colour(sky.r, sky.g, sky.b));
    const Rgb ground = Tint(sky, 0.4);
    strip.Fill(0, 40, 320, 20, strip.Colour(ground.r, ground.g, ground.b));
    strip.Fill(0, 40, 320, 1, strip.Colour(250, 250, 250));
    // Shown four times its size: the name every 80 pixels with room between.
    for (int x = 0; x < 320; x += 80) {
      DrawText(&strip, x + 18, 16, "STAGE " + std::to_string(s + 1), 1, strip.Colour(250, 250, 250));
    }
    tree->Picture("awp\\hroru\\" + std::to_string(s + 1) + ".awp", strip);
  }
  Canvas frame(320, 240);
  const uint8_t edge = frame.Colour(30, 30, 60);
  frame.Fill(0, 0, 320, 60, edge);
  frame.Fill(0, 180, 320, 60, edge);
  frame.Fill(0, 58, 320, 2, frame.Colour(250, 200, 60));
  frame.Fill(0, 180, 320, 2, frame.Colour(250, 200, 60));
  tree->Masked("awp\\hroru\\waku.awp", "awp\\hroru\\waku_.awp", frame);
}

}  // namespace

void WriteFrontEndPictures(Tree* tree) {
  for (const Listed& item : kFrontEndTiles) WriteListed(tree, item);
  WriteTitle(tree);
  WriteSelect(tree);
  WriteStagePreview(tree);
  tree->Picture("awp\\vs\\moto.awp", Backdrop({90, 20, 30}, "VS", ""));
  tree->Picture("awp\\konte\\gemuoba.awp", Backdrop({60, 20, 20}, "GAME OVER", ""));
  // The roll scrolls up the whole screen in its column on the right; the picture's words keep to the left.
  tree->Picture("awp\\ed\\1.awp", Backdrop({120, 80, 40}, "THE END", "THANK YOU FOR PLAYING", {0, 60, 160, 60}));
  Canvas roll(320, 240);
  const uint8_t ink = roll.Colour(250, 250, 250);
  const struct {
    const char* text;
    int scale;  // 0: an empty line
  } lines[] = {{"CORVANE", 2}, {"", 0},       {"PLACEHOLDER PICTURES", 1}, {"MADE BY THE BUILD", 1},
               {"", 0},        {"FIGHTERS", 2}, {"TOLVAR", 2}, {"PELLOW", 2}, {"SENNIT", 2}, {"DUNMOR", 2},
               {"MIRRAK", 2},  {"MALLEK", 2},   {"OSTREL", 2}, {"GARVIN", 2}};
  int y = 10;
  for (const auto& line : lines) {
    if (line.scale > 0) {
      DrawText(&roll, kRollLeft + (kRollWidth - TextWidth(line.text, line.scale)) / 2, y, line.text, line.scale, ink);
    }
    y += line.scale > 0 ? 7 * line.scale + 3 : 10;
  }
  tree->Picture("awp\\ed\\2.awp", roll);
}

void WriteStoryPictures(Tree* tree) {
  // Dialogue portraits by id: the fighters and their companions.
  struct Face {
    const char* name;
    Rgb colour;
  };
  const Face faces[14] = {{"TOLVAR", FighterById(0).colour}, {"POVA", {220, 120, 150}},
                          {"DORRAN", {120, 160, 80}},         {"PELLOW", FighterById(1).colour},
                          {"SENNIT", FighterById(2).colour},  {"KESTLE", {180, 140, 100}},
                          {"DUNMOR", FighterById(3).colour},  {"MIRRAK", FighterById(4).colour},
                          {"WENDO", {100, 160, 200}},         {"MALLEK", FighterById(5).colour},
                          {"TISSEL", kTissel.colour},         {"OSTREL", FighterById(6).colour},
                          {"GARVIN", FighterById(7).colour},  {"HARROV", {110, 110, 130}}};
  // The talks show the lower band's speaker mirrored, the upper band's as it is.
  for (int k = 0; k < 14; ++k) {
    tree->Masked("awp\\kaiwa\\" + std::to_string(k) + ".awp", "awp\\kaiwa\\" + std::to_string(k) + "_.awp",
                 Portrait(132, 132, faces[k].colour, faces[k].name, true));
  }
  // The talk's two bands lie across the screen from y 74 to 206 and 274 to 406: the title stands above.
  tree->Picture("awp\\tyuukan\\1.awp", Backdrop({40, 40, 60}, "INTERMISSION", "", {0, 3, 320, 32}));
  (void)kGrey;
}

}  // namespace assets
