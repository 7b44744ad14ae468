// Level 46: a museum hall after the diamond went missing. Pressing and holding the security
// camera plays back its recording in place of the hall; once seen, the evidence stays found.
// While the level runs the interface canvas is drawn as a screen overlay.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace engine {
class Canvas;
}

namespace lateral {

class HoldTouch;

class Level46 : public EvidenceFlagLevel {
 public:
  engine::ObjectRef questionContainer;
  engine::ObjectRef cameraContainer;
  engine::Ref<HoldTouch> securityCamera;

  Level46() : EvidenceFlagLevel(/*bounce=*/true) {}
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void Solve(engine::GameObject* rightButton) override;

 private:
  engine::Sequence EndWithCameraMode(engine::ObjectRef rightButton);
  void SetCanvasMode(bool overlay);
  engine::Ref<engine::Canvas> mainCanvas;
};

void RegisterLevel46(engine::Registry& r);

}  // namespace lateral
