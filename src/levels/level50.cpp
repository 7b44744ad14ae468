/*
 * Turns a clock hand by way of a separate invisible-to-the-logic handle: the drag moves the
 * handle, and the hand only takes its angle from where the handle is. A release puts the handle
 * back on the pivot and, the first time, locks it and swaps the room. The inherited _evidenceFound
 * flag marks that the swap has been made.
 */
#include "levels/level50.h"

#include <cmath>
#include <numbers>

#include "audio/sfx_menager.h"
#include "interaction/draggable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

// The hand's drawn arm lies on its negative x side, so pointing x away from the handle puts the
// arm under the finger.
void Level50::DraggableOnDrag() {
  engine::GameObject* hand = targetArrow.get();
  engine::GameObject* handle = targetDraggable.get();
  if (!hand || !handle) return;
  const engine::Vec3 away = hand->transform()->position() - handle->transform()->position();
  // atan2 of two zeros yields 0, so without this return the hand would jump to 0 degrees.
  if (away.x == 0 && away.y == 0) return;  // the finger on the pivot gives no direction
  // With the handle straight left of the pivot, away is (10, 0) and the angle 0; with it straight
  // below, away is (0, 10) and the angle 90.
  const float degrees = std::atan2(away.y, away.x) * 180.f / std::numbers::pi_v<float>;
  const engine::Vec3 euler = hand->transform()->eulerAngles();
  hand->transform()->SetEulerAngles({euler.x, euler.y, degrees});
}

void Level50::PointerUp() {
  engine::GameObject* hand = targetArrow.get();
  engine::GameObject* handle = targetDraggable.get();
  if (!hand || !handle) return;
  // Done before the evidence check, so the handle returns to the pivot on every release.
  handle->transform()->SetPosition(hand->transform()->position());
  if (_evidenceFound) return;
  // Both switches go off so that a new drag of the handle cannot turn the hand against the
  // animation below.
  if (auto* image = handle->GetComponent<engine::Image>()) image->raycastTarget = false;
  if (auto* drag = handle->GetComponent<DraggableObject>()) drag->isDraggable = false;
  hand->transform()->AnimateRotation({0, 0, kSetAngle}, kSetSeconds, engine::RotateMode::Fast);
  if (SFXMenager::instance) SFXMenager::instance->PlayClockSetted();
  _evidenceFound = true;
  // The room changes at once, while the hand is still turning for its 2 seconds.
  SetShown({currentContainer}, false);
  SetShown({pastContainer}, true);
}

void RegisterLevel50(engine::Registry& r) {
  r.Class<Level50>("Level50")
      .Base<EvidenceFlagLevel>()
      .Field("currentContainer", &Level50::currentContainer)
      .Field("pastContainer", &Level50::pastContainer)
      .Field("targetArrow", &Level50::targetArrow)
      .Field("targetDraggable", &Level50::targetDraggable)
      .Operation("DraggableOnDrag", &Level50::DraggableOnDrag)
      .Operation("PointerUp", &Level50::PointerUp);
}

}  // namespace lateral
