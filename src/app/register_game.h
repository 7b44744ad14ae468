// The game's component classes, for templates to name: the executable composes one list per
// game folder here. (Static self-registration can be dropped by the linker from a static library,
// so the lists are explicit.)
#pragma once

namespace engine {
class Registry;
}

void RegisterGameTypes(engine::Registry& registry);
