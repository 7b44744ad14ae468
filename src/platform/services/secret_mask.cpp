/*
 * Replaces a secret by stars, adding its length when it is long.
 */
#include "platform/services/secret_mask.h"

namespace services {

std::string MaskSecret(std::string_view secret) {
  if (secret.empty()) return "(empty)";
  // Eight characters give eight stars; nine give "********(9 characters)".
  if (secret.size() <= 8) return std::string(secret.size(), '*');
  return "********(" + std::to_string(secret.size()) + " characters)";
}

}  // namespace services
