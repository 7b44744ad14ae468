#include "platform/engine/close_names.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Edit distance ignoring case (a case slip costs nothing, so "isclickable" finds "isClickable").
size_t Distance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      const size_t substitute = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, substitute});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::vector<std::string> CloseNames(std::string_view wanted, const std::vector<std::string>& known, size_t limit) {
  // Short names tolerate one slip, longer ones about one per four letters.
  const size_t allowed = std::max<size_t>(1, wanted.size() / 4);
  std::vector<std::pair<size_t, std::string>> scored;
  for (const std::string& name : known) {
    const size_t d = Distance(wanted, name);
    if (d <= allowed && name != wanted) scored.emplace_back(d, name);
  }
  std::stable_sort(scored.begin(), scored.end(), [](auto& x, auto& y) { return x.first < y.first; });
  std::vector<std::string> out;
  for (auto& [d, name] : scored) {
    if (out.size() == limit) break;
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  }
  return out;
}

std::string DidYouMean(std::string_view wanted, const std::vector<std::string>& known) {
  const std::vector<std::string> close = CloseNames(wanted, known);
  if (close.empty()) return "";
  std::string text = " (did you mean ";
  for (size_t i = 0; i < close.size(); ++i) {
    if (i > 0) text += i + 1 == close.size() ? " or " : ", ";
    text += "'" + close[i] + "'";
  }
  return text + "?)";
}

}  // namespace engine
