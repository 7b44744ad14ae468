// A save the game does not expect, or a level template that is broken, must neither crash the game
// nor lock the player out, and nothing saved may be lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/game_host.h"
#include "core/game_manager.h"
#include "platform/device/player_prefs.h"
#include "platform/engine/log.h"
#include "platform/services/sqlite_store.h"
#include "platform/services/store_files.h"

namespace {

namespace fs = std::filesystem;
using lateral::GameManager;

fs::path TempPath(const std::string& name) {
  return fs::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
}

struct StoredValue {
  const char* key;
  std::optional<int> i;
  std::optional<float> f;
};

// Writes the values into a fresh save file, as an earlier run (or a damaged disk) left it.
void WriteSave(const fs::path& path, std::initializer_list<StoredValue> values) {
  std::string error;
  services::RemoveStoreFiles(path.string(), &error);
  auto opened = services::SqliteStore::Open(path.string());
  ASSERT_TRUE(opened.store) << opened.playerMessage;
  for (const StoredValue& v : values) {
    if (v.i) opened.store->SetInt(v.key, *v.i);
    if (v.f) opened.store->SetFloat(v.key, *v.f);
  }
  opened.store->Save();
}

std::unique_ptr<GameHost> StartGame(const fs::path& store) {
  HostOptions options;
  options.assetDir = LATERAL_ASSET_DIR;
  options.storePath = store.string();
  GameHooks hooks;
  InstallGameHooks(hooks);
  auto host = std::make_unique<GameHost>(options, hooks);
  host->Start();
  for (int i = 0; i < 5; ++i) host->Frame();
  return host;
}

struct BadSaveCase {
  const char* what;
  std::initializer_list<StoredValue> stored;
  int level, lamps, hints, skips;
  float gift;
};

TEST(BadSaveTest, UnexpectedStoredValuesAreBroughtBackInLine) {
  engine::Debug::SetEcho(false);
  const BadSaveCase cases[] = {
      // A level number outside 1..101 loads the nearest level that exists.
      {"level 0", {{"LevelCounter", 0, {}}, {"PointCounter", 50, {}}}, 1, 50, 0, 0, 0},
      {"negative level", {{"LevelCounter", -7, {}}, {"PointCounter", 50, {}}}, 1, 50, 0, 0, 0},
      {"level beyond the last", {{"LevelCounter", 5000, {}}, {"PointCounter", 50, {}}}, 101, 50, 0, 0, 0},
      // Lamps are a multiple of 25: a stray balance is rounded down, never up; negatives become 0.
      {"lamps not a multiple of 25", {{"LevelCounter", 3, {}}, {"PointCounter", 130, {}}}, 3, 125, 0, 0, 0},
      {"negative counters", {{"LevelCounter", 3, {}}, {"PointCounter", -50, {}}, {"HintCounter", -2, {}},
                             {"SkipCounter", -1, {}}}, 3, 0, 0, 0, 0},
      // Numbers saved as the other kind are still read.
      {"lamps saved as a float", {{"LevelCounter", 2, {}}, {"PointCounter", {}, 75.f}}, 2, 75, 0, 0, 0},
      {"level saved as a float", {{"LevelCounter", {}, 4.f}, {"PointCounter", 50, {}}}, 4, 50, 0, 0, 0},
      // The gift bar: a huge value still offers the gift but shows a full bar; nonsense is empty.
      {"gift 1e9", {{"LevelCounter", 2, {}}, {"PointCounter", 50, {}}, {"LAST_PROGRESS_AMOUNT", {}, 1e9f}}, 2, 50, 0, 0, 100},
      {"gift negative", {{"LevelCounter", 2, {}}, {"PointCounter", 50, {}}, {"LAST_PROGRESS_AMOUNT", {}, -30.f}}, 2, 50, 0, 0, 0},
      {"gift not a number", {{"LevelCounter", 2, {}}, {"PointCounter", 50, {}}, {"LAST_PROGRESS_AMOUNT", {}, NAN}}, 2, 50, 0, 0, 0},
  };
  for (const BadSaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path store = TempPath("bad_save");
    WriteSave(store, c.stored);
    {
      auto host = StartGame(store);
      ASSERT_NE(GameManager::Instance, nullptr);
      EXPECT_EQ(GameManager::Instance->CurrentActiveLevel, c.level);
      EXPECT_EQ(GameManager::GetLampCounter(), c.lamps);
      EXPECT_EQ(GameManager::GetHintCounter(), c.hints);
      EXPECT_EQ(GameManager::GetSkipCounter(), c.skips);
      EXPECT_FLOAT_EQ(lateral::PlayerPrefs::GetFloat("LAST_PROGRESS_AMOUNT"), c.gift);
      host->Save();
    }
    // What the game corrected is what the next start finds.
    auto again = StartGame(store);
    EXPECT_EQ(GameManager::GetLampCounter(), c.lamps);
    EXPECT_EQ(GameManager::Instance->CurrentActiveLevel, c.level);
  }
  engine::Debug::SetEcho(true);
}

TEST(BadTemplateTest, ABrokenLevelShowsItsProblemAndThePlayerCanGoOn) {
  engine::Debug::SetEcho(false);
  const fs::path fixtures = TempPath("broken_levels");
  fs::create_directories(fixtures);
  const std::pair<const char*, const char*> broken[] = {
      {"truncated", R"({ "name": "Level2", "components": [ { "type": "Lev)"},
      {"unknown component", R"({ "name": "Level2", "components": [ { "type": "NoSuchThing" } ] })"},
      {"unknown field", R"({ "name": "Level2", "components": [ { "type": "Image", "colour": "#ffffff" } ] })"},
      {"unknown operation", R"({ "name": "Level2", "rect": [100, 100], "components": [ { "type": "Image" },
          { "type": "Button", "onClick": [ { "target": "Level2", "call": "Fly" } ] } ] })"},
      {"missing reference", R"({ "name": "Level2", "components": [ { "type": "Button", "targetGraphic": "Ghost" } ] })"},
      {"unknown picture", R"({ "name": "Level2", "components": [ { "type": "Image", "sprite": "no_such_picture" } ] })"},
  };
  for (const auto& [what, text] : broken) {
    SCOPED_TRACE(what);
    std::ofstream(fixtures / "Level2.json") << text;
    const fs::path store = TempPath("bad_template");
    WriteSave(store, {{"LevelCounter", 2, {}}, {"PointCounter", 150, {}}, {"HintCounter", 1, {}}});

    HostOptions options;
    options.assetDir = LATERAL_ASSET_DIR;
    options.storePath = store.string();
    GameHooks hooks;
    InstallGameHooks(hooks);
    GameHost host(options, hooks);
    host.templates().AddOverlay("Levels/", fixtures.string());
    ASSERT_TRUE(host.Start());
    host.Frame();
    GameManager* gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->CurrentActiveLevel, 2);
    // The message names the file; the player sees it in the game area.
    EXPECT_NE(gm->levelLoadError().find("Level2.json"), std::string::npos) << gm->levelLoadError();
    EXPECT_TRUE(gm->levelObj) << "the game area shows the problem";
    // Nothing saved was lost, and the player can pick another level.
    EXPECT_EQ(GameManager::GetLampCounter(), 150);
    EXPECT_EQ(GameManager::GetHintCounter(), 1);
    gm->OpenLevelFromMap(1);
    for (int i = 0; i < 5; ++i) host.Frame();
    EXPECT_EQ(gm->CurrentActiveLevel, 1);
    EXPECT_TRUE(gm->levelLoadError().empty());
  }
  engine::Debug::SetEcho(true);
}

}  // namespace
