// The files of the placeholder tree the build makes, read as they are stored.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline const std::filesystem::path kTree = std::filesystem::path(CORVANE_BINARY_DIR) / "assets";

inline std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file by the game's own path ('\' separated) in the tree.
inline std::filesystem::path InTree(std::string gamePath) {
  std::replace(gamePath.begin(), gamePath.end(), '\\', '/');
  return kTree / gamePath;
}

// A stored picture's or music file's bytes with the complement undone.
inline std::vector<uint8_t> Uncomplemented(const std::filesystem::path& file) {
  std::vector<uint8_t> bytes = ReadAll(file);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(~b);
  return bytes;
}
