// Every level script, Level1 to Level101: the one list to extend when a level is added.
#pragma once

namespace engine {
class Registry;
}

namespace lateral {

void RegisterLevelTypes(engine::Registry& registry);

}  // namespace lateral
