/*
 * Plays levels by feeding short scenario texts and the solution files to one ScenarioRunner, then
 * looking up objects in the scene to decide which text comes next. Start has to succeed first,
 * since it loads level 1; PlayLevel then solves the loaded level, deals with the wheel, then the
 * gift or the claim, and continues if asked. Observers are called between two texts, when the step
 * they report has just been confirmed or waited out. The first text that fails ends the run: false
 * travels up through the callers and failure_ keeps the step's name.
 */
#include "app/playthrough.h"

#include <filesystem>
#include <utility>

#include "app/game_host.h"
#include "app/scenario_runner.h"
#include "platform/engine/game_object.h"
#include "platform/headless/recording_audio.h"

namespace fs = std::filesystem;

namespace {

// What the player does on the success panel, as scenario lines. The times follow the screens:
// the panel grows in over 0.3 s, the gift bar fills for 1 s and the buttons pop back over 0.25 s;
// a rewarded video plays 5 s and the wheel turns 4 s; the gift box pays 1 s after its panel opens;
// the claimed lamps show for 2 s over the top of the screen.
constexpr const char* kPanelOpen =
    "expect active panelFinish within 6\n"
    "expect state Finish\n";
// Outlasts the sequence above: 0.3 s to grow in, 1 s of gift bar and 0.25 s for the buttons make
// 1.55 s.
constexpr const char* kButtonsBack = "wait 1.6\n";
// The video and the turn take 5 + 4 = 9 s, so the limit of 12 s leaves room for the steps between
// them.
constexpr const char* kSpin =
    "wait 0.5\n"
    "tap buttonSpin\n"
    "expect wheel-landed within 12\n";
// Longer than the 1 s the box takes to pay, so an observer called after this wait sees the new
// balance.
constexpr const char* kGiftBoxOpens = "wait 1.3\n";
constexpr const char* kCloseGiftBox =
    "tap buttonCloseGift\n"
    "expect inactive getGiftPanel within 1.5\n";
constexpr const char* kCloseWheel =
    "wait 0.4\n"
    "tap buttonWheelNoThanks\n"
    "expect inactive panelWheel within 1\n";
constexpr const char* kOpenGift =
    "tap openGiftButton\n"
    "expect active getGiftPanel within 6\n";
// The button goes dead once the 5 s video has paid, hence 6 s; the lamps shown for 2 s then get 3
// s to disappear.
constexpr const char* kClaim =
    "tap buttonClaim\n"
    "expect not-interactable buttonClaim within 6\n"
    "expect inactive videoLampShowcase within 3\n";
constexpr const char* kContinue =
    "wait 0.3\n"
    "tap buttonNext\n"
    "expect state Playing\n"
    "wait 0.4\n"
    "expect inactive panelFinish\n";

// Gives the path without an extension, such as DIR/Level7; callers add .json or .scenario.
std::string LevelFile(const std::string& dir, int level) {
  return (fs::path(dir) / ("Level" + std::to_string(level))).string();
}

}  // namespace

// Both switches act on the caller's runner, which is held by reference and has to outlive this
// object. They are not reset when the playthrough ends.
Playthrough::Playthrough(ScenarioRunner& runner, std::string solutionDir, Observers observers)
    : runner_(runner), solutionDir_(std::move(solutionDir)), observers_(std::move(observers)) {
  runner_.SetPlayingOn(true);
  runner_.SetSkipScreenshots(true);
}

// Counts up to the first gap: levels 1, 2 and 4 give 2. The error_code overload makes an
// unreadable or absent folder count as a missing file instead of throwing.
int Playthrough::ContiguousLevels(const std::string& levelDir, const std::string& solutionDir) {
  int n = 0;
  std::error_code ec;
  while (fs::is_regular_file(LevelFile(levelDir, n + 1) + ".json", ec) &&
         (solutionDir.empty() || fs::is_regular_file(LevelFile(solutionDir, n + 1) + ".scenario", ec)))
    ++n;
  return n;
}

// `what` appears only in messages, together with level_, so level_ has to be set before the call.
bool Playthrough::Run(const std::string& lines, const std::string& what) {
  const std::string name = "playthrough, level " + std::to_string(level_) + " (" + what + ")";
  if (runner_.RunText(lines, name, solutionDir_) == 0) return true;
  failure_ = name + " failed: see the runner's output";
  return false;
}

// An object that cannot be found counts as inactive, so optional panels need no separate check.
bool Playthrough::Active(const char* name) {
  const engine::GameObject* o = runner_.FindObject(name);
  return o && o->activeInHierarchy();
}

bool Playthrough::Start() {
  phase_ = Phase::Starting;
  level_ = 1;
  // Playing on skips a `start` line, and this text depends on its own. The switch goes back on
  // even after a failure, ready for the solutions.
  runner_.SetPlayingOn(false);
  const bool ok = Run("start\nexpect level 1\nwait 0.2\n", "fresh install");
  runner_.SetPlayingOn(true);
  return ok;
}

// Whether the prize is a gift box is looked up once, right after the wheel lands. In that case the
// payment is reported only after the box has had time to pay, and the box must be closed before
// the wheel's own button can be tapped.
bool Playthrough::SpinTheWheel() {
  if (!Run(kSpin, "wheel spin")) return false;
  const bool giftBox = Active("getGiftPanel");
  if (giftBox && !Run(kGiftBoxOpens, "wheel gift box")) return false;
  if (observers_.wheelPaid) observers_.wheelPaid(level_);
  if (giftBox && !Run(kCloseGiftBox, "wheel gift box")) return false;
  return Run(kCloseWheel, "closing the wheel");
}

bool Playthrough::TakeTheGift() {
  if (!Run(kOpenGift, "progress gift") || !Run(kGiftBoxOpens, "progress gift")) return false;
  if (observers_.giftPaid) observers_.giftPaid(level_);
  return Run(kCloseGiftBox, "progress gift");
}

// Expects `level` to be loaded already, by Start or by the previous call's continue. The phase
// changes only once the solution has run through, so frames spent solving are not counted to the
// panel.
bool Playthrough::PlayLevel(int level, bool continueAfter) {
  level_ = level;
  phase_ = Phase::Solving;
  if (observers_.levelLoaded) observers_.levelLoaded(level);
  const std::string solution = LevelFile(solutionDir_, level) + ".scenario";
  if (runner_.RunFile(solution) != 0) {
    failure_ = "level " + std::to_string(level) + ": its solution " + solution + " failed: see the runner's output";
    return false;
  }
  phase_ = Phase::SuccessPanel;
  if (!Run(kPanelOpen, "success panel")) return false;
  if (observers_.panelOpen) observers_.panelOpen(level);
  if (Active("panelWheel") && !SpinTheWheel()) return false;
  // Has to come before the gift check: the bar must have filled and the buttons returned before
  // openGiftButton shows which branch applies.
  if (!Run(kButtonsBack, "success panel")) return false;
  if (Active("openGiftButton")) {
    if (!TakeTheGift()) return false;
  } else {
    if (!Run(kClaim, "claim")) return false;
    if (observers_.claimed) observers_.claimed(level);
  }
  if (!continueAfter) return true;
  // The next solution's sound checks ask what its own level played, as after a fresh start.
  GameHost& host = runner_.host();
  // Cleared before kContinue runs, so that whatever is recorded while the next level loads is kept
  // for its solution.
  if (host.hooks().forgetRecords) host.hooks().forgetRecords();
  if (headless::RecordingAudio* audio = host.recordingAudio()) audio->ForgetEffects();
  if (!Run(kContinue, "continue")) return false;
  if (observers_.levelLeft) observers_.levelLeft(level);
  return true;
}

// With last = 5 of 100 levels, 1 to 4 continue and 5 stops on its success panel. With last = 100
// of 100, level 100 continues too, which covers the end of the game.
bool Playthrough::PlayLevels(int last, int maxLevelCount) {
  for (int level = 1; level <= last; ++level)
    if (!PlayLevel(level, level < last || last == maxLevelCount)) return false;
  return true;
}
