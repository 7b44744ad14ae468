// Level 81: three men, and one of them is said to be bald. Every head has hair, and the name
// buttons only open the evidence panel. The blond one wears a wig: pull it 150 units away and his
// shiny head shows; the level finishes by itself.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level81 : public LevelScript {
 public:
  static constexpr float kPullDistance = 150;

  engine::ObjectRef draggableObject;  // the wig: DraggableObject, its moves bound to DraggableHair

  void DraggableHair();
  void RightAnswer(engine::GameObject* rightButton);
  void WrongAnswer(engine::GameObject* wrongButton);
  bool evidenceFound() const { return _evidenceFound; }

 protected:
  void OnLevelStart() override;  // remembers where the wig sits

 private:
  void AnswerBeforeEvidence();
  bool _evidenceFound = false;
  engine::Vec3 _startPos;
};

void RegisterLevel81(engine::Registry& r);

}  // namespace lateral
