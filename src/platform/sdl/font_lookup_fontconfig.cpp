/*
 * Answers font requests from the fonts installed on the system. Each request becomes a fontconfig
 * pattern, the configuration and defaults fill it in, and the resulting match is copied into a
 * FoundFont. Both finders return false unless StartFontLookup has succeeded first.
 */
#include <fontconfig/fontconfig.h>

#include "platform/sdl/font_lookup.h"

namespace sdl {
namespace {

// fontconfig is started with the first font set and stopped with the last, so that its
// configuration does not outlive the fonts (FcInit alone leaves it allocated at exit).
int liveFontSets = 0;
bool fontconfigStarted = false;

bool ReadMatch(FcPattern* match, FoundFont* out) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
  // The string belongs to the pattern, so it is copied here, before the caller destroys the match.
  out->file = reinterpret_cast<const char*>(file);
  int index = 0, weight = FC_WEIGHT_REGULAR;
  if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out->index = index;
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  // A demibold file (180) is below FC_WEIGHT_BOLD (200), so it counts as not bold.
  out->boldFile = weight >= FC_WEIGHT_BOLD;
  return true;
}

}  // namespace

// A failed start is counted too and is not retried while the count is above zero, so each call
// needs its own StopFontLookup.
bool StartFontLookup() {
  if (liveFontSets++ == 0) fontconfigStarted = FcInit() == FcTrue;
  return fontconfigStarted;
}

void StopFontLookup() {
  if (--liveFontSets == 0 && fontconfigStarted) {
    FcFini();
    fontconfigStarted = false;
  }
}

// fontconfig's best font for a pattern such as "Noto Sans CJK SC:bold".
bool FindFontFamily(const std::string& family, bool bold, FoundFont* out) {
  if (!fontconfigStarted) return false;
  const std::string text = family + (bold ? ":bold" : "");
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str()));
  if (!pattern) return false;
  // FcFontMatch expects both substitutions first; it then gives the nearest font, which may belong
  // to another family.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  const bool found = match && ReadMatch(match, out);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return found;
}

bool FindFontForCharacter(char32_t c, bool bold, FoundFont* out) {
  if (!fontconfigStarted) return false;
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* charset = FcCharSetCreate();
  FcCharSetAddChar(charset, c);
  FcPatternAddCharSet(pattern, FC_CHARSET, charset);
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  bool found = false;
  if (match) {
    FcCharSet* has = nullptr;
    // The nearest font can still lack the character, so the match's own character set decides.
    // That set belongs to the match and is not destroyed separately.
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, c))
      found = ReadMatch(match, out);
    FcPatternDestroy(match);
  }
  FcCharSetDestroy(charset);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace sdl
