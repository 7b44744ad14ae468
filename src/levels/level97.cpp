#include "levels/level97.h"

#include <cmath>

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"

namespace lateral {

using engine::GameObject;

void Level97::DraggableOnPointerDown(GameObject* go) {
  if (go) _startPos = go->transform()->localPosition();
}

void Level97::DraggableGloves(GameObject* go) {
  if (_evidenceFound || !go) return;

  // The pair moves as one: the glove not held goes under the held one, keeping its place on screen.
  // Once one glove carries the other, the engine refuses the reverse (no object is its own parent).
  GameObject* left = glovesGameObject.get();
  GameObject* right = glovesGameObject2.get();
  if (go == left && right) right->SetParent(left);
  else if (go == right && left) left->SetParent(right);

  const engine::Vec3 p = go->transform()->localPosition();
  if (std::hypot(p.x - _startPos.x, p.y - _startPos.y) < kRevealDistance) return;

  if (SFXMenager::instance) SFXMenager::instance->PlayLightningSound();
  _evidenceFound = true;
  for (GameObject* jewel : {evidence1.get(), evidence2.get()})
    if (jewel) jewel->transform()->AnimateScale(1.f, 0.5f).SetEase(engine::Ease::InOutBounce);
  StartEndSequence(evidence2, kEndDelay);
}

// The suspects count for nothing until the gloves are off; after that the level ends by itself.
void Level97::RightAnswer(GameObject*) { AnswerBeforeEvidence(); }
void Level97::WrongAnswer(GameObject*) { AnswerBeforeEvidence(); }

void Level97::AnswerBeforeEvidence() {
  if (_levelFinished) return;
  if (Game()) Game()->ShowYourEvidence();
}

void RegisterLevel97(engine::Registry& r) {
  r.Class<Level97>("Level97")
      .Base<LevelScript>()
      .Field("glovesGameObject", &Level97::glovesGameObject)
      .Field("glovesGameObject2", &Level97::glovesGameObject2)
      .Field("evidence1", &Level97::evidence1)
      .Field("evidence2", &Level97::evidence2)
      .Field("woman", &Level97::woman)
      .Operation("DraggableOnPointerDown", &Level97::DraggableOnPointerDown)
      .Operation("DraggableGloves", &Level97::DraggableGloves)
      .Operation("RightAnswer", &Level97::RightAnswer)
      .Operation("WrongAnswer", &Level97::WrongAnswer);
}

}  // namespace lateral
