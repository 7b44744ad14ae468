// Drawing one frame of a busy screen with the software renderer at 1080 x 1920: about 150 items
// of pictures (shapes, emoji, layered), labels in several scripts and a long line.
#include <cmath>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/sdl/draw_list_renderer.h"
#include "software_target.h"

namespace {

using engine::DrawItem;
using engine::Vec2;

// Corners are worked out as offsets from the centre, turned by the angle and then shifted, so the
// item rotates about its own middle. They follow the outline, so neighbouring entries share an
// edge. With no rotation c is 1 and s is 0: centre {540, 960} and size {1080, 1920} give (0, 0),
// (0, 1920), (1080, 1920), (1080, 0).
void Place(DrawItem& item, Vec2 centre, Vec2 size, float degrees = 0) {
  const float c = std::cos(degrees * engine::kDeg2Rad), s = std::sin(degrees * engine::kDeg2Rad);
  const Vec2 half = size * 0.5f;
  const Vec2 offsets[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  for (int i = 0; i < 4; ++i)
    item.corners[i] = centre + Vec2{c * offsets[i].x - s * offsets[i].y, s * offsets[i].x + c * offsets[i].y};
}

engine::DrawList BusyScreen() {
  static const char* const kPictures[] = {"panel", "button_green", "button_blue", "badge", "lamp", "hint", "skip",
                                          "map", "settings", "tick", "cross", "gift", "star", "lock", "music_off"};
  static const char* const kLabels[] = {"关卡 12", "转 🎁", "重试    ", "Level 7", "+75", "Привет", "Tap the sun ☀️",
                                        "Drag the cloud away to make it rain on the flowers"};
  engine::DrawList list;
  DrawItem background;
  background.kind = DrawItem::Kind::Rect;
  background.color = {0.2f, 0.5f, 0.8f, 1};
  Place(background, {540, 960}, {1080, 1920});
  list.items.push_back(background);
  // Eight columns 130 apart and rows 180 apart: item 69 lands in column 5, row 8, at (730, 1640).
  // Widths cycle through 110, 130 and 150 and angles through 0 to 48 degrees, so neighbours can
  // overlap.
  for (int i = 0; i < 70; ++i) {
    DrawItem item;
    item.kind = DrawItem::Kind::Picture;
    item.picture = kPictures[i % std::size(kPictures)];
    item.preserveAspect = i % 3 != 0;
    if (i % 7 == 0) {
      item.imageType = engine::ImageType::Filled;
      item.fillMethod = engine::FillMethod::Radial360;
      item.fillAmount = 0.6f;
    }
    Place(item, {80.f + (i % 8) * 130, 200.f + (i / 8) * 180}, {110 + (i % 3) * 20.f, 110}, (i % 5) * 12.f);
    list.items.push_back(item);
  }
  // The label, size and weight all repeat within 8 items, so a given label has one size and one
  // weight throughout. Only the outline, on a cycle of 5, varies independently, which makes 16
  // distinct labels out of the 70.
  for (int i = 0; i < 70; ++i) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = kLabels[i % std::size(kLabels)];
    item.fontSize = 36 + (i % 4) * 8;
    item.bold = i % 2 == 0;
    item.outline = i % 5 == 0;
    item.color = {1, 1, 1, 1};
    Place(item, {140.f + (i % 4) * 270, 150.f + (i / 4) * 95}, {260, 90});
    list.items.push_back(item);
  }
  DrawItem line;
  line.kind = DrawItem::Kind::Line;
  for (int i = 0; i < 60; ++i) line.points.push_back({40.f + i * 17, 1700 + 60 * std::sin(i * 0.3f)});
  line.startWidth = 12;
  line.endWidth = 4;
  line.color = {0.1f, 0.1f, 0.1f, 1};
  line.endColor = {0.8f, 0.2f, 0.2f, 1};
  list.items.push_back(line);
  return list;
}

// A frame whose pictures and labels are already in the texture cache: the steady state.
void BM_DrawBusyFrame(benchmark::State& state) {
  SoftwareTarget target;
  const engine::DrawList list = BusyScreen();
  const sdl::Letterbox box(1080, 1920);
  sdl::DrawListRenderer painter(target.renderer(), LATERAL_ASSET_DIR);
  // This untimed draw fills the cache before the loop. The flush makes SDL carry out its queued
  // commands; without one inside the loop, rasterising could fall outside the measured time.
  painter.Draw(list, box);
  SDL_RenderFlush(target.renderer());
  for (auto _ : state) {
    painter.Draw(list, box);
    SDL_RenderFlush(target.renderer());
    painter.EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.items.size()));
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond);

// The first frame of a new screen: every picture and label rasterised.
void BM_DrawBusyFrameCold(benchmark::State& state) {
  SoftwareTarget target;
  const engine::DrawList list = BusyScreen();
  const sdl::Letterbox box(1080, 1920);
  for (auto _ : state) {
    // Building the painter inside the loop gives every iteration an empty cache, so its
    // construction and destruction are timed too. The target is reused.
    sdl::DrawListRenderer painter(target.renderer(), LATERAL_ASSET_DIR);
    painter.Draw(list, box);
    SDL_RenderFlush(target.renderer());
  }
}
BENCHMARK(BM_DrawBusyFrameCold)->Unit(benchmark::kMillisecond);

}  // namespace
