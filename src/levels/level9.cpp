#include "levels/level9.h"

#include "core/game_manager.h"
#include "interaction/draggable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::Ease;
using engine::GameObject;
using engine::Vec3;

namespace {

constexpr Vec3 kBesideTheMan{-180, -250, 0};  // where the girl he likes ends up
constexpr Vec3 kAboveHisHead{-349, 200, 0};   // where the happiness symbols rise to

void StopDragging(GameObject* girl) {
  if (auto* drag = girl->GetComponent<DraggableObject>()) drag->isDraggable = false;
}

}  // namespace

void Level9::GetGirlStartPos(GameObject* girl) {
  if (girl) _girlStartPos = girl->transform()->localPosition();
}

void Level9::ClickedGirl() {
  if (Game()) Game()->ShowYourEvidence();
}

void Level9::IsGirlFrontOfTheMan(GameObject* girl) {
  // Dropped anywhere else, she simply stays where she was let go.
  if (_levelFinished || !IsDroppedOn(manTransform.get(), girl)) return;
  ++_girlDraggedCounter;
  if (_girlDraggedCounter == kGirlsToWin) FallInLove(girl);
  else TurnDown(girl);
}

// Each girl meets him once: she goes back to her place and stays there.
void Level9::TurnDown(GameObject* girl) {
  girl->transform()->AnimateLocalMove(_girlStartPos, 0.5f);
  StopDragging(girl);
  if (GameObject* mark = questionMark.get()) {
    // A quick second turn-down restarts the question mark instead of being cut short by the first.
    mark->transform()->StopAnimations();
    mark->transform()->AnimateScale(1.f, 0.5f).SetEase(Ease::InOutBounce);
    mark->transform()->AnimateScale(0.f, 0.2f).SetDelay(1);
  }
  WrongTry(girl);
}

void Level9::FallInLove(GameObject* girl) {
  girl->transform()->AnimateLocalMove(kBesideTheMan, 0.5f);
  if (GameObject* man = manTransform.get())
    if (auto* image = man->GetComponent<engine::Image>()) image->sprite = manHappySprite;
  StopDragging(girl);
  Tick(girl);

  // The three symbols grow one after the other, drift up above his head and vanish together.
  struct Rise {
    GameObject* symbol;
    float growSeconds, moveDelay, moveSeconds;
  };
  const Rise rises[] = {{happyGameObject.get(), 0.5f, 0, 1},
                        {happyGameObject2.get(), 1, 0.5f, 1.5f},
                        {happyGameObject3.get(), 1.5f, 1, 2}};
  for (const Rise& r : rises) {
    if (!r.symbol) continue;
    engine::Transform* t = r.symbol->transform();
    t->AnimateScale(1.f, r.growSeconds).SetEase(Ease::InOutBounce);
    t->AnimateLocalMove(kAboveHisHead, r.moveSeconds).SetDelay(r.moveDelay);
    // The last one is still growing when the shrink starts; both end on the same frame, and the
    // shrink, started later, has the last word.
    t->AnimateScale(0.f, 0.1f).SetDelay(1.4f);
  }
  StartEndSequence(HappyEnding());
}

// The tick was shown already, on the girl.
engine::Sequence Level9::HappyEnding() {
  _levelFinished = true;
  co_await engine::WaitForSecondsRealtime(1);
  if (Game()) Game()->OnLevelFinished();
}

void RegisterLevel9(engine::Registry& r) {
  r.Class<Level9>("Level9")
      .Base<LevelScript>()
      .Field("manTransform", &Level9::manTransform)
      .Field("manHappySprite", &Level9::manHappySprite)
      .Field("happyGameObject", &Level9::happyGameObject)
      .Field("happyGameObject2", &Level9::happyGameObject2)
      .Field("happyGameObject3", &Level9::happyGameObject3)
      .Field("questionMark", &Level9::questionMark)
      .Operation("GetGirlStartPos", &Level9::GetGirlStartPos)
      .Operation("IsGirlFrontOfTheMan", &Level9::IsGirlFrontOfTheMan)
      .Operation("ClickedGirl", &Level9::ClickedGirl);
}

}  // namespace lateral
