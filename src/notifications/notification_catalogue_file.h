// Reading one language's reminder texts from its catalogue file (assets/notifications/<code>.json):
//
//   { "language": "English",
//     "messages": [ { "title": "Can you solve it?", "text": "..." }, ... ] }   // exactly 15 rows
//
// Row i's title and text form one message. Comments are allowed, as in templates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lateral {

inline constexpr int kNotificationRows = 15;

struct NotificationMessages {
  std::vector<std::string> titles;
  std::vector<std::string> texts;
};

// Parses a catalogue. On any problem `out` is left as it was and every problem is appended to
// `problems`, each naming the file and the row.
bool ParseNotificationMessages(std::string_view json, const std::string& file, NotificationMessages& out,
                               std::vector<std::string>& problems);
bool ReadNotificationMessages(const std::string& path, NotificationMessages& out, std::vector<std::string>& problems);

}  // namespace lateral
