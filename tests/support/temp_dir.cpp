/*
 * Gives each test a private folder under the system temp path, made by mkdtemp from a fixed
 * prefix, and removes it with all its contents in the destructor. Write and Read move whole byte
 * files through paths joined onto that folder. ScopedWorkingDir switches the process's working
 * folder and switches back when it goes out of scope.
 */
#include "tests/support/temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-test-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer; if it
  // fails the constructor throws and no destructor runs.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Every call here takes an error_code, so a failed removal never throws out of the destructor.
  std::error_code ignored;
  // Read-only folders made by a test would stop the removal; open them up first.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  const std::filesystem::path file = Join(relative);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<uint8_t> TempDir::Read(const std::string& relative) const {
  std::ifstream in(Join(relative), std::ios::binary);
  // A missing or unreadable file gives an empty vector, the same result as an empty file.
  if (!in) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ScopedWorkingDir::ScopedWorkingDir(const std::string& dir) {
  previous_ = std::filesystem::current_path().string();
  // If dir cannot be entered this throws, the object is never built and nothing switches back.
  std::filesystem::current_path(dir);
}

ScopedWorkingDir::~ScopedWorkingDir() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}
