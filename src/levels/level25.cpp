/*
 * Watches how far each dragged umbrella has moved from one stored position and ends the level once
 * that distance is reached. OnLevelStart has to store the position before the first drag, since
 * DraggableUmbrella measures against it. The move that reaches the limit goes on to BurnedVampire,
 * which sets the evidence, swaps the pictures and calls RightAnswer. Follow runs beside this for
 * the shadows and touches none of that state.
 */
#include "levels/level25.h"

#include <string>

#include "interaction/draggable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

void Level25::OnLevelStart() {
  if (GameObject* first = umbrella1Object1.get()) _umbrella1StartPos = first->transform()->localPosition();
}

// Copies local coordinates, so shadow and umbrella line up only while their parents share the same
// space.
void Level25::Follow(GameObject* go, const engine::ObjectRef& umbrella) {
  if (go && umbrella) go->transform()->SetLocalPosition(umbrella->transform()->localPosition());
}

// Measured from umbrella 1's starting place whichever umbrella moves: the three stand close
// together over the vampire, so any of them opens the gap.
void Level25::DraggableUmbrella(GameObject* go) {
  if (!go) return;
  const Vec3 at = go->transform()->localPosition();
  // Only x and y count, and the limit itself is enough: 120 across and 160 up is exactly 200 and
  // goes on, while 120 and 150 is about 192 and returns.
  if (Vec2::Distance({at.x, at.y}, {_umbrella1StartPos.x, _umbrella1StartPos.y}) < kSunInDistance) return;
  if (auto* drag = go->GetComponent<DraggableObject>()) drag->isDraggable = false;
  BurnedVampire();
  const std::string& name = go->name();
  // The object's name picks the shadow to hide. An umbrella with another name still burns the
  // vampire, but no shadow goes.
  if (name == "Umbrella1") SetShown({shadowObject1}, false);
  else if (name == "Umbrella2") SetShown({shadowObject2}, false);
  else if (name == "Umbrella3") SetShown({shadowObject3}, false);
}

void Level25::BurnedVampire() {
  _evidenceCounter = 1;  // the sun on the vampire is the evidence, and it answers the question
  SetShown({vampireObject}, false);
  SetShown({vampireBurned}, true);
  if (GameObject* hat = vampireHat.get()) hat->transform()->AnimateLocalMove({-240, -180, 0}, 0.5f);
  // Comes after the counter is set, because the evidence shape accepts an answer only once its one
  // piece of evidence is in. The burned picture stands in for the tapped button.
  RightAnswer(vampireBurned.get());
}

// RightAnswer and WrongAnswer are the evidence shape's.
void RegisterLevel25(engine::Registry& r) {
  r.Class<Level25>("Level25")
      .Base<EvidenceLevel>()
      .Field("vampireObject", &Level25::vampireObject)
      .Field("vampireBurned", &Level25::vampireBurned)
      .Field("vampireHat", &Level25::vampireHat)
      .Field("umbrella1Object1", &Level25::umbrella1Object1)
      .Field("umbrella1Object2", &Level25::umbrella1Object2)
      .Field("umbrella1Object3", &Level25::umbrella1Object3)
      .Field("shadowObject1", &Level25::shadowObject1)
      .Field("shadowObject2", &Level25::shadowObject2)
      .Field("shadowObject3", &Level25::shadowObject3)
      .Operation("DraggableUmbrella", &Level25::DraggableUmbrella)
      .Operation("MoveWithMe", &Level25::MoveWithMe)
      .Operation("MoveWithMe2", &Level25::MoveWithMe2)
      .Operation("MoveWithMe3", &Level25::MoveWithMe3)
      .Operation("BurnedVampire", &Level25::BurnedVampire);
}

}  // namespace lateral
