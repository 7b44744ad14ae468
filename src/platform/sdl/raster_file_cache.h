// Large rasters kept on disk between runs: the screen background and a level's background take
// tens of milliseconds to compose, and the first screen needs them before anything shows. A file
// is named by a hash of what the raster shows (the texture cache's key) and of the version of
// everything it was made from (the picture catalogue files and the program), so a changed
// picture or a new build never reads an old raster. A missing, short or foreign file is only a
// miss; a failed write only costs the next start its time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/rgba_image.h"

namespace sdl {

class RasterFileCache {
 public:
  // Rasters smaller than this many pixels are made again each run (faster than a file). The first
  // screen's buttons (about 45 x 45 pixels in the window's default size, several layers each)
  // are read faster than they are composed.
  static constexpr int kMinPixels = 32 * 32;

  // `folder` is made when missing; `sources` are the files the rasters come from (their sizes
  // and times go into the version). An empty folder turns the cache off.
  RasterFileCache(std::string folder, const std::vector<std::string>& sources);

  bool enabled() const { return !folder_.empty(); }
  std::optional<RgbaImage> Load(const std::string& key) const;
  void Store(const std::string& key, const RgbaImage& image) const;

 private:
  std::string PathOf(const std::string& key) const;
  std::string folder_;
  std::string version_;
};

// Where a window keeps its rasters: $XDG_CACHE_HOME/lateral/rasters, else ~/.cache/lateral/rasters;
// empty when neither is known.
std::string DefaultRasterCacheFolder();

}  // namespace sdl
