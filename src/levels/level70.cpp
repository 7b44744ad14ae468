/*
 * Plays a scripted scene after the baton reaches the officer. The drop starts BatonSequence, which
 * sets the officer moving, waits out the fight and sends three thieves off through RunOff. The
 * thieves share one path and differ in the time of the first leg; the last to leave starts the
 * ending.
 */
#include "levels/level70.h"

#include "levels/level_shapes.h"
#include "platform/engine/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

using engine::Ease;
using engine::Vec3;

namespace {
constexpr double kFightSeconds = 3;  // game time
// Local positions, each the end of one leg; a thief starts from wherever he stands in the scene.
const Vec3 kEscapeLeg1{-142, -395, 0};
const Vec3 kEscapeLeg2{377, -282, 0};
const Vec3 kEscapeLeg3{543, 177, 0};
}  // namespace

void Level70::DraggableFrogPointerUp() {
  if (_evidenceFound || !IsTouching(draggableObject.get(), police2Object.get())) return;
  _evidenceFound = true;
  _batonSequence = StartSequence(BatonSequence());
}

engine::Sequence Level70::BatonSequence() {
  if (engine::GameObject* police = police2Object.get())
    if (auto* animator = police->GetComponent<engine::Animator>()) animator->SetEnabled(true);
  SetShown({baton}, false);
  // Suspends only this sequence while the game runs on; the lines below follow 3 s later.
  co_await engine::WaitForSeconds(kFightSeconds);
  SetShown({fightObject}, true);
  SetShown({cloudObject}, false);
  RunOff(thief1Object.get(), 1, false);
  RunOff(thief2Object.get(), 2, false);
  // The slowest thief carries the ending. The runs take 3, 4 and 5 s, so it starts about 8 s after
  // the drop. This object must be set, because no other run ends the level.
  RunOff(thief3Object.get(), 3, true);
}

// Thief k runs three linear legs, the first taking k seconds, and is gone at the end.
void Level70::RunOff(engine::GameObject* thief, float firstLegSeconds, bool last) {
  if (!thief) return;
  engine::Transform* t = thief->transform();
  // Each leg is started by the end of the one before, since moves begun together would compete for
  // the same position. The callbacks keep plain pointers, so the thief must exist until his run is
  // over; he is switched off then, not destroyed.
  t->AnimateLocalMove(kEscapeLeg1, firstLegSeconds).SetEase(Ease::Linear).OnComplete([this, t, thief, last] {
    t->AnimateLocalMove(kEscapeLeg2, 1).SetEase(Ease::Linear).OnComplete([this, t, thief, last] {
      t->AnimateLocalMove(kEscapeLeg3, 1).SetEase(Ease::Linear).OnComplete([this, thief, last] {
        thief->SetActive(false);
        if (last) StartEndSequence(gameObject(), 0.1);
      });
    });
  });
}

void Level70::WrongAnswer(engine::GameObject* wrongButton) { WrongTry(wrongButton); }

void RegisterLevel70(engine::Registry& r) {
  r.Class<Level70>("Level70")
      .Base<LevelScript>()
      .Field("draggableObject", &Level70::draggableObject)
      .Field("police2Object", &Level70::police2Object)
      .Field("baton", &Level70::baton)
      .Field("fightObject", &Level70::fightObject)
      .Field("cloudObject", &Level70::cloudObject)
      .Field("thief1Object", &Level70::thief1Object)
      .Field("thief2Object", &Level70::thief2Object)
      .Field("thief3Object", &Level70::thief3Object)
      .Field("police1Object", &Level70::police1Object)
      .Operation("DraggableFrogPointerUp", &Level70::DraggableFrogPointerUp)
      .Operation("WrongAnswer", &Level70::WrongAnswer);
}

}  // namespace lateral
