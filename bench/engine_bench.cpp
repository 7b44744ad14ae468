// The engine's own costs on a busy interface: one frame of a scene of 500 user-interface objects
// (images and texts under a canvas) with 200 tweens running, and loading plus instantiating a
// template of that size.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/template.h"
#include "platform/engine/tween.h"

namespace {

// 500 objects: a canvas, 25 panels of 19 children (images and texts) each.
std::string BusyTemplate() {
  nlohmann::json root = {{"name", "Busy"},
                         {"rect", {1080, 1920}},
                         {"components", nlohmann::json::array({{{"type", "Canvas"}}})}};
  nlohmann::json panels = nlohmann::json::array();
  // Each of the 25 panels brings itself and 19 children, so 500 objects hang below the canvas
  // root.
  for (int p = 0; p < 25; ++p) {
    // The panels form a five by five grid, p % 5 being the column and p / 5 the row: p = 7 lands
    // at x = 2 * 200 - 400 = 0 and y = 1 * 350 - 700 = -350.
    nlohmann::json panel = {{"name", "Panel" + std::to_string(p)},
                            {"pos", {(p % 5) * 200 - 400, (p / 5) * 350 - 700}},
                            {"rect", {190, 340}},
                            {"components", nlohmann::json::array({{{"type", "Image"}, {"color", "#ffffffff"}}})}};
    nlohmann::json kids = nlohmann::json::array();
    for (int k = 0; k < 19; ++k) {
      // Children 0, 3, up to 18 are texts, which gives seven texts and twelve images in each
      // panel.
      const bool text = k % 3 == 0;
      nlohmann::json comp = text ? nlohmann::json{{"type", "Text"}, {"text", "Label " + std::to_string(k)}}
                                 : nlohmann::json{{"type", "Image"}, {"color", "#ff8040ff"}};
      // The frame benchmark finds items by this name and calls straight through the result, so
      // both places must change together.
      kids.push_back({{"name", "Item" + std::to_string(p) + "_" + std::to_string(k)},
                      {"pos", {0, k * 16 - 150}},
                      {"rect", {160, 14}},
                      {"components", nlohmann::json::array({comp})}});
    }
    panel["children"] = kids;
    panels.push_back(panel);
  }
  root["children"] = panels;
  return root.dump();
}

// The template text is built here, before a benchmark's timed loop. Declare a Fixture before the
// Scene that is given its registry and services, so that it is destroyed after it.
struct Fixture {
  engine::Registry registry;
  engine::Services services;
  std::string text = BusyTemplate();
  Fixture() {
    engine::Debug::SetEcho(false);
    engine::RegisterEngineTypes(registry);
  }
  // Works from the text in memory, so no file reading is timed. The load problems are collected
  // and then dropped.
  std::shared_ptr<const engine::Template> Parse() {
    std::vector<engine::LoadProblem> problems;
    return engine::Template::Parse(text, "busy.json", registry, nullptr, problems);
  }
};

void BM_FrameOf500ObjectsAnd200Tweens(benchmark::State& state) {
  Fixture f;
  engine::Scene scene(f.registry, f.services);
  engine::GameObject* root = scene.Instantiate(f.Parse());
  // 200 endless tweens on the items: scales, moves and rotations, as idle animations do.
  int started = 0;
  // Each panel gives items 1 to 18, so 200 tweens fill eleven panels (198) and take two items of
  // the twelfth.
  for (int p = 0; p < 25 && started < 200; ++p)
    for (int k = 1; k < 19 && started < 200; ++k, ++started) {
      engine::Transform* t = root->Find("Item" + std::to_string(p) + "_" + std::to_string(k))->transform();
      switch (started % 3) {
        case 0: t->AnimateScale(1.2f, 1.f).SetLoops(-1, engine::LoopType::Yoyo); break;
        case 1: t->AnimateLocalMoveX(40, 2.f).SetLoops(-1, engine::LoopType::Yoyo); break;
        default: t->AnimateLocalRotation({0, 0, 360}, 8.f, engine::RotateMode::FastBeyond360).SetLoops(-1); break;
      }
    }
  // One frame runs untimed, so that work done only on the first frame stays out of the figure.
  scene.Frame(1.0 / 60);
  for (auto _ : state) scene.Frame(1.0 / 60);
  state.counters["objects"] = scene.objectCount();
  state.counters["tweens"] = scene.tweens().activeCount();
}
BENCHMARK(BM_FrameOf500ObjectsAnd200Tweens)->Unit(benchmark::kMicrosecond);

void BM_LoadTemplateOf500Objects(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(f.Parse());
}
BENCHMARK(BM_LoadTemplateOf500Objects)->Unit(benchmark::kMicrosecond);

void BM_LoadAndInstantiateTemplateOf500Objects(benchmark::State& state) {
  Fixture f;
  engine::Scene scene(f.registry, f.services);
  for (auto _ : state) {
    engine::GameObject* root = scene.Instantiate(f.Parse());
    scene.Destroy(root);
    // Destroy leaves the object in place until a frame runs. Without this one the scene would grow
    // with each iteration; its cost is part of the measured time.
    scene.Frame(0);
  }
}
BENCHMARK(BM_LoadAndInstantiateTemplateOf500Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
