// Templates: reading values, checking a template before it is used, making objects from it, and
// the library that finds templates by resource path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/field_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/template.h"

namespace {
// Declared ahead of the other test types because its EnumNames specialization has to exist before
// code that uses the names for this enum is instantiated.
enum class Mode { Slow, Fast };
}  // namespace

template <>
struct engine::EnumNames<Mode> {
  // The texts are the spellings a template may use, and their order shows in the error text
  // "expected one of: Slow, Fast".
  static constexpr std::pair<const char*, Mode> table[] = {{"Slow", Mode::Slow}, {"Fast", Mode::Fast}};
};

using namespace engine;

namespace {

const std::string kFixtures = std::string(LATERAL_TEST_DIR) + "/fixtures/templates";

std::vector<std::string> g_calls;  // operations called, "Object.Operation argument"
std::vector<std::string> g_life;   // lifecycle callbacks, "Object.Awake"

// Stands in for a game component: each operation appends a line to g_calls and the lifecycle
// callbacks append to g_life, so tests can compare whole sequences instead of single flags.
struct Target : Component {
  void Awake() override { g_life.push_back(gameObject()->name() + ".Awake"); }
  void OnEnable() override { g_life.push_back(gameObject()->name() + ".OnEnable"); }
  // Passes itself along because the object name is not enough to tell an original from its copy;
  // both would log the same line.
  void Ping() { Record("Ping", this); }
  void TakeInt(int v) { Record("TakeInt " + std::to_string(v)); }
  // std::to_string writes six decimals, so an argument of 0.25 is logged as "TakeFloat 0.250000".
  void TakeFloat(float v) { Record("TakeFloat " + std::to_string(v)); }
  void TakeBool(bool v) { Record(std::string("TakeBool ") + (v ? "true" : "false")); }
  void TakeText(const std::string& v) { Record("TakeText " + v); }
  // A null argument is logged as "null" instead of being dereferenced.
  void TakeObject(GameObject* o) { Record("TakeObject " + (o ? o->name() : std::string("null"))); }
  void TakeTransform(Transform* t) { Record("TakeTransform " + (t ? t->gameObject()->name() : std::string("null"))); }
  void Record(const std::string& what, Target* who = nullptr) {
    g_calls.push_back(gameObject()->name() + "." + what);
    if (who) pinged.push_back(who);
  }
  // Shared by all Targets and holding plain pointers into a scene, so the fixture empties it
  // before each test; entries from an earlier test would point to destroyed components.
  static inline std::vector<Target*> pinged;
};

struct Marker : Component {};
struct SpecialMarker : Marker {};  // registered without naming its base
// The pure virtual method makes it impossible to construct. It can still be registered, and a
// template that names it must get a "cannot be created" problem instead of an object.
struct Unfinished : Component {
  virtual void Shape() = 0;
};

// Carries one field of each kind the loader must fill: plain values, vectors, colours, an enum,
// object and component references, a list, assets and callbacks. The defaults of count, speed,
// flag and mode differ from what good.json sets, so a field that was skipped shows up in the
// tests.
struct Holder : Component {
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  Vec2 offset;
  Vec3 where;
  Color tint;
  Color shade;
  Mode mode = Mode::Slow;
  ObjectRef other;
  ObjectRef nothing = nullptr;
  Ref<Target> door;
  Ref<Marker> marker;
  std::vector<ObjectRef> items;
  Sprite picture;
  AudioClip clip;
  CallbackList onFire;
  // What Awake found: template values must already be in place.
  int countAtAwake = -1;
  bool doorAtAwake = false;
  // Copies what is visible at this moment. The starting -1 separates "Awake did not run" from
  // "Awake ran before count was set", which would leave 0.
  void Awake() override {
    countAtAwake = count;
    doorAtAwake = static_cast<bool>(door);
  }
};

// The strings given here are the names templates use in "type", as field keys and in "call". The
// misspelling tests depend on them, since suggestions such as 'Ping' for 'Pong' come from the
// registered names.
void RegisterTestTypes(Registry& r) {
  r.Class<Target>("Target")
      .Operation("Ping", &Target::Ping)
      .Operation("TakeInt", &Target::TakeInt)
      .Operation("TakeFloat", &Target::TakeFloat)
      .Operation("TakeBool", &Target::TakeBool)
      .Operation("TakeText", &Target::TakeText)
      .Operation("TakeObject", &Target::TakeObject)
      .Operation("TakeTransform", &Target::TakeTransform);
  r.Class<Marker>("Marker");
  r.Class<SpecialMarker>("SpecialMarker");
  r.Class<Unfinished>("Unfinished");
  r.Class<Holder>("Holder")
      .Field("count", &Holder::count)
      .Field("speed", &Holder::speed)
      .Field("flag", &Holder::flag)
      .Field("label", &Holder::label)
      .Field("offset", &Holder::offset)
      .Field("where", &Holder::where)
      .Field("tint", &Holder::tint)
      .Field("shade", &Holder::shade)
      .Field("mode", &Holder::mode)
      .Field("other", &Holder::other)
      .Field("nothing", &Holder::nothing)
      .Field("door", &Holder::door)
      .Field("marker", &Holder::marker)
      .Field("items", &Holder::items)
      .Field("picture", &Holder::picture)
      .Field("clip", &Holder::clip)
      .Field("onFire", &Holder::onFire);
}

// Gives each test a registry with the test types, a tiny asset catalogue and an empty scene. Tests
// load good.json through LoadGood() or pass broken text to ProblemsOf(), then look at the scene,
// at the recorded calls or at the problems.
class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() {
    RegisterTestTypes(registry);
    assets.pictures = {"sun", "moon"};
    assets.sounds = {"pop"};
    // These records are globals and outlive a test, so without clearing them the exact comparisons
    // would see entries from whichever test ran before.
    g_calls.clear();
    g_life.clear();
    Target::pinged.clear();
    // Echo is process-wide, so the destructor turns it on again for other tests in the same
    // program.
    Debug::SetEcho(false);
    Debug::ClearLines();
  }
  ~TemplateTest() override { Debug::SetEcho(true); }

  // Returns null after adding failures when loading goes wrong. ASSERT macros cannot be used in a
  // function that returns a value, so each caller has to assert the pointer itself.
  std::shared_ptr<const Template> LoadGood() {
    std::vector<LoadProblem> problems;
    auto t = Template::LoadFile(kFixtures + "/good.json", registry, &assets, problems);
    for (const LoadProblem& p : problems) ADD_FAILURE() << p.ToString();
    return t;
  }
  // Parses from memory; "broken.json" is just the label expected in the reports. Null names switch
  // off the checks of pictures and sounds.
  std::vector<LoadProblem> ProblemsOf(const std::string& text, const AssetNames* names) {
    std::vector<LoadProblem> problems;
    auto t = Template::Parse(text, "broken.json", registry, names, problems);
    EXPECT_EQ(t, nullptr) << "a template with problems is not returned";
    return problems;
  }

  Registry registry;
  AssetNames assets;
  Services services;
  // Members are built in declaration order and destroyed in reverse, so the registry and services
  // exist before the scene and outlast it.
  Scene scene{registry, services};
};

// --- Values ------------------------------------------------------------------------------------

TEST_F(TemplateTest, VectorAndColourValuesParseOnlyInTheirWrittenForms) {
  using nlohmann::json;
  struct Case {
    const char* text;
    bool ok;
    Color expected;
  };
  // The text form is # with six or eight hex digits, the last pair being alpha: 80 is 128, so 128
  // / 255 or about 0.502. The list form takes three or four numbers from 0 to 1, and a missing
  // alpha becomes 1.
  const std::vector<Case> colours = {
      {R"("#ff000080")", true, {1, 0, 0, 128 / 255.f}},
      {R"("#00FF00")", true, {0, 1, 0, 1}},
      {R"([0, 0.5, 1])", true, {0, 0.5f, 1, 1}},
      {R"([0, 0, 0, 0.5])", true, {0, 0, 0, 0.5f}},
      {R"("#gg0000")", false, {}},
      {R"("#fff")", false, {}},
      {R"("ff0000")", false, {}},
      {R"([255, 0, 0])", false, {}},  // bytes instead of 0..1
      {R"([-0.1, 0, 0])", false, {}},
      {R"([1, 1])", false, {}},
      {R"([1, 1, 1, 1, 1])", false, {}},
      {R"(["1", 0, 0])", false, {}},
      {R"(null)", false, {}},
  };
  for (const Case& c : colours) {
    SCOPED_TRACE(c.text);
    // 0.3 occurs in none of the expected colours, so a parser that wrote some channels before
    // rejecting the value would be caught.
    Color out{0.3f, 0.3f, 0.3f, 0.3f};
    EXPECT_EQ(ParseColor(json::parse(c.text), out), c.ok);
    if (c.ok) {
      EXPECT_FLOAT_EQ(out.r, c.expected.r);
      EXPECT_FLOAT_EQ(out.g, c.expected.g);
      EXPECT_FLOAT_EQ(out.b, c.expected.b);
      EXPECT_FLOAT_EQ(out.a, c.expected.a);
    } else {
      EXPECT_EQ(out, (Color{0.3f, 0.3f, 0.3f, 0.3f})) << "a rejected value leaves the field alone";
    }
  }

  Vec2 v2;
  EXPECT_TRUE(ParseVec2(json::parse("[1, -2.5]"), v2));
  EXPECT_EQ(v2, (Vec2{1, -2.5f}));
  // Exactly two numbers are accepted; true does not count as 1, and a third number is an error
  // rather than being ignored.
  for (const char* bad : {"[1]", "[1, 2, 3]", "\"1,2\"", "[1, true]", "{}"}) EXPECT_FALSE(ParseVec2(json::parse(bad), v2)) << bad;

  Vec3 v3;
  // Two numbers are enough for a Vec3 and give z = 0. Scale is the exception when a template is
  // instantiated: there a flat pair keeps z at 1.
  EXPECT_TRUE(ParseVec3(json::parse("[1, 2]"), v3));
  EXPECT_EQ(v3, (Vec3{1, 2, 0}));
  EXPECT_TRUE(ParseVec3(json::parse("[1, 2, 3]"), v3));
  EXPECT_EQ(v3, (Vec3{1, 2, 3}));
  for (const char* bad : {"[1]", "[1, 2, 3, 4]", "[\"x\", 1]", "5"}) EXPECT_FALSE(ParseVec3(json::parse(bad), v3)) << bad;
}

// --- Instantiating a good template -------------------------------------------------------------

TEST_F(TemplateTest, ObjectsArePlacedNamedAndSwitchedAsWritten) {
  auto tmpl = LoadGood();
  ASSERT_NE(tmpl, nullptr);
  // A parent from outside the template, so that live paths and template paths differ by a known
  // prefix.
  GameObject* area = scene.CreateObject("GameArea");
  GameObject* level = scene.Instantiate(tmpl, area);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->parent(), area);
  EXPECT_EQ(level->name(), "Level");
  EXPECT_TRUE(level->transform()->hasRect());
  EXPECT_EQ(level->transform()->size(), (Vec2{1080, 1400}));

  // Find takes a path below the object it is called on, so "Level" itself is not part of it.
  GameObject* door = level->Find("Door");
  GameObject* key = level->Find("Key");
  GameObject* panel = level->Find("Panel");
  GameObject* button = level->Find("Panel/Button");
  ASSERT_TRUE(door && key && panel && button);
  EXPECT_EQ(door->tag(), "Exit");
  EXPECT_EQ(key->tag(), "Untagged");
  EXPECT_EQ(door->transform()->localPosition(), (Vec3{100, -50, 0}));
  EXPECT_EQ(door->transform()->localEulerAngles(), (Vec3{0, 0, 30}));
  EXPECT_EQ(door->transform()->localScale(), (Vec3{2, 2, 1})) << "a flat scale keeps depth 1";
  EXPECT_EQ(key->transform()->localPosition(), (Vec3{1, 2, 3}));
  EXPECT_EQ(key->transform()->localScale(), (Vec3{1, 1, 0})) << "an explicit z is kept";
  EXPECT_FALSE(door->transform()->hasRect());
  EXPECT_EQ(panel->transform()->size(), (Vec2{300, 200}));
  EXPECT_EQ(panel->transform()->pivot(), (Vec2{0, 1}));

  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(button->activeSelf());
  // Button's own switch is on, but its parent Panel is off, and an object counts as active in the
  // hierarchy only if its ancestors are active too.
  EXPECT_FALSE(button->activeInHierarchy());

  for (GameObject* o : {level, door, key, panel, button}) {
    ASSERT_NE(o->sourceNode(), nullptr) << o->path();
    EXPECT_EQ(o->sourceTemplate(), tmpl);
    // A node's path starts at the template's root, as in "Level/Door", and the live path of that
    // object is "GameArea/Level/Door".
    EXPECT_EQ("GameArea/" + o->sourceNode()->path, o->path());
  }
}

TEST_F(TemplateTest, EveryFieldIsAppliedBeforeAwake) {
  auto tmpl = LoadGood();
  ASSERT_NE(tmpl, nullptr);
  GameObject* level = scene.Instantiate(tmpl);
  auto* h = level->GetComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->count, 3);
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  EXPECT_TRUE(h->flag);
  EXPECT_EQ(h->label, "hello");
  EXPECT_EQ(h->offset, (Vec2{10, 20}));
  EXPECT_EQ(h->where, (Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(h->tint.r, 1);
  EXPECT_FLOAT_EQ(h->tint.g, 0);
  EXPECT_FLOAT_EQ(h->tint.a, 128 / 255.f);
  EXPECT_EQ(h->shade, (Color{0, 0.5f, 1, 1}));
  EXPECT_EQ(h->mode, Mode::Fast);
  EXPECT_EQ(h->picture.name, "sun");
  EXPECT_EQ(h->clip.name, "pop");
  // Awake copied count into this field; had the template's values been applied afterwards, it
  // would hold the default 0.
  EXPECT_EQ(h->countAtAwake, 3);
  EXPECT_TRUE(h->doorAtAwake) << "references to other components are set before Awake too";
}

TEST_F(TemplateTest, ReferencesResolveToTheObjectsOfTheSameInstance) {
  auto tmpl = LoadGood();
  ASSERT_NE(tmpl, nullptr);
  GameObject* first = scene.Instantiate(tmpl);
  // A second instance with the same names is what makes this test work: a lookup by name over the
  // whole scene could give both levels the first level's door.
  GameObject* second = scene.Instantiate(tmpl);
  for (GameObject* level : {first, second}) {
    SCOPED_TRACE(level == first ? "first" : "second");
    auto* h = level->GetComponent<Holder>();
    GameObject* door = level->Find("Door");
    EXPECT_EQ(h->other.get(), door);
    EXPECT_FALSE(h->nothing);
    EXPECT_EQ(h->door.get(), door->GetComponent<Target>());
    // SpecialMarker was registered without mentioning Marker, so the match has to come from the
    // C++ type and not from a registered base name.
    EXPECT_EQ(h->marker.get(), door->GetComponent<SpecialMarker>()) << "a subclass counts for its base";
    ASSERT_EQ(h->items.size(), 3u);
    EXPECT_EQ(h->items[0].get(), door);
    EXPECT_EQ(h->items[1].get(), level->Find("Key"));
    EXPECT_EQ(h->items[2].get(), level->Find("Panel/Button"));
  }
}

TEST_F(TemplateTest, CallbackListsCallTheRightOperationsInOrderWithTheirArguments) {
  auto tmpl = LoadGood();
  ASSERT_NE(tmpl, nullptr);
  GameObject* level = scene.Instantiate(tmpl);
  GameObject* panel = level->Find("Panel");
  level->GetComponent<Holder>()->onFire.Invoke();
  // Comparing the whole list checks order, target and argument together, with one entry for each
  // parameter type.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Door.Ping", "Door.TakeInt 7", "Key.TakeFloat 0.250000",
                                               "Key.TakeBool true", "Door.TakeText open", "Door.TakeObject Key",
                                               "Door.TakeTransform Panel"}));
  // Panel is switched off in the template, so finding it on proves that the built-in GameObject
  // operation ran along with the component ones.
  EXPECT_TRUE(panel->activeSelf()) << "GameObject.SetActive(true) ran last";
  ASSERT_EQ(Target::pinged.size(), 1u);
  EXPECT_EQ(Target::pinged[0]->gameObject(), level->Find("Door")) << "the call reached this instance's door";
}

TEST_F(TemplateTest, EnabledFlagAndInactiveObjectsDecideWhoIsWoken) {
  auto tmpl = LoadGood();
  ASSERT_NE(tmpl, nullptr);
  GameObject* level = scene.Instantiate(tmpl);
  EXPECT_TRUE(level->Find("Door")->GetComponent<Target>()->enabled());
  EXPECT_FALSE(level->Find("Key")->GetComponent<Target>()->enabled());
  // Awake for everything, OnEnable only for enabled components of active objects.
  EXPECT_EQ(g_life, (std::vector<std::string>{"Door.Awake", "Key.Awake", "Button.Awake", "Door.OnEnable"}));
  g_life.clear();
  level->Find("Panel")->SetActive(true);
  // Switching the parent on brings only the OnEnable that was held back; Awake must not run a
  // second time.
  EXPECT_EQ(g_life, std::vector<std::string>{"Button.OnEnable"});
}

TEST_F(TemplateTest, ACopyOfOneObjectGetsItsOwnInsidesAndKeepsOutsideReferences) {
  auto tmpl = LoadGood();
  ASSERT_NE(tmpl, nullptr);
  GameObject* level = scene.Instantiate(tmpl);
  GameObject* panel = level->Find("Panel");
  GameObject* door = level->Find("Door");
  GameObject* holderArea = scene.CreateObject("Elsewhere");

  // Copies a live object from the middle of a level, not a template, and puts it under a parent
  // outside that level.
  GameObject* copy = scene.Instantiate(panel, holderArea);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, panel);
  EXPECT_EQ(copy->parent(), holderArea);
  ASSERT_EQ(copy->childCount(), 1);
  GameObject* copiedButton = copy->GetChild(0);
  EXPECT_EQ(copiedButton->name(), "Button");
  ASSERT_NE(copiedButton->GetComponent<Target>(), nullptr);
  EXPECT_EQ(copy->transform()->size(), (Vec2{300, 200}));

  auto* h = copy->GetComponent<Holder>();
  ASSERT_NE(h, nullptr);
  // A reference to something inside the copied subtree is redirected to the copy's counterpart,
  // while one that leaves the subtree keeps its target. If the first were not redirected, the copy
  // would drive the original's button.
  EXPECT_EQ(h->other.get(), copiedButton) << "inside the copy: the copy's own button";
  EXPECT_EQ(h->door.get(), door->GetComponent<Target>()) << "outside the copy: the live door";
  h->onFire.Invoke();
  // Callback targets follow the same rule as fields: the first entry now reaches the copied button
  // and the second still reaches the level's door. Both pointers are compared because names alone
  // could not show the difference.
  ASSERT_EQ(Target::pinged.size(), 2u);
  EXPECT_EQ(Target::pinged[0], copiedButton->GetComponent<Target>());
  EXPECT_EQ(Target::pinged[1], door->GetComponent<Target>());
}

TEST_F(TemplateTest, DuplicateNamesAreAllowedAndAReferenceTakesTheFirst) {
  // Two objects are called Twin. The bare name takes the one under A, which comes first in the
  // file, and "B/Twin" adds enough of the path to select the other.
  const std::string text = R"({ "name": "L",
    "components": [ { "type": "Holder", "other": "Twin", "items": ["B/Twin"] } ],
    "children": [ { "name": "A", "children": [ { "name": "Twin" } ] },
                  { "name": "B", "children": [ { "name": "Twin" } ] } ] })";
  std::vector<LoadProblem> problems;
  auto tmpl = Template::Parse(text, "twins.json", registry, &assets, problems);
  ASSERT_NE(tmpl, nullptr);
  EXPECT_TRUE(problems.empty());
  GameObject* level = scene.Instantiate(tmpl);
  auto* h = level->GetComponent<Holder>();
  EXPECT_EQ(h->other.get(), level->Find("A/Twin"));
  EXPECT_EQ(h->items.at(0).get(), level->Find("B/Twin")) << "a path picks the one meant";
  // An ambiguous name is a warning and not a problem, so the template still loads and the only
  // trace is a log line with the file and the name.
  bool warned = false;
  for (const std::string& line : Debug::Lines())
    if (line.find("twins.json") != std::string::npos && line.find("'Twin'") != std::string::npos) warned = true;
  EXPECT_TRUE(warned);
}

TEST_F(TemplateTest, PicturesAndSoundsAreNotCheckedWithoutCatalogues) {
  std::vector<LoadProblem> problems;
  // Neither "x" nor "y" is in the fixture's catalogue; passing null instead of the names is what
  // lets them through.
  auto tmpl = Template::Parse(R"({ "name": "L", "components": [ { "type": "Holder", "picture": "x", "clip": "y" } ] })",
                              "free.json", registry, nullptr, problems);
  EXPECT_NE(tmpl, nullptr);
  EXPECT_TRUE(problems.empty());
}

// --- Broken templates --------------------------------------------------------------------------

// A root with a Holder (fields given per case) and two children: Door (with a Target) and Bare.
std::string RootWith(const std::string& holderFields) {
  // The fields are pasted in as raw JSON right after a comma, so the text must hold at least one
  // field and must not end with a comma.
  return R"({ "name": "L", "components": [ { "type": "Holder", )" + holderFields + R"( } ],
              "children": [ { "name": "Door", "components": [ { "type": "Target" } ] }, { "name": "Bare" } ] })";
}
// Takes callback entries as JSON objects separated by commas and wraps them in Holder's onFire
// list; in reports they are counted from 0.
std::string Calls(const std::string& entries) { return RootWith(R"("onFire": [ )" + entries + " ]"); }

// The text is a std::string because RootWith and Calls return temporaries, which a const char*
// would not keep alive. Paths start at the root's name, and fields inside a component are written
// as Component.field.
struct BrokenCase {
  const char* label;
  std::string text;
  std::string objectPath;
  std::string field;
  std::string message;  // part of the message
};

TEST_F(TemplateTest, EachKindOfMistakeIsReportedWithFileObjectAndField) {
  // An object without a name is reported by position, as in "L/children[0]". 3000000000 is refused
  // for TakeInt because an int of 32 bits ends at 2147483647. Several wrong entries in one
  // callback list make a single problem with the parts joined by "; ", while correct entries
  // between them still count, so the last one is called entry 2.
  const std::vector<BrokenCase> cases = {
      // The file itself.
      {"truncated JSON", "{ \"name\": \"L\",\n  \"children\": [", "", "", "line 2, column"},
      {"not an object", "[1, 2]", "", "", "one object"},
      // Objects.
      {"unknown key", R"({ "name": "L", "children": [ { "name": "Door", "position": [1, 2] } ] })", "L/Door",
       "position", "unknown key (did you mean 'pos'?)"},
      {"missing name", R"({ "name": "L", "children": [ { "tag": "x" } ] })", "L/children[0]", "name", "missing"},
      {"slash in name", R"({ "name": "L", "children": [ { "name": "A/B" } ] })", "L/A/B", "name", "cannot contain '/'"},
      {"short position", R"({ "name": "L", "pos": [1] })", "L", "pos", "expected [x, y]"},
      {"bad active", R"({ "name": "L", "active": "no" })", "L", "active", "true or false"},
      {"children not a list", R"({ "name": "L", "children": { "name": "A" } })", "L", "children", "list"},
      // Components and fields.
      {"unknown component", R"({ "name": "L", "children": [ { "name": "D", "components": [ { "type": "Tagret" } ] } ] })",
       "L/D", "components[0]", "unknown component type 'Tagret' (did you mean 'Target'?)"},
      {"component without type", R"({ "name": "L", "components": [ { "count": 1 } ] })", "L", "components[0]",
       "missing \"type\""},
      {"abstract component", R"({ "name": "L", "components": [ { "type": "Unfinished" } ] })", "L", "components[0]",
       "cannot be created"},
      {"unknown field", RootWith(R"("cuont": 1)"), "L", "Holder.cuont", "did you mean 'count'?"},
      {"text for a number", RootWith(R"("count": "three")"), "L", "Holder.count", "expected a whole number"},
      {"fraction for a whole number", RootWith(R"("count": 2.5)"), "L", "Holder.count", "expected a whole number"},
      {"colour in bytes", RootWith(R"("tint": [255, 0, 0])"), "L", "Holder.tint", "expected a colour"},
      {"unknown enum name", RootWith(R"("mode": "Medium")"), "L", "Holder.mode", "expected one of: Slow, Fast"},
      {"enabled not a flag", RootWith(R"("enabled": 1)"), "L", "Holder.enabled", "expected true or false"},
      // References.
      {"missing object", RootWith(R"("other": "Nowhere")"), "L", "Holder.other", "no object 'Nowhere'"},
      {"missing path", RootWith(R"("other": "Bare/Door")"), "L", "Holder.other", "no object 'Bare/Door'"},
      {"misspelt object", RootWith(R"("other": "Dor")"), "L", "Holder.other", "did you mean 'Door'?"},
      {"object without the component", RootWith(R"("door": "Bare")"), "L", "Holder.door", "'Bare' has no Target"},
      {"list item missing", RootWith(R"("items": ["Door", "Ghost"])"), "L", "Holder.items", "item 1: no object 'Ghost'"},
      {"unknown picture", RootWith(R"("picture": "sunn")"), "L", "Holder.picture",
       "unknown picture 'sunn' (did you mean 'sun'?)"},
      {"unknown sound", RootWith(R"("clip": "pip")"), "L", "Holder.clip", "unknown sound 'pip'"},
      // Callback entries.
      {"callback target missing", Calls(R"({ "target": "Ghost", "call": "Ping" })"), "L", "Holder.onFire",
       "entry 0: target: no object 'Ghost'"},
      {"unknown operation", Calls(R"({ "target": "Door", "call": "Target.Pong" })"), "L", "Holder.onFire",
       "Target has no operation 'Pong' (did you mean 'Ping'?)"},
      {"operation nobody offers", Calls(R"({ "target": "Door", "call": "Fly" })"), "L", "Holder.onFire",
       "no component of 'L/Door' offers an operation 'Fly'"},
      {"class not on the target", Calls(R"({ "target": "Bare", "call": "Target.Ping" })"), "L", "Holder.onFire",
       "'L/Bare' has no Target component"},
      {"unknown class", Calls(R"({ "target": "Door", "call": "Tagret.Ping" })"), "L", "Holder.onFire",
       "unknown class 'Tagret'"},
      {"unknown object operation", Calls(R"({ "target": "Door", "call": "GameObject.SetActiv", "arg": true })"), "L",
       "Holder.onFire", "GameObject has no operation 'SetActiv' (did you mean 'SetActive'?)"},
      {"text for a whole number", Calls(R"({ "target": "Door", "call": "TakeInt", "arg": "seven" })"), "L",
       "Holder.onFire", "'TakeInt' takes a whole number"},
      {"fraction for a whole number", Calls(R"({ "target": "Door", "call": "TakeInt", "arg": 1.5 })"), "L",
       "Holder.onFire", "'TakeInt' takes a whole number"},
      {"whole number too large", Calls(R"({ "target": "Door", "call": "TakeInt", "arg": 3000000000 })"), "L",
       "Holder.onFire", "'TakeInt' takes a whole number"},
      {"text for a number", Calls(R"({ "target": "Door", "call": "TakeFloat", "arg": "fast" })"), "L",
       "Holder.onFire", "'TakeFloat' takes a number"},
      {"text for a flag", Calls(R"({ "target": "Door", "call": "GameObject.SetActive", "arg": "yes" })"), "L",
       "Holder.onFire", "'SetActive' takes true or false"},
      {"number for a text", Calls(R"({ "target": "Door", "call": "TakeText", "arg": 4 })"), "L", "Holder.onFire",
       "'TakeText' takes a text"},
      {"number for an object", Calls(R"({ "target": "Door", "call": "TakeObject", "arg": 3 })"), "L",
       "Holder.onFire", "'TakeObject' takes an object name"},
      {"argument object missing", Calls(R"({ "target": "Door", "call": "TakeTransform", "arg": "Ghost" })"), "L",
       "Holder.onFire", "arg: no object 'Ghost'"},
      {"argument for no parameter", Calls(R"({ "target": "Door", "call": "Ping", "arg": 1 })"), "L",
       "Holder.onFire", "'Ping' takes nothing, but an \"arg\" is given"},
      {"argument missing", Calls(R"({ "target": "Door", "call": "TakeInt" })"), "L", "Holder.onFire",
       "add an \"arg\""},
      {"unknown entry key", Calls(R"({ "target": "Door", "call": "Ping", "args": 1 })"), "L", "Holder.onFire",
       "unknown key 'args'"},
      {"every wrong entry named",
       Calls(R"({ "target": "Ghost", "call": "Ping" }, { "target": "Door", "call": "Ping" },
                { "target": "Door", "call": "Pong" })"),
       "L", "Holder.onFire", "; entry 2: no component of 'L/Door' offers an operation 'Pong'"},
      {"not a list of calls", RootWith(R"("onFire": { "target": "Door" })"), "L", "Holder.onFire",
       "expected a list of calls"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<LoadProblem> problems = ProblemsOf(c.text, &assets);
    // Exactly one problem is required, so a mistake may not set off follow-up reports. It must
    // also be fatal, because the next line reads problems[0].
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].ToString());
    const LoadProblem& p = problems[0];
    EXPECT_EQ(p.file, "broken.json");
    EXPECT_EQ(p.objectPath, c.objectPath);
    EXPECT_EQ(p.field, c.field);
    EXPECT_NE(p.message.find(c.message), std::string::npos) << p.message;
    const std::string line = p.ToString();
    // rfind with position 0 can match only at the very start, which makes this a test for the
    // prefix.
    EXPECT_EQ(line.rfind("broken.json: ", 0), 0u) << line;
    if (!c.objectPath.empty()) {
      // Builds for example "object 'L', field 'Holder.count'". Problems of the file as a whole
      // have an empty object path and skip this check.
      const std::string where = "object '" + c.objectPath + "'" + (c.field.empty() ? "" : ", field '" + c.field + "'");
      EXPECT_NE(line.find(where), std::string::npos) << line;
    }
  }
}

TEST_F(TemplateTest, EveryProblemOfAFileIsReported) {
  const std::string file = kFixtures + "/many_problems.json";
  std::vector<LoadProblem> problems;
  // One load must collect all the problems of the file: stopping at the first would force its
  // writer to mend and reload six times.
  EXPECT_EQ(Template::LoadFile(file, registry, &assets, problems), nullptr);
  std::vector<std::pair<std::string, std::string>> where;
  for (const LoadProblem& p : problems) {
    EXPECT_EQ(p.file, file);
    where.emplace_back(p.objectPath, p.field);
  }
  // Sorting makes the comparison independent of the order of the reports. Capitals sort before
  // small letters, which is why "colour" comes after "Holder.picture".
  std::sort(where.begin(), where.end());
  EXPECT_EQ(where, (std::vector<std::pair<std::string, std::string>>{{"Level", "Holder.count"},
                                                                     {"Level", "Holder.door"},
                                                                     {"Level/Door", "components[0]"},
                                                                     {"Level/Lamp", "Holder.onFire"},
                                                                     {"Level/Lamp", "Holder.picture"},
                                                                     {"Level/Lamp", "colour"}}));
}

// --- The library -------------------------------------------------------------------------------

TEST_F(TemplateTest, LibraryFindsTemplatesByResourcePathAndKeepsThem) {
  TemplateLibrary library(kFixtures, registry, &assets);
  EXPECT_EQ(library.FilePath("Levels/Level1"), kFixtures + "/Levels/Level1.json");
  EXPECT_TRUE(library.Exists("Levels/Level1"));
  EXPECT_FALSE(library.Exists("Levels/Level99"));
  // Starts with text in it, so the string passed to Load does not have to be empty beforehand.
  std::string error = "stale";
  auto first = library.Load("Levels/Level1", &error);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_EQ(first->root().name, "Level1");
  // Comparing shared pointers compares addresses, so a second parse of the same file would fail
  // here even with equal content.
  EXPECT_EQ(library.Load("Levels/Level1", &error), first) << "loaded once, then cached";
}

TEST_F(TemplateTest, LibraryReportsEveryProblemOnALineOfItsOwn) {
  TemplateLibrary library(kFixtures, registry, &assets);
  std::string error;
  EXPECT_EQ(library.Load("Levels/Level99", &error), nullptr);
  EXPECT_NE(error.find(kFixtures + "/Levels/Level99.json: cannot be opened"), std::string::npos) << error;

  // The file opens but does not parse, so the report gives a place in the text instead of an
  // object and field.
  EXPECT_EQ(library.Load("truncated", &error), nullptr);
  EXPECT_NE(error.find(kFixtures + "/truncated.json: not valid JSON at line 4, column"), std::string::npos) << error;

  EXPECT_EQ(library.Load("many_problems", &error), nullptr);
  std::vector<std::string> lines;
  // Splits the text at line breaks. When none is left, find returns npos, min turns it into the
  // text's length, and start moves past the end and stops the loop. A trailing line break would
  // add an empty line and make the count seven.
  for (size_t start = 0; start <= error.size();) {
    const size_t end = std::min(error.find('\n', start), error.size());
    lines.push_back(error.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 6u) << error;
  for (const std::string& line : lines) EXPECT_EQ(line.rfind(kFixtures + "/many_problems.json: object '", 0), 0u) << line;
}

TEST_F(TemplateTest, LibraryRefusesPathsThatLeaveTheAssetFolder) {
  // Rooted one folder deeper than the fixtures, so "../good" would lead to a real file, and
  // "./Level1" to one inside the folder. Both must be refused for their form, before it matters
  // whether the file exists.
  TemplateLibrary library(kFixtures + "/Levels", registry, &assets);
  for (const char* path : {"../good", "Levels/../../good", "/etc/passwd", "", "./Level1", "a//b", "C:good"}) {
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_EQ(library.Load(path, &error), nullptr);
    // The wording differs from "cannot be opened", which shows that the path itself was refused
    // and not merely that no file was found.
    EXPECT_NE(error.find("not a resource path"), std::string::npos) << error;
    EXPECT_FALSE(library.Exists(path));
  }
}

TEST_F(TemplateTest, LibraryDoesNotKeepFailuresSoAFixedFileLoads) {
  // The process id keeps test programs that run at the same time from writing into each other's
  // folder.
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / ("loader_library_retry_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "Level5.json";
  // The stream is a temporary that is closed at the end of the statement, so the text is on disk
  // before Load reads it.
  std::ofstream(file) << R"({ "name": "Level5", "components": [ { "type": "Tagret" } ] })";
  TemplateLibrary library(dir.string(), registry, &assets);
  std::string error;
  EXPECT_EQ(library.Load("Level5", &error), nullptr);
  // Opening the file again replaces its old content. The same library object is used for the
  // second Load, so a remembered failure would come back as null.
  std::ofstream(file) << R"({ "name": "Level5", "components": [ { "type": "Target" } ] })";
  EXPECT_NE(library.Load("Level5", &error), nullptr) << error;
  std::filesystem::remove_all(dir);
}

}  // namespace
