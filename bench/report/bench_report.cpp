// Reads lateral_bench's JSON results (and the start-up timings scripts/bench.sh took) and prints
// one table: each figure, its budget and OK or MISS, then the figures of every level.
//
//   lateral_bench_report RESULTS.json [--startup GAME_MS,... SDL_MS,...]
//       [--window-swinging CPU_PCT RASTERISED_PER_S] [--window-still CPU_PCT] [--fsyncs N]
//
// The window figures come from `lateral --run-for 10` under Xvfb with software drawing.
//
// Exit code: 0 every budget met, 1 a budget missed, 2 the results could not be read.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// The budgets: a 300-frames-a-second game has 3.3 ms a frame for everything.
constexpr double kFrameMedianMs = 0.3;
constexpr double kFrameWorstMs = 1.0;
constexpr double kLoadMs = 5.0;
constexpr double kDrawMs = 8.0;
constexpr double kStartupRatio = 1.5;
// A window: frames at 60 a second, and what they may cost.
constexpr double kFirstFrame540Ms = kDrawMs;  // a level's first frame: no more than any frame
constexpr double kFirstFrameMs = 16.0;        // at 1080 x 1920: within one refresh
constexpr double kSwingingCpuPct = 25.0;      // level 1, its balance swinging all the time
constexpr double kStillCpuPct = 5.0;          // a screen where nothing moves
constexpr double kGrowthPct = 5.0;
constexpr int kGameLevels = 101;
constexpr double kWasmGzipMb = 2.5;            // MB of 10^6 bytes, as a phone's data plan counts
constexpr double kFirstDownloadGzipMb = 8.0;

// The first opening of a panel in a window (PanelOpen/NAME).
struct PanelFigures {
  // A value of -1 stands for "not measured": the tables print a dash for it, and the panel rows
  // pass over a panel whose figure is below 0. A real timing of 0 therefore still counts as
  // measured.
  double worst = -1, worst540 = -1, rasterised = -1;
  double open = -1, open540 = -1;  // a frame of the panel open, with what moves under it
  double unpreparedWorst = -1, unpreparedWorst540 = -1, unpreparedRasterised = -1;
};

// Filled piece by piece, since the simulation, load and draw figures of one level come from three
// separate benchmark entries. What no entry supplied keeps its -1, and Worst never picks such a
// figure.
struct LevelFigures {
  double simMedian = -1, simWorst = -1, load = -1, parse = -1, draw = -1, drawFirst = -1;
  double preparedFirst = -1, preparedFirst540 = -1;  // after the window prepared it (not level 1)
};

// Brings a time from Google Benchmark to milliseconds using the entry's own time_unit, so a
// benchmark may change its unit without touching the budgets. 2,500,000 with "ns" and 2,500 with
// "us" both give 2.5. A value already in "ms" passes through unchanged, and a missing unit is read
// as nanoseconds.
double ToMs(const nlohmann::json& b, const char* key) {
  const double v = b.value(key, 0.0);
  const std::string unit = b.value("time_unit", "ns");
  if (unit == "ns") return v / 1e6;
  if (unit == "us") return v / 1e3;
  if (unit == "s") return v * 1e3;
  return v;
}

// Splits a comma-separated list and skips empty items, so "120,,130" gives two numbers and an
// empty text gives an empty list, which main takes as not measured.
std::vector<double> Numbers(const std::string& list) {
  std::vector<double> out;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty()) out.push_back(std::stod(item));
  return out;
}

// "Load/Level3/min_time:0.050/manual_time" -> "Load/Level3".
std::string BaseName(std::string name) {
  // Cuts at whichever of these tails is present, one after the other, so their order in the name
  // does not matter. In the example above, "/min_time:" cuts everything from position 11, which
  // takes "/manual_time" away with it. A new Benchmark option that adds its own suffix needs an
  // entry here, or the full name no longer matches the lookups in main.
  for (const char* tail : {"/iterations:", "/min_time:", "/manual_time", "/real_time", "/repeats:", "_median"})
    if (const size_t at = name.find(tail); at != std::string::npos) name.resize(at);
  return name;
}

// Takes a copy because sorting must not disturb the caller's list. With an even count it returns
// the upper of the two middle values: 100, 110, 120, 130 gives index 2, which is 120.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Raised by Row for each judged figure over its budget, and once more at the end if any benchmark
// reported an error. The closing line and the exit code both depend on it alone.
int misses = 0;

// Prints one line and does the counting, so a figure affects the exit code simply by being passed
// here. With judged false the last column stays blank and ok is ignored: that is for figures shown
// for information. Passing ok = false with judged left on makes a figure that could not be
// measured count as a miss.
void Row(const std::string& figure, const std::string& value, const std::string& budget, bool ok, bool judged = true) {
  if (judged && !ok) ++misses;
  std::printf("| %-58s | %-22s | %-10s | %-4s |\n", figure.c_str(), value.c_str(), budget.c_str(),
              judged ? (ok ? "OK" : "MISS") : "");
}

std::string Ms(double v, int digits = 3) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f ms", digits, v);
  return buf;
}

// The unit is appended as given, so callers put the separating space into it, as in " MB". An
// empty unit gives the bare number, which orDash and the "first -> last" memory rows rely on.
std::string Fixed(double v, int digits, const char* unit) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f%s", digits, v, unit);
  return buf;
}

// The level with the largest value of a figure.
std::pair<int, double> Worst(const std::map<int, LevelFigures>& levels, double LevelFigures::*figure) {
  // Level 0 with -1 is the answer when no level has the figure, and callers test for the negative
  // value. The comparison is strict and the map runs in ascending order, so on a tie the lowest
  // level is named: 2.0, 4.5, 4.5 for levels 1 to 3 gives level 2.
  std::pair<int, double> worst{0, -1};
  for (const auto& [n, f] : levels)
    if (f.*figure > worst.second) worst = {n, f.*figure};
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: lateral_bench_report RESULTS.json [--startup GAME_MS,... SDL_MS,...] [--web-sizes FILE]\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  // The false argument turns off exceptions: unreadable or malformed input comes back as a
  // discarded value, which the next check turns into exit code 2.
  nlohmann::json results = nlohmann::json::parse(in, nullptr, false);
  if (results.is_discarded() || !results.contains("benchmarks")) {
    std::fprintf(stderr, "lateral_bench_report: %s is not Google Benchmark's JSON output\n", argv[1]);
    return 2;
  }
  std::vector<double> gameStart, sdlStart;
  std::string webSizesFile;
  // Negative means the flag was not given. Zero cannot serve for that, because 0 rasterisations is
  // the very result the swinging window is meant to reach.
  double swingingCpu = -1, swingingRasters = -1, stillCpu = -1, fsyncs = -1;
  for (int i = 2; i < argc; ++i) {
    const std::string flag = argv[i];
    // Each branch checks that its values are there before reading them, then moves i past them so
    // that they are not taken for flags.
    if (flag == "--startup" && i + 2 < argc) {
      gameStart = Numbers(argv[i + 1]);
      sdlStart = Numbers(argv[i + 2]);
      i += 2;
    } else if (flag == "--window-swinging" && i + 2 < argc) {
      swingingCpu = std::stod(argv[i + 1]);
      swingingRasters = std::stod(argv[i + 2]);
      i += 2;
    } else if (flag == "--window-still" && i + 1 < argc) {
      stillCpu = std::stod(argv[++i]);
    } else if (flag == "--fsyncs" && i + 1 < argc) {
      fsyncs = std::stod(argv[++i]);
    } else if (flag == "--web-sizes" && i + 1 < argc) {
      webSizesFile = argv[++i];
    }
  }

  // Ordered maps, so the closing tables list levels by number and panels by name, whatever order
  // the benchmarks ran in.
  std::map<int, LevelFigures> levels;
  std::map<std::string, PanelFigures> panels;
  std::map<std::string, nlohmann::json> byName;
  std::vector<std::string> errors;
  for (const nlohmann::json& b : results["benchmarks"]) {
    // Of repeated benchmarks only the median counts.
    if (b.value("run_type", "") == "aggregate" && b.value("aggregate_name", "") != "median") continue;
    // The single runs of a repeated benchmark pass the filter above too and reduce to the same
    // name as their median. Google Benchmark writes aggregates after the runs, so the median is
    // stored last and overwrites them.
    const std::string name = BaseName(b.value("name", ""));
    // An entry with an error carries no usable figures, so it is kept out of all three maps and
    // only its message is shown at the end.
    if (b.value("error_occurred", false)) {
      errors.push_back(name + ": " + b.value("error_message", ""));
      continue;
    }
    byName[name] = b;
    // sscanf returns 1 only when the fixed text matched and a number followed, so each pattern
    // doubles as the test for its kind of entry. "Simulate/Panels" fails at the P and fits none of
    // them; it is reached later through byName.
    int n = 0;
    if (name.rfind("PanelOpen/", 0) == 0) {
      // The 10 is the length of "PanelOpen/", so the map key is the bare panel name. Change both
      // together.
      PanelFigures& p = panels[name.substr(10)];
      p.worst = b.value("worst_ms", -1.0);
      p.worst540 = b.value("worst_540_ms", -1.0);
      p.rasterised = b.value("rasterised", -1.0);
      p.open = b.value("open_ms", -1.0);
      p.open540 = b.value("open_540_ms", -1.0);
      p.unpreparedWorst = b.value("unprepared_worst_ms", -1.0);
      p.unpreparedWorst540 = b.value("unprepared_worst_540_ms", -1.0);
      p.unpreparedRasterised = b.value("unprepared_rasterised", -1.0);
    } else if (std::sscanf(name.c_str(), "Simulate/Level%d", &n) == 1) {
      levels[n].simMedian = b.value("median_ms", 0.0);
      levels[n].simWorst = b.value("worst_ms", 0.0);
    } else if (std::sscanf(name.c_str(), "Load/Level%d", &n) == 1) {
      // real_time is Benchmark's own measurement and needs its unit converted, while parse_ms and
      // the other names ending in _ms are read as milliseconds directly.
      levels[n].load = ToMs(b, "real_time");
      levels[n].parse = b.value("parse_ms", 0.0);
    } else if (std::sscanf(name.c_str(), "Draw/Level%d", &n) == 1) {
      levels[n].draw = ToMs(b, "real_time");
      levels[n].drawFirst = b.value("first_ms", 0.0);
      // Level 1 keeps its -1 here, so it shows a dash in the table and cannot become the slowest
      // prepared level.
      if (n > 1) {
        levels[n].preparedFirst = b.value("prepared_first_ms", -1.0);
        levels[n].preparedFirst540 = b.value("prepared_first_540_ms", -1.0);
      }
    }
  }

  std::printf("| %-58s | %-22s | %-10s | %-4s |\n", "Figure", "Measured", "Budget", "");
  // Each rule is two characters longer than its column, to cover the space on either side: 58 + 2,
  // 22 + 2, 10 + 2 and 4 + 2.
  std::printf("|%s|%s|%s|%s|\n", std::string(60, '-').c_str(), std::string(24, '-').c_str(),
              std::string(12, '-').c_str(), std::string(6, '-').c_str());
  Row("Levels played (of " + std::to_string(kGameLevels) + ")", std::to_string(levels.size()), "", true, false);

  // The level with the largest figure, against its budget.
  auto levelRow = [&](const std::string& what, double LevelFigures::*figure, const char* budgetText, double budget) {
    // The member pointer selects which figure to compare, so one lambda serves every per-level
    // budget. If no level has the figure the row is a miss, which keeps a benchmark that was left
    // out from passing unnoticed.
    const auto [level, value] = Worst(levels, figure);
    if (value < 0) Row(what + " (not measured)", "-", budgetText, false);
    else Row(what + ", slowest level (" + std::to_string(level) + ")", Ms(value), budgetText, value <= budget);
  };
  levelRow("Simulation: median frame", &LevelFigures::simMedian, "<= 0.3 ms", kFrameMedianMs);
  levelRow("Simulation: worst frame", &LevelFigures::simWorst, "<= 1 ms", kFrameWorstMs);
  // Asking with count first matters, because operator[] on the map would insert an empty entry for
  // a missing name.
  if (byName.count("Simulate/Panels")) {
    const nlohmann::json& p = byName["Simulate/Panels"];
    Row("Simulation: success panels, wheel and gifts, median frame", Ms(p.value("median_ms", 0.0)), "<= 0.3 ms",
        p.value("median_ms", 0.0) <= kFrameMedianMs);
    Row("Simulation: success panels, wheel and gifts, worst frame", Ms(p.value("worst_ms", 0.0)), "<= 1 ms",
        p.value("worst_ms", 0.0) <= kFrameWorstMs);
  }
  levelRow("Template load + instantiate", &LevelFigures::load, "<= 5 ms", kLoadMs);
  levelRow("Software draw 1080x1920", &LevelFigures::draw, "<= 8 ms", kDrawMs);
  levelRow("First frame of a level, prepared, 540x960", &LevelFigures::preparedFirst540, "<= 8 ms", kFirstFrame540Ms);
  levelRow("First frame of a level, prepared, 1080x1920", &LevelFigures::preparedFirst, "<= 16 ms", kFirstFrameMs);
  // No hitch: a panel's first opening costs no more than a frame (the frame budget, or a frame of
  // that panel open when the panel alone costs more). The panel furthest over its budget.
  auto panelRow = [&](const std::string& what, double PanelFigures::*figure, double PanelFigures::*open,
                      const char* budgetText, double budget) {
    std::string name;
    // Starting far below zero lets a panel that is within its allowance still be picked, so the
    // row always shows the tightest case.
    double over = -1e9, worst = -1, allowed = budget;
    for (const auto& [panel, p] : panels) {
      // The allowance is per panel, and an unmeasured open frame of -1 falls back to the budget.
      // With a budget of 16, a panel at 21 whose open frame takes 20 is 1 over, while one at 18
      // whose open frame takes 10 is 2 over; the second is reported although its time is shorter.
      const double mine = std::max(budget, p.*open);
      if (p.*figure >= 0 && p.*figure - mine > over) {
        over = p.*figure - mine;
        name = panel;
        worst = p.*figure;
        allowed = mine;
      }
    }
    if (worst < 0) Row(what + " (not measured)", "-", budgetText, false);
    else
      Row(what + ", furthest over (" + name + ", its open frame " + Ms(allowed) + ")", Ms(worst), budgetText,
          worst <= allowed);
  };
  panelRow("First opening of a panel, prepared, 540x960", &PanelFigures::worst540, &PanelFigures::open540,
           "<= 8 ms or its open frame", kFirstFrame540Ms);
  panelRow("First opening of a panel, prepared, 1080x1920", &PanelFigures::worst, &PanelFigures::open,
           "<= 16 ms or its open frame", kFirstFrameMs);
  if (!panels.empty()) {
    double most = 0;
    for (const auto& [name, p] : panels) most = std::max(most, p.rasterised);
    Row("First opening of a panel: rasterisations, at most", Fixed(most, 0, ""), "", true, false);
  }
  if (byName.count("BM_DrawBusyFrame")) {
    const double busy = ToMs(byName["BM_DrawBusyFrame"], "real_time");
    Row("Software draw 1080x1920, busy test screen (141 items)", Ms(busy), "<= 8 ms", busy <= kDrawMs);
  }
  // Both lists are needed because only the ratio is judged; the two times depend on the machine. A
  // game median of 180 ms against 120 ms gives 1.5, which still passes.
  if (!gameStart.empty() && !sdlStart.empty()) {
    const double game = Median(gameStart), sdl = Median(sdlStart);
    Row("Start-up to first frame: game (median of " + std::to_string(gameStart.size()) + ")", Ms(game, 1), "", true,
        false);
    Row("Start-up to first frame: minimal SDL + SDL_ttf program", Ms(sdl, 1), "", true, false);
    Row("Start-up ratio game / minimal SDL", Fixed(game / sdl, 2, " x"), "<= 1.5 x", game / sdl <= kStartupRatio);
  } else {
    Row("Start-up (not measured: no --startup figures)", "-", "<= 1.5 x", false);
  }
  if (fsyncs >= 0) Row("fsyncs from start to the first frame (fresh save)", Fixed(fsyncs, 0, ""), "", true, false);
  if (swingingCpu >= 0) {
    Row("Window, level 1 alone for 10 s (balance swinging): CPU", Fixed(swingingCpu, 1, " % of a core"), "<= 25 %",
        swingingCpu <= kSwingingCpuPct);
    Row("Window, level 1: rasterisations a second after the first", Fixed(swingingRasters, 1, ""), "0",
        swingingRasters == 0);
  } else {
    Row("Window CPU (not measured: no --window-swinging figures)", "-", "<= 25 %", false);
  }
  // Unlike the swinging window, a missing still-screen figure prints no row and counts no miss.
  // The limit is strict here: exactly 5 % fails.
  if (stillCpu >= 0)
    Row("Window, a screen where nothing moves, 10 s: CPU", Fixed(stillCpu, 1, " % of a core"), "< 5 %",
        stillCpu < kStillCpuPct);
  if (byName.count("Memory")) {
    const nlohmann::json& m = byName["Memory"];
    Row("Peak resident memory over the playthrough", Fixed(m.value("peak_rss_mib", 0.0), 1, " MiB"), "", true, false);
    Row("Resident memory after level 1 -> after the last level",
        Fixed(m.value("first_rss_mib", 0.0), 1, "") + " -> " + Fixed(m.value("last_rss_mib", 0.0), 1, " MiB"), "",
        true, false);
    // Of the memory figures only this growth is judged; the peak, the resident sizes and the heap
    // are printed for reference.
    const double growth = m.value("rss_growth_pct", 0.0);
    Row("Resident memory growth across the level loads", Fixed(growth, 1, " %"), "<= 5 %", growth <= kGrowthPct);
    Row("Heap in use after level 1 -> after the last level",
        Fixed(m.value("first_heap_mib", 0.0), 1, "") + " -> " + Fixed(m.value("last_heap_mib", 0.0), 1, " MiB") + " (" +
            Fixed(m.value("heap_growth_pct", 0.0), 1, " %") + ")",
        "", true, false);
  } else {
    Row("Memory (not measured)", "-", "<= 5 %", false);
  }
  // The browser build's download, from scripts/web.sh build ("name bytes" lines).
  std::map<std::string, double> web;
  if (!webSizesFile.empty()) {
    std::ifstream sizes(webSizesFile);
    std::string key;
    double bytes = 0;
    while (sizes >> key >> bytes) web[key] = bytes;
  }
  const auto webRow = [&](const std::string& what, const std::string& key, double budgetMb) {
    char budget[32];
    std::snprintf(budget, sizeof budget, "<= %.1f MB", budgetMb);
    // A missing size is not judged, so a machine that cannot make the browser build can still meet
    // every budget.
    if (!web.count(key)) Row(what + " (not measured: no web toolchain)", "-", budget, true, false);
    else Row(what, Fixed(web[key] / 1e6, 2, " MB"), budget, web[key] <= budgetMb * 1e6);
  };
  webRow("Browser: wasm, gzipped", "wasm_gzip_bytes", kWasmGzipMb);
  webRow("Browser: first download (whole site), gzipped", "first_download_gzip_bytes", kFirstDownloadGzipMb);

  if (static_cast<int>(levels.size()) < kGameLevels)
    std::printf("\nOnly levels 1-%zu are in assets/Levels: the per-level rows cover those.\n", levels.size());

  std::printf("\nPer level (ms): simulation median / worst frame, load + instantiate (of which parsing), draw "
              "(first, cold draw), first frame after the window prepared the level at 1080x1920 and 540x960\n\n");
  std::printf("| Level | sim median | sim worst | load (parse) | draw (first) | prepared first | at 540 |\n");
  std::printf("|------:|-----------:|----------:|-------------:|-------------:|---------------:|-------:|\n");
  auto orDash = [](double v) { return v < 0 ? std::string("-") : Fixed(v, 2, ""); };
  for (const auto& [n, f] : levels)
    std::printf("| %5d | %10.3f | %9.3f | %5.2f (%5.2f) | %5.2f (%6.1f) | %14s | %6s |\n", n, f.simMedian, f.simWorst,
                f.load, f.parse, f.draw, f.drawFirst, orDash(f.preparedFirst).c_str(),
                orDash(f.preparedFirst540).c_str());

  if (!panels.empty()) {
    std::printf("\nFirst opening of each panel (ms): the slowest frame from the one it shows on until it stands "
                "still, a frame of it open (the slowest of its last frames), and the pictures and labels rasterised "
                "meanwhile, in a window that prepared the panels "
                "after its first frame and in one that did not\n\n");
    std::printf("| Panel         | prepared 1080x1920 | at 540 | open 1080x1920 | at 540 | rasterised | not prepared 1080x1920 | at 540 | rasterised |\n");
    std::printf("|---------------|-------------------:|-------:|---------------:|-------:|-----------:|-----------------------:|-------:|-----------:|\n");
    // The strings made inside the call live until the whole printf statement ends, so passing
    // their c_str() is valid. Storing such a pointer in a variable first would leave it dangling.
    for (const auto& [name, p] : panels)
      std::printf("| %-13s | %18s | %6s | %14s | %6s | %10s | %22s | %6s | %10s |\n", name.c_str(), orDash(p.worst).c_str(),
                  orDash(p.worst540).c_str(), orDash(p.open).c_str(), orDash(p.open540).c_str(),
                  p.rasterised < 0 ? "-" : Fixed(p.rasterised, 0, "").c_str(),
                  orDash(p.unpreparedWorst).c_str(), orDash(p.unpreparedWorst540).c_str(),
                  p.unpreparedRasterised < 0 ? "-" : Fixed(p.unpreparedRasterised, 0, "").c_str());
  }

  for (const std::string& e : errors) std::printf("\nERROR %s\n", e.c_str());
  // However many benchmarks failed, they add one miss together, enough to make the exit code 1
  // even when every printed figure is within budget.
  if (!errors.empty()) ++misses;
  std::printf("\n%s\n", misses == 0 ? "Every budget met." : (std::to_string(misses) + " budget(s) missed.").c_str());
  return misses == 0 ? 0 : 1;
}
