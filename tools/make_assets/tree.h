// Writing the asset tree: files by the game's own paths, pictures in their stored (complemented) form,
// and the plain drawing helpers that most placeholder pictures share.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "tools/make_assets/canvas.h"

namespace assets {

class Tree {
 public:
  explicit Tree(std::string root) : root_(std::move(root)) {}

  // Writes bytes at the game's path ('\' separated, relative to the root), making folders as needed.
  void Write(const std::string& gamePath, const std::vector<uint8_t>& bytes);
  std::string HostPath(const std::string& gamePath) const;  // the file's path on this machine

  // A complemented picture with no mask.
  void Picture(const std::string& path, const Canvas& picture);
  // A complemented picture and its complemented mask (opaque wherever the picture is not index 0).
  void Masked(const std::string& path, const std::string& maskPath, const Canvas& picture);

 private:
  std::string root_;
  std::mutex folders_;
};

// A plate of one colour with a frame and a centred label.
Canvas Plate(int w, int h, Rgb fill, Rgb ink, const std::string& label);

// A sheet of equal tiles, tile i drawn by draw(canvas, i, x, y) into the cell at (x, y).
Canvas TileSheet(int count, int across, int down, int tw, int th,
                 const std::function<void(Canvas*, int, int, int)>& draw);

// The game's sign for "pure green is transparent" is avoided everywhere; colours come from here.
Rgb Tint(Rgb c, double f);  // scales a colour towards black (f < 1) or white (f > 1)

}  // namespace assets
