/*
 * Turns the release of the curtain into the solution through a chain of callbacks.
 * CurtainOnPointerUp starts the glide, its completion calls CurtainOpened, and the first arrival
 * starts EndSequence, which swaps the pictures, ticks the answer and reports the finish.
 * BalloonPulse loops beside this from the start until LevelEndState stops it through _cor. The cat
 * takes no part in the chain.
 */
#include "levels/level3.h"

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

using engine::GameObject;

void Level3::OnLevelStart() {
  // True means that the curtain's arrival may still solve the level; CurtainOpened turns it false.
  spamBlock = true;
  _cor = StartSequence(BalloonPulse());
}

// After a first second of rest, each 3 s round grows the balloon for 1 s, shrinks it for 1 s and
// leaves 1 s still.
engine::Sequence Level3::BalloonPulse() {
  co_await engine::WaitForSecondsRealtime(1);
  while (IsPlaying()) {
    if (GameObject* balloon = balloonTransform.get()) {
      engine::Transform* t = balloon->transform();
      // Stopping and resetting first makes every round start from scale 1, even if the last one
      // was cut short.
      t->StopAnimations();
      t->SetLocalScale(engine::Vec3::One());
      t->AnimateScale(1.2f, 1).OnComplete([t] { t->AnimateScale(1.f, 1); });
    }
    co_await engine::WaitForSecondsRealtime(3);
  }
}

void Level3::CurtainClampX() {
  DraggableObject* drag = curtain.get();
  // Without the isDragging test, a call during the glide could pull the curtain back into the drag
  // range.
  if (!drag || !drag->isDragging) return;
  engine::Transform* t = drag->transform();
  const engine::Vec3 p = t->localPosition();
  // An x of -35 becomes 0 and 260 becomes 200; y is forced to 0 and z is kept.
  t->SetLocalPosition({engine::Clamp(p.x, 0, 200), 0, p.z});
}

void Level3::CurtainOnPointerUp(engine::Transform* cuff) {
  if (!IsPlaying() || !cuff) return;
  GameObject* target = rightCurtainTarget.get();
  // With no target there is no glide, and so no solution, since only the glide's completion calls
  // CurtainOpened.
  if (!target) return;
  cuff->AnimateMove(target->transform()->position(), 0.5f).OnComplete([this] { CurtainOpened(); });
}

// The curtain has reached its open place. Only the first arrival counts: a curtain pulled again
// during the end sequence glides open again without a second scream or a second solution.
void Level3::CurtainOpened() {
  if (!spamBlock) return;
  if (SFXMenager::instance) SFXMenager::instance->PlayWomanScream();
  StartEndSequence(EndSequence());
  spamBlock = false;
}

void Level3::CatAnimation() {
  GameObject* cat = catTransform.get();
  if (!cat) return;
  cat->SetActive(true);
  // The cat sets off after half a second, but its sound plays at once.
  cat->transform()->AnimateLocalMoveX(900, 7).SetDelay(0.5f);
  if (SFXMenager::instance) SFXMenager::instance->PlayCatSound();
}

void Level3::LevelEndState() {
  for (GameObject* before : {bitchObj.get(), womanObj.get(), manObj.get()})
    if (before) before->SetActive(false);
  for (GameObject* after : {bitchObj2.get(), womanObj2.get(), manObj2.get()})
    if (after) after->SetActive(true);
  if (balloonTransform) balloonTransform->SetActive(false);
  StopSequence(_cor);
}

// The tick comes 0.7 s after the pictures change, and the finish is reported 1 s later, at 1.7 s.
engine::Sequence Level3::EndSequence() {
  _levelFinished = true;
  LevelEndState();
  // LevelEndState stopped the loop, but a scale animation it had already started runs on its own
  // and has to be stopped here.
  if (balloonTransform) balloonTransform->transform()->StopAnimations();
  co_await engine::WaitForSecondsRealtime(0.7);
  if (GameObject* area = tickArea.get()) Tick(area);
  co_await engine::WaitForSecondsRealtime(1);
  if (Game()) Game()->OnLevelFinished();
}

void RegisterLevel3(engine::Registry& r) {
  r.Class<Level3>("Level3")
      .Base<LevelScript>()
      .Field("bitchObj", &Level3::bitchObj)
      .Field("bitchObj2", &Level3::bitchObj2)
      .Field("womanObj", &Level3::womanObj)
      .Field("womanObj2", &Level3::womanObj2)
      .Field("manObj", &Level3::manObj)
      .Field("manObj2", &Level3::manObj2)
      .Field("curtain", &Level3::curtain)
      .Field("balloonTransform", &Level3::balloonTransform)
      .Field("rightCurtainTarget", &Level3::rightCurtainTarget)
      .Field("catTransform", &Level3::catTransform)
      .Field("tickArea", &Level3::tickArea)
      .Operation("CurtainClampX", &Level3::CurtainClampX)
      .Operation("CurtainOnPointerUp", &Level3::CurtainOnPointerUp)
      .Operation("CatAnimation", &Level3::CatAnimation)
      .Operation("LevelEndState", &Level3::LevelEndState);
}

}  // namespace lateral
