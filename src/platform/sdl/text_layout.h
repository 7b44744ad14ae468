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
  virtual bool IsRightToLeftFace(int face) const { return false; }  // shaped right to left (Arabic)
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
// Digits inside right-to-left text get a run of their own, so that they still read left to right.
std::vector<TextLine> LayoutText(std::string_view text, FaceChooser& faces, const MeasureText& measure, float maxWidth);

// Whether a text reads right to left: its first letter is Arabic (digits, spaces, punctuation and
// emoji do not decide). Such a text is aligned to the right where others are aligned to the left.
bool IsRightToLeftText(std::string_view text);

// The order to draw a line's pieces in from the left. A right-to-left text draws its pieces from
// the right, except that neighbouring left-to-right pieces (a number, a Latin word) keep their
// own order; each right-to-left piece is shaped right to left by its face.
std::vector<size_t> VisualOrder(const TextLine& line, const FaceChooser& faces, bool rightToLeft);

}  // namespace sdl
