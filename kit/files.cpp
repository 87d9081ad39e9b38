// The game's files: its own backslash paths in mixed case, read in one piece or over a fixed-size record,
// and settings files written so that a failed write never loses the old contents.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "kit/internal.h"
#include "kit/kit.h"

namespace {

std::vector<std::string>* fileLog = nullptr;

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string Normalised(const char* path) {
  std::string s = path;
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A folder's entries by their lower-case names. Of several that differ only in case the first by byte order
// stands for them, so the choice does not depend on the order the file system lists them in.
using Listing = std::unordered_map<std::string, std::string>;

Listing ListFolder(const std::string& dir) {
  Listing listing;
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return listing;
  while (const dirent* e = readdir(d)) {
    const std::string entry = e->d_name;
    auto [at, added] = listing.emplace(Lower(entry), entry);
    if (!added && entry < at->second) at->second = entry;
  }
  closedir(d);
  return listing;
}

// While the game keeps them (KeepFolderListings), each folder is listed once for every lookup; the game
// writes nothing of its own meanwhile, and the kit's own writes forget them.
int listingsKept = 0;
std::unordered_map<std::string, Listing> keptListings;

// Whatever a write does to a folder, listings kept of it are forgotten once it is done.
struct ForgetListings {
  ~ForgetListings() { keptListings.clear(); }
};

// The entry of folder dir ("" = the working folder) named name regardless of case; "" when none is.
std::string MatchIgnoringCase(const std::string& dir, const std::string& name) {
  Listing fresh;
  const Listing* listing = &fresh;
  if (listingsKept > 0) {
    auto kept = keptListings.find(dir);
    if (kept == keptListings.end()) kept = keptListings.emplace(dir, ListFolder(dir)).first;
    listing = &kept->second;
  } else {
    fresh = ListFolder(dir);
  }
  const auto found = listing->find(Lower(name));
  return found == listing->end() ? "" : found->second;
}

// Resolves every component of a normalised path; when lastMayBeNew is set, a last component that matches
// nothing is kept as written (a file about to be created).
std::string Resolve(const std::string& path, bool lastMayBeNew) {
  if (path.empty()) return "";
  if (Exists(path)) return path;
  std::string resolved = path[0] == '/' ? "/" : "";
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string component = path.substr(start, end - start);
    const bool last = end == path.size();
    start = end + 1;
    if (component.empty()) continue;
    const std::string dir = resolved;
    std::string next = dir + component;
    if (!Exists(next)) {
      const std::string match = MatchIgnoringCase(dir, component);
      if (!match.empty()) {
        next = dir + match;
      } else if (!(last && lastMayBeNew)) {
        return "";
      }
    }
    resolved = last ? next : next + "/";
  }
  return resolved;
}

// Why a resolved path could not be opened for reading.
enum class Unopened {
  kMissing,     // no such file
  kNotAFile,    // a folder (or a device) in the file's place
  kUnreadable,  // a file that cannot be opened: no permission, a damaged disk
};

// Folders open as files on Linux and then read as nothing; the game must not take them for empty files.
FILE* OpenForReading(const std::string& path, Unopened* why) {
  *why = Unopened::kMissing;
  struct stat st;
  if (path.empty()) return nullptr;
  if (stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) *why = Unopened::kUnreadable;
    return nullptr;
  }
  if (!S_ISREG(st.st_mode)) {
    *why = Unopened::kNotAFile;
    return nullptr;
  }
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) *why = errno == ENOENT ? Unopened::kMissing : Unopened::kUnreadable;
  return f;
}

const char* ProblemOf(Unopened why) { return why == Unopened::kMissing ? "missing" : "unreadable"; }

// Every path named so far, in lower case: each is named once for the whole run.
std::mutex reportedLock;
std::unordered_set<std::string> reported;

// Temporary files of a settings write are named after their file, so one left by an interrupted write is
// known for what it is: `op.dat` is written through `op.dat.writing-XXXXXX`.
constexpr const char* kTemporaryMark = ".writing-";
constexpr size_t kTemporaryTail = 6;  // the characters mkstemp fills in

bool IsTemporaryOf(const std::string& entry, const std::string& name) {
  const std::string prefix = name + kTemporaryMark;
  if (entry.size() != prefix.size() + kTemporaryTail || entry.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  for (size_t i = prefix.size(); i < entry.size(); ++i) {
    const char c = entry[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

void LogRead(const std::string& path) {
  if (fileLog != nullptr) fileLog->push_back(path);
}

bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

namespace kit {

std::string ResolveGameFileForReading(const char* path) {
  if (path == nullptr) return "";
  const std::string normalised = Normalised(path);
  LogRead(normalised);
  return Resolve(normalised, false);
}

}  // namespace kit

std::string ResolveGamePath(const char* path) {
  if (path == nullptr) return "";
  return Resolve(Normalised(path), false);
}

namespace {

// A fixed-size read. A folder in the file's place reads as missing, so a settings file is written over it
// at exit as over a missing one (and that write fails), though it is named unreadable.
int ReadRecord(const char* path, void* buffer, int size, bool mayBeAbsent) {
  const std::string resolved = kit::ResolveGameFileForReading(path);
  if (buffer == nullptr && size > 0) return -1;
  const kit::RecordRead read = kit::ReadResolvedRecord(resolved, buffer, size, mayBeAbsent);
  if (!read.problem.empty()) ReportGameFile(path, read.problem.c_str());
  return read.result;
}

}  // namespace

namespace kit {

RecordRead ReadResolvedRecord(const std::string& resolved, void* buffer, int size, bool mayBeAbsent) {
  Unopened why;
  FILE* f = OpenForReading(resolved, &why);
  if (f == nullptr) {
    const bool named = !(mayBeAbsent && why == Unopened::kMissing);
    return {why == Unopened::kUnreadable ? kFileUnreadable : kFileMissing, named ? ProblemOf(why) : ""};
  }
  // Read into the caller's record directly: bytes past the end of a short file keep what they held.
  const size_t count = size > 0 ? std::fread(buffer, 1, static_cast<size_t>(size), f) : 0;
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return {kFileUnreadable, "unreadable"};
  const int read = static_cast<int>(count);
  if (count >= static_cast<size_t>(size)) return {read, ""};
  return {read, "short: " + std::to_string(count) + " of " + std::to_string(size) + " bytes"};
}

WholeRead ReadResolvedWhole(const std::string& resolved, std::vector<uint8_t>* bytes, bool mayBeAbsent) {
  Unopened why;
  FILE* f = OpenForReading(resolved, &why);
  if (f == nullptr) return {false, mayBeAbsent && why == Unopened::kMissing ? "" : ProblemOf(why)};
  std::vector<uint8_t> data;
  // Room for the whole file is taken at once where its size is known: grown a piece at a time, it asked the
  // system for a quarter more new pages and copied at each growth, and on a virtual machine each page first
  // given costs tens of microseconds. A file that grows meanwhile still reads whole; one past 1 GiB (the
  // whole picture budget) grows as it is read, as before.
  constexpr off_t kMostTakenAtOnce = off_t{1} << 30;
  struct stat st;
  if (fstat(fileno(f), &st) == 0 && st.st_size > 0 && st.st_size <= kMostTakenAtOnce) {
    data.reserve(static_cast<size_t>(st.st_size));
  }
  uint8_t chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + got);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return {false, "unreadable"};
  *bytes = std::move(data);
  return {true, ""};
}

}  // namespace kit

int ReadGameFile(const char* path, void* buffer, int size) { return ReadRecord(path, buffer, size, false); }

int ReadSettingsFile(const char* path, void* buffer, int size) { return ReadRecord(path, buffer, size, true); }

bool ReadWholeGameFile(const char* path, std::vector<uint8_t>* bytes, bool mayBeAbsent) {
  const std::string resolved = kit::ResolveGameFileForReading(path);
  if (bytes == nullptr) return false;
  const kit::WholeRead read = kit::ReadResolvedWhole(resolved, bytes, mayBeAbsent);
  if (!read.problem.empty()) ReportGameFile(path, read.problem.c_str());
  return read.read;
}

void ReportGameFile(const char* path, const char* problem) {
  if (path == nullptr || *path == '\0' || problem == nullptr) return;
  const std::string name = Normalised(path);
  const std::lock_guard<std::mutex> hold(reportedLock);
  // The same file asked for in other letters is the same file.
  if (!reported.insert(Lower(name)).second) return;
  // One write per line, so lines from two threads never mix.
  const std::string line = "corvane: " + name + ": " + problem + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

namespace kit {

void ForgetNamedGameFiles() {
  const std::lock_guard<std::mutex> hold(reportedLock);
  reported.clear();
}

void ReportUnusableGameFile(const char* path) {
  if (path == nullptr || *path == '\0') return;
  Unopened why;
  FILE* f = OpenForReading(ResolveGamePath(path), &why);
  if (f == nullptr) {
    ReportGameFile(path, ProblemOf(why));
    return;
  }
  std::fclose(f);
  ReportGameFile(path, "does not decode");
}

}  // namespace kit

// Written to a temporary file beside the old one and renamed over it only once every byte is on disk: a
// full disk, a write error or a crash part-way leaves the previous settings as they were.
int WriteSettingsFile(const char* path, const void* buffer, int size) {
  const ForgetListings forget;
  if (path == nullptr || size < 0 || (buffer == nullptr && size > 0)) return -1;
  const std::string target = Resolve(Normalised(path), true);
  if (target.empty()) return -1;
  std::string temp = target + kTemporaryMark + std::string(kTemporaryTail, 'X');
  const int fd = mkstemp(temp.data());
  if (fd < 0) return -1;
  struct stat old;
  const mode_t mode = stat(target.c_str(), &old) == 0 ? (old.st_mode & 0777) : 0644;
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, static_cast<const uint8_t*>(buffer), static_cast<size_t>(size));
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return -1;
  }
  return 0;
}

int RemoveSettingsTemporaries(const char* path) {
  const ForgetListings forget;
  if (path == nullptr) return 0;
  const std::string target = Resolve(Normalised(path), true);
  if (target.empty()) return 0;
  const size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return 0;
  std::vector<std::string> stale;
  while (const dirent* e = readdir(d)) {
    if (IsTemporaryOf(e->d_name, name)) stale.push_back(dir + e->d_name);
  }
  closedir(d);
  int removed = 0;
  for (const std::string& file : stale) {
    struct stat st;
    if (lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(file.c_str()) == 0) ++removed;
  }
  return removed;
}

void KitSetFileLog(std::vector<std::string>* log) { fileLog = log; }

int KeepFolderListings(bool keep) {
  if (!keep && listingsKept == 0) return -1;  // a let-go without its keep: the pairs do not balance
  listingsKept += keep ? 1 : -1;
  if (listingsKept == 0) keptListings.clear();
  return 0;
}
