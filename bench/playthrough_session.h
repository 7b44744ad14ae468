// The benchmarks' workload: one whole-game playthrough (app/playthrough.h) in this process, with
// every simulated frame timed and put down to the level and phase it belongs to, each level's
// first drawn screen kept for the drawing benchmark, and the process's memory noted after each
// level. The session is played once, level by level as the benchmarks ask for them.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/playthrough.h"
#include "app/scenario_runner.h"
#include "platform/engine/draw_list.h"

struct MemorySample {
  double rssMiB = 0;       // resident set size now
  double peakRssMiB = 0;   // the process's peak so far
  double heapMiB = 0;      // bytes handed out by malloc and not freed
};
MemorySample SampleMemory();

class PlaythroughSession {
 public:
  struct Level {
    std::vector<double> solvingFrames;  // seconds per simulated frame while the solution plays
    engine::DrawList firstScreen;       // the level's screen as its solution starts
    engine::DrawList upcoming;          // what a window prepares of it behind the last level's panel
    engine::DrawList leaving;           // the last frame of its success panel before the player goes on
    MemorySample after;                 // once the level is done (before continuing)
  };

  static PlaythroughSession& Get();

  int lastLevel() const { return lastLevel_; }
  int maxLevelCount() const { return maxLevelCount_; }
  // Plays on up to and including `level`; false (with failure()) when the playthrough broke.
  bool PlayUntil(int level);
  const Level& level(int n) const { return levels_.at(n); }
  const std::vector<double>& panelFrames() const { return panelFrames_; }
  const std::string& failure() const { return failure_; }
  GameHost& host() { return host_; }

 private:
  PlaythroughSession();
  void TimedFrame(double dt);

  GameHost host_;
  std::ostringstream log_;
  ScenarioRunner runner_;
  std::unique_ptr<Playthrough> play_;
  std::map<int, Level> levels_;
  std::vector<double> panelFrames_;  // success panels, wheels and gifts, all levels
  int lastLevel_ = 0;
  int maxLevelCount_ = 0;
  int played_ = 0;
  bool started_ = false;
  std::string failure_;
};

// The median and the largest of a list of durations (seconds); 0 for an empty list.
double Median(std::vector<double> values);
double Largest(const std::vector<double>& values);
