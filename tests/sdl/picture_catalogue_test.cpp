// Reading the picture catalogue: every mistake names its file and picture; the game's own
// catalogue loads and every picture in it can be drawn.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/pictures.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/picture_raster.h"

namespace {

// Every entry of mentions has to appear somewhere in the error message, so a row fixes the key
// facts and leaves the wording free.
struct BadCatalogue {
  std::string text;
  std::vector<std::string> mentions;
};

// A row keeps the rest of its text valid, so that the error can come from the intended mistake
// alone. The layer with a three-number rect, for example, has its picture "b" defined first;
// without that, the unknown picture could be reported instead.
const BadCatalogue kBad[] = {
    {R"({"a": )", {"pics.json", "not valid JSON"}},
    {R"([1, 2])", {"pics.json", "must be an object"}},
    {R"({"a": {"shape": "hexagon"}})", {"picture 'a'", "unknown \"shape\""}},
    {R"({"a": {"emoji": "x", "shape": "rect"}})", {"picture 'a'", "exactly one of"}},
    {R"({"a": {}})", {"picture 'a'", "exactly one of"}},
    {R"({"a": {"shape": "rect", "fil": "#ffffff"}})", {"picture 'a'", "unknown key \"fil\""}},
    {R"({"a": {"shape": "rect", "fill": "red"}})", {"picture 'a'", "\"fill\""}},
    {R"({"a": {"shape": "rect", "fill": "#12345"}})", {"picture 'a'", "\"fill\""}},
    {R"({"a": {"shape": "rect", "outlineWidth": -1}})", {"picture 'a'", "outlineWidth"}},
    {R"({"a": {"shape": "polygon", "points": [[0, 0], [1, 1]]}})", {"picture 'a'", "at least 3"}},
    {R"({"a": {"shape": "polygon", "points": [[0, 0], [1], [1, 1]]}})", {"picture 'a'", "[x, y]"}},
    {R"({"a": {"shape": "rect", "aspect": [0, 1]}})", {"picture 'a'", "aspect"}},
    {R"({"a": {"layers": [{"picture": "b"}]}})", {"picture 'a'", "unknown picture 'b'"}},
    {R"({"a": {"layers": [{"rect": [0, 0, 1, 1]}]}})", {"picture 'a'", "layer 0", "needs a \"picture\""}},
    {R"({"b": {"shape": "rect"}, "a": {"layers": [{"picture": "b", "rect": [0, 0, 1]}]}})", {"picture 'a'", "rect"}},
    {R"({"a": {"layers": [{"picture": "b"}]}, "b": {"layers": [{"picture": "a"}]}})", {"contain the picture itself"}},
    {R"({"a": {"file": "../outside.png"}})", {"picture 'a'", "inside the asset folder"}},
    {R"({"a": {"file": "/etc/passwd"}})", {"picture 'a'", "inside the asset folder"}},
    {R"({"a": {"shape": "rect"}, "a": {"emoji": "x"}})", {"picture 'a'", "defined twice"}},
};

TEST(PictureCatalogueTest, MistakesNameTheFileThePictureAndWhatIsWrong) {
  for (const BadCatalogue& bad : kBad) {
    SCOPED_TRACE(bad.text);
    engine::PictureCatalogue catalogue;
    std::string error;
    // The text comes from memory; "pics.json" is only the name to put in messages, and no such
    // file is opened.
    EXPECT_FALSE(catalogue.LoadFromText(bad.text, "pics.json", &error));
    EXPECT_NE(error.find("pics.json"), std::string::npos) << error;
    for (const std::string& word : bad.mentions) EXPECT_NE(error.find(word), std::string::npos) << error;
  }
}

TEST(PictureCatalogueTest, ReadsEveryFieldAndSkipsCommentsAndKeepsTheOldOneOnFailure) {
  engine::PictureCatalogue catalogue;
  std::string error;
  ASSERT_TRUE(catalogue.LoadFromText(R"({
    "// Icons": "section heading",
    "sun": { "emoji": "☀️" },
    "panel": { "shape": "roundrect", "fill": "#ff000080", "outline": "#00ff00", "outlineWidth": 6, "radius": 40,
               "aspect": [2, 1], "//": "a note" },
    "star": { "shape": "polygon", "points": [[0, 0], [1, 0.5], [0, 1]] },
    "kid": { "layers": [ { "picture": "sun", "rect": [0.6, 0.6, 1, 1], "rotation": 15, "tint": "#ffffff80" } ] },
    "logo": { "file": "pictures/logo.png" }
  })", "pics.json", &error)) << error;
  // The names come back in alphabetical order, not in the order of the text, and the "// Icons"
  // heading is not among them.
  EXPECT_EQ(catalogue.Names(), (std::vector<std::string>{"kid", "logo", "panel", "star", "sun"}));
  const engine::PictureDef* panel = catalogue.Find("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->kind, engine::PictureDef::Kind::Shape);
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(panel->fill.a, 128 / 255.f, 1e-6f);
  EXPECT_EQ(panel->outline, (engine::Color{0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(panel->radius, 40);
  // The panel gives an "aspect" and the star does not, so the flag tells a picture with a shape to
  // keep from one that may stretch.
  EXPECT_TRUE(panel->fixedAspect);
  EXPECT_FALSE(catalogue.Find("star")->fixedAspect);
  const engine::PictureDef* kid = catalogue.Find("kid");
  // Stops here if the layer is missing, since the next lines read layers[0].
  ASSERT_EQ(kid->layers.size(), 1u);
  EXPECT_FLOAT_EQ(kid->layers[0].rect[0], 0.6f);
  EXPECT_FLOAT_EQ(kid->layers[0].rotation, 15);
  EXPECT_EQ(catalogue.Find("sun")->emoji, "☀️");
  EXPECT_EQ(catalogue.Find("logo")->file, "pictures/logo.png");
  EXPECT_EQ(catalogue.Find("// Icons"), nullptr);

  // Loads into the same catalogue on purpose: a bad text has to be refused as a whole, before it
  // replaces anything.
  EXPECT_FALSE(catalogue.LoadFromText(R"({"x": {"shape": "blob"}})", "pics.json", &error));
  EXPECT_NE(catalogue.Find("sun"), nullptr) << "a failed load threw the working catalogue away";
}

TEST(PictureCatalogueTest, TheGamesPicturesLoadAndEveryOneCanBeDrawn) {
  engine::PictureCatalogue catalogue;
  std::string error;
  ASSERT_TRUE(catalogue.LoadAssetDir(LATERAL_ASSET_DIR, &error)) << error;
  // EXPECT inside the loop lets one run list all the missing names. A picture that is needed by
  // name belongs in this list, because the drawing loop below covers only names that the catalogue
  // already has.
  for (const char* needed : {"panel", "button_green", "badge", "lamp", "hint", "skip", "map", "settings", "tick",
                             "cross", "sound_on", "sound_off", "music_on", "music_off", "vibration_on",
                             "vibration_off", "star", "gift", "lock", "arrow_left", "arrow_right", "close"})
    EXPECT_NE(catalogue.Find(needed), nullptr) << needed;

  sdl::FontSet fonts;
  // Emoji pictures need the fonts, so without them the drawing loop would report many failures for
  // a single cause.
  ASSERT_TRUE(fonts.ok()) << fonts.error();
  sdl::PictureRasterizer pictures(catalogue, LATERAL_ASSET_DIR, fonts);
  for (const std::string& name : catalogue.Names()) {
    sdl::RgbaImage image;
    // EXPECT keeps the loop going past a picture that fails, so a single run shows all the broken
    // ones, each with its own message.
    EXPECT_TRUE(pictures.Rasterize(name, 48, 48, 1, &image, &error)) << error;
    int x, y, w, h;
    // Rasterize can succeed and still leave a fully transparent image, for instance from an
    // invisible fill. AlphaBounds finds nothing to enclose in that case, and the test fails; the
    // bounds themselves are not used.
    EXPECT_TRUE(image.AlphaBounds(&x, &y, &w, &h)) << "picture '" << name << "' draws nothing";
  }
}

}  // namespace
