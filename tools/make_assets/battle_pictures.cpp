// The battle's shared pictures: stages, HUD, banners and effects.
#include <string>

#include "tools/make_assets/pictures.h"
#include "tools/make_assets/roster.h"

namespace assets {
namespace {

constexpr Rgb kRed{210, 50, 40}, kGold{240, 190, 50}, kBlue{60, 120, 230}, kGrey{150, 150, 160},
    kWhite{250, 250, 250}, kOrange{240, 130, 40}, kCyan{60, 200, 220}, kPurple{160, 80, 210},
    kBrown{140, 100, 60}, kDark{30, 30, 50};

// A training menu label's top stands this many screen rows above the top of its item's cursor, so the
// label's bottom row is the one above the cursor's underline.
constexpr int kLabelAboveBar = 8;

// clang-format off
constexpr Listed kBattlePictures[] = {
  // picture                        mask                          n  ac dn  w    h    look          colour   labels
  {"awp\\haikei\\dasuto.awp",       "awp\\haikei\\dasutomasu.awp",0, 0, 0, 128, 64,  Look::kStreakAcross, kBrown,"DUST"},
  {"awp\\haikei\\dasuto2.awp",      "awp\\haikei\\dasuto2masu.awp",0,0, 0, 128, 64,  Look::kStreakAcross, kBrown,"DUST 2"},
  // The top HUD's frame, drawn first under the faces, bars and names: no word of its own would show whole.
  {"awp\\se\\kgeji.awp",            "awp\\se\\kgejimasu.awp",     0, 0, 0, 320, 24,  Look::kWords,  kGrey,   ""},
  {"awp\\efe\\gefekuto.awp",        "awp\\efe\\gefekutomasu.awp", 5, 5, 1, 80,  108, Look::kSpark,  kBlue,   "GUARD"},
  {"awp\\se\\hpgeiji.awp",          "awp\\se\\hpgeijimasu.awp",   4, 1, 4, 202, 14,  Look::kBar,    kGold,   ""},
  {"awp\\se\\hitkazu.awp",          "awp\\se\\hitkazumasu.awp",   10,10,1, 50,  80,  Look::kDigits, kGold,   ""},
  {"awp\\se\\hit.awp",              "awp\\se\\hitmasu.awp",       0, 0, 0, 96,  40,  Look::kWords,  kGold,   "HITS"},
  {"awp\\se\\dawn_effect.awp",      "=",                          4, 4, 1, 272, 80,  Look::kPuff,   kWhite,  "DOWN"},
  {"awp\\efe\\k'.awp",              "awp\\efe\\k'masu.awp",       8, 8, 1, 80,  80,  Look::kSpark,  kOrange, "K"},
  {"awp\\tolvar\\ken.awp",          "awp\\tolvar\\kenmasu.awp",   0, 0, 0, 128, 32,  Look::kPlate,  kGrey,   ""},
  {"awp\\efe\\tyouhi2.awp",         "awp\\efe\\tyouhi2masu.awp",  0, 0, 0, 128, 128, Look::kSpark,  kCyan,   "SUPER"},
  {"awp\\efe\\tyouhi3.awp",         "awp\\efe\\tyouhi3masu.awp",  0, 0, 0, 128, 128, Look::kSpark,  kPurple, "SUPER"},
  {"awp\\efe\\hite1.awp",           "awp\\efe\\hite1masu.awp",    6, 6, 1, 100, 100, Look::kSpark,  kOrange, "HIT"},
  {"awp\\efe\\blefe.awp",           "awp\\efe\\blefemasu.awp",    4, 4, 1, 100, 100, Look::kSpark,  kCyan,   "PARRY"},
  {"awp\\se\\daun.awp",             "awp\\se\\daunmasu.awp",      2, 1, 2, 640, 128, Look::kWords,  kRed,    "DOWN|K.O."},
  {"awp\\efe\\gkefe.awp",           "awp\\efe\\gkefemasu.awp",    9, 9, 1, 200, 200, Look::kSpark,  kBlue,   "CRUSH"},
  {"awp\\se\\kauntamoji.awp",       "awp\\se\\kauntamojimasu.awp",2, 1, 2, 224, 32,  Look::kWords,  kOrange, "COUNTER|REVERSAL"},
  {"awp\\se\\gadogeiji.awp",        "awp\\se\\gadogeiji_.awp",    0, 0, 0, 64,  4,   Look::kBar,    kCyan,   ""},
  {"awp\\efe\\tyouhi4.awp",         "awp\\efe\\tyouhi4_.awp",     8, 8, 1, 300, 300, Look::kSpark,  kGold,   "SUPER"},
  {"awp\\efe\\2.awp",               "awp\\efe\\2_.awp",           0, 0, 0, 128, 128, Look::kSpark,  kWhite,  "FLASH"},
  {"awp\\efe\\siro.awp",            "",                           0, 0, 0, 16,  16,  Look::kBar,    kWhite,  ""},
  {"awp\\efe\\zanzan.awp",          "awp\\efe\\zanzan_.awp",      0, 0, 0, 128, 128, Look::kStreakUp, kPurple, "TRAIL"},
  {"awp\\efe\\zanzan2.awp",         "awp\\efe\\zanzan2_.awp",     0, 0, 0, 128, 128, Look::kStreakAcross, kCyan, "TRAIL"},
  {"awp\\efe\\7.awp",               "awp\\efe\\7_.awp",           6, 6, 1, 128, 128, Look::kSpark,  kOrange, "FX7"},
  {"awp\\efe\\8.awp",               "awp\\efe\\8_.awp",           16,16,1, 80,  80,  Look::kSpark,  kGold,   "FX8"},
  {"awp\\efe\\9.awp",               "awp\\efe\\9_.awp",           8, 8, 1, 144, 104, Look::kPuff,   kGrey,   "FX9"},
  {"awp\\efe\\10.awp",              "awp\\efe\\10_.awp",          4, 4, 1, 48,  56,  Look::kSpark,  kWhite,  "FX"},
  {"awp\\efe\\11.awp",              "awp\\efe\\11_.awp",          4, 4, 1, 300, 300, Look::kSpark,  kBrown,  "FX11"},
  {"awp\\efe\\12.awp",              "awp\\efe\\12_.awp",          4, 4, 1, 344, 240, Look::kSpark,  kBrown,  "FX12"},
  {"awp\\efe\\13.awp",              "awp\\efe\\13_.awp",          4, 4, 1, 64,  64,  Look::kPuff,   kCyan,   "FX"},
  {"awp\\efe\\14.awp",              "awp\\efe\\14_.awp",          10,10,1, 200, 200, Look::kSpark,  kRed,    "BOOM"},
  {"awp\\se\\tore\\ura.awp",        "awp\\se\\tore\\ura_.awp",    0, 0, 0, 190, 140, Look::kPlate,  kDark,   ""},
  {"awp\\efe\\denki.awp",           "awp\\efe\\denkimasu.awp",    4, 4, 1, 96,  96,  Look::kSpark,  kCyan,   "ZAP"},
  {"awp\\efe\\ganmajin.awp",        "awp\\efe\\ganmajin_.awp",    2, 2, 1, 256, 256, Look::kSpark,  kPurple, "GIANT"},
  {"awp\\mirrak\\tama.awp",         "",                           0, 0, 0, 64,  64,  Look::kGlow,   kPurple, "ORB"},
  {"awp\\efe\\thefe.awp",           "awp\\efe\\thefe_.awp",       0, 0, 0, 128, 128, Look::kSpark,  kWhite,  "THROW"},
  {"awp\\se\\mp\\rgeji.awp",        "awp\\se\\mp\\rgeji_.awp",    0, 0, 0, 200, 40,  Look::kWords,  kGrey,   "POWER"},
  {"awp\\se\\mp\\rgeji2.awp",       "awp\\se\\mp\\rgeji2_.awp",   0, 0, 0, 200, 40,  Look::kWords,  kGrey,   "POWER"},
  {"awp\\se\\mp\\rgejinaka.awp",    "awp\\se\\mp\\rgejinaka_.awp",0, 0, 0, 160, 12,  Look::kBar,    kBlue,   ""},
  {"awp\\se\\mp\\rkazu.awp",        "awp\\se\\mp\\rkazu_.awp",    4, 4, 1, 20,  20,  Look::kDigits, kGold,   ""},
  {"awp\\se\\mp\\rgejisoto.awp",    "awp\\se\\mp\\rgejisoto_.awp",0, 0, 0, 160, 12,  Look::kBar,    kCyan,   ""},
  {"awp\\se\\mp\\rgejisoto2.awp",   "awp\\se\\mp\\rgejisoto2_.awp",0,0, 0, 160, 12,  Look::kBar,    kGold,   ""},
  {"awp\\se\\mp\\sgeji.awp",        "awp\\se\\mp\\sgeji_.awp",    0, 0, 0, 200, 40,  Look::kWords,  kGrey,   "SUPER"},
  {"awp\\se\\mp\\sgeji2.awp",       "awp\\se\\mp\\sgeji2_.awp",   0, 0, 0, 200, 40,  Look::kWords,  kGrey,   "SUPER"},
  {"awp\\se\\mp\\sgeijinaka.awp",   "",                           0, 0, 0, 160, 12,  Look::kBar,    kPurple, ""},
  // Shown both ways round (player two's mirrored): a mark with no words.
  {"awp\\se\\mp\\smax.awp",         "awp\\se\\mp\\smax_.awp",     0, 0, 0, 64,  24,  Look::kBar,    kGold,   ""},
  {"awp\\efe\\Kemuri2.awp",         "awp\\efe\\Kemuri2_.awp",     9, 9, 1, 144, 104, Look::kPuff,   kGrey,   "SMOKE"},
  {"awp\\sennit\\skiffamoji.awp",   "=",                          5, 5, 1, 160, 144, Look::kWords,  kBlue,   "S|K|I|F|F"},
  {"awp\\sennit\\skiffa1.awp",      "awp\\sennit\\skiffa4.awp",   3, 2, 2, 320, 240, Look::kGlow,   kBlue,   "SKIFF"},
  {"awp\\sennit\\skiffa2.awp",      "awp\\sennit\\skiffa3.awp",   3, 2, 2, 240, 320, Look::kGlow,   kBlue,   "SKIFF"},
  {"awp\\se\\sutoku.awp",           "awp\\se\\sutoku_.awp",       4, 1, 4, 10,  14,  Look::kBar,    kRed,    ""},
  {"awp\\se\\bm.awp",               "=",                          8, 1, 8, 90,  18,  Look::kWords,  kWhite,
   "MIRRAK|TOLVAR|GARVIN|DUNMOR|SENNIT|PELLOW|MALLEK|"},
  {"awp\\ostrel\\rumbal.awp",       "awp\\ostrel\\rumbal_.awp",   7, 7, 1, 300, 300, Look::kSpark,  kWhite,  "RAIN"},
  {"awp\\garvin\\spindra.awp",      "awp\\garvin\\spindra_.awp",  0, 0, 0, 200, 200, Look::kSpark,  kGold,   "SPIN"},
  // Pellow's chain trail, drawn additively up to 2400 x 200 behind the chain: dim streaks, not a band.
  {"awp\\pellow\\rain.awp",         "",                           0, 0, 0, 64,  8,   Look::kStreakAcross, kOrange, ""},
  {"awp\\pellow\\rain2.awp",        "",                           0, 0, 0, 64,  8,   Look::kStreakAcross, kGold, ""},
  {"awp\\se\\veknamae.awp",         "=",                          0, 0, 0, 90,  18,  Look::kWords,  kWhite,  "OSTREL"},
  {"awp\\se\\gk.awp",               "awp\\se\\gk_.awp",           7, 7, 1, 200, 200, Look::kSpark,  kBlue,   "BREAK"},
  // Per-fighter cut-ins and the attack objects' pictures.
  {"awp\\tolvar\\katto1.awp",       "awp\\tolvar\\kattomasu.awp", 0, 0, 0, 320, 120, Look::kPlate,  {200, 60, 50},  "TOLVAR SUPER"},
  {"awp\\pellow\\kato.awp",         "awp\\pellow\\katomasu.awp",  0, 0, 0, 320, 120, Look::kPlate,  {230, 150, 40}, "PELLOW SUPER"},
  {"awp\\pellow\\en.awp",           "awp\\pellow\\enmasu.awp",    0, 0, 0, 128, 128, Look::kSpark,  kOrange, ""},
  {"awp\\pellow\\kusari.awp",       "awp\\pellow\\kusarimasu.awp",0, 0, 0, 48,  160, Look::kPlate,  kGrey,   ""},
  {"awp\\tolvar\\ya.awp",           "awp\\tolvar\\yamasu.awp",    2, 2, 1, 128, 32,  Look::kPlate,  kBrown,  ""},
  {"awp\\tolvar\\yaato.awp",        "awp\\tolvar\\yaatomasu.awp", 5, 5, 1, 100, 100, Look::kSpark,  kGold,   "TRACE"},
  {"awp\\tolvar\\ya_effect1.awp",   "awp\\tolvar\\ya_effect1masu.awp",4,4,1,144,160, Look::kSpark,  kOrange, "SHOT"},
  {"awp\\tolvar\\yananame.awp",     "awp\\tolvar\\yananamemasu.awp",2,2, 1, 104, 64,  Look::kPlate,  kBrown,  ""},
  {"awp\\tolvar\\yaeffect2.awp",    "awp\\tolvar\\yaeffect2masu.awp",4,4,1, 144, 160, Look::kSpark,  kGold,   "SHOT"},
  {"awp\\tolvar\\arkon2.awp",       "awp\\tolvar\\arkon2masu.awp",4, 4, 1, 300, 300, Look::kSpark,  kRed,    "ARC"},
  {"awp\\efe\\3.awp",               "awp\\efe\\3_.awp",           6, 6, 1, 128, 128, Look::kSpark,  kCyan,   "FX3"},
  {"awp\\efe\\5.awp",               "awp\\efe\\5_.awp",           0, 0, 0, 128, 128, Look::kGlow,   kWhite,  "FX5"},
  {"awp\\efe\\6.awp",               "awp\\efe\\6_.awp",           0, 0, 0, 128, 128, Look::kGlow,   kGold,   "FX6"},
  {"awp\\pellow\\jin.awp",          "awp\\pellow\\jinmasu.awp",   8, 8, 1, 160, 160, Look::kSpark,  kOrange, "SIGIL"},
  {"awp\\pellow\\bimu.awp",         "awp\\pellow\\bimumasu.awp",  3, 1, 3, 360, 240, Look::kGlow,   kGold,   "BEAM"},
  {"awp\\pellow\\kusari2.awp",      "awp\\pellow\\kusari2masu.awp",8,8, 1, 48,  328, Look::kPlate,  kGrey,   ""},
  {"awp\\pellow\\kusari2_effect.awp","awp\\pellow\\kusari2_effectmasu.awp",9,9,1,48,328,Look::kSpark,kGold,   "C"},
  {"awp\\mirrak\\gannma.awp",       "awp\\mirrak\\gannma_.awp",   0, 0, 0, 200, 200, Look::kGlow,   kPurple, "GAMMA"},
  {"awp\\mirrak\\tobi.awp",         "awp\\mirrak\\tobi_.awp",     4, 4, 1, 300, 300, Look::kGlow,   kPurple, "SHOT"},
  {"awp\\mirrak\\tyoutboi.awp",     "awp\\mirrak\\tyoutboi_.awp", 2, 2, 1, 400, 256, Look::kGlow,   kPurple, "BLAST"},
  {"awp\\tobi\\07.awp",             "awp\\tobi\\07_.awp",         0, 0, 0, 128, 128, Look::kGlow,   kWhite,  "BLADE"},
  {"awp\\tobi\\08.awp",             "awp\\tobi\\08_.awp",         6, 3, 2, 200, 200, Look::kGlow,   kWhite,  "BLADE"},
  {"awp\\tobi\\09.awp",             "awp\\tobi\\09_.awp",         9, 4, 3, 110, 83,  Look::kGlow,   kGold,   "SHOT"},
  {"awp\\tobi\\10.awp",             "awp\\tobi\\10_.awp",         3, 2, 2, 200, 200, Look::kGlow,   kGold,   "SHOT"},
  {"awp\\tobi\\11.awp",             "awp\\tobi\\11_.awp",         9, 2, 5, 320, 320, Look::kGlow,   kGold,   "BURST"},
};
// clang-format on

// A stage: sky fading into the horizon and a floor; near layers are transparent above the horizon so the
// far layer shows through. A stage carries no name (the preview before the fight gives it): wherever a name
// could stand in the sky, the talks' bands, the banners or the top of the screen go over it.
Canvas StagePicture(int number, bool nearLayer, bool plain) {
  const int w = 320, h = 240;
  Canvas c(w, h);
  const uint32_t hash = static_cast<uint32_t>(number) * 2654435761u;
  const Rgb sky{static_cast<uint8_t>(40 + hash % 80), static_cast<uint8_t>(60 + (hash >> 8) % 90),
                static_cast<uint8_t>(120 + (hash >> 16) % 120)};
  const Rgb ground{static_cast<uint8_t>(70 + (hash >> 4) % 90), static_cast<uint8_t>(50 + (hash >> 12) % 60),
                   static_cast<uint8_t>(30 + (hash >> 20) % 50)};
  const int horizon = h * 3 / 5;  // floor at 910 of 960 stage pixels lies lower; the horizon sits above it
  if (!nearLayer || plain) {
    for (int y = 0; y < horizon; ++y) {
      const Rgb band = Tint(sky, 0.5 + 0.8 * y / horizon);
      c.Fill(0, y, w, 1, c.Colour(band.r, band.g, band.b));
    }
    const uint8_t sun = c.Colour(250, 230, 160);
    c.Disc(w * (number % 5 + 1) / 6, horizon / 3, 14, sun);
  }
  if (nearLayer || plain) {
    for (int y = horizon; y < h; ++y) {
      const Rgb band = Tint(ground, 0.6 + 0.6 * (y - horizon) / (h - horizon));
      c.Fill(0, y, w, 1, c.Colour(band.r, band.g, band.b));
    }
    c.Fill(0, horizon, w, 2, c.Colour(250, 250, 250));
    // Posts every 40 pixels show how the camera scrolls.
    const uint8_t post = c.Colour(ground.r / 2 + 1, ground.g / 2 + 1, ground.b / 2 + 1);
    for (int x = 10; x < w; x += 40) c.Fill(x, horizon - 18, 4, 18, post);
  }
  return c;
}

Canvas StagePiece(int n) {
  Canvas c(64, 64);
  const Rgb colour = Tint(kPurple, 0.6 + 0.1 * n);
  c.Fill(4, 4, 56, 56, c.Colour(colour.r, colour.g, colour.b));
  DrawTextCentred(&c, 4, 4, 56, 56, "2-" + std::to_string(n), c.Colour(250, 250, 250));
  return c;
}

Canvas Glow(int w, int h, Rgb colour) {
  Canvas c(w, h);
  c.Disc(w / 2, h / 2, std::min(w, h) / 2 - 2, c.Colour(colour.r, colour.g, colour.b));
  return c;
}

Canvas Face(Rgb colour) {
  Canvas c(64, 64);
  const Rgb back = Tint(colour, 0.4), hair = Tint(colour, 0.6);
  c.FillAll(c.Colour(back.r, back.g, back.b));
  const uint8_t skin = c.Colour(colour.r, colour.g, colour.b);
  c.Disc(30, 34, 20, skin);
  c.Fill(10, 12, 36, 12, c.Colour(hair.r, hair.g, hair.b));
  c.Fill(38, 28, 6, 6, c.Colour(250, 250, 250));  // the eye, towards the opponent
  c.Fill(46, 36, 6, 4, skin);                     // the nose
  c.Frame(0, 0, 64, 64, 2, c.Colour(250, 250, 250));
  return c;
}

// The training menu: its panel with the title and the eight items' labels, and the option words below the
// labels of the four settings, each within the room before the next word. The cursor, eight rows tall, is
// drawn over the panel from its item's line down: it underlines the item's label in its bottom rows and marks
// its left end, rather than running through the label, so the labels stand higher than the line and the
// option words keep to the top of their tiles, clear of the label under them.
void WriteTrainingMenu(Tree* tree) {
  // The panel is drawn at twice its size over (130, 100)-(510, 380): screen y = 100 + 2 y.
  Canvas panel(190, 140);
  // The panel is its own mask (blue gives the opacity): light words only.
  const uint8_t ink = panel.Colour(250, 250, 250), title = panel.Colour(255, 235, 210);
  DrawTextCentred(&panel, 0, 2, 190, 9, "TRAINING", title, 1);
  const struct {
    int barY;  // the cursor bar's screen y for the item
    const char* label;
  } items[8] = {{136, "RESTART"},        {156, "DUMMY"},    {196, "AUTO GUARD"}, {236, "AUTO RECOVERY"},
                {276, "INFINITE GAUGE"}, {316, "CHARACTER SELECT"}, {336, "HIDE MENU"}, {356, "TITLE"}};
  for (const auto& item : items) DrawText(&panel, 8, (item.barY - kLabelAboveBar - 100) / 2, item.label, 1, ink);
  tree->Picture("awp\\se\\tore\\mein.awp", panel);
  // The cursor, drawn at four times its width and twice its height from x 140 and the item's line: its
  // bottom row and its left column, the rest the colour the game leaves out.
  Canvas cursor(90, 4);
  cursor.FillAll(cursor.Colour(0, 255, 0));
  const uint8_t gold = cursor.Colour(kGold.r, kGold.g, kGold.b);
  cursor.Fill(0, 3, 90, 1, gold);
  cursor.Fill(0, 0, 1, 4, gold);
  tree->Picture("awp\\se\\tore\\ba.awp", cursor);
  // Word k: lit when its setting has the value it names. Dummy modes 0-4: stand, crouch, jump, the second
  // pad, the computer; then auto guard off / on, auto recovery on / off (the setting turns it off), the
  // infinite gauge off / on.
  const struct {
    const char* word;
    int room;  // screen pixels to the next word of the row or the panel's edge
  } words[11] = {{"STAND", 70}, {"CROUCH", 90}, {"JUMP", 60}, {"2P PAD", 80}, {"CPU", 46}, {"OFF", 110},
                 {"ON", 100},   {"ON", 40},     {"OFF", 100}, {"OFF", 80},    {"ON", 100}};
  auto sheet = [&](Rgb colour) {
    return TileSheet(11, 1, 11, 128, 20, [&](Canvas* c, int i, int x, int y) {
      const int scale = TextWidth(words[i].word, 2) + 2 <= words[i].room ? 2 : 1;
      DrawText(c, x + 1, y + 1, words[i].word, scale, c->Colour(colour.r, colour.g, colour.b));
    });
  };
  tree->Picture("awp\\se\\tore\\moji.awp", sheet(kWhite));
  tree->Picture("awp\\se\\tore\\kuromoji.awp", sheet(kGrey));
}

void WriteStages(Tree* tree) {
  // Stage pictures by number N = stage + 1; stage 2 (N = 2) only appears in mid-fight.
  tree->Masked("awp\\haikei\\1.awp", "awp\\haikei\\1masu.awp", StagePicture(1, true, false));
  tree->Picture("awp\\haikei\\1_.awp", StagePicture(1, false, false));
  {
    Canvas layer = Glow(160, 120, {200, 200, 255});
    tree->Picture("awp\\haikei\\1_2.awp", layer);
  }
  tree->Masked("awp\\haikei\\2.awp", "awp\\haikei\\2_.awp", StagePicture(2, true, false));
  tree->Picture("awp\\haikei\\2-1.awp", StagePicture(2, false, false));
  for (int n = 2; n <= 8; ++n) {
    tree->Masked("awp\\haikei\\2-" + std::to_string(n) + ".awp", "awp\\haikei\\2-" + std::to_string(n) + "_.awp",
                 StagePiece(n));
  }
  tree->Masked("awp\\haikei\\3-1.awp", "awp\\haikei\\3-1_.awp", StagePicture(3, true, false));
  tree->Picture("awp\\haikei\\3-2.awp", StagePicture(3, false, false));
  tree->Masked("awp\\haikei\\4-1.awp", "awp\\haikei\\4-1_.awp", StagePicture(4, true, false));
  tree->Picture("awp\\haikei\\4-2.awp", StagePicture(4, false, false));
  for (int n = 5; n <= 9; ++n) {
    const std::string base = "awp\\haikei\\" + std::to_string(n);
    tree->Masked(base + ".awp", base + "_.awp", StagePicture(n, true, false));
    tree->Picture(base + "-2.awp", StagePicture(n, false, false));
  }
  for (int n = 1; n <= 9; ++n) {
    tree->Picture("awp\\haikei\\kani\\" + std::to_string(n) + ".awp", StagePicture(n, true, true));
  }
}

// The banners the game draws over the fight, each word on a plate of its own so nothing under it shows
// through its letters. The round's calls are drawn across the view (1:1) while both fighters stand at their
// starting places, a quarter of the screen in from either side: the plate keeps to the space between them.
// The continue prompt (drawn at twice its size) lies over the whole width of the stage, whose own words
// move with the camera, so its plate fills the picture. The countdown's digits fade out every second: white
// on their plates, like the prompt, so they read until they are nearly gone.
void WriteBanners(Tree* tree) {
  const char* calls[2] = {"READY", "FIGHT"};
  tree->Masked("awp\\se\\kaisimoji.awp", "awp\\se\\kaisimojimasu.awp",
               TileSheet(2, 1, 2, 640, 128, [&](Canvas* c, int i, int x, int y) {
                 DrawPlatedWord(c, x, y, 640, 128, 172, 52, calls[i], 5, kGold);
               }));
  Canvas prompt(320, 40);
  DrawPlatedWord(&prompt, 0, 0, 320, 40, 320, 40, "CONTINUE?", 4, kWhite);
  tree->Masked("awp\\konte\\konte.awp", "awp\\konte\\konte_.awp", prompt);
  tree->Masked("awp\\konte\\kazu.awp", "awp\\konte\\kazu_.awp",
               TileSheet(10, 5, 2, 128, 128, [](Canvas* c, int i, int x, int y) {
                 DrawPlatedWord(c, x, y, 128, 128, 88, 108, std::to_string(i), 11, kWhite);
               }));
}

}  // namespace

void WriteBattlePictures(Tree* tree) {
  WriteStages(tree);
  {
    // The crest lies over the whole view while a round starts: a thin ring, so the fighters show through.
    Canvas crest(160, 115);
    const uint8_t gold = crest.Colour(kGold.r, kGold.g, kGold.b);
    crest.Disc(80, 57, 50, gold);
    crest.Disc(80, 57, 47, 0);
    tree->Masked("awp\\se\\monsyou.awp", "awp\\se\\monsyoumasu.awp", crest);
  }
  for (const Listed& item : kBattlePictures) WriteListed(tree, item);
  WriteBanners(tree);
  // Numbered single pictures: smoke puffs and hit sparks (all drawn additively), and the flying weapons
  // tobi 01-06.
  auto single = [tree](const std::string& base, int size, Look look, Rgb colour) {
    const std::string picture = base + ".awp", mask = base + "_.awp";
    WriteListed(tree, {picture.c_str(), mask.c_str(), 0, 0, 0, size, size, look, colour, ""});
  };
  for (int n = 0; n <= 16; ++n) single("awp\\se\\kemuri\\" + std::to_string(n), 64 + 4 * n, Look::kPuff, kGrey);
  for (int n = 0; n <= 9; ++n) single("awp\\se\\hit\\" + std::to_string(n), 32 + 6 * n, Look::kSpark, kOrange);
  for (int n = 0; n <= 17; ++n) single("awp\\se\\hit2\\" + std::to_string(n), 32 + 4 * n, Look::kSpark, kGold);
  for (int n = 1; n <= 6; ++n) {
    const std::string base = "awp\\tobi\\0" + std::to_string(n);
    tree->Masked(base + ".awp", base + "_.awp", Glow(128, 64, kWhite));
  }
  // Faces for the HUD: player two's is drawn mirrored, so a face carries no words (the name plate beside it
  // names the fighter) and looks forward, to the middle of the screen, on both sides.
  for (const FighterArt& f : kRoster) {
    if (f.id == 5) continue;
    const std::string base = std::string("awp\\") + f.folder + "\\kao";
    tree->Masked(base + ".awp", base + "masu.awp", Face(f.colour));
  }
  WriteTrainingMenu(tree);
}

}  // namespace assets
