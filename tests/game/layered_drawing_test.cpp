// A window copies the leading items that are as in the last frame from a layer composed once
// (DrawListRenderer::DrawReusingLayer). Drawn into a software window beside one that draws every
// frame whole, the real game must look the same pixel for pixel: level 1 while its balance
// swings (the layer ends inside the level card's rounded clip) and while a panel grows in and
// stands open over it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/engine/draw_list.h"
#include "platform/sdl/draw_list_renderer.h"
#include "support/scripted_play.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// A hidden window drawn in software, as a desktop window without a GPU.
struct SoftwareWindow {
  SoftwareWindow() {
    window = SDL_CreateWindow("layer", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  }
  ~SoftwareWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  std::vector<uint32_t> Pixels() const {
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
    return pixels;
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

class LayeredDrawing : public ScriptedPlay {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  // Runs `frames` game frames, each drawn whole and through the layer; the first frame that
  // differs fails with where. Returns the most items a frame took from the layer.
  size_t CompareFrames(int frames, const std::string& when) {
    size_t mostLayered = 0;
    for (int i = 0; i < frames; ++i) {
      host.Frame();
      engine::DrawList list;
      engine::BuildDrawList(host.scene(), list);
      const sdl::Letterbox box(kWidth, kHeight, list.viewMin, list.viewMax);
      plain.Draw(list, box);
      layered.DrawReusingLayer(list, previous, box);
      mostLayered = std::max(mostLayered, layered.layeredItems());
      const std::vector<uint32_t> expected = plainWindow.Pixels(), got = layeredWindow.Pixels();
      size_t differing = 0, first = 0;
      for (size_t p = 0; p < expected.size(); ++p)
        if (expected[p] != got[p] && differing++ == 0) first = p;
      plain.EndFrame();
      layered.EndFrame();
      previous = std::move(list);
      if (differing > 0) {
        ADD_FAILURE() << when << ", frame " << i << ": " << differing << " pixels differ, the first at ("
                      << first % kWidth << ", " << first / kWidth << "): " << std::hex << expected[first] << " drawn whole, "
                      << got[first] << " through the layer (" << std::dec << layered.layeredItems()
                      << " items from it)";
        return mostLayered;
      }
    }
    return mostLayered;
  }

  SoftwareWindow plainWindow, layeredWindow;
  engine::DrawList previous;  // the list the layered painter drew last
  sdl::DrawListRenderer plain{plainWindow.renderer, LATERAL_ASSET_DIR};
  sdl::DrawListRenderer layered{layeredWindow.renderer, LATERAL_ASSET_DIR};
};

TEST_F(LayeredDrawing, LevelOneLooksTheSameWhileItsBalanceSwingsAndUnderAnOpenPanel) {
  ASSERT_NE(plainWindow.renderer, nullptr) << SDL_GetError();
  ASSERT_NE(layeredWindow.renderer, nullptr) << SDL_GetError();
  Play("start level 1\n");
  // The balance swings through several angles; the backgrounds before it come from the layer.
  EXPECT_GT(CompareFrames(40, "level 1"), 1u);
  Play("wait 0.7\n");
  EXPECT_GT(CompareFrames(20, "level 1 later"), 1u);
  // The settings panel grows in over the swinging balance, then stands open.
  Play("tap buttonSettings\n");
  CompareFrames(60, "settings opening");
  Play("tap buttonCloseSettings\n");
  CompareFrames(40, "settings closing");
}

}  // namespace
