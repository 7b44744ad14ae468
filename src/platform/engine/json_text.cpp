/*
 * Guards JSON reading with limits and turns failures into messages. ParseJson first scans the raw
 * text for depth and text length, and only a text that passes reaches the parser, whose exceptions
 * are caught and reworded. ReadTextFile is the separate step before it, checking the size before
 * loading. Messages are written only if the caller passed an error pointer.
 */
#include "platform/engine/json_text.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

std::string At(size_t line, size_t column) {
  return "at line " + std::to_string(line) + ", column " + std::to_string(column);
}

// One pass over the raw text for the limits the parser does not keep: nesting depth and the
// length of each text value. Comments and the insides of texts do not count as nesting.
bool CheckShape(std::string_view text, bool comments, std::string* error) {
  size_t line = 1, column = 1;
  int depth = 0;
  size_t i = 0;
  // Every step forward goes through here, so that line and column stay in step with i. It reads
  // text[i], so i must be inside the text when it is called.
  auto advance = [&] {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
    ++i;
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      const size_t startLine = line, startColumn = column;
      advance();
      size_t length = 0;
      while (i < text.size() && text[i] != '"') {
        // Skips the backslash so that an escaped quote does not end the text. Backslash and
        // following character count as one towards the length.
        if (text[i] == '\\' && i + 1 < text.size()) advance();
        advance();
        // Exactly kMaxJsonTextBytes still passes; the next one fails. The message names the
        // opening quote, not the place where counting stopped.
        if (++length > kMaxJsonTextBytes) {
          *error = "a text longer than " + std::to_string(kMaxJsonTextBytes) + " bytes " + At(startLine, startColumn);
          return false;
        }
      }
      if (i < text.size()) advance();
      continue;
    }
    if (comments && c == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
      const bool block = text[i + 1] == '*';
      advance();
      advance();
      while (i < text.size()) {
        // The newline is left for the outer loop, which steps over it and counts the line.
        if (!block && text[i] == '\n') break;
        if (block && text[i] == '*' && i + 1 < text.size() && text[i + 1] == '/') {
          advance();
          advance();
          break;
        }
        advance();
      }
      // An unclosed block comment simply runs to the end here; refusing it is the parser's job.
      continue;
    }
    if (c == '{' || c == '[') {
      // With a limit of 100, the hundredth open bracket passes and the next is refused. Objects
      // and arrays share the one count.
      if (++depth > kMaxJsonDepth) {
        *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels " + At(line, column);
        return false;
      }
    } else if (c == '}' || c == ']') {
      --depth;
    }
    advance();
  }
  return true;
}

// Where `token` first appears: the parser names a number it refuses but does not place it.
std::string WhereIs(std::string_view text, std::string_view token) {
  const size_t at = token.empty() ? std::string_view::npos : text.find(token);
  if (at == std::string_view::npos) return "";
  size_t line = 1, column = 1;
  for (size_t i = 0; i < at; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return " " + At(line, column);
}

// nlohmann's messages start "[json.exception.parse_error.101] parse error at line 3, column 5:";
// keep the part from "at line" on.
std::string Describe(const nlohmann::json::exception& e, std::string_view text) {
  const std::string what = e.what();
  // A range error carries no position, so the number is cut from between the quotes in the message
  // and looked up in the text.
  if (dynamic_cast<const nlohmann::json::out_of_range*>(&e)) {
    // "number overflow parsing '1e400'"
    const size_t open = what.find('\''), close = what.rfind('\'');
    const std::string number =
        open != std::string::npos && close > open ? what.substr(open + 1, close - open - 1) : std::string();
    return "a number out of range" + (number.empty() ? std::string() : " (" + number + ")") + WhereIs(text, number);
  }
  const size_t at = what.find("at line ");
  // Without a "]" find gives npos, and npos + 1 wraps to 0, so the whole message is kept.
  return at == std::string::npos ? what.substr(what.find(']') + 1) : what.substr(at);
}

}  // namespace

bool ParseJson(std::string_view text, nlohmann::json* out, std::string* error, bool comments,
               const nlohmann::json::parser_callback_t& callback) {
  std::string problem;
  // Has to come before the parse, so that too deep a text is refused before a tree is built from
  // it.
  if (!CheckShape(text, comments, &problem)) {
    if (error) *error = problem;
    return false;
  }
  try {
    *out = nlohmann::json::parse(text.begin(), text.end(), callback, /*allow_exceptions=*/true, comments);
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = "not valid JSON " + Describe(e, text);
    return false;
  }
  return true;
}

bool ReadTextFile(const std::string& path, std::string* out, std::string* error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // If the size cannot be had, as for a missing file, the check is passed over and opening the
  // file below decides.
  if (!ec && size > kMaxJsonFileBytes) {
    if (error) *error = "is larger than " + std::to_string(kMaxJsonFileBytes / (1024 * 1024)) + " MB";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot be opened";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    if (error) *error = "cannot be read";
    return false;
  }
  *out = text.str();
  return true;
}

}  // namespace engine
