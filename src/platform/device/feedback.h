// The game's haptic feedback, through the running scene's haptics service. The settings panel's
// vibration switch ("Vibration" 1 = on) silences it: players expect that switch to work.
#pragma once

#include "platform/engine/services.h"

namespace lateral {

void PlayHaptic(engine::HapticType type);

}  // namespace lateral
