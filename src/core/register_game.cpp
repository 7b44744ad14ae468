#include "core/register_game.h"

#include "platform/engine/registry.h"

// One line per component class of the game, grouped by folder. (Static self-registration can be
// dropped by the linker from a static library, so the list is explicit.)
void RegisterGameTypes(engine::Registry& registry) {
  (void)registry;
}
