/*
 * Reads the system clock and cuts it down to whole seconds.
 */
#include "platform/services/wall_clock.h"

#include <chrono>

namespace services {

int64_t WallClockSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace services
