/*
 * Opens and closes a level's own hint panel by passing it to the GameManager, which does the
 * animation, sound and level cover. Awake makes the newest controller the shared one, and both
 * operations do nothing while there is no GameManager.
 */
#include "core/custom_hint_controller.h"

#include "core/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

CustomHintController* CustomHintController::Instance = nullptr;

CustomHintController* CustomHintController::Current() {
  // A controller whose object is already being destroyed counts as gone, although its OnDestroy
  // may not have cleared Instance yet.
  if (!Instance || !Instance->gameObject() || Instance->gameObject()->isDestroying()) return nullptr;
  return Instance;
}

void CustomHintController::OnDestroy() {
  // When the next level's controller has already taken over, the old one must leave that pointer
  // alone.
  if (Instance == this) Instance = nullptr;
}

CustomHintController::~CustomHintController() {
  if (Instance == this) Instance = nullptr;
}

void CustomHintController::OpenCustomHintPanel(engine::Transform* buttonListener) {
  if (!GameManager::Instance) return;
  GameManager::Instance->OpenTargetPanel(customHintPanel.get());
  if (buttonListener) GameManager::Instance->ButtonAnimation(buttonListener);
}

void CustomHintController::CloseCustomHintPanel(engine::Transform* buttonListener) {
  if (!GameManager::Instance) return;
  GameManager::Instance->CloseTargetPanel(customHintPanel.get());
  if (buttonListener) GameManager::Instance->ButtonAnimation(buttonListener);
}

void RegisterCustomHintController(engine::Registry& r) {
  r.Class<CustomHintController>("CustomHintController")
      .Field("customHintPanel", &CustomHintController::customHintPanel)
      .Operation("OpenCustomHintPanel", &CustomHintController::OpenCustomHintPanel)
      .Operation("CloseCustomHintPanel", &CustomHintController::CloseCustomHintPanel);
}

}  // namespace lateral
