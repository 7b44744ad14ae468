// The string tables: reading them, every language holding every key of the English table with
// the same placeholders, the labels Chinese and Turkish keep, and the English table holding every
// text the templates show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "notifications/notification_languages.h"
#include "strings/string_table.h"
#include "strings/string_tables.h"

namespace fs = std::filesystem;

namespace {

using lateral::StringTable;

const std::string kStrings = std::string(LATERAL_ASSET_DIR) + "/strings";

// Turns each reading problem into a test failure but does not stop the test, so a caller gets a
// table even when the file could not be read and must check a key before using its text.
StringTable ReadTable(const std::string& code) {
  StringTable table;
  std::vector<std::string> problems;
  lateral::ReadStringTable(kStrings + "/" + code + ".json", table, problems);
  for (const std::string& p : problems) ADD_FAILURE() << p;
  return table;
}

// Collects the {name} marks of a text. A multiset ignores their order, which a translation may
// change, but counts repeats: "{n} of {n}" differs from "{n}". Only ASCII letters between the
// braces match, so a mark such as {0} would go unnoticed.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{[A-Za-z]+\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// Keeps a failure message readable: of 15 items it prints twelve and then "... and 3 more". Each
// item starts with its own line break, so the result can follow a heading directly.
std::string FirstFew(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size() && i < 12; ++i) out += "\n  " + items[i];
  if (items.size() > 12) out += "\n  ... and " + std::to_string(items.size() - 12) + " more";
  return out;
}

// --- reading -------------------------------------------------------------------------------------

TEST(StringTableFile, ABrokenTableIsReportedWithFileAndKeyAndChangesNothing) {
  struct Case {
    const char* json;
    const char* problem;  // part of the message
  };
  const Case cases[] = {
      {"{ \"language\": \"German\", \"strings\": { \"a\": 3 } }", "key 'a' must hold a text"},
      {"{ \"language\": \"German\" }", "\"strings\" must be an object"},
      {"{ \"strings\": {} }", "\"language\""},
      {"[1, 2]", "expected an object"},
      {"{ \"language\": \"German\", \"strings\": { ", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    StringTable table;
    // The marker shows that a failed parse leaves the caller's table alone, even in the first
    // case, where the language itself is valid and only a later key is wrong.
    table.language = "kept";
    std::vector<std::string> problems;
    EXPECT_FALSE(lateral::ParseStringTable(c.json, "de.json", table, problems));
    // Stops before front() is called on an empty list.
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("de.json"), std::string::npos) << problems.front();
    EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    EXPECT_EQ(table.language, "kept");
  }
  StringTable table;
  std::vector<std::string> problems;
  // JSON itself has no comments, so accepting the first line here is a rule of this parser.
  EXPECT_TRUE(lateral::ParseStringTable("// comments are allowed\n{ \"language\": \"German\", \"strings\": { \"a\": \"A\" } }",
                                        "de.json", table, problems));
  ASSERT_NE(table.Find("a"), nullptr);
  EXPECT_EQ(*table.Find("a"), "A");
}

TEST(StringTableFile, AKeyMissingFromALanguageAndAMissingLanguageShowEnglish) {
  const fs::path dir = fs::temp_directory_path() / ("string_tables_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" + std::to_string(getpid()));
  fs::create_directories(dir);
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // before Load. German leaves out "b" on purpose.
  std::ofstream(dir / "en.json") << R"({ "language": "English", "strings": { "a": "A", "b": "B" } })";
  std::ofstream(dir / "de.json") << R"({ "language": "German", "strings": { "a": "Ä" } })";
  std::vector<std::string> problems;
  auto german = lateral::StringTables::Load(dir.string(), "de", problems);
  EXPECT_TRUE(problems.empty());
  // The lookups cover the three outcomes: "a" comes from German, "b" falls back to English, and
  // "c" is null because neither table has it.
  EXPECT_EQ(german->languageCode(), "de");
  EXPECT_EQ(*german->Find("a"), "Ä");
  EXPECT_EQ(*german->Find("b"), "B");
  EXPECT_EQ(german->Find("c"), nullptr);

  // There is no it.json, so the whole table is English and the language code says "en", not the
  // code asked for. The list of problems was empty until now, so its one entry belongs to this
  // load.
  auto italian = lateral::StringTables::Load(dir.string(), "it", problems);
  EXPECT_EQ(italian->languageCode(), "en");
  EXPECT_EQ(*italian->Find("a"), "A");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("it.json"), std::string::npos) << problems[0];
  fs::remove_all(dir);
}

// --- the tables ----------------------------------------------------------------------------------

TEST(StringTables, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
  const StringTable english = ReadTable("en");
  // With no English keys the comparison below would have nothing to look for and could not find a
  // missing translation.
  ASSERT_FALSE(english.strings.empty());
  for (lateral::NotificationLanguage language : lateral::kNotificationLanguages) {
    const std::string code(lateral::CatalogueCode(language));
    if (code == "en") continue;
    SCOPED_TRACE(code);
    // Checked first so that a missing file gives one clear failure, and the loop goes on to the
    // other languages.
    if (!fs::exists(kStrings + "/" + code + ".json")) {
      ADD_FAILURE() << "assets/strings/" << code << ".json is missing";
      continue;
    }
    const StringTable table = ReadTable(code);
    std::vector<std::string> missing, extra, empty, placeholders;
    // A key lands in one list at most, tested in this order: absent, then empty, then different
    // placeholders. An empty translation is accepted only where the English text is empty too.
    for (const auto& [key, text] : english.strings) {
      const std::string* translated = table.Find(key);
      if (!translated) missing.push_back(key);
      else if (translated->empty() && !text.empty()) empty.push_back(key);
      else if (Placeholders(*translated) != Placeholders(text)) placeholders.push_back(key + ": " + *translated);
    }
    // The other direction: a key that only the translation has, such as one left over after a
    // rename, is not met by the loop above.
    for (const auto& [key, text] : table.strings)
      if (!english.Find(key)) extra.push_back(key);
    EXPECT_TRUE(missing.empty()) << missing.size() << " keys missing:" << FirstFew(missing);
    EXPECT_TRUE(extra.empty()) << extra.size() << " keys the English table does not have:" << FirstFew(extra);
    EXPECT_TRUE(empty.empty()) << "empty texts:" << FirstFew(empty);
    EXPECT_TRUE(placeholders.empty()) << "placeholders differ from English:" << FirstFew(placeholders);
  }
}

TEST(StringTables, ChineseAndTurkishKeepTheirLabels) {
  struct Case {
    const char* code;
    const char* key;
    const char* text;
  };
  // These are the raw table texts, with {n} not yet filled in. For 7, "%{n}" reads "%7" and "{n}%"
  // reads "7%".
  const Case cases[] = {
      {"zh", "ui.playing.levelLabel", "关卡{n}"}, {"zh", "ui.wheel.spin", "转 "},
      {"zh", "ui.wheel.spinAgain", "重试    "},  {"zh", "ui.success.progress", "%{n}"},
      {"tr", "ui.success.progress", "%{n}"},     {"en", "ui.success.progress", "{n}%"},
      {"en", "ui.playing.levelLabel", "Level {n}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.key);
    if (!fs::exists(kStrings + "/" + c.code + ".json")) {
      ADD_FAILURE() << c.code << ".json is missing";
      continue;
    }
    const StringTable table = ReadTable(c.code);
    ASSERT_NE(table.Find(c.key), nullptr);
    // An exact comparison, so the spaces at the end of the Chinese wheel labels count: trimming
    // them in the table fails the test.
    EXPECT_EQ(*table.Find(c.key), c.text);
  }
}

// --- the English table and the templates ----------------------------------------------------------

// Texts the code writes over: the template's text there is a stand-in.
const std::set<std::string> kWrittenByCode = {"textLevelCounter", "progressAmountText", "buttonSpinLabel"};

// The unsigned char matters, since isalpha is undefined for negative values. In the default C
// locale only ASCII letters count, so "50 💡" has none and needs no key.
bool HasLetter(const std::string& text) {
  for (unsigned char c : text)
    if (std::isalpha(c)) return true;
  return false;
}

// Checks the Text components of one node, then its children, and adds a line to `wrong` for each
// mismatch. A text without a key passes if it has no letters or if its object is in
// kWrittenByCode; a text with a key must equal the English entry exactly. Fields that are absent
// read as empty.
void CheckNode(const nlohmann::json& node, const std::string& file, const StringTable& english,
               std::vector<std::string>& wrong) {
  const std::string name = node.value("name", "");
  for (const nlohmann::json& component : node.value("components", nlohmann::json::array())) {
    if (component.value("type", "") != "Text") continue;
    const std::string text = component.value("text", "");
    const std::string key = component.value("textKey", "");
    if (key.empty()) {
      if (HasLetter(text) && !kWrittenByCode.contains(name)) wrong.push_back(file + " " + name + ": no textKey for \"" + text + "\"");
    } else if (const std::string* reference = english.Find(key); !reference) {
      // `reference` stays in scope for the next branch, which is reached only when it is not null
      // and may therefore dereference it.
      wrong.push_back(file + " " + name + ": key " + key + " is not in en.json");
    } else if (*reference != text) {
      wrong.push_back(file + " " + name + ": en.json has \"" + *reference + "\" for " + key + ", the template \"" + text + "\"");
    }
  }
  // A node without children yields an empty array, which ends the recursion.
  for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) CheckNode(child, file, english, wrong);
}

TEST(StringTables, TheEnglishTableHoldsEveryTextOfTheTemplates) {
  const StringTable english = ReadTable("en");
  std::vector<std::string> wrong;
  // The main scene's own file lies beside the two folders, so it is listed by hand; the folders
  // are read one level deep.
  std::vector<fs::path> files = {fs::path(LATERAL_ASSET_DIR) / "MainScene.json"};
  for (const auto& dir : {"MainScene", "Levels"})
    for (const auto& entry : fs::directory_iterator(fs::path(LATERAL_ASSET_DIR) / dir))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Guards against a pass over too few files: a folder with no templates would otherwise produce
  // no mismatches and look correct.
  ASSERT_GT(files.size(), 101u);
  static const std::regex levelFile(R"(Level(\d+)\.json)");
  for (const fs::path& path : files) {
    std::ifstream in(path);
    // The third argument keeps exceptions on, so a malformed template fails the test instead of
    // being skipped.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
    const std::string file = path.filename().string();
    CheckNode(root, file, english, wrong);
    std::smatch m;
    // regex_match needs the whole name to fit, so other templates stop here with only their Text
    // components checked. For a level, m[1] holds its number.
    if (!std::regex_match(file, m, levelFile)) continue;
    // A level's three texts sit on its script, the root's first component that has them.
    for (const nlohmann::json& component : root.value("components", nlohmann::json::array())) {
      if (!component.contains("levelQuestion")) continue;
      for (const auto& [field, suffix] : {std::pair{"levelQuestion", "question"}, {"levelHint", "hint"}, {"levelEndText", "end"}}) {
        // For Level12.json m[1] is "12", so the field levelHint is compared with the key
        // "level.12.hint".
        const std::string key = "level." + m[1].str() + "." + suffix;
        const std::string* reference = english.Find(key);
        // A missing key is a mismatch whatever the field holds, while a missing field counts as
        // empty and agrees only with an empty English text.
        if (!reference || *reference != component.value(field, ""))
          wrong.push_back(file + ": " + key + " in en.json differs from " + field);
      }
    }
  }
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " texts out of step (run tools/strings/collect_strings.py):" << FirstFew(wrong);
}

}  // namespace
