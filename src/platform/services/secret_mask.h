// How a secret (token, key) appears in logs: its length and nothing of its content.
#pragma once

#include <string>
#include <string_view>

namespace services {

// "******" for a 6-character token, "****…(86 characters)" for long ones.
std::string MaskSecret(std::string_view secret);

}  // namespace services
