// The reminder catalogue and schedulers, for templates to name.
#pragma once

namespace engine {
class Registry;
}

namespace lateral {

void RegisterNotificationsTypes(engine::Registry& registry);

}  // namespace lateral
