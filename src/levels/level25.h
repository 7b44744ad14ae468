// Level 25: a vampire on the beach, safe in the shade of three umbrellas. Each umbrella drags its
// shadow along. The first drag move that takes an umbrella 200 or more away from where the first
// umbrella stood lets the sun in: the vampire burns, his hat falls off, and the level ends by
// itself. The answer buttons only open the evidence panel until then.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level25 : public EvidenceLevel {
 public:
  static constexpr float kSunInDistance = 200;
  static constexpr double kEndDelay = 0.9;

  Level25() : EvidenceLevel(/*needed=*/1, /*pulseAnswerButtons=*/false, kEndDelay) {}

  engine::ObjectRef vampireObject;  // shown at load
  engine::ObjectRef vampireBurned;  // hidden at load
  engine::ObjectRef vampireHat;
  // Named "Umbrella1", "Umbrella2", "Umbrella3" in the template; each has a DraggableObject.
  engine::ObjectRef umbrella1Object1, umbrella1Object2, umbrella1Object3;
  engine::ObjectRef shadowObject1, shadowObject2, shadowObject3;  // shown at load

  // Every drag move of an umbrella, with the umbrella as the argument.
  void DraggableUmbrella(engine::GameObject* go);
  // Every drag move of umbrella 1, 2 or 3: `go` (its shadow) follows it.
  void MoveWithMe(engine::GameObject* go) { Follow(go, umbrella1Object1); }
  void MoveWithMe2(engine::GameObject* go) { Follow(go, umbrella1Object2); }
  void MoveWithMe3(engine::GameObject* go) { Follow(go, umbrella1Object3); }
  void BurnedVampire();

  bool evidenceFound() const { return _evidenceCounter == 1; }

 protected:
  void OnLevelStart() override;

 private:
  static void Follow(engine::GameObject* go, const engine::ObjectRef& umbrella);

  engine::Vec3 _umbrella1StartPos;
};

void RegisterLevel25(engine::Registry& r);

}  // namespace lateral
