#include "panel_openings.h"

#include <sstream>

#include "app/game_host.h"
#include "app/scenario_runner.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace {

// A panel stands still well within this after it shows: it grows in over 0.3 s (the success
// panel fills its gift bar for 1 s more and brings its buttons back over 0.25 s), and a window
// draws it at its exact size a third of a second after the last change.
constexpr size_t kFramesKept = 120;
constexpr int kMostFramesToWait = 60 * 12;  // for the panel to show after the last line

struct Case {
  const char* name;
  const char* panel;  // the object that shows
  const char* setup;  // a fresh game up to its first frame: the window prepares from here
  const char* lead;   // what the player does before (nothing recorded)
  const char* open;   // what opens the panel (recorded from here)
};

// The way each panel first opens in a fresh game, as in the scenarios of tests/scenarios.
const Case kCases[] = {
    {"hint", "panelHint", "start\n", "", "tap buttonHint\n"},
    {"skip", "PanelSkip", "start\n", "", "tap buttonOpenSkip\n"},
    {"video-offer", "panelVideoWatch", "set LevelCounter 1\nset PointCounter 0\nstart\n", "wait 2\n", "tap buttonHint\n"},
    {"no-connection", "panelNoConnection", "set LevelCounter 1\nset PointCounter 0\nnetwork off\nstart\n", "tap buttonHint\nwait 0.5\n",
     "tap buttonWatchVideo\n"},
    {"settings", "panelSettings", "start\n", "", "tap buttonSettings\n"},
    {"level-map", "panelMap", "start\n", "", "tap buttonMap\n"},
    {"evidence", "panelEvidence", "start level 6\n", "", "tap RightAnswer\n"},
    {"success", "panelFinish", "start level 1\n", "", "tap RightAnswer\n"},
    {"wheel", "panelWheel", "set LevelCounter 7\nset PointCounter 100\nstart\n", "",
     "tap Hidden1\ntap Hidden2\ntap Hidden3\ntap Hidden4\n"},
    {"gift", "getGiftPanel", "set LevelCounter 1\nset PointCounter 100\nset LAST_PROGRESS_AMOUNT 98.0\nstart\n",
     "tap RightAnswer\nexpect active openGiftButton within 6\nwait 0.5\n", "tap openGiftButton\n"},
};

PanelOpening Record(const Case& c) {
  PanelOpening out;
  out.name = c.name;
  engine::Random::InitState(7);
  HostOptions options;
  options.headless = true;
  options.assetDir = LATERAL_ASSET_DIR;
  GameHooks hooks;
  InstallGameHooks(hooks);
  GameHost host(options, hooks);
  std::ostringstream log;
  ScenarioRunner runner(host, log);
  runner.SetSkipScreenshots(true);

  bool recording = false, shown = false;
  const auto enough = [&] { return shown && out.frames.size() >= out.shownAt + kFramesKept; };
  runner.SetFrameRunner([&](double dt) {
    host.Frame(dt);
    if (!recording || enough()) return;
    out.frames.emplace_back();
    engine::BuildDrawList(host.scene(), out.frames.back());
    const engine::GameObject* panel = runner.FindObject(c.panel);
    if (!shown && panel && panel->activeInHierarchy()) {
      shown = true;
      out.shownAt = out.frames.size() - 1;
    }
  });

  const std::string where = std::string("first opening of the ") + c.name + " panel";
  if (runner.RunText(c.setup, where + " (setup)", LATERAL_TEST_DIR) != 0) {
    out.failure = where + ": " + log.str();
    return out;
  }
  engine::BuildDrawList(host.scene(), out.firstScreen);
  if (const engine::DrawList* panels = host.ClosedPanels()) out.prepared = *panels;
  runner.SetPlayingOn(true);
  if (runner.RunText(c.lead, where + " (before)", LATERAL_TEST_DIR) != 0) {
    out.failure = where + ": " + log.str();
    return out;
  }
  recording = true;
  if (runner.RunText(c.open, where, LATERAL_TEST_DIR) != 0) {
    out.failure = where + ": " + log.str();
    return out;
  }
  for (int waited = 0; !enough() && waited < kMostFramesToWait; ++waited) runner.RunFrames(1);
  if (!shown) out.failure = where + ": " + c.panel + " never showed";
  return out;
}

}  // namespace

const std::vector<PanelOpening>& PanelOpenings() {
  static const std::vector<PanelOpening> openings = [] {
    engine::Debug::SetEcho(false);
    std::vector<PanelOpening> all;
    for (const Case& c : kCases) all.push_back(Record(c));
    return all;
  }();
  return openings;
}
