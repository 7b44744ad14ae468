// The include directions of docs/ARCHITECTURE.md, checked on every source file under src/.
//
// The page holds the rules as a table between two marker lines, one folder a row:
//   <!-- include-rules -->
//   | folder | may include |
//   | `platform/engine` | nothing of ours |
//   | `core` | `platform/engine`, `audio` |
//   | `app` | everything |
//   <!-- /include-rules -->
// A file belongs to the longest folder of the table its path starts with; it may include its own
// folder's files, the folders of its row, and the standard and third-party headers. A file under
// src/ in no folder of the table is reported too, so a new folder gets its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Rules {
  std::map<std::string, std::vector<std::string>> allowed;  // folder -> folders it may include
  std::vector<std::string> everything;                      // folders that may include anything
  std::string error;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

Rules ParseRules(const std::string& page) {
  Rules rules;
  const size_t begin = page.find("<!-- include-rules -->");
  const size_t end = page.find("<!-- /include-rules -->");
  if (begin == std::string::npos || end == std::string::npos || end < begin) {
    rules.error = "no include-rules table between its marker lines";
    return rules;
  }
  std::istringstream table(page.substr(begin, end - begin));
  const std::regex row(R"(^\|\s*`([a-z_/]+)`\s*\|(.*)\|\s*$)");
  const std::regex name("`([a-z_/]+)`");
  std::string line;
  while (std::getline(table, line)) {
    std::smatch m;
    if (!std::regex_match(line, m, row)) continue;
    const std::string folder = m[1], cell = m[2];
    if (cell.find("everything") != std::string::npos) {
      rules.everything.push_back(folder);
      continue;
    }
    std::vector<std::string>& may = rules.allowed[folder];
    for (std::sregex_iterator it(cell.begin(), cell.end(), name), stop; it != stop; ++it) may.push_back((*it)[1]);
  }
  if (rules.allowed.empty()) rules.error = "the include-rules table has no rows";
  return rules;
}

// The longest folder of the table that `path` (relative to src/) lies in, or "".
std::string FolderOf(const Rules& rules, const std::string& path) {
  std::string best;
  auto consider = [&](const std::string& folder) {
    if (path.rfind(folder + "/", 0) == 0 && folder.size() > best.size()) best = folder;
  };
  for (const auto& [folder, may] : rules.allowed) consider(folder);
  for (const std::string& folder : rules.everything) consider(folder);
  return best;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  for (const std::string& x : list)
    if (x == item) return true;
  return false;
}

// Every include against the rules, as "FILE:LINE: ..." lines.
std::vector<std::string> Violations(const Rules& rules, const fs::path& srcDir) {
  std::vector<std::string> found;
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  for (const auto& entry : fs::recursive_directory_iterator(srcDir)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = fs::relative(entry.path(), srcDir).generic_string();
    const std::string from = FolderOf(rules, file);
    if (from.empty()) {
      found.push_back(file + ": its folder has no row in the include-rules table");
      continue;
    }
    if (Contains(rules.everything, from)) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string target = m[1];
      if (!fs::exists(srcDir / target)) continue;  // a standard or third-party header
      const std::string to = FolderOf(rules, target);
      if (to == from || Contains(rules.allowed.at(from), to)) continue;
      found.push_back(file + ":" + std::to_string(number) + ": " + from + " may not include " +
                      (to.empty() ? target : to) + " (\"" + target + "\")");
    }
  }
  return found;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(IncludeRules, EverySourceFileFollowsTheDocumentedDirections) {
  const fs::path root = fs::path(LATERAL_TEST_DIR).parent_path();
  const Rules rules = ParseRules(ReadFile(root / "docs" / "ARCHITECTURE.md"));
  ASSERT_EQ(rules.error, "");
  const std::vector<std::string> violations = Violations(rules, root / "src");
  EXPECT_TRUE(violations.empty()) << Joined(violations);
}

// The check itself: a small tree with one include in each direction, and a stray folder.
TEST(IncludeRules, ReportsAnIncludeAgainstTheDirectionAndAFolderWithoutARow) {
  const fs::path src = fs::temp_directory_path() / "lateral_include_rules" / "src";
  fs::remove_all(src.parent_path());
  auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((src / file).parent_path());
    std::ofstream(src / file) << text;
  };
  write("low/a.h", "#include <vector>\n#include \"low/b.h\"\n");
  write("low/b.h", "#include \"high/c.h\"\n");  // against the direction
  write("high/c.h", "#include \"low/a.h\"\n#include \"high/c.h\"\n");
  write("top/main.cpp", "#include \"high/c.h\"\n#include \"low/a.h\"\n");
  write("stray/d.cpp", "\n");
  const Rules rules = ParseRules(
      "<!-- include-rules -->\n| folder | may include |\n|---|---|\n| `low` | nothing of ours |\n"
      "| `high` | `low` |\n| `top` | everything |\n<!-- /include-rules -->\n");
  ASSERT_EQ(rules.error, "");

  std::vector<std::string> violations = Violations(rules, src);
  std::sort(violations.begin(), violations.end());
  EXPECT_EQ(violations, (std::vector<std::string>{
                            "low/b.h:1: low may not include high (\"high/c.h\")",
                            "stray/d.cpp: its folder has no row in the include-rules table",
                        }));
  fs::remove_all(src.parent_path());
}

TEST(IncludeRules, APageWithoutTheTableIsAnError) {
  EXPECT_NE(ParseRules("# Architecture\nno table here\n").error, "");
}

}  // namespace
