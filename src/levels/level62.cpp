/*
 * Handles each drop of the flag in two steps. The crowd is first sent to its place beside the
 * flag; then, if the flag's CollidableObject reports a contact, the woman walks off and the ending
 * starts. _evidenceFound lets that second step happen once.
 */
#include "levels/level62.h"

#include <cmath>
#include <numbers>

#include "core/game_manager.h"
#include "interaction/collidable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

using engine::GameObject;
using engine::Vec3;

void Level62::DraggablePointerUp() {
  GameObject* dragged = draggableObject.get();
  if (!dragged) return;
  // The group follows every drop, also once the level is solved.
  const engine::Transform* t = dragged->transform();
  // Turns the flag's rotation into its own x axis. Unrotated at (100, 50), it sends the crowd to
  // (-350, 50); turned by 90 degrees, the axis is (0, 1) and the crowd goes 450 below. Both
  // positions are local, so the two parents must share a coordinate space.
  const double angle = t->eulerAngles().z * std::numbers::pi / 180.0;
  const Vec3 right{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0};
  if (GameObject* crowd = crowdedParent.get())
    crowd->transform()->AnimateLocalMove(t->localPosition() + right * kCrowdOffset, 1.f);

  const auto* contact = dragged->GetComponent<CollidableObject>();
  if (_evidenceFound || !contact || !contact->CollidedObject) return;
  if (GameObject* woman = womanObject.get()) woman->transform()->AnimateLocalMove(Vec3{273, 145, 0}, 1.5f);
  _evidenceFound = true;
  StartEndSequence(womanObject, 0.7);
}

void Level62::WrongAnswer(GameObject*) {
  if (_levelFinished) return;
  if (Game()) Game()->ShowYourEvidence();
}

void RegisterLevel62(engine::Registry& r) {
  r.Class<Level62>("Level62")
      .Base<LevelScript>()
      .Field("draggableObject", &Level62::draggableObject)
      .Field("crowdedParent", &Level62::crowdedParent)
      .Field("womanObject", &Level62::womanObject)
      .Operation("DraggablePointerUp", &Level62::DraggablePointerUp)
      .Operation("WrongAnswer", &Level62::WrongAnswer);
}

}  // namespace lateral
