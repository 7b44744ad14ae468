#include "settings/web_pages.h"

#include "platform/engine/log.h"
#include "platform/engine/services.h"
// The one check of web addresses that every dialog service applies; the game applies it first,
// so that a bad setting is reported by its name before anything reaches the browser.
#include "platform/headless/recording_dialogs.h"

namespace lateral {

std::string ConfiguredWebPage(const engine::Services& services, const std::string& key) {
  const std::string address = services.config ? services.config->Get(key) : "";
  if (address.empty()) {
    engine::Debug::LogWarning("settings: no web address is set for '" + key + "' in the configuration");
    return "";
  }
  if (!headless::IsWebAddress(address)) {
    engine::Debug::LogWarning("settings: the address set for '" + key +
                              "' is not an http or https web page; it was not opened");
    return "";
  }
  return address;
}

bool OpenConfiguredWebPage(const engine::Services& services, const std::string& key) {
  const std::string address = ConfiguredWebPage(services, key);
  if (address.empty() || !services.dialogs) return false;
  return services.dialogs->OpenURL(address);
}

}  // namespace lateral
