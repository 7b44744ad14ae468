// Rasters kept between runs: a raster comes back as it was stored, never for another key or after
// what it was made from has changed, and a damaged file is a miss, not a wrong picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/sdl/raster_file_cache.h"

namespace {

namespace fs = std::filesystem;
using sdl::RasterFileCache;
using sdl::RgbaImage;

class RasterFiles : public ::testing::Test {
 protected:
  RasterFiles() : folder_(fs::path(::testing::TempDir()) / ("rasters_" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    source_ = (folder_ / "pictures.json").string();
    std::ofstream(source_) << R"({"card": {"shape": "rect"}})";
  }
  ~RasterFiles() override { fs::remove_all(folder_); }

  static RgbaImage Picture() {
    RgbaImage image(3, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) image.at(x, y) = {static_cast<uint8_t>(x * 80), static_cast<uint8_t>(y * 200), 7, 255};
    return image;
  }
  RasterFileCache Cache() const { return RasterFileCache((folder_ / "cache").string(), {source_}); }

  fs::path folder_;
  std::string source_;
};

TEST_F(RasterFiles, StoredRastersComeBackForTheirKeyOnly) {
  Cache().Store("p|card|3x2", Picture());
  const std::optional<RgbaImage> back = Cache().Load("p|card|3x2");  // a later run
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->width(), 3);
  ASSERT_EQ(back->height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back->at(x, y), Picture().at(x, y)) << x << "," << y;
  EXPECT_FALSE(Cache().Load("p|card|3x3").has_value());
  EXPECT_FALSE(RasterFileCache("", {source_}).Load("p|card|3x2").has_value()) << "no folder, no cache";
}

TEST_F(RasterFiles, AChangedSourceOrADamagedFileIsAMiss) {
  Cache().Store("p|card|3x2", Picture());
  // Cut the file short: it must not come back as a picture.
  for (const auto& entry : fs::directory_iterator(folder_ / "cache"))
    if (entry.path().extension() == ".raster") fs::resize_file(entry.path(), fs::file_size(entry.path()) - 5);
  EXPECT_FALSE(Cache().Load("p|card|3x2").has_value());

  Cache().Store("p|card|3x2", Picture());
  ASSERT_TRUE(Cache().Load("p|card|3x2").has_value());
  // The picture catalogue changes: the old raster is gone, not shown.
  std::ofstream(source_, std::ios::app) << "\n";
  EXPECT_FALSE(Cache().Load("p|card|3x2").has_value());
  size_t rasters = 0;
  for (const auto& entry : fs::directory_iterator(folder_ / "cache")) rasters += entry.path().extension() == ".raster";
  EXPECT_EQ(rasters, 0u) << "rasters of the old version are removed";
}

}  // namespace
