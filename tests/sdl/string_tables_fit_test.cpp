// Every text of every language fits the box it is shown in, measured with the real fonts at the
// smallest size a label may shrink to (text_raster.h). Boxes come from the templates; the texts
// the code writes are measured in the boxes they are written into.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/localised_text.h"
#include "platform/sdl/text_raster.h"

namespace fs = std::filesystem;

namespace {

// Looks up the boxes each string of a language file is shown in and asks the text fitter whether
// it fits there. AllBoxes walks the scene and level templates through Collect, which files a Box
// under each string key, then adds boxes for texts that code places. The test folds level keys
// into shared patterns, fills placeholders, tries the text in every box under its key and gathers
// the misses into one message per language. Boxes are collected once, since they do not depend on
// the language.
struct Box {
  std::string where;  // file and object, for the message
  // A node without a rect keeps this 100 by 100 size. BoxOf sets the style fields below with
  // fallbacks of its own, so changing their defaults here does not change template boxes.
  int width = 100, height = 100;
  int px = 56;
  bool bold = false, wrap = true, outline = false;
};

const fs::path kAssets = LATERAL_ASSET_DIR;

// Exceptions are left on, so a missing or malformed file throws and fails the test instead of
// yielding an empty table.
nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
}

Box BoxOf(const nlohmann::json& node, const nlohmann::json& text, const std::string& file) {
  Box box;
  box.where = file + " " + node.value("name", "");
  if (node.contains("rect")) {
    // The cast drops any fraction: 99.6 becomes 99, so the text gets no more room than the
    // template gives.
    box.width = static_cast<int>(node["rect"][0].get<float>());
    box.height = static_cast<int>(node["rect"][1].get<float>());
  }
  box.px = static_cast<int>(text.value("fontSize", 56.f));
  box.bold = text.value("bold", false);
  box.wrap = text.value("wrap", true);
  box.outline = text.value("outline", false);
  return box;
}

// Keys by the box each is shown in: a Text's own key, and the texts the code writes into a
// template's Text (by object name, then the key or key pattern written there).
const std::vector<std::pair<std::string, std::string>> kWrittenByCode = {
    {"textLevelCounter", "ui.playing.levelLabel"}, {"progressAmountText", "ui.success.progress"},
    {"buttonSpinLabel", "ui.wheel.spin"},          {"buttonSpinLabel", "ui.wheel.spinAgain"},
    {"levelQuestionText", "level.*.question"},     {"levelHintText", "level.*.hint"},
    {"levelEndText", "level.*.end"},
};

// One Text can be filed several times: under its own textKey and under each key the table pairs
// with its object name. A buttonSpinLabel, for instance, is filed for both ui.wheel.spin and
// ui.wheel.spinAgain. The output is a multimap because one key may also be shown in several boxes.
void Collect(const nlohmann::json& node, const std::string& file, std::multimap<std::string, Box>& out) {
  const std::string name = node.value("name", "");
  for (const nlohmann::json& component : node.value("components", nlohmann::json::array())) {
    if (component.value("type", "") != "Text") continue;
    if (component.contains("textKey")) out.emplace(component["textKey"].get<std::string>(), BoxOf(node, component, file));
    for (const auto& [object, key] : kWrittenByCode)
      if (object == name) out.emplace(key, BoxOf(node, component, file));
  }
  for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) Collect(child, file, out);
}

std::multimap<std::string, Box> AllBoxes() {
  std::multimap<std::string, Box> boxes;
  Collect(ReadJson(kAssets / "MainScene.json"), "MainScene.json", boxes);
  for (const auto& dir : {"MainScene", "Levels"})
    for (const auto& entry : fs::directory_iterator(kAssets / dir))
      if (entry.path().extension() == ".json") Collect(ReadJson(entry.path()), entry.path().filename().string(), boxes);
  // Level 74 writes its two labels into the families' label boxes (both the same size).
  for (const auto& [key, box] : std::multimap<std::string, Box>(boxes))
    if (key == "level.74.family1Label") {
      boxes.emplace("level.74.labelPoor", box);
      boxes.emplace("level.74.labelRich", box);
    }
  // Boxes the services build in code (dialog_overlay.cpp, ad_overlay.cpp, overlay_widgets.cpp).
  const Box title{"dialog title", 880, 110, 60, true, true, false};
  // Values follow the field order of Box: 880 wide, 220 high, 44 px, not bold, wrapping, no
  // outline. Swapping fields of one type there would change these boxes without a compile error.
  const Box message{"dialog message", 880, 220, 44, false, true, false};
  const Box dialogButton{"dialog button", 280, 120, 48, true, true, false};
  for (const char* key : {"ui.rate.title", "ui.share.title", "ui.error.title"}) boxes.emplace(key, title);
  for (const char* key : {"ui.rate.message", "ui.share.message", "ui.save.restored", "ui.save.keptAs",
                          "ui.save.startOver", "ui.save.inUse", "ui.save.unreadable", "ui.save.stuck", "ui.save.failing"})
    boxes.emplace(key, message);
  for (const char* key : {"ui.rate.now", "ui.rate.later", "ui.rate.noThanks", "ui.share.open", "ui.share.close", "ui.error.ok"})
    boxes.emplace(key, dialogButton);
  boxes.emplace("ui.video.adTitle", Box{"video title", 960, 120, 64, true, true, false});
  boxes.emplace("ui.video.countdown", Box{"video countdown", 960, 200, 96, false, true, false});
  boxes.emplace("ui.video.rewardReceived", Box{"video countdown", 960, 200, 96, false, true, false});
  boxes.emplace("ui.video.close", Box{"video close", 240, 120, 48, true, true, false});
  return boxes;
}

// Placeholders filled with the longest values they take.
const engine::TextArgs kLongest = {{"n", "101"}, {"address", "https://lateral.example/play"}, {"file", "lateral.db.damaged-1"}};

// Folds numbered level keys into a shared pattern: level.12.hint captures hint and is looked up as
// level.*.hint, where the star is plain text. level.74.labelPoor does not match and keeps its own
// key.
const std::regex kLevelKey(R"(level\.\d+\.(question|hint|end))");

class StringTablesFit : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fonts_.ok()) << fonts_.error(); }
  sdl::FontSet fonts_;
};

TEST_F(StringTablesFit, EveryTextFitsItsBoxAtTheSmallestSize) {
  const std::multimap<std::string, Box> boxes = AllBoxes();
  int languages = 0;
  for (const auto& entry : fs::directory_iterator(kAssets / "strings")) {
    if (entry.path().extension() != ".json") continue;
    const std::string code = entry.path().stem().string();
    SCOPED_TRACE(code);
    ++languages;
    fonts_.SetLanguage(code);
    // Copied by value because the parsed document is a temporary. A file without this section
    // yields null, which has no items, and then fails the count below.
    const nlohmann::json strings = ReadJson(entry.path())["strings"];
    std::vector<std::string> overflowing;
    int measured = 0;
    for (const auto& [key, value] : strings.items()) {
      if (key == "ui.error.levelNotLoaded") continue;  // holds the loader's own report, in English
      const std::string text = engine::FillPlaceholders(value.get<std::string>(), kLongest);
      std::smatch m;
      const std::string boxKey = std::regex_match(key, m, kLevelKey) ? "level.*." + m[1].str() : key;
      // A key with no box gives an empty range and is not measured.
      auto [from, to] = boxes.equal_range(boxKey);
      for (auto it = from; it != to; ++it) {
        const Box& box = it->second;
        sdl::TextStyle style;
        style.px = box.px;
        style.bold = box.bold;
        style.outline = box.outline;
        const sdl::FittedStyle fitted = sdl::FitText(fonts_, text, style, box.wrap, box.width, box.height);
        ++measured;
        if (!fitted.fits) {
          const sdl::TextSize size = sdl::MeasureTextBlock(fonts_, text, fitted.style);
          // Collected rather than asserted, so one run lists every text that overflows.
          overflowing.push_back(key + " in " + box.where + " (" + std::to_string(box.width) + "x" +
                                std::to_string(box.height) + ", needs " + std::to_string(size.width) + "x" +
                                std::to_string(size.height) + " at " + std::to_string(fitted.style.px) + " px): \"" +
                                text + "\"");
        }
      }
    }
    // Counts pairs of text and box, so a text shown in two boxes counts twice. Without it, a
    // failed key lookup would leave nothing to overflow and the test would pass.
    EXPECT_GT(measured, 500) << "the boxes were not found";
    std::string list;
    for (const std::string& o : overflowing) list += "\n  " + o;
    EXPECT_TRUE(overflowing.empty()) << overflowing.size() << " texts do not fit:" << list;
  }
  EXPECT_GE(languages, 1);
}

}  // namespace
