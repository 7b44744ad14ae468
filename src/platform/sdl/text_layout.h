// Splitting a label into lines and font runs. SDL_ttf draws one font at a time and has no fallback,
// so a string that mixes Latin, Chinese, Arabic and emoji is cut into runs, each drawn with a face
// that has its glyphs. Emoji sequences (with variation selectors, skin tones, joiners, keycaps and
// flags) stay in one run of the emoji face. Lines break at spaces, between Chinese/Japanese/Korean
// characters and around emoji (never before closing punctuation), and at '\n'; a word wider than
// the line is broken between characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sdl {

struct CodePoint {
  char32_t value = 0;
  size_t offset = 0, length = 0;  // bytes in the source string
};

// Malformed bytes decode as U+FFFD, one per byte, so nothing is dropped silently.
std::vector<CodePoint> DecodeUtf8(std::string_view text);

// Character classes the run splitter and line breaker need.
bool StartsEmoji(char32_t c, char32_t next);      // drawn by the emoji face
bool ContinuesCluster(char32_t c);                // joins the character before it
bool IsBreakableCjk(char32_t c);                  // a line may break before and after it
bool NeverStartsLine(char32_t c);                 // closing punctuation

// Which face draws what. Faces are small integers chosen by the implementation.
class FaceChooser {
 public:
  virtual ~FaceChooser() = default;
  virtual int FaceFor(char32_t c, bool emoji) = 0;
  virtual bool Provides(int face, char32_t c) = 0;
  virtual bool IsEmojiFace(int face) const = 0;
};

struct TextPiece {
  int face = 0;
  std::string text;
};

struct TextLine {
  std::vector<TextPiece> pieces;  // in reading order
};

// Width in pixels of `text` drawn with `face`.
using MeasureText = std::function<float(int face, std::string_view text)>;

// `maxWidth` <= 0 means no wrapping (lines end only at '\n'). Trailing spaces of a line are dropped.
std::vector<TextLine> LayoutText(std::string_view text, FaceChooser& faces, const MeasureText& measure, float maxWidth);

}  // namespace sdl
