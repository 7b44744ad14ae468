/*
 * Measures how far the draggable object has moved from its starting place and ends the level once
 * that is far enough. OnLevelStart records the place, and DraggableHair compares against it until
 * the evidence is found. Both answer handlers share one path to the evidence panel, which closes
 * when the level has finished.
 */
#include "levels/level81.h"

#include <cmath>

#include "core/game_manager.h"
#include "interaction/draggable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"

namespace lateral {

void Level81::OnLevelStart() {
  if (engine::GameObject* wig = draggableObject.get()) _startPos = wig->transform()->localPosition();
}

void Level81::DraggableHair() {
  engine::GameObject* wig = draggableObject.get();
  if (!wig || _evidenceFound) return;
  const engine::Vec3 p = wig->transform()->localPosition();
  // Straight-line distance in x and y, without z: an offset of (90, 120) is exactly 150 and
  // counts, while (100, 100) is about 141 and does not.
  if (std::hypot(p.x - _startPos.x, p.y - _startPos.y) < kPullDistance) return;
  _evidenceFound = true;
  if (auto* drag = wig->GetComponent<DraggableObject>()) drag->isDraggable = false;  // no more moves
  StartEndSequence(gameObject(), 0.5);  // the tick: the root's TickPlace, beside the bald head
}

void Level81::AnswerBeforeEvidence() {
  if (_levelFinished) return;
  if (Game()) Game()->ShowYourEvidence();
}

void Level81::RightAnswer(engine::GameObject*) { AnswerBeforeEvidence(); }
void Level81::WrongAnswer(engine::GameObject*) { AnswerBeforeEvidence(); }

void RegisterLevel81(engine::Registry& r) {
  r.Class<Level81>("Level81")
      .Base<LevelScript>()
      .Field("draggableObject", &Level81::draggableObject)
      .Operation("DraggableHair", &Level81::DraggableHair)
      .Operation("RightAnswer", &Level81::RightAnswer)
      .Operation("WrongAnswer", &Level81::WrongAnswer);
}

}  // namespace lateral
