/*
 * Maps game paths onto the host tree and writes files there, storing pictures as complemented PNG
 * bytes, plus drawing helpers for tints, labelled plates and tile sheets. The picture writers go
 * through Write, which takes a mutex only while creating folders.
 */
#include "tools/make_assets/tree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace assets {

std::string Tree::HostPath(const std::string& gamePath) const {
  std::string p = gamePath;
  // Backslashes become '/', so "gfx\a.png" maps to root_ + "/gfx/a.png".
  std::replace(p.begin(), p.end(), '\\', '/');
  return root_ + "/" + p;
}

void Tree::Write(const std::string& gamePath, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path path(HostPath(gamePath));
  {
    std::lock_guard<std::mutex> lock(folders_);
    std::filesystem::create_directories(path.parent_path());
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // One check after writing catches both a failed open and a failed write.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void Tree::Picture(const std::string& path, const Canvas& picture) { Write(path, Complement(EncodePng(picture))); }

void Tree::Masked(const std::string& path, const std::string& maskPath, const Canvas& picture) {
  Write(path, Complement(EncodePng(picture)));
  Write(maskPath, Complement(EncodePng(MaskOf(picture, 0))));
}

Rgb Tint(Rgb c, double f) {
  auto ch = [f](uint8_t v) {
    // The lower clamp of 1 keeps every channel above zero, so pure green never results; with
    // f=1.5, v=100 gives 100+155*0.5=177.5, stored as 177.
    const double out = f <= 1.0 ? v * f : v + (255 - v) * (f - 1.0);
    return static_cast<uint8_t>(std::clamp(out, 1.0, 255.0));
  };
  return {ch(c.r), ch(c.g), ch(c.b)};
}

Canvas Plate(int w, int h, Rgb fill, Rgb ink, const std::string& label) {
  Canvas c(w, h);
  const uint8_t f = c.Colour(fill.r, fill.g, fill.b);
  const Rgb edge = Tint(fill, 1.5);
  const uint8_t e = c.Colour(edge.r, edge.g, edge.b);
  const uint8_t i = c.Colour(ink.r, ink.g, ink.b);
  c.FillAll(f);
  // Frame thickness is min(w,h)/24, at least 1; a 48x32 plate gets 1.
  if (w >= 8 && h >= 8) c.Frame(0, 0, w, h, std::max(1, std::min(w, h) / 24), e);
  DrawTextCentred(&c, 0, 0, w, h, label, i);
  return c;
}

Canvas TileSheet(int count, int across, int down, int tw, int th,
                 const std::function<void(Canvas*, int, int, int)>& draw) {
  Canvas c(across * tw, down * th);
  // Indices past across*down are skipped; tile i lands at column i%across, row i/across.
  for (int i = 0; i < count && i < across * down; ++i) draw(&c, i, (i % across) * tw, (i / across) * th);
  return c;
}

}  // namespace assets
