/*
 * Merges text settings from JSON files into one map and checks their form. LoadFile reads a file
 * and passes its contents to LoadText, which writes each text value over an earlier one with the
 * same key. Files must therefore be loaded in order of rising priority, and CheckConfigValues
 * belongs after the last load. Errors are appended to the caller's list, which must not be null.
 */
#include "platform/services/config_file.h"

#include <SDL.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/store_files.h"

namespace services {

namespace {

// Line and column of a byte offset, for parse errors (the parser's own message may quote the
// text it choked on, which could be part of a secret).
std::string Where(const std::string& text, size_t byte) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// True for an empty string, so the callers test the length as well.
bool AllOf(const std::string& s, bool (*ok)(char)) {
  for (char c : s)
    if (!ok(c)) return false;
  return true;
}
// The cast is needed because isalnum is undefined for negative values, which bytes above 127 have
// where char is signed.
bool KeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }
bool LowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool Alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
// Searching backwards from position 0 can match only at the start, so this is a prefix test. It is
// case-sensitive and looks at nothing after the slashes.
bool WebAddress(const std::string& s) { return s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0; }

}  // namespace

bool ConfigFile::LoadFile(const std::string& path, bool required, std::vector<std::string>* errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // An optional file that exists but cannot be opened is still an error.
    if (!required && !FileExists(path)) return true;
    errors->push_back(path + ": cannot be read");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path, errors);
}

bool ConfigFile::LoadText(const std::string& text, const std::string& source, std::vector<std::string>* errors) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts bytes from 1, so one is taken off; a 0 is kept, as subtracting would wrap
    // around.
    errors->push_back(source + ": not valid JSON (" + Where(text, e.byte > 0 ? e.byte - 1 : 0) + ")");
    return false;
  }
  if (!doc.is_object()) {
    errors->push_back(source + ": must be a JSON object of settings");
    return false;
  }
  // False does not mean nothing was loaded: the other settings are still stored, and a skipped key
  // keeps any value from an earlier file.
  bool ok = true;
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_string()) {
      errors->push_back(source + ": setting '" + key + "' must be text; it was skipped");
      ok = false;
      continue;
    }
    values_[key] = value.get<std::string>();
  }
  return ok;
}

// The fallback is for absent keys only; a stored empty text is returned as it is.
std::string ConfigFile::Get(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

std::vector<std::string> CheckConfigValues(const ConfigFile& config) {
  std::vector<std::string> problems;
  // Absence is tested first, because Get returns "" for a missing key and that would otherwise be
  // reported as a malformed value.
  auto check = [&](const char* key, bool good, const char* expected) {
    if (!config.Has(key)) problems.push_back(std::string("setting '") + key + "' is missing");
    else if (!good) problems.push_back(std::string("setting '") + key + "' should be " + expected);
  };
  const std::string sdkKey = config.Get("adsSdkKey"), unit = config.Get("rewardedAdUnitId"),
                    token = config.Get("attributionToken"), outcome = config.Get("adsNextOutcome");
  check("adsSdkKey", sdkKey.size() == 86 && AllOf(sdkKey, KeyChar), "86 letters, digits, '-' or '_'");
  check("rewardedAdUnitId", unit.size() == 16 && AllOf(unit, LowerHex), "16 lower-case hexadecimal digits");
  check("attributionToken", token.size() == 6 && AllOf(token, Alnum), "6 letters or digits");
  check("adsNextOutcome", outcome == "fill" || outcome == "no-fill" || outcome == "display-fail",
        "\"fill\", \"no-fill\" or \"display-fail\"");
  for (const char* key : {"feedbackUrl", "termsUrl", "privacyUrl", "shareUrl", "rateUrl"})
    check(key, WebAddress(config.Get(key)), "an http:// or https:// address");
  return problems;
}

std::string DefaultConfigOverridePath() {
  // SDL ends the path with a separator, so the file name can follow directly. The string must be
  // released with SDL_free.
  char* dir = SDL_GetPrefPath("Lateral", "Lateral");
  if (!dir) return "";
  std::string path = std::string(dir) + "lateral.json";
  SDL_free(dir);
  return path;
}

}  // namespace services
