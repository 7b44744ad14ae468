/*
 * Checks the canvas against its target when it is dropped and, on the first hit, changes the
 * window's sprite, swaps the two kid objects and starts the ending. A drop elsewhere changes
 * nothing, so it can be tried again.
 */
#include "levels/level67.h"

#include "audio/sfx_menager.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/widgets.h"

namespace lateral {

void Level67::DraggableFrogPointerUp() {
  if (_evidenceFound || !IsTouching(canvasObject.get(), colliderObject.get())) return;
  _evidenceFound = true;
  // A missing window object or image skips only the sprite; the rest of the solution still runs.
  if (engine::GameObject* window = windowImage.get())
    if (auto* image = window->GetComponent<engine::Image>()) image->sprite = windowSunnySprite;
  SetShown({canvasObject, kidSadObject}, false);
  SetShown({kidHappyObject}, true);
  StartEndSequence(gameObject(), 0.5);
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

void RegisterLevel67(engine::Registry& r) {
  r.Class<Level67>("Level67")
      .Base<LevelScript>()
      .Field("canvasObject", &Level67::canvasObject)
      .Field("colliderObject", &Level67::colliderObject)
      .Field("kidSadObject", &Level67::kidSadObject)
      .Field("kidHappyObject", &Level67::kidHappyObject)
      .Field("windowImage", &Level67::windowImage)
      .Field("windowSunnySprite", &Level67::windowSunnySprite)
      .Operation("DraggableFrogPointerUp", &Level67::DraggableFrogPointerUp);
}

}  // namespace lateral
