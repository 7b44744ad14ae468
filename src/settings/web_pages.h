// Opening the maker's web pages whose addresses are settings of the build (config/lateral.json).
// Only http and https pages with a host go to the browser; anything else configured there (a
// file, a script, a command-line switch) is refused with a log line naming the setting. The
// address itself is never logged: the configuration file's values stay out of the log.
#pragma once

#include <string>

namespace engine {
struct Services;
}

namespace lateral {

// The configured address under `key` if it is a web page the game may open, else "" (and a
// warning naming the key and what is wrong).
std::string ConfiguredWebPage(const engine::Services& services, const std::string& key);

// Opens the configured page in the browser; false when it is missing, refused or could not open.
bool OpenConfiguredWebPage(const engine::Services& services, const std::string& key);

}  // namespace lateral
