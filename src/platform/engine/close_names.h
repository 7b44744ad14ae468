// "Did you mean ...?" for load errors: the known names closest to a misspelt one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Up to `limit` names from `known` that look like a misspelling of `wanted` (a few edits away, or
// equal ignoring case), closest first.
std::vector<std::string> CloseNames(std::string_view wanted, const std::vector<std::string>& known, size_t limit = 3);

// " (did you mean 'a' or 'b'?)", or "" when nothing is close.
std::string DidYouMean(std::string_view wanted, const std::vector<std::string>& known);

}  // namespace engine
