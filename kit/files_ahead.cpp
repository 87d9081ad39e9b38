// Records read ahead, on a thread of the kit's, into buffers their caller leaves alone meanwhile. A fight's
// data tables are some 13 MB of the game's own memory, read over neutral contents; made on the change into
// the fight they held its frame up for 55 ms, most of it the system giving the pages and the file's bytes
// to the game's thread for the first time. Read while the VS screen runs, the change only takes them.
//
// The paths are resolved when the reads are asked for, on the caller's thread, as the file layer's folder
// listings and file log are that thread's; the thread reading ahead only opens and reads what was resolved.
// What a read would name is named when the reads are taken, in their order, as reads on the spot name it.
#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/side_by_side.h"

namespace {

struct AheadReads {
  struct Read {
    bool hasPath = false;
    std::string path;      // as the caller gave it, for naming and for knowing the read again
    std::string resolved;  // what is opened
    void* buffer = nullptr;
    int size = 0;
    void (*prepare)(void*) = nullptr;
    kit::RecordRead made{kFileMissing, ""};
  };
  std::vector<Read> reads;
  std::atomic<bool> dropped{false};
  std::thread thread;

  ~AheadReads() {
    dropped = true;
    if (thread.joinable()) thread.join();
  }

  void ReadAll() {
    for (Read& r : reads) {
      if (dropped) return;
      if (r.prepare != nullptr) r.prepare(r.buffer);
      if (r.hasPath) r.made = kit::ReadResolvedRecord(r.resolved, r.buffer, r.size, false);
    }
  }
};

std::unique_ptr<AheadReads> aheadReads;  // the last batch asked for, until it is taken or dropped
int batchesTaken = 0;                    // since the kit started

bool SameRead(const AheadReads::Read& held, const GameFileRead& asked) {
  const bool samePath = asked.path != nullptr ? held.hasPath && held.path == asked.path : !held.hasPath;
  return samePath && held.buffer == asked.buffer && held.size == asked.size && held.prepare == asked.prepare;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

void ForgetGameFilesAhead() {
  aheadReads.reset();
  batchesTaken = 0;
}

AheadCounts GameFileReadsAhead() {
  AheadCounts counts;
  counts.taken = batchesTaken;
  if (!aheadReads) return counts;
  for (const AheadReads::Read& r : aheadReads->reads) {
    counts.held += 1;
    counts.bytes += static_cast<size_t>(std::max(0, r.size));
  }
  return counts;
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------------------------------------
int ReadGameFilesAhead(const GameFileRead* reads, int count) {
  aheadReads.reset();
  if (!kit::DecodeThreadsOn() || reads == nullptr || count <= 0) return -1;
  for (int i = 0; i < count; ++i) {
    if (reads[i].buffer == nullptr && reads[i].size > 0) return -1;  // ReadGameFile would refuse it
  }
  auto batch = std::make_unique<AheadReads>();
  batch->reads.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    AheadReads::Read& r = batch->reads[static_cast<size_t>(i)];
    r.hasPath = reads[i].path != nullptr;
    if (r.hasPath) {
      r.path = reads[i].path;
      r.resolved = kit::ResolveGameFileForReading(reads[i].path);
    }
    r.buffer = reads[i].buffer;
    r.size = reads[i].size;
    r.prepare = reads[i].prepare;
  }
  AheadReads* a = batch.get();
  try {
    a->thread = std::thread([a] { a->ReadAll(); });
  } catch (const std::system_error&) {
    return -1;  // read when asked for, then
  }
  aheadReads = std::move(batch);
  return 0;
}

int TakeGameFilesAhead(const GameFileRead* reads, int count) {
  if (!aheadReads) return -1;
  const std::unique_ptr<AheadReads> batch = std::move(aheadReads);
  bool same = reads != nullptr && count == static_cast<int>(batch->reads.size());
  for (int i = 0; same && i < count; ++i) same = SameRead(batch->reads[static_cast<size_t>(i)], reads[i]);
  if (!same) return -1;  // the batch waits for its thread as it goes
  batch->thread.join();
  ++batchesTaken;
  for (const AheadReads::Read& r : batch->reads) {
    if (r.hasPath && !r.made.problem.empty()) ReportGameFile(r.path.c_str(), r.made.problem.c_str());
  }
  return 0;
}
