// The attribution and app-event services on a desktop: they only log what they receive (and keep
// it for tests). The attribution token is a setting and appears masked.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/services.h"

namespace services {

class LoggingAttribution : public engine::AttributionService {
 public:
  void TrackEvent(const std::string& token) override;
  int trackedCount() const { return tracked_; }

 private:
  int tracked_ = 0;
};

class LoggingAppEvents : public engine::AppEventService {
 public:
  bool isInitialized() const override { return initialized_; }
  // There is nothing to set up on a desktop: initialised at once, onDone called before returning.
  void Initialize(std::function<void()> onDone) override;
  void ActivateApp() override;
  void LogEvent(const std::string& name, double value) override;

  int activations() const { return activations_; }
  const std::vector<std::pair<std::string, double>>& events() const { return events_; }

 private:
  bool initialized_ = false;
  int activations_ = 0;
  std::vector<std::pair<std::string, double>> events_;
};

}  // namespace services
