// Runs part of a test as a user whom a file of mode 000 keeps out. Root reads every file, so as root the
// part runs in a child process that has given up root (in a working folder anyone may write to).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "tests/support/harness.h"

inline void RunAsOrdinaryUser(const GameHarness& game, const std::function<void()>& part) {
  if (geteuid() != 0) {
    part();
    return;
  }
  namespace fs = std::filesystem;
  fs::permissions(game.Dir().Path(), fs::perms::all);
  for (const auto& e : fs::recursive_directory_iterator(game.Dir().Path())) {
    if (e.is_directory()) fs::permissions(e.path(), fs::perms::all);
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
    if (dropped) part();
    _exit(!dropped || ::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the part run as an ordinary user failed";
}

