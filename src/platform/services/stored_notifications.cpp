/*
 * Keeps notification channels and notifications as rows in two SQLite tables on a shared
 * connection. No delivered flag is stored: a row counts as delivered once its fire_time is no
 * later than Now(), and the cancelling, updating and status queries all rest on that comparison. A
 * channel has to be registered before a notification can be sent or updated on it. Methods that
 * write rows call JoinBatch() before they create their statement, and log a failed statement. The
 * free functions at the end read the schedule from a store file and turn an entry into one line of
 * text.
 */
#include "platform/services/stored_notifications.h"

#include <sqlite3.h>

#include <ctime>

#include "platform/engine/log.h"
#include "platform/services/sqlite_database.h"

namespace services {

namespace {

// IF NOT EXISTS lets this run at each construction without touching existing rows. It also means
// that a column added here does not reach a table that already exists.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS notification_channels (id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, "
    "description TEXT NOT NULL, importance INTEGER NOT NULL, bypass_dnd INTEGER NOT NULL, show_badge INTEGER NOT NULL, "
    "lights INTEGER NOT NULL, vibration INTEGER NOT NULL, lock_screen_visibility INTEGER NOT NULL, "
    "vibration_pattern TEXT NOT NULL);"
    // AUTOINCREMENT: an id is never handed out twice, so an id the game kept from a cancelled
    // notification cannot come to mean a newer one.
    "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL, "
    "title TEXT NOT NULL, text TEXT NOT NULL, small_icon TEXT NOT NULL, large_icon TEXT NOT NULL, "
    "fire_time INTEGER NOT NULL, style INTEGER NOT NULL)";

void Warn(const std::string& what, int rc) {
  engine::Debug::LogWarning("notifications: " + what + " (" + ErrorText(rc) + ")");
}

// Fills ?1 to ?7 for both the INSERT and the UPDATE, so the two SQL texts must keep these numbers
// on the same columns. The UPDATE binds its own ?8 and ?9 afterwards.
void BindRecord(Statement& s, const engine::Notification& n, const std::string& channelId) {
  s.Bind(1, std::string_view(channelId))
      .Bind(2, std::string_view(n.title))
      .Bind(3, std::string_view(n.text))
      .Bind(4, std::string_view(n.smallIcon))
      .Bind(5, std::string_view(n.largeIcon))
      .Bind(6, n.fireTime)
      .Bind(7, int64_t{static_cast<int>(n.style)});
}

// Joins the numbers with commas: {0, 250, 100} becomes "0,250,100", and an empty pattern becomes
// an empty string, which the NOT NULL column accepts.
std::string PatternText(const std::vector<int64_t>& pattern) {
  std::string out;
  for (int64_t ms : pattern) out += (out.empty() ? "" : ",") + std::to_string(ms);
  return out;
}

}  // namespace

StoredNotifications::StoredNotifications(std::shared_ptr<Database> db, std::function<int64_t()> now)
    : db_(std::move(db)), now_(std::move(now)) {
  if (int rc = db_->Exec(kSchema)) Warn("cannot prepare the schedule", rc);
}

void StoredNotifications::RegisterChannel(const engine::NotificationChannel& channel) {
  db_->JoinBatch();
  // Registering an id again replaces its whole row, so the latest settings win and no duplicate
  // arises.
  Statement put(*db_,
                "INSERT OR REPLACE INTO notification_channels (id, name, description, importance, bypass_dnd, "
                "show_badge, lights, vibration, lock_screen_visibility, vibration_pattern) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
  // The PatternText result is a temporary that lives until the end of this expression. Keeping
  // Run() in the same chain means the text still exists when the row is written.
  put.Bind(1, std::string_view(channel.id))
      .Bind(2, std::string_view(channel.name))
      .Bind(3, std::string_view(channel.description))
      .Bind(4, int64_t{channel.importance})
      .Bind(5, int64_t{channel.canBypassDoNotDisturb})
      .Bind(6, int64_t{channel.canShowBadge})
      .Bind(7, int64_t{channel.enableLights})
      .Bind(8, int64_t{channel.enableVibration})
      .Bind(9, int64_t{channel.lockScreenVisibility})
      .Bind(10, std::string_view(PatternText(channel.vibrationPattern)))
      .Run();
  if (!put.ok()) Warn("channel '" + channel.id + "' not registered", put.code());
}

bool StoredNotifications::ChannelExists(const std::string& channelId) const {
  Statement find(*db_, "SELECT 1 FROM notification_channels WHERE id = ?1");
  return find.Bind(1, std::string_view(channelId)).Step();
}

void StoredNotifications::CancelAllNotifications() {
  db_->JoinBatch();
  // Only rows still in the future go. With Now() at 1000, a fire_time of 1001 is deleted and one
  // of 1000 stays, so its id still reports Delivered.
  Statement del(*db_, "DELETE FROM notifications WHERE fire_time > ?1");
  del.Bind(1, Now()).Run();
  if (!del.ok()) Warn("scheduled notifications not cancelled", del.code());
}

// Returns the new row's id, or 0 when nothing was sent; AUTOINCREMENT ids start at 1, so 0 cannot
// be mistaken for one. The fire time is not compared with the clock: a past time is stored and
// reads as Delivered at once.
int StoredNotifications::SendNotification(const engine::Notification& n, const std::string& channelId) {
  if (!available_) return 0;
  if (!ChannelExists(channelId)) {
    engine::Debug::LogWarning("notifications: not sent: channel '" + channelId + "' is not registered");
    return 0;
  }
  db_->JoinBatch();
  Statement insert(*db_,
                   "INSERT INTO notifications (channel, title, text, small_icon, large_icon, fire_time, style) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) RETURNING id");
  BindRecord(insert, n, channelId);
  int id = 0;
  // The id is read while the RETURNING row is current, before Run() moves the statement on. The
  // check of ok() comes last, so an error at either step gives 0.
  if (insert.Step()) id = static_cast<int>(insert.ColumnInt(0));
  insert.Run();
  if (!insert.ok()) {
    Warn("not sent", insert.code());
    return 0;
  }
  return id;
}

void StoredNotifications::UpdateScheduledNotification(int id, const engine::Notification& n, const std::string& channelId) {
  if (!available_) return;
  if (!ChannelExists(channelId)) {
    engine::Debug::LogWarning("notifications: not updated: channel '" + channelId + "' is not registered");
    return;
  }
  db_->JoinBatch();
  // The WHERE clause tests the stored fire_time, not the new one, so a delivered notification
  // cannot be rescheduled. At Now() 1000, a row with fire_time 900 does not match even if n asks
  // for 2000. RETURNING yields a row only on a match, which tells an unknown or delivered id from
  // a successful update.
  Statement update(*db_,
                   "UPDATE notifications SET channel = ?1, title = ?2, text = ?3, small_icon = ?4, large_icon = ?5, "
                   "fire_time = ?6, style = ?7 WHERE id = ?8 AND fire_time > ?9 RETURNING id");
  BindRecord(update, n, channelId);
  update.Bind(8, int64_t{id}).Bind(9, Now());
  const bool updated = update.Step();
  update.Run();
  if (!update.ok()) Warn("not updated", update.code());
  else if (!updated) engine::Debug::LogWarning("notifications: not updated: " + std::to_string(id) + " is not scheduled");
}

void StoredNotifications::CancelNotification(int id) {
  db_->JoinBatch();
  // Unlike CancelAllNotifications, this has no time condition: a delivered row goes too, and its
  // id then reports Unknown. An id without a row is no error.
  Statement del(*db_, "DELETE FROM notifications WHERE id = ?1");
  del.Bind(1, int64_t{id}).Run();
  if (!del.ok()) Warn("not cancelled", del.code());
}

engine::NotificationStatus StoredNotifications::CheckScheduledNotificationStatus(int id) const {
  using engine::NotificationStatus;
  if (!available_) return NotificationStatus::Unavailable;
  Statement find(*db_, "SELECT fire_time FROM notifications WHERE id = ?1");
  const bool found = find.Bind(1, int64_t{id}).Step();
  // Tested before `found`, so that a failed query is not reported as an unknown id.
  if (!find.ok()) return NotificationStatus::Unavailable;
  if (!found) return NotificationStatus::Unknown;
  return find.ColumnInt(0) <= Now() ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

// Rows read before an error are still returned, so a caller has to look at *error, not at an empty
// result, to notice a failure. Entries with the same fire time come in id order.
std::vector<ScheduledNotification> ReadSchedule(const std::string& storePath, std::string* error) {
  std::vector<ScheduledNotification> out;
  auto db = OpenTableForReading(storePath, "notifications", error);
  if (!db) return out;
  Statement rows(*db,
                 "SELECT id, channel, title, text, small_icon, large_icon, fire_time, style FROM notifications "
                 "ORDER BY fire_time, id");
  while (rows.Step()) {
    ScheduledNotification s;
    // The column numbers follow the SELECT list above; a change to one needs the same change in
    // the other.
    s.id = static_cast<int>(rows.ColumnInt(0));
    s.channel = rows.ColumnText(1);
    s.notification.title = rows.ColumnText(2);
    s.notification.text = rows.ColumnText(3);
    s.notification.smallIcon = rows.ColumnText(4);
    s.notification.largeIcon = rows.ColumnText(5);
    s.notification.fireTime = rows.ColumnInt(6);
    s.notification.style = static_cast<engine::NotificationStyle>(rows.ColumnInt(7));
    out.push_back(std::move(s));
  }
  if (!rows.ok() && error) *error = storePath + ": " + ErrorText(rows.code());
  return out;
}

std::string IsoUtc(int64_t secondsSinceEpoch) {
  const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm utc{};
  // gmtime_r fills the local struct instead of a shared static one. Zero seconds gives
  // "1970-01-01T00:00:00Z", 20 characters, which fits the buffer with its terminator.
  gmtime_r(&t, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return buffer;
}

namespace {
// Turns line breaks into visible \n and \r so that a title or text cannot split its entry.
// Backslashes are left as they are, so the result is for reading and cannot be reliably converted
// back.
std::string OneLine(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}
}  // namespace

std::string FormatScheduledNotification(const ScheduledNotification& s) {
  return IsoUtc(s.notification.fireTime) + "  " + s.channel + "  " + OneLine(s.notification.title) + " | " +
         OneLine(s.notification.text);
}

}  // namespace services
