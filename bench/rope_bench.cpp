// The rope bridges of the socket level: two 35-point chains, each physics step 35 integrations and
// 50 passes of 34 distance corrections (1,700 per bridge). Measured alone, and as the scene's whole
// frame of one physics step with the lines rebuilt for drawing.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/register_game.h"
#include "interaction/rope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/template.h"
#include "platform/engine/time.h"

namespace {

// Two bridges hung between four pegs, as a level places them (world units).
constexpr const char* kTwoBridges = R"({ "name": "Socket", "children": [
    { "name": "HeartLeft", "pos": [-2, 2.5, 0] }, { "name": "HeartRight", "pos": [2, 2.3, 0] },
    { "name": "BrainLeft", "pos": [-2, -0.5, 0] }, { "name": "BrainRight", "pos": [1.8, 0, 0] },
    { "name": "ropeBridgeHeart", "components": [ { "type": "LineRenderer" },
        { "type": "RopeBridge", "StartPoint": "HeartLeft", "EndPoint": "HeartRight" } ] },
    { "name": "ropeBridgeBrain", "components": [ { "type": "LineRenderer" },
        { "type": "RopeBridge", "StartPoint": "BrainLeft", "EndPoint": "BrainRight" } ] } ] })";

struct Bridges {
  Bridges() {
    engine::Debug::SetEcho(false);
    engine::RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    scene = std::make_unique<engine::Scene>(registry, services);
    std::vector<engine::LoadProblem> problems;
    auto tmpl = engine::Template::Parse(kTwoBridges, "bench", registry, nullptr, problems);
    scene->Instantiate(tmpl);
    for (int i = 0; i < 100; ++i) scene->Frame(engine::Time::kFixedDeltaTime);  // hanging, still swaying
    heart = scene->Find("ropeBridgeHeart")->GetComponent<lateral::RopeBridge>();
    brain = scene->Find("ropeBridgeBrain")->GetComponent<lateral::RopeBridge>();
  }
  engine::Registry registry;
  engine::Services services;
  std::unique_ptr<engine::Scene> scene;
  lateral::RopeBridge* heart = nullptr;
  lateral::RopeBridge* brain = nullptr;
};

constexpr int kCorrectionsPerBridge = lateral::RopeChain::kConstraintPasses * (35 - 1);

void BM_TwoRopeBridgesPhysicsStep(benchmark::State& state) {
  Bridges b;
  const float dt = static_cast<float>(engine::Time::kFixedDeltaTime);
  for (auto _ : state) {
    b.heart->Simulate(dt);
    b.brain->Simulate(dt);
    benchmark::DoNotOptimize(b.heart->ropeSegments.data());
    benchmark::DoNotOptimize(b.brain->ropeSegments.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 2 * kCorrectionsPerBridge);  // corrections
}
BENCHMARK(BM_TwoRopeBridgesPhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_TwoRopeBridgesFrame(benchmark::State& state) {
  Bridges b;
  for (auto _ : state) b.scene->Frame(engine::Time::kFixedDeltaTime);  // one physics step, lines rebuilt
  state.SetItemsProcessed(state.iterations() * 2 * kCorrectionsPerBridge);
}
BENCHMARK(BM_TwoRopeBridgesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
