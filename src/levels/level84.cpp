/*
 * Runs two chains of timed animations that meet in one flag. Letting go of the podium starts its
 * slide, and the end of that slide sets _evidenceFound. A tap on the man starts his run and jump,
 * and Landed reads the flag at touchdown to choose between the end sequence and a walk home.
 */
#include "levels/level84.h"

#include <algorithm>

#include "interaction/draggable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

// Pins x to 0 and keeps y within -510 to 250, leaving z alone: a drag to (40, 300) ends at (0,
// 250).
void Level84::DraggableClampX() {
  engine::GameObject* podium = draggableObject.get();
  if (!podium) return;
  const engine::Vec3 p = podium->transform()->localPosition();
  podium->transform()->SetLocalPosition({0, std::clamp(p.y, kLowestY, kHighestY), p.z});
}

void Level84::DraggablePointerUp() {
  engine::GameObject* podium = draggableObject.get();
  if (!podium || _sliding) return;  // it slides once; later drag ends find it no longer draggable
  _sliding = true;
  if (auto* drag = podium->GetComponent<DraggableObject>()) drag->isDraggable = false;
  podium->transform()->AnimateLocalMoveY(kLowestY, kSlideSeconds).OnComplete([this] {
    // Set when the slide ends, not at release. Let go 0.5 s after a tap, the podium is down at 1.5
    // s and the landing at 2 s wins; let go at 1.5 s, it is too late for that jump.
    _evidenceFound = true;
    if (engine::GameObject* medal = potaFileObject.get()) medal->transform()->SetParent(transform(), true);
  });
}

// A tap while he is out running is ignored: a second run on top of the first would stack his
// moves and could leave him in mid-air or showing both pictures.
void Level84::ClickMan() {
  engine::GameObject* man = manGameObject.get();
  if (!man || _levelFinished || _manAway) return;
  _manAway = true;
  man->transform()->AnimateLocalMoveX(kJumpX, 2);
  // The one-second delay plus one-second rise ends together with the two-second run, so Landed
  // finds him at kJumpX.
  man->transform()->AnimateLocalMoveY(kJumpY, 1).SetDelay(1).OnStart([this] { ShowJumping(true); }).OnComplete([this] {
    Landed();
  });
}

void Level84::Landed() {
  engine::GameObject* man = manGameObject.get();
  if (!man || _levelFinished) return;
  if (_evidenceFound) {
    // _manAway stays set here, so no further tap can move him during the ending.
    StartEndSequence(manGameObject, 0.5);
    return;
  }
  WrongTry(man);
  // He holds the jumping picture for 1.5 s, then walks for 1 s; taps count again about 4.5 s after
  // the one that sent him.
  man->transform()
      ->AnimateLocalMove(kManHome, 1)
      .SetDelay(1.5f)
      .OnStart([this] { ShowJumping(false); })
      .OnComplete([this] { _manAway = false; });
}

void Level84::ShowJumping(bool jumping) {
  engine::GameObject* man = manGameObject.get();
  if (!man) return;
  if (auto* image = man->GetComponent<engine::Image>()) image->SetEnabled(!jumping);
  if (man->transform()->childCount() > 0) man->transform()->GetChild(0)->gameObject()->SetActive(jumping);
}

void RegisterLevel84(engine::Registry& r) {
  r.Class<Level84>("Level84")
      .Base<LevelScript>()
      .Field("draggableObject", &Level84::draggableObject)
      .Field("manGameObject", &Level84::manGameObject)
      .Field("potaFileObject", &Level84::potaFileObject)
      .Operation("ClickMan", &Level84::ClickMan)
      .Operation("DraggableClampX", &Level84::DraggableClampX)
      .Operation("DraggablePointerUp", &Level84::DraggablePointerUp);
}

}  // namespace lateral
