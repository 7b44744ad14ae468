/*
 * Maps each haptic kind to alternating on and off milliseconds and passes them to the browser,
 * recording the kind first.
 */
#include "platform/web/web_haptics.h"

#include "platform/web/browser.h"

namespace web {

using engine::HapticType;

std::vector<int> VibrationPattern(HapticType type) {
  switch (type) {
    case HapticType::SoftImpact: return {10};
    case HapticType::MediumImpact: return {20};
    case HapticType::Success: return {15, 60, 25};
    case HapticType::Failure: return {40, 50, 40, 50, 40};
  }
  return {};
}

void WebHaptics::Play(HapticType type) {
  // While switched off, the kind is not recorded either.
  if (!enabled()) return;
  played_.push_back(type);
  Vibrate(VibrationPattern(type));
}

}  // namespace web
