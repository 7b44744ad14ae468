#include "platform/engine/audio_source.h"
#include "platform/engine/engine_types.h"
#include "platform/engine/registry.h"

namespace engine {

// The engine's central registration list. Order matters: a class must be registered before
// another names it as its base, so each module registers its bases first and modules come in
// dependency order.
void RegisterEngineTypes(Registry& r) {
  RegisterWidgetTypes(r);
  RegisterPhysicsTypes(r);
  RegisterAnimatorTypes(r);
  RegisterAudioSource(r);
  RegisterEventProbe(r);
}

}  // namespace engine
