// The first opening of each panel, as a player meets it: a fresh game (its own headless host)
// plays up to the moment the panel opens, and every frame from there until it stands still is
// kept as a draw list, with the screen before it and what the window would have prepared by then
// (GameHost::ClosedPanels, made after the first frame). Recorded once, before the playthrough
// starts, because the game's managers are shared instances: one game at a time.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/draw_list.h"

struct PanelOpening {
  std::string name;                     // "hint", "skip", "video-offer", ...
  engine::DrawList firstScreen;         // the screen after start-up, where the window prepared
  engine::DrawList prepared;            // the closed panels, as the window prepares them
  // Every frame from the player's action on (the success panel comes a second and a half after
  // the right answer), until the panel has stood still for a while; the panel shows from
  // frames[shownAt] on.
  std::vector<engine::DrawList> frames;
  size_t shownAt = 0;
  std::string failure;                  // why it could not be recorded; empty when it was
};

// Every panel's first opening (recorded on the first call).
const std::vector<PanelOpening>& PanelOpenings();
