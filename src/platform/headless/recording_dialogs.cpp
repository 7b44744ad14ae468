/*
 * Records dialogs and links in lists instead of showing them. OpenURL passes the address through
 * IsWebAddress and files it as opened or refused, while ShowDialog stores the dialog and then
 * answers the callback itself.
 */
#include "platform/headless/recording_dialogs.h"

#include "platform/engine/log.h"

namespace headless {

namespace {
// Only s is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}
}  // namespace

bool IsWebAddress(std::string_view url) {
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) rest = 8;
  else if (StartsWithNoCase(url, "http://")) rest = 7;
  else return false;
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;  // no host
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

void RecordingDialogs::ShowDialog(const std::string& title, const std::string& message,
                                  const std::vector<std::string>& buttons, std::function<void(int)> onChoice) {
  dialogs_.push_back({title, message, buttons});
  engine::Debug::Log("dialogs: \"" + title + "\" shown (headless, closed at once)");
  // Called after the dialog is stored, so a callback that reads dialogs() finds it there.
  if (onChoice) onChoice(-1);
}

bool RecordingDialogs::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    refused_.push_back(url);
    engine::Debug::LogWarning("dialogs: refused to open an address that is not an http or https web page");
    return false;
  }
  opened_.push_back(url);
  engine::Debug::Log("dialogs: web page recorded (headless)");
  return true;
}

}  // namespace headless
