/*
 * Turns a language's JSON text into a lookup table and checks it on the way. The file reader only
 * adds the file access and passes the path on as the name used in messages. The table is built
 * aside and handed over only when complete.
 */
#include "strings/string_table.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace lateral {

// The map's transparent comparison lets a string_view be looked up without building a string. Null
// means the key is absent; an empty text is still found.
const std::string* StringTable::Find(std::string_view key) const {
  auto it = strings.find(key);
  return it == strings.end() ? nullptr : &it->second;
}

bool ParseStringTable(std::string_view json, const std::string& file, StringTable& out, std::vector<std::string>& problems) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(json, nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::exception& e) {
    problems.push_back(file + ": not valid JSON (" + e.what() + ")");
    return false;
  }
  if (!doc.is_object()) {
    problems.push_back(file + ": expected an object with \"language\" and \"strings\"");
    return false;
  }
  // The list may already hold another file's problems, so success is judged by growth: 1 before
  // and 1 after is a good parse.
  const size_t before = problems.size();
  StringTable table;
  if (doc.contains("language") && doc["language"].is_string()) table.language = doc["language"].get<std::string>();
  else problems.push_back(file + ": \"language\" must be the language's name");
  if (!doc.contains("strings") || !doc["strings"].is_object()) {
    problems.push_back(file + ": \"strings\" must be an object of key: text");
  } else {
    for (const auto& [key, value] : doc["strings"].items()) {
      if (key.empty()) problems.push_back(file + ": an empty key");
      else if (!value.is_string()) problems.push_back(file + ": key '" + key + "' must hold a text");
      else table.strings.emplace(key, value.get<std::string>());
    }
  }
  if (problems.size() != before) return false;
  out = std::move(table);
  return true;
}

bool ReadStringTable(const std::string& path, StringTable& out, std::vector<std::string>& problems) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problems.push_back(path + ": cannot be read");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseStringTable(text.str(), path, out, problems);
}

}  // namespace lateral
