// One language's string table (assets/strings/<code>.json):
//
//   { "language": "German",
//     "about": "...",                                   // optional, for translators
//     "strings": { "ui.settings.SoundLabel": "Ton", "ui.playing.levelLabel": "Level {n}", ... } }
//
// Every value is a text; keys are free but stable (docs/TRANSLATING.md). Comments are allowed, as
// in templates.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lateral {

struct StringTable {
  std::string language;                                 // "German"
  std::map<std::string, std::string, std::less<>> strings;

  const std::string* Find(std::string_view key) const;
};

// Parses a table. On any problem `out` is left as it was and every problem is appended to
// `problems`, each naming the file and the key.
bool ParseStringTable(std::string_view json, const std::string& file, StringTable& out, std::vector<std::string>& problems);
bool ReadStringTable(const std::string& path, StringTable& out, std::vector<std::string>& problems);

}  // namespace lateral
