/*
 * Holds the date arithmetic and the slot decision of the reminders, without state of its own.
 */
#include "notifications/reminder_schedule.h"

#include <ctime>

namespace lateral {

int64_t AddLocalDays(int64_t epochSeconds, int days) {
  // Plain 24-hour days, used only when the local time conversion fails.
  const int64_t plainDays = epochSeconds + int64_t{days} * 24 * 60 * 60;
  const std::time_t start = static_cast<std::time_t>(epochSeconds);
  std::tm local{};
  if (!localtime_r(&start, &local)) return plainDays;
  // Day 30 plus 3 gives 33, which in a 31-day month becomes the 2nd of the next.
  local.tm_mday += days;  // mktime normalises the date
  local.tm_isdst = -1;    // let the zone's rules say whether that day is in summer time
  const std::time_t fire = std::mktime(&local);
  return fire == static_cast<std::time_t>(-1) ? plainDays : static_cast<int64_t>(fire);
}

std::array<int64_t, kReminderSlots> ReminderFireTimes(int64_t now) {
  std::array<int64_t, kReminderSlots> times{};
  for (int slot = 0; slot < kReminderSlots; ++slot) times[slot] = AddLocalDays(now, kReminderDays[slot]);
  return times;
}

SlotAction DecideSlotAction(bool slotHoldsIdentifier, engine::NotificationStatus status) {
  using engine::NotificationStatus;
  // Tested first, so that even a slot without an identifier is skipped.
  if (status == NotificationStatus::Unavailable) return SlotAction::Skip;
  if (!slotHoldsIdentifier) return SlotAction::Send;
  switch (status) {
    case NotificationStatus::Scheduled: return SlotAction::Update;
    case NotificationStatus::Delivered: return SlotAction::CancelAndSend;
    case NotificationStatus::Unknown:
    case NotificationStatus::Unavailable: break;
  }
  // The service does not know our identifier, so there is nothing to update or cancel.
  return SlotAction::Send;
}

}  // namespace lateral
