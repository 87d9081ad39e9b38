/*
 * Splits captured standard error into lines and keeps, each with a newline, either the game's own
 * lines or a sanitizer's.
 */
#include "tests/support/program_output.h"

#include <sstream>

namespace testsupport {

std::string GameErrors(const std::string& err) {
  std::istringstream in(err);
  std::string errors, line;
  while (std::getline(in, line)) {
    if (line.rfind("corvane: ", 0) == 0) errors += line + "\n";
  }
  return errors;
}

std::string SanitizerReport(const std::string& err) {
  std::istringstream in(err);
  std::string report, line;
  while (std::getline(in, line)) {
    // For "==1234==ERROR", find_first_not_of from 2 gives 6 and "==" follows, so the line is kept;
    // pidEnd > 2 demands at least one digit, so a line starting "====" is not.
    const size_t pidEnd =
        line.rfind("==", 0) == 0 ? line.find_first_not_of("0123456789", 2) : std::string::npos;
    const bool pidMarked = pidEnd != std::string::npos && pidEnd > 2 && line.compare(pidEnd, 2, "==") == 0;
    if (pidMarked || line.find("Sanitizer") != std::string::npos ||
        line.find("runtime error: ") != std::string::npos) {
      report += line + "\n";
    }
  }
  return report;
}

}  // namespace testsupport
