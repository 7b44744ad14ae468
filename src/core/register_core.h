// The game flow's component classes, for templates to name.
#pragma once

namespace engine {
class Registry;
}

namespace lateral {

void RegisterCoreTypes(engine::Registry& registry);

}  // namespace lateral
