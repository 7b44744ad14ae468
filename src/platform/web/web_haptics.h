// Haptics on a phone's browser: navigator.vibrate with a short pattern per kind. Browsers without
// a motor (desktops, iPhones) ignore it. Like the desktop's, it records what was played and plays
// nothing while switched off (the game's vibration switch is checked by the game itself as well).
#pragma once

#include <vector>

#include "platform/engine/services.h"

namespace web {

// Milliseconds on, off, on... for navigator.vibrate.
std::vector<int> VibrationPattern(engine::HapticType type);

class WebHaptics : public engine::HapticService {
 public:
  void Play(engine::HapticType type) override;
  const std::vector<engine::HapticType>& played() const override { return played_; }

 private:
  std::vector<engine::HapticType> played_;
};

}  // namespace web
