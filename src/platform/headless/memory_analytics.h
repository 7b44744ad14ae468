// Analytics that only remembers: every event of the run, stamped with the clock it is given
// (the scene's real time in a headless run).
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/services.h"

namespace headless {

class MemoryAnalytics : public engine::AnalyticsService {
 public:
  // `clock` gives the game's real time for each event; without one, events are stamped 0.
  explicit MemoryAnalytics(std::function<double()> clock = {}) : clock_(std::move(clock)) {}
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

  void LogEvent(const std::string& name, const std::string& parameter, int64_t value) override {
    events_.push_back({name, parameter, value, clock_ ? clock_() : 0});
  }
  const std::vector<engine::AnalyticsEvent>& events() const override { return events_; }

 private:
  std::function<double()> clock_;
  std::vector<engine::AnalyticsEvent> events_;
};

}  // namespace headless
