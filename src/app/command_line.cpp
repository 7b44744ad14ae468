/*
 * Turns the program's arguments into a CommandLine, or into one error message, driven by a single
 * table of options. ParseCommandLine finds the table entry for an argument, works out its value
 * and hands it to the entry's function, which checks the text and stores the result. Rules that
 * involve two options are applied after all arguments are read, so their order on the command line
 * does not matter. UsageText prints the same table, so an option added there is both parsed and
 * documented.
 */
#include "app/command_line.h"

#include <charconv>
#include <functional>

#include "platform/engine/services.h"
#include "platform/services/locale_mapping.h"

namespace {

// Accepts a number only if it uses up the whole text: "12x" stops at the x and fails, as do an
// empty text, a leading space or plus sign, and a value too large for T. On failure out may
// already hold the digits read (12 here), so callers parse into a local and copy it only after the
// checks.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
  if (text.empty()) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// One option. valueName decides whether ParseCommandLine fetches a value, and it also appears in
// the help and in the "needs a value" message.
struct Flag {
  const char* name;
  const char* valueName;  // null: the flag takes no value
  const char* help;
  // Stores the value; returns "" or what is wrong with it.
  std::function<std::string(CommandLine&, const std::string&)> apply;
};

// Built on the first call and shared afterwards. The order of the entries is the order of the help
// text.
const std::vector<Flag>& Flags() {
  static const std::vector<Flag> flags = {
      {"--headless", nullptr, "run without a window or sound device, 60 simulated frames a second; on its own: "
                              "start up, play one second and exit (1 if anything failed to load)",
       [](CommandLine& c, const std::string&) { c.headless = true; return std::string(); }},
      {"--seed", "N", "seed of the random draws (default: fixed when headless, the time in a window)",
       [](CommandLine& c, const std::string& v) {
         // An unsigned type makes from_chars refuse a minus sign, so "-1" is an error and does not
         // wrap round to a huge seed.
         uint64_t seed = 0;
         if (!ParseWhole(v, seed)) return std::string("expected a whole number from 0 up");
         c.seed = seed;
         return std::string();
       }},
      {"--level", "N", "start at level N instead of the stored progress",
       [](CommandLine& c, const std::string& v) {
         int level = 0;
         if (!ParseWhole(v, level) || level < 1) return std::string("expected a level number from 1 up");
         c.level = level;
         return std::string();
       }},
      {"--store", "PATH", "the save file (default: the player's save in a window, memory only when headless); "
                              "the run exits 1 when progress could not be saved to it",
       [](CommandLine& c, const std::string& v) {
         // An empty value can arrive through "--store=" or an empty argument. The other options
         // taking a path refuse it in the same way.
         if (v.empty()) return std::string("expected a file path");
         c.storePath = v;
         return std::string();
       }},
      {"--fresh-store", nullptr, "delete the save file (and its backup) first",
       [](CommandLine& c, const std::string&) { c.freshStore = true; return std::string(); }},
      {"--assets", "DIR", "the game's assets folder (default: found from the program's location)",
       [](CommandLine& c, const std::string& v) {
         if (v.empty()) return std::string("expected a folder");
         c.assetDir = v;
         return std::string();
       }},
      {"--screenshot", "FILE", "start up, play one second, save the screen as a PNG and exit",
       [](CommandLine& c, const std::string& v) {
         if (v.empty()) return std::string("expected a file path");
         c.screenshot = v;
         return std::string();
       }},
      {"--script", "FILE", "play a scenario script headless; exit 0 when every expectation held",
       [](CommandLine& c, const std::string& v) {
         if (v.empty()) return std::string("expected a file path");
         c.script = v;
         return std::string();
       }},
      {"--lang", "CODE", "the phone's language: en, tr, de, fr, es, it, pt, ru, ja, ko, ar, zh, zh-Hans, zh-Hant",
       [](CommandLine& c, const std::string& v) {
         // The mapping serves only as a check here; what gets stored is the code as typed.
         if (services::LanguageFromLocale(v) == engine::SystemLanguage::Unknown)
           return std::string("not one of the game's languages (en, tr, de, fr, es, it, pt, ru, ja, ko, ar, zh, "
                              "zh-Hans, zh-Hant)");
         c.language = v;
         return std::string();
       }},
      {"--offline", nullptr, "start with the network unreachable",
       [](CommandLine& c, const std::string&) { c.offline = true; return std::string(); }},
      {"--events", nullptr, "print the analytics events kept in the save file and exit",
       [](CommandLine& c, const std::string&) { c.printEvents = true; return std::string(); }},
      {"--notifications", nullptr, "print the reminders scheduled in the save file and exit",
       [](CommandLine& c, const std::string&) { c.printNotifications = true; return std::string(); }},
      {"--window", "WIDTHxHEIGHT", "the window's size in pixels (default 540x960); any shape: the screen is laid "
                                   "out for it. With --screenshot or --script: the size the pictures are drawn at "
                                   "(default 1080x1920)",
       [](CommandLine& c, const std::string& v) {
         // Splits at the first x, so in "540x960x2" the second part is "960x2" and ParseWhole
         // refuses it. The size is stored only once both numbers have passed, and windowGiven
         // records that it was asked for.
         const size_t x = v.find('x');
         int w = 0, h = 0;
         if (x == std::string::npos || !ParseWhole(v.substr(0, x), w) || !ParseWhole(v.substr(x + 1), h) || w < 100 ||
             h < 100 || w > 16384 || h > 16384)
           return std::string("expected a size like 540x960 (100 to 16384 pixels each way)");
         c.windowWidth = w;
         c.windowHeight = h;
         c.windowGiven = true;
         return std::string();
       }},
      {"--safe-area", "TOP,BOTTOM", "edges kept clear of buttons and texts, in window pixels (as a phone's notch "
                                    "and home indicator; default 0,0)",
       [](CommandLine& c, const std::string& v) {
         // Both edges are required: "120" has no comma and is refused, while "120,0" clears the
         // top alone.
         const size_t comma = v.find(',');
         int top = 0, bottom = 0;
         if (comma == std::string::npos || !ParseWhole(v.substr(0, comma), top) ||
             !ParseWhole(v.substr(comma + 1), bottom) || top < 0 || bottom < 0 || top > 4096 || bottom > 4096)
           return std::string("expected two pixel counts like 120,80 (0 to 4096 each)");
         c.safeTop = top;
         c.safeBottom = bottom;
         return std::string();
       }},
      {"--fullscreen", nullptr, "start in full screen (F11 switches)",
       [](CommandLine& c, const std::string&) { c.fullscreen = true; return std::string(); }},
      {"--exit-after-first-frame", nullptr, "window runs: close once the first frame is drawn, printing when (start-up "
                                            "benchmark)",
       [](CommandLine& c, const std::string&) { c.exitAfterFirstFrame = true; return std::string(); }},
      {"--run-for", "SECONDS", "window runs: close after this many seconds, printing the frames run and drawn, the "
                               "pictures rasterised and the CPU time used (frame pacing benchmark)",
       [](CommandLine& c, const std::string& v) {
         int seconds = 0;
         if (!ParseWhole(v, seconds) || seconds < 1) return std::string("expected a whole number of seconds from 1 up");
         c.runSeconds = seconds;
         return std::string();
       }},
      {"--help", nullptr, "show this text",
       [](CommandLine& c, const std::string&) { c.help = true; return std::string(); }},
  };
  return flags;
}

}  // namespace

// Stops at the first problem, writes it to *error and returns nullopt, so error must not be null.
// On success *error is left untouched. If an option that takes a value is repeated, the later
// value replaces the earlier one.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool inlineValue = false;
    // Allows "--name=value" next to "--name value". Only the first equals sign splits, so
    // "--store=a=b" gives the path "a=b".
    if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const Flag* flag = nullptr;
    for (const Flag& f : Flags())
      if (name == f.name) flag = &f;
    if (!flag) {
      *error = "unknown option '" + args[i] + "'";
      return std::nullopt;
    }
    if (flag->valueName && !inlineValue) {
      if (i + 1 >= args.size()) {
        *error = name + " needs a value (" + flag->valueName + ")";
        return std::nullopt;
      }
      // The next argument is taken as the value as it stands, and advancing i keeps the loop from
      // reading it as an option.
      value = args[++i];
    } else if (!flag->valueName && inlineValue) {
      *error = name + " takes no value";
      return std::nullopt;
    }
    if (std::string problem = flag->apply(c, value); !problem.empty()) {
      *error = name + " '" + value + "': " + problem;
      return std::nullopt;
    }
  }
  if (!c.script.empty() && !c.screenshot.empty()) {
    *error = "--script and --screenshot do not go together: a script takes its own screenshots";
    return std::nullopt;
  }
  if (!c.script.empty() && c.level) {
    *error = "--level does not go with --script: the script says 'start level N'";
    return std::nullopt;
  }
  // A script or a screenshot implies a headless run, so callers need to test only the one field.
  if (!c.script.empty() || !c.screenshot.empty()) c.headless = true;
  return c;
}

std::string UsageText() {
  std::string out = "usage: lateral [options]\n\noptions:\n";
  for (const Flag& f : Flags()) {
    std::string left = std::string("  ") + f.name + (f.valueName ? std::string(" ") + f.valueName : "");
    // Pads short names to column 22 so the descriptions line up. Longer ones, such as
    // "--exit-after-first-frame" with 26 characters including the indent, get two spaces, so name
    // and description never run together.
    if (left.size() < 22) left.resize(22, ' ');
    else left += "  ";
    out += left + f.help + "\n";
  }
  return out;
}
