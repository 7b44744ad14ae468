#include "levels/level35.h"

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "interaction/draggable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;

namespace {
// The sun (230 wide) leaves once its outer edge is within 25 units of the picture's edge (x 520):
// a finger that carries it towards either side of the screen gets there without having to reach
// the screen's very edge, wherever on the sun it took hold.
constexpr float kLeavesRightFrom = 380;
constexpr float kLeavesLeftFrom = -380;
}  // namespace

void Level35::DraggableSunOnDrag(GameObject* sunObject) {
  if (!sunObject) return;
  const float x = sunObject->transform()->localPosition().x;
  float away;
  if (x >= kLeavesRightFrom) away = 1500;
  else if (x <= kLeavesLeftFrom) away = -1500;
  else return;

  if (auto* drag = sunObject->GetComponent<DraggableObject>()) drag->isDraggable = false;
  sunObject->transform()->AnimateLocalMoveX(away, 1);
  if (auto* dark = darkScreen ? darkScreen->GetComponent<engine::Image>() : nullptr)
    dark->AnimateColor(engine::Color{0, 0, 0, 150.f / 255.f}, 2);
  if (GameObject* moon = moonObject.get()) moon->transform()->AnimateLocalMoveX(150, 2).OnComplete([this] { MoonRisen(); });
}

void Level35::MoonRisen() {
  SetShown({kidsNormal, manHumanMode}, false);
  SetShown({kidsScared, manWolfMode}, true);
  _evidenceFound = true;
  if (SFXMenager::instance) SFXMenager::instance->PlayWolfScreamSound();
  StartEndSequence(manWolfMode, 1.5);
}

void Level35::RightAnswer(GameObject*) {
  if (_levelFinished) return;
  if (_evidenceFound) StartEndSequence(manWolfMode, 1.5);
  else if (Game()) Game()->ShowYourEvidence();
}

void Level35::WrongAnswer(GameObject* wrongButton) {
  if (_levelFinished) return;
  if (_evidenceFound) WrongTry(wrongButton);
  else if (Game()) Game()->ShowYourEvidence();
}

void RegisterLevel35(engine::Registry& r) {
  r.Class<Level35>("Level35")
      .Base<LevelScript>()
      .Field("kidsNormal", &Level35::kidsNormal)
      .Field("kidsScared", &Level35::kidsScared)
      .Field("manHumanMode", &Level35::manHumanMode)
      .Field("manWolfMode", &Level35::manWolfMode)
      .Field("moonObject", &Level35::moonObject)
      .Field("darkScreen", &Level35::darkScreen)
      .Operation("DraggableSunOnDrag", &Level35::DraggableSunOnDrag)
      .Operation("RightAnswer", &Level35::RightAnswer)
      .Operation("WrongAnswer", &Level35::WrongAnswer);
}

}  // namespace lateral
