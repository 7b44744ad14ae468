// Level 97: the jewels vanished from the manor during a thunderstorm. The lady's white gloves
// hide the loot: drag one glove (the pair goes along) and lightning strikes as the ring and the
// diamond show on her hands; the level then finishes by itself. Answering before that only
// opens the evidence panel.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level97 : public LevelScript {
 public:
  static constexpr float kRevealDistance = 50;  // how far a glove must be pulled, local units
  static constexpr double kEndDelay = 2;

  engine::ObjectRef glovesGameObject;   // the left glove
  engine::ObjectRef glovesGameObject2;  // the right glove
  engine::ObjectRef evidence1;          // the ring, at scale 0 until the reveal
  engine::ObjectRef evidence2;          // the diamond; gets the tick
  engine::ObjectRef woman;              // the lady herself (only the template uses her)

  // Press on a glove: where the pull is measured from.
  void DraggableOnPointerDown(engine::GameObject* go);
  // Drag-move of a glove: the other glove follows it, and a long enough pull reveals the jewels.
  void DraggableGloves(engine::GameObject* go);
  void RightAnswer(engine::GameObject* rightButton);
  void WrongAnswer(engine::GameObject* wrongButton);

 private:
  void AnswerBeforeEvidence();
  bool _evidenceFound = false;
  engine::Vec3 _startPos{0, 0, 0};
};

void RegisterLevel97(engine::Registry& r);

}  // namespace lateral
