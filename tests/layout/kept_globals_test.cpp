// Every test starts from the program's start state only if the reset puts back every global the game can
// write. A global added without its entry in the reset's list would carry one test's leftovers into the
// next, so the list is checked against the writable data the game library actually holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/fresh_state.h"

namespace {

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The data objects of an `objdump -t -C` listing that sit in a writable section (global or file-local),
// by name. Read-only data, relocated constants and the sanitizers' and compiler's own symbols (reserved
// names, starting with "__" or ".") are left out.
std::set<std::string> WritableObjects(const std::string& listing) {
  std::set<std::string> names;
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    // "<address> <7 flag columns> <section>\t<size> <name>"
    const size_t tab = line.find('\t');
    if (tab == std::string::npos || tab < 26) continue;
    const std::string flags = line.substr(17, 7);
    if (flags.find('O') == std::string::npos) continue;
    const std::string section = line.substr(25, tab - 25);
    const bool writable = StartsWith(section, ".bss") || StartsWith(section, ".tbss") ||
                          StartsWith(section, ".tdata") ||
                          (StartsWith(section, ".data") && !StartsWith(section, ".data.rel.ro"));
    if (!writable) continue;
    const size_t space = line.find(' ', tab + 1);
    if (space == std::string::npos) continue;
    const std::string name = line.substr(space + 1);
    if (name.empty() || StartsWith(name, "__") || StartsWith(name, ".")) continue;
    names.insert(name);
  }
  return names;
}

std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

TEST(KeptGlobals, ListingFilterKeepsOnlyTheGamesWritableObjects) {
  const std::string listing =
      "libgame.a(camera.cpp.o):     file format elf64-x86-64\n"
      "\n"
      "SYMBOL TABLE:\n"
      "0000000000000000 l    df *ABS*\t0000000000000000 camera.cpp\n"
      "0000000000000000 l    d  .bss\t0000000000000000 .bss\n"
      "0000000000000040 g     O .bss\t0000000000000004 cameraX\n"
      "0000000000000000 g     O .data\t0000000000000004 sceneIndex\n"
      "0000000000000080 l     O .bss\t0000000000000010 (anonymous namespace)::hiddenCounter\n"
      "0000000000000000 g     O .data.rel\t0000000000000008 roleLists\n"
      "0000000000000000 g     O .tbss\t0000000000000004 perThread\n"
      "0000000000000000 l     O .data.rel.ro\t0000000000000030 (anonymous namespace)::kRoster\n"
      "0000000000000000 l     O .rodata\t0000000000000030 (anonymous namespace)::kTable\n"
      "0000000000000000 l     O .data\t0000000000000040 __odr_asan_gen_cameraX\n"
      "0000000000000000 l     O .data\t0000000000000040 .L__asan_gen_.1\n"
      "0000000000000000 g     F .text\t0000000000000020 ShakeCamera(float)\n";
  const std::set<std::string> expected = {"cameraX", "sceneIndex", "(anonymous namespace)::hiddenCounter",
                                          "roleLists", "perThread"};
  EXPECT_EQ(WritableObjects(listing), expected);
}

TEST(KeptGlobals, TheResetKeepsEveryWritableGlobalOfTheGame) {
  const std::set<std::string> inLibrary =
      WritableObjects(CommandOutput("objdump -t -C '" CORVANE_GAME_LIBRARY "' 2>/dev/null"));
  // The game holds well over a hundred of them; an empty listing means objdump did not run.
  ASSERT_GT(inLibrary.size(), 100u) << "objdump -t listed no data objects of " CORVANE_GAME_LIBRARY;
  const std::vector<std::string> kept = KeptGlobalNames();
  const std::set<std::string> keptSet(kept.begin(), kept.end());
  EXPECT_EQ(keptSet.size(), kept.size()) << "a global is listed twice";
  for (const std::string& name : inLibrary) {
    EXPECT_TRUE(keptSet.count(name)) << name << " is written by the game but not put back before each test";
  }
}

}  // namespace
