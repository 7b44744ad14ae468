// Playing scenario scripts: how commands turn into frames and finger events, how `expect ...
// within` waits, where objects are looked up, and what the runner prints and returns.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/scenario_runner.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace {

const std::string kFixture = std::string(LATERAL_TEST_DIR) + "/fixtures/input_fixture.json";

// Writes down the touch list every frame: "B100,100" for a touch that began at (100, 100), M
// moved, S stationary, E ended; touches of one frame joined by spaces.
struct TouchLog : engine::Component {
  // One entry for each Update; a frame without touches adds an empty string, so the positions in
  // the list are frames counted from when the recorder was added.
  std::vector<std::string> frames;
  void Update() override {
    std::string f;
    for (const engine::Touch& t : scene().input().touches()) {
      // The letter is picked by the phase's numeric value, so began, moved, stationary and ended
      // must keep the values 0 to 3 in that order.
      const char phase = "BMSE"[static_cast<int>(t.phase)];
      // The cast drops the fraction, so 130.9 would be logged as 130.
      f += (f.empty() ? "" : " ") + std::string(1, phase) + std::to_string(static_cast<int>(t.position.x)) + "," +
           std::to_string(static_cast<int>(t.position.y));
    }
    frames.push_back(f);
  }
};

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  // The scene file is set here, before a script's start command loads it.
  ScenarioRunnerTest() {
    engine::Debug::SetEcho(false);
    host.SetSceneFile(kFixture);
  }
  ~ScenarioRunnerTest() override { engine::Debug::SetEcho(true); }

  static HostOptions Options() {
    HostOptions o;
    o.assetDir = LATERAL_ASSET_DIR;
    return o;
  }
  // "t.scenario" is the name the messages begin with, and file names in the script are looked up
  // in the fixtures directory.
  int Run(const std::string& text) { return runner.RunText(text, "t.scenario", LATERAL_TEST_DIR "/fixtures"); }
  // Adds the touch recorder once the game runs (as the first command of the script).
  void RecordTouches() {
    // The empty pattern means that the command takes no arguments. Until a script runs it, log
    // stays null; frames played earlier, such as the one start plays, are not in the list.
    runner.AddCommand("record-touches", "", [this](ScenarioRunner& r, const ScenarioStep&) {
      engine::GameObject* o = r.scene().CreateObject("TouchLog");
      log = o->AddComponent<TouchLog>();
      // The component is added after the scene was loaded, so it is initialised by hand.
      r.scene().InitializeComponent(log);
    });
  }
  double GameTime() { return host.scene().time().time; }

  // The runner keeps to this host and stream, so both are declared before it and outlive it.
  GameHost host{Options(), GameHooks{}};
  std::ostringstream out;
  ScenarioRunner runner{host, out};
  // Belongs to the object in the scene; the test only borrows it.
  TouchLog* log = nullptr;
};

TEST_F(ScenarioRunnerTest, MovesGoInEqualStepsOnePerFrame) {
  RecordTouches();
  ASSERT_EQ(Run("start\nrecord-touches\npress 100 100\nmove 160 130 in 0.1\nrelease\n"), 0) << out.str();
  // A frame lasts 1/60 s, so 0.1 s is 6 steps of (60 / 6, 30 / 6) = (10, 5). The press has a frame
  // of its own before them, and the release ends where the last step arrived.
  EXPECT_EQ(log->frames, (std::vector<std::string>{"B100,100", "M110,105", "M120,110", "M130,115", "M140,120",
                                                   "M150,125", "M160,130", "E160,130"}));
}

TEST_F(ScenarioRunnerTest, PinchMovesTwoFingersApartAboutTheObject) {
  RecordTouches();
  // TapTarget's centre is (540, 1560); the fingers start 200 apart and end 260 apart.
  ASSERT_EQ(Run("start\nrecord-touches\npinch TapTarget apart 60 in 0.05\n"), 0) << out.str();
  // 0.05 s is 3 frames. The distance grows by 60 / 3 = 20 in each, shared by the two fingers: the
  // left one goes from 440 to 430, 420 and 410 while the right one mirrors it.
  EXPECT_EQ(log->frames, (std::vector<std::string>{"B440,1560 B640,1560", "M430,1560 M650,1560",
                                                   "M420,1560 M660,1560", "M410,1560 M670,1560",
                                                   "E410,1560 E670,1560"}));
}

TEST_F(ScenarioRunnerTest, TapIsAPressAndAReleaseOnTheNextFrame) {
  RecordTouches();
  ASSERT_EQ(Run("start\nrecord-touches\ntap Draggable\n"), 0) << out.str();
  // The finger goes to the object's centre, and no moved or stationary frame lies between the two.
  EXPECT_EQ(log->frames, (std::vector<std::string>{"B540,1060", "E540,1060"}));
}

TEST_F(ScenarioRunnerTest, ObjectsOnACameraCanvasAreFoundAtTheirScreenPlace) {
  // For a position, "within" is a distance and not a waiting time. (541, 459) lies about 1.41 from
  // the real (540, 460), so 1.5 accepts it.
  ASSERT_EQ(Run("start\nexpect position TapTarget 540 1560\nexpect position DropArea 541 459 within 1.5\n"
                "expect absent Ghost\n"),
            0)
      << out.str();
  EXPECT_EQ(out.str(), "3 passed, 0 failed\n");
  EXPECT_EQ(runner.ScreenPoint(runner.RequireObject("TapTarget")), engine::Vec2(540, 1560));
  EXPECT_EQ(runner.ScreenPoint(runner.RequireObject("DropArea")), engine::Vec2(540, 460));
}

TEST_F(ScenarioRunnerTest, ExpectWithinWaitsFrameByFrameAndNoLonger) {
  runner.AddCondition("time-reached", "NUM:t", [](ScenarioRunner& r, const ScenarioArgs& a) -> ScenarioRunner::Check {
    // The small allowance keeps rounding in the summed time from costing an extra frame. The
    // second value is the text printed after "got" if the condition fails.
    return {r.scene().time().time >= a.Number("t") - 1e-9, std::to_string(r.scene().time().time)};
  });
  ASSERT_EQ(Run("start\nexpect time-reached 0.5 within 1\n"), 0) << out.str();
  // At 60 frames a second 0.5 s is 30 frames, the one played by start included.
  EXPECT_EQ(host.scene().time().frameCount, 30);  // held on the 30th frame: no frame more

  std::ostringstream second;
  // A fresh host and runner, since the fixture's game is already running and cannot be started
  // twice.
  GameHost other(Options(), GameHooks{});
  other.SetSceneFile(kFixture);
  ScenarioRunner late(other, second);
  late.AddCondition("never", "", [](ScenarioRunner&, const ScenarioArgs&) { return ScenarioRunner::Check{false, "no"}; });
  // Returns 1 for an expectation that failed; mistakes in the script give 2. The last wait would
  // add 540 frames if the run went on.
  EXPECT_EQ(late.RunText("start\nwait 0.25\nexpect never within 0.5\nwait 9\n", "late.scenario", "."), 1);
  // One frame for start, 0.25 s of waiting as 15 and 0.5 s of expecting as 30.
  EXPECT_EQ(other.scene().time().frameCount, 1 + 15 + 30);  // gave up after 0.5 s, and stopped there
  EXPECT_EQ(second.str(), "late.scenario:3: expected never within 0.5 s, got no\n0 passed, 1 failed\n");
}

TEST_F(ScenarioRunnerTest, ScriptMistakesNameTheLineAndStopTheRun) {
  struct Case {
    const char* script;
    int code;
    const char* output;
  };
  // The commands before the mistake have really run, so an expectation they met still counts: the
  // third script reports "1 passed". With parse errors nothing runs at all.
  const Case cases[] = {
      {"tap TapTarget\n", 2, "t.scenario:1: 'tap' needs the game running: put 'start' before it\n0 passed, 0 failed\n"},
      {"expect active TapTarget\n", 2,
       "t.scenario:1: 'expect' needs the game running: put 'start' before it\n0 passed, 0 failed\n"},
      {"start\nexpect active TapTarget\nset PointCounter 5\n", 2,
       "t.scenario:3: 'set' must come before 'start'\n1 passed, 0 failed\n"},
      {"start\nstart\n", 2, "t.scenario:2: the game is already running\n0 passed, 0 failed\n"},
      {"start\nrelease\n", 2, "t.scenario:2: finger 0 is not down\n0 passed, 0 failed\n"},
      {"start\npress TapTarget\ntap Draggable\n", 2, "t.scenario:3: finger 0 is already down\n0 passed, 0 failed\n"},
      {"start\npress TapTarget finger 12\n", 2, "t.scenario:2: finger numbers go from 0 to 9\n0 passed, 0 failed\n"},
      {"start\ndrag Nowhere by 1 1\n", 2, "t.scenario:2: no object 'Nowhere' in the scene\n0 passed, 0 failed\n"},
      {"start level 3\n", 2, "t.scenario:1: 'start level' needs the game's start-level hook\n0 passed, 0 failed\n"},
      {"scene missing.json\n", 2, "t.scenario:1: scene file '" LATERAL_TEST_DIR "/fixtures/missing.json' not found\n0 passed, 0 failed\n"},
      // Parse errors: every bad line, and nothing runs.
      {"start\ntap\nwait x\n", 2,
       "t.scenario:2: missing an object name or a point X Y for at (usage: tap TARGET)\n"
       "t.scenario:3: bad duration 'x' for seconds: from 0 to 600 seconds (usage: wait SECONDS)\n0 passed, 0 failed\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Each script needs a host that has not been started, or its own start would be refused.
    GameHost h(Options(), GameHooks{});
    h.SetSceneFile(kFixture);
    std::ostringstream o;
    ScenarioRunner r(h, o);
    EXPECT_EQ(r.RunText(c.script, "t.scenario", LATERAL_TEST_DIR "/fixtures"), c.code);
    EXPECT_EQ(o.str(), c.output);
  }
}

TEST_F(ScenarioRunnerTest, FailedConditionsSayWhatTheyFound) {
  struct Case {
    const char* condition;
    const char* got;
  };
  // The text after "got" comes from the condition itself: the state it found, or the reason it
  // could not look, such as a missing object or component.
  const Case cases[] = {
      {"active HiddenPanel/HiddenChild", "inactive (its parent 'HiddenPanel' is hidden)"},
      {"inactive TapTarget", "active"},
      {"active Ghost", "no object 'Ghost' in the scene"},
      {"text TapTarget \"Tap you\"", "\"Tap me\""},
      {"text DropArea \"x\"", "no Text on 'DropArea' or under it"},
      {"interactable LockedButton", "not interactable"},
      {"interactable TapTarget", "no Button on 'TapTarget'"},
      {"stored PointCounter 50", "0 (not stored)"},
      {"event LEVEL_1_LOADED", "events so far: none"},
      {"haptic success", "haptics so far: none"},
      {"probe TapTarget \"down\"", "\"\""},
      {"probe LockedButton \"\"", "no EventProbe on 'LockedButton'"},
      {"probe-held TapTarget", "not held (\"\")"},
      {"log \"never written anywhere\"", "no such line; last lines: ..."},
      {"position TapTarget 500 1560", "(540.0, 1560.0), 40.0 away"},
      {"position TapTarget 540 1570 within 9.5", "(540.0, 1560.0), 10.0 away"},
      {"position Ghost 0 0", "no object 'Ghost' in the scene"},
      {"absent TapLabel", "'InputFixture/TapTarget/TapLabel' is there (active)"},
      {"absent HiddenPanel/HiddenChild", "'InputFixture/HiddenPanel/HiddenChild' is there (inactive (its parent 'HiddenPanel' is hidden))"},
      {"line-point TapTarget 0 1 1", "no LineRenderer on 'TapTarget'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    GameHost h(Options(), GameHooks{});
    h.SetSceneFile(kFixture);
    std::ostringstream o;
    ScenarioRunner r(h, o);
    // One line after start, so each condition is judged at once, with no waiting time. A missing
    // object is a failed expectation here and returns 1, whereas a command that needs the object
    // stops with 2.
    EXPECT_EQ(r.RunText(std::string("start\nexpect ") + c.condition + "\n", "c.scenario", "."), 1);
    const std::string want = std::string("c.scenario:2: expected ") + c.condition + ", got " + c.got;
    if (want.ends_with("...")) {
      // The log condition goes on with the last lines logged, which this test does not fix, so
      // only the start is compared.
      EXPECT_EQ(o.str().substr(0, want.size() - 3), want.substr(0, want.size() - 3));
    } else {
      EXPECT_EQ(o.str(), want + "\n0 passed, 1 failed\n");
    }
  }
}

TEST_F(ScenarioRunnerTest, ObjectsAreLookedUpInTheLevelFirst) {
  GameHooks hooks;
  // The runner asks this hook for the root it searches first.
  hooks.currentLevelRoot = [](engine::Scene& s) { return s.Find("Level"); };
  GameHost h(Options(), hooks);
  h.SetSceneFile(kFixture);
  ScenarioRunner r(h, out);
  ASSERT_EQ(r.RunText("start\n", "l.scenario", "."), 0);
  // Made before the level's own "Answer" and with the same name, so a plain search by order of
  // creation would find the wrong one.
  engine::GameObject* elsewhere = h.scene().CreateObject("Answer");
  engine::GameObject* level = h.scene().CreateObject("Level");
  engine::GameObject* inLevel = h.scene().CreateObject("Answer", h.scene().CreateObject("Row", level));
  EXPECT_EQ(r.FindObject("Answer"), inLevel);
  // The root itself can be found by name, not only what is below it.
  EXPECT_EQ(r.FindObject("Level"), level);
  // A path may start at an inner object; it need not name the level.
  EXPECT_EQ(r.FindObject("Row/Answer"), inLevel);
  EXPECT_EQ(r.FindObject("TapTarget"), h.scene().Find("TapTarget"));  // not in the level: the whole scene
  h.scene().Destroy(level);
  h.Frame();
  // With the level gone, the same name now leads to the object outside it.
  EXPECT_EQ(r.FindObject("Answer"), elsewhere);
}

TEST_F(ScenarioRunnerTest, StoredValuesSetBeforeStartAreThereAtStart) {
  // The order is required: "set" after "start" is refused. 125 has no dot and is stored as a whole
  // number, 0.75 as a float.
  ASSERT_EQ(Run("set PointCounter 125\nset Volume 0.75\nstart\nexpect stored PointCounter 125\n"
                "expect stored Volume 0.75\n"),
            0)
      << out.str();
  EXPECT_EQ(out.str(), "2 passed, 0 failed\n");
  EXPECT_EQ(host.services().store->GetInt("PointCounter"), 125);
  EXPECT_FLOAT_EQ(host.services().store->GetFloat("Volume"), 0.75f);
}

TEST_F(ScenarioRunnerTest, ShakeIsOneFrameOfJoltThenRest) {
  runner.AddCondition("at-rest", "", [](ScenarioRunner& r, const ScenarioArgs&) -> ScenarioRunner::Check {
    const engine::Vec3 a = r.scene().input().acceleration();
    return {a == engine::Input::kRestAcceleration, "not at rest"};
  });
  struct Sampler : engine::Component {
    std::vector<float> lengths;
    // Measures how far the reading is from rest, so a device lying still gives 0 and gravity does
    // not count.
    void Update() override { lengths.push_back((scene().input().acceleration() - engine::Input::kRestAcceleration).Length()); }
  };
  Sampler* sampler = nullptr;
  // Writes to the local variable above by reference, so the command must not run after this test's
  // body has ended.
  runner.AddCommand("sample", "", [&](ScenarioRunner& r, const ScenarioStep&) {
    sampler = r.scene().CreateObject("Sampler")->AddComponent<Sampler>();
    r.scene().InitializeComponent(sampler);
  });
  // The sampler sees 3 frames of waiting, 1 of shaking and 3 more of waiting.
  ASSERT_EQ(Run("accel 0 -1 0\nstart\nsample\nwait 0.05\nshake\nwait 0.05\nexpect at-rest\n"), 0) << out.str();
  // An ASSERT, because the fourth sample is read by index below.
  ASSERT_EQ(sampler->lengths.size(), 7u);
  int jolts = 0;
  // The comparison adds 1 for a sample above the threshold and 0 otherwise.
  for (float l : sampler->lengths) jolts += l > 3.2f;  // above the level's shake threshold (about 3.16 g)
  EXPECT_EQ(jolts, 1);
  // Samples 0 to 2 are the first wait, so index 3 is the frame of the shake.
  EXPECT_GT(sampler->lengths[3], 3.2f);
}

TEST_F(ScenarioRunnerTest, AStartWhoseSceneFailsToLoadEndsTheRunWithItsProblems) {
  GameHost h(Options(), GameHooks{});
  std::ostringstream o;
  ScenarioRunner r(h, o);
  EXPECT_EQ(r.RunText("scene broken_scene.json\nstart\nexpect stored PointCounter 0\n", "t.scenario",
                      LATERAL_TEST_DIR "/fixtures"),
            2);
  const std::string text = o.str();
  // Start, middle and end are checked apart, so further problems in the list do not matter.
  EXPECT_TRUE(text.starts_with("t.scenario:2: the main scene could not be loaded:\n")) << text;
  EXPECT_NE(text.find("broken_scene.json: object 'BrokenScene/Title', field 'Text.fontSize'"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("\n0 passed, 0 failed\n")) << text;
}

TEST_F(ScenarioRunnerTest, AnObjectGoneFromTheSceneIsAbsentFromTheFrameItIsDestroyed) {
  runner.AddCommand("destroy", "REF", [](ScenarioRunner& r, const ScenarioStep& s) {
    // The pattern gives REF no name of its own, and its value is read as "ref".
    r.scene().Destroy(&r.RequireObject(s.args.Text("ref")));
  });
  // The position is checked first to prove that the object was there; otherwise "absent" would
  // also pass for a misspelt name.
  ASSERT_EQ(Run("start\nexpect position Draggable 540 1060\ndestroy Draggable\nexpect absent Draggable\n"), 0)
      << out.str();
}

// A script file that checks nothing would pass whatever the game does.
TEST_F(ScenarioRunnerTest, AScriptFileWithoutExpectationsIsRefused) {
  const std::string path = ::testing::TempDir() + "no_expectation.scenario";
  // The last script is sound and could be played; it is refused only because it has no expect
  // line.
  const char* texts[] = {"", "# only a comment\n\n", "scene input_fixture.json\nstart\ntap TapTarget\nwait 1\n"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before RunFile opens it. Opening also empties what the previous round wrote.
    std::ofstream(path, std::ios::binary) << text;
    GameHost h(Options(), GameHooks{});
    std::ostringstream o;
    ScenarioRunner r(h, o);
    // The rule is for files: RunText plays a bare "start" and returns 0, as the lookup test above
    // relies on.
    EXPECT_EQ(r.RunFile(path), 2);
    EXPECT_EQ(o.str(), path + ": no expectation: a scenario must check something with an 'expect' line\n"
                              "0 passed, 0 failed\n");
    // The refusal comes before the first command, so the host has not even been started.
    EXPECT_FALSE(h.started()) << "nothing runs";
  }
}

}  // namespace
