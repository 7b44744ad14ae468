/*
 * Stores finished rasters as one file each and reads them back in a later run. The constructor
 * builds version_ from stamps of the program and the source files, and empties the folder of
 * rasters when it differs from the version noted there. Load and Store reach the same file through
 * PathOf, which hashes version and key together. A file holds the magic, width and height, key
 * length, key and raw pixels, and Load must read them in the order Store writes them.
 */
#include "platform/sdl/raster_file_cache.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace sdl {
namespace fs = std::filesystem;
namespace {

constexpr char kMagic[8] = {'L', 'R', 'A', 'S', 'T', 'E', 'R', '1'};
constexpr int kMaxSide = 8192;

// File names must come out the same in every run, which std::hash does not promise. The unsigned
// char loop variable keeps bytes above 127 from being sign-extended, and the multiplication wraps
// modulo 2^64.
uint64_t Fnv1a(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Size and modification time: enough to tell one version of a file from the next.
std::string Stamp(const fs::path& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  // A missing file has a stamp of its own, so its appearing or vanishing changes the version as
  // well.
  if (ec) return path.string() + ":missing;";
  const long long time = static_cast<long long>(fs::last_write_time(path, ec).time_since_epoch().count());
  return path.string() + ":" + std::to_string(size) + ":" + std::to_string(time) + ";";
}

}  // namespace

RasterFileCache::RasterFileCache(std::string folder, const std::vector<std::string>& sources) {
  if (folder.empty()) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) return;
  // Set only once the directory is known to exist; until then enabled() is false and Load and
  // Store do nothing.
  folder_ = std::move(folder);
  version_ = Stamp(fs::read_symlink("/proc/self/exe", ec));
  for (const std::string& source : sources) version_ += Stamp(source);
  // Rasters of another version are never read again: they go, so that the folder does not grow
  // with every new build.
  const fs::path versionFile = fs::path(folder_) / "version";
  std::string previous;
  // Reading up to a NUL takes in the whole file, even if a path in it contains a line break. With
  // no version file `previous` stays empty and so differs from version_.
  if (std::ifstream in(versionFile); in) std::getline(in, previous, '\0');
  if (previous != version_) {
    for (const auto& entry : fs::directory_iterator(folder_, ec))
      if (entry.path().extension() == ".raster") fs::remove(entry.path(), ec);
    std::ofstream(versionFile, std::ios::trunc) << version_;
  }
}

std::string RasterFileCache::PathOf(const std::string& key) const {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(Fnv1a(version_ + "|" + key)));
  return folder_ + "/" + name;
}

std::optional<RgbaImage> RasterFileCache::Load(const std::string& key) const {
  if (!enabled()) return std::nullopt;
  std::ifstream in(PathOf(key), std::ios::binary);
  if (!in) return std::nullopt;
  char magic[sizeof kMagic];
  int32_t size[2] = {0, 0};
  uint32_t keyLength = 0;
  in.read(magic, sizeof magic);
  in.read(reinterpret_cast<char*>(size), sizeof size);
  in.read(reinterpret_cast<char*>(&keyLength), sizeof keyLength);
  // The sizes and key length are checked before they are used to allocate, so a damaged header
  // cannot ask for a huge buffer. A short read shows up as !in.
  if (!in || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || size[0] <= 0 || size[1] <= 0 || size[0] > kMaxSide ||
      size[1] > kMaxSide || keyLength != key.size())
    return std::nullopt;
  std::string stored(keyLength, '\0');
  in.read(stored.data(), keyLength);
  if (!in || stored != key) return std::nullopt;  // another raster under the same hash
  RgbaImage image(size[0], size[1]);
  in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(sizeof(Rgba)) * size[0] * size[1]);
  if (!in) return std::nullopt;
  return image;
}

void RasterFileCache::Store(const std::string& key, const RgbaImage& image) const {
  if (!enabled() || image.empty()) return;
  // Written aside and renamed, so that a run stopped halfway leaves no half file under the name.
  const std::string path = PathOf(key), partial = path + ".part";
  bool written = false;
  {
    // The block closes the stream before the rename below.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    const int32_t size[2] = {image.width(), image.height()};
    const auto keyLength = static_cast<uint32_t>(key.size());
    out.write(kMagic, sizeof kMagic);
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    out.write(reinterpret_cast<const char*>(&keyLength), sizeof keyLength);
    out.write(key.data(), static_cast<std::streamsize>(key.size()));
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(sizeof(Rgba)) * image.width() * image.height());
    written = static_cast<bool>(out);
  }
  std::error_code ec;
  if (written) fs::rename(partial, path, ec);
  // Reached with ec set when the rename failed; either way the partial file is removed.
  if (!written || ec) fs::remove(partial, ec);
}

std::string DefaultRasterCacheFolder() {
  // A variable that is set but empty counts as unset; otherwise the path would start at the root,
  // as "/lateral/rasters".
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/lateral/rasters";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/lateral/rasters";
  return "";
}

}  // namespace sdl
