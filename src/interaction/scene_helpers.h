// Small helpers that templates may carry: a spinning loading indicator, and two inert components
// kept for the templates that name them.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/transform.h"

namespace engine {
class Registry;
}

namespace lateral {

// Turns its object by rotateVal degrees about its own z axis every frame (so the speed follows
// the frame rate: 240 degrees a second at 60 frames).
class LoadingRotater : public engine::Component {
 public:
  float rotateVal = 4;
  void Update() override { transform()->Rotate({0, 0, rotateVal}); }
};

// References to two language variants of a level's question and draggable texts. Nothing reads it.
class CustomQuestionText : public engine::Component {
 public:
  engine::ObjectRef engQuestionText, engDraggableText, trQuestionText, trDraggableText;
};

// An effect marker; it does nothing and destroys nothing.
class PEDestoryTimed : public engine::Component {};

void RegisterSceneHelpers(engine::Registry& r);

}  // namespace lateral
