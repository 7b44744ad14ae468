// The game's central registration list: every component class of the game registers here.
#pragma once

namespace engine {
class Registry;
}

void RegisterGameTypes(engine::Registry& registry);
