// Small palette pictures for the placeholder asset tree, and how they are stored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Rgb {
  uint8_t r, g, b;
};

// A picture of palette indices (at most 256 colours), which keeps the PNG files small and quick to make.
// Index 0 starts out black.
struct Canvas {
  int w = 0;
  int h = 0;
  std::vector<uint8_t> pixels;
  std::vector<Rgb> palette;

  Canvas(int width, int height);
  uint8_t Colour(uint8_t r, uint8_t g, uint8_t b);  // returns the index of a colour, adding it if new
  void Fill(int x, int y, int width, int height, uint8_t index);  // fills a rectangle, clipped
  void Frame(int x, int y, int width, int height, int thickness, uint8_t index);  // draws an outline
  void Disc(int cx, int cy, int radius, uint8_t index);           // fills a circle
  void FillAll(uint8_t index) { Fill(0, 0, w, h, index); }
  void MirrorRows(int y, int height);  // turns rows y .. y + height - 1 left for right
  void MirrorLeftHalf(int y, int height);  // copies the left half of those rows, turned, over the right
};

// The grey mask of a picture: white where the picture is opaque (blue channel = opacity).
Canvas MaskOf(const Canvas& picture, uint8_t transparentIndex);

// Text in the built-in 5 x 7 font; each font pixel becomes scale x scale pixels.
int TextWidth(const std::string& text, int scale);
void DrawText(Canvas* canvas, int x, int y, const std::string& text, int scale, uint8_t colour);
// Glyphs sx pixels wide and sy high per font pixel: narrow tall words for tight rows.
void DrawTextStretched(Canvas* canvas, int x, int y, const std::string& text, int sx, int sy, uint8_t colour);
int FitScale(const std::string& text, int w, int h);  // returns the largest scale that fits w x h
void DrawTextCentred(Canvas* canvas, int x, int y, int w, int h, const std::string& text, uint8_t colour,
                     int maxScale = 0);

// Encodes a canvas as PNG. When padTo is above the natural size, a text chunk pads the file to exactly
// padTo bytes (the sprite sheets need a picture and its mask of the same byte size).
std::vector<uint8_t> EncodePng(const Canvas& canvas, bool fast = false);
std::vector<uint8_t> PadPng(std::vector<uint8_t> png, size_t size);  // size >= png.size() + 21

// Every byte NOT: how the game stores its pictures and music.
std::vector<uint8_t> Complement(std::vector<uint8_t> bytes);

}  // namespace assets
