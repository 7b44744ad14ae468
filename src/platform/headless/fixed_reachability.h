// Network reachability that is whatever it was last set to (--offline, scenario `network on|off`).
#pragma once

#include "platform/engine/services.h"

namespace headless {

class FixedReachability : public engine::Reachability {
 public:
  explicit FixedReachability(bool reachable = true) : reachable_(reachable) {}
  bool IsReachable() const override { return reachable_; }
  void SetReachable(bool reachable) override { reachable_ = reachable; }

 private:
  bool reachable_;
};

}  // namespace headless
