// The picture catalogue spread over several files: assets/pictures.json and assets/pictures/*.json.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/json_text.h"
#include "platform/engine/pictures.h"

namespace engine {

namespace {
bool FileIsThere(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}
}  // namespace

bool PictureCatalogue::LoadAssetDir(const std::string& assetDir, std::string* error) {
  namespace fs = std::filesystem;
  std::vector<std::string> files{assetDir + "/pictures.json"};
  std::error_code ec;
  std::vector<std::string> extra;
  for (const auto& entry : fs::directory_iterator(assetDir + "/pictures", ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") extra.push_back(entry.path().string());
  std::sort(extra.begin(), extra.end());
  files.insert(files.end(), extra.begin(), extra.end());

  // Each file is checked as JSON on its own (so a syntax error names its file), then all pictures
  // are read together, so a layered picture may use pictures of any file.
  nlohmann::json merged = nlohmann::json::object();
  std::map<std::string, std::string> origin;
  for (const std::string& file : files) {
    std::string text, problem;
    if (!ReadTextFile(file, &text, &problem)) {
      if (file == files.front() || FileIsThere(file)) {
        if (error) *error = file + ": " + problem;
        return false;
      }
      continue;
    }
    PictureCatalogue alone;
    nlohmann::json j;
    if (!ParseJson(text, &j, nullptr, /*comments=*/false) || !j.is_object()) {
      // Let the single-file reader word the problem.
      alone.LoadFromText(text, file, error);
      if (error && error->empty()) *error = file + ": not valid JSON";
      return false;
    }
    for (auto& [name, body] : j.items()) {
      if (name.rfind("//", 0) == 0) {
        merged[name + " (" + file + ")"] = std::move(body);  // comments stay comments
        continue;
      }
      if (auto it = origin.find(name); it != origin.end()) {
        if (error) *error = file + ": picture '" + name + "' is already defined in " + it->second;
        return false;
      }
      origin[name] = file;
      merged[name] = std::move(body);
    }
  }
  std::string label = files.front();
  if (files.size() > 1) label += " and " + std::to_string(files.size() - 1) + " files in pictures/";
  // Names are unique across the files (checked above): the merged object is read as it stands.
  return LoadFromJson(merged, label, error);
}

}  // namespace engine
