// Scenario scripts: the text form and its parser. One command per line, `#` starts a comment
// (outside quotes), blank lines are skipped. What each command means is the runner's business
// (scenario_runner.h); the parser only knows each command's name and argument pattern.
//
// An argument pattern is a space-separated list of:
//   word            the literal word                          to, by, finger, in, within
//   a|b|c:name      one of the words, stored under name       apart|together:direction
//   REF:name        an object name or path "A/B" (quotes allowed for names with spaces)
//   TARGET:name     an object name, or a screen point X Y
//   NUM:name        a number                                  0.5, -20, 3
//   INT:name        a whole number
//   VALUE:name      a stored value: whole number, or a float written with a dot
//   TEXT:name       a text in double quotes ("a \"b\"" and \\ escape)
//   WORD:name       any one word
//   CONDITION       a condition: its name and then its own pattern (for `expect`)
//   [ ... ]         an optional group; it must start with a literal word, which decides
// The name after ':' is how the runner asks for the value; without one the kind in lower case
// is used ("REF" -> "ref"). A command may have several patterns (`drag REF to ...` and
// `drag REF by ...`): the first that matches wins; if none does, the error is the one of the
// pattern that got furthest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math.h"

struct ScenarioTarget {
  bool isPoint = false;
  std::string ref;      // when not a point
  engine::Vec2 point;   // screen point, reference units (origin bottom-left)
};

struct ScenarioValue {
  enum class Kind { Word, Text, Ref, Int, Number, Target } kind = Kind::Word;
  std::string text;      // Word, Text, Ref, and the chosen word of a choice
  double number = 0;     // Number and Int
  int integer = 0;       // Int (and a VALUE written without a dot)
  bool isFloat = false;  // VALUE written with a dot
  ScenarioTarget target;
};

class ScenarioArgs {
 public:
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  const ScenarioValue* Find(std::string_view name) const;
  // Accessors for values the pattern guarantees; an absent optional value gives the fallback.
  const std::string& Text(std::string_view name) const;
  double Number(std::string_view name, double fallback = 0) const;
  int Int(std::string_view name, int fallback = 0) const;
  const ScenarioTarget& Target(std::string_view name) const;
  void Set(std::string name, ScenarioValue value);
  bool empty() const { return values_.empty(); }

 private:
  std::vector<std::pair<std::string, ScenarioValue>> values_;
};

struct ScenarioCondition {
  int form = -1;                  // which registered condition pattern matched
  std::string name;
  ScenarioArgs args;
  std::string source;             // the condition as written: `text Question "Why?"`
};

struct ScenarioStep {
  int line = 0;                   // 1-based
  int form = -1;                  // which registered command pattern matched
  std::string name;
  ScenarioArgs args;
  std::optional<ScenarioCondition> condition;  // commands with a CONDITION slot
  std::string source;             // the line as written, without its comment
};

struct ScenarioScript {
  std::string file;
  std::vector<ScenarioStep> steps;
  std::vector<std::string> errors;  // "FILE:LINE: problem", every bad line
  bool ok() const { return errors.empty(); }
};

class ScenarioGrammar {
 public:
  // Register a pattern; returns its form number (0, 1, ... in registration order, per kind).
  // A malformed pattern is a programming error: std::invalid_argument naming it.
  int AddCommand(std::string name, std::string_view pattern);
  int AddCondition(std::string name, std::string_view pattern);
  bool HasCommand(std::string_view name) const;
  bool HasCondition(std::string_view name) const;

  ScenarioScript Parse(std::string_view text, const std::string& file) const;
  // One line without file context; on failure returns nothing and sets *error (no "FILE:LINE: ").
  // A blank or comment-only line gives a step with an empty name.
  std::optional<ScenarioStep> ParseLine(std::string_view line, std::string* error) const;

  struct Element;
  struct Form {
    std::string name;
    std::string pattern;
    std::vector<Element> elements;
  };

 private:
  int Add(std::vector<Form>& forms, std::string name, std::string_view pattern);
  std::vector<Form> commands_;
  std::vector<Form> conditions_;
};

struct ScenarioGrammar::Element {
  enum class Kind { Literal, Choice, Ref, Target, Number, Int, Value, Text, Word, Condition, Optional } kind;
  std::string name;                    // value name (slots), or the literal word
  std::vector<std::string> choices;    // Choice
  std::vector<Element> group;          // Optional
};
