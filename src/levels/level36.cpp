/*
 * A door tap either opens the door or sends the man on a round trip: ClickedDoor picks an outcome,
 * the walk there ends in Arrive, and WalkBack brings him home. _duringMovement is held for the
 * whole trip and released when he is back, so trips never overlap. Taking the bucket is a separate
 * walk that changes what later door taps lead to. The second pour ends the level instead of
 * returning him.
 */
#include "levels/level36.h"

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr Vec3 kEmptyHandedSpot{-201, -223, 0};
constexpr Vec3 kBucketSpot{0, -223, 0};
constexpr float kDoorX[] = {-300, 0, 300};
constexpr float kDoorY = 200;
// Straight above his spot at the right door, (300, 200), so he leaves by rising 300 units without
// drifting sideways.
constexpr Vec3 kEscapeSpot{300, 500, 0};

void PopSound() {
  if (SFXMenager::instance) SFXMenager::instance->PlayButtonPopSound();
}

void ShowPicture(GameObject* go, const engine::Sprite& picture) {
  if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) image->sprite = picture;
}

}  // namespace

void Level36::ClickedDoor(int doorID) {
  // The range check comes before doorID is used as an index into the three-element arrays below.
  if (_duringMovement || doorID < 0 || doorID > 2) return;
  _duringMovement = true;

  bool* open[] = {&_leftDoorOpen, &_middleDoorOpen, &_rightDoorOpen};
  // Opening a door involves no walk, so the lock is released at once and the man moves only on a
  // later tap.
  if (!*open[doorID]) {
    const engine::ObjectRef doors[] = {doorLeft, doorMiddle, doorRight};
    const engine::Sprite* opened[] = {&leftDoorOpened, &middleDoorOpened, &rightDoorOpened};
    ShowPicture(doors[doorID].get(), *opened[doorID]);
    *open[doorID] = true;
    _duringMovement = false;
    PopSound();
    return;
  }

  // Where he walks back to is decided now: beside the bucket's place once he carries it.
  const Vec3 back = _clickedBucket ? kBucketSpot : kEmptyHandedSpot;
  // Called once per trip, because choosing also fills or empties the bucket. The result travels
  // with the callback, so Arrive does not work it out again.
  const Outcome outcome = ChooseOutcome(doorID);
  if (GameObject* man = manTransform.get()) {
    engine::Transform* t = man->transform();
    t->StopAnimations();
    t->AnimateLocalMove({kDoorX[doorID], kDoorY, 0}, 0.4f);
    // The move and the scale both last 0.4 seconds; the arrival hangs on one of them so that it
    // runs once per walk.
    t->AnimateScale(0.7f, 0.4f).OnComplete([this, outcome, back] { Arrive(outcome, back); });
  }
  PopSound();
}

// The state changes that belong to the tap itself are made here; the pictures change on arrival.
Level36::Outcome Level36::ChooseOutcome(int doorID) {
  // Until the bucket is taken, an open door of any kind gives a wrong try.
  if (!_clickedBucket) return Outcome::Wrong;
  switch (doorID) {
    case 0:
      if (_manHaveWater) return Outcome::Wrong;
      _manHaveWater = true;
      return Outcome::Fill;
    case 2:
      // A pour empties the bucket, so each one needs its own fill. With the bucket in hand, doors
      // 0, 2, 0, 2 give Fill, FirstPour, Fill, SecondPour, while 0, 2, 2 ends in Wrong and leaves
      // the counter at 1.
      if (!_manHaveWater) return Outcome::Wrong;
      _manHaveWater = false;
      return ++_rightDoorCounter == 1 ? Outcome::FirstPour : Outcome::SecondPour;
    default:
      return Outcome::Wrong;
  }
}

void Level36::Arrive(Outcome outcome, Vec3 back) {
  GameObject* man = manTransform.get();
  switch (outcome) {
    case Outcome::Wrong:
      WrongTry(man);
      WalkBack(back, 0.5f);
      break;
    case Outcome::Fill:
      ShowHolding(1);
      WalkBack(back, 0.5f);
      break;
    case Outcome::FirstPour:
      ShowHolding(2);
      SetRightDoor(rightDoorFireSmall);
      // He keeps the pouring pose through the one second pause; the callback puts the empty bucket
      // back in his hands as he sets off.
      WalkBack(back, 1, [this] { ShowHolding(0); });
      break;
    case Outcome::SecondPour:
      ShowHolding(2);
      SetRightDoor(rightDoorNoFire);
      Tick(man);
      if (man) {
        // Shrinking to nothing on the way makes him vanish into the distance, after a second in
        // which the pour can be seen.
        man->transform()->AnimateLocalMove(kEscapeSpot, 0.6f).SetDelay(1);
        man->transform()->AnimateScale(0.f, 0.6f).SetDelay(1);
      }
      StartEndSequence(Escape());  // _duringMovement stays set: the doors are done with
      break;
  }
}

void Level36::WalkBack(Vec3 to, float delay, std::function<void()> onBegin) {
  GameObject* man = manTransform.get();
  if (!man) return;
  auto& move = man->transform()->AnimateLocalMove(to, 0.4f).SetDelay(delay);
  if (onBegin) move.OnStart(std::move(onBegin));
  // The scale runs with the same delay and length as the move, so the doors accept taps again once
  // he is both home and at full size.
  man->transform()->AnimateScale(1.f, 0.4f).SetDelay(delay).OnComplete([this] { _duringMovement = false; });
}

void Level36::ShowHolding(int child) {
  GameObject* man = manTransform.get();
  if (!man) return;
  // Hiding the other poses in the same pass keeps two of them from being drawn over each other.
  for (int i = 0; i < 3; ++i)
    if (GameObject* pose = man->GetChild(i)) pose->SetActive(i == child);
}

void Level36::SetRightDoor(const engine::Sprite& picture) { ShowPicture(doorRight.get(), picture); }

// The tick was shown on the man at the second pour.
engine::Sequence Level36::Escape() {
  // Raised before the wait, so that a rope dropped during those 1.5 seconds is ignored.
  _levelFinished = true;
  co_await engine::WaitForSecondsRealtime(1.5);
  if (Game()) Game()->OnLevelFinished();
}

// Not guarded by _duringMovement: he can pick up the bucket whatever the doors are doing.
void Level36::ClickedBucket(GameObject* bucket) {
  GameObject* man = manTransform.get();
  if (!man) return;
  // The callback runs after a 0.6 second walk, so it keeps a reference and looks the bucket up
  // again instead of holding the raw pointer.
  engine::ObjectRef bucketRef(bucket);
  man->transform()->AnimateLocalMoveX(0, 0.6f).OnComplete([this, bucketRef] {
    if (GameObject* b = bucketRef.get()) b->SetActive(false);
    // The bucket counts from his arrival, not from the tap.
    _clickedBucket = true;
    GameObject* m = manTransform.get();
    if (!m) return;
    // His own picture gives way to the child poses, which show him from here on.
    if (auto* image = m->GetComponent<engine::Image>()) image->SetEnabled(false);
    if (GameObject* withBucket = m->GetChild(0)) withBucket->SetActive(true);
  });
}

void Level36::DraggableRopeOnPointerUp(GameObject* rope) {
  if (_levelFinished || !rope) return;
  WrongTry(rope);
  // The cross stays for a second before the rope goes back to its fixed place, wherever it was
  // dropped.
  rope->transform()->AnimateLocalMove({350, -350, 0}, 0.5f).SetDelay(1);
}

void RegisterLevel36(engine::Registry& r) {
  r.Class<Level36>("Level36")
      .Base<LevelScript>()
      .Field("doorLeft", &Level36::doorLeft)
      .Field("doorMiddle", &Level36::doorMiddle)
      .Field("doorRight", &Level36::doorRight)
      .Field("leftDoorOpened", &Level36::leftDoorOpened)
      .Field("middleDoorOpened", &Level36::middleDoorOpened)
      .Field("rightDoorOpened", &Level36::rightDoorOpened)
      .Field("rightDoorFireSmall", &Level36::rightDoorFireSmall)
      .Field("rightDoorNoFire", &Level36::rightDoorNoFire)
      .Field("manTransform", &Level36::manTransform)
      .Operation("ClickedDoor", &Level36::ClickedDoor)
      .Operation("ClickedBucket", &Level36::ClickedBucket)
      .Operation("DraggableRopeOnPointerUp", &Level36::DraggableRopeOnPointerUp);
}

}  // namespace lateral
