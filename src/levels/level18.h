// Level 18: grandpa is a hundred and has no breath left for his hundred candles. A tap on the
// window opens it, the wind blows in and puts the candles out; the level then finishes by itself.
// Until then the right answer only opens the evidence panel and the wrong ones get a cross;
// afterwards answer taps do nothing at all.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level18 : public LevelScript {
 public:
  static constexpr double kTickDelay = 1.0;  // the wind blows this long before the tick

  engine::ObjectRef backgroundObject;  // Image: the room
  engine::ObjectRef windowObject;      // Image: the window
  engine::Sprite backSpriteFrame2;     // the room once the candles are out
  engine::Sprite openWindowSprite;     // the window, open
  engine::ObjectRef windObject;        // hidden at load
  engine::ObjectRef clickwindowArea;   // the tap area over the window

  void ClickedWindow();
  void RightAnswer(engine::GameObject* rightButton);
  void WrongAnswer(engine::GameObject* wrongButton);

 private:
  bool _evidenceFound = false;
};

void RegisterLevel18(engine::Registry& r);

}  // namespace lateral
