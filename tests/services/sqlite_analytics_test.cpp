// Analytics events: in the log, in this run's list, and in the save file across runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/services/sqlite_analytics.h"
#include "platform/services/sqlite_database.h"
#include "platform/services/sqlite_store.h"
#include "services/store_test_support.h"

using namespace services;
using namespace store_testing;

namespace {

// Drives SqliteAnalytics over a real save file and compares three views of an event: the debug
// log, events() for the current run, and ReadAllEvents on the path. The analytics object works on
// the store's own database, so its rows reach the file through its own flush or inside the store's
// save. Time comes from a lambda, so intervals are set by hand and not waited for. Names flattens
// events to "name parameter=value" so a whole list, order included, is compared in one step.
std::vector<std::string> Names(const std::vector<engine::AnalyticsEvent>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) out.push_back(e.name + " " + e.parameter + "=" + std::to_string(e.value));
  return out;
}

// Matches a whole line exactly, not a part of one. QuietLog clears the lines at the start of a
// test, so a hit comes from the test itself.
bool Logged(const std::string& line) {
  const auto& lines = engine::Debug::Lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(SqliteAnalytics, EventsAreLoggedListedAndKeptAcrossRuns) {
  QuietLog quiet;
  ScratchDir dir;
  const std::string path = dir.File("lateral.db");
  // Captured by reference below, so assigning it moves the clock. 1.5 and 9.25 are exact in
  // binary, which lets the times be compared with EXPECT_EQ.
  double now = 1.5;
  {
    auto store = SqliteStore::Open(path).store;
    SqliteAnalytics analytics(store->database(), [&] { return now; });
    analytics.LogEvent("LEVEL_1_LOADED", "Count", 1);
    now = 9.25;
    analytics.LogEvent("LEVEL_1_COMPLETED", "Count", 1);
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[1].time, 9.25);
    EXPECT_TRUE(Logged("analytics: LEVEL_1_LOADED Count=1"));
    // No save of the store: a run that ends now still keeps both events.
  }
  {
    auto store = SqliteStore::Open(path).store;
    // A clock earlier than the first run's 1.5, yet this run's event is expected last: the order
    // read back is the order of writing, not of time.
    SqliteAnalytics analytics(store->database(), [] { return 0.5; });
    EXPECT_TRUE(analytics.events().empty()) << "events() is this run's only";
    analytics.LogEvent("LEVEL_2_LOADED", "Count", 1);
  }
  std::string error;
  const auto all = ReadAllEvents(path, &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(Names(all), (std::vector<std::string>{"LEVEL_1_LOADED Count=1", "LEVEL_1_COMPLETED Count=1",
                                                  "LEVEL_2_LOADED Count=1"}));
  EXPECT_EQ(all[0].time, 1.5);
}

TEST(SqliteAnalytics, EventsWaitForASaveOrTheIntervalAndRideInTheSavesTransaction) {
  QuietLog quiet;
  ScratchDir dir;
  const std::string path = dir.File("lateral.db");
  double now = 0;
  auto store = SqliteStore::Open(path).store;
  SqliteAnalytics analytics(store->database(), [&] { return now; });
  // Ends the current batch before the first event, so that what the file gains later comes from
  // the steps below.
  store->database()->CommitBatch();

  analytics.LogEvent("LEVEL_1_LOADED", "Count", 1);
  // Half a second short of the interval on a clock that began at 0, so FlushIfDue must leave the
  // event waiting.
  now = SqliteAnalytics::kFlushEverySeconds - 0.5;
  analytics.FlushIfDue();
  EXPECT_TRUE(ReadAllEvents(path).empty()) << "not yet due";
  store->SetInt("PointCounter", 75);
  // No flush is called here; the store's save alone carries the event to the file together with
  // PointCounter.
  ASSERT_TRUE(store->TrySave());
  EXPECT_EQ(Names(ReadAllEvents(path)), (std::vector<std::string>{"LEVEL_1_LOADED Count=1"}));
  EXPECT_EQ(RawValues(path)["PointCounter"], "int:75");

  analytics.LogEvent("LEVEL_1_COMPLETED", "Count", 1);
  // Exactly one interval after the event above was logged, which is enough for FlushIfDue to write
  // it.
  now += SqliteAnalytics::kFlushEverySeconds;
  analytics.FlushIfDue();
  EXPECT_EQ(analytics.unwrittenCount(), 0u);
  EXPECT_EQ(ReadAllEvents(path).size(), 2u);
}

TEST(SqliteAnalytics, AnEventThatCannotBeWrittenIsWrittenWithTheNextBatch) {
  QuietLog quiet;
  ScratchDir dir;
  const std::string path = dir.File("lateral.db");
  // With no busy timeout a blocked write fails at once and does not wait for the lock.
  auto store = SqliteStore::Open(path, {.busyTimeoutMs = 0}).store;
  SqliteAnalytics analytics(store->database(), [] { return 0.0; });
  store->database()->CommitBatch();
  {
    ForeignLock lock(path);
    ASSERT_TRUE(lock.locked());
    analytics.LogEvent("LEVEL_3_HINT", "Count", 1);
    EXPECT_FALSE(analytics.Flush());
    store->SetInt("HintCounter", 1);
    EXPECT_FALSE(store->TrySave());
    // Two attempts have failed by now, and the count is still 1: the event was neither dropped nor
    // queued twice.
    EXPECT_EQ(analytics.unwrittenCount(), 1u) << "a failed save keeps the events it carried";
  }
  analytics.LogEvent("LEVEL_3_SKIPPED", "Count", 1);
  EXPECT_TRUE(store->TrySave());
  EXPECT_EQ(analytics.unwrittenCount(), 0u);
  EXPECT_EQ(Names(ReadAllEvents(path)), (std::vector<std::string>{"LEVEL_3_HINT Count=1", "LEVEL_3_SKIPPED Count=1"}));
}

TEST(SqliteAnalytics, OnlyTheNewestEventsAreKeptFromOneRunToTheNext) {
  QuietLog quiet;
  ScratchDir dir;
  const std::string path = dir.File("lateral.db");
  for (int run = 0; run < 2; ++run) {
    auto store = SqliteStore::Open(path).store;
    SqliteAnalytics analytics(store->database(), [] { return 0.0; }, 3);
    // The names stay distinct across runs: run 0 logs levels 1 to 4, run 1 logs 11 to 14. With a
    // limit of 3 the file ends with 3 + 4 = 7 events, so the limit does not cap a run in progress.
    for (int level = 1; level <= 4; ++level)
      analytics.LogEvent("LEVEL_" + std::to_string(run * 10 + level) + "_LOADED", "Count", 1);
  }
  // Opening prunes to the newest three; this run's events are added after that.
  EXPECT_EQ(Names(ReadAllEvents(path)),
            (std::vector<std::string>{"LEVEL_2_LOADED Count=1", "LEVEL_3_LOADED Count=1", "LEVEL_4_LOADED Count=1",
                                      "LEVEL_11_LOADED Count=1", "LEVEL_12_LOADED Count=1", "LEVEL_13_LOADED Count=1",
                                      "LEVEL_14_LOADED Count=1"}));
}

TEST(SqliteAnalytics, ReadingEventsFromNoFileOrABrokenOneGivesNone) {
  QuietLog quiet;
  ScratchDir dir;
  std::string error;
  EXPECT_TRUE(ReadAllEvents(dir.File("missing.db"), &error).empty());
  // A missing file is an ordinary first start, not an error; only the unreadable file below fills
  // in the text.
  EXPECT_EQ(error, "");
  WriteBytes(dir.File("broken.db"), std::string(3000, 'x'));
  EXPECT_TRUE(ReadAllEvents(dir.File("broken.db"), &error).empty());
  EXPECT_NE(error.find("broken.db"), std::string::npos) << error;
}

}  // namespace
