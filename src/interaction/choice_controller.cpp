#include "interaction/choice_controller.h"

#include "core/game_manager.h"
#include "platform/engine/registry.h"

namespace lateral {

void ChoiceController::Wrong(engine::GameObject* WrongArea) {
  // No finished check: a wrong choice still shows its cross after the level is solved.
  if (GameManager::Instance) GameManager::Instance->ShowLevelCorrectionAlert(WrongArea, false);
}

void ChoiceController::Right(engine::GameObject* RightArea) {
  if (LevelFinished || !GameManager::Instance) return;
  GameManager::Instance->ShowLevelCorrectionAlert(RightArea, true);
  GameManager::Instance->OnLevelFinished();
  LevelFinished = true;
}

void RegisterChoiceController(engine::Registry& r) {
  r.Class<ChoiceController>("ChoiceController")
      .Field("LevelFinished", &ChoiceController::LevelFinished)
      .Operation("Wrong", &ChoiceController::Wrong)
      .Operation("Right", &ChoiceController::Right);
}

}  // namespace lateral
