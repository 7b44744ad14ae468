/*
 * Keeps the sun turning and two pictures rising until the cloud is let go of while something
 * touches the sun. OnLevelStart launches both animations; IsKeyOnTheDoor starts the end sequence,
 * whose callback stops the pictures in LevelEndState and the sun in PutCloudOverSun. The positions
 * and the sequence handle saved at the start serve the restarts and the final stop.
 */
#include "levels/level2.h"

#include "interaction/collidable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;
using engine::Vec3;

void Level2::OnLevelStart() {
  // One turn takes 8 s, 45 degrees a second. Linear easing keeps the speed even across the loop's
  // seam, and FastBeyond360 makes 360 a full turn instead of no turn.
  if (GameObject* sun = sunTransform.get())
    sun->transform()
        ->AnimateLocalRotation({0, 0, 360}, 8, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
  if (animObject1) _startPosAnim1 = animObject1->transform()->localPosition();
  if (animObject2) _startPosAnim2 = animObject2->transform()->localPosition();
  _animCoroutine = StartSequence(IdleAnimation());
}

engine::Sequence Level2::IdleAnimation() {
  co_await engine::WaitForSecondsRealtime(1);
  while (IsPlaying()) {
    Rise(animObject1.get(), _startPosAnim1, 50);
    Rise(animObject2.get(), _startPosAnim2, 60);
    co_await engine::WaitForSecondsRealtime(4);
  }
}

// Back to the start, opaque, then a 2 s fade; every frame of the fade starts a fresh 2 s move
// upwards from wherever the picture is, so it drifts up while it fades.
void Level2::Rise(GameObject* picture, Vec3 start, float height) {
  if (!picture) return;
  auto* image = picture->GetComponent<engine::Image>();
  // Both tweens go before the position is reset: a leftover move would pull the picture off its
  // start, and a leftover fade would keep launching moves.
  picture->transform()->StopAnimations();
  if (image) image->StopAnimations();
  picture->transform()->SetLocalPosition(start);
  // The climb is driven by the fade, so a picture without an Image just sits at its start.
  if (!image) return;
  image->color = engine::Color::White();
  engine::ObjectRef ref(picture);
  image->AnimateColor(engine::Color{1, 1, 1, 0}, 2).OnUpdate([ref, height] {
    if (GameObject* p = ref.get()) {
      // The target runs ahead of the picture: with height 50, y 0 aims for 50 and y 10 for 60, so
      // the whole climb exceeds 50.
      const Vec3 now = p->transform()->localPosition();
      p->transform()->AnimateLocalMove({now.x, now.y + height, 0}, 2);
    }
  });
}

void Level2::CloudBeginDrag(engine::Transform* cloud) {
  if (cloud) cloud->SetParent(transform());
}

void Level2::IsKeyOnTheDoor() {
  GameObject* sun = sunTransform.get();
  auto* contact = sun ? sun->GetComponent<CollidableObject>() : nullptr;
  // Whatever the sun reports touching is accepted, and it also becomes the end sequence's target.
  if (!contact || !contact->CollidedObject) return;
  StartEndSequence(contact->CollidedObject, 0.7, [this] {
    LevelEndState();
    PutCloudOverSun();
  });
}

void Level2::LevelEndState() {
  if (kidObject) kidObject->SetActive(false);
  if (kidObject2) kidObject2->SetActive(true);
  for (GameObject* picture : {animObject1.get(), animObject2.get()}) {
    if (!picture) continue;
    picture->transform()->StopAnimations();
    if (auto* image = picture->GetComponent<engine::Image>()) image->StopAnimations();
    picture->transform()->SetLocalScale(Vec3{});
  }
  StopSequence(_animCoroutine);
}

// The sun stops turning and the cloud sits on its centre, no longer catching touches.
void Level2::PutCloudOverSun() {
  GameObject* sun = sunTransform.get();
  if (sun) {
    // The endless turn would otherwise carry the cloud round once it is the sun's child.
    sun->transform()->StopAnimations();
    sun->transform()->SetLocalEulerAngles(Vec3{});
  }
  GameObject* cloud = cloudDraggable.get();
  if (!cloud) return;
  if (sun) {
    // Parent first: local zero is the sun's centre only under the sun.
    cloud->SetParent(sun);
    cloud->transform()->SetLocalPosition(Vec3{});
  }
  if (auto* image = cloud->GetComponent<engine::Image>()) image->raycastTarget = false;
}

void RegisterLevel2(engine::Registry& r) {
  r.Class<Level2>("Level2")
      .Base<LevelScript>()
      .Field("kidObject", &Level2::kidObject)
      .Field("kidObject2", &Level2::kidObject2)
      .Field("sunTransform", &Level2::sunTransform)
      .Field("animObject1", &Level2::animObject1)
      .Field("animObject2", &Level2::animObject2)
      .Field("cloudDraggable", &Level2::cloudDraggable)
      .Operation("CloudBeginDrag", &Level2::CloudBeginDrag)
      .Operation("IsKeyOnTheDoor", &Level2::IsKeyOnTheDoor)
      .Operation("LevelEndState", &Level2::LevelEndState);
}

}  // namespace lateral
