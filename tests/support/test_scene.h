// A scene for unit tests: engine types registered, recording services, frames of 1/60 s.
#pragma once

#include <memory>

#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"

namespace testing_support {

struct TestScene {
  TestScene();
  ~TestScene();
  engine::Registry registry;
  engine::Services services;
  std::unique_ptr<engine::Scene> scene;
  // Runs `seconds` of frames at 60 per second (at least one frame).
  void Run(double seconds);
  void Frame() { scene->Frame(1.0 / 60); }
};

}  // namespace testing_support
