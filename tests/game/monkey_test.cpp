// Random play on every level: seeded random taps, drags, holds, several fingers, pinches, shakes,
// tilts, orientation changes and presses of the playing screen's own buttons, with the game's
// invariants checked after every frame. A failure names the level and the seed; replay one with
//   LATERAL_MONKEY_LEVEL=12 LATERAL_MONKEY_SEED=1234 test_game --gtest_filter='Monkey*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "core/game_manager.h"
#include "platform/device/player_prefs.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"

namespace {

using lateral::GameManager;

// Builds one test per level file and drives each level with seeded random input. Monkey keeps a
// queue of small actions and runs one per frame: when the queue is empty it plans a new gesture,
// then it performs the front action, lets the host draw a frame and checks the invariants. The
// finger actions go in through the scene's Input, while the checks read the GameManager singleton
// and PlayerPrefs. The host must have started before Monkey plays, and the replay test compares
// two runs by their fingerprints.
std::vector<int> LevelsInAssets() {
  std::vector<int> levels;
  const std::regex name(R"(Level(\d+)\.json)");
  for (const auto& e : std::filesystem::directory_iterator(std::string(LATERAL_ASSET_DIR) + "/Levels")) {
    std::smatch m;
    const std::string file = e.path().filename().string();
    if (std::regex_match(file, m, name)) levels.push_back(std::stoi(m[1]));
  }
  // Directory iteration comes in no fixed order, so sorting keeps the test order stable and makes
  // levels.front() the lowest level.
  std::sort(levels.begin(), levels.end());
  // The variable replaces the whole list without looking for a matching file; text that is not a
  // number becomes level 0 through atoi.
  if (const char* only = std::getenv("LATERAL_MONKEY_LEVEL")) levels = {std::atoi(only)};
  return levels;
}

// One random gesture at a time, spread over frames.
class Monkey {
 public:
  Monkey(GameHost& host, uint64_t seed) : host_(host), rng_(seed) {}

  // Each frame takes one action, and a new gesture is planned only once the queue has run dry, so
  // gestures do not overlap. Play can stop in the middle of a gesture with fingers still down.
  void Play(int frames) {
    for (int f = 0; f < frames; ++f) {
      // Every branch of PlanGesture queues at least one action, which is what makes front() valid
      // on the next line.
      if (pending_.empty()) PlanGesture();
      pending_.front()();
      pending_.erase(pending_.begin());
      host_.Frame();
      CheckInvariants();
      // A failed ASSERT leaves CheckInvariants but not its caller, so Play has to look for the
      // failure itself or it would go on playing a broken game.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

 private:
  engine::Input& input() { return host_.scene().input(); }
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // Somewhere worth touching: the centre of a random object that catches touches, or any point.
  engine::Vec2 Target() {
    // About a quarter of the targets are plain points, so that empty areas and edges are touched
    // too.
    if (Pick(4) == 0) return {Uniform(0, 1080), Uniform(0, 1920)};
    std::vector<engine::GameObject*> order;
    engine::CollectDrawOrder(host_.scene(), order);
    std::vector<engine::GameObject*> touchable;
    for (auto* o : order)
      if (o->transform()->hasRect() && o->GetComponent<engine::Graphic>()) touchable.push_back(o);
    if (touchable.empty()) return {540, 960};
    engine::Vec2 q[4];
    engine::ScreenCorners(*touchable[Pick(static_cast<int>(touchable.size()))], q);
    return (q[0] + q[2]) * 0.5f;
  }

  // A button that is missing or hidden falls back to a random target, so the gesture becomes an
  // ordinary tap instead of being lost.
  engine::Vec2 Named(const char* name) {
    engine::GameObject* o = host_.scene().Find(name);
    if (!o || !o->activeInHierarchy()) return Target();
    engine::Vec2 q[4];
    engine::ScreenCorners(*o, q);
    return (q[0] + q[2]) * 0.5f;
  }

  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) pending_.push_back([] {});
  }

  // Targets are worked out while planning, not while acting, so a gesture does not follow an
  // object that moves in between. The actions capture their values by copy because these locals
  // are gone when they run.
  void PlanGesture() {
    static const char* kButtons[] = {"buttonHint", "buttonOpenSkip", "buttonMap", "buttonSettings", "buttonNext",
                                     "buttonClaim", "buttonCloseHint", "buttonCloseSkip", "buttonSkip",
                                     "buttonCloseMap", "buttonCloseSettings", "buttonWatchVideo"};
    switch (Pick(9)) {
      case 0:
      // Down and up are separate actions so that the game sees a frame with the finger on the
      // screen.
      case 1: {  // tap
        const engine::Vec2 p = Target();
        pending_.push_back([this, p] { input().FingerDown(0, p); });
        pending_.push_back([this] { input().FingerUp(0); });
        break;
      }
      case 2: {  // drag
        const engine::Vec2 from = Target();
        const engine::Vec2 to = Pick(2) ? Target() : from + engine::Vec2{Uniform(-400, 400), Uniform(-400, 400)};
        const int steps = 3 + Pick(20);
        pending_.push_back([this, from] { input().FingerDown(0, from); });
        for (int i = 1; i <= steps; ++i) {
          // The cast avoids integer division, which would give 0 until the last step. With 4 steps
          // the fractions are 0.25, 0.5, 0.75 and 1, so the drag ends on its target.
          const engine::Vec2 p = from + (to - from) * (static_cast<float>(i) / steps);
          pending_.push_back([this, p] { input().FingerMove(0, p); });
        }
        pending_.push_back([this] { input().FingerUp(0); });
        break;
      }
      case 3: {  // hold
        const engine::Vec2 p = Target();
        pending_.push_back([this, p] { input().FingerDown(0, p); });
        Wait(10 + Pick(150));
        pending_.push_back([this] { input().FingerUp(0); });
        break;
      }
      case 4: {  // two or three fingers, pinching
        const engine::Vec2 c = Target();
        const int fingers = 2 + Pick(2);
        const float spread = Uniform(-8, 8);
        pending_.push_back([this, c, fingers] {
          // Offsets are (k - 1) * 60: two fingers sit at -60 and 0, three at -60, 0 and 60.
          for (int k = 0; k < fingers; ++k) input().FingerDown(k, c + engine::Vec2{60.f * (k - 1), 0});
        });
        for (int i = 1; i <= 20; ++i)
          pending_.push_back([this, c, fingers, spread, i] {
            // The gap grows or shrinks by spread per frame. At spread 8 it reaches 220 after 20
            // frames; at -8 it reaches -100, so the outer fingers pass through the centre and
            // change sides.
            for (int k = 0; k < fingers; ++k) input().FingerMove(k, c + engine::Vec2{(60.f + spread * i) * (k - 1), 0});
          });
        pending_.push_back([this, fingers] {
          for (int k = 0; k < fingers; ++k) input().FingerUp(k);
        });
        break;
      }
      case 5: {  // shake or tilt
        const engine::Vec3 g = Pick(2) ? engine::Vec3{Uniform(-3, 3), Uniform(-3, 3), Uniform(-1, 1)}
                                       : engine::Vec3{Uniform(-1, 1), -1, 0};
        pending_.push_back([this, g] { input().SetAcceleration(g); });
        Wait(Pick(30));
        // Acceleration persists until it is set again, so it goes back to rest here or the shake
        // would run on into the following gestures.
        pending_.push_back([this] { input().SetAcceleration(engine::Input::kRestAcceleration); });
        break;
      }
      case 6: {  // turn the phone
        // One turn in three goes to landscape, and the phone stays that way through later gestures
        // until another turn is drawn.
        const auto o = Pick(3) == 0 ? engine::DeviceOrientation::LandscapeLeft : engine::DeviceOrientation::Portrait;
        pending_.push_back([this, o] { input().SetOrientation(o); });
        break;
      }
      case 7: {  // the playing screen's own buttons
        const engine::Vec2 p = Named(kButtons[Pick(static_cast<int>(std::size(kButtons)))]);
        pending_.push_back([this, p] { input().FingerDown(0, p); });
        pending_.push_back([this] { input().FingerUp(0); });
        break;
      }
      default:
        Wait(1 + Pick(40));
    }
  }

  void CheckInvariants() {
    GameManager* gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    const int lamps = lateral::PlayerPrefs::GetInt("PointCounter");
    ASSERT_GE(lamps, 0) << "lamps went negative";
    ASSERT_EQ(lamps % 25, 0) << "lamps " << lamps << " are not a multiple of 25";
    ASSERT_GE(lateral::PlayerPrefs::GetInt("HintCounter"), 0);
    ASSERT_GE(lateral::PlayerPrefs::GetInt("SkipCounter"), 0);
    if (lastReached_ < 0) lastReached_ = gm->LastActiveLevel;  // where this run started
    ASSERT_GE(gm->LastActiveLevel, lastReached_) << "the highest level reached shrank";
    ASSERT_LE(gm->LastActiveLevel, gm->maxLevelCount);
    // lastReached_ is renewed every frame, so this limits the growth within one frame, not over
    // the whole run.
    ASSERT_LE(gm->LastActiveLevel - lastReached_, 1) << "the highest level reached grew by more than one at once";
    lastReached_ = gm->LastActiveLevel;
    ASSERT_LE(gm->finishedReportsOfThisLoad(), 1) << "a level reported its solution twice";
  }

  GameHost& host_;
  std::mt19937_64 rng_;
  std::vector<std::function<void()>> pending_;
  int lastReached_ = -1;
};

class MonkeyTest : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyTest, RandomPlayKeepsTheGameSound) {
  const int level = GetParam();
  // Gives each level its own fixed seed: level 12 gets 1000 + 12 * 7919 = 96028.
  uint64_t seed = 1000 + static_cast<uint64_t>(level) * 7919;
  if (const char* s = std::getenv("LATERAL_MONKEY_SEED")) seed = std::strtoull(s, nullptr, 10);
  SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed) +
               " (replay: LATERAL_MONKEY_LEVEL=" + std::to_string(level) + " LATERAL_MONKEY_SEED=" +
               std::to_string(seed) + ")");
  engine::Debug::SetEcho(false);
  HostOptions options;
  options.assetDir = LATERAL_ASSET_DIR;
  GameHooks hooks;
  InstallGameHooks(hooks);
  GameHost host(options, hooks);
  // The engine's generator is separate from the one in Monkey; both need the seed, and before
  // Start, for a replay to repeat the run.
  engine::Random::InitState(seed);
  ASSERT_TRUE(host.Start(level));
  Monkey(host, seed).Play(900);
  engine::Debug::SetEcho(true);
}

// What a run leaves behind, to compare two runs.
std::string Fingerprint(GameHost& host) {
  GameManager* gm = GameManager::Instance;
  std::string print = std::to_string(gm->CurrentActiveLevel) + "/" + std::to_string(gm->LastActiveLevel) + "/" +
                      std::to_string(lateral::PlayerPrefs::GetInt("PointCounter")) + "/" +
                      std::to_string(lateral::PlayerPrefs::GetInt("HintCounter")) + "/" +
                      std::to_string(host.scene().objectCount()) + ":";
  // Event names are added in order, so two runs that end with equal counters but took different
  // paths still differ.
  for (const auto& e : host.services().analytics->events()) print += e.name + ",";
  return print;
}

TEST(MonkeyReplay, TheSameSeedPlaysTheSameRun) {
  const std::vector<int> levels = LevelsInAssets();
  if (levels.empty()) GTEST_SKIP() << "no levels yet";
  engine::Debug::SetEcho(false);
  std::string prints[2];
  // Each pass builds and destroys its own host, so the second run starts only after the first is
  // torn down; the fingerprint is taken while the host is alive.
  for (std::string& print : prints) {
    HostOptions options;
    options.assetDir = LATERAL_ASSET_DIR;
    GameHooks hooks;
    InstallGameHooks(hooks);
    GameHost host(options, hooks);
    engine::Random::InitState(77);
    ASSERT_TRUE(host.Start(levels.front()));
    Monkey(host, 77).Play(600);
    print = Fingerprint(host);
  }
  EXPECT_EQ(prints[0], prints[1]);
  engine::Debug::SetEcho(true);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, MonkeyTest, ::testing::ValuesIn(LevelsInAssets()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });
// Without this, googletest reports a failure when the level list is empty and the suite gets no
// tests.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MonkeyTest);

}  // namespace
