// What the game's program wrote to standard error, read apart for tests that run it whole: its own lines and
// a sanitizer's report, from among whatever the libraries under it print there.
#pragma once

#include <string>

namespace testsupport {

// The game's own lines, which begin with its name, each with its newline. The libraries under it may say what
// they like there (SDL's disk audio driver announces itself; a machine without a sound card, fonts set up or
// a Wayland runtime folder has lines of its own), and none of it is the game's.
std::string GameErrors(const std::string& err);

// The lines of a sanitizer's report ("==PID==ERROR: AddressSanitizer: ...", "... runtime error: ..." from the
// undefined-behaviour checks, LeakSanitizer's), which no run may have: a fault of the game's that let it go
// on.
std::string SanitizerReport(const std::string& err);

}  // namespace testsupport
