// Tests that must show nothing left behind: the test runs again in a process of its own with the leak
// sanitizer on, whatever this process was started with (the test command turns it off for the other tests).
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Whether this build has the leak sanitizer (the address sanitizer's builds do).
bool LeakChecksBuilt();

// Whether this process is such a run of a test.
bool InLeakCheckedRun();

// Runs the current test in a process of its own with the leak sanitizer on, with whole stacks (the sound
// libraries have no frame pointers), with no suppressions and with no check at exit beyond the test's own,
// and fails the test when that run fails. Skips the test where the sanitizer cannot run (under ptrace, as in
// some containers).
void RunCurrentTestWithLeakChecks();

// Blocks allocated and no longer reachable, each reported on stderr with its stack: 0 when there are none.
int LeaksNow();

}  // namespace testsupport

// The first line of a test whose body must leave nothing behind: skips where the build cannot tell, and
// otherwise runs the body in a process of its own with the leak sanitizer on. The body then ends by
// checking `testsupport::LeaksNow() == 0`.
#define CORVANE_RUN_WITH_LEAK_CHECKS()                       \
  do {                                                       \
    if (!testsupport::LeakChecksBuilt())                     \
      GTEST_SKIP() << "leaks are seen only in a build with " \
                      "the address sanitizer";               \
    if (!testsupport::InLeakCheckedRun()) {                  \
      testsupport::RunCurrentTestWithLeakChecks();           \
      return;                                                \
    }                                                        \
  } while (0)
