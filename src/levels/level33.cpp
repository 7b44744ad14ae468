#include "levels/level33.h"

#include "audio/sfx_menager.h"
#include "interaction/collidable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

using engine::GameObject;

namespace {

constexpr float kReturnSeconds = 0.4f;
// The open door's centre (the template's doorOpenObject) and the walk there at her old pace.
constexpr float kDoorwayX = 330;
constexpr float kWalkSeconds = 3;

// Null stands for no tool, no contact component or no contact, and the callers treat all three as
// a drop on empty space.
GameObject* Touched(GameObject* tool) {
  auto* contact = tool ? tool->GetComponent<CollidableObject>() : nullptr;
  return contact ? contact->CollidedObject.get() : nullptr;
}

void PlayDoorCrash() {
  if (SFXMenager::instance) SFXMenager::instance->PlayDoorCrashedSound();
}

}  // namespace

// Lifted to the level's root so that the tool is drawn over everything while it is carried. Where
// it was taken from is kept for a wrong drop (a tool taken up on its way back starts from there).
void Level33::SetParentOnDrag(GameObject* draggableObject) {
  if (!draggableObject) return;
  draggableObject->SetParent(gameObject(), /*worldPositionStays=*/true);
  draggableObject->transform()->StopAnimations();
  const engine::Vec3 at = draggableObject->transform()->localPosition();
  for (auto& [tool, place] : _takenFrom)
    if (tool.get() == draggableObject) {
      place = at;
      return;
    }
  _takenFrom.emplace_back(engine::ObjectRef(draggableObject), at);
}

// The cross, and the tool goes back where it was taken from, carrying the cross along.
void Level33::WrongDrop(GameObject* tool) {
  WrongTry(tool);
  for (const auto& [taken, place] : _takenFrom)
    if (taken.get() == tool) tool->transform()->AnimateLocalMove(place, kReturnSeconds);
}

void Level33::DraggableScissorsPointerUp(GameObject* draggableObject) {
  if (_levelFinished) return;
  GameObject* touched = Touched(draggableObject);
  if (!touched) return;
  if (touched != colliderWoman.get()) {
    WrongDrop(draggableObject);
    return;
  }
  _womanStandUp = true;
  SetShown({colliderWoman}, false);
  if (!_doorOpened) {
    SetShown({womanStandingObject}, true);
    return;
  }
  WalkOut();
}

void Level33::DraggableBaltaPointerUp(GameObject* draggableObject) {
  if (_levelFinished) return;
  GameObject* touched = Touched(draggableObject);
  if (!touched) return;
  if (touched != colliderDoor.get()) {
    WrongDrop(draggableObject);
    return;
  }
  if (auto* chopping = draggableObject->GetComponent<engine::Animator>()) chopping->SetEnabled(true);
  PlayDoorCrash();
  Invoke("PlaySound", 0.5f);
  Invoke("SetBalta", 1);
}

void Level33::PlaySound() { PlayDoorCrash(); }

void Level33::SetBalta() {
  _doorOpened = true;
  SetShown({colliderDoor}, false);
  SetShown({doorOpenObject}, true);
  // The woman may have stood up during the one-second wait, so the flag is read now and not when
  // the tool was dropped.
  if (!_womanStandUp) return;
  SetShown({womanStandingObject}, false);
  WalkOut();
}

void Level33::DraggableHBandPointerUp(GameObject* draggableObject) {
  if (_levelFinished) return;
  if (Touched(draggableObject)) WrongDrop(draggableObject);
}

void Level33::WalkOut() {
  if (_levelFinished) return;
  // She walks out through the broken door and stops in the doorway, still in sight when the
  // level ends (walking on, she would pass through the wall beside it).
  if (GameObject* walking = womanWalkingObject.get()) {
    walking->SetActive(true);
    engine::ObjectRef ref(walking);
    walking->transform()->AnimateLocalMoveX(kDoorwayX, kWalkSeconds).OnComplete([ref] {
      GameObject* w = ref.get();
      if (!w) return;
      if (auto* steps = w->GetComponent<engine::Animator>()) steps->SetEnabled(false);
      w->transform()->SetLocalEulerAngles({0, 0, 0});
    });
  }
  StartEndSequence(gameObject(), 1);
}

void RegisterLevel33(engine::Registry& r) {
  r.Class<Level33>("Level33")
      .Base<LevelScript>()
      .Field("colliderWoman", &Level33::colliderWoman)
      .Field("colliderDoor", &Level33::colliderDoor)
      .Field("doorOpenObject", &Level33::doorOpenObject)
      .Field("womanStandingObject", &Level33::womanStandingObject)
      .Field("womanWalkingObject", &Level33::womanWalkingObject)
      .Operation("SetParentOnDrag", &Level33::SetParentOnDrag)
      .Operation("DraggableScissorsPointerUp", &Level33::DraggableScissorsPointerUp)
      .Operation("DraggableBaltaPointerUp", &Level33::DraggableBaltaPointerUp)
      .Operation("DraggableHBandPointerUp", &Level33::DraggableHBandPointerUp)
      .Operation("PlaySound", &Level33::PlaySound)
      .Operation("SetBalta", &Level33::SetBalta);
}

}  // namespace lateral
