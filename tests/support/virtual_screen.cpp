/*
 * Starts Xvfb in a forked child and learns its display number through a pipe. The server writes
 * the number to the write end named by -displayfd, and the parent reads it up to the new line. The
 * destructor stops the child with SIGTERM and reaps it. If the pipe, the fork or the read fails,
 * Display stays empty, and when pid_ stays -1 the destructor does nothing.
 */
#include "tests/support/virtual_screen.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

VirtualScreen::VirtualScreen(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) return;
  const std::string geometry = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", geometry,
                                   "-nolisten", "tcp", "-noreset"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // a process that crashes leaves no server behind
    close(fds[0]);
    execvp("Xvfb", argv.data());
    // If Xvfb cannot be run, the child exits with 127. Its pipe end then closes, the parent's read
    // gets end of file, and the display stays empty.
    _exit(127);
  }
  const bool spawned = pid_ > 0;
  close(fds[1]);
  // The number arrives, ended by a new line, once the server takes connections.
  std::string number;
  pollfd ready = {fds[0], POLLIN, 0};
  char c = 0;
  while (spawned && poll(&ready, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (!number.empty()) display_ = ":" + number;
}

VirtualScreen::~VirtualScreen() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}
