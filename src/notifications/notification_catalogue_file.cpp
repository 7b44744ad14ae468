/*
 * Turns one catalogue file into two parallel lists of titles and texts, or into a list of
 * problems. Reading and parsing are separate, so the parser also works on text already in memory.
 * Rows are checked one by one and collected in a local result, which reaches the caller only if
 * the whole catalogue passes.
 */
#include "notifications/notification_catalogue_file.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/json_text.h"

namespace lateral {

namespace {

// Checks one field of a message; returns "" or what is wrong with it.
std::string CheckEntry(const nlohmann::json& message, const char* key) {
  // The checks run from missing to wrong type to empty, because get_ref needs the value to be a
  // string.
  auto it = message.find(key);
  if (it == message.end()) return std::string("\"") + key + "\" is missing";
  if (!it->is_string()) return std::string("\"") + key + "\" is not a text";
  if (it->get_ref<const std::string&>().empty()) return std::string("\"") + key + "\" is empty";
  return "";
}

}  // namespace

bool ParseNotificationMessages(std::string_view json, const std::string& file, NotificationMessages& out,
                               std::vector<std::string>& problems) {
  nlohmann::json root;
  std::string error;
  if (!engine::ParseJson(json, &root, &error)) {
    problems.push_back(file + ": " + error);
    return false;
  }
  if (!root.is_object() || !root.contains("messages") || !root["messages"].is_array()) {
    problems.push_back(file + ": expected an object with a \"messages\" list");
    return false;
  }
  const nlohmann::json& messages = root["messages"];
  // The caller's list may already hold problems from other files, so success is judged by whether
  // it grew, not by whether it is empty.
  const size_t before = problems.size();
  // A wrong row count does not stop the parse; the rows are still checked, so one run reports
  // everything.
  if (messages.size() != kNotificationRows)
    problems.push_back(file + ": \"messages\" has " + std::to_string(messages.size()) + " rows, expected " +
                       std::to_string(kNotificationRows));
  NotificationMessages read;
  for (size_t row = 0; row < messages.size(); ++row) {
    // Rows are numbered from 0: the third message is reported as messages[2].
    const std::string where = file + ": messages[" + std::to_string(row) + "]: ";
    const nlohmann::json& message = messages[row];
    if (!message.is_object()) {
      problems.push_back(where + "expected { \"title\": ..., \"text\": ... }");
      continue;
    }
    bool rowOk = true;
    for (const char* key : {"title", "text"})
      if (std::string problem = CheckEntry(message, key); !problem.empty()) {
        problems.push_back(where + problem);
        rowOk = false;
      }
    // Title and text are added together or not at all, which keeps both lists aligned by index.
    if (!rowOk) continue;
    read.titles.push_back(message["title"].get<std::string>());
    read.texts.push_back(message["text"].get<std::string>());
  }
  if (problems.size() != before) return false;
  out = std::move(read);
  return true;
}

bool ReadNotificationMessages(const std::string& path, NotificationMessages& out, std::vector<std::string>& problems) {
  std::string text, error;
  if (!engine::ReadTextFile(path, &text, &error)) {
    problems.push_back(path + ": " + error);
    return false;
  }
  return ParseNotificationMessages(text, path, out, problems);
}

}  // namespace lateral
