/*
 * Registers the last level, which adds nothing to LevelScript's own behaviour.
 */
#include "levels/level101.h"

#include "platform/engine/registry.h"

namespace lateral {

void RegisterLevel101(engine::Registry& r) { r.Class<Level101>("Level101").Base<LevelScript>(); }

}  // namespace lateral
