/*
 * Spreads the rasterising of coming pictures over calls to Step, each stopping once the clock
 * passes its budget. An upcoming screen takes the whole call; otherwise the panels get their first
 * round and then a slow repeat on drawn frames. The At_ counters carry the position between calls
 * and the Done_ flags stay set through later rounds.
 */
#include "platform/sdl/screen_preparer.h"

#include <algorithm>

#include "platform/sdl/draw_list_renderer.h"

namespace sdl {

bool ScreenPreparer::Step(DrawListRenderer& painter, const Letterbox& box, const engine::DrawList* upcoming,
                          const engine::DrawList* panels, bool drawn, const std::function<double()>& seconds,
                          double budget) {
  const double until = seconds() + budget;
  if (upcoming) {
    // The panels wait: the next screen comes first.
    const std::vector<engine::DrawItem>& items = upcoming->items;
    if (upcomingDone_ && !drawn) return false;
    if (upcomingAt_ >= items.size()) upcomingAt_ = 0;
    while (upcomingAt_ < items.size() && seconds() < until) painter.Prepare(items[upcomingAt_++], box);
    if (upcomingAt_ >= items.size()) upcomingDone_ = true;
    return !upcomingDone_;
  }
  // Lets the next upcoming screen start with a full first round.
  upcomingAt_ = 0;
  upcomingDone_ = false;
  if (!panels || panels->items.empty()) return false;
  const std::vector<engine::DrawItem>& items = panels->items;
  if (panelsAt_ >= items.size()) {
    panelsAt_ = 0;
    panelsDone_ = true;
  }
  if (!panelsDone_) {
    while (panelsAt_ < items.size() && seconds() < until) painter.Prepare(items[panelsAt_++], box);
    if (panelsAt_ >= items.size()) panelsDone_ = true;
    return !panelsDone_;
  }
  if (!drawn) return false;
  // Keeping: a handful of items a drawn frame (textures in the cache cost a look-up each).
  const size_t perFrame = items.size() / kKeepingRoundFrames + 1;
  // 650 items make 3 a frame, so a round takes 217 drawn frames.
  for (size_t n = 0; n < perFrame && seconds() < until; ++n) {
    if (panelsAt_ >= items.size()) panelsAt_ = 0;
    painter.Prepare(items[panelsAt_++], box);
  }
  return false;
}

}  // namespace sdl
