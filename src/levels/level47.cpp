/*
 * Runs a level in two steps that end it without an answer. ClickTV changes the screen's picture
 * and reveals the draggable object; DraggableOnDrag then measures how far that object has been
 * pulled and, past the limit, switches the pictures and starts EndAfterTheScare, which ticks the
 * root and reports the finish to the game manager.
 */
#include "levels/level47.h"

#include "core/game_manager.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/engine/widgets.h"

namespace lateral {

void Level47::Start() {
  HandOverTexts();
  if (engine::GameObject* canvasObject = scene().FindWithTag("GameCanvas")) {
    mainCanvas = canvasObject->GetComponent<engine::Canvas>();
    if (engine::Canvas* canvas = mainCanvas.get()) canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  }
}

void Level47::ClickTV() {
  engine::Image* tv = tvObject.get();
  // The raycast flag doubles as the record that the set was used, so a second call leaves here
  // before it can put the girl back on an emptied screen.
  if (!tv || !tv->raycastTarget) return;
  tv->sprite = tvSamaraSprite;
  tv->raycastTarget = false;  // one tap only
  SetShown({draggableObject}, true);
}

void Level47::DraggableOnDrag(engine::GameObject* go) {
  if (_evidenceFound || !go) return;
  const engine::Vec3 at = go->transform()->localPosition();
  // The limit itself is enough: from (299, -84) to (219, -24) the offsets are 80 and 60, the
  // distance is 100 and the scare begins.
  if (engine::Vec2::Distance({at.x, at.y}, kGirlAppears) < kOutOfScreen) return;
  if (engine::Image* kids = kidsObject.get()) kids->sprite = kidsScaredSprite;
  if (engine::Image* tv = tvObject.get()) tv->sprite = tvEmptySprite;
  if (engine::GameObject* shown = go->GetChild(0)) shown->SetActive(true);
  // Set before the sequence starts, because drag moves can keep arriving during its waits and
  // would otherwise start it again.
  _evidenceFound = true;
  StartEndSequence(EndAfterTheScare());
}

engine::Sequence Level47::EndAfterTheScare() {
  co_await engine::WaitForSecondsRealtime(0.1);
  Tick(gameObject());
  co_await engine::WaitForSecondsRealtime(1);
  if (Game()) Game()->OnLevelFinished();
}

void RegisterLevel47(engine::Registry& r) {
  r.Class<Level47>("Level47")
      .Base<LevelScript>()
      .Field("tvObject", &Level47::tvObject)
      .Field("kidsObject", &Level47::kidsObject)
      .Field("kidsScaredSprite", &Level47::kidsScaredSprite)
      .Field("tvSamaraSprite", &Level47::tvSamaraSprite)
      .Field("tvEmptySprite", &Level47::tvEmptySprite)
      .Field("draggableObject", &Level47::draggableObject)
      .Operation("ClickTV", &Level47::ClickTV)
      .Operation("DraggableOnDrag", &Level47::DraggableOnDrag);
}

}  // namespace lateral
