// Reading the game's JSON files (templates, pictures, sounds, configuration, reminders) with the
// same limits everywhere. Every one of these files may be damaged or hand-made, so a problem is
// always an error message naming where it is, never an exception, a crash or a hang:
//   - nesting deeper than kMaxJsonDepth (our own files stay far below; a deep file would
//     otherwise exhaust the stack in the code that walks the tree),
//   - one text value longer than kMaxJsonTextBytes (a question, a name or a path is a line or
//     two; a huge one would stall the text renderer),
//   - a number beyond the range of a double (1e400),
//   - a file larger than kMaxJsonFileBytes.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

constexpr int kMaxJsonDepth = 100;
constexpr size_t kMaxJsonTextBytes = 16 * 1024;
constexpr size_t kMaxJsonFileBytes = 16 * 1024 * 1024;

// Parses `text`; `comments` allows // and /* */ comments. On failure returns false and sets
// *error to what is wrong and where ("nested deeper than 100 levels at line 3, column 7"), without
// the file's name: callers put that in front.
bool ParseJson(std::string_view text, nlohmann::json* out, std::string* error, bool comments = true,
               const nlohmann::json::parser_callback_t& callback = nullptr);

// Reads a whole file of at most kMaxJsonFileBytes. False with *error ("cannot be opened", "is
// larger than 16 MB") otherwise.
bool ReadTextFile(const std::string& path, std::string* out, std::string* error);

}  // namespace engine
