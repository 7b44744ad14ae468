/*
 * Turns a clock hand after a dragged knob and takes the first release as the solution, whatever
 * the angle. During the drag, DraggableOnDrag works out the angle from where the knob lies
 * relative to the hand. PointerUp then swings the hand to kSetAngle, swaps the two containers and
 * starts the end sequence.
 */
#include "levels/level82.h"

#include <cmath>
#include <numbers>

#include "audio/sfx_menager.h"
#include "interaction/draggable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

// The hand's drawn arm lies on its negative x side, so pointing x away from the knob puts the arm
// under the finger.
void Level82::DraggableOnDrag() {
  engine::GameObject* hand = targetArrow.get();
  engine::GameObject* knob = targetDraggable.get();
  if (!hand || !knob) return;
  const engine::Vec3 away = hand->transform()->position() - knob->transform()->position();
  // atan2(0, 0) gives 0, so without this return the hand would jump to 0 degrees.
  if (away.x == 0 && away.y == 0) return;  // the finger on the pivot gives no direction
  // A knob 100 units left of the pivot gives away = (100, 0) and 0 degrees; one 100 units above it
  // gives (0, -100) and -90 degrees.
  const float degrees = std::atan2(away.y, away.x) * 180.f / std::numbers::pi_v<float>;
  const engine::Vec3 euler = hand->transform()->eulerAngles();
  hand->transform()->SetEulerAngles({euler.x, euler.y, degrees});
}

void Level82::PointerUp() {
  engine::GameObject* hand = targetArrow.get();
  engine::GameObject* knob = targetDraggable.get();
  if (!hand || !knob) return;
  // Comes before the flag test, so the knob goes back to the pivot on later releases too.
  knob->transform()->SetPosition(hand->transform()->position());
  if (_evidenceFound) return;
  // With touches and dragging off, the knob can no longer turn the hand against the tween that
  // sets it.
  if (auto* image = knob->GetComponent<engine::Image>()) image->raycastTarget = false;
  if (auto* drag = knob->GetComponent<DraggableObject>()) drag->isDraggable = false;
  hand->transform()->AnimateRotation({0, 0, kSetAngle}, kSetSeconds, engine::RotateMode::Fast);
  if (SFXMenager::instance) SFXMenager::instance->PlayClockSetted();
  _evidenceFound = true;
  SetShown({currentContainer}, false);
  SetShown({pastContainer}, true);
  StartEndSequence(gameObject(), 1.5);  // the tick goes on the level's root
}

void RegisterLevel82(engine::Registry& r) {
  r.Class<Level82>("Level82")
      .Base<LevelScript>()
      .Field("currentContainer", &Level82::currentContainer)
      .Field("pastContainer", &Level82::pastContainer)
      .Field("targetArrow", &Level82::targetArrow)
      .Field("targetDraggable", &Level82::targetDraggable)
      .Operation("DraggableOnDrag", &Level82::DraggableOnDrag)
      .Operation("PointerUp", &Level82::PointerUp);
}

}  // namespace lateral
