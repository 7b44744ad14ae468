// The whole game from a fresh install: every level in assets/Levels played in order with its own
// solution, through each success panel as a player goes (claim, the lucky wheel after every
// seventh level, the progress gift when its bar is full), up to the last level. The rules predict
// the lamps, hints, skips, stored progress and every analytics event; the test keeps its own
// account of them and compares after every paying step and at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/playthrough.h"
#include "app/scenario_runner.h"
#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "rewards/lucky_wheel_controller.h"
#include "rewards/progress_gift_controller.h"
#include "support/real_game.h"

namespace {

constexpr int kStartLamps = 50;
constexpr int kClaimLamps = 75;
constexpr int kGiftPercentPerLevel = 7;
constexpr int kWheelEvery = 7;

// The wheel's prizes by section (draw modulo 8), as the rules give them.
struct Prize {
  int lamps = 0, hints = 0, skips = 0;
  bool giftBox = false;  // the progress gift's box: 50, 75 or 100 lamps
};
Prize WheelPrize(int draw) {
  switch (draw % 8) {
    case 0: return {25, 0, 0};
    case 1: return {0, 0, 1};
    case 2: return {25, 0, 0};
    case 3: return {0, 0, 0, true};
    case 4: return {0, 2, 0};
    case 5: return {50, 0, 0};
    case 6: return {0, 1, 0};
    default: return {100, 0, 0};
  }
}

struct Account {
  int lamps = kStartLamps, hints = 0, skips = 0;
  std::vector<std::string> events{"LEVEL_1_LOADED"};
};

class WholeGame : public ::testing::Test {
 protected:
  WholeGame() {
    engine::Debug::SetEcho(false);
    engine::Random::InitState(7);
    lateral::SFXMenager::ClearCalledOperations();
  }
  ~WholeGame() override { engine::Debug::SetEcho(true); }

  engine::KeyValueStore& store() { return *host.services().store; }

  // The stored counters against the account, with where the run is.
  void CheckCounters(const std::string& where) {
    EXPECT_EQ(store().GetInt("PointCounter"), account.lamps) << where;
    EXPECT_EQ(store().GetInt("HintCounter"), account.hints) << where;
    EXPECT_EQ(store().GetInt("SkipCounter"), account.skips) << where;
  }

  // 50, 75 or 100, read from the gift panel's payout display.
  int GiftPayout(const std::string& where) {
    const lateral::ProgressGiftController* gift = lateral::ProgressGiftController::Instance;
    const std::string shown = gift && gift->rewardAmount ? gift->rewardAmount->text : "";
    EXPECT_TRUE(shown == "+50" || shown == "+75" || shown == "+100") << where << ": the gift shows '" << shown << "'";
    return shown.size() > 1 ? std::stoi(shown.substr(1)) : 0;
  }

  GameHost host{RealGameOptions(), RealGameHooks()};
  std::ostringstream out;
  ScenarioRunner runner{host, out};
  Account account;
  int maxLevelCount = 0;
};

TEST_F(WholeGame, EveryLevelInOrderFromAFreshInstallEndsWithTheCountersTheRulesPredict) {
  const std::string levels = std::string(LATERAL_ASSET_DIR) + "/Levels";
  const std::string solutions = std::string(LATERAL_TEST_DIR) + "/scenarios/levels";
  const int last = Playthrough::ContiguousLevels(levels, solutions);
  ASSERT_GE(last, 1) << "no Levels/Level1.json with its solution";
  EXPECT_EQ(last, Playthrough::ContiguousLevels(levels))
      << "Level" << last + 1 << ".json has no solution " << solutions << "/Level" << last + 1 << ".scenario";
  auto next = [&](int level) { return std::min(level + 1, maxLevelCount); };
  int wheels = 0, gifts = 0, claims = 0;

  Playthrough::Observers watch;
  watch.levelLoaded = [&](int level) {
    ASSERT_NE(lateral::GameManager::Instance, nullptr);
    EXPECT_EQ(lateral::GameManager::Instance->CurrentActiveLevel, level);
  };
  watch.panelOpen = [&](int level) { account.events.push_back("LEVEL_" + std::to_string(level) + "_COMPLETED"); };
  watch.wheelPaid = [&](int level) {
    ++wheels;
    const std::string where = "the wheel after level " + std::to_string(level);
    EXPECT_EQ(level % kWheelEvery, 0) << where << " opened";
    const lateral::LuckyWheelController* wheel = lateral::LuckyWheelController::Instance;
    ASSERT_NE(wheel, nullptr);
    const Prize prize = WheelPrize(static_cast<int>(wheel->randomPercent));
    account.lamps += prize.lamps + (prize.giftBox ? GiftPayout(where) : 0);
    account.hints += prize.hints;
    account.skips += prize.skips;
    account.events.push_back("LEVEL_" + std::to_string(next(level)) + "_COMPLETED");
    CheckCounters(where + " (draw " + std::to_string(static_cast<int>(wheel->randomPercent)) + ")");
  };
  watch.giftPaid = [&](int level) {
    ++gifts;
    const std::string where = "the progress gift after level " + std::to_string(level);
    EXPECT_EQ(level % 15, 0) << where << " was offered";
    account.lamps += GiftPayout(where);
    account.events.push_back("LEVEL_" + std::to_string(next(level)) + "_COMPLETED");
    CheckCounters(where);
  };
  watch.claimed = [&](int level) {
    ++claims;
    account.lamps += kClaimLamps;
    account.events.push_back("LEVEL_" + std::to_string(next(level)) + "_CLAIM");
    CheckCounters("the claim after level " + std::to_string(level));
  };
  watch.levelLeft = [&](int level) {
    account.events.push_back("LEVEL_" + std::to_string(next(level)) + "_LOADED");
    EXPECT_EQ(lateral::GameManager::Instance->CurrentActiveLevel, next(level));
  };

  Playthrough play(runner, solutions, watch);
  ASSERT_TRUE(play.Start()) << play.failure() << "\n" << out.str();
  ASSERT_NE(lateral::GameManager::Instance, nullptr);
  maxLevelCount = lateral::GameManager::Instance->maxLevelCount;
  ASSERT_LE(last, maxLevelCount);
  if (!play.PlayLevels(last, maxLevelCount)) {
    const std::string log = out.str();
    FAIL() << play.failure() << "\n..." << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
  }

  // Every level counted for the gift bar (each was the highest reached): it fills by 7 a level,
  // is offered at 15 levels (105) and empties when the gift is taken.
  EXPECT_EQ(gifts, last / 15);
  EXPECT_EQ(wheels, last / kWheelEvery);
  EXPECT_EQ(claims, last - gifts);
  EXPECT_FLOAT_EQ(store().GetFloat("LAST_PROGRESS_AMOUNT"),
                  static_cast<float>(kGiftPercentPerLevel * (last % 15)));
  EXPECT_EQ(store().GetInt("LevelCounter"), std::min(last + 1, maxLevelCount));
  EXPECT_EQ(lateral::GameManager::Instance->LastActiveLevel, std::min(last + 1, maxLevelCount));
  CheckCounters("the end of the game");

  std::vector<std::string> events;
  for (const engine::AnalyticsEvent& e : host.services().analytics->events()) {
    events.push_back(e.name);
    EXPECT_EQ(e.parameter, "Count") << e.name;
    EXPECT_EQ(e.value, 1) << e.name;
  }
  EXPECT_EQ(events, account.events);
}

// Playing on from a running game: a solution's own `start` line is left out, lines that need a
// fresh game are refused with the line named, screenshots are skipped, and every frame goes
// through the frame runner (the benchmarks time them there).
TEST_F(WholeGame, PlayingOnLeavesOutStartRefusesFreshGameLinesAndRunsFramesThroughTheRunner) {
  ASSERT_EQ(runner.RunText("start\n", "fresh.scenario", LATERAL_TEST_DIR), 0) << out.str();
  int frames = 0;
  runner.SetFrameRunner([&](double dt) {
    ++frames;
    host.Frame(dt);
  });
  runner.SetPlayingOn(true);
  runner.SetSkipScreenshots(true);
  struct Case {
    const char* script;
    int exitCode;
    const char* output;  // a part of what the runner prints
  };
  const Case cases[] = {
      {"start level 5\nexpect level 1\nwait 0.1\n", 0, "passed, 0 failed"},
      {"screenshot /no/such/folder/shot.png\n", 0, "passed, 0 failed"},
      {"set PointCounter 500\n", 2, "on.scenario:1: 'set' needs a fresh game"},
      {"levels ../fixtures\n", 2, "on.scenario:1: 'levels' needs a fresh game"},
  };
  for (const Case& c : cases) {
    out.str("");
    EXPECT_EQ(runner.RunText(c.script, "on.scenario", LATERAL_TEST_DIR), c.exitCode) << c.script;
    EXPECT_NE(out.str().find(c.output), std::string::npos) << c.script << " printed " << out.str();
  }
  EXPECT_EQ(frames, 6) << "wait 0.1 is six frames of 1/60 s, all through the frame runner";
  EXPECT_EQ(store().GetInt("PointCounter"), kStartLamps) << "a refused line must not have run";
}

}  // namespace
