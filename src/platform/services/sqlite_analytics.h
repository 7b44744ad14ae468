// Analytics events kept in the save file (table analytics_events) and echoed to the debug log.
// Each event is committed as it is logged, so a normal quit (or a crash a moment later) loses
// none; an event that cannot be written (locked or full disk) is kept and written with the next.
// The file keeps only the newest events (older ones go when the log is opened): it is copied
// whole into the backup after every save, so it must not grow for ever.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/services.h"

namespace services {

class Database;

class SqliteAnalytics : public engine::AnalyticsService {
 public:
  static constexpr int64_t kDefaultKeptEvents = 10000;  // years of ordinary play

  // `db` is the store's connection (SqliteStore::database()); `realTime` gives the game's real
  // time in seconds, stamped on each event.
  SqliteAnalytics(std::shared_ptr<Database> db, std::function<double()> realTime,
                  int64_t keptEvents = kDefaultKeptEvents);
  ~SqliteAnalytics() override;

  void LogEvent(const std::string& name, const std::string& parameter, int64_t value) override;
  const std::vector<engine::AnalyticsEvent>& events() const override { return events_; }
  // Writes events still waiting after a failed write; true when none is left waiting.
  bool Flush();
  size_t unwrittenCount() const { return unwritten_.size(); }

 private:
  std::shared_ptr<Database> db_;
  std::function<double()> realTime_;
  std::vector<engine::AnalyticsEvent> events_;
  std::vector<engine::AnalyticsEvent> unwritten_;
};

// Every event in the save file at `storePath`, oldest first (for --events). A missing file or
// table gives none; a file that cannot be read gives none and sets *error.
std::vector<engine::AnalyticsEvent> ReadAllEvents(const std::string& storePath, std::string* error = nullptr);

// "LEVEL_1_LOADED Count=1", the form of the log line and of --events.
std::string FormatEvent(const engine::AnalyticsEvent& event);

}  // namespace services
