// The registry (classes, fields, operations, most-derived class of a live component) and callback
// lists invoking what it binds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/callback_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"

using namespace engine;

namespace {

// Registers a few small component classes, looks them up by name, type and live object, and then
// calls their operations through callback lists. Each operation appends "<object>.<operation>" to
// this global list, so a test can compare both which calls arrived and their order. The fixture
// fills a fresh registry and empties the list for every test. Its Entry helper joins the two
// halves: it looks an operation up in the registry and wraps it as a callback entry for a chosen
// object.
std::vector<std::string> g_calls;

struct Shape : Component {
  int sides = 0;
  void Grow() { g_calls.push_back(gameObject()->name() + ".Grow"); }
};
// Adds a field and an operation to those of Shape, so lookups have something inherited and
// something of their own to find.
struct Square : Shape {
  float side = 1;
  void Paint() { g_calls.push_back(gameObject()->name() + ".Paint"); }
};
struct RoundedSquare : Square {};  // never registered
struct Unrelated : Component {};   // never registered

// Every argument kind an operation can take, each recording what arrived.
struct Receiver : Component {
  void Ping() { Record("Ping"); }
  void TakeInt(int v) { Record("TakeInt " + std::to_string(v)); }
  void TakeFloat(float v) { Record("TakeFloat " + std::to_string(v)); }
  void TakeBool(bool v) { Record(std::string("TakeBool ") + (v ? "true" : "false")); }
  void TakeText(const std::string& v) { Record("TakeText " + v); }
  // Null is written as a word, so an argument that was left empty can be checked like the others.
  void TakeObject(GameObject* o) { Record("TakeObject " + (o ? o->name() : std::string("null"))); }
  void TakeRef(ObjectRef o) { Record("TakeRef " + (o ? o->name() : std::string("null"))); }
  void TakeTransform(Transform* t) { Record("TakeTransform " + (t ? t->gameObject()->name() : std::string("null"))); }
  // Returns a value to show that such a method can be bound too; the caller of the list never sees
  // the 42.
  int Answer() { Record("Answer"); return 42; }
  void Record(const std::string& what) { g_calls.push_back(gameObject()->name() + "." + what); }
};

void RegisterTestTypes(Registry& r) {
  r.Class<Shape>("Shape").Field("sides", &Shape::sides).Operation("Grow", &Shape::Grow);
  // Base<Shape>() is what makes lookups on Square continue in Shape. The registry is told about
  // the C++ inheritance here.
  r.Class<Square>("Square").Base<Shape>().Field("side", &Square::side).Operation("Paint", &Square::Paint);
  r.Class<Receiver>("Receiver")
      .Operation("Ping", &Receiver::Ping)
      .Operation("TakeInt", &Receiver::TakeInt)
      .Operation("TakeFloat", &Receiver::TakeFloat)
      .Operation("TakeBool", &Receiver::TakeBool)
      .Operation("TakeText", &Receiver::TakeText)
      .Operation("TakeObject", &Receiver::TakeObject)
      .Operation("TakeRef", &Receiver::TakeRef)
      .Operation("TakeTransform", &Receiver::TakeTransform)
      .Operation("Answer", &Receiver::Answer);
}

class RegistryTest : public ::testing::Test {
 protected:
  RegistryTest() {
    RegisterTestTypes(registry);
    // The call list and the log lines outlive a single test, so leftovers of the previous one are
    // removed here.
    g_calls.clear();
    Debug::SetEcho(false);
    Debug::ClearLines();
  }
  // Echo is a global setting and has to be switched back on for the tests that follow.
  ~RegistryTest() override { Debug::SetEcho(true); }

  CallbackEntry Entry(GameObject* target, const std::string& cls, const std::string& op) {
    CallbackEntry e;
    e.target = target;
    e.className = cls;
    // Both the class and the operation must be registered, since neither result is checked for
    // null. The entry points at the registry's operation, so it must not be used after the
    // registry is gone.
    e.op = registry.Find(cls)->FindOperation(op);
    // Only the kind is filled in. The value keeps its default until a test sets it.
    e.argument.kind = e.op->argument;
    return e;
  }

  // The order of these members matters: the scene is built from the registry and the services, so
  // they are constructed before it and destroyed after it.
  Registry registry;
  Services services;
  Scene scene{registry, services};
};

TEST_F(RegistryTest, FindsClassesByNameAndByType) {
  ASSERT_NE(registry.Find("Square"), nullptr);
  EXPECT_EQ(registry.Find("Square"), registry.Find(std::type_index(typeid(Square))));
  EXPECT_EQ(registry.Find("Square")->name, "Square");
  EXPECT_EQ(registry.Find("Circle"), nullptr);
  EXPECT_EQ(registry.Find(std::type_index(typeid(Unrelated))), nullptr);
  // The names come back in alphabetical order, although Receiver was registered last.
  EXPECT_EQ(registry.ClassNames(), (std::vector<std::string>{"Receiver", "Shape", "Square"}));
}

TEST_F(RegistryTest, FieldsAndOperationsIncludeTheBaseClassButNotTheOtherWayRound) {
  const ClassInfo* square = registry.Find("Square");
  const ClassInfo* shape = registry.Find("Shape");
  EXPECT_NE(square->FindField("side"), nullptr);
  EXPECT_NE(square->FindField("sides"), nullptr) << "inherited field";
  EXPECT_NE(square->FindOperation("Grow"), nullptr) << "inherited operation";
  // The search goes from a class to its base and not downwards, so Shape knows nothing of what
  // Square adds.
  EXPECT_EQ(shape->FindField("side"), nullptr);
  EXPECT_EQ(shape->FindOperation("Paint"), nullptr);
  EXPECT_EQ(square->FindField("nothing"), nullptr);

  EXPECT_TRUE(square->IsA(typeid(Square)));
  EXPECT_TRUE(square->IsA(typeid(Shape)));
  EXPECT_FALSE(shape->IsA(typeid(Square)));
  EXPECT_FALSE(square->IsA(typeid(Receiver)));
}

TEST_F(RegistryTest, ClassOfALiveComponentIsItsMostDerivedRegisteredClass) {
  GameObject* o = scene.CreateObject("o");
  Shape* shape = o->AddComponent<Shape>();
  Square* square = o->AddComponent<Square>();
  // Its exact type isn't in the registry, so the lookup has to settle for the nearest registered
  // base, Square and not Shape.
  RoundedSquare* rounded = o->AddComponent<RoundedSquare>();
  Unrelated* unrelated = o->AddComponent<Unrelated>();
  EXPECT_EQ(registry.ClassOf(shape)->name, "Shape");
  EXPECT_EQ(registry.ClassOf(square)->name, "Square");
  EXPECT_EQ(registry.ClassOf(rounded)->name, "Square") << "an unregistered subclass reports its registered base";
  EXPECT_EQ(registry.ClassOf(unrelated), nullptr);
  // Null is a valid question and gets null as its answer, the same as an unknown class.
  EXPECT_EQ(registry.ClassOf(nullptr), nullptr);
  // The component's own className() must agree with the registry's answer.
  EXPECT_EQ(rounded->className(), "Square");
}

TEST_F(RegistryTest, RegisteringANameAgainReplacesTheEarlierClass) {
  registry.Class<Square>("Shape");  // a mistake in a registration list, but it must not leave two
  EXPECT_EQ(registry.Find("Shape")->type, std::type_index(typeid(Square)));
  EXPECT_EQ(registry.Find("Shape")->FindField("sides"), nullptr) << "the old fields are gone";
  EXPECT_EQ(registry.Find(std::type_index(typeid(Shape))), nullptr);
  // The entry is overwritten in place. A new entry at another address would leave Square's base
  // pointing at the old one.
  EXPECT_EQ(registry.Find("Square")->base, registry.Find("Shape")) << "bases keep pointing at the same entry";
}

// Each operation kind receives the argument stored in the entry.
TEST_F(RegistryTest, OperationsReceiveTheirArgumentOfEachKind) {
  GameObject* o = scene.CreateObject("r");
  GameObject* key = scene.CreateObject("Key");
  o->AddComponent<Receiver>();

  struct Case {
    std::string op;
    CallbackArgument::Kind kind;
    // Writes the value into an entry whose kind is already set, so a setter that does nothing
    // tests the default, such as the null transform.
    std::function<void(CallbackArgument&)> set;
    std::string expected;
  };
  // TakeObject and TakeRef share the kind Object, and a transform is also stored as its object and
  // turned into a Transform at the call. Answer has the kind None because only parameters count,
  // not the return value. The float is expected with six decimals because std::to_string prints it
  // so.
  const std::vector<Case> cases = {
      {"Ping", CallbackArgument::Kind::None, [](CallbackArgument&) {}, "r.Ping"},
      {"TakeInt", CallbackArgument::Kind::Int, [](CallbackArgument& a) { a.i = -3; }, "r.TakeInt -3"},
      {"TakeFloat", CallbackArgument::Kind::Float, [](CallbackArgument& a) { a.f = 0.5f; }, "r.TakeFloat 0.500000"},
      {"TakeBool", CallbackArgument::Kind::Bool, [](CallbackArgument& a) { a.b = true; }, "r.TakeBool true"},
      {"TakeText", CallbackArgument::Kind::String, [](CallbackArgument& a) { a.s = "hi"; }, "r.TakeText hi"},
      {"TakeObject", CallbackArgument::Kind::Object, [&](CallbackArgument& a) { a.object = key; }, "r.TakeObject Key"},
      {"TakeRef", CallbackArgument::Kind::Object, [&](CallbackArgument& a) { a.object = key; }, "r.TakeRef Key"},
      {"TakeTransform", CallbackArgument::Kind::Transform, [&](CallbackArgument& a) { a.object = key; },
       "r.TakeTransform Key"},
      {"TakeTransform", CallbackArgument::Kind::Transform, [](CallbackArgument&) {}, "r.TakeTransform null"},
      {"Answer", CallbackArgument::Kind::None, [](CallbackArgument&) {}, "r.Answer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op + " -> " + c.expected);
    g_calls.clear();
    // A new list for each case, so one call can't bring along the entries of the case before.
    CallbackList list;
    list.entries.push_back(Entry(o, "Receiver", c.op));
    EXPECT_EQ(list.entries[0].op->argument, c.kind);
    c.set(list.entries[0].argument);
    list.Invoke();
    EXPECT_EQ(g_calls, std::vector<std::string>{c.expected});
  }
}

TEST_F(RegistryTest, InvokeCallsEntriesInOrderThenListeners) {
  GameObject* a = scene.CreateObject("a");
  GameObject* b = scene.CreateObject("b");
  a->AddComponent<Receiver>();
  b->AddComponent<Square>();
  CallbackList list;
  // The entry for "b" comes first although "a" was created first: the order of the list decides,
  // not that of the objects.
  list.entries.push_back(Entry(b, "Square", "Paint"));
  list.entries.push_back(Entry(a, "Receiver", "Ping"));
  list.entries.push_back(Entry(b, "Square", "Grow"));  // base operation reached through the derived class
  list.AddListener([] { g_calls.push_back("listener1"); });
  list.AddListener([] { g_calls.push_back("listener2"); });
  list.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Paint", "a.Ping", "b.Grow", "listener1", "listener2"}));
}

TEST_F(RegistryTest, InvokeSkipsAbsentTargetsAndTargetsMissingTheComponent) {
  GameObject* gone = scene.CreateObject("gone");
  GameObject* dying = scene.CreateObject("dying");
  GameObject* bare = scene.CreateObject("bare");
  GameObject* ok = scene.CreateObject("ok");
  // "bare" is left out, so its entry names a component that the object doesn't have.
  for (GameObject* o : {gone, dying, ok}) o->AddComponent<Receiver>();

  CallbackList list;
  list.entries.push_back(Entry(gone, "Receiver", "Ping"));
  list.entries.push_back(Entry(dying, "Receiver", "Ping"));
  list.entries.push_back(Entry(bare, "Receiver", "Ping"));
  list.entries.push_back(Entry(ok, "Receiver", "Ping"));
  scene.Destroy(gone);
  // Destroy only marks the object; the frame after it does the removal, and the entry is left with
  // a target that no longer exists.
  scene.Frame(1.0 / 60);  // removed for good
  scene.Destroy(dying);   // still there until the end of the frame, but on its way out

  // Three of the four entries must be passed over without stopping the call, because the one that
  // works is last.
  list.Invoke();
  EXPECT_EQ(g_calls, std::vector<std::string>{"ok.Ping"});
  bool logged = false;
  for (const std::string& line : Debug::Lines())
    if (line.find("'bare' has no Receiver") != std::string::npos) logged = true;
  EXPECT_TRUE(logged) << "a target without the component is reported to the log";
}

TEST_F(RegistryTest, AHandlerMayChangeTheListWhileItRuns) {
  GameObject* o = scene.CreateObject("o");
  o->AddComponent<Receiver>();
  auto list = std::make_unique<CallbackList>();
  list->entries.push_back(Entry(o, "Receiver", "Ping"));
  CallbackList* raw = list.get();
  // The handler removes itself while it runs. Invoke therefore needs its own hold on the entries
  // and listeners; otherwise the function and the pointers it captured would be destroyed under
  // the running call, and the second listener would be lost.
  raw->AddListener([raw, this, o] {
    g_calls.push_back("clear");
    raw->entries.clear();
    raw->RemoveAllListeners();
    raw->entries.push_back(Entry(o, "Receiver", "Answer"));
  });
  raw->AddListener([] { g_calls.push_back("second listener"); });
  raw->Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"o.Ping", "clear", "second listener"}))
      << "the call in progress finishes with the list as it was";
  g_calls.clear();
  // Both listeners were removed and the Ping entry was replaced, so Answer is all that is left to
  // call.
  raw->Invoke();
  EXPECT_EQ(g_calls, std::vector<std::string>{"o.Answer"}) << "the next call sees the change";
}

}  // namespace
