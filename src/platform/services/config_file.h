// The game's configuration: a JSON object of text values (config/lateral.json, shipped with the
// game), with an optional override file of the same form in the user's folder whose values win.
// Some values are keys and tokens, so no value is ever written to the log, not even in errors:
// messages name the file and the key only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/services.h"

namespace services {

class ConfigFile : public engine::ConfigService {
 public:
  // Adds the file's values over those read before. A missing file is an error only when
  // `required`. A file that is not a JSON object changes nothing; a key whose value is not text
  // is skipped. Returns false and appends to *errors ("file: problem") on any of these.
  bool LoadFile(const std::string& path, bool required, std::vector<std::string>* errors);
  bool LoadText(const std::string& text, const std::string& source, std::vector<std::string>* errors);

  std::string Get(const std::string& key, const std::string& fallback = "") const override;
  bool Has(const std::string& key) const { return values_.count(key) != 0; }
  void Set(const std::string& key, const std::string& value) { values_[key] = value; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// Problems with the form of the values the game relies on (a missing or malformed SDK key, unit
// id, token, address or ad outcome), one message per key, naming the key and never the value.
std::vector<std::string> CheckConfigValues(const ConfigFile& config);

// <pref dir>/lateral.json, the user's override file ("" if SDL cannot name the folder).
std::string DefaultConfigOverridePath();

}  // namespace services
