#pragma once
// Writes a clip as a canonical 44-byte-header RIFF/WAVE file: PCM, 16-bit, mono.

#include <filesystem>
#include <string>
#include <vector>
#include <cstdint>

#include "clip.h"

namespace synth {

// Converts to 16-bit with rounding and clamping (anything past full scale is clipped, not wrapped).
std::vector<std::int16_t> toPcm16(const Clip& clip);

// The complete file image; kept separate from the disk write so it is easy to inspect.
std::vector<std::uint8_t> encodeWav(const Clip& clip);

// Returns an empty string on success, otherwise a message naming the file and the failure.
std::string writeWav(const Clip& clip, const std::filesystem::path& path);

}  // namespace synth
