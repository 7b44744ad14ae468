// The command line of `lateral`: what each flag means, read into options, and the usage text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  bool help = false;
  bool headless = false;            // --headless, or implied by --script / --screenshot
  std::optional<uint64_t> seed;     // --seed N
  std::optional<int> level;         // --level N
  std::string storePath;            // --store PATH ("" = the default for the mode)
  bool freshStore = false;          // --fresh-store
  std::string assetDir;             // --assets DIR
  std::string screenshot;           // --screenshot FILE
  std::string script;               // --script FILE
  std::string language;             // --lang CODE
  bool offline = false;             // --offline
  bool printEvents = false;         // --events
  bool printNotifications = false;  // --notifications
  int windowWidth = 540;            // --window WIDTHxHEIGHT (window size in pixels)
  int windowHeight = 960;
  bool windowGiven = false;         // headless runs lay out for 1080x1920 unless --window is given
  int safeTop = 0, safeBottom = 0;  // --safe-area TOP,BOTTOM (window pixels)
  bool fullscreen = false;          // --fullscreen
  bool exitAfterFirstFrame = false; // --exit-after-first-frame
  int runSeconds = 0;               // --run-for SECONDS (0: until closed)
};

// Reads argv[1..]. On a mistake (unknown flag, missing or bad value) returns nothing and sets
// *error to one line naming the flag and what is wrong.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error);

std::string UsageText();
