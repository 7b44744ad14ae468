// In a window the painter rasterises a picture at its exact size once the object keeps its size,
// and at coarse size steps only while it changes (a panel growing in). A settled frame must show
// what a screenshot shows, and a growing panel must not make a texture per frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <SDL.h>

#include "platform/engine/game_object.h"
#include "platform/sdl/draw_list_renderer.h"
#include "support/draw_items.h"

namespace {

using engine::DrawItem;
using engine::Vec2;

constexpr char kPictures[] = R"({
  "card": { "shape": "roundrect", "fill": "#f0c040", "outline": "#202020", "outlineWidth": 6, "radius": 30 },
  "bands": { "layers": [ { "picture": "plain", "rect": [0, 0, 1, 1], "tint": "#3b4cb8" },
                         { "picture": "plain", "rect": [0, 0.33, 1, 1], "tint": "#6a5dcb" },
                         { "picture": "spot", "rect": [0.1, 0.1, 0.45, 0.3], "tint": "#ffffff80" } ] },
  "plain": { "shape": "rect", "fill": "#ffffff" },
  "backdrop": { "shape": "rect", "fill": "#000000b3" },
  "spot": { "shape": "ellipse", "fill": "#ffffff" }
})";

class WindowPictureSizes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    assets_ = new std::filesystem::path(std::filesystem::path(::testing::TempDir()) /
                                        ("window_sizes_assets_" + std::to_string(::getpid())));
    std::filesystem::create_directories(*assets_);
    std::ofstream(*assets_ / "pictures.json") << kPictures;
  }
  static void TearDownTestSuite() { delete assets_; }

  WindowPictureSizes() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~WindowPictureSizes() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  static DrawItem Picture(const std::string& name, Vec2 lo, Vec2 hi, const engine::GameObject* source) {
    DrawItem item = PictureItem(name, lo, hi);
    item.source = source;
    return item;
  }
  static DrawItem Turned(DrawItem item, float degrees) { return TurnedItem(item, degrees); }

  void Frame(sdl::DrawListRenderer& painter, const engine::DrawList& list) {
    painter.Draw(list, sdl::Letterbox(1080, 1920));
    SDL_RenderFlush(renderer_);
    painter.EndFrame();
  }

  std::vector<uint32_t> Pixels() const {
    const auto* p = static_cast<const uint32_t*>(surface_->pixels);
    return {p, p + static_cast<size_t>(surface_->w) * surface_->h};
  }

  static std::filesystem::path* assets_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // Stand-ins for the objects the items come from (only their addresses are used).
  const engine::GameObject* cardObject = reinterpret_cast<const engine::GameObject*>(&kPictures[0]);
  const engine::GameObject* bandsObject = reinterpret_cast<const engine::GameObject*>(&kPictures[1]);
  const engine::GameObject* tintedObject = reinterpret_cast<const engine::GameObject*>(&kPictures[2]);
  const engine::GameObject* turnedObject = reinterpret_cast<const engine::GameObject*>(&kPictures[3]);
  const engine::GameObject* filledObject = reinterpret_cast<const engine::GameObject*>(&kPictures[4]);
};
std::filesystem::path* WindowPictureSizes::assets_ = nullptr;

int Channel(uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

// Pixels of `got` with a channel more than two levels away from `expected`'s.
size_t PixelsOffByMoreThanTwo(const std::vector<uint32_t>& got, const std::vector<uint32_t>& expected) {
  size_t differing = 0;
  for (size_t i = 0; i < got.size(); ++i) {
    int d = 0;
    for (int shift : {0, 8, 16, 24}) d = std::max(d, std::abs(Channel(got[i], shift) - Channel(expected[i], shift)));
    if (d > 2) ++differing;
  }
  return differing;
}

TEST_F(WindowPictureSizes, ASettledFrameShowsWhatAScreenshotShows) {
  engine::DrawList list;
  // Fractional sizes and places, as layouts give them.
  list.items.push_back(Picture("bands", {-10.3f, -12.7f}, {1090.6f, 1933.1f}, bandsObject));
  list.items.push_back(Picture("card", {140.25f, 600.5f}, {940.75f, 1250.2f}, cardObject));
  // A tinted, faded copy (the window bakes a colour that stays into the texture) and a turned
  // one (the window turns a still picture once instead of every frame).
  DrawItem tinted = Picture("card", {100.5f, 1400.25f}, {500.5f, 1800.75f}, tintedObject);
  tinted.color = {0.2f, 0.6f, 1.0f, 0.6f};
  list.items.push_back(tinted);
  list.items.push_back(Turned(Picture("card", {600, 150}, {1000, 450}, turnedObject), 25));
  // A radial fill that stays (the window cuts it into the texture instead of drawing triangles).
  DrawItem filled = Picture("card", {600.5f, 1450.5f}, {1000.5f, 1850.5f}, filledObject);
  filled.imageType = engine::ImageType::Filled;
  filled.fillMethod = engine::FillMethod::Radial360;
  filled.fillAmount = 0.6f;
  list.items.push_back(filled);

  sdl::DrawListRenderer screenshot(renderer_, assets_->string());
  screenshot.SetExactSizes(true);
  Frame(screenshot, list);
  const std::vector<uint32_t> expected = Pixels();

  sdl::DrawListRenderer window(renderer_, assets_->string());
  for (int i = 0; i < 3; ++i) Frame(window, list);
  const std::vector<uint32_t> got = Pixels();

  // The window copies pixel for pixel where the screenshot scales by less than a pixel, and turns
  // with its own filter: edges may land one pixel over (thin seams along the outlines), the rest
  // is the same picture.
  const size_t differing = PixelsOffByMoreThanTwo(got, expected);
  // A wrong tint, turn or place would change whole pictures (the smallest card is 8% of the screen).
  EXPECT_LT(differing, got.size() / 50) << differing << " pixels off by more than 2 levels";
}

TEST_F(WindowPictureSizes, APanelGrowingInReusesAFewSteppedTextures) {
  sdl::DrawListRenderer window(renderer_, assets_->string());
  constexpr int kFrames = 18;  // 0.3 s at 60 fps, from a tenth to full size
  for (int f = 0; f <= kFrames; ++f) {
    const float half = 400 * (0.1f + 0.9f * f / kFrames);
    engine::DrawList list;
    list.items.push_back(Picture("card", {540 - half, 960 - half}, {540 + half, 960 + half}, cardObject));
    Frame(window, list);
  }
  // Sizes from 80 to 800 px in steps about 19% apart: about a dozen, not one per frame.
  EXPECT_LE(window.cachedTextures(), 15u);
  // Once it stands still, one more texture at its exact size.
  engine::DrawList still;
  still.items.push_back(Picture("card", {140, 560}, {940, 1360}, cardObject));
  const size_t before = window.cachedTextures();
  for (int i = 0; i < 3; ++i) Frame(window, still);
  EXPECT_LE(window.cachedTextures(), before + 1);
}

TEST_F(WindowPictureSizes, ASwingAndAPulseDrawFromTheirFirstTexturesThenSettleExactly) {
  sdl::DrawListRenderer window(renderer_, assets_->string());
  const engine::GameObject* labelObject = reinterpret_cast<const engine::GameObject*>(&kPictures[5]);
  // A beam swinging +-8 degrees and a button with its label pulsing by 10%, both slowing to a
  // stop at their turning points, as eased animations do; a second apart.
  auto frameAt = [&](int f, bool moving) {
    const float phase = moving ? std::sin(f * 2 * engine::kPi / 60) : 0;
    const float pulse = 1 + 0.05f * (1 + phase), half = 120 * pulse;
    engine::DrawList list;
    list.items.push_back(Turned(Picture("card", {140, 1200}, {940, 1300}, turnedObject), 8 * phase));
    list.items.push_back(Picture("card", {540 - half, 600 - half}, {540 + half, 600 + half}, cardObject));
    DrawItem label = Picture("card", {540 - half, 600 - half}, {540 + half, 600 + half}, labelObject);
    label.kind = DrawItem::Kind::Text;
    label.text = "50";
    label.fontSize = 60 * pulse;
    list.items.push_back(label);
    return list;
  };
  for (int f = 0; f < 60; ++f) Frame(window, frameAt(f, true));
  const long afterFirstSwing = window.rasterised();
  for (int f = 60; f < 240; ++f) Frame(window, frameAt(f, true));
  EXPECT_EQ(window.rasterised(), afterFirstSwing) << "textures made after the first swing";
  EXPECT_TRUE(window.settling());

  // Stopped: frames keep coming for a moment, then the still frame is drawn from exact sizes.
  const engine::DrawList still = frameAt(0, false);
  int frames = 0;
  do Frame(window, still);
  while (window.settling() && ++frames < 100);
  EXPECT_LT(frames, 100) << "never settled";
  Frame(window, still);
  const std::vector<uint32_t> got = Pixels();
  sdl::DrawListRenderer screenshot(renderer_, assets_->string());
  screenshot.SetExactSizes(true);
  Frame(screenshot, still);
  const std::vector<uint32_t> expected = Pixels();
  const size_t differing = PixelsOffByMoreThanTwo(got, expected);
  // Drawn from the stepped textures, the button alone would be ~57,000 pixels off.
  EXPECT_LT(differing, got.size() / 400) << differing << " pixels off by more than 2 levels";
}

TEST_F(WindowPictureSizes, APulseFromRestDrawsItsLabelFromTheRestTexture) {
  // The hint button's price: a small label at rest, then a pulse to 110% and back, as the button
  // does every few seconds. Its box grows a pixel at a time before its font size does.
  sdl::DrawListRenderer window(renderer_, assets_->string());
  const engine::GameObject* labelObject = reinterpret_cast<const engine::GameObject*>(&kPictures[5]);
  auto frameAt = [&](float scale) {
    engine::DrawList list;
    DrawItem label = Picture("card", {540 - 55 * scale, 100 - 21 * scale}, {540 + 55 * scale, 100 + 21 * scale},
                             labelObject);
    label.kind = DrawItem::Kind::Text;
    label.text = "50 lamps";
    label.fontSize = 28 * scale;
    list.items.push_back(label);
    return list;
  };
  for (int f = 0; f < 40; ++f) Frame(window, frameAt(1));
  ASSERT_FALSE(window.settling());
  const long atRest = window.rasterised();
  for (int pulse = 0; pulse < 2; ++pulse) {
    for (int f = 0; f <= 12; ++f) Frame(window, frameAt(1 + 0.1f * f / 12));
    for (int f = 12; f >= 0; --f) Frame(window, frameAt(1 + 0.1f * f / 12));
    for (int f = 0; f < 40; ++f) Frame(window, frameAt(1));
  }
  EXPECT_EQ(window.rasterised(), atRest) << "labels rasterised by a pulse from rest";
}

TEST_F(WindowPictureSizes, APreparedScreenShowsWithoutRasterisingAndDrawsNothingBeforehand) {
  sdl::DrawListRenderer window(renderer_, assets_->string());
  engine::DrawList next;
  next.items.push_back(Picture("bands", {0, 0}, {1080, 1920}, bandsObject));
  DrawItem tinted = Picture("card", {100.5f, 1400.25f}, {500.5f, 1800.75f}, tintedObject);
  tinted.color = {0.2f, 0.6f, 1.0f, 0.6f};
  next.items.push_back(tinted);
  next.items.push_back(Turned(Picture("card", {600, 150}, {1000, 450}, turnedObject), 25));
  DrawItem label = Picture("card", {100, 100}, {900, 300}, filledObject);
  label.kind = DrawItem::Kind::Text;
  label.text = "Level 2";
  label.fontSize = 60;
  next.items.push_back(label);

  SDL_SetRenderDrawColor(renderer_, 1, 2, 3, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderFlush(renderer_);
  const std::vector<uint32_t> before = Pixels();
  const sdl::Letterbox box(1080, 1920);
  for (const DrawItem& item : next.items) window.Prepare(item, box);
  SDL_RenderFlush(renderer_);
  EXPECT_TRUE(Pixels() == before) << "preparing drew on the screen";
  const long made = window.rasterised();
  EXPECT_GE(made, 4);

  // The real screen's objects are others than the prepared copy's, at the same places.
  for (size_t i = 0; i < next.items.size(); ++i)
    next.items[i].source = reinterpret_cast<const engine::GameObject*>(&kPictures[10 + i]);
  Frame(window, next);
  EXPECT_EQ(window.rasterised(), made) << "the first frame rasterised again";
}

// A panel as the game opens it: a backdrop over the whole screen, a card and a label, all scaled
// about the screen's centre (OutBack: past full size and back), then closed (scaled to nothing).
engine::DrawList PanelAt(float scale, const engine::GameObject* backdrop, const engine::GameObject* card,
                         const engine::GameObject* label) {
  const auto at = [scale](Vec2 p) { return Vec2{540 + (p.x - 540) * scale, 960 + (p.y - 960) * scale}; };
  engine::DrawList list;
  if (scale <= 0) return list;
  DrawItem shade = PictureItem("backdrop", at({0, 0}), at({1080, 1920}));
  shade.source = backdrop;
  list.items.push_back(shade);
  DrawItem face = PictureItem("card", at({140, 560}), at({940, 1360}));
  face.source = card;
  list.items.push_back(face);
  DrawItem title = PictureItem("card", at({240, 1150}), at({840, 1300}));
  title.kind = DrawItem::Kind::Text;
  title.text = "Hint";
  title.fontSize = 80 * scale;
  title.source = label;
  list.items.push_back(title);
  return list;
}

TEST_F(WindowPictureSizes, APreparedPanelOpensAndClosesWithoutRasterising) {
  const engine::GameObject* backdropObject = reinterpret_cast<const engine::GameObject*>(&kPictures[6]);
  const engine::GameObject* labelObject = reinterpret_cast<const engine::GameObject*>(&kPictures[7]);
  sdl::DrawListRenderer window(renderer_, assets_->string());
  engine::DrawList screen;
  screen.items.push_back(Picture("bands", {0, 0}, {1080, 1920}, bandsObject));
  for (int i = 0; i < 3; ++i) Frame(window, screen);
  const sdl::Letterbox box(1080, 1920);
  for (const DrawItem& item : PanelAt(1, backdropObject, cardObject, labelObject).items) window.Prepare(item, box);
  const long prepared = window.rasterised();

  const auto over = [&](float scale) {
    engine::DrawList list = screen;
    for (const DrawItem& item : PanelAt(scale, backdropObject, cardObject, labelObject).items) list.items.push_back(item);
    return list;
  };
  // Open (growing in over 0.3 s), standing until it is drawn as still, closed (0.3 s).
  for (float scale : {0.05f, 0.2f, 0.45f, 0.7f, 0.9f, 1.05f, 1.1f, 1.08f, 1.04f, 1.01f}) Frame(window, over(scale));
  for (int i = 0; i < 30; ++i) Frame(window, over(1));
  EXPECT_EQ(window.rasterised(), prepared) << "the opening rasterised";
  const std::vector<uint32_t> open = Pixels();
  for (int f = 1; f <= 18; ++f) Frame(window, over(1 - f / 18.f));
  EXPECT_EQ(window.rasterised(), prepared) << "the closing rasterised";

  // Open and still, it shows what a screenshot shows.
  sdl::DrawListRenderer screenshot(renderer_, assets_->string());
  screenshot.SetExactSizes(true);
  Frame(screenshot, over(1));
  const std::vector<uint32_t> expected = Pixels();
  const size_t differing = PixelsOffByMoreThanTwo(open, expected);
  EXPECT_LT(differing, open.size() / 100) << differing << " pixels off by more than 2 levels";
  // The backdrop darkens what is under it to 30 % (its alpha is 0xb3), all over the screen.
  sdl::DrawListRenderer bare(renderer_, assets_->string());
  bare.SetExactSizes(true);
  Frame(bare, screen);
  const std::vector<uint32_t> under = Pixels();
  for (auto [x, y] : {std::pair{10, 10}, std::pair{1070, 1900}, std::pair{540, 200}, std::pair{60, 960}}) {
    const size_t i = static_cast<size_t>(y) * 1080 + x;  // outside the card
    for (int shift : {0, 8, 16}) EXPECT_NEAR(Channel(open[i], shift), Channel(under[i], shift) * 0x4c / 255.0, 2);
  }
}

TEST_F(WindowPictureSizes, APanelPreparedAfterAnotherOpensWithoutRasterisingAndWithoutSeams) {
  // As the gift panel over the success panel: both prepared, the first with a card of the same
  // shape at another size; the second has an opaque tinted backdrop.
  const engine::GameObject* firstCard = reinterpret_cast<const engine::GameObject*>(&kPictures[6]);
  const engine::GameObject* secondBackdrop = reinterpret_cast<const engine::GameObject*>(&kPictures[7]);
  const engine::GameObject* secondCard = reinterpret_cast<const engine::GameObject*>(&kPictures[8]);
  const engine::Color tint{0.07f, 0.04f, 0.18f, 1};
  const auto second = [&](float scale) {
    const auto at = [scale](Vec2 p) { return Vec2{540 + (p.x - 540) * scale, 960 + (p.y - 960) * scale}; };
    engine::DrawList list;
    DrawItem shade = PictureItem("plain", at({0, 0}), at({1080, 1920}), tint);
    shade.source = secondBackdrop;
    list.items.push_back(shade);
    list.items.push_back(Picture("card", at({290, 710}), at({790, 1210}), secondCard));
    return list;
  };
  sdl::DrawListRenderer window(renderer_, assets_->string());
  const sdl::Letterbox box(1080, 1920);
  window.Prepare(Picture("card", {140, 560}, {940, 1360}, firstCard), box);
  for (const DrawItem& item : second(1).items) window.Prepare(item, box);
  const long prepared = window.rasterised();

  for (float scale : {0.1f, 0.4f, 0.7f}) Frame(window, second(scale));
  // Growing, the card is copied scaled in parts: its flat inside shows no seam of backdrop.
  const std::vector<uint32_t> growing = Pixels();
  const auto isFill = [&](int x, int y) {  // the card's fill, #f0c040
    const uint32_t p = growing[static_cast<size_t>(y) * 1080 + x];
    return Channel(p, 0) == 0xf0 && Channel(p, 8) == 0xc0 && Channel(p, 16) == 0x40;
  };
  for (int d = -150; d <= 150; ++d) {
    EXPECT_TRUE(isFill(540 + d, 960)) << "across, at " << d;
    EXPECT_TRUE(isFill(540, 960 + d)) << "down, at " << d;
  }
  for (float scale : {1.05f, 1.1f, 1.04f, 1.0f}) Frame(window, second(scale));
  for (int i = 0; i < 30; ++i) Frame(window, second(1));
  EXPECT_EQ(window.rasterised(), prepared) << "the opening rasterised";
}

TEST_F(WindowPictureSizes, APreparedPictureSquashingAsItGrowsInDrawsFromItsRestTexture) {
  // The gift box bounces (squashing and stretching) from the moment its panel starts growing in.
  const engine::GameObject* boxObject = reinterpret_cast<const engine::GameObject*>(&kPictures[9]);
  const auto boxAt = [&](float scale, float squash) {
    const float w = 250 * scale * (1 + squash), h = 200 * scale * (1 - squash);
    engine::DrawList list;
    list.items.push_back(Picture("card", {540 - w, 960 - h}, {540 + w, 960 + h}, boxObject));
    return list;
  };
  sdl::DrawListRenderer window(renderer_, assets_->string());
  window.Prepare(boxAt(1, 0).items[0], sdl::Letterbox(1080, 1920));
  const long prepared = window.rasterised();
  int f = 0;
  for (float scale : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.05f, 1.1f, 1.04f, 1.0f})
    Frame(window, boxAt(scale, 0.05f * std::sin(f++ * engine::kPi / 4)));
  for (; f < 60; ++f) Frame(window, boxAt(1, 0.1f * std::sin(f * engine::kPi / 4)));
  EXPECT_EQ(window.rasterised(), prepared) << "the squashing box rasterised";
}

TEST_F(WindowPictureSizes, AnOpaqueBackdropOverTheWholeViewHidesWhatIsUnderIt) {
  // The wheel's and the gift's backdrops: what lies under them is neither rasterised nor drawn.
  struct Case {
    const char* what;
    Vec2 lo, hi;
    float alpha;
    bool hides;
  };
  const Case cases[] = {
      {"over the whole view", {0, 0}, {1080, 1920}, 1, true},
      {"past the view's edges (growing in)", {-60, -90}, {1140, 2010}, 1, true},
      {"a pixel short of the left edge", {1, 0}, {1080, 1920}, 1, false},
      {"see-through", {0, 0}, {1080, 1920}, 0.9f, false},
  };
  const engine::GameObject* coverObject = reinterpret_cast<const engine::GameObject*>(&kPictures[6]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawItem cover = Picture("plain", c.lo, c.hi, coverObject);
    cover.color = {0.07f, 0.04f, 0.18f, c.alpha};
    const DrawItem top = Picture("card", {340, 760}, {740, 1160}, tintedObject);
    engine::DrawList under, alone;
    under.items = {Picture("bands", {0, 0}, {1080, 1920}, bandsObject), Picture("card", {140, 560}, {940, 1360}, cardObject),
                   cover, top};
    alone.items = {cover, top};
    sdl::DrawListRenderer window(renderer_, assets_->string());
    Frame(window, under);
    EXPECT_EQ(window.rasterised(), c.hides ? 2 : 4);
    const std::vector<uint32_t> got = Pixels();
    if (!c.hides) continue;
    sdl::DrawListRenderer other(renderer_, assets_->string());
    Frame(other, alone);
    EXPECT_TRUE(got == Pixels()) << "not what the backdrop and the card alone show";
  }
}

TEST_F(WindowPictureSizes, ATurningPictureFirstSeenDrawsFromItsPreparedUprightTexture) {
  // A level's start sets a picture turning: the prepared copy had it upright.
  sdl::DrawListRenderer window(renderer_, assets_->string());
  const sdl::Letterbox box(1080, 1920);
  window.Prepare(Picture("card", {340, 760}, {740, 1160}, turnedObject), box);
  const long prepared = window.rasterised();
  for (int f = 1; f <= 60; ++f) {
    engine::DrawList list;
    list.items.push_back(Turned(Picture("card", {340, 760}, {740, 1160}, turnedObject), 0.75f * f));
    Frame(window, list);
  }
  EXPECT_EQ(window.rasterised(), prepared) << "turning, it was rasterised again";

  // A picture that keeps its turn is turned once, after it has stood a while; prepared turned, it
  // is turned from the start.
  sdl::DrawListRenderer other(renderer_, assets_->string());
  engine::DrawList still;
  still.items.push_back(Turned(Picture("card", {340, 760}, {740, 1160}, cardObject), 25));
  other.Prepare(still.items[0], box);
  const long made = other.rasterised();
  for (int f = 0; f < 40; ++f) Frame(other, still);
  EXPECT_EQ(other.rasterised(), made);
  EXPECT_FALSE(other.settling());
}

TEST_F(WindowPictureSizes, PreparingAnObjectOnScreenLeavesItsAnimationAlone) {
  // The window keeps the textures of closed panels by preparing them again now and then, also
  // while one of them is open and growing: that must not make it look new (drawn at its exact
  // size each time).
  sdl::DrawListRenderer window(renderer_, assets_->string());
  const sdl::Letterbox box(1080, 1920);
  const DrawItem rest = Picture("card", {140, 560}, {940, 1360}, cardObject);
  window.Prepare(rest, box);
  const long prepared = window.rasterised();
  for (int f = 0; f <= 30; ++f) {
    const float half = 400 * (0.1f + 0.9f * std::min(f, 18) / 18.f);
    engine::DrawList list;
    list.items.push_back(Picture("card", {540 - half, 960 - half}, {540 + half, 960 + half}, cardObject));
    Frame(window, list);
    window.Prepare(rest, box);
  }
  EXPECT_EQ(window.rasterised(), prepared);
}

}  // namespace
