// Haptics where there is no motor (desktop, headless): each pattern is recorded and logged as
// "haptic: soft" and so on, unless haptics are switched off.
#pragma once

#include <vector>

#include "platform/engine/services.h"

namespace headless {

class LoggingHaptics : public engine::HapticService {
 public:
  void Play(engine::HapticType type) override;
  const std::vector<engine::HapticType>& played() const override { return played_; }

 private:
  std::vector<engine::HapticType> played_;
};

// "soft", "medium", "success", "failure".
const char* HapticName(engine::HapticType type);

}  // namespace headless
