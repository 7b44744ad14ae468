// Sections: values, tokens, patterns, matching, lines and files.
#include "scenario/scenario_parser.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

// Text and Target return references, so an absent name needs an object that outlives the call; one
// shared constant serves them both.
const ScenarioValue& EmptyValue() {
  static const ScenarioValue empty;
  return empty;
}

}  // namespace

// ---- values -------------------------------------------------------------------------------------

const ScenarioValue* ScenarioArgs::Find(std::string_view name) const {
  // Names are unique because Set replaces, so the first match is the only one. The pointer may not
  // survive a later Set, which can move the stored pairs.
  for (auto& [n, v] : values_)
    if (n == name) return &v;
  return nullptr;
}

const std::string& ScenarioArgs::Text(std::string_view name) const {
  const ScenarioValue* v = Find(name);
  return (v ? *v : EmptyValue()).text;
}

// The fallback covers a name that was not stored, such as a slot in an optional group the line
// left out.
double ScenarioArgs::Number(std::string_view name, double fallback) const {
  const ScenarioValue* v = Find(name);
  return v ? v->number : fallback;
}

// Also answers for a NUM slot, where it holds the value cut toward zero: 2.9 reads as 2.
int ScenarioArgs::Int(std::string_view name, int fallback) const {
  const ScenarioValue* v = Find(name);
  return v ? v->integer : fallback;
}

const ScenarioTarget& ScenarioArgs::Target(std::string_view name) const {
  const ScenarioValue* v = Find(name);
  return (v ? *v : EmptyValue()).target;
}

void ScenarioArgs::Set(std::string name, ScenarioValue value) {
  for (auto& [n, v] : values_)
    if (n == name) {
      v = std::move(value);
      return;
    }
  values_.emplace_back(std::move(name), std::move(value));
}

// ---- tokens -------------------------------------------------------------------------------------

namespace {

// The quoted flag separates the text "12" from the number 12; begin and end let source text be cut
// from the line exactly as written.
struct Token {
  std::string text;
  bool quoted = false;
  size_t begin = 0, end = 0;  // in the line, quotes included
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Splits a line into tokens; stops at a `#` that starts a token. `contentEnd` is where the
// comment (or the line) ends, for quoting the line back in messages.
bool Tokenize(std::string_view line, std::vector<Token>& out, size_t& contentEnd, std::string* error) {
  out.clear();
  size_t i = 0;
  contentEnd = line.size();
  while (i < line.size()) {
    if (IsSpace(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') {
      contentEnd = i;
      break;
    }
    Token t;
    t.begin = i;
    // A quote opens a text only at the start of a token; inside a bare word it is an ordinary
    // character. The closing quote ends the token even without a space after it, so "a"b yields
    // two tokens.
    if (line[i] == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          t.text += line[i++];
          continue;
        }
        t.text += c;
      }
      if (!closed) {
        *error = "text starting at column " + std::to_string(t.begin + 1) + " has no closing quote";
        return false;
      }
    } else {
      while (i < line.size() && !IsSpace(line[i])) t.text += line[i++];
    }
    t.end = i;
    out.push_back(std::move(t));
  }
  while (contentEnd > 0 && IsSpace(line[contentEnd - 1])) --contentEnd;
  return true;
}

// The whole text must be one plain decimal number. Fixed format stops at the e of 1e3, leaving
// characters unread, and the finite test turns down inf and nan. After a false return the output
// may hold a partly read value.
bool ParseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(first, last, out, std::chars_format::fixed);
  return ec == std::errc() && ptr == last && std::isfinite(out);
}

// 3.5 stops at the dot and a number too large for int reports an error, so both are refused rather
// than cut.
bool ParseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

// Quoting turns the test off, which lets a script name an object 12 by writing it in quotes.
bool LooksNumeric(const Token& t) {
  double d;
  return !t.quoted && ParseDouble(t.text, d);
}

}  // namespace

// ---- patterns -----------------------------------------------------------------------------------

namespace {

using Element = ScenarioGrammar::Element;

// Brackets become parts of their own even without spaces: [finger INT:finger] gives four parts,
// namely [, finger, INT:finger and ].
std::vector<std::string> SplitPattern(std::string_view pattern) {
  std::vector<std::string> parts;
  std::string cur;
  auto flush = [&] {
    if (!cur.empty()) parts.push_back(std::move(cur));
    cur.clear();
  };
  for (char c : pattern) {
    if (c == '[' || c == ']') {
      flush();
      parts.emplace_back(1, c);
    } else if (IsSpace(c)) {
      flush();
    } else {
      cur += c;
    }
  }
  flush();
  return parts;
}

std::string Lowercase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Reads one part as KIND:name, as choices split by bars, or as a literal word: INT:lamps is an Int
// named lamps, yes|no:state a Choice named state, finger a Literal. Errors are exceptions because
// they are mistakes in a registered pattern, not in a script.
Element CompileSlot(const std::string& part, std::string_view pattern) {
  auto bad = [&](const std::string& why) {
    return std::invalid_argument("scenario pattern \"" + std::string(pattern) + "\": " + why);
  };
  const size_t colon = part.find(':');
  const std::string head = part.substr(0, colon);
  std::string name = colon == std::string::npos ? "" : part.substr(colon + 1);
  if (colon != std::string::npos && name.empty()) throw bad("empty name in '" + part + "'");

  if (head.find('|') != std::string::npos) {
    Element e{Element::Kind::Choice, name.empty() ? "choice" : name, {}, {}};
    size_t start = 0;
    // The bound includes the end so that a trailing bar, as in yes|, produces an empty last word
    // and is refused.
    while (start <= head.size()) {
      const size_t bar = head.find('|', start);
      std::string word = head.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
      if (word.empty()) throw bad("empty choice in '" + part + "'");
      e.choices.push_back(std::move(word));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    return e;
  }
  static const std::pair<const char*, Element::Kind> kSlots[] = {
      {"REF", Element::Kind::Ref},     {"TARGET", Element::Kind::Target}, {"NUM", Element::Kind::Number},
      {"INT", Element::Kind::Int},     {"VALUE", Element::Kind::Value},   {"TEXT", Element::Kind::Text},
      {"WORD", Element::Kind::Word},   {"CONDITION", Element::Kind::Condition},
  };
  // An unnamed slot is stored under its kind in lower case, REF under ref.
  for (auto& [kindName, kind] : kSlots)
    if (head == kindName) return {kind, name.empty() ? Lowercase(head) : name, {}, {}};
  // Capitals mark slots, so a misspelt kind such as IMT fails at registration instead of becoming
  // a word scripts would have to type.
  if (head.empty() || Lowercase(head) != head) throw bad("unknown slot '" + part + "'");
  if (!name.empty()) throw bad("a literal word takes no name: '" + part + "'");
  return {Element::Kind::Literal, head, {}, {}};
}

// The index is shared through the recursion: the inner call consumes its closing bracket and the
// outer one goes on right after it. The nested flag tells whether a bracket or the end of the
// pattern is the proper finish.
std::vector<Element> CompileGroup(const std::vector<std::string>& parts, size_t& i, bool nested,
                                  std::string_view pattern) {
  std::vector<Element> out;
  while (i < parts.size()) {
    const std::string& p = parts[i++];
    if (p == "]") {
      if (!nested) throw std::invalid_argument("scenario pattern \"" + std::string(pattern) + "\": unmatched ']'");
      return out;
    }
    if (p == "[") {
      // The matcher decides by the group's first word alone whether the group is present, so that
      // word has to be a literal.
      Element opt{Element::Kind::Optional, "", {}, CompileGroup(parts, i, true, pattern)};
      if (opt.group.empty() || opt.group.front().kind != Element::Kind::Literal)
        throw std::invalid_argument("scenario pattern \"" + std::string(pattern) +
                                    "\": an optional group must start with a literal word");
      out.push_back(std::move(opt));
      continue;
    }
    out.push_back(CompileSlot(p, pattern));
  }
  if (nested) throw std::invalid_argument("scenario pattern \"" + std::string(pattern) + "\": missing ']'");
  return out;
}

// "move TARGET:to [finger INT:finger]" as shown to a script writer: "move TARGET [finger INT]".
std::string Usage(const ScenarioGrammar::Form& form) {
  std::string out = form.name;
  for (const std::string& part : SplitPattern(form.pattern)) {
    if (part == "]") {
      out += part;
      continue;
    }
    if (out.empty() || out.back() != '[') out += ' ';
    out += part.substr(0, part.find(':'));
  }
  return out;
}

}  // namespace

// Compiling before the push means a bad pattern throws and leaves the list as it was. Repeated
// names are allowed: each adds another form, tried in the order added. The returned index is the
// number later found in the form member of a step or condition.
int ScenarioGrammar::Add(std::vector<Form>& forms, std::string name, std::string_view pattern) {
  if (name.empty()) throw std::invalid_argument("scenario command without a name");
  std::vector<std::string> parts = SplitPattern(pattern);
  size_t i = 0;
  Form form{std::move(name), std::string(pattern), CompileGroup(parts, i, false, pattern)};
  forms.push_back(std::move(form));
  return static_cast<int>(forms.size()) - 1;
}

int ScenarioGrammar::AddCommand(std::string name, std::string_view pattern) {
  return Add(commands_, std::move(name), pattern);
}

int ScenarioGrammar::AddCondition(std::string name, std::string_view pattern) {
  // MatchCondition has no place to keep an inner condition, so a pattern naming that slot is
  // refused here.
  if (pattern.find("CONDITION") != std::string_view::npos)
    throw std::invalid_argument("scenario condition \"" + name + "\": a condition cannot hold a condition");
  return Add(conditions_, std::move(name), pattern);
}

bool ScenarioGrammar::HasCommand(std::string_view name) const {
  for (const Form& f : commands_)
    if (f.name == name) return true;
  return false;
}

bool ScenarioGrammar::HasCondition(std::string_view name) const {
  for (const Form& f : conditions_)
    if (f.name == name) return true;
  return false;
}

// ---- matching -----------------------------------------------------------------------------------

namespace {

// Keeps the message from the furthest token reached, as that attempt came closest; on a tie the
// later message replaces the earlier.
struct Failure {
  size_t pos = 0;  // token index where matching stopped
  std::string message;
  bool set = false;
  void Note(size_t at, std::string m) {
    if (!set || at >= pos) {
      pos = at;
      message = std::move(m);
      set = true;
    }
  }
};

std::string Describe(const Element& e) {
  switch (e.kind) {
    case Element::Kind::Literal: return "'" + e.name + "'";
    case Element::Kind::Choice: {
      std::string s = "one of ";
      for (size_t i = 0; i < e.choices.size(); ++i) s += (i ? ", " : "") + e.choices[i];
      return s;
    }
    case Element::Kind::Ref: return "an object name";
    case Element::Kind::Target: return "an object name or a point X Y";
    case Element::Kind::Number: return "a number";
    case Element::Kind::Int: return "a whole number";
    case Element::Kind::Value: return "a value (whole number, or a float with a dot)";
    case Element::Kind::Text: return "a text in quotes";
    case Element::Kind::Word: return "a word";
    case Element::Kind::Condition: return "a condition";
    case Element::Kind::Optional: return "options";
  }
  return "?";
}

std::string For(const Element& e) {
  // Default slot names say nothing to a script writer, so a bare INT adds nothing, while INT:lamps
  // adds " for lamps".
  const bool generic = e.name == Lowercase(e.name) && (e.name == "ref" || e.name == "target" || e.name == "num" ||
                                                       e.name == "int" || e.name == "value" || e.name == "text" ||
                                                       e.name == "word" || e.name == "choice" ||
                                                       e.name == "condition");
  return generic ? "" : " for " + e.name;
}

}  // namespace

namespace {

// Matches compiled elements against the tokens of one line. It holds references and a view, so the
// forms, tokens and line must outlive it. Match walks a sequence, MatchOne consumes one slot, and
// MatchCondition calls Match again for the condition's own arguments.
class ScenarioMatcher {
 public:
  ScenarioMatcher(const std::vector<ScenarioGrammar::Form>& conditions, const std::vector<Token>& tokens,
                  std::string_view line)
      : conditions_(conditions), tokens_(tokens), line_(line) {}

  // Moves pos past what it matched. After a failure pos and args may be partly changed, so callers
  // give each form they try fresh ones.
  bool Match(const std::vector<Element>& elements, size_t& pos, ScenarioArgs& args,
             std::optional<ScenarioCondition>& condition, Failure& fail) const {
    for (const Element& e : elements) {
      if (e.kind == Element::Kind::Optional) {
        // Once the group's first word is there, the rest must match too; there is no second try
        // without the group. For move TARGET:to [finger INT:finger], the line "move ball finger"
        // fails for a missing whole number, and "move ball" passes with finger left unset.
        if (pos < tokens_.size() && !tokens_[pos].quoted && tokens_[pos].text == e.group.front().name) {
          if (!Match(e.group, pos, args, condition, fail)) return false;
        }
        continue;
      }
      // MatchOne reads the current token unchecked and relies on this test.
      if (pos >= tokens_.size()) {
        fail.Note(pos, "missing " + Describe(e) + For(e));
        return false;
      }
      if (!MatchOne(e, pos, args, condition, fail)) return false;
    }
    return true;
  }

 private:
  bool MatchOne(const Element& e, size_t& pos, ScenarioArgs& args, std::optional<ScenarioCondition>& condition,
                Failure& fail) const {
    const Token& t = tokens_[pos];
    ScenarioValue v;
    switch (e.kind) {
      case Element::Kind::Literal:
        if (t.quoted || t.text != e.name) {
          fail.Note(pos, "expected " + Describe(e) + ", got '" + t.text + "'");
          return false;
        }
        ++pos;
        return true;
      case Element::Kind::Choice:
        for (const std::string& c : e.choices)
          if (!t.quoted && t.text == c) {
            v.kind = ScenarioValue::Kind::Word;
            v.text = c;
            args.Set(e.name, std::move(v));
            ++pos;
            return true;
          }
        fail.Note(pos, "expected " + Describe(e) + For(e) + ", got '" + t.text + "'");
        return false;
      case Element::Kind::Ref:
        // A bare number is refused, so a left-out name does not swallow a numeric argument that
        // follows; in quotes it passes as a name.
        if (t.text.empty() || LooksNumeric(t)) {
          fail.Note(pos, "expected an object name" + For(e) + ", got '" + t.text + "'");
          return false;
        }
        v.kind = ScenarioValue::Kind::Ref;
        v.text = t.text;
        v.target.ref = t.text;
        args.Set(e.name, std::move(v));
        ++pos;
        return true;
      case Element::Kind::Target:
        v.kind = ScenarioValue::Kind::Target;
        // A bare number commits the slot to a point and takes two tokens, so 120 340 is a point,
        // while a quoted "120" is an object name.
        if (LooksNumeric(t)) {
          double x = 0, y = 0;
          ParseDouble(t.text, x);
          if (pos + 1 >= tokens_.size() || !LooksNumeric(tokens_[pos + 1])) {
            fail.Note(pos + 1, "a screen point needs two numbers X Y" + For(e) + ", got only '" + t.text + "'");
            return false;
          }
          ParseDouble(tokens_[pos + 1].text, y);
          v.target.isPoint = true;
          v.target.point = {static_cast<float>(x), static_cast<float>(y)};
          pos += 2;
        } else {
          if (t.text.empty()) {
            fail.Note(pos, "expected an object name" + For(e));
            return false;
          }
          v.target.ref = t.text;
          v.text = t.text;
          ++pos;
        }
        args.Set(e.name, std::move(v));
        return true;
      case Element::Kind::Number:
        if (t.quoted || !ParseDouble(t.text, v.number)) {
          fail.Note(pos, "bad number '" + t.text + "'" + For(e));
          return false;
        }
        v.kind = ScenarioValue::Kind::Number;
        v.integer = static_cast<int>(v.number);
        args.Set(e.name, std::move(v));
        ++pos;
        return true;
      case Element::Kind::Int:
        if (t.quoted || !ParseInt(t.text, v.integer)) {
          fail.Note(pos, "bad whole number '" + t.text + "'" + For(e));
          return false;
        }
        v.kind = ScenarioValue::Kind::Int;
        // Both number fields are set, so Number and Int read the same value.
        v.number = v.integer;
        args.Set(e.name, std::move(v));
        ++pos;
        return true;
      case Element::Kind::Value: {
        // The dot alone picks the type: 3 becomes an Int and 3.0 a Number marked isFloat. The
        // written form is kept in text.
        const bool dot = t.text.find('.') != std::string::npos;
        const bool ok = !t.quoted && (dot ? ParseDouble(t.text, v.number) : ParseInt(t.text, v.integer));
        if (!ok) {
          fail.Note(pos, "bad value '" + t.text + "'" + For(e) + ": expected a whole number, or a float with a dot");
          return false;
        }
        v.kind = dot ? ScenarioValue::Kind::Number : ScenarioValue::Kind::Int;
        v.isFloat = dot;
        if (!dot) v.number = v.integer;
        v.text = t.text;
        args.Set(e.name, std::move(v));
        ++pos;
        return true;
      }
      case Element::Kind::Text:
        if (!t.quoted) {
          fail.Note(pos, "expected a text in quotes" + For(e) + ", got '" + t.text + "'");
          return false;
        }
        v.kind = ScenarioValue::Kind::Text;
        v.text = t.text;
        args.Set(e.name, std::move(v));
        ++pos;
        return true;
      case Element::Kind::Word:
        v.kind = ScenarioValue::Kind::Word;
        v.text = t.text;
        args.Set(e.name, std::move(v));
        ++pos;
        return true;
      case Element::Kind::Condition:
        return MatchCondition(pos, condition, fail);
      // Match deals with groups itself, so one arriving here counts as no match.
      case Element::Kind::Optional:
        break;
    }
    return false;
  }

  // Tries the forms of the name in order and takes the first whose arguments fit. Tokens left over
  // stay for the rest of the command, and ParseLine reports them if no element takes them.
  bool MatchCondition(size_t& pos, std::optional<ScenarioCondition>& condition, Failure& fail) const {
    const Token& t = tokens_[pos];
    bool known = false;
    for (size_t f = 0; f < conditions_.size(); ++f) {
      const ScenarioGrammar::Form& form = conditions_[f];
      if (t.quoted || form.name != t.text) continue;
      known = true;
      size_t at = pos + 1;
      ScenarioCondition c;
      std::optional<ScenarioCondition> none;
      if (!Match(form.elements, at, c.args, none, fail)) continue;
      c.form = static_cast<int>(f);
      c.name = form.name;
      // The position has passed the name at least, so the index is valid; the cut keeps quotes and
      // spacing as written.
      const size_t end = tokens_[at - 1].end;
      c.source = std::string(line_.substr(t.begin, end - t.begin));
      condition = std::move(c);
      pos = at;
      return true;
    }
    // With a known name, Match has already noted a more exact message.
    if (!known) fail.Note(pos, "unknown condition '" + t.text + "'");
    return false;
  }

  const std::vector<ScenarioGrammar::Form>& conditions_;
  const std::vector<Token>& tokens_;
  std::string_view line_;
};

}  // namespace

// ---- lines and files ----------------------------------------------------------------------------

std::optional<ScenarioStep> ScenarioGrammar::ParseLine(std::string_view line, std::string* error) const {
  // There are three outcomes: nothing, with the error set; a step with an empty name for a blank
  // or comment line; or a filled step.
  std::vector<Token> tokens;
  size_t contentEnd = 0;
  std::string ignored;
  if (!error) error = &ignored;
  if (!Tokenize(line, tokens, contentEnd, error)) return std::nullopt;
  ScenarioStep step;
  if (tokens.empty()) return step;

  const Token& head = tokens.front();
  std::string source(line.substr(head.begin, contentEnd - head.begin));
  Failure fail;
  const Form* furthest = nullptr;
  size_t furthestPos = 0;
  for (size_t f = 0; f < commands_.size(); ++f) {
    const Form& form = commands_[f];
    if (head.quoted || form.name != head.text) continue;
    ScenarioStep candidate;
    size_t pos = 1;
    Failure attempt;
    ScenarioMatcher matcher(conditions_, tokens, line);
    bool matched = matcher.Match(form.elements, pos, candidate.args, candidate.condition, attempt);
    // A form must use up the line, so a short form does not win over a longer one that fits the
    // extra tokens.
    if (matched && pos < tokens.size()) {
      attempt.Note(pos, "unexpected '" + tokens[pos].text + "'");
      matched = false;
    }
    if (matched) {
      candidate.form = static_cast<int>(f);
      candidate.name = form.name;
      candidate.source = std::move(source);
      return candidate;
    }
    // Of several failed forms, the one that got furthest supplies message and usage; a tie keeps
    // the earlier form.
    if (!furthest || attempt.pos > furthestPos) {
      furthest = &form;
      furthestPos = attempt.pos;
      fail = attempt;
    }
  }
  if (!furthest) {
    *error = "unknown command '" + head.text + "'";
    return std::nullopt;
  }
  *error = fail.message + " (usage: " + Usage(*furthest) + ")";
  return std::nullopt;
}

ScenarioScript ScenarioGrammar::Parse(std::string_view text, const std::string& file) const {
  ScenarioScript script;
  script.file = file;
  int lineNo = 0;
  size_t start = 0;
  // Including the end gives an empty text one pass and a final newline an extra blank line,
  // neither of which adds a step.
  while (start <= text.size()) {
    const size_t nl = text.find('\n', start);
    const std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    ++lineNo;
    std::string error;
    std::optional<ScenarioStep> step = ParseLine(line, &error);
    // A bad line is recorded and reading goes on, so one run reports all faulty lines.
    if (!step) {
      script.errors.push_back(file + ":" + std::to_string(lineNo) + ": " + error);
    } else if (!step->name.empty()) {
      step->line = lineNo;
      script.steps.push_back(std::move(*step));
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return script;
}
