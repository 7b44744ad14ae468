/*
 * Plays a haptic through the current scene, and does nothing without a scene or a haptics service.
 */
#include "platform/device/feedback.h"

#include "platform/device/player_prefs.h"
#include "platform/engine/scene.h"

namespace lateral {

void PlayHaptic(engine::HapticType type) {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene || !scene->services().haptics) return;
  // A key that was never stored reads as 0, so haptics stay silent until 1 is stored.
  if (PlayerPrefs::GetInt("Vibration") != 1) return;
  scene->services().haptics->Play(type);
}

}  // namespace lateral
