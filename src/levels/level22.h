// Level 22: a fat man who wants to be thin. He is dragged about; two contact strips either side of
// where he stands count every time he is swung into one of them. After the tenth shake, his next
// drag move swaps him for his thin self, who appears wherever he was and steps back onto the
// scale he started on to see what he weighs now; the level ends by itself.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level22 : public LevelScript {
 public:
  static constexpr int kShakesNeeded = 10;
  static constexpr double kEndDelay = 0.7;

  engine::ObjectRef fatManObject;   // shown at load; carries the DraggableObject
  engine::ObjectRef thinManObject;  // hidden at load; kept where the fat man is

  // Every drag move of the fat man, with him as the argument.
  void DraggableFollow(engine::GameObject* draggingObject);
  // A trigger contact of a shake strip.
  void OnTriggered() { ++_shakeCounter; }

  int shakeCount() const { return _shakeCounter; }

 private:
  void OnLevelStart() override;
  int _shakeCounter = 0;
  engine::Vec3 _onTheScale;  // where the fat man stands at the start
};

void RegisterLevel22(engine::Registry& r);

}  // namespace lateral
