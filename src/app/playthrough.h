// The whole game played as a player plays it: a fresh install, then every level in order with its
// solution (tests/scenarios/levels/LevelN.scenario, played on without its `start` line), and on
// each success panel what a player does there:
//
//   the lucky wheel is open (after levels 7, 14, ...)   spin it (a video), wait for the prize; a
//                                                       gift-box prize: wait for the box, close it;
//                                                       then close the wheel
//   the progress gift is offered (bar full)             open it (a video), wait for the box to pay,
//                                                       close the gift panel
//   otherwise                                           claim the 75 lamps (a video)
//   then                                                continue (the next level, or the last one
//                                                       again at the end of the game)
//
// Everything goes through the scenario runner, so every touch takes a player's way; observers let
// a test check the rules at each step and a benchmark time the frames of each phase.
#pragma once

#include <functional>
#include <string>

class ScenarioRunner;

class Playthrough {
 public:
  enum class Phase { Starting, Solving, SuccessPanel };
  struct Observers {
    std::function<void(int level)> levelLoaded;  // the level is loaded; its solution comes next
    std::function<void(int level)> panelOpen;    // solved: the success panel is open
    std::function<void(int level)> wheelPaid;    // the wheel's spin has ended and its prize is paid
    std::function<void(int level)> giftPaid;     // the progress gift's box has paid
    std::function<void(int level)> claimed;      // the 75-lamp claim has been paid
    std::function<void(int level)> levelLeft;   // continued from the success panel
  };

  // `solutionDir` holds LevelN.scenario for every level played.
  Playthrough(ScenarioRunner& runner, std::string solutionDir, Observers observers = {});

  // N when Level1.json ... LevelN.json all exist in `levelDir` (0 without Level1); with a
  // `solutionDir`, each level needs its LevelN.scenario there too.
  static int ContiguousLevels(const std::string& levelDir, const std::string& solutionDir = "");

  // Starts the game from a fresh install (level 1 loads). False on failure (see failure()).
  bool Start();
  // Plays the level now loaded with its solution and goes through its success panel; continues
  // to the next level when `continueAfter` (at the last level of the game, that is the same one).
  bool PlayLevel(int level, bool continueAfter);
  // After Start(): every level from 1 to `last`, continuing after each but the last unless `last`
  // is the game's final level (`maxLevelCount`). False on the first failure.
  bool PlayLevels(int last, int maxLevelCount);

  Phase phase() const { return phase_; }
  int level() const { return level_; }
  // The runner's report of what went wrong ("FILE:LINE: expected ..., got ..."), empty when fine.
  const std::string& failure() const { return failure_; }

 private:
  bool Run(const std::string& lines, const std::string& what);
  bool Active(const char* name);
  bool SpinTheWheel();
  bool TakeTheGift();

  ScenarioRunner& runner_;
  std::string solutionDir_;
  Observers observers_;
  Phase phase_ = Phase::Starting;
  int level_ = 0;
  std::string failure_;
};
