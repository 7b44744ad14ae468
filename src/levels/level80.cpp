/*
 * Sets the bees shaking at the start, then handles two kinds of drop: decoys get a cross and fly
 * home, while the flower ends the level if it touches the hand. OnLevelStart has to run before a
 * decoy is dropped, because it records the homes they fly back to. The shake moves each bee's
 * child picture and the flower drop moves the whole container, so the two motions do not compete
 * for one transform.
 */
#include "levels/level80.h"

#include "interaction/draggable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

namespace {
// Both are local positions, each measured from the parent of the object it is given to.
constexpr engine::Vec3 kFlowerInHand{-15, -50, 0};
constexpr engine::Vec3 kSwarmOnFlower{-15, -36, 0};

// Each bee hovers in a shake of its own, restarted forever: loop seconds and reach on each axis.
struct Buzz {
  float seconds;
  float strength;
};
// Entry i belongs to bee i + 1: the third, {3, 50}, gives bee3Object a 3 s loop with a reach of
// 50. OnLevelStart loops over its own bees array, so this table needs at least as many entries.
constexpr Buzz kBuzz[] = {{2, 20}, {1, 20}, {3, 50}, {2, 20}, {1, 40}, {2, 20}, {1, 30}};

void FlyBack(engine::GameObject* go, engine::Vec3 home) {
  // Half a second of rest and half a second of flight: home 1 s after the drop.
  go->transform()->AnimateLocalMove(home, 0.5f).SetDelay(0.5f);
}
}  // namespace

void Level80::OnLevelStart() {
  if (draggableWood) _startPosDraggableWood = draggableWood->transform()->localPosition();
  if (draggableHead) _startPosDraggableHead = draggableHead->transform()->localPosition();
  const engine::ObjectRef bees[] = {bee1Object, bee2Object, bee3Object, bee4Object,
                                    bee5Object, bee6Object, bee7Object};
  for (size_t i = 0; i < std::size(bees); ++i) {
    engine::GameObject* picture = bees[i] ? bees[i]->GetChild(0) : nullptr;
    // A missing bee or picture is passed over without shifting the others, as the index still
    // moves on.
    if (!picture) continue;
    const float s = kBuzz[i].strength;
    picture->transform()
        ->ShakePosition(kBuzz[i].seconds, engine::Vec3{s, s, s}, /*vibrato=*/0, /*randomness=*/90,
                          /*snapping=*/false, /*fadeOut=*/true)
        .SetLoops(-1, engine::LoopType::Restart);
  }
}

void Level80::DraggableFakePointerUp(engine::GameObject* go) {
  if (!go) return;
  WrongTry(go);
  // Only these two have a recorded home; another object gets the cross but is not moved here.
  if (go == draggableWood.get()) FlyBack(go, _startPosDraggableWood);
  else if (go == draggableHead.get()) FlyBack(go, _startPosDraggableHead);
}

void Level80::DraggableFlowerPointerUp() {
  engine::GameObject* flower = draggableFlower.get();
  if (_levelFinished || !flower || !IsTouching(flower, colliderManHand.get())) return;
  // Dragging is switched off first, so the flower cannot be pulled out of the hand again while the
  // swarm is on its way.
  if (auto* drag = flower->GetComponent<DraggableObject>()) drag->isDraggable = false;
  flower->transform()->SetLocalPosition(kFlowerInHand);
  // The flight takes 1 s, the same as the delay handed to the end sequence.
  if (engine::GameObject* swarm = beesContainer.get()) swarm->transform()->AnimateLocalMove(kSwarmOnFlower, 1);
  StartEndSequence(gameObject(), 1.0);
}

void RegisterLevel80(engine::Registry& r) {
  r.Class<Level80>("Level80")
      .Base<LevelScript>()
      .Field("colliderManHand", &Level80::colliderManHand)
      .Field("draggableFlower", &Level80::draggableFlower)
      .Field("draggableWood", &Level80::draggableWood)
      .Field("draggableHead", &Level80::draggableHead)
      .Field("beesContainer", &Level80::beesContainer)
      .Field("bee1Object", &Level80::bee1Object)
      .Field("bee2Object", &Level80::bee2Object)
      .Field("bee3Object", &Level80::bee3Object)
      .Field("bee4Object", &Level80::bee4Object)
      .Field("bee5Object", &Level80::bee5Object)
      .Field("bee6Object", &Level80::bee6Object)
      .Field("bee7Object", &Level80::bee7Object)
      .Operation("DraggableFakePointerUp", &Level80::DraggableFakePointerUp)
      .Operation("DraggableFlowerPointerUp", &Level80::DraggableFlowerPointerUp);
}

}  // namespace lateral
