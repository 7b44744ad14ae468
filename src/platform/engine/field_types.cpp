/*
 * Converts JSON values into vectors and colours. Each parser checks shape and types first and
 * returns false on a mismatch, writing out only when the whole value is good, so a failed parse
 * leaves the caller's value unchanged.
 */
#include "platform/engine/field_types.h"

namespace engine {

namespace {

// True for an empty array, so callers check the size too.
bool AllNumbers(const nlohmann::json& j) {
  for (const auto& v : j)
    if (!v.is_number()) return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes "#" and six or eight hex digits; with six, alpha stays 1. "#FF8000" gives 1, 128 / 255 =
// 0.502, 0.
bool ParseHexColor(const std::string& s, Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    // The length check leaves an even number of digits, so i + 1 stays inside the string.
    const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[k] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace

bool ParseVec2(const nlohmann::json& j, Vec2& out) {
  if (!j.is_array() || j.size() != 2 || !AllNumbers(j)) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

// Two numbers are accepted as well, with z set to 0.
bool ParseVec3(const nlohmann::json& j, Vec3& out) {
  if (!j.is_array() || (j.size() != 2 && j.size() != 3) || !AllNumbers(j)) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.f};
  return true;
}

bool ParseColor(const nlohmann::json& j, Color& out) {
  if (j.is_string()) return ParseHexColor(j.get<std::string>(), out);
  if (!j.is_array() || (j.size() != 3 && j.size() != 4) || !AllNumbers(j)) return false;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    channels[i] = j[i].get<float>();
    // Channels are 0..1; a 255 here is a colour written in bytes and would draw as plain white.
    if (!(channels[i] >= 0.f && channels[i] <= 1.f)) return false;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace engine
