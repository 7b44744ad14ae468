// What a window rasterises between frames (DrawListRenderer::Prepare), so that a screen's first
// frame costs what any frame costs:
//   - the next screen while the game knows it (the next level, behind the success panel): once
//     through as soon as possible, then round after round on drawn frames, which keeps its
//     textures from being freed until it shows;
//   - at other times the panels the player has not opened yet: once through soon after the start,
//     then a few items each drawn frame, so that a round ends well before an unused texture is
//     freed (TextureCache::kKeepFrames).
// Each call works for at most `budget` seconds of the clock it is given.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/engine/draw_list.h"
#include "platform/sdl/letterbox.h"

namespace sdl {

class DrawListRenderer;

class ScreenPreparer {
 public:
  // Drawn frames a keeping round of the panels takes at most (well inside kKeepFrames).
  static constexpr size_t kKeepingRoundFrames = 300;

  // After a frame (`drawn`: it was drawn). True while a first round is unfinished: the window
  // should come back soon rather than sleep.
  bool Step(DrawListRenderer& painter, const Letterbox& box, const engine::DrawList* upcoming,
            const engine::DrawList* panels, bool drawn, const std::function<double()>& seconds, double budget);

 private:
  size_t upcomingAt_ = 0, panelsAt_ = 0;
  bool upcomingDone_ = false, panelsDone_ = false;  // a first round has ended
};

}  // namespace sdl
