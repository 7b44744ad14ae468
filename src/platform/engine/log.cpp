#include "platform/engine/log.h"

#include <cstdio>
#include <mutex>

namespace engine::Debug {

namespace {
std::vector<std::string>& Store() {
  static std::vector<std::string> lines;
  return lines;
}
bool& Echo() {
  static bool echo = true;
  return echo;
}
void Write(const char* level, const std::string& line) {
  // A window's loading thread may log while the game does (a warning about a template).
  static std::mutex writing;
  const std::lock_guard<std::mutex> lock(writing);
  // Keep the list bounded: a long session must not grow without limit.
  auto& lines = Store();
  if (lines.size() >= 20000) lines.erase(lines.begin(), lines.begin() + 10000);
  lines.push_back(line);
  if (Echo()) std::fprintf(stderr, "%s%s\n", level, line.c_str());
}
}  // namespace

void Log(const std::string& line) { Write("", line); }
void LogWarning(const std::string& line) { Write("warning: ", line); }
void LogError(const std::string& line) { Write("error: ", line); }
const std::vector<std::string>& Lines() { return Store(); }
void ClearLines() { Store().clear(); }
void SetEcho(bool echo) { Echo() = echo; }

}  // namespace engine::Debug
