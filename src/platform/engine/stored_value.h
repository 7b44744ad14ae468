// How a stored value reads as each kind: the one rule both key-value stores share. A missing key
// and a text read as a number give the fallback; a number saved as the other kind (an older save,
// a hand edit) still counts as that number, so progress is kept.
#pragma once

#include <cmath>
#include <string>
#include <variant>

namespace engine {

using StoredValue = std::variant<int, float, std::string>;

inline int ReadInt(const StoredValue* v, int fallback) {
  if (!v) return fallback;
  if (const int* i = std::get_if<int>(v)) return *i;
  if (const float* f = std::get_if<float>(v))
    if (std::isfinite(*f) && *f > -2e9f && *f < 2e9f) return static_cast<int>(*f);
  return fallback;
}

inline float ReadFloat(const StoredValue* v, float fallback) {
  if (!v) return fallback;
  if (const float* f = std::get_if<float>(v)) return *f;
  if (const int* i = std::get_if<int>(v)) return static_cast<float>(*i);
  return fallback;
}

inline std::string ReadString(const StoredValue* v, const std::string& fallback) {
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : fallback;
}

}  // namespace engine
