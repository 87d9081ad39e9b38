/*
 * Re-runs the current gtest test in a child process of this same executable, filtered to that one
 * test, with leak detection switched on through ASAN_OPTIONS and with a marker variable in its
 * environment. The child sees the marker through InLeakCheckedRun and runs the body itself, ending
 * with LeaksNow. The parent gathers everything the child printed and judges the run by its exit
 * status and gtest's pass line. CORVANE_SEES_LEAKS is defined when the address sanitizer is on,
 * whether GCC signals it with __SANITIZE_ADDRESS__ or clang with __has_feature.
 */
#include "tests/support/leak_check.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_SEES_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_SEES_LEAKS 1
#endif
#endif

#ifdef CORVANE_SEES_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

// The process environment, copied into the child's so that only the sanitizer settings differ.
extern char** environ;

namespace testsupport {
namespace {

// Set in the environment of a test's run with the leak sanitizer on.
constexpr const char* kLeakRun = "CORVANE_LEAK_CHECKED_RUN";

// Runs this program on the one test with the settings given, its output into output; true when it passed.
bool RunAlone(const std::string& test, const std::vector<std::string>& settings, std::string* output) {
  // Every inherited ASAN_OPTIONS or LSAN_OPTIONS entry is dropped, so the child sees only the
  // settings passed in; 13 is the length of each prefix.
  const std::string filter = "--gtest_filter=" + test;
  std::vector<std::string> environment = settings;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0 && std::strncmp(*e, "LSAN_OPTIONS=", 13) != 0) {
      environment.emplace_back(*e);
    }
  }
  std::vector<char*> env;
  // These pointers point into environment's strings, which must outlive execve.
  for (std::string& s : environment) env.push_back(s.data());
  env.push_back(nullptr);
  // On Linux this path re-executes the running binary.
  std::string program = "/proc/self/exe";
  std::vector<char*> argv = {program.data(), const_cast<char*>(filter.c_str()), nullptr};

  int ends[2];
  if (pipe(ends) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // Both stdout and stderr go into the pipe, so the sanitizer's reports reach output too.
    dup2(ends[1], 1);
    dup2(ends[1], 2);
    close(ends[0]);
    close(ends[1]);
    execve(argv[0], argv.data(), env.data());
    // Reached only when execve fails: the nonzero status makes the parent's check fail.
    _exit(127);
  }
  // The parent must close its write end, or read never sees end of file and blocks.
  close(ends[1]);
  char buffer[4096];
  // All output is read before waitpid, so a child filling the pipe is never left blocked.
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) output->append(buffer, got);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A zero exit is not enough: gtest's line for exactly one passed test must also appear, so a run
  // in which the filter matched nothing does not count.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
         output->find("[  PASSED  ] 1 test") != std::string::npos;
}

}  // namespace

bool LeakChecksBuilt() {
#ifdef CORVANE_SEES_LEAKS
  return true;
#else
  return false;
#endif
}

bool InLeakCheckedRun() { return std::getenv(kLeakRun) != nullptr; }

void RunCurrentTestWithLeakChecks() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const char* asan = std::getenv("ASAN_OPTIONS");
  // The options are appended after any inherited ones, and the sanitizer lets later options
  // override earlier ones, so detect_leaks=1 wins over an inherited detect_leaks=0.
  const std::vector<std::string> settings = {
      std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
          ":detect_leaks=1:leak_check_at_exit=0:fast_unwind_on_malloc=0",
      std::string(kLeakRun) + "=1"};
  std::string output;
  if (RunAlone(std::string(test->test_suite_name()) + "." + test->name(), settings, &output)) return;
  if (output.find("LeakSanitizer has encountered a fatal error") != std::string::npos ||
      output.find("does not work under ptrace") != std::string::npos) {
    GTEST_SKIP() << "the leak sanitizer cannot run here:\n" << output;
  }
  ADD_FAILURE() << "the run with leak checks failed:\n" << output;
}

int LeaksNow() {
#ifdef CORVANE_SEES_LEAKS
  // Returns nonzero when leaks are found and, unlike the check at exit, does not end the process.
  return __lsan_do_recoverable_leak_check();
#else
  return 0;
#endif
}

}  // namespace testsupport
