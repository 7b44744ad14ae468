/*
 * Forwards each call to the current scene's key-value store, looked up afresh every time so that
 * no pointer outlives its scene here.
 */
#include "platform/device/player_prefs.h"

#include "platform/engine/scene.h"
#include "platform/engine/services.h"

namespace lateral::PlayerPrefs {

namespace {
// Null when no scene is current or it has no store, so callers test the result before using it.
engine::KeyValueStore* Store() {
  engine::Scene* scene = engine::Scene::Current();
  return scene ? scene->services().store : nullptr;
}
}  // namespace

bool HasKey(const std::string& key) { return Store() && Store()->HasKey(key); }
// Without a store the caller gets its own fallback.
int GetInt(const std::string& key, int fallback) { return Store() ? Store()->GetInt(key, fallback) : fallback; }
float GetFloat(const std::string& key, float fallback) { return Store() ? Store()->GetFloat(key, fallback) : fallback; }
// Without a store the value is dropped silently.
void SetInt(const std::string& key, int value) {
  if (Store()) Store()->SetInt(key, value);
}
void SetFloat(const std::string& key, float value) {
  if (Store()) Store()->SetFloat(key, value);
}
void Save() {
  if (Store()) Store()->Save();
}

}  // namespace lateral::PlayerPrefs
