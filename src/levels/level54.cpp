/*
 * Runs the hammer scene as a chain of callbacks: a drop on the wardrobe starts one swing, its
 * completion cracks the wardrobe and starts a second, and that one's completion breaks it and ends
 * the level. Each swing goes through Blow, which takes the next step as its argument. The curtain
 * handler stands apart and changes nothing the chain reads.
 */
#include "levels/level54.h"

#include "audio/sfx_menager.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

void Level54::ClickedCurtain() {
  SetShown({curtainCloseObject}, false);
  SetShown({curtainOpenObject}, true);
}

void Level54::DraggableOnDrag() {
  // The parent is compared first, so only a move that finds the hammer elsewhere reparents it.
  if (engine::GameObject* tool = draggableObject.get())
    if (tool->transform()->parent() != transform()) tool->transform()->SetParent(transform(), true);
}

void Level54::DraggableOnPointerUp() {
  if (_levelFinished) return;
  engine::GameObject* tool = draggableObject.get();
  // Contact is tested at the release only; dragging the hammer across the wardrobe starts nothing.
  if (!tool || !IsTouching(tool, colliderObject.get())) return;
  // From the first blow on the hammer is out of the player's hands.
  if (auto* image = tool->GetComponent<engine::Image>()) image->raycastTarget = false;
  Blow([this] { SecondBlow(); });
}

// One swing: from upright down onto the wardrobe, with the crash as it starts.
void Level54::Blow(std::function<void()> then) {
  engine::GameObject* tool = draggableObject.get();
  if (!tool) return;
  // The first swing leaves the hammer at 90 degrees, so without this reset the second would have
  // no angle left to cover.
  tool->transform()->SetLocalEulerAngles({0, 0, 0});
  if (SFXMenager::instance) SFXMenager::instance->PlayDoorCrashedSound();
  // The next step waits for the swing to end: the wardrobe cracks 0.8 seconds after the drop and
  // breaks at 1.6.
  tool->transform()->AnimateRotation({0, 0, 90}, kBlowSeconds).OnComplete(std::move(then));
}

void Level54::SecondBlow() {
  SetShown({wardrobeNormal}, false);
  SetShown({wardrobeCracking}, true);
  // The negative x scale mirrors her picture, which turns her round.
  if (engine::GameObject* woman = womanObject.get()) woman->transform()->AnimateScale(engine::Vec3{-1, 1, 1}, 0.5f);
  Blow([this] { WardrobeBroken(); });
}

void Level54::WardrobeBroken() {
  SetShown({wardrobeCracking}, false);
  SetShown({wardrobeCracked}, true);
  // The hammer is hidden only here, after its second and last swing has completed.
  SetShown({draggableObject}, false);
  if (SFXMenager::instance) SFXMenager::instance->PlayWomanScream();
  // The broken wardrobe is already shown by now, so the end sequence gets a visible object.
  StartEndSequence(wardrobeCracked, 0.5);
}

void RegisterLevel54(engine::Registry& r) {
  r.Class<Level54>("Level54")
      .Base<LevelScript>()
      .Field("draggableObject", &Level54::draggableObject)
      .Field("colliderObject", &Level54::colliderObject)
      .Field("curtainCloseObject", &Level54::curtainCloseObject)
      .Field("curtainOpenObject", &Level54::curtainOpenObject)
      .Field("wardrobeNormal", &Level54::wardrobeNormal)
      .Field("wardrobeCracking", &Level54::wardrobeCracking)
      .Field("wardrobeCracked", &Level54::wardrobeCracked)
      .Field("womanObject", &Level54::womanObject)
      .Operation("ClickedCurtain", &Level54::ClickedCurtain)
      .Operation("DraggableOnDrag", &Level54::DraggableOnDrag)
      .Operation("DraggableOnPointerUp", &Level54::DraggableOnPointerUp);
}

}  // namespace lateral
