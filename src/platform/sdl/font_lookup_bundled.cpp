// The browser has no fontconfig: the build bundles each family's files, cut to the characters
// the game's texts use (tools/web/bundle_fonts.py), in LATERAL_FONT_DIR.
#include <cstdio>

#include "platform/sdl/font_lookup.h"

#ifndef LATERAL_FONT_DIR
#define LATERAL_FONT_DIR "/fonts"
#endif

namespace sdl {
namespace {

struct BundledFont {
  const char* family;
  bool bold;
  const char* file;
};

// Keep in step with the file names tools/web/bundle_fonts.py writes.
constexpr BundledFont kBundled[] = {
    {"Noto Sans", false, "NotoSans-Regular.ttf"},
    {"Noto Sans", true, "NotoSans-Bold.ttf"},
    {"Noto Sans CJK SC", false, "NotoSansCJKsc-Regular.otf"},
    {"Noto Sans CJK SC", true, "NotoSansCJKsc-Bold.otf"},
    // One CJK cut serves Japanese and Korean too (it has kana and hangul); only some Han
    // characters then take their Chinese forms, which keeps the download to one CJK file.
    {"Noto Sans CJK JP", false, "NotoSansCJKsc-Regular.otf"},
    {"Noto Sans CJK JP", true, "NotoSansCJKsc-Bold.otf"},
    {"Noto Sans CJK KR", false, "NotoSansCJKsc-Regular.otf"},
    {"Noto Sans CJK KR", true, "NotoSansCJKsc-Bold.otf"},
    {"Noto Sans Arabic", false, "NotoSansArabic-Regular.ttf"},
    {"Noto Sans Arabic", true, "NotoSansArabic-Bold.ttf"},
    {"Noto Color Emoji", false, "NotoColorEmoji.ttf"},
};

bool Exists(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

}  // namespace

bool StartFontLookup() { return true; }
void StopFontLookup() {}

bool FindFontFamily(const std::string& family, bool bold, FoundFont* out) {
  const BundledFont* regular = nullptr;
  for (const BundledFont& f : kBundled) {
    if (family != f.family) continue;
    if (f.bold == bold) {
      regular = &f;
      break;
    }
    if (!f.bold) regular = &f;  // no bold file: the regular one, emboldened
  }
  if (!regular) return false;
  const std::string path = std::string(LATERAL_FONT_DIR) + "/" + regular->file;
  if (!Exists(path)) return false;
  *out = FoundFont{path, 0, regular->bold};
  return true;
}

// Every bundled family is already in the font set's chain: nothing more to offer.
bool FindFontForCharacter(char32_t, bool, FoundFont*) { return false; }

}  // namespace sdl
