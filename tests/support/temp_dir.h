// A fresh temporary folder per test, removed with everything in it when the test ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // The absolute path of relative inside the folder.
  std::string Join(const std::string& relative) const { return path_ + "/" + relative; }
  // Writes bytes to relative (a `/` path), creating the folders on the way.
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;
  // The bytes of relative; empty when it cannot be read.
  std::vector<uint8_t> Read(const std::string& relative) const;

 private:
  std::string path_;
};

// Makes dir the working folder for as long as it lives, as the game runs inside its asset folder.
class ScopedWorkingDir {
 public:
  explicit ScopedWorkingDir(const std::string& dir);
  ~ScopedWorkingDir();
  ScopedWorkingDir(const ScopedWorkingDir&) = delete;
  ScopedWorkingDir& operator=(const ScopedWorkingDir&) = delete;

 private:
  std::string previous_;
};
