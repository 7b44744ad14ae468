// Per-level benchmarks on the whole-game playthrough (playthrough_session.h):
//   Simulate/LevelN   the simulated frames while level N's solution plays: median and worst (ms)
//   Simulate/Panels   the frames of every success panel, wheel and gift on the way
//   Memory            peak resident memory over the playthrough, and memory after the first and
//                     the last level (growth between them would be a leak across level loads)
//   Load/LevelN       reading level N's template from its file, checking it and instantiating it
//                     under the game area (a fresh template library each time: nothing cached)
// Loads and draws run three times and report their median (the machine is shared: one busy
// moment should not decide a level's figure).
//   Draw/LevelN       drawing level N's first screen at 1080 x 1920 with the software renderer,
//                     its pictures and labels already in the texture cache (the steady state,
//                     from the third frame on); first_ms is the level's first frame, when what
//                     is new in it is rasterised (one painter serves every level, as in a window);
//                     prepared_first_ms and prepared_first_540_ms are the first frame in a window
//                     that prepared the level behind the last one's success panel, at 1080 x 1920
//                     and at 540 x 960 (the median of three such windows)
#include "playthrough_bench.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "core/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/template.h"
#include "platform/sdl/draw_list_renderer.h"
#include "playthrough_session.h"
#include "software_target.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMs = 1000.0;

double SecondsSince(Clock::time_point begin) {
  return std::chrono::duration<double>(Clock::now() - begin).count();
}

bool Reach(benchmark::State& state, int level) {
  PlaythroughSession& session = PlaythroughSession::Get();
  if (session.PlayUntil(level)) return true;
  state.SkipWithError(session.failure().c_str());
  return false;
}

// The frames' total as the iteration's time, their median and worst as counters.
void ReportFrames(benchmark::State& state, const std::vector<double>& frames) {
  double total = 0;
  for (double f : frames) total += f;
  state.SetIterationTime(total);
  state.counters["median_ms"] = Median(frames) * kMs;
  state.counters["worst_ms"] = Largest(frames) * kMs;
  state.counters["frames"] = static_cast<double>(frames.size());
}

void Simulate(benchmark::State& state, int level) {
  for (auto _ : state) {
    if (!Reach(state, level)) return;
    ReportFrames(state, PlaythroughSession::Get().level(level).solvingFrames);
  }
}

void SimulatePanels(benchmark::State& state) {
  PlaythroughSession& session = PlaythroughSession::Get();
  for (auto _ : state) {
    if (!Reach(state, session.lastLevel())) return;
    ReportFrames(state, session.panelFrames());
  }
}

void Memory(benchmark::State& state) {
  PlaythroughSession& session = PlaythroughSession::Get();
  for (auto _ : state) {
    if (!Reach(state, session.lastLevel())) return;
    const MemorySample first = session.level(1).after, last = session.level(session.lastLevel()).after;
    const MemorySample now = SampleMemory();
    state.SetIterationTime(1e-9);
    state.counters["peak_rss_mib"] = now.peakRssMiB;
    state.counters["first_rss_mib"] = first.rssMiB;
    state.counters["last_rss_mib"] = last.rssMiB;
    state.counters["rss_growth_pct"] = first.rssMiB > 0 ? (last.rssMiB / first.rssMiB - 1) * 100 : 0;
    state.counters["first_heap_mib"] = first.heapMiB;
    state.counters["last_heap_mib"] = last.heapMiB;
    state.counters["heap_growth_pct"] = first.heapMiB > 0 ? (last.heapMiB / first.heapMiB - 1) * 100 : 0;
    state.counters["levels"] = session.lastLevel();
  }
}

void Load(benchmark::State& state, int level) {
  PlaythroughSession& session = PlaythroughSession::Get();
  if (!Reach(state, session.lastLevel())) return;  // loads go into the finished game's scene
  GameHost& host = session.host();
  lateral::GameManager* game = lateral::GameManager::Instance;
  engine::GameObject* gameArea = game ? game->gameArea.get() : nullptr;
  const std::string path = "Levels/Level" + std::to_string(level);
  double parseTotal = 0, instantiateTotal = 0;
  for (auto _ : state) {
    const Clock::time_point begin = Clock::now();
    engine::TemplateLibrary library(host.options().assetDir, host.registry(), &host.assetNames());
    std::string error;
    const auto tmpl = library.Load(path, &error);
    const double parsed = SecondsSince(begin);
    if (!tmpl) {
      state.SkipWithError(error.c_str());
      return;
    }
    const Clock::time_point made = Clock::now();
    engine::GameObject* root = host.scene().Instantiate(tmpl, gameArea);
    const double instantiated = SecondsSince(made);
    state.SetIterationTime(parsed + instantiated);
    parseTotal += parsed;
    instantiateTotal += instantiated;
    host.scene().Destroy(root);
    host.Frame(0);  // removes it
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["parse_ms"] = parseTotal / n * kMs;
  state.counters["instantiate_ms"] = instantiateTotal / n * kMs;
}

// One painter for every level, as the window keeps one: the main screen's pictures stay cached
// and a level's first frame rasterises what is new in it.
struct Painter {
  SoftwareTarget target;
  sdl::DrawListRenderer renderer{target.renderer(), LATERAL_ASSET_DIR};
  std::map<int, double> firstFrameMs;
  std::map<int, double> preparedMs, prepared540Ms;  // see PreparedFirstFrameMs
};

// A window's first frame of `level`, after the window prepared what it could (see
// DrawListRenderer::Prepare) while the level before was finishing.
double PreparedFirstFrameMs(Painter& painter, int level, const sdl::Letterbox& box) {
  const PlaythroughSession::Level& figures = PlaythroughSession::Get().level(level);
  // The level before was on screen while this one was prepared, then its success panel.
  const PlaythroughSession::Level& before = PlaythroughSession::Get().level(level - 1);
  for (const engine::DrawList* screen : {&before.firstScreen, &before.leaving}) {
    painter.renderer.Draw(*screen, box);
    painter.renderer.EndFrame();
  }
  for (const engine::DrawItem& item : figures.upcoming.items) painter.renderer.Prepare(item, box);
  const Clock::time_point start = Clock::now();
  painter.renderer.Draw(figures.firstScreen, box);
  SDL_RenderFlush(painter.target.renderer());
  const double ms = SecondsSince(start) * kMs;
  painter.renderer.EndFrame();
  return ms;
}

void Draw(benchmark::State& state, int level) {
  if (!Reach(state, level)) return;
  static Painter painter;
  const engine::DrawList& list = PlaythroughSession::Get().level(level).firstScreen;
  const sdl::Letterbox box(1080, 1920);
  auto frame = [&] {
    painter.renderer.Draw(list, box);
    SDL_RenderFlush(painter.target.renderer());
    painter.renderer.EndFrame();
  };
  if (!painter.firstFrameMs.count(level)) {
    const Clock::time_point cold = Clock::now();
    frame();
    painter.firstFrameMs[level] = SecondsSince(cold) * kMs;
    frame();  // the second frame settles what the first drew while it may have been changing size
    if (level > 1) {
      // Three windows go through the game side by side: the median of their first frames counts.
      static Painter prepared[3], prepared540[3];
      std::vector<double> full, half;
      for (int i = 0; i < 3; ++i) {
        full.push_back(PreparedFirstFrameMs(prepared[i], level, box));
        half.push_back(PreparedFirstFrameMs(prepared540[i], level, sdl::Letterbox(540, 960)));
      }
      painter.preparedMs[level] = Median(full);
      painter.prepared540Ms[level] = Median(half);
    }
  }
  for (auto _ : state) frame();
  state.counters["first_ms"] = painter.firstFrameMs[level];
  if (level > 1) {  // level 1 is the start-up's first screen, with nothing before it
    state.counters["prepared_first_ms"] = painter.preparedMs[level];
    state.counters["prepared_first_540_ms"] = painter.prepared540Ms[level];
  }
  state.counters["items"] = static_cast<double>(list.items.size());
}

}  // namespace

void RegisterPlaythroughBenchmarks() {
  const int last = PlaythroughSession::Get().lastLevel();
  for (int n = 1; n <= last; ++n)
    benchmark::RegisterBenchmark(("Simulate/Level" + std::to_string(n)).c_str(), Simulate, n)
        ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Simulate/Panels", SimulatePanels)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Memory", Memory)->Iterations(1)->UseManualTime();
  for (int n = 1; n <= last; ++n)
    benchmark::RegisterBenchmark(("Load/Level" + std::to_string(n)).c_str(), Load, n)
        ->UseManualTime()
        ->MinTime(0.05)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
  for (int n = 1; n <= last; ++n)
    benchmark::RegisterBenchmark(("Draw/Level" + std::to_string(n)).c_str(), Draw, n)
        ->MinTime(0.1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}
