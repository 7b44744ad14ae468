/*
 * Converts a clip to 16-bit samples, builds the whole WAV image in memory, then writes it to disk
 * in one call. The header is emitted strictly in file order, because the helpers only append
 * bytes.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Low half first, to match the little-endian order of put16: 0x00010002 becomes 02 00 01 00.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// The array has five elements because a four-letter literal carries a terminator, which is not
// written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::int16_t> toPcm16(const Clip& clip) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(clip.size());
  for (float s : clip.samples) {
    // Clamping has to come before the cast, since converting an out-of-range double to an integer
    // is undefined. A sample of 1.0 gives 32767 and -1.0 gives -32767.
    const double scaled = std::clamp(std::round(static_cast<double>(s) * 32767.0), -32768.0, 32767.0);
    pcm.push_back(static_cast<std::int16_t>(scaled));
  }
  return pcm;
}

std::vector<std::uint8_t> encodeWav(const Clip& clip) {
  const std::vector<std::int16_t> pcm = toPcm16(clip);
  const std::uint32_t channels = 1;
  const std::uint32_t bitsPerSample = 16;
  const std::uint32_t blockAlign = channels * bitsPerSample / 8;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size()) * blockAlign;

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, so it is 44 - 8 = 36 plus the data; 100
  // samples give 236.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);  // PCM format chunk size
  put16(out, 1);   // PCM
  put16(out, channels);
  put32(out, static_cast<std::uint32_t>(clip.sampleRate));
  put32(out, static_cast<std::uint32_t>(clip.sampleRate) * blockAlign);
  put16(out, blockAlign);
  put16(out, bitsPerSample);
  putTag(out, "data");
  put32(out, dataBytes);
  for (std::int16_t s : pcm) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

std::string writeWav(const Clip& clip, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = encodeWav(clip);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return "cannot open " + path.string() + " for writing";
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes buffered bytes, so the check must follow it to catch a write that fails late.
  file.close();
  if (!file) return "failed writing " + path.string();
  return {};
}

}  // namespace synth
