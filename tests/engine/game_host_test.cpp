// The host of a run: what it does at start, and that a broken scene is reported, not fatal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/headless/memory_store.h"

namespace {

const std::string kFixtures = std::string(LATERAL_TEST_DIR) + "/fixtures";

HostOptions Options() {
  HostOptions o;
  o.assetDir = LATERAL_ASSET_DIR;
  return o;
}

struct QuietLog {
  QuietLog() { engine::Debug::SetEcho(false); }
  ~QuietLog() { engine::Debug::SetEcho(true); }
};

TEST(GameHost, ABrokenMainSceneIsShownToThePlayerAndTheRunGoesOn) {
  QuietLog quiet;
  std::vector<std::string> shown;
  GameHooks hooks;
  hooks.showError = [&](engine::Scene&, const std::string& m) { shown.push_back(m); };
  GameHost host(Options(), hooks);
  host.SetSceneFile(kFixtures + "/broken_scene.json");

  EXPECT_FALSE(host.Start());
  ASSERT_EQ(shown.size(), 1u);
  // Every problem, each with file, object path and field.
  EXPECT_NE(shown[0].find("broken_scene.json: object 'BrokenScene/Title', field 'Text.fontSize'"), std::string::npos)
      << shown[0];
  EXPECT_NE(shown[0].find("object 'BrokenScene/Ok', field 'Button.targetGraphic'"), std::string::npos) << shown[0];
  EXPECT_EQ(host.scene().Find("Title"), nullptr);  // nothing of it was made

  // Still running: frames go on and the log has the problem line by line.
  host.Frame();
  host.Frame();
  EXPECT_EQ(host.scene().time().frameCount, 3);
  const auto& lines = engine::Debug::Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("field 'Text.fontSize'") != std::string::npos && l.find('\n') == std::string::npos;
  }));
}

TEST(GameHost, WithoutAnErrorHookProblemsStillReachTheLog) {
  QuietLog quiet;
  engine::Debug::ClearLines();
  GameHost host(Options(), GameHooks{});
  host.SetSceneFile(kFixtures + "/broken_scene.json");
  EXPECT_FALSE(host.Start());
  EXPECT_EQ(host.reportedErrors().size(), 1u);
  const auto& lines = engine::Debug::Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Button.targetGraphic") != std::string::npos; }));
}

TEST(GameHost, TheStartLevelIsSetBeforeTheFirstFrame) {
  long framesWhenSet = -1;
  int levelSet = 0;
  GameHooks hooks;
  hooks.setStartLevel = [&](engine::Scene& s, int level) {
    framesWhenSet = s.time().frameCount;
    levelSet = level;
    EXPECT_NE(s.Find("TapTarget"), nullptr);  // the scene's objects exist by then
  };
  GameHost host(Options(), hooks);
  host.SetSceneFile(kFixtures + "/input_fixture.json");
  EXPECT_TRUE(host.Start(7));
  EXPECT_EQ(levelSet, 7);
  EXPECT_EQ(framesWhenSet, 0);
  EXPECT_EQ(host.scene().time().frameCount, 1);  // start-up is one frame
}

TEST(GameHost, HeadlessRunsKeepEverythingInMemoryAndAdvanceBothClocksTogether) {
  GameHost host(Options(), GameHooks{});
  host.SetSceneFile(kFixtures + "/input_fixture.json");
  ASSERT_NE(dynamic_cast<headless::MemoryStore*>(host.services().store), nullptr);
  ASSERT_TRUE(host.Start());
  for (int i = 0; i < 59; ++i) host.Frame();
  EXPECT_NEAR(host.scene().time().time, 1.0, 1e-9);
  EXPECT_NEAR(host.scene().time().unscaledTime, 1.0, 1e-9);
  // The notifications' clock starts at the fixed date and moves with the run.
  EXPECT_EQ(host.services().notifications->Now(), host.options().headlessEpoch + 1);
  EXPECT_TRUE(host.services().reachability->IsReachable());
}

TEST(FindAssetDir, PrefersTheNamedFolderAndRefusesAMissingOne) {
  EXPECT_EQ(FindAssetDir(kFixtures, "lateral"), kFixtures);
  EXPECT_EQ(FindAssetDir(kFixtures + "/no-such-folder", "lateral"), "");
  // Found from the program's own location (the test binary sits in the build tree, which has none
  // of its own, so the build's assets are the answer).
  EXPECT_FALSE(FindAssetDir("", "").empty());
}

}  // namespace
