/*
 * Picks a face for each character and measures and draws runs of text with it. A face is known by
 * its position in faces_, which only grows, so the indexes held in the chains and the fallback map
 * stay valid when the language changes. The constructor registers faces without opening them.
 * Callers get an index from FaceFor, directly or through a Chooser, and pass it to Width, Ascent,
 * Descent or Render; these go through Sized and Open, which keep one TTF_Font per face and resize
 * it in place.
 */
#include "platform/sdl/fonts.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/sdl/font_lookup.h"

namespace sdl {
namespace {

// The colour's own alpha is dropped: text is always rasterised opaque.
SDL_Color ToSdlColor(engine::Color c) {
  const Rgba p = ToRgba(c);
  return {p.r, p.g, p.b, 255};
}

}  // namespace

// Ties the bold flag to a FontSet so that FaceChooser's interface need not carry it. It is defined
// ahead of the constructor and destructor because their unique_ptr members need the complete type.
class FontSet::BoundChooser : public FaceChooser {
 public:
  BoundChooser(FontSet& set, bool bold) : set_(set), bold_(bold) {}
  int FaceFor(char32_t c, bool emoji) override { return set_.FaceFor(c, emoji, bold_); }
  bool Provides(int face, char32_t c) override { return set_.Provides(face, c); }
  bool IsEmojiFace(int face) const override { return set_.IsEmoji(face); }
  bool IsRightToLeftFace(int face) const override { return set_.IsRightToLeft(face); }

 private:
  FontSet& set_;
  bool bold_;
};

FontSet::FontSet()
    : regularChooser_(std::make_unique<BoundChooser>(*this, false)),
      boldChooser_(std::make_unique<BoundChooser>(*this, true)) {
  lookupReady_ = StartFontLookup();
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
    return;
  }
  ttfStarted_ = true;
  if (!lookupReady_) {
    error_ = "the font lookup (fontconfig) could not start";
    return;
  }
  BuildChains();
  // A missing emoji font leaves -1 here, which Provides rejects; only an empty regular chain
  // counts as an error.
  emojiFace_ = AddFace("Noto Color Emoji", false, true, false);
  if (regularChain_.empty()) error_ = "fontconfig found no font for text (install fonts-noto-core)";
}

// Han characters take their shapes from the language: Japanese and Korean forms differ from the
// simplified Chinese ones, so the CJK face follows the string table shown.
void FontSet::SetLanguage(std::string_view code) {
  const char* cjk = code == "ja" ? "Noto Sans CJK JP" : code == "ko" ? "Noto Sans CJK KR" : "Noto Sans CJK SC";
  // cjkFamily_ changes only together with the chains, so an unchanged family needs no rebuild.
  if (cjkFamily_ == cjk || !ttfStarted_ || !lookupReady_) return;
  cjkFamily_ = cjk;
  BuildChains();
}

// Refills both chains in order of preference: Noto Sans, then the CJK family, then Arabic.
// Families that are not found are left out, and faces registered earlier are reused by
// AddFaceFile.
void FontSet::BuildChains() {
  regularChain_.clear();
  boldChain_.clear();
  struct Wanted { std::string family; bool rightToLeft; };
  const Wanted chain[] = {{"Noto Sans", false}, {cjkFamily_, false}, {"Noto Sans Arabic", true}};
  for (const Wanted& wanted : chain) {
    for (bool bold : {false, true}) {
      const int face = AddFace(wanted.family, bold, false, wanted.rightToLeft);
      if (face >= 0) (bold ? boldChain_ : regularChain_).push_back(face);
    }
  }
}

FaceChooser& FontSet::Chooser(bool bold) { return bold ? *boldChooser_ : *regularChooser_; }

FontSet::~FontSet() {
  // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
  for (Face& face : faces_)
    if (face.font) TTF_CloseFont(face.font);
  if (ttfStarted_) TTF_Quit();
  // Unconditional, because StartFontLookup counts this set even when it fails.
  StopFontLookup();
}

int FontSet::AddFace(const std::string& family, bool bold, bool emoji, bool rightToLeft) {
  FoundFont found;
  if (!FindFontFamily(family, bold, &found)) return -1;
  return AddFaceFile(found, bold, emoji, rightToLeft);
}

int FontSet::AddFaceFile(const FoundFont& found, bool bold, bool emoji, bool rightToLeft) {
  // Bold is part of the identity because emboldening is a style set on the open font: regular and
  // bold text from one file need separate handles. Where two families name the same file, as the
  // bundled CJK ones do, they share a face.
  for (size_t i = 0; i < faces_.size(); ++i)
    if (faces_[i].file == found.file && faces_[i].index == found.index && faces_[i].bold == bold) return static_cast<int>(i);
  Face face;
  face.file = found.file;
  face.index = found.index;
  face.bold = bold;
  face.syntheticBold = bold && !found.boldFile;
  face.emoji = emoji;
  face.rightToLeft = rightToLeft;
  faces_.push_back(face);
  return static_cast<int>(faces_.size()) - 1;
}

// Opens a face on first use. A failure is remembered, so a bad file is tried and logged only once
// and gives null from then on.
TTF_Font* FontSet::Open(int index) {
  Face& face = faces_.at(index);
  if (face.font || face.failed) return face.font;
  // For ordinary faces 32 is only the opening size; Sized sets the wanted one before anything is
  // measured or drawn.
  const int size = face.emoji ? kEmojiNativeSize : 32;
  face.font = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
  if (!face.font) {
    face.failed = true;
    engine::Debug::LogWarning("Font " + face.file + " could not be opened: " + TTF_GetError());
    return nullptr;
  }
  face.size = size;
  if (face.syntheticBold) TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
  if (face.rightToLeft) {
    TTF_SetFontDirection(face.font, TTF_DIRECTION_RTL);
    TTF_SetFontScriptName(face.font, "Arab");
  }
  if (!face.emoji) TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
  return face.font;
}

TTF_Font* FontSet::Sized(int index, int px) {
  TTF_Font* font = Open(index);
  if (!font) return nullptr;
  Face& face = faces_[index];
  if (face.emoji) return font;  // one size only
  px = std::max(px, 1);
  // The size is recorded only when the change succeeds, so a failed resize is tried again on the
  // next call.
  if (face.size != px && TTF_SetFontSize(font, px) == 0) face.size = px;
  return font;
}

// Asking may open the font file. An index out of range, such as -1 for no face, gives false.
bool FontSet::Provides(int face, char32_t c) {
  if (face < 0 || face >= static_cast<int>(faces_.size())) return false;
  TTF_Font* font = Open(face);
  return font && TTF_GlyphIsProvided32(font, c) != 0;
}

// Tries the emoji face when asked to, then the chain in order, then the font lookup. Stopping at
// the first match keeps later files, such as the large CJK one, closed until a character needs
// them.
int FontSet::FaceFor(char32_t c, bool emoji, bool bold) {
  if (emoji && Provides(emojiFace_, c)) return emojiFace_;
  const std::vector<int>& chain = bold ? boldChain_ : regularChain_;
  for (int face : chain)
    if (Provides(face, c)) return face;
  // Anything else: ask the font lookup once per character.
  const auto key = std::make_pair(c, bold);
  auto it = fallbackByChar_.find(key);
  if (it == fallbackByChar_.end()) {
    int face = -1;
    FoundFont found;
    if (FindFontForCharacter(c, bold, &found)) {
      face = AddFaceFile(found, bold, false, false);
      // The file is checked again through SDL_ttf; the -1 is cached as well, so a character
      // without a font is not looked up again.
      if (!Provides(face, c)) face = -1;
    }
    it = fallbackByChar_.emplace(key, face).first;
  }
  if (it->second >= 0) return it->second;
  return chain.empty() ? 0 : chain.front();  // shows the missing-glyph box
}

float FontSet::Width(int face, int px, std::string_view text) {
  TTF_Font* font = Sized(face, px);
  if (!font || text.empty()) return 0;
  int w = 0, h = 0;
  // A string_view need not end in a null, so the text is copied into a string for SDL_ttf.
  if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return 0;
  // Emoji are measured at 109 px and scaled: a run 136 wide there is 136 * 40 / 109, about 49.9,
  // at px 40.
  return faces_[face].emoji ? w * static_cast<float>(px) / kEmojiNativeSize : static_cast<float>(w);
}

float FontSet::Ascent(int face, int px) {
  TTF_Font* font = Sized(face, px);
  if (!font) return static_cast<float>(px);
  const float a = static_cast<float>(TTF_FontAscent(font));
  return faces_[face].emoji ? a * px / kEmojiNativeSize : a;
}

float FontSet::Descent(int face, int px) {
  TTF_Font* font = Sized(face, px);
  if (!font) return px * 0.25f;
  // SDL_ttf gives the descent as a negative number below the baseline, so the sign is turned.
  const float d = static_cast<float>(-TTF_FontDescent(font));
  return faces_[face].emoji ? d * px / kEmojiNativeSize : d;
}

RgbaImage FontSet::Render(int face, int px, std::string_view text, engine::Color color, int outline) {
  TTF_Font* font = Sized(face, px);
  if (!font || text.empty()) return {};
  const bool emoji = faces_[face].emoji;
  // Emoji have no outline pass: the result is an empty image.
  if (emoji && outline > 0) return {};
  if (outline > 0) TTF_SetFontOutline(font, outline);
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(font, std::string(text).c_str(), emoji ? SDL_Color{255, 255, 255, 255} : ToSdlColor(color));
  // The handle is shared with later measuring and drawing, so the outline must not stay set.
  if (outline > 0) TTF_SetFontOutline(font, 0);
  RgbaImage image = RgbaImage::FromSurface(surface);
  if (surface) SDL_FreeSurface(surface);
  if (emoji && !image.empty()) {
    // At px 40, k is about 0.367 and a 136 x 128 image becomes 50 x 47. The minimum of 1 keeps
    // tiny sizes from rounding to zero.
    const float k = static_cast<float>(px) / kEmojiNativeSize;
    image = image.Resized(std::max(1, static_cast<int>(std::lround(image.width() * k))),
                          std::max(1, static_cast<int>(std::lround(image.height() * k))));
  }
  return image;
}

RgbaImage FontSet::RenderEmoji(std::string_view emoji) {
  const std::vector<CodePoint> cps = DecodeUtf8(emoji);
  // Only the first code point of the sequence is checked against the font.
  if (cps.empty() || !Provides(emojiFace_, cps.front().value)) return {};
  RgbaImage image = Render(emojiFace_, kEmojiNativeSize, emoji, engine::Color::White());
  int x, y, w, h;
  if (!image.AlphaBounds(&x, &y, &w, &h)) return {};
  return image.Cropped(x, y, w, h);
}

}  // namespace sdl
