/*
 * Turns each service call into one log line plus a change to an in-memory counter, flag or list
 * that the header's accessors expose.
 */
#include "platform/services/logging_partners.h"

#include <sstream>

#include "platform/engine/log.h"
#include "platform/services/secret_mask.h"

namespace services {

void LoggingAttribution::TrackEvent(const std::string& token) {
  ++tracked_;
  engine::Debug::Log("attribution: event " + MaskSecret(token));
}

void LoggingAppEvents::Initialize(std::function<void()> onDone) {
  initialized_ = true;
  engine::Debug::Log("app events: initialised");
  // The flag is already set, so a callback that asks isInitialized() gets true; an empty callback
  // is skipped.
  if (onDone) onDone();
}

void LoggingAppEvents::ActivateApp() {
  ++activations_;
  engine::Debug::Log("app events: app activated");
}

void LoggingAppEvents::LogEvent(const std::string& name, double value) {
  events_.emplace_back(name, value);
  std::ostringstream line;
  line << "app events: " << name << " " << value;
  engine::Debug::Log(line.str());
}

}  // namespace services
