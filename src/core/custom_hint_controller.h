// A level's own hint panel: when one exists, the hint button opens it instead of the game's.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace engine {
class Registry;
class Transform;
}  // namespace engine

namespace lateral {

class CustomHintController : public engine::Component {
 public:
  static CustomHintController* Instance;  // the controller registered last
  // The live controller, or null once its level object is gone (or going).
  static CustomHintController* Current();

  engine::ObjectRef customHintPanel;

  void Awake() override { Instance = this; }
  void OnDestroy() override;
  // A scene torn down as a whole runs no OnDestroy: the shared instance must not outlive it.
  ~CustomHintController() override;

  void OpenCustomHintPanel(engine::Transform* buttonListener);
  void CloseCustomHintPanel(engine::Transform* buttonListener);
};

void RegisterCustomHintController(engine::Registry& r);

}  // namespace lateral
