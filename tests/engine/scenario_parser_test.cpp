// Scenario scripts as text: which lines the runner's grammar takes, what it reads from them, and
// how it names the mistakes in the ones it refuses.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "scenario/scenario_parser.h"
#include "app/scenario_runner.h"

namespace {

// The runner's real grammar: every built-in command and condition.
class ScenarioGrammarTest : public ::testing::Test {
 protected:
  // The asset directory comes from the build; everything else keeps its default.
  static HostOptions Options() {
    HostOptions o;
    o.assetDir = LATERAL_ASSET_DIR;
    return o;
  }
  // The order of these members matters: the runner is built from the host and the stream, and the
  // grammar belongs to the runner. Each must be declared after what it uses, so that it is built
  // later and destroyed earlier.
  GameHost host{Options(), GameHooks{}};
  std::ostringstream out;
  ScenarioRunner runner{host, out};
  const ScenarioGrammar& grammar = runner.grammar();
};

// What a good line should give: "name=value" pairs, with targets written "@Ref" or "@x,y" and
// the condition's values prefixed "cond.".
struct GoodLine {
  const char* line;
  const char* command;
  // Only the values listed are compared, so a row may leave some out: "pinch Photo together 50"
  // does not check "on".
  std::vector<std::string> values;
  // Left empty, it also demands that the step has no condition or one with an empty source.
  const char* condition = "";  // source of the condition, for `expect`
};

// Writes a value the way the tables spell it. A number marked as a float gets an "f", so that the
// stored 0.5 shows as "0.5f" while a duration of 0.5 shows as "0.5"; a whole number shows as plain
// "50".
std::string Show(const ScenarioValue& v) {
  std::ostringstream s;
  switch (v.kind) {
    case ScenarioValue::Kind::Target:
      if (v.target.isPoint) s << '@' << v.target.point.x << ',' << v.target.point.y;
      else s << '@' << v.target.ref;
      break;
    case ScenarioValue::Kind::Int: s << v.integer; break;
    case ScenarioValue::Kind::Number: s << v.number << (v.isFloat ? "f" : ""); break;
    default: s << v.text;
  }
  return s.str();
}

// A missing optional part becomes "<absent>", so a row can demand that nothing was read for it:
// "press Cloud" must not report finger 0.
std::string Lookup(const ScenarioArgs& args, const std::string& name) {
  const ScenarioValue* v = args.Find(name);
  return v ? Show(*v) : "<absent>";
}

TEST_F(ScenarioGrammarTest, GoodLinesGiveTheirValues) {
  const GoodLine cases[] = {
      {"tap Button", "tap", {"at=@Button"}},
      {"tap 540 960", "tap", {"at=@540,960"}},
      {"tap -20.5 3", "tap", {"at=@-20.5,3"}},
      {"tap \"Answer 1\"", "tap", {"at=@Answer 1"}},
      {"tap Canvas/Panel/Ok", "tap", {"at=@Canvas/Panel/Ok"}},
      {"press Cloud finger 2", "press", {"at=@Cloud", "finger=2"}},
      {"press Cloud", "press", {"at=@Cloud", "finger=<absent>"}},
      {"move 100 200 finger 1 in 0.5", "move", {"to=@100,200", "finger=1", "seconds=0.5"}},
      {"move Sun in 2", "move", {"to=@Sun", "finger=<absent>", "seconds=2"}},
      {"release", "release", {"finger=<absent>"}},
      {"release finger 3", "release", {"finger=3"}},
      {"drag Sun to Moon in 0.4", "drag", {"from=Sun", "to=@Moon", "seconds=0.4"}},
      {"drag Sun to 100 200", "drag", {"from=Sun", "to=@100,200", "seconds=<absent>"}},
      {"drag Sun by 10 -20", "drag", {"from=Sun", "dx=10", "dy=-20"}},
      {"hold Button 2.5", "hold", {"at=@Button", "seconds=2.5"}},
      {"hold 10 20 1", "hold", {"at=@10,20", "seconds=1"}},
      {"pinch Photo apart 300 in 1", "pinch", {"on=Photo", "direction=apart", "distance=300", "seconds=1"}},
      {"pinch Photo together 50", "pinch", {"direction=together", "distance=50", "seconds=<absent>"}},
      {"accel 0 -1 0.5", "accel", {"x=0", "y=-1", "z=0.5"}},
      {"shake", "shake", {}},
      {"orientation landscape-left", "orientation", {"orientation=landscape-left"}},
      {"wait 0", "wait", {"seconds=0"}},
      {"set PointCounter 50", "set", {"key=PointCounter", "value=50"}},
      {"set Volume 0.5", "set", {"key=Volume", "value=0.5f"}},
      {"set Debt -25", "set", {"value=-25"}},
      {"start", "start", {"level=<absent>"}},
      {"start level 12", "start", {"level=12"}},
      {"scene ../fixtures/x.json", "scene", {"file=../fixtures/x.json"}},
      {"screenshot /tmp/shot.png", "screenshot", {"file=/tmp/shot.png"}},
      {"network off", "network", {"state=off"}},
      {"ads display-fail", "ads", {"outcome=display-fail"}},
      {"tap Button   # the big one", "tap", {"at=@Button"}},
      {"\ttap\tButton\r", "tap", {"at=@Button"}},
      {"expect active Panel", "expect", {"within=<absent>"}, "active Panel"},
      {"expect active Panel within 2", "expect", {"within=2", "cond.ref=Panel"}, "active Panel"},
      {"expect text Title \"# not a comment\"", "expect", {"cond.text=# not a comment"}, "text Title \"# not a comment\""},
      {"expect text Q \"say \\\"hi\\\" \\\\ bye\" within 0.5", "expect", {"cond.text=say \"hi\" \\ bye", "within=0.5"},
       "text Q \"say \\\"hi\\\" \\\\ bye\""},
      {"expect stored Volume 0.25", "expect", {"cond.key=Volume", "cond.value=0.25f"}, "stored Volume 0.25"},
      {"expect haptic failure within 1 # after the cross", "expect", {"cond.type=failure", "within=1"}, "haptic failure"},
      {"expect probe Box \"down,up\"", "expect", {"cond.ref=Box", "cond.events=down,up"}, "probe Box \"down,up\""},
      {"expect no-event LEVEL_3_SKIPPED", "expect", {"cond.name=LEVEL_3_SKIPPED"}, "no-event LEVEL_3_SKIPPED"},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    // On success the step holds the command's name, its values and, for expect, the condition with
    // values of its own.
    std::optional<ScenarioStep> step = grammar.ParseLine(c.line, &error);
    // An ASSERT because the step is used right below; the first line refused therefore ends the
    // whole test.
    ASSERT_TRUE(step) << error;
    EXPECT_EQ(step->name, c.command);
    for (const std::string& pair : c.values) {
      // Splits at the first '=', so a wanted value may itself contain one.
      const size_t eq = pair.find('=');
      std::string name = pair.substr(0, eq);
      const std::string want = pair.substr(eq + 1);
      if (name.starts_with("cond.")) {
        // Names with "cond." are looked up in the condition instead of the command; substr(5) cuts
        // off those five characters. "cond.ref=Panel" thus asks the condition for "ref".
        ASSERT_TRUE(step->condition);
        EXPECT_EQ(Lookup(step->condition->args, name.substr(5)), want) << name;
      } else {
        EXPECT_EQ(Lookup(step->args, name), want) << name;
      }
    }
    // The source is the condition's part of the line alone. For "expect haptic failure within 1 #
    // after the cross" it is "haptic failure", without the waiting time and the comment.
    EXPECT_EQ(step->condition ? step->condition->source : "", c.condition);
  }
}

TEST_F(ScenarioGrammarTest, TheTwoDragFormsAreTold) {
  // A null error pointer is allowed when the caller does not want the reason.
  auto to = grammar.ParseLine("drag A to B", nullptr);
  auto by = grammar.ParseLine("drag A by 1 2", nullptr);
  ASSERT_TRUE(to && by);
  // Both steps are called "drag", so the form is what tells a target from a distance.
  EXPECT_NE(to->form, by->form);
}

struct BadLine {
  const char* line;
  // The short form is for rows where the usage text that follows is not the point.
  const char* error;  // the whole message, or its start when it ends with "..."
};

// Case and spelling must match exactly, and quoting matters too: a quoted "1" is no number, while
// an unquoted Hello is no text.
TEST_F(ScenarioGrammarTest, BadLinesAreRefusedWithTheReason) {
  const BadLine cases[] = {
      {"tapp Button", "unknown command 'tapp'"},
      {"Tap Button", "unknown command 'Tap'"},
      {"\"tap\" Button", "unknown command 'tap'"},
      {"tap", "missing an object name or a point X Y for at (usage: tap TARGET)"},
      {"tap 100", "a screen point needs two numbers X Y for at, got only '100' (usage: tap TARGET)"},
      {"tap Button Other", "unexpected 'Other' (usage: tap TARGET)"},
      {"wait soon", "bad number 'soon' for seconds (usage: wait NUM)"},
      {"wait 1 2", "unexpected '2' (usage: wait NUM)"},
      {"wait nan", "bad number 'nan' for seconds..."},
      {"wait inf", "bad number 'inf' for seconds..."},
      {"wait 1e3", "bad number '1e3' for seconds..."},
      {"wait \"1\"", "bad number '1' for seconds..."},
      {"start level two", "bad whole number 'two' for level (usage: start [level INT])"},
      {"start level", "missing a whole number for level..."},
      {"start now", "unexpected 'now' (usage: start [level INT])"},
      {"press Cloud finger 1.5", "bad whole number '1.5' for finger..."},
      {"move Sun in", "missing a number for seconds (usage: move TARGET [finger INT] [in NUM])"},
      {"drag Sun towards Moon", "expected 'to', got 'towards' (usage: drag REF to TARGET [in NUM])"},
      {"drag Sun by 10", "missing a number for dy (usage: drag REF by NUM NUM [in NUM])"},
      {"drag 10 20 to Moon", "expected an object name for from, got '10'..."},
      {"pinch Photo wider 30", "expected one of apart, together for direction, got 'wider'..."},
      {"network maybe", "expected one of on, off for state, got 'maybe' (usage: network on|off)"},
      {"set Key 1.2.3", "bad value '1.2.3': expected a whole number, or a float with a dot (usage: set WORD VALUE)"},
      {"set Key", "missing a value (whole number, or a float with a dot) (usage: set WORD VALUE)"},
      {"set Key 99999999999", "bad value '99999999999': expected a whole number..."},
      {"expect", "missing a condition (usage: expect CONDITION [within NUM])"},
      {"expect lamps 5", "unknown condition 'lamps' (usage: expect CONDITION [within NUM])"},
      {"expect active", "missing an object name..."},
      {"expect active 12", "expected an object name, got '12'..."},
      {"expect text Label Hello", "expected a text in quotes, got 'Hello'..."},
      {"expect text Label \"unterminated", "text starting at column 19 has no closing quote"},
      {"expect active Panel within", "missing a number for within..."},
      {"expect active Panel soon", "unexpected 'soon' (usage: expect CONDITION [within NUM])"},
      {"expect haptic buzz", "expected one of soft, medium, success, failure for type, got 'buzz'..."},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    EXPECT_FALSE(grammar.ParseLine(c.line, &error));
    std::string want = c.error;
    if (want.ends_with("...")) {
      // Drops the three dots and compares only as many characters as are left. An error shorter
      // than that gives a shorter substr and fails the check instead of throwing.
      want.resize(want.size() - 3);
      EXPECT_EQ(error.substr(0, want.size()), want) << error;
    } else {
      EXPECT_EQ(error, want);
    }
  }
}

TEST_F(ScenarioGrammarTest, AFileReportsEveryBadLineWithItsNumber) {
  // One bad line does not stop the reading: both mistakes are reported and the good lines around
  // them still become steps.
  const ScenarioScript script = grammar.Parse(
      "# a comment\n"
      "\n"
      "start\n"
      "tap\n"
      "   # indented comment\n"
      "wait 1\n"
      "expect bogus 3\n"
      "expect active Panel",  // no newline at the end
      "dir/play.scenario");
  EXPECT_EQ(script.errors, (std::vector<std::string>{
                               "dir/play.scenario:4: missing an object name or a point X Y for at (usage: tap TARGET)",
                               "dir/play.scenario:7: unknown condition 'bogus' (usage: expect CONDITION [within NUM])",
                           }));
  std::vector<int> lines;
  for (const ScenarioStep& s : script.steps) lines.push_back(s.line);
  // "start", "wait 1" and the last line, which is read although no newline ends it.
  EXPECT_EQ(lines, (std::vector<int>{3, 6, 8}));
  EXPECT_EQ(script.steps.back().source, "expect active Panel");
}

// Works on a bare grammar with no runner, so it knows only what is added here.
TEST(ScenarioGrammar, CommandsAddedLaterJoinTheLanguage) {
  ScenarioGrammar g;
  // A pattern gives the kind of a value and, after the colon, the name it is read back by:
  // INT:count is later fetched with Int("count").
  g.AddCondition("lamps", "INT:count");
  g.AddCommand("expect", "CONDITION [within NUM:within]");
  // The bar separates the words allowed, and the chosen one is kept as text under "what". The
  // brackets make "times" and its number optional together.
  g.AddCommand("buy", "hint|skip:what [times INT:times]");
  // The grammar with only the built-in conditions refuses "lamps"; here it is known because it was
  // added above.
  auto step = g.ParseLine("expect lamps 125 within 3", nullptr);
  ASSERT_TRUE(step && step->condition);
  EXPECT_EQ(step->condition->args.Int("count"), 125);
  EXPECT_EQ(step->args.Number("within"), 3);
  auto buy = g.ParseLine("buy skip times 2", nullptr);
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->args.Text("what"), "skip");
  EXPECT_EQ(buy->args.Int("times"), 2);
}

TEST(ScenarioGrammar, MalformedPatternsAreProgrammingErrors) {
  // Among them a bracket never closed, one never opened, a colon with no name after it and an
  // empty choice between two bars.
  const char* patterns[] = {"[NUM:x]", "FOO", "NUM:", "[in NUM", "in NUM]", "a||b:x", "to:name", "[]"};
  for (const char* p : patterns) {
    SCOPED_TRACE(p);
    ScenarioGrammar g;
    // These throw instead of returning an error text, because patterns are written in code and not
    // by a script's author. Each gets a fresh grammar, so none depends on what an earlier failure
    // left behind.
    EXPECT_THROW(g.AddCommand("x", p), std::invalid_argument);
  }
  ScenarioGrammar g;
  // CONDITION is a valid part of a command, as in expect, but a condition cannot contain another.
  EXPECT_THROW(g.AddCondition("nested", "CONDITION"), std::invalid_argument);
}

}  // namespace
