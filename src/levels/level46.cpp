#include "levels/level46.h"

#include "interaction/hold_touch.h"
#include "core/game_manager.h"
#include "levels/level_shapes.h"
#include "platform/engine/sequence.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"

namespace lateral {

namespace {

// The interface canvas carries the "GameCanvas" tag; a scene without the tag falls back to the
// first canvas it has.
engine::Canvas* FindInterfaceCanvas(engine::Scene& scene) {
  if (engine::GameObject* tagged = scene.FindWithTag("GameCanvas"))
    if (auto* canvas = tagged->GetComponent<engine::Canvas>()) return canvas;
  return scene.FindObjectOfType<engine::Canvas>();
}

}  // namespace

void Level46::Start() {
  HandOverTexts();
  mainCanvas = FindInterfaceCanvas(scene());
  SetCanvasMode(/*overlay=*/true);
}

void Level46::Update() {
  const bool watching = securityCamera && securityCamera->isTouched;
  if (watching) _evidenceFound = true;
  SetShown({questionContainer}, !watching);
  SetShown({cameraContainer}, watching);
}

void Level46::Solve(engine::GameObject* rightButton) { StartEndSequence(EndWithCameraMode(rightButton)); }

engine::Sequence Level46::EndWithCameraMode(engine::ObjectRef rightButton) {
  _levelFinished = true;
  co_await engine::WaitForSecondsRealtime(0.1);
  if (engine::GameObject* button = rightButton.get()) Tick(button);
  co_await engine::WaitForSecondsRealtime(1);
  SetCanvasMode(/*overlay=*/false);
  if (Game()) Game()->OnLevelFinished();
}

// Leaving the level another way (a skip, the map) must not leave the interface in overlay mode
// for levels that never set the mode themselves.
void Level46::OnDestroy() { SetCanvasMode(/*overlay=*/false); }

void Level46::SetCanvasMode(bool overlay) {
  if (engine::Canvas* canvas = mainCanvas.get())
    canvas->SetRenderMode(overlay ? engine::RenderMode::ScreenSpaceOverlay : engine::RenderMode::ScreenSpaceCamera);
}

void RegisterLevel46(engine::Registry& r) {
  r.Class<Level46>("Level46")
      .Base<EvidenceFlagLevel>()
      .Field("questionContainer", &Level46::questionContainer)
      .Field("cameraContainer", &Level46::cameraContainer)
      .Field("securityCamera", &Level46::securityCamera);
}

}  // namespace lateral
