// The debug log. Lines go to stderr and to an in-memory list that tests and scenarios read.
#pragma once

#include <string>
#include <vector>

namespace engine {

namespace Debug {
void Log(const std::string& line);
void LogWarning(const std::string& line);
void LogError(const std::string& line);
const std::vector<std::string>& Lines();
void ClearLines();
void SetEcho(bool echoToStderr);  // headless tests keep stderr quiet
}  // namespace Debug

}  // namespace engine
