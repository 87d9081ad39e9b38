// Runs part of a test as an ordinary user would, so that a file of mode 000 keeps it out. Root (also root of a
// user namespace) reads every file through its capabilities, so the part runs in a child process that keeps
// its user but gives up every capability it holds: file modes then bind it as they bind anyone. No other
// user is needed, so nothing depends on which users the machine has or which folders they may enter.
//
// Before the part runs the child proves what the part relies on: the locked file is refused, a readable file
// beside it can be read (so a folder closed to the child never passes for the file's own mode), and a file
// can be made in the temporary folder (where standard error is captured). Where the machine cannot give one
// of these, the test is skipped, saying which.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/support/harness.h"

namespace ordinary_user {

// How the child ends; the parent skips for the machine's reasons and fails for the part's.
enum Outcome : int {
  kPartPassed = 0,
  kPartFailed = 1,
  kStillOverridesModes = 2,  // a capability could not be given up, or the locked file opened anyway
  kProbeUnreadable = 3,      // the readable file beside the locked one could not be read
  kTempFolderRefused = 4,    // no file could be made in the temporary folder
};

// Gives up every capability this process holds, as far as the kernel allows, and says whether none is left.
inline bool DropCapabilities() {
  // Without CAP_SETPCAP these fail, and there is then nothing they would take away that the rest does not.
  prctl(PR_SET_SECUREBITS, SECBIT_NOROOT | SECBIT_NOROOT_LOCKED | SECBIT_NO_SETUID_FIXUP |
                               SECBIT_NO_SETUID_FIXUP_LOCKED | SECBIT_KEEP_CAPS_LOCKED);
  for (int cap = 0; prctl(PR_CAPBSET_READ, cap, 0, 0, 0) >= 0; cap++) prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
  prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capset, &header, data) != 0) return false;
  if (syscall(SYS_capget, &header, data) != 0) return false;
  for (const auto& d : data) {
    if (d.effective != 0 || d.permitted != 0 || d.inheritable != 0) return false;
  }
  return true;
}

inline bool CanRead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char c = 0;
  return static_cast<bool>(in.get(c));
}

inline bool CanMakeTempFile() {
  std::string pattern = testing::TempDir() + "corvane-probe-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return false;
  close(fd);
  unlink(pattern.c_str());
  return true;
}

inline Outcome RunWithoutCapabilities(const std::string& locked, const std::string& probe,
                                      const std::function<void()>& part) {
  if (!DropCapabilities()) return kStillOverridesModes;
  const int fd = open(locked.c_str(), O_RDONLY);
  if (fd >= 0) {
    close(fd);
    return kStillOverridesModes;
  }
  if (!CanRead(probe)) return kProbeUnreadable;
  if (!CanMakeTempFile()) return kTempFolderRefused;
  part();
  return ::testing::Test::HasFailure() ? kPartFailed : kPartPassed;
}

}  // namespace ordinary_user

// Runs part with file modes binding; `locked` is the test's file of mode 000, a `/` path under the game's
// folder. A caller goes on only when the part ran: `if (IsSkipped() || HasFatalFailure()) return;`.
inline void RunAsOrdinaryUser(const GameHarness& game, const std::string& locked, const std::function<void()>& part) {
  using namespace ordinary_user;
  const std::filesystem::path lockedPath = game.Dir().Join(locked);
  const std::filesystem::path probe = lockedPath.parent_path() / "readable-probe";
  game.Dir().Write(std::filesystem::relative(probe, game.Dir().Path()).string(), {1});
  std::filesystem::permissions(probe, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(RunWithoutCapabilities(lockedPath.string(), probe.string(), part));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::filesystem::remove(probe);
  ASSERT_TRUE(WIFEXITED(status)) << "the part run as an ordinary user ended by signal " << WTERMSIG(status);
  switch (WEXITSTATUS(status)) {
    case kPartPassed:
      return;
    case kStillOverridesModes:
      GTEST_SKIP() << "this process cannot give up what lets it read a file of mode 000";
    case kProbeUnreadable:
      GTEST_SKIP() << "without its capabilities this user cannot read a readable file in " << probe.parent_path();
    case kTempFolderRefused:
      GTEST_SKIP() << "without its capabilities this user cannot make a file in " << testing::TempDir();
    default:
      FAIL() << "the part run as an ordinary user failed";
  }
}
