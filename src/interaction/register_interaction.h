// The interaction components and the ropes, for templates to name.
#pragma once

namespace engine {
class Registry;
}

namespace lateral {

void RegisterInteractionTypes(engine::Registry& registry);

}  // namespace lateral
