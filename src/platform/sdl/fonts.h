// The fonts text is drawn with (found by font_lookup.h: fontconfig, or the files bundled with the
// browser build): Noto Sans for Latin, Cyrillic and Greek, Noto Sans CJK for Chinese, Japanese and
// Korean, Noto Sans Arabic, Noto Color Emoji, and for any other character the font fontconfig
// picks for it. Faces open on first use (the CJK file is large)
// and are resized per string with TTF_SetFontSize.
//
// The emoji font is a colour bitmap font with a single size (109 px): its glyphs are always rendered
// at that size and scaled by the caller.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "platform/sdl/font_lookup.h"
#include "platform/sdl/rgba_image.h"
#include "platform/sdl/text_layout.h"

namespace sdl {

class FontSet {
 public:
  static constexpr int kEmojiNativeSize = 109;

  FontSet();  // initialises SDL_ttf; failures show in error()
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // A chooser for regular or bold text.
  FaceChooser& Chooser(bool bold);
  // The language shown ("en", "ja", ...): picks the Chinese, Japanese or Korean face.
  void SetLanguage(std::string_view code);

  bool IsEmoji(int face) const { return faces_.at(face).emoji; }
  bool IsRightToLeft(int face) const { return faces_.at(face).rightToLeft; }
  int emojiFace() const { return emojiFace_; }

  // Metrics and drawing of one run at `px` pixels (emoji scaled from the native size).
  float Width(int face, int px, std::string_view text);
  float Ascent(int face, int px);
  float Descent(int face, int px);  // positive, below the baseline
  // The run drawn in `color` (emoji keep their own colours); `outline` > 0 draws only the outline of
  // that many pixels. The image's top is the face's ascent above the baseline.
  RgbaImage Render(int face, int px, std::string_view text, engine::Color color, int outline = 0);
  // An emoji sequence at the font's native size, trimmed to its visible pixels. Empty when the font
  // lacks it.
  RgbaImage RenderEmoji(std::string_view emoji);

  bool Provides(int face, char32_t c);
  int FaceFor(char32_t c, bool emoji, bool bold);

 private:
  struct Face {
    std::string file;
    int index = 0;
    bool bold = false;          // asked for bold
    bool syntheticBold = false; // the file is not bold: SDL_ttf emboldens
    bool emoji = false, rightToLeft = false;
    TTF_Font* font = nullptr;
    bool failed = false;
    int size = 0;
  };
  class BoundChooser;

  void BuildChains();
  int AddFace(const std::string& family, bool bold, bool emoji, bool rightToLeft);
  int AddFaceFile(const FoundFont& found, bool bold, bool emoji, bool rightToLeft);
  TTF_Font* Open(int face);
  TTF_Font* Sized(int face, int px);

  std::string error_;
  std::vector<Face> faces_;
  std::vector<int> regularChain_, boldChain_;  // tried in order for ordinary characters
  std::string cjkFamily_ = "Noto Sans CJK SC";
  int emojiFace_ = -1;
  std::map<std::pair<char32_t, bool>, int> fallbackByChar_;  // the lookup's pick for other characters
  std::unique_ptr<BoundChooser> regularChooser_, boldChooser_;
  bool ttfStarted_ = false;
  bool lookupReady_ = false;  // the font lookup (fontconfig, or the bundled table) started
};

}  // namespace sdl
