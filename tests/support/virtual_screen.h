// An Xvfb server of its own, on a free display it names itself, for a real window without a desktop: the
// screen tests read back what it shows, the present benchmark times the way there. The server goes with
// the object, and with a process that crashes.
#pragma once

#include <sys/types.h>

#include <string>

class VirtualScreen {
 public:
  VirtualScreen(int width, int height);
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  // ":N", or empty when the server did not start.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};
