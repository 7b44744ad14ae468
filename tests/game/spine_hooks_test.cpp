// The game's hooks into the app (start level, the level object, errors shown to the player) and
// the main scene's layout contract that every level template is laid out against.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/game_manager.h"
#include "game/spine_harness.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_dialogs.h"

namespace {

using engine::GameObject;
using spine_test::SpineGame;

struct ScreenBox {
  float left, bottom, right, top;
};

// Takes the extremes over the four corners, so their order does not matter and a turned object
// gets the upright box around it. Starting from c[0] and not from zero keeps a box that lies away
// from the origin from being stretched to reach it.
ScreenBox BoxOf(const GameObject& o) {
  engine::Vec2 c[4];
  engine::ScreenCorners(o, c);
  ScreenBox b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const engine::Vec2& p : c) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y);
    b.top = std::max(b.top, p.y);
  }
  return b;
}

// Every object with a rectangle in the tree, the root included.
void ForEachWithRect(GameObject& root, const std::function<void(GameObject&)>& fn) {
  // A node without a rectangle is passed over, but its children are still visited.
  if (root.transform()->hasRect()) fn(root);
  for (GameObject* child : root.children()) ForEachWithRect(*child, fn);
}

TEST(SpineHooks, TheStartLevelIsLoadedAndTheStoredProgressKept) {
  SpineGame game;
  // Two different numbers tell the stored level from the asked one: starting at 7 must change only
  // the level being played and leave 30 as the level reached.
  game.Preset("LevelCounter", 30);
  game.Start(7);
  EXPECT_EQ(game.gm().CurrentActiveLevel, 7);
  EXPECT_EQ(game.gm().LastActiveLevel, 30);
  EXPECT_EQ(game.store().GetInt("LevelCounter"), 30);
  EXPECT_EQ(game.Text("textLevelCounter"), "Level 7");
  // Compares pointers: the host and the game manager must hold the very same level object.
  EXPECT_EQ(game.host().levelRoot(), game.gm().levelObj.get());
  EXPECT_EQ(game.host().levelRoot()->parent(), game.Find("gameArea"));
}

TEST(SpineHooks, TheMainSceneHasOneCanvasTaggedGameCanvas) {
  SpineGame game;
  game.Start();
  GameObject* canvas = game.host().scene().FindWithTag("GameCanvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->parent(), nullptr);
  EXPECT_NE(canvas->GetComponent<engine::Canvas>(), nullptr);
  EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->renderMode, engine::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(game.Find("Managers")->parent(), canvas);
}

TEST(SpineLayout, TheGameAreaAndTheBarsKeepToTheirBands) {
  SpineGame game;
  game.Start();
  const ScreenBox area = BoxOf(*game.Find("gameArea"));
  // The half unit of slack absorbs rounding in the layout. The area spans 170 to 1470, which
  // leaves 170 below it for the bottom bar and 450 above it, up to 1920, for the top bar.
  EXPECT_NEAR(area.left, 0, 0.5);
  EXPECT_NEAR(area.right, 1080, 0.5);
  EXPECT_NEAR(area.bottom, 170, 0.5);
  EXPECT_NEAR(area.top, 1470, 0.5);

  // Descendants are checked one by one because a child can stick out of a parent that fits.
  ForEachWithRect(*game.Find("TopBar"), [](GameObject& o) {
    const ScreenBox b = BoxOf(o);
    EXPECT_GE(b.bottom, 1470 - 0.5) << o.name();
    EXPECT_LE(b.top, 1920 + 0.5) << o.name();
  });
  ForEachWithRect(*game.Find("BottomBar"), [](GameObject& o) {
    const ScreenBox b = BoxOf(o);
    EXPECT_LE(b.top, 170 + 0.5) << o.name();
    EXPECT_GE(b.bottom, -0.5) << o.name();
  });
}

TEST(SpineLayout, TheHintButtonKeepsItsIconFirstAndItsPriceMarkSecond) {
  SpineGame game;
  game.Start();
  GameObject* hint = game.Find("buttonHint");
  // The count is asserted first because the next lines fetch children by position.
  ASSERT_GE(hint->childCount(), 2);
  EXPECT_EQ(hint->GetChild(0)->name(), "buttonHintIcon");
  EXPECT_EQ(hint->GetChild(1)->name(), "hintPriceMark");
  EXPECT_EQ(game.Text("hintPriceMark"), "50 💡");
  EXPECT_EQ(game.Find("PanelSkip"), game.gm().panelSkip.get());
}

TEST(SpineHooks, ALoadingErrorIsShownToThePlayerCutToAFewLines) {
  const auto path = std::filesystem::temp_directory_path() / ("spine_broken_" + std::to_string(getpid()) + ".json");
  {
    // The block closes the stream, so the scene is written out in full before the host reads it.
    std::ofstream out(path);
    out << R"({ "name": "Broken", "children": [)";
    for (int i = 0; i < 9; ++i) out << (i ? "," : "") << R"({ "name": "N)" << i << R"(", "components": [ { "type": "NoSuchThing" } ] })";
    out << "] }";
  }
  // The host is built directly because SpineGame::Start asserts that the scene loads, and here it
  // has to fail.
  HostOptions options;
  options.headless = true;
  options.assetDir = LATERAL_ASSET_DIR;
  GameHooks hooks;
  InstallGameHooks(hooks);
  GameHost host(options, hooks);
  host.SetSceneFile(path.string());
  EXPECT_FALSE(host.Start());
  // Removed before the assertions below, so that a failing ASSERT does not leave the file behind.
  std::filesystem::remove(path);

  // A cast to a reference throws std::bad_cast if the host was given another kind of dialogs, so
  // the test cannot go on with a null pointer.
  const auto& dialogs = dynamic_cast<headless::RecordingDialogs&>(*host.services().dialogs).dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  const std::string& message = dialogs[0].message;
  EXPECT_NE(message.find("NoSuchThing"), std::string::npos) << message;
  // Six line breaks make seven lines at most. The nine bad components cannot have a line each, so
  // the closing "more in the log)" has to stand for the rest.
  EXPECT_LE(std::count(message.begin(), message.end(), '\n'), 6) << message;
  EXPECT_NE(message.find("more in the log)"), std::string::npos) << message;
  EXPECT_EQ(dialogs[0].buttons, std::vector<std::string>{"OK"});
}

}  // namespace
