/*
 * Holds sent notifications in a list searched by id; status is worked out from the clock on each
 * query rather than stored.
 */
#include "platform/headless/memory_notifications.h"

#include <algorithm>

namespace headless {

int MemoryNotifications::SendNotification(const engine::Notification& n, const std::string& channelId) {
  // The counter moves on with each send, so cancelling does not free an id for reuse.
  const int id = nextId_++;
  pending_.push_back({id, n, channelId});
  return id;
}

void MemoryNotifications::UpdateScheduledNotification(int id, const engine::Notification& n,
                                                      const std::string& channelId) {
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Entry& e) { return e.id == id; });
  if (it == pending_.end()) return;  // cancelled or never sent: nothing to update
  it->notification = n;
  it->channelId = channelId;
}

void MemoryNotifications::CancelNotification(int id) {
  // An unknown id erases nothing, so cancelling twice has no further effect.
  std::erase_if(pending_, [&](const Entry& e) { return e.id == id; });
}

engine::NotificationStatus MemoryNotifications::CheckScheduledNotificationStatus(int id) const {
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Entry& e) { return e.id == id; });
  if (it == pending_.end()) return engine::NotificationStatus::Unknown;
  // The comparison is strict: with a fireTime of 10, Now() at 9 gives Scheduled and at 10
  // Delivered.
  return it->notification.fireTime > Now() ? engine::NotificationStatus::Scheduled
                                           : engine::NotificationStatus::Delivered;
}

}  // namespace headless
