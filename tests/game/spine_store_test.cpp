// The stored progress: first-run defaults, a partly wiped store, the counter operations and their
// displays, and the counters surviving a restart of the real game on one save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/game_manager.h"
#include "game/spine_harness.h"
#include "platform/engine/services.h"
#include "platform/headless/memory_store.h"
#include "platform/services/sqlite_analytics.h"
#include "platform/services/stored_notifications.h"

namespace {

using spine_test::SpineGame;

TEST(SpineStore, FirstStartWritesTheSevenDefaultsAndShowsThem) {
  SpineGame game;
  game.Start();

  const std::pair<const char*, int> defaults[] = {{"LevelCounter", 1}, {"PointCounter", 50}, {"HintCounter", 0},
                                                  {"SkipCounter", 0},  {"Sound", 1},         {"Music", 1},
                                                  {"Vibration", 1}};
  // HasKey is checked apart from the value because a missing counter also reads as 0, which is the
  // very default of HintCounter and SkipCounter.
  for (const auto& [key, value] : defaults) {
    EXPECT_TRUE(game.store().HasKey(key)) << key;
    EXPECT_EQ(game.store().GetInt(key), value) << key;
  }
  EXPECT_EQ(game.Text("textLampInGame"), "50");
  EXPECT_EQ(game.Text("textLampInFinish"), "50");
  EXPECT_FALSE(game.Active("hintCounterObject"));
  EXPECT_FALSE(game.Active("skipCounterObject"));
  EXPECT_EQ(game.gm().CurrentActiveLevel, 1);
  EXPECT_EQ(game.gm().LastActiveLevel, 1);
  EXPECT_EQ(game.Text("textLevelCounter"), "Level 1");
  EXPECT_EQ(game.EventCount("LEVEL_1_LOADED"), 1);
}

TEST(SpineStore, AStoreWithALevelCounterIsNotGivenDefaults) {
  // A partial wipe: the level survived, the lamps and switches did not.
  SpineGame game;
  // LevelCounter alone marks the store as used. With it present no default is filled in, so the
  // absent PointCounter reads as 0 and not as the first-run 50.
  game.Preset("LevelCounter", 4);
  game.Start();

  EXPECT_FALSE(game.store().HasKey("Sound"));
  EXPECT_FALSE(game.store().HasKey("Vibration"));
  EXPECT_EQ(game.store().GetInt("PointCounter"), 0);
  EXPECT_EQ(game.Text("textLampInGame"), "0");
  EXPECT_EQ(game.gm().CurrentActiveLevel, 4);
  EXPECT_EQ(game.Text("textLevelCounter"), "Level 4");
}

TEST(SpineStore, HintAndSkipBadgesShowTheCountAndHideAtZero) {
  // The pointer to a member function lets both counters go through the same steps; a further badge
  // needs only a row in the table.
  struct Badge {
    const char* key;
    const char* object;
    const char* text;
    void (lateral::GameManager::*update)(int);
  };
  const Badge badges[] = {
      {"HintCounter", "hintCounterObject", "levelHintCounterText", &lateral::GameManager::UpdateHintCounter},
      {"SkipCounter", "skipCounterObject", "levelSkipCounterText", &lateral::GameManager::UpdateSkipCounter},
  };
  for (const Badge& b : badges) {
    SCOPED_TRACE(b.key);
    // A new game for each badge, so that both start from a count of 0 in their own store.
    SpineGame game;
    game.Start();
    (game.gm().*b.update)(+2);
    // The count goes 0, 2, 1, 0 through the updates: the badge appears with the first, follows the
    // second and hides with the third.
    EXPECT_TRUE(game.Active(b.object));
    EXPECT_EQ(game.Text(b.text), "2");
    (game.gm().*b.update)(-1);
    EXPECT_EQ(game.Text(b.text), "1");
    (game.gm().*b.update)(-1);
    EXPECT_FALSE(game.Active(b.object));
    EXPECT_EQ(game.store().GetInt(b.key), 0);
    // The text is left as it was when the badge hides.
    EXPECT_EQ(game.Text(b.text), "1");
  }
}

TEST(SpineStore, EveryCounterChangeIsSavedAtOnce) {
  SpineGame game;
  game.Start();
  // saveCount belongs to the in-memory store, which the game uses because no path was given. With
  // a save file this cast would throw.
  auto& memory = dynamic_cast<headless::MemoryStore&>(game.store());

  struct Change {
    const char* what;
    std::function<void(lateral::GameManager&)> apply;
  };
  // The two +0 rows are there because a call must save even when the number does not move. The
  // lamps start at 50, so -25 leaves 25 and does not run into zero.
  const Change changes[] = {
      {"lamps +0 (updateText true)", [](lateral::GameManager& gm) { gm.UpdateLampCounter(0, true); }},
      {"lamps +0 (updateText false)", [](lateral::GameManager& gm) { gm.UpdateLampCounter(0, false); }},
      {"lamps -25", [](lateral::GameManager& gm) { gm.UpdateLampCounter(-25, false); }},
      {"hints +1", [](lateral::GameManager& gm) { gm.UpdateHintCounter(1); }},
      {"skips +1", [](lateral::GameManager& gm) { gm.UpdateSkipCounter(1); }},
  };
  for (const Change& c : changes) {
    // Read again for each row, so that the saves of start-up and of earlier rows do not count. The
    // test asks for exactly one save per call, so a second one fails it too.
    const int before = memory.saveCount();
    c.apply(game.gm());
    EXPECT_EQ(memory.saveCount(), before + 1) << c.what;
  }
}

TEST(SpineStore, UpdateTextHasNoEffectBothLampTextsAreAlwaysRedrawn) {
  for (bool updateText : {true, false}) {
    SpineGame game;
    game.Start();
    // SetInt touches the store and not the screen, which still shows 50. Adding 0 then proves that
    // the update takes its number from the store and redraws both texts, whichever flag is passed.
    game.store().SetInt("PointCounter", 175);  // changed behind the game's back
    game.gm().UpdateLampCounter(0, updateText);
    EXPECT_EQ(game.Text("textLampInGame"), "175") << updateText;
    EXPECT_EQ(game.Text("textLampInFinish"), "175") << updateText;
  }
}

// --- A restart on one save file ---------------------------------------------------------------

class SpineRestart : public ::testing::Test {
 protected:
  // The process id and the test's name make the path unique, so the tests of this fixture can run
  // in parallel without sharing a save file.
  void SetUp() override {
    path_ = (std::filesystem::temp_directory_path() /
             ("spine_restart_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db"))
                .string();
    // Clears what a run that crashed before TearDown may have left under the same name.
    Remove();
  }
  void TearDown() override { Remove(); }
  void Remove() {
    // The empty suffix is the save file itself; -wal, -shm and -journal are the files SQLite keeps
    // beside a database. They go together, because a log left behind does not belong to the next
    // file of that name. Removing a file that does not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm", "-journal", ".bak"}) std::filesystem::remove(path_ + suffix);
  }
  std::string path_;
};

TEST_F(SpineRestart, CountersAndTheLevelReachedSurviveARestart) {
  {
    // The block destroys the first game before the second opens the same file, as a real restart
    // would.
    SpineGame first(path_);
    first.Start();
    // The hint spends the 50 starting lamps, so the 75 that the second game shows were all gained
    // after this line.
    first.gm().HintButton();          // 50 lamps for the hint
    first.gm().UpdateSkipCounter(2);  // as the wheel would
    first.Tap("RightAnswer");
    first.Run(1.5);
    // An ASSERT, because the checks after the restart mean nothing if level 1 was not completed
    // within the 1.5 s.
    ASSERT_EQ(first.gm().LastActiveLevel, 2);
    first.gm().ClaimButton();  // the save that carries the level counter along
  }
  SpineGame second(path_);
  second.Start();
  EXPECT_EQ(second.gm().CurrentActiveLevel, 2);
  EXPECT_EQ(second.Text("textLevelCounter"), "Level 2");
  EXPECT_EQ(second.Text("textLampInGame"), "75");
  EXPECT_EQ(second.store().GetInt("HintCounter"), 0);
  EXPECT_TRUE(second.Active("skipCounterObject"));
  EXPECT_EQ(second.Text("levelSkipCounterText"), "2");
}

TEST_F(SpineRestart, QuittingSavesTheLevelReachedWithoutACounterChange) {
  {
    SpineGame run(path_);
    run.Start();
    // No counter method is called in this run, so the explicit Save below has to carry the new
    // level to the file.
    run.Tap("RightAnswer");
    run.Run(1.5);
    run.host().Save();  // what quitting or going to the background does
  }
  SpineGame next(path_);
  next.Start();
  EXPECT_EQ(next.gm().CurrentActiveLevel, 2);
}

TEST_F(SpineRestart, AHeadlessRunOnASaveFileLeavesItsEventsAndRemindersInIt) {
  // The first pass completes level 1 and saves; the second resumes at level 2 from that file and
  // completes it. Each game is destroyed at the end of its pass, so the file is read only after
  // both have closed.
  for (int run = 0; run < 2; ++run) {
    SpineGame game(path_);
    game.Start();
    game.Tap("RightAnswer");
    game.Run(1.5);
    game.host().Save();
  }
  std::vector<std::string> events;
  for (const engine::AnalyticsEvent& e : services::ReadAllEvents(path_)) events.push_back(e.name);
  // Events add up over the two runs, in order. LEVEL_2_LOADED appears once, from the second run's
  // start: completing level 1 does not load the next level by itself here.
  EXPECT_EQ(events, (std::vector<std::string>{"LEVEL_1_LOADED", "LEVEL_1_COMPLETED", "LEVEL_2_LOADED",
                                              "LEVEL_2_COMPLETED"}));
  // The second start replaced the first one's reminders.
  const auto reminders = services::ReadSchedule(path_);
  EXPECT_EQ(reminders.size(), 8u);
  for (const auto& r : reminders) EXPECT_EQ(r.channel, "default_channel");
}

}  // namespace
