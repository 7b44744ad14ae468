// When the reminders fire and what the scheduler does with a slot, as plain functions.
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/services.h"

namespace lateral {

inline constexpr int kReminderSlots = 8;
// Days ahead of the start, by delay slot.
inline constexpr std::array<int, kReminderSlots> kReminderDays = {1, 3, 5, 7, 14, 30, 45, 60};

// `days` calendar days after `epochSeconds` at the same local time of day: across a daylight-saving
// change this is an hour more or less than days * 24 h. Uses the process's local time zone.
int64_t AddLocalDays(int64_t epochSeconds, int days);

// The fire time of every slot for a start at `now` (seconds since the epoch).
std::array<int64_t, kReminderSlots> ReminderFireTimes(int64_t now);

enum class SlotAction {
  Send,           // schedule a new reminder and keep its identifier in the slot
  Update,         // give the slot's scheduled reminder the new message and time
  CancelAndSend,  // the slot's reminder was already shown: remove it, then schedule a new one
  Skip,           // the service cannot schedule: the slot stays without a reminder
};

// What to do with a slot, given whether it holds an identifier from this run and what the service
// says about that identifier. A slot without one of our identifiers always gets a new reminder
// (unless the service is unavailable): whatever the service knows under an old or zero identifier
// belongs to some other notification, and must not be updated or cancelled in its place.
SlotAction DecideSlotAction(bool slotHoldsIdentifier, engine::NotificationStatus status);

}  // namespace lateral
