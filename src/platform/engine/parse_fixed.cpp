#include "platform/engine/parse_fixed.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace engine {
namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if ((text[i] | 0x20) != word[i]) return false;
  return true;
}

// The text from_chars(fixed) takes: an optional '-', then digits with at most one '.' and at
// least one digit, or one of the words inf, infinity and nan in any case.
bool IsFixedNotation(std::string_view text) {
  size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::string_view rest = text.substr(i);
  if (EqualsIgnoringCase(rest, "inf") || EqualsIgnoringCase(rest, "infinity") || EqualsIgnoringCase(rest, "nan"))
    return true;
  bool digit = false, point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

}  // namespace

bool ParseFixedWithStrtod(std::string_view text, double& out) {
  if (!IsFixedNotation(text)) return false;
  // The player's locale may write "0,5": numbers in our files are always read the C way.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  const std::string copy(text);  // strtod needs the terminating zero
  char* end = nullptr;
  errno = 0;
  const double value = strtod_l(copy.c_str(), &end, cLocale);
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
  out = value;
  return true;
}

bool ParseFixed(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars)
  if (text.empty()) return false;
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), last, out, std::chars_format::fixed);
  return ec == std::errc() && ptr == last;
#else
  return ParseFixedWithStrtod(text, out);
#endif
}

}  // namespace engine
