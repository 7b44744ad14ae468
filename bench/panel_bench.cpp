// The first opening of each panel in a window (panel_openings.h):
//   PanelOpen/NAME   the slowest frame from the moment the panel shows until it stands still,
//                    drawn with the software renderer as a window draws it (the static layer
//                    too) by a window's painter that drew the screen
//                    after start-up and prepared what the game offered then
//                    (GameHost::ClosedPanels): worst_ms at 1080 x 1920, worst_540_ms at 540 x 960;
//                    rasterised and rasterised_540: pictures and labels rasterised meanwhile
//                    (none when the preparing covered the opening); open_ms and open_540_ms: the
//                    slowest of the last frames, the panel open (a normal frame of it, with
//                    what moves under it); unprepared_worst_ms,
//                    unprepared_worst_540_ms and unprepared_rasterised without the preparing.
// The prepared figures are the median of three fresh painters (the machine is shared: one busy
// moment should not decide them). The iteration time is the open panel drawn again, as any
// frame of it is.
#include "panel_bench.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "panel_openings.h"
#include "platform/sdl/draw_list_renderer.h"
#include "playthrough_session.h"
#include "software_target.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMs = 1000.0;
constexpr int kRuns = 3;

// A frame as a window draws it: the leading items as in `previous` come from the static layer.
double FrameMs(SoftwareTarget& target, sdl::DrawListRenderer& painter, const engine::DrawList& list,
               const engine::DrawList& previous, const sdl::Letterbox& box) {
  const Clock::time_point begin = Clock::now();
  painter.DrawReusingLayer(list, previous, box);
  SDL_RenderFlush(target.renderer());
  const double ms = std::chrono::duration<double>(Clock::now() - begin).count() * kMs;
  painter.EndFrame();
  return ms;
}

struct Opening {
  double worstMs = 0;
  double openMs = 0;    // the slowest of the last frames, the panel open: a normal frame of it
  long rasterised = 0;  // pictures and labels rasterised from the frame the panel shows on
};

// The last frames of a recording show the panel open and still (whatever moves under it goes on).
constexpr size_t kOpenFrames = 40;

// The slowest frame of the panel's first opening in a fresh window.
Opening OpenInAFreshWindow(const PanelOpening& opening, const sdl::Letterbox& box, bool prepare) {
  SoftwareTarget target;
  sdl::DrawListRenderer painter(target.renderer(), LATERAL_ASSET_DIR);
  // The screen after start-up, drawn until it settles, as a window shows it.
  for (int i = 0; i < 30; ++i) FrameMs(target, painter, opening.firstScreen, opening.firstScreen, box);
  if (prepare)
    for (const engine::DrawItem& item : opening.prepared.items) painter.Prepare(item, box);
  Opening out;
  const engine::DrawList* shown = &opening.firstScreen;
  for (size_t i = 0; i < opening.frames.size(); ++i) {
    // As a window: an unchanged picture is not drawn again (unless it is settling).
    if (opening.frames[i] == *shown && !painter.settling()) continue;
    const engine::DrawList& previous = *shown;
    shown = &opening.frames[i];
    const long before = painter.rasterised();
    const double ms = FrameMs(target, painter, opening.frames[i], previous, box);
    if (i < opening.shownAt) continue;
    out.worstMs = std::max(out.worstMs, ms);
    if (i + kOpenFrames >= opening.frames.size()) out.openMs = std::max(out.openMs, ms);
    out.rasterised += painter.rasterised() - before;
  }
  return out;
}

// The median of the worst frames of a few fresh windows, and the rasterisations of the last.
Opening MedianOfRuns(const PanelOpening& opening, const sdl::Letterbox& box, bool prepare, int runs) {
  std::vector<double> worst, open;
  Opening last;
  for (int i = 0; i < runs; ++i) {
    last = OpenInAFreshWindow(opening, box, prepare);
    worst.push_back(last.worstMs);
    open.push_back(last.openMs);
  }
  last.worstMs = Median(worst);
  last.openMs = Median(open);
  return last;
}

void PanelOpen(benchmark::State& state, size_t index) {
  const PanelOpening& opening = PanelOpenings().at(index);
  if (!opening.failure.empty()) {
    state.SkipWithError(opening.failure.c_str());
    return;
  }
  const sdl::Letterbox full(1080, 1920), half(540, 960);
  const Opening prepared = MedianOfRuns(opening, full, true, kRuns);
  const Opening prepared540 = MedianOfRuns(opening, half, true, kRuns);
  // Without preparing (what a window did before it prepared panels): once is enough to compare.
  const Opening unprepared = MedianOfRuns(opening, full, false, 1);
  const Opening unprepared540 = MedianOfRuns(opening, half, false, 1);
  state.counters["worst_ms"] = prepared.worstMs;
  state.counters["worst_540_ms"] = prepared540.worstMs;
  state.counters["open_ms"] = prepared.openMs;
  state.counters["open_540_ms"] = prepared540.openMs;
  state.counters["rasterised"] = static_cast<double>(prepared.rasterised);
  state.counters["rasterised_540"] = static_cast<double>(prepared540.rasterised);
  state.counters["unprepared_worst_ms"] = unprepared.worstMs;
  state.counters["unprepared_worst_540_ms"] = unprepared540.worstMs;
  state.counters["unprepared_rasterised"] = static_cast<double>(unprepared.rasterised);
  // A frame of the open panel, drawn again and again: what any frame of it costs.
  SoftwareTarget target;
  sdl::DrawListRenderer painter(target.renderer(), LATERAL_ASSET_DIR);
  const engine::DrawList& open = opening.frames.back();
  for (int i = 0; i < 30; ++i) {  // until it is drawn as still
    painter.Draw(open, full);
    painter.EndFrame();
  }
  for (auto _ : state) {
    // Drawn whole (the static layer would make it a copy of one texture).
    painter.Draw(open, full);
    SDL_RenderFlush(target.renderer());
    painter.EndFrame();
  }
}

}  // namespace

void RegisterPanelBenchmarks() {
  const std::vector<PanelOpening>& openings = PanelOpenings();
  for (size_t i = 0; i < openings.size(); ++i)
    benchmark::RegisterBenchmark(("PanelOpen/" + openings[i].name).c_str(), PanelOpen, i)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
}
