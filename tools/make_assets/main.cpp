// make_assets DIR: writes a complete placeholder asset tree into DIR, every file the game opens, in its
// stored form, small and plainly drawn. The same bytes on every run; DIR/.complete is written last.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "tools/make_assets/fighters.h"
#include "tools/make_assets/movie.h"
#include "tools/make_assets/pictures.h"
#include "tools/make_assets/sounds.h"

namespace {

// Runs the jobs on a few threads; each job writes its own files, so the order does not change the tree.
void RunJobs(const std::vector<std::function<void()>>& jobs) {
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i]();
      } catch (...) {
        std::lock_guard<std::mutex> lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  const unsigned count = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < count; ++i) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_assets DIR\n");
    return 2;
  }
  const std::filesystem::path root(argv[1]);
  try {
    std::filesystem::create_directories(root);
    std::filesystem::remove(root / ".complete");
    assets::Tree tree(root.string());
    std::vector<std::function<void()>> jobs;
    for (const assets::FighterArt& f : assets::kRoster) jobs.push_back([&tree, &f] { assets::WriteFighter(&tree, f); });
    jobs.push_back([&tree] { assets::WriteFighter(&tree, assets::kTissel); });
    jobs.push_back([&tree] { assets::WriteThrowPlacement(&tree); });
    jobs.push_back([&tree] { assets::WriteFrontEndPictures(&tree); });
    jobs.push_back([&tree] { assets::WriteBattlePictures(&tree); });
    jobs.push_back([&tree] { assets::WriteStoryPictures(&tree); });
    jobs.push_back([&tree] { assets::WriteMovie(tree.HostPath("op.mpg"), "CORVANE", 3.0, 1); });
    jobs.push_back([&tree] { assets::WriteMovie(tree.HostPath("corvane_lm_ed.mpg"), "THE END", 3.0, 3); });
    assets::AddSoundJobs(&tree, &jobs);
    RunJobs(jobs);
    tree.Write(".complete", {'o', 'k', '\n'});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_assets: %s\n", e.what());
    return 1;
  }
  return 0;
}
