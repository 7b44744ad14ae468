/*
 * Runs the bailing as a small state machine on two members: _isHaveWater says whether the bucket
 * is loaded, _waterCounter how many loads went overboard. The collide handlers load and tip the
 * bucket, but only OnPointerUpBucket unloads it and counts. OnPointerUpPlug does nothing until the
 * count reaches kPoursNeeded, then hands over to the end sequence.
 */
#include "levels/level19.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;

void Level19::OnPointerDownBucket(engine::Transform* go) {
  if (!go) return;
  // Lifted out of the boat: drawn above everything while carried.
  go->SetParent(transform(), /*worldPositionStays=*/true);
  go->gameObject()->SetAsLastSibling();
}

// Repeated contacts during one dip just set the same state again, since the count changes only on
// release.
void Level19::BucketCollideInsideWater(GameObject* colliderObject) {
  if (_waterCounter == kPoursNeeded || !IsDroppedOn(colliderObject, draggableBucket.get())) return;
  _isHaveWater = true;
  ShowBucketChild(0, false);
  ShowBucketChild(1, true);
  // The water in the boat drops at the scoop, not at the pour: the first load (count 0) turns big
  // into small, the second (count 1) removes small.
  if (_waterCounter == 0) {
    SetShown({insideWaterBig}, false);
    SetShown({insideWaterSmall}, true);
  } else if (_waterCounter == 1) {
    SetShown({insideWaterSmall}, false);
  }
}

void Level19::BucketCollideSea(GameObject* colliderObject) {
  // Only the look changes here; the load stays in the bucket until it is let go of over the sea.
  if (_waterCounter == kPoursNeeded || !IsDroppedOn(colliderObject, draggableBucket.get()) || !_isHaveWater) return;
  TiltBucket(kPourAngle);
  ShowBucketChild(1, false);
  ShowBucketChild(2, true);
}

void Level19::OnPointerUpBucket() {
  if (!_isHaveWater || !IsDroppedOn(collidableSeaBottom.get(), draggableBucket.get())) return;
  // Cleared with each counted pour, so an empty bucket let go here adds nothing: scoop and drop
  // gives 1, a second drop still 1, another scoop and drop 2.
  _isHaveWater = false;
  ++_waterCounter;
  ShowBucketChild(0, true);
  ShowBucketChild(1, false);
  ShowBucketChild(2, false);
  TiltBucket(kRestAngle);
  if (_waterCounter == kPoursNeeded) {
    SetShown({collidableSeaBottom, collidableWaterInside}, false);  // nothing left to scoop or pour
  } else if (_waterCounter == 1) {
    SetShown({insideWaterBig}, false);
    SetShown({insideWaterSmall}, true);
  }
}

void Level19::OnPointerUpPlug() {
  if (_waterCounter != kPoursNeeded || !IsDroppedOn(collidablePlugObject.get(), draggablePlug.get())) return;
  SetShown({draggablePlug}, false);
  // The dragged cork is swapped for the hole's own image, which was disabled until now.
  if (GameObject* hole = collidablePlugObject.get())
    if (auto* image = hole->GetComponent<engine::Image>()) image->SetEnabled(true);
  SetShown({girlHappyObGameObject}, true);
  SetShown({GirlSadObject, waterBubbleAnim}, false);
  StartEndSequence(girlHappyObGameObject, kTickDelay);
}

void Level19::ShowBucketChild(int index, bool shown) {
  if (GameObject* bucket = draggableBucket.get())
    if (GameObject* child = bucket->GetChild(index)) child->SetActive(shown);
}

// From rest to pouring is a turn of 69.246 degrees (-24.246 to 45). The angle is a target, not a
// step, so repeated calls do not add up.
void Level19::TiltBucket(float angle) {
  if (GameObject* bucket = draggableBucket.get())
    bucket->transform()->AnimateLocalRotation({0, 0, angle}, kTiltSeconds, engine::RotateMode::Fast);
}

void RegisterLevel19(engine::Registry& r) {
  r.Class<Level19>("Level19")
      .Base<LevelScript>()
      .Field("draggableBucket", &Level19::draggableBucket)
      .Field("draggablePlug", &Level19::draggablePlug)
      .Field("collidablePlugObject", &Level19::collidablePlugObject)
      .Field("collidableWaterInside", &Level19::collidableWaterInside)
      .Field("collidableSeaBottom", &Level19::collidableSeaBottom)
      .Field("insideWaterBig", &Level19::insideWaterBig)
      .Field("insideWaterSmall", &Level19::insideWaterSmall)
      .Field("GirlSadObject", &Level19::GirlSadObject)
      .Field("girlHappyObGameObject", &Level19::girlHappyObGameObject)
      .Field("waterBubbleAnim", &Level19::waterBubbleAnim)
      .Operation("OnPointerDownBucket", &Level19::OnPointerDownBucket)
      .Operation("OnPointerUpBucket", &Level19::OnPointerUpBucket)
      .Operation("BucketCollideInsideWater", &Level19::BucketCollideInsideWater)
      .Operation("BucketCollideSea", &Level19::BucketCollideSea)
      .Operation("OnPointerUpPlug", &Level19::OnPointerUpPlug);
}

}  // namespace lateral
