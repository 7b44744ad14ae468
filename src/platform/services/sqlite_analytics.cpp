/*
 * Stamps each event with the clock, logs it, and keeps it twice in memory: in the session's full
 * list and in a waiting list. The waiting rows reach the table either through this class's own
 * flush or through the store's save, which calls the participant methods. Both routes empty the
 * waiting list only after a commit, so a failed write keeps its events.
 */
#include "platform/services/sqlite_analytics.h"

#include <sqlite3.h>

#include "platform/engine/log.h"

namespace services {

namespace {
// AUTOINCREMENT never reuses an id, so a higher id means a newer event; pruning and reading in
// order both rest on that.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
    "parameter TEXT NOT NULL, value INTEGER NOT NULL, time REAL NOT NULL)";
}

SqliteAnalytics::SqliteAnalytics(std::shared_ptr<Database> db, std::function<double()> realTime, int64_t keptEvents)
    : db_(std::move(db)), realTime_(std::move(realTime)) {
  db_->JoinBatch();  // with the other start-up writes
  if (int rc = db_->Exec(kSchema)) {
    engine::Debug::LogWarning("analytics: cannot prepare the event table (" + ErrorText(rc) + ")");
    return;
  }
  // With a highest id of 12000 and 10000 kept, ids up to 2000 go. On an empty table MAX is NULL,
  // the comparison is never true and nothing is deleted.
  Statement prune(*db_, "DELETE FROM analytics_events WHERE id <= (SELECT MAX(id) FROM analytics_events) - ?1");
  prune.Bind(1, keptEvents).Run();
  db_->AddSaveParticipant(this);
}

SqliteAnalytics::~SqliteAnalytics() {
  // The database holds a bare pointer to this object, so it must leave the list before it dies.
  db_->RemoveSaveParticipant(this);
  if (!Flush()) engine::Debug::LogWarning("analytics: " + std::to_string(unwritten_.size()) + " events could not be written");
}

std::string FormatEvent(const engine::AnalyticsEvent& e) {
  return e.name + " " + e.parameter + "=" + std::to_string(e.value);
}

void SqliteAnalytics::LogEvent(const std::string& name, const std::string& parameter, int64_t value) {
  engine::AnalyticsEvent event{name, parameter, value, realTime_ ? realTime_() : 0.0};
  engine::Debug::Log("analytics: " + FormatEvent(event));
  // Only the first waiting event sets the time: one logged at 100.0 makes the batch due at 105.0,
  // however many follow.
  if (unwritten_.empty()) waitingSince_ = event.time;
  events_.push_back(event);
  unwritten_.push_back(std::move(event));
}

void SqliteAnalytics::FlushIfDue() {
  if (!unwritten_.empty() && realTime_ && realTime_() - waitingSince_ >= kFlushEverySeconds) Flush();
}

int SqliteAnalytics::WritePendingRows() {
  int rc = SQLITE_OK;
  for (size_t i = 0; rc == SQLITE_OK && i < unwritten_.size(); ++i) {
    const auto& e = unwritten_[i];
    Statement insert(*db_, "INSERT INTO analytics_events (name, parameter, value, time) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, std::string_view(e.name)).Bind(2, std::string_view(e.parameter)).Bind(3, e.value).Bind(4, e.time);
    insert.Run();
    // The first failure ends the loop; rows already inserted vanish with the caller's rollback.
    rc = insert.code();
  }
  return rc;
}

void SqliteAnalytics::PendingRowsCommitted() { unwritten_.clear(); }

bool SqliteAnalytics::Flush() {
  if (unwritten_.empty()) return true;
  int rc = SQLITE_OK;
  {
    Database::Transaction tx(*db_);
    rc = tx.code();
    if (rc == SQLITE_OK) rc = WritePendingRows();
    if (rc == SQLITE_OK) rc = tx.Commit();
  }
  if (rc != SQLITE_OK) {
    engine::Debug::LogWarning("analytics: events not written yet (" + ErrorText(rc) + "); trying again with the next");
    // Not again at once: the next try is one interval later (or at the next save).
    waitingSince_ = realTime_ ? realTime_() : 0.0;
    return false;
  }
  PendingRowsCommitted();
  return true;
}

std::vector<engine::AnalyticsEvent> ReadAllEvents(const std::string& storePath, std::string* error) {
  std::vector<engine::AnalyticsEvent> out;
  auto db = OpenTableForReading(storePath, "analytics_events", error);
  if (!db) return out;
  Statement rows(*db, "SELECT name, parameter, value, time FROM analytics_events ORDER BY id");
  while (rows.Step()) out.push_back({rows.ColumnText(0), rows.ColumnText(1), rows.ColumnInt(2), rows.ColumnDouble(3)});
  if (!rows.ok() && error) *error = storePath + ": " + ErrorText(rows.code());
  return out;
}

}  // namespace services
