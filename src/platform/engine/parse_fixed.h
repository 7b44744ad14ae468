// A decimal number in plain fixed notation ("-12", "0.25", ".5"), the whole text and nothing else:
// std::from_chars where the standard library has it for doubles, else strtod in the C locale on
// text checked first to be fixed notation (strtod alone would also take "1e5", "inf", " 1", "0x1").
#pragma once

#include <string_view>

namespace engine {

// False when the text is not a number of that form or is out of range.
bool ParseFixed(std::string_view text, double& out);

// The strtod way, which ParseFixed uses where from_chars has no doubles (emscripten's libc++);
// built everywhere so that the tests hold both to the same cases.
bool ParseFixedWithStrtod(std::string_view text, double& out);

}  // namespace engine
