// The network on a desktop: reachable unless set offline (--offline, scenario `network on|off`).
// Changes are logged, so a run's log shows when the game believed it was offline.
#pragma once

#include "platform/engine/log.h"
#include "platform/engine/services.h"

namespace services {

class DesktopReachability : public engine::Reachability {
 public:
  bool IsReachable() const override { return reachable_; }
  void SetReachable(bool reachable) override {
    if (reachable != reachable_) engine::Debug::Log(reachable ? "network: online" : "network: offline");
    reachable_ = reachable;
  }

 private:
  bool reachable_ = true;
};

}  // namespace services
