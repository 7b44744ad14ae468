// Analytics events kept in the save file (table analytics_events) and echoed to the debug log.
// Events wait in memory and are written in batches: inside the next save's transaction, by
// FlushIfDue every few seconds of play, and when the log is destroyed (quitting), so a normal
// exit loses none and a crash at most the last few seconds'. An event that cannot be written
// (locked or full disk) is kept and written with the next batch.
// The file keeps only the newest events (older ones go when the log is opened): it is copied
// whole into the backup, so it must not grow for ever.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/services.h"
#include "platform/services/sqlite_database.h"

namespace services {

class SqliteAnalytics : public engine::AnalyticsService, private SaveParticipant {
 public:
  static constexpr int64_t kDefaultKeptEvents = 10000;  // years of ordinary play
  static constexpr double kFlushEverySeconds = 5;

  // `db` is the store's connection (SqliteStore::database()); `realTime` gives the game's real
  // time in seconds, stamped on each event and used to space the batches.
  SqliteAnalytics(std::shared_ptr<Database> db, std::function<double()> realTime,
                  int64_t keptEvents = kDefaultKeptEvents);
  ~SqliteAnalytics() override;

  void LogEvent(const std::string& name, const std::string& parameter, int64_t value) override;
  const std::vector<engine::AnalyticsEvent>& events() const override { return events_; }
  // Writes the waiting events in a transaction of their own; true when none is left waiting.
  bool Flush();
  // Flush() when events have waited kFlushEverySeconds or more (called once a frame).
  void FlushIfDue();
  size_t unwrittenCount() const { return unwritten_.size(); }

 private:
  bool hasPendingRows() const override { return !unwritten_.empty(); }
  int WritePendingRows() override;
  void PendingRowsCommitted() override;

  std::shared_ptr<Database> db_;
  std::function<double()> realTime_;
  std::vector<engine::AnalyticsEvent> events_;
  std::vector<engine::AnalyticsEvent> unwritten_;
  double waitingSince_ = 0;  // real time of the oldest unwritten event
};

// Every event in the save file at `storePath`, oldest first (for --events). A missing file or
// table gives none; a file that cannot be read gives none and sets *error.
std::vector<engine::AnalyticsEvent> ReadAllEvents(const std::string& storePath, std::string* error = nullptr);

// "LEVEL_1_LOADED Count=1", the form of the log line and of --events.
std::string FormatEvent(const engine::AnalyticsEvent& event);

}  // namespace services
