/*
 * Turns haptic requests into an in-memory record and matching log lines.
 */
#include "platform/headless/logging_haptics.h"

#include <string>

#include "platform/engine/log.h"

namespace headless {

using engine::HapticType;

const char* HapticName(HapticType type) {
  switch (type) {
    case HapticType::SoftImpact: return "soft";
    case HapticType::MediumImpact: return "medium";
    case HapticType::Success: return "success";
    case HapticType::Failure: return "failure";
  }
  // A value outside the cases above still yields a printable, non-null string.
  return "unknown";
}

void LoggingHaptics::Play(HapticType type) {
  // While disabled, a request is neither recorded nor logged.
  if (!enabled()) return;
  played_.push_back(type);
  engine::Debug::Log(std::string("haptic: ") + HapticName(type));
}

}  // namespace headless
