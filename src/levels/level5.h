// Level 5: a woman waits for her date among posters of missing men. The hand waving from behind
// the tree is his: tapping it brings him out, she walks up to him and he turns to face her.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level5 : public LevelScript {
 public:
  engine::ObjectRef handObject;     // the hand to tap
  engine::ObjectRef manObject;      // hidden at load
  engine::ObjectRef womanObject;
  engine::ObjectRef tickAreaRight;  // the answer object

  void HandClicked();
  void WrongPosterClicked(engine::GameObject* posterGo);
};

void RegisterLevel5(engine::Registry& r);

}  // namespace lateral
