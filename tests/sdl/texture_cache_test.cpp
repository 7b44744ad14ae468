// The texture cache makes each texture once, remembers failures, and frees what frames stop using.
#include <gtest/gtest.h>

#include "platform/sdl/texture_cache.h"

namespace {

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextureCacheTest, MakesOnceKeepsWhileUsedAndFreesWhenUnused) {
  sdl::TextureCache cache(renderer_);
  int made = 0;
  auto make = [&] {
    ++made;
    return sdl::RgbaImage(8, 4, {255, 0, 0, 255});
  };
  const sdl::TextureCache::Entry& entry = cache.Get("red", make);
  EXPECT_NE(entry.texture, nullptr);
  EXPECT_EQ(entry.width, 8);
  EXPECT_EQ(entry.height, 4);

  int failures = 0;
  auto fail = [&] {
    ++failures;
    return sdl::RgbaImage();
  };
  EXPECT_EQ(cache.Get("broken", fail).texture, nullptr);

  // Used every frame: kept and never made again, however long; a failure is not retried.
  for (long frame = 0; frame < 3 * sdl::TextureCache::kKeepFrames; ++frame) {
    cache.Get("red", make);
    if (frame < sdl::TextureCache::kKeepFrames) cache.Get("broken", fail);
    cache.EndFrame();
  }
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(cache.Contains("red"));
  EXPECT_EQ(failures, 1) << "a failure is retried every frame";
  EXPECT_FALSE(cache.Contains("broken")) << "an unused entry was never freed";

  // Not used any more: freed after the keep time, then made afresh when asked again.
  for (long frame = 0; frame <= sdl::TextureCache::kKeepFrames; ++frame) cache.EndFrame();
  EXPECT_EQ(cache.size(), 0u);
  cache.Get("red", make);
  EXPECT_EQ(made, 2);
}

}  // namespace
