#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "tests/support/program_output.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

constexpr const char* kNoWindow = "corvane: cannot open a window: ";

// The game's own lines of what went to stderr, one by one.
std::vector<std::string> GameLines(const std::string& err) {
  std::vector<std::string> lines;
  std::istringstream in(testsupport::GameErrors(err));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void SetOrUnset(const char* variable, const char* value) {
  if (value) {
    setenv(variable, value, 1);
  } else {
    unsetenv(variable);
  }
}

// True when this machine has a graphics card this process may drive: SDL's console driver might then show
// the game full screen with no display variable at all.
bool MayDriveAGraphicsCard() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().rfind("card", 0) != 0) continue;
    const int fd = open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      close(fd);
      return true;
    }
  }
  return false;
}

TEST(KitWindow, FailedStartReportsAndEndsSafely) {
  EXPECT_EQ(EndLibrary(), 0) << "ending before any start is harmless";
  // A driver SDL does not have fails wherever the test runs; the line names SDL's reason and what the
  // environment says of the display. A driver named by nothing but blanks is no driver named: the kit
  // chooses among those that show a window, which fail here as none of them has a display to connect to.
  struct Case {
    const char* driver;
    const char* display;
    const char* waylandDisplay;
    bool runtimeFolder;  // an empty one of the test's own, else none at all
    const char* note;
    const char* tried;  // a driver SDL's reason names
    bool alone;         // the game's line is all that goes to stderr
  };
  const Case cases[] = {
      {"no-such-driver", nullptr, nullptr, false, "(neither DISPLAY nor WAYLAND_DISPLAY is set)",
       "no-such-driver", true},
      {"no-such-driver", "", nullptr, false, "(neither DISPLAY nor WAYLAND_DISPLAY is set)", "no-such-driver",
       true},
      {"no-such-driver", ":77", nullptr, false, "(DISPLAY is :77, WAYLAND_DISPLAY is not set)",
       "no-such-driver", true},
      {"no-such-driver", nullptr, "wayland-9", false, "(DISPLAY is not set, WAYLAND_DISPLAY is wayland-9)",
       "no-such-driver", true},
      // Without a runtime folder Wayland has nowhere to connect and is not asked (its library would say so).
      {"", nullptr, nullptr, false, "(neither DISPLAY nor WAYLAND_DISPLAY is set)", nullptr, true},
      {"  ", nullptr, nullptr, false, "(neither DISPLAY nor WAYLAND_DISPLAY is set)", nullptr, true},
      // Wherever it might connect it is tried; of a display named that is not there its library says why.
      {"", nullptr, "wayland-9", false, "(DISPLAY is not set, WAYLAND_DISPLAY is wayland-9)", "wayland",
       false},
      {" ", nullptr, nullptr, true, "(neither DISPLAY nor WAYLAND_DISPLAY is set)", "wayland", true},
  };
  const bool mayShowOnACard = MayDriveAGraphicsCard();
  bool sdlHasWayland = false;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
    sdlHasWayland = sdlHasWayland || SDL_strcmp(SDL_GetVideoDriver(i), "wayland") == 0;
  }
  TempDir scratch;
  const std::string runtime = scratch.Join("runtime");
  ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
  SetWindowTitle("title");
  // All that a start writes to stderr, where it must fail.
  auto failedStart = [] {
    testing::internal::CaptureStderr();
    const int started = InitLibrary();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(started, -1) << err;
    EXPECT_EQ(EndLibrary(), 0);
    EXPECT_EQ(EndLibrary(), 0);
    return err;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("SDL_VIDEODRIVER '") + c.driver + "' " + c.note);
    const bool named = std::string(c.driver).find_first_not_of(' ') != std::string::npos;
    if (!named && mayShowOnACard) continue;
    SetOrUnset("DISPLAY", c.display);
    SetOrUnset("WAYLAND_DISPLAY", c.waylandDisplay);
    SetOrUnset("XDG_RUNTIME_DIR", c.runtimeFolder ? runtime.c_str() : nullptr);
    unsetenv("WAYLAND_SOCKET");
    setenv("SDL_VIDEODRIVER", c.driver, 1);
    const std::string err = failedStart();
    const std::vector<std::string> lines = GameLines(err);
    ASSERT_EQ(lines.size(), 1u) << "a failed start says why in one line\n" << err;
    EXPECT_EQ(lines[0].rfind(kNoWindow, 0), 0u) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(c.note)) << lines[0];
    if (c.alone) {
      EXPECT_EQ(err, lines[0] + "\n");
    }
    const std::string reason = lines[0].substr(0, lines[0].size() - std::strlen(c.note));
    if (c.tried && (named || sdlHasWayland)) {
      EXPECT_NE(reason.find(c.tried), std::string::npos) << "SDL's reason is carried: " << lines[0];
    }
    if (!named) {
      unsetenv("SDL_VIDEODRIVER");
      EXPECT_EQ(GameLines(failedStart()), lines) << "the same choice as with no SDL_VIDEODRIVER at all";
    }
  }
  // What the failed starts began is all stopped: a start that can be made is made as ever.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(InitLibrary(), 0);
  EXPECT_TRUE(GameLines(testing::internal::GetCapturedStderr()).empty());
  EXPECT_NE(kit::Window(), nullptr);
  EXPECT_EQ(EndLibrary(), 0);
}

// How a run of the real program ended, and all it wrote to stderr.
struct ProgramEnd {
  bool ended = false;  // within the minute it was given
  int status = 0;
  std::string err;
};

// The real program run in scratch as over ssh: no display variable, SDL_VIDEODRIVER as given (unset when
// null) and the runtime folder given (none when empty).
ProgramEnd RunWithoutADisplay(const TempDir& scratch, const char* driver, const std::string& runtime) {
  std::string program = std::string(CORVANE_BINARY_DIR) + "/corvane";
  std::vector<std::string> environment = {"SDL_AUDIODRIVER=dummy"};
  if (driver) environment.push_back(std::string("SDL_VIDEODRIVER=") + driver);
  if (!runtime.empty()) environment.push_back("XDG_RUNTIME_DIR=" + runtime);
  for (char** e = environ; *e; ++e) {
    bool dropped = false;
    for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "WAYLAND_SOCKET=", "SDL_VIDEODRIVER=",
                             "XDG_RUNTIME_DIR=", "SDL_AUDIODRIVER=", "ASAN_OPTIONS="}) {
      dropped = dropped || std::strncmp(*e, name, std::strlen(name)) == 0;
    }
    if (!dropped) environment.emplace_back(*e);
  }
  // What the libraries below keep to the end is theirs; a report of anything else still shows below.
  const char* asan = std::getenv("ASAN_OPTIONS");
  environment.push_back(std::string("ASAN_OPTIONS=detect_leaks=0") + (asan ? std::string(":") + asan : ""));
  std::vector<char*> env;
  for (std::string& s : environment) env.push_back(s.data());
  env.push_back(nullptr);
  std::vector<char*> argv = {program.data(), nullptr};
  const std::string errFile = scratch.Join("err");

  ProgramEnd end;
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "the program could not be started: " << std::strerror(errno);
    return end;
  }
  if (child == 0) {
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err < 0 || chdir(scratch.Path().c_str()) != 0 || dup2(err, 2) < 0) _exit(126);
    execve(argv[0], argv.data(), env.data());
    _exit(127);
  }
  // The wait is bounded generously, as the sanitized program starts slowly on a busy machine; a program
  // still running by then runs without a window.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!end.ended && std::chrono::steady_clock::now() < giveUp) {
    end.ended = waitpid(child, &end.status, WNOHANG) == child;
    if (!end.ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!end.ended) {
    kill(child, SIGKILL);
    waitpid(child, &end.status, 0);
  }
  std::ifstream in(errFile);
  end.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return end;
}

// The real program started as over ssh: no display variable and no video driver asked for, or one asked for
// by a blank. Left to itself SDL would fall back on a driver that shows nothing and the game would run
// unseen until killed.
TEST(KitWindow, ProgramWithoutADisplayEndsAtOnceSayingSo) {
  if (MayDriveAGraphicsCard()) GTEST_SKIP() << "this machine has a graphics card the game may show itself on";
  ASSERT_EQ(access((std::string(CORVANE_BINARY_DIR) + "/corvane").c_str(), X_OK), 0)
      << "the program is built beside the tests";
  TempDir scratch;
  // Wayland's client library looks for a compositor in the runtime folder even without WAYLAND_DISPLAY; an
  // empty one of the test's own has none, whatever desktop the test runs on.
  const std::string runtime = scratch.Join("runtime");
  ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
  struct Case {
    const char* driver;
    bool runtimeFolder;
    bool alone;  // the game's line is all that goes to stderr
  };
  const Case cases[] = {
      {nullptr, true, false},
      {"", true, false},
      {"  ", true, false},
      // As under sudo, cron or in many containers: Wayland's library would say it has nowhere to look.
      {nullptr, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("SDL_VIDEODRIVER ") + (c.driver ? "'" + std::string(c.driver) + "'" : "unset") +
                 (c.runtimeFolder ? ", an empty runtime folder" : ", no runtime folder"));
    const ProgramEnd end = RunWithoutADisplay(scratch, c.driver, c.runtimeFolder ? runtime : "");
    ASSERT_TRUE(end.ended) << "without a display the program ran on for a minute, unseen\nstderr:\n"
                           << end.err;
    ASSERT_TRUE(WIFEXITED(end.status)) << "ended by signal " << WTERMSIG(end.status) << "\nstderr:\n"
                                       << end.err;
    EXPECT_NE(WEXITSTATUS(end.status), 0) << "a start without a window is a failed start";
    EXPECT_EQ(testsupport::SanitizerReport(end.err), "") << end.err;
    const std::vector<std::string> lines = GameLines(end.err);
    ASSERT_EQ(lines.size(), 1u) << "stderr:\n" << end.err;
    EXPECT_EQ(lines[0].rfind(kNoWindow, 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("  not available"), std::string::npos) << "a blank names no driver: " << lines[0];
    if (c.alone) {
      EXPECT_EQ(end.err, lines[0] + "\n");
    }
  }
}

TEST(KitWindow, OpensAndPresentsAFrame) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SetWindowTitle("Kit window");
  ChangeWindowMode(1);
  SetScreenMode(640, 480, 32, -1);
  ASSERT_EQ(InitLibrary(), 0);
  SetWindowIcon(101);
  ASSERT_NE(kit::Window(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(kit::Window()), "Kit window");
  int w = 0, h = 0;
  SDL_GetWindowSize(kit::Window(), &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);

  uint32_t* pixels = kit::Pixels();
  for (int i = 0; i < 640 * 480; ++i) pixels[i] = 0x204060;
  pixels[100 * 640 + 200] = 0xFF8000;
  EXPECT_EQ(FlipScreen(), 0);
  EXPECT_EQ(PumpMessages(), 0);
  EXPECT_EQ(kit::PresentCount(), 1);

  SDL_Surface* shown = SDL_GetWindowSurface(kit::Window());
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->w, 640);
  auto at = [&](int x, int y) {
    Uint8 r, g, b;
    const uint8_t* row = static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), shown->format, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
  };
  EXPECT_EQ(at(0, 0), 0x204060u);
  EXPECT_EQ(at(200, 100), 0xFF8000u);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_NE(PumpMessages(), 0) << "a closed window ends the game's loop";
  EXPECT_NE(PumpMessages(), 0) << "and stays closed";
  EXPECT_EQ(EndLibrary(), 0);
}

}  // namespace
