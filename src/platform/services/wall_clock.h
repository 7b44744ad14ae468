// The wall clock, for services that deal in calendar time (notification fire times). It is handed
// to them as a function by the app, so tests and scenarios can fix the time instead.
#pragma once

#include <cstdint>

namespace services {

int64_t WallClockSeconds();  // seconds since the Unix epoch

}  // namespace services
