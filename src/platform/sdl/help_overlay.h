// The help card the H key shows over the game: the desktop's stand-ins for touch and sensors.
#pragma once

#include <vector>

#include "platform/engine/draw_list.h"

namespace sdl {

// The card's items, in reference coordinates, to draw on top of a frame.
std::vector<engine::DrawItem> HelpOverlayItems();

}  // namespace sdl
