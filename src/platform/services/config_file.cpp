/*
 * Reads settings from JSON text into one map of strings and checks the form of the values.
 * LoadFile reads a file and hands its text to LoadText, which stores entries over earlier ones, so
 * the file that should win has to be loaded last. Parse errors are cut down by KindOf and PlaceIn
 * before they are reported. CheckConfigValues is separate from loading and belongs after the last
 * load, when overrides are in place.
 */
#include "platform/services/config_file.h"

#include <SDL.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/engine/json_text.h"
#include "platform/services/store_files.h"

namespace services {

namespace {

// What kind of problem a parse error is, in words that quote nothing of the file.
std::string KindOf(const std::string& error) {
  for (const char* kind : {"a number out of range", "nested deeper than", "a text longer than"})
    if (error.find(kind) != std::string::npos) return error.substr(error.find(kind), error.find(" at line") - error.find(kind));
  return "not valid JSON";
}

// "line 3, column 5" out of a parse error, and nothing else of it.
std::string PlaceIn(const std::string& error) {
  const size_t at = error.find("line ");
  if (at == std::string::npos) return "at an unknown place";
  const size_t column = error.find("column ", at);
  size_t end = column == std::string::npos ? at + 5 : column + 7;
  while (end < error.size() && std::isdigit(static_cast<unsigned char>(error[end]))) ++end;
  return error.substr(at, end - at);
}

// True for an empty string, so callers that need a value test the length as well.
bool AllOf(const std::string& s, bool (*ok)(char)) {
  for (char c : s)
    if (!ok(c)) return false;
  return true;
}
bool KeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }
bool LowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool Alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool WebAddress(const std::string& s) { return s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0; }

}  // namespace

bool ConfigFile::LoadFile(const std::string& path, bool required, std::vector<std::string>* errors) {
  // Only absence is excused: an optional file that exists but cannot be read is still reported
  // below.
  if (!required && !FileExists(path)) return true;
  std::string text, error;
  if (!engine::ReadTextFile(path, &text, &error)) {
    errors->push_back(path + ": " + error);
    return false;
  }
  return LoadText(text, path, errors);
}

bool ConfigFile::LoadText(const std::string& text, const std::string& source, std::vector<std::string>* errors) {
  // The parser's own message may quote the text it choked on, which could be part of a secret:
  // only the place is reported.
  nlohmann::json doc;
  std::string error;
  if (!engine::ParseJson(text, &doc, &error, /*comments=*/false)) {
    std::string kind = KindOf(error);
    kind = kind.substr(0, kind.find(" ("));  // "a number out of range (1e400)": not the number
    errors->push_back(source + ": " + kind + " (" + PlaceIn(error) + ")");
    return false;
  }
  if (!doc.is_object()) {
    errors->push_back(source + ": must be a JSON object of settings");
    return false;
  }
  // A bad entry makes the result false but does not stop the loop, so the text entries around it
  // are still stored.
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

// A key stored with an empty value returns that empty value, not the fallback.
std::string ConfigFile::Get(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

std::vector<std::string> CheckConfigValues(const ConfigFile& config) {
  std::vector<std::string> problems;
  // Absence is tested first, because Get returns "" for an absent key and that would otherwise be
  // reported as malformed.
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
  char* dir = SDL_GetPrefPath("Lateral", "Lateral");
  if (!dir) return "";
  // SDL's folder name already ends with a separator. It is SDL's allocation, so it is copied into
  // path before being freed.
  std::string path = std::string(dir) + "lateral.json";
  SDL_free(dir);
  return path;
}

}  // namespace services
