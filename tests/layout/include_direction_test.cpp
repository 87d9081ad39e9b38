// The folders form layers, and a folder includes only its own headers and those of the layers below it:
//
//   kit  <-  common  <-  shell  <-  combat, story, fighters/common  <-  fighters/<name>  <-  battle  <-  frontend
//
// read as "may be included by". Records and the small services on them that several layers use sit in
// common/, so no lower folder reaches up for data. A fighter's folder sees the shared fighter helpers but
// never another fighter; the battle alone sees every fighter (it installs their roles). The placeholder
// generator reads the fighters' tables and what they stand on. Tests and benchmarks may include anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// clang-format off
// folder              the folders its files may include (besides itself)
const std::map<std::string, std::set<std::string>> kAllowed = {
  {"kit",              {}},
  {"common",           {"kit"}},
  {"shell",            {"common", "kit"}},
  {"combat",           {"shell", "common", "kit"}},
  {"story",            {"shell", "common", "kit"}},
  {"fighters/common",  {"combat", "shell", "common", "kit"}},
  {"fighters/*",       {"fighters/common", "combat", "shell", "common", "kit"}},
  {"battle",           {"fighters/*", "fighters/common", "combat", "story", "shell", "common", "kit"}},
  {"frontend",         {"battle", "fighters/*", "fighters/common", "combat", "story", "shell", "common", "kit"}},
  {"tools",            {"fighters/*", "fighters/common", "combat", "shell", "common", "kit"}},
};
// clang-format on

// The layer a path inside the tree belongs to: its first folder, or for fighters the shared folder or
// "fighters/*" with the fighter's own folder beside it. Empty for folders the rule does not cover.
struct Layer {
  std::string name;   // a key of kAllowed
  std::string owner;  // the fighter's folder for "fighters/*"
};

Layer LayerOf(const std::string& path) {
  const size_t slash = path.find('/');
  if (slash == std::string::npos) return {};
  const std::string top = path.substr(0, slash);
  if (top != "fighters") return {kAllowed.count(top) ? top : "", ""};
  const size_t next = path.find('/', slash + 1);
  if (next == std::string::npos) return {};
  const std::string folder = path.substr(0, next);
  if (folder == "fighters/common") return {folder, ""};
  return {"fighters/*", folder};
}

bool MayInclude(const Layer& from, const Layer& to) {
  if (to.name.empty()) return false;
  if (from.name == to.name) return from.owner == to.owner;  // one fighter never reads another
  return kAllowed.at(from.name).count(to.name) > 0;
}

// The file named by a line `#include "..."` (spaces allowed around the `#`), or empty for any other line.
std::string QuotedInclude(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return "";
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || line[i] != '"') return "";
  const size_t end = line.find('"', i + 1);
  return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

// Every quoted include of a source or header file under root that goes against the layers, as
// "file: included".
std::vector<std::string> IncludesAgainstTheLayers(const fs::path& root) {
  std::vector<std::string> wrong;
  std::set<std::string> tops;
  for (const auto& entry : kAllowed) tops.insert(entry.first.substr(0, entry.first.find('/')));
  for (const std::string& top : tops) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      const Layer from = LayerOf(file);
      if (from.name.empty()) continue;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        const std::string included = QuotedInclude(line);
        if (!included.empty() && !MayInclude(from, LayerOf(included))) wrong.push_back(file + ": " + included);
      }
    }
  }
  return wrong;
}

TEST(IncludeDirection, TheTreeIncludesOnlyDownward) {
  const std::vector<std::string> wrong = IncludesAgainstTheLayers(CORVANE_SOURCE_DIR);
  std::string list;
  for (const std::string& w : wrong) list += "\n  " + w;
  EXPECT_TRUE(wrong.empty()) << "includes against the layers:" << list;
}

TEST(IncludeDirection, CatchesUpwardSidewaysAndUnknownIncludes) {
  TempDir tree;
  auto plant = [&](const std::string& file, const std::string& included) {
    const std::string text = "#include \"" + included + "\"\n";
    tree.Write(file, std::vector<uint8_t>(text.begin(), text.end()));
  };
  plant("combat/up.cpp", "battle/battle.h");                // upward
  plant("shell/scene.cpp", "frontend/frontend.h");          // upward
  plant("fighters/pellow/draw.cpp", "fighters/tolvar/tables.h");  // another fighter
  plant("fighters/common/x.cpp", "fighters/tolvar/tolvar.h");     // shared helpers reading a fighter
  plant("common/x.h", "tests/support/harness.h");           // outside the game
  plant("battle/roles.cpp", "fighters/tolvar/tolvar.h");    // allowed
  plant("fighters/tolvar/draw.cpp", "fighters/common/boxes.h");  // allowed
  plant("frontend/scene_table.cpp", "story/story.h");       // allowed
  const std::vector<std::string> wrong = IncludesAgainstTheLayers(tree.Path());
  const std::set<std::string> got(wrong.begin(), wrong.end());
  const std::set<std::string> expected = {
      "combat/up.cpp: battle/battle.h",
      "shell/scene.cpp: frontend/frontend.h",
      "fighters/pellow/draw.cpp: fighters/tolvar/tables.h",
      "fighters/common/x.cpp: fighters/tolvar/tolvar.h",
      "common/x.h: tests/support/harness.h",
  };
  EXPECT_EQ(got, expected);
}

}  // namespace
