/*
 * Plays the game once in this process and keeps what the benchmarks later report. PlayUntil moves
 * the playthrough on only as far as the level asked for, and the runner sends each simulated frame
 * through TimedFrame, which times it and files it by phase. Two observers add the draw lists and
 * memory samples at the points where a level loads and its panel opens. The first failure is kept
 * and ends all further play.
 */
#include "playthrough_session.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "core/game_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
const std::string kSolutions = std::string(LATERAL_TEST_DIR) + "/scenarios/levels";

HostOptions BenchHostOptions() {
  HostOptions o;
  o.headless = true;
  o.assetDir = LATERAL_ASSET_DIR;
  return o;
}

GameHooks BenchHooks() {
  GameHooks hooks;
  InstallGameHooks(hooks);
  return hooks;
}

// "VmRSS:    123456 kB" from /proc/self/status.
double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  // The text after the six characters of the label starts with blanks, which stod skips, and it
  // stops at the unit: 123456 kB gives 120.56 MiB. The result is 0 if the line is not found.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

}  // namespace

MemorySample SampleMemory() {
  MemorySample m;
  m.rssMiB = ResidentMiB();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  m.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped on their own and counted apart from the arenas, so both figures are
  // added.
  m.heapMiB = static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB;
  return m;
}

// Takes a copy because nth_element reorders it. An even count gives the upper middle value, not an
// average: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const size_t mid = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid), values.end());
  return values[mid];
}

double Largest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

PlaythroughSession& PlaythroughSession::Get() {
  static PlaythroughSession session;
  return session;
}

PlaythroughSession::PlaythroughSession() : host_(BenchHostOptions(), BenchHooks()), runner_(host_, log_) {
  engine::Debug::SetEcho(false);
  engine::Random::InitState(7);
  lastLevel_ = Playthrough::ContiguousLevels(std::string(LATERAL_ASSET_DIR) + "/Levels", kSolutions);
  // TimedFrame reads play_, so no frame may run before play_ is set below.
  runner_.SetFrameRunner([this](double dt) { TimedFrame(dt); });
  Playthrough::Observers watch;
  watch.levelLoaded = [this](int level) {
    engine::BuildDrawList(host_.scene(), levels_[level].firstScreen);
  };
  watch.panelOpen = [this](int level) {
    levels_[level].after = SampleMemory();
    // This creates the next level's entry before that level is played, so played_, not the map,
    // tells how far the game has come.
    if (const engine::DrawList* next = host_.UpcomingScreen()) levels_[level + 1].upcoming = *next;
  };
  play_ = std::make_unique<Playthrough>(runner_, kSolutions, watch);
}

void PlaythroughSession::TimedFrame(double dt) {
  // Only the host's frame is timed; the draw list below is built after the clock is read.
  const auto begin = std::chrono::steady_clock::now();
  host_.Frame(dt);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  switch (play_->phase()) {
    case Playthrough::Phase::Solving: levels_[play_->level()].solvingFrames.push_back(seconds); break;
    case Playthrough::Phase::SuccessPanel: panelFrames_.push_back(seconds); break;
    case Playthrough::Phase::Starting: break;
  }
  // While the next level is known the success panel waits for the player: what shows then is
  // what a window shows while it prepares the next level.
  if (play_->phase() == Playthrough::Phase::SuccessPanel && host_.UpcomingScreen())
    engine::BuildDrawList(host_.scene(), levels_[play_->level()].leaving);
}

bool PlaythroughSession::PlayUntil(int level) {
  if (!failure_.empty()) return false;
  if (!started_) {
    started_ = true;
    if (!play_->Start()) {
      failure_ = play_->failure() + "\n" + log_.str();
      return false;
    }
    // Without a game manager the count falls back to lastLevel_, which makes the flag passed to
    // PlayLevel true for the last level too.
    maxLevelCount_ = lateral::GameManager::Instance ? lateral::GameManager::Instance->maxLevelCount : lastLevel_;
  }
  // Resumes after the last finished level: with 3 played, asking for 5 plays 4 and 5, and asking
  // for 2 plays nothing.
  while (played_ < level && played_ < lastLevel_) {
    const int n = played_ + 1;
    if (!play_->PlayLevel(n, n < lastLevel_ || lastLevel_ == maxLevelCount_)) {
      const std::string log = log_.str();
      // Keeps only the end of a long log: of 5000 characters, those from 3000 on.
      failure_ = play_->failure() + "\n" + log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
      return false;
    }
    played_ = n;
  }
  return played_ >= level;
}
