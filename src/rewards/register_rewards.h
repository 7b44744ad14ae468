// The rewards screens (progress gift, level map, lucky wheel), for templates to name.
#pragma once

namespace engine {
class Registry;
}

namespace lateral {

void RegisterRewardsTypes(engine::Registry& registry);

}  // namespace lateral
