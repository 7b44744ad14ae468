/*
 * Suggests known names for a misspelt one. Each candidate is scored by edit distance and kept if
 * it is near enough or shares a start with the wanted name; the nearest are then turned into a
 * phrase for an error message.
 */
#include "platform/engine/close_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Edit distance ignoring case, a swap of two neighbours counting as one edit ("Tagret").
size_t Distance(std::string_view a, std::string_view b) {
  // d[i][j] is the cost of turning the first i letters of a into the first j of b, so row and
  // column 0 are pure insertions or deletions.
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // For "Tagret" and "Target" the crossed g and r cost 1 here, where two substitutions would
      // cost 2.
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

// "position" for "pos", "Level" for "LevelScript": one name starts the other.
bool SharesAStart(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  // Without a minimum length, an empty or one-letter name would match far too much.
  if (a.size() < 3) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace

std::vector<std::string> CloseNames(std::string_view wanted, const std::vector<std::string>& known, size_t limit) {
  // Short names tolerate one slip, longer ones about one per three letters.
  const size_t allowed = std::max<size_t>(1, wanted.size() / 3);
  std::vector<std::pair<size_t, std::string>> scored;
  for (const std::string& name : known) {
    if (name == wanted) continue;
    const size_t d = Distance(wanted, name);
    // "pos" is allowed 1 edit and "position" is 5 away, so only the shared start admits it; its
    // distance still ranks it behind nearer names.
    if (d <= allowed || SharesAStart(wanted, name)) scored.emplace_back(d, name);
  }
  // Stable, so equally distant names keep their order in known.
  std::stable_sort(scored.begin(), scored.end(), [](auto& x, auto& y) { return x.first < y.first; });
  std::vector<std::string> out;
  for (auto& [d, name] : scored) {
    if (out.size() == limit) break;
    // Repeats in known are skipped without using up the limit.
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  }
  return out;
}

std::string DidYouMean(std::string_view wanted, const std::vector<std::string>& known) {
  const std::vector<std::string> close = CloseNames(wanted, known);
  if (close.empty()) return "";
  std::string text = " (did you mean ";
  for (size_t i = 0; i < close.size(); ++i) {
    // Three names give "'a', 'b' or 'c'": only the last one is preceded by "or".
    if (i > 0) text += i + 1 == close.size() ? " or " : ", ";
    text += "'" + close[i] + "'";
  }
  return text + "?)";
}

}  // namespace engine
