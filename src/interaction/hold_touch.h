// Press and hold: isTouched is true while a finger is pressed on the object. Levels poll it.
//
// Frame by frame (pointer events come before Update, so a level polling in Update sees the
// change in the frame of the press or release):
//   finger down on it     PointerDown: isTouched = true
//   finger held or moved  stays true, also when the finger slides off (the release goes to the
//                         object that was pressed)
//   finger up             PointerUp: isTouched = false
// When a drag handler further up the hierarchy takes the finger over, the event system lets go of
// the pressed object at drag begin: isTouched clears then.
#pragma once

#include "platform/engine/component.h"

namespace engine {
class Registry;
}

namespace lateral {

class HoldTouch : public engine::Component {
 public:
  bool isTouched = false;

  uint32_t pointerEvents() const override { return engine::kPointerDown | engine::kPointerUp; }
  void OnPointerDown(const engine::PointerEventData&) override { isTouched = true; }
  void OnPointerUp(const engine::PointerEventData&) override { isTouched = false; }
};

void RegisterHoldTouch(engine::Registry& r);

}  // namespace lateral
