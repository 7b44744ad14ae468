/*
 * Registers the engine types before building a scene on them, then steps it in whole frames, 0.5 s
 * being 30.
 */
#include "support/test_scene.h"

#include <cmath>

namespace testing_support {

TestScene::TestScene() {
  engine::RegisterEngineTypes(registry);
  scene = std::make_unique<engine::Scene>(registry, services);
}

TestScene::~TestScene() = default;

void TestScene::Run(double seconds) {
  const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
  for (int i = 0; i < frames; ++i) Frame();
}

}  // namespace testing_support
