// Where the font files come from: fontconfig on a desktop (font_lookup_fontconfig.cpp), a table of
// files bundled with the game in the browser (font_lookup_bundled.cpp). FontSet asks only these.
#pragma once

#include <string>

namespace sdl {

struct FoundFont {
  std::string file;
  int index = 0;           // face index inside a collection file
  bool boldFile = false;   // the file itself is bold (else SDL_ttf emboldens when bold is asked)
};

// Started with the first font set and stopped with the last (a caller may start it ahead of them
// to have fontconfig's configuration read, on another thread while no font set exists, and stop
// it when done); Start returns false when the lookup cannot work at all.
bool StartFontLookup();
void StopFontLookup();

// The best file for a family, e.g. ("Noto Sans CJK SC", bold).
bool FindFontFamily(const std::string& family, bool bold, FoundFont* out);
// A file that really has character `c`, for characters the usual families lack.
bool FindFontForCharacter(char32_t c, bool bold, FoundFont* out);

}  // namespace sdl
