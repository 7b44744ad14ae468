// Animators: clips sampled over game time, states switched by triggers and booleans, enabling and
// disabling, and the checks on the template values that describe them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/template.h"
#include "platform/engine/widgets.h"
#include "support/test_scene.h"

using namespace engine;

namespace {

// A gift box: idles by rocking, opens on "getIt" (the lid rises, reddens, changes picture, and a
// sparkle appears), returns on "backToJump", and nods while the boolean "Head" is true.
const char* const kGiftBox = R"({ "name": "Box",
  "components": [ { "type": "Animator",
    "clips": [
      { "name": "Rock", "loop": true, "length": 0.6,
        "tracks": [ { "path": "", "property": "localEulerAngles",
                      "keys": [ [0, [0, 0, 0]], [0.3, [0, 0, 45]], [0.6, [0, 0, 0]] ] } ] },
      { "name": "Open", "loop": false, "length": 0.4,
        "tracks": [ { "path": "Lid", "property": "localPosition", "keys": [ [0, [0, 0, 0]], [0.4, [0, 100, 0]] ] },
                    { "path": "Lid", "property": "color", "keys": [ [0, [1, 1, 1, 1]], [0.4, [1, 0, 0, 0.5]] ] },
                    { "path": "Lid", "property": "sprite", "keys": [ [0, "lidClosed"], [0.2, "lidOpen"] ] },
                    { "path": "Sparkle", "property": "active", "keys": [ [0, false], [0.3, true] ] } ] },
      { "name": "Nod", "length": 1,
        "tracks": [ { "property": "localScale", "keys": [ [0, [1, 1, 1]], [1, [2, 2, 2]] ] } ] } ],
    "states": [ { "name": "Idle", "clip": "Rock" }, { "name": "Open", "clip": "Open" },
                { "name": "Nod", "clip": "Nod" } ],
    "defaultState": "Idle",
    "transitions": [ { "from": "Idle", "to": "Open", "trigger": "getIt" },
                     { "from": "Open", "to": "Idle", "trigger": "backToJump" },
                     { "from": "*", "to": "Nod", "bool": "Head", "value": true },
                     { "from": "Nod", "to": "Idle", "bool": "Head", "value": false } ] } ],
  "children": [ { "name": "Lid", "components": [ { "type": "Image", "sprite": "lidClosed" } ] },
                { "name": "Sparkle", "active": false } ] })";

// Shared setup for the animator tests. Load parses a JSON text into `tmpl`, MakeBox instantiates
// the gift box from it in the test scene, and Frames moves game time on. Triggers and booleans
// take effect in the frames that follow, so tests set them first and then run Frames, while Play
// and enabling are checked without a frame in between.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    // Debug is reached through static calls, so its lines outlive a single test. They are emptied
    // here because later checks read the last line or count the lines, and leftovers would disturb
    // both. The destructor turns the echo back on.
    Debug::SetEcho(false);
    Debug::ClearLines();
    // The parser checks sprite keys against these names, so both pictures of the gift box have to
    // be listed, or MakeBox would report problems.
    assets.pictures = {"lidClosed", "lidOpen"};
  }
  ~AnimatorTest() override { Debug::SetEcho(true); }

  // Returns the problems instead of failing, so tests of broken input can inspect them. Each call
  // replaces `tmpl`, which is null after broken input, so one test can load many texts in a row.
  std::vector<LoadProblem> Load(const std::string& text) {
    std::vector<LoadProblem> problems;
    tmpl = Template::Parse(text, "box.json", ts.registry, &assets, problems);
    return problems;
  }
  // Loads the gift box and makes it; `animator` and `lid` point into it.
  void MakeBox() {
    // The gift box must load without problems, so each one found becomes a failure with its own
    // text before the null check ends the helper.
    for (const LoadProblem& p : Load(kGiftBox)) ADD_FAILURE() << p.ToString();
    ASSERT_NE(tmpl, nullptr);
    box = ts.scene->Instantiate(tmpl);
    animator = box->GetComponent<Animator>();
    lid = box->Find("Lid");
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(lid, nullptr);
  }
  // One step is 0.05 s, so at speed 1 three frames play 0.15 s and twenty play a full second. The
  // expected poses in the tests are worked out from this step.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ts.scene->Frame(0.05);
  }
  // Rock turns the box itself about z and Open lifts the lid along y, so these two numbers show
  // how far each clip has got.
  float Angle() const { return box->transform()->localEulerAngles().z; }
  float LidHeight() const { return lid->transform()->localPosition().y; }

  testing_support::TestScene ts;
  AssetNames assets;
  std::shared_ptr<const Template> tmpl;
  // Plain pointers into the test's scene, null until a test instantiates a template. The fixture
  // never deletes them.
  GameObject* box = nullptr;
  GameObject* lid = nullptr;
  Animator* animator = nullptr;
};

// Rock climbs from 0 to 45 degrees in 0.3 s, falls back to 0 by 0.6 s and starts over.
TEST_F(AnimatorTest, PlaysTheDefaultStateLoopingBetweenKeys) {
  MakeBox();
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(animator->clips.size(), 3u);
  // The third track of Open is the lid's sprite track, whose keys hold picture names instead of
  // numbers.
  EXPECT_EQ(animator->clips[1].tracks[2].keys[1].value, "lidOpen");
  Frames(3);
  EXPECT_NEAR(Angle(), 22.5f, 1e-3f) << "halfway between the keys at 0 and 0.3 s";
  Frames(3);
  EXPECT_NEAR(Angle(), 45, 1e-3f);
  // Fifteen frames make 0.75 s, and 0.75 - 0.6 = 0.15 s into the clip gives the same angle as the
  // first check.
  Frames(9);
  EXPECT_NEAR(Angle(), 22.5f, 1e-3f) << "0.75 s: 0.15 s into the second round";

  animator->speed = 2;
  // Three frames at speed 2 add 0.3 s, so 1.05 s have been played. That is 0.45 s into the clip,
  // halfway down from 45 to 0.
  Frames(3);
  EXPECT_NEAR(Angle(), 22.5f, 1e-3f) << "1.05 s at double speed: 0.3 s later in the clip";
}

TEST_F(AnimatorTest, TriggersSwitchStatesAndAOneShotClipHoldsItsLastKey) {
  MakeBox();
  Frames(2);
  animator->SetTrigger("getIt");
  // The frame that takes the transition does not advance the new state, so each frame after it
  // adds 0.05 s counted from 0.
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Open");
  EXPECT_EQ(animator->stateTime(), 0) << "a new state starts from its beginning";
  EXPECT_FALSE(box->Find("Sparkle")->activeSelf());

  // Positions and colours are interpolated: 0.25 / 0.4 = 0.625 of the way puts the lid at 62.5 and
  // takes green from 1 down to 0.375. Sprite and active tracks jump at their keys instead, so the
  // picture has changed at 0.2 s while the sparkle still waits for 0.3 s.
  Frames(5);  // 0.25 s into the opening
  EXPECT_NEAR(LidHeight(), 62.5f, 1e-3f);
  EXPECT_EQ(lid->GetComponent<Image>()->sprite.name, "lidOpen") << "pictures change at their key";
  EXPECT_NEAR(lid->GetComponent<Image>()->color.g, 0.375f, 1e-3f);
  EXPECT_FALSE(box->Find("Sparkle")->activeSelf());
  // Now 0.35 s in, past the sparkle's key.
  Frames(2);
  EXPECT_TRUE(box->Find("Sparkle")->activeSelf());
  // One more second brings the state to 1.35 s, far beyond the 0.4 s clip. A looping clip would
  // have started again; this one stays on its last keys, so the values can be compared exactly.
  Frames(20);
  EXPECT_EQ(animator->currentState(), "Open") << "the trigger was used up";
  EXPECT_EQ(LidHeight(), 100);
  EXPECT_EQ(lid->GetComponent<Image>()->color, (Color{1, 0, 0, 0.5f}));

  animator->SetTrigger("backToJump");
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Idle");

  // A trigger no transition uses yet waits, until reset.
  animator->SetTrigger("backToJump");
  // Idle has no transition on backToJump, so the trigger stays set after this frame.
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->ResetTrigger("backToJump");
  animator->SetTrigger("getIt");
  // The first frame goes to Open. The second is the one in which a backToJump still waiting would
  // lead back to Idle.
  Frames(2);
  EXPECT_EQ(animator->currentState(), "Open") << "a reset trigger does not send it straight back";
}

// The transition to Nod starts from '*', which matches any state, Nod included. While Head stays
// true its condition therefore holds in each frame, and the animator must not take it again from
// Nod.
TEST_F(AnimatorTest, BooleansSwitchFromAnyStateWithoutRestartingIt) {
  MakeBox();
  animator->SetBool("Head", true);
  EXPECT_TRUE(animator->GetBool("Head"));
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Nod");
  // The earlier frame entered Nod at 0, so these ten make 0.5 s, half of the 1 s clip, and the
  // scale is halfway from 1 to 2. Entering Nod again would have set the time back.
  Frames(10);
  EXPECT_EQ(animator->currentState(), "Nod");
  EXPECT_NEAR(animator->stateTime(), 0.5f, 1e-4f) << "the boolean holding does not re-enter the state";
  EXPECT_NEAR(box->transform()->localScale().x, 1.5f, 1e-3f) << "a track without a path moves the animator's object";
  animator->SetBool("Head", false);
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, DisabledHoldsItsPoseAndEnablingRestartsTheDefaultState) {
  MakeBox();
  animator->SetTrigger("getIt");
  // The first of the five frames takes the transition and the other four play the clip, so the lid
  // is held at about 50.
  Frames(5);  // opening, 0.2 s in
  const float held = LidHeight();
  animator->SetEnabled(false);
  // In a running animator this trigger would lead from Open to Idle, so the state staying Open
  // shows that no transition is taken while disabled.
  animator->SetTrigger("backToJump");
  Frames(10);
  EXPECT_EQ(LidHeight(), held);
  EXPECT_EQ(animator->currentState(), "Open");

  animator->SetTrigger("getIt");  // set while disabled: forgotten on enabling
  animator->SetEnabled(true);
  // Read before a frame has run: SetEnabled(true) enters the default state itself.
  EXPECT_EQ(animator->currentState(), "Idle");
  // A getIt that survived enabling would reach Open within these frames. They also play 0.15 s of
  // Rock from its beginning, which gives the 22.5 degrees.
  Frames(3);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_NEAR(Angle(), 22.5f, 1e-3f);

  animator->Play("Open");
  EXPECT_EQ(animator->currentState(), "Open");
  EXPECT_EQ(LidHeight(), 0) << "Play shows the state's first pose at once";
  // A name that is no state leaves the current state as it was and writes a log line quoting the
  // call.
  animator->Play("Opened");
  EXPECT_EQ(animator->currentState(), "Open");
  ASSERT_FALSE(Debug::Lines().empty());
  EXPECT_NE(Debug::Lines().back().find("Play('Opened')"), std::string::npos) << Debug::Lines().back();
}

// Reaches the animator's operations through the registry, by name and with a CallbackArgument,
// instead of calling the C++ methods.
TEST_F(AnimatorTest, OperationsAreBoundByName) {
  MakeBox();
  const ClassInfo* info = ts.registry.Find("Animator");
  ASSERT_NE(info, nullptr);
  const OperationInfo* setTrigger = info->FindOperation("SetTrigger");
  ASSERT_NE(setTrigger, nullptr);
  EXPECT_EQ(setTrigger->argument, CallbackArgument::Kind::String);
  // The kind is set to the one the operation declares, and the value goes into the member for that
  // kind, here `s`.
  CallbackArgument arg;
  arg.kind = CallbackArgument::Kind::String;
  arg.s = "getIt";
  setTrigger->call(animator, arg);
  // SetTrigger only marks the trigger, so the state changes in the next frame; Play further down
  // changes it within the call.
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Open");
  arg.s = "Nod";
  info->FindOperation("Play")->call(animator, arg);
  EXPECT_EQ(animator->currentState(), "Nod");
}

// Every row breaks one thing in an otherwise good animator; the load names the field and the problem.
TEST_F(AnimatorTest, BrokenAnimatorValuesAreReportedWithWhatAndWhere) {
  // `field` is compared whole, while `message` is only searched for in the reported text, so a row
  // can leave out the part that names the clip or the track.
  struct Case {
    const char* component;  // the Animator's fields
    const char* field;
    const char* message;    // part of the problem reported
  };
  const Case cases[] = {
      {R"("clips": [ { "name": "A", "tracks": [ { "property": "rotation", "keys": [ [0, [0, 0, 0]] ] } ] } ])",
       "Animator.clips", "clip 'A': track 0, unknown property 'rotation'"},
      {R"("clips": [ { "name": "A", "tracks": [ { "property": "active", "keys": [ [0.5, true], [0.2, false] ] } ] } ])",
       "Animator.clips", "key 1: the keys must be in order of time"},
      {R"("clips": [ { "name": "A", "length": 0.5,
        "tracks": [ { "property": "active", "keys": [ [0.8, true] ] } ] } ])",
       "Animator.clips", "past the clip's length"},
      {R"("clips": [ { "name": "A", "tracks": [ { "property": "localScale", "keys": [ [0, "big"] ] } ] } ])",
       "Animator.clips", "localScale, key 0: expected [x, y, z]"},
      {R"("clips": [ { "name": "A", "tracks": [ { "property": "localScale", "keys": [ 0, [1, 1, 1] ] } ] } ])",
       "Animator.clips", "key 0: expected [time, [x, y, z]]"},
      {R"("clips": [ { "name": "A", "tracks": [ { "property": "color", "keys": [ [0, [255, 0, 0, 255]] ] } ] } ])",
       "Animator.clips", "expected a colour"},
      {R"("clips": [ { "name": "A", "tracks": [ { "property": "sprite", "keys": [ [0, "lidOpn"] ] } ] } ])",
       "Animator.clips", "unknown picture 'lidOpn'"},
      {R"("clips": [ { "name": "A", "tracks": [ { "property": "active", "keys": [] } ] } ])",
       "Animator.clips", "at least one key"},
      {R"("clips": [ { "loop": true } ])", "Animator.clips", "a clip needs a \"name\""},
      {R"("clips": [ { "name": "A", "length": 0 } ])", "Animator.clips",
       "\"length\" must be a number of seconds above 0"},
      {R"("clips": [ { "name": "A", "lenght": 1 } ])", "Animator.clips", "unknown key 'lenght'"},
      {R"("states": [ { "name": "Idle", "clips": "A" } ])", "Animator.states", "unknown key 'clips'"},
      {R"("states": [ { "clip": "A" } ])", "Animator.states", "a state needs a \"name\""},
      {R"("transitions": [ { "from": "*", "to": "B", "trigger": "go", "bool": "Head" } ])", "Animator.transitions",
       "either a \"trigger\" or a \"bool\""},
      {R"("transitions": [ { "from": "A", "to": "B", "trigger": "go", "value": false } ])", "Animator.transitions",
       "\"value\" goes with \"bool\""},
      {R"("transitions": [ { "to": "B", "trigger": "go" } ])", "Animator.transitions", "needs \"from\""},
      {R"("speed": "fast")", "Animator.speed", "expected a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    // The row's text is placed in an object that is otherwise valid, so what is reported comes
    // from the row.
    const std::string text =
        std::string(R"({ "name": "Box", "components": [ { "type": "Animator", )") + c.component + " } ] }";
    const std::vector<LoadProblem> problems = Load(text);
    // One mistake must refuse the whole template and give exactly one problem; a second would mean
    // the first had set off a follow-on report. The count is asserted because the next checks read
    // problems[0].
    EXPECT_EQ(tmpl, nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].field, c.field);
    EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;
  }
}

// Names that must agree across the lists are checked when the animator wakes.
TEST_F(AnimatorTest, MismatchedNamesAreLoggedWhenTheAnimatorWakes) {
  // The load looks at each list alone and accepts this text. What does not fit is between the
  // lists: a state plays 'Rok' while the clips are called 'Rock', and neither the default state
  // nor two of the transition ends are states.
  const char* text = R"({ "name": "Box", "components": [ { "type": "Animator",
    "clips": [ { "name": "Rock" }, { "name": "Rock" } ],
    "states": [ { "name": "Idle", "clip": "Rok" } ],
    "defaultState": "Start",
    "transitions": [ { "from": "Idle", "to": "Open", "trigger": "getIt" },
                     { "from": "Shut", "to": "Idle", "trigger": "backToJump" } ] } ] })";
  ASSERT_TRUE(Load(text).empty()) << "each list on its own is well formed";
  box = ts.scene->Instantiate(tmpl);
  animator = box->GetComponent<Animator>();
  // The order counts too: clips first, then states, the default state, and the transitions as they
  // are written.
  const std::vector<std::string> expected = {
      "two clips are named 'Rock'",
      "state 'Idle' plays clip 'Rok', which is not among the clips",
      "defaultState 'Start' is not among the states",
      "a transition leads to state 'Open', which is not among the states",
      "a transition starts from state 'Shut', which is not among the states",
  };
  EXPECT_EQ(animator->SetupProblems(), expected);
  // Each problem gets a log line of its own that starts with the component and its object.
  // Counting by that prefix ignores unrelated lines.
  int logged = 0;
  for (const std::string& line : Debug::Lines())
    if (line.find("Animator on 'Box': ") != std::string::npos) ++logged;
  EXPECT_EQ(logged, 5);
  // It still runs, doing nothing harmful.
  animator->SetTrigger("getIt");
  Frames(3);
  EXPECT_EQ(animator->currentState(), "");
}

}  // namespace
