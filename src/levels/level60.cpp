/*
 * Runs five insects from one hold timer. Without a hold, Update sends them back to their stored
 * starts and zeroes the timer; during a hold it counts up, steers them to the finger and at last
 * reveals the impostor. OnLevelStart has to run first, since it stores those starts. The reveal
 * sets _evidenceFound, which ClickTrueBug waits for.
 */
#include "levels/level60.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;
using engine::Vec3;

namespace {

// An endless jitter of an insect's picture about its place, each round starting afresh.
void Jitter(GameObject* bug, float roundSeconds, float strength) {
  // The shake goes on child 0, which leaves the insect's own position free for MoveBugsTo; an
  // insect without a picture is skipped.
  GameObject* picture = bug ? bug->GetChild(0) : nullptr;
  if (!picture) return;
  picture->transform()
      ->ShakePosition(roundSeconds, Vec3{strength, strength, strength}, 0, 90, false, true)
      .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace

// The rounds, starts and targets arrays are matched to this order by index, so a change here must
// be made in them too.
std::array<engine::ObjectRef, 5> Level60::Bugs() const {
  return {bug1Object, bug2Object, bug3Object, bug4Object, bug5Object};
}

void Level60::OnLevelStart() {
  const std::array<float, 5> rounds{2, 1, 3, 2, 1};
  const auto bugs = Bugs();
  for (size_t i = 0; i < bugs.size(); ++i) Jitter(bugs[i].get(), rounds[i], 50);
  std::array<Vec3*, 5> starts{&_startBug1Pos, &_startBug2Pos, &_startBug3Pos, &_startBug4Pos, &_startBug5Pos};
  for (size_t i = 0; i < bugs.size(); ++i)
    if (GameObject* bug = bugs[i].get()) *starts[i] = bug->transform()->position();
}

// A newer move takes over: the insect itself carries only its moves (the jitter is on its picture).
void Level60::MoveBugsTo(const std::array<Vec3, 5>& targets) {
  const auto bugs = Bugs();
  for (size_t i = 0; i < bugs.size(); ++i) {
    GameObject* bug = bugs[i].get();
    if (!bug) continue;
    // Update can call this frame after frame; without the stop, each new 0.3 s move would compete
    // with the unfinished ones before it.
    bug->transform()->StopAnimations();
    bug->transform()->AnimateMove(targets[i], kMoveSeconds);
  }
}

void Level60::Update() {
  if (!IsHeld(holdingArea)) {
    MoveBugsTo({_startBug1Pos, _startBug2Pos, _startBug3Pos, _startBug4Pos, _startBug5Pos});
    // Only an unbroken hold counts: letting go at 2.4 s means starting again from 0.
    _timer = 0;
    return;
  }
  _timer += scene().time().deltaTime;
  if (_timer < kFollowAfter) return;

  const engine::Input& input = scene().input();
  const engine::Vec2 finger = input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
  Vec3 point = scene().camera().ScreenToWorldPoint({finger.x, finger.y, 0});
  // The converted point takes its depth from the camera; 0 gathers the insects on one plane.
  point.z = 0;
  MoveBugsTo({point, point, point, point, point});

  if (_timer < kRevealAfter) return;
  // Runs on the first pass at or beyond 2.5 s only. The flag outlives the hold, so a later hold
  // does not restart the shake.
  if (!_evidenceFound) {
    // The impostor shakes harder than the rest: its old jitter gives way to the new one.
    if (GameObject* bug4 = bug4Object.get())
      if (GameObject* picture = bug4->GetChild(0)) picture->transform()->StopAnimations();
    Jitter(bug4Object.get(), 2, 150);
  }
  _evidenceFound = true;
  if (GameObject* target = targetBugImage.get())
    if (auto* image = target->GetComponent<engine::Image>()) image->sprite = bugSprite;
}

// Swaps the pictures and nothing more; squashing the insect does not end the level.
void Level60::ClickTrueBug() {
  if (!_evidenceFound) return;
  SetShown({targetBugImage}, false);
  SetShown({deadBugObject}, true);
}

void RegisterLevel60(engine::Registry& r) {
  r.Class<Level60>("Level60")
      .Base<EvidenceFlagLevel>()
      .Field("holdingArea", &Level60::holdingArea)
      .Field("bug1Object", &Level60::bug1Object)
      .Field("bug2Object", &Level60::bug2Object)
      .Field("bug3Object", &Level60::bug3Object)
      .Field("bug4Object", &Level60::bug4Object)
      .Field("bug5Object", &Level60::bug5Object)
      .Field("targetBugImage", &Level60::targetBugImage)
      .Field("bugSprite", &Level60::bugSprite)
      .Field("deadBugObject", &Level60::deadBugObject)
      .Operation("ClickTrueBug", &Level60::ClickTrueBug);
}

}  // namespace lateral
