/*
 * Writes a small synthetic picture and sound set into a temporary folder, then steps a GameHarness
 * through the title and into character select. Each picture is built in memory, encoded as PNG and
 * complemented before it is written; paths are turned to forward slashes first. StartAtTitle must
 * run first. Tap, MoveTitleCursorTo and EnterSelect then drive the title through the globals
 * titleCursor and sceneIndex. FramesUntilSceneChanges underlies the scene waits.
 */
#include "tests/support/frontend_assets.h"

#include <string>
#include <vector>

#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/pictures.h"

namespace {

void WritePicture(const TempDir& dir, const std::string& file, const TestPicture& picture) {
  std::string path = file;
  for (char& c : path) {
    // Game paths may use backslashes, while TempDir is given forward-slash paths.
    if (c == '\\') c = '/';
  }
  dir.Write(path, Complemented(EncodePng(picture)));
}

void WriteSolid(const TempDir& dir, const std::string& file, int w, int h, uint32_t argb) {
  WritePicture(dir, file, SolidPicture(w, h, argb));
}

// A mask letting everything through.
void WriteMask(const TempDir& dir, const std::string& file, int w, int h) {
  WritePicture(dir, file, GreyPicture(w, h, 255));
}

// A 16-bit mono WAV of a few silent samples.
std::vector<uint8_t> TinyWav() {
  // Writes x least significant byte first, as WAV headers need.
  auto le32 = [](std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
  };
  auto le16 = [](std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
  };
  const uint32_t samples = 64;
  std::vector<uint8_t> v = {'R', 'I', 'F', 'F'};
  // The RIFF size counts everything after its own 8-byte header: 4 for "WAVE", 24 for the fmt
  // chunk, 8 for the data header and 128 data bytes, giving 36 + 128 = 164.
  le32(v, 36 + samples * 2);
  for (char c : std::string("WAVEfmt ")) v.push_back(static_cast<uint8_t>(c));
  // fmt chunk of 16 bytes: PCM (1), one channel, 22050 Hz, byte rate 22050 × 2 = 44100, block
  // align 2, 16 bits per sample.
  le32(v, 16);
  le16(v, 1);
  le16(v, 1);
  le32(v, 22050);
  le32(v, 44100);
  le16(v, 2);
  le16(v, 16);
  for (char c : std::string("data")) v.push_back(static_cast<uint8_t>(c));
  le32(v, samples * 2);
  // Zero bytes are silent 16-bit samples.
  v.resize(v.size() + samples * 2, 0);
  return v;
}

}  // namespace

uint32_t PortraitLeftColour(int characterId) {
  // The character id scales the red byte: id 0 gives 0xFF200000 and id 2 gives 0xFF600000, with
  // alpha always forced opaque.
  return 0xFF000000u | static_cast<uint32_t>(0x200000 * (characterId + 1));
}

uint32_t PortraitRightColour(int characterId) {
  // Blue grows with the id on top of a fixed green of 0x80: id 0 gives 0xFF008020, so it never
  // matches a left colour that has only red.
  return 0xFF000000u | static_cast<uint32_t>(0x000020 * (characterId + 1) + 0x008000);
}

void StartAtTitle(GameHarness& game, unsigned seed) {
  WriteFrontendAssets(game.Dir());
  sceneIndex = kSceneOpeningMovie;  // the start scene, also for a second game in the same test
  game.Start();
  game.Frame();  // the opening movie, which leads to the title
  game.Frame();  // the title's first frame; nothing held clears the confirm latch the movie set
  // Seeding after the two frames keeps any draws made during them from shifting the sequence the
  // test then sees.
  SeedRandom(seed);
}

void Tap(GameHarness& game, int padOne, int padTwo) {
  game.Frame(padOne, padTwo);
  // The empty frame releases the pads, so a following Tap counts as a new press rather than a held
  // one.
  game.Frame();
}

void MoveTitleCursorTo(GameHarness& game, int item) {
  // Each direction is capped at 8 taps, so an item the cursor cannot reach ends the loop instead
  // of stepping forever; the cursor may then stop short of the item.
  for (int guard = 0; guard < 8 && titleCursor < item; ++guard) Tap(game, kPadDown);
  for (int guard = 0; guard < 8 && titleCursor > item; ++guard) Tap(game, kPadUp);
}

void EnterSelect(GameHarness& game, int item) {
  MoveTitleCursorTo(game, item);
  // Confirm is held for one frame, then up to 30 empty frames wait for the scene to change. The
  // last frame runs the new scene once.
  game.Frame(kPadButton1);
  FramesUntilSceneChanges(game, 30);
  game.Frame();
}

int FramesUntilSceneChanges(GameHarness& game, int limit) {
  // The scene is read before stepping, so the count includes the frame that changed it: a change
  // on the third frame returns 3.
  const int scene = sceneIndex;
  for (int n = 1; n <= limit; ++n) {
    game.Frame();
    if (sceneIndex != scene) return n;
  }
  return -1;
}

void WriteFrontendAssets(const TempDir& dir) {
  // Title menu.
  WriteSolid(dir, "awp/taitoru/moto.awp", 16, 12, kTitleColour);
  WriteSolid(dir, "awp/taitoru/moji.awp", 160, 48 * 7, 0xFF808080);
  WriteMask(dir, "awp/taitoru/mojimasu.awp", 160, 48 * 7);
  WriteSolid(dir, "awp/taitoru/moji2.awp", 160, 48 * 7, 0xFFFFFFFF);
  WriteMask(dir, "awp/taitoru/moji2_.awp", 160, 48 * 7);
  WriteSolid(dir, "awp/taitoru/rain.awp", 8, 4, 0xFFFFFF00);
  WriteMask(dir, "awp/taitoru/rain_.awp", 8, 4);
  WriteSolid(dir, "awp/taitoru/opwaku.awp", 16, 8, 0xFF00FFFF);
  WriteMask(dir, "awp/taitoru/opwaku_.awp", 16, 8);
  WriteSolid(dir, "awp/taitoru/opmoto.awp", 16, 8, 0xFF000080);
  WriteSolid(dir, "awp/taitoru/opmoji.awp", 400, 96, 0xFFC0C0C0);
  WriteMask(dir, "awp/taitoru/opmoji2.awp", 400, 96);

  // Character select.
  WriteSolid(dir, "awp/kyarasere/character_select.awp", 16, 12, kSelectColour);
  WriteSolid(dir, "awp/kyarasere/ura.awp", 8, 10, 0xFF404040);
  WriteSolid(dir, "awp/kyarasere/vekkao.awp", 8, 8, 0xFFFF00FF);
  WriteSolid(dir, "awp/kyarasere/kasoru.awp", 120, 72, 0xFFFFFFFF);
  WriteMask(dir, "awp/kyarasere/kasoru_mask.awp", 120, 72);
  WriteSolid(dir, "awp/kyarasere/modo.awp", 240, 88, 0xFFE0E0E0);
  WriteMask(dir, "awp/kyarasere/modomasu.awp", 240, 88);
  // Row id holds the picture and mask file names of character id, matching the colours
  // PortraitLeftColour and PortraitRightColour give that id.
  const char* portraits[][2] = {
      {"select_ventor", "select_ventor_mask"}, {"pel", "pel_"},   {"senn", "senn_"},
      {"select_gravak", "select_gravak_mask"}, {"select_quellis", "select_quellis_mask"},
      {"mallek", "mallek_"},                   {"ostrel", "ostrel_"}, {"garvin", "garvin_"},
  };
  for (int id = 0; id < 8; ++id) {
    WritePicture(dir, std::string("awp/kyarasere/") + portraits[id][0] + ".awp",
                 SplitPicture(8, 10, PortraitLeftColour(id), PortraitRightColour(id)));
    WriteMask(dir, std::string("awp/kyarasere/") + portraits[id][1] + ".awp", 8, 10);
  }

  // VS screen and stage preview.
  WriteSolid(dir, "awp/vs/moto.awp", 16, 12, kVsColour);
  for (int n : {1, 3, 4, 5, 6, 7, 8, 9}) {
    WriteSolid(dir, "awp/hroru/" + std::to_string(n) + ".awp", 32, 6, kPreviewColour);
  }
  WriteSolid(dir, "awp/hroru/waku.awp", 16, 12, 0xFF000000);
  WriteMask(dir, "awp/hroru/waku_.awp", 16, 12);
  WriteSolid(dir, "awp/hroru/moji.awp", 320, 32 * 8, 0xFFFFFFFF);

  // Game over and ending.
  WriteSolid(dir, "awp/konte/gemuoba.awp", 16, 12, kGameOverColour);
  WriteSolid(dir, "awp/ed/1.awp", 16, 12, kEndingColour);
  WriteSolid(dir, "awp/ed/2.awp", 16, 24, 0xFFFFFFFF);

  // Digit tiles, present in every scene.
  WriteSolid(dir, "awp/se/fps.awp", 320, 38, 0xFFFFFFFF);
  WriteSolid(dir, "awp/se/fpsm.awp", 37, 17, 0xFFFFFFFF);

  // Sounds: the music is stored complemented, the effects plain.
  const std::vector<uint8_t> wav = TinyWav();
  // The music files hold the same WAV bytes under .ogg names.
  dir.Write("wave/music/03.ogg", Complemented(wav));
  dir.Write("wave/music/04.ogg", Complemented(wav));
  for (const char* name : {"25.WAV", "26.WAV", "27.WAV"}) dir.Write(std::string("wave/se/") + name, wav);
}
