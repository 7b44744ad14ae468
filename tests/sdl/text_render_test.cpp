// Labels through the real fonts: mixed scripts, emoji, wrapping, alignment, bold and outline.
#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/text_raster.h"

namespace {

using sdl::Rgba;
using sdl::RgbaImage;

class TextRenderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fonts_.ok()) << fonts_.error(); }

  RgbaImage Render(const std::string& text, int px = 60, int wrap = 0, int align = 1) {
    sdl::TextStyle style;
    style.px = px;
    style.wrapWidth = wrap;
    style.align = align;
    style.color = {1, 1, 1, 1};
    return sdl::RenderText(fonts_, text, style);
  }

  static int Ink(const RgbaImage& image, int x0 = 0, int x1 = -1) {
    if (x1 < 0) x1 = image.width();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = x0; x < x1; ++x) n += image.at(x, y).a > 128 ? 1 : 0;
    return n;
  }

  // Leftmost and rightmost columns with ink in rows [y0, y1).
  static std::pair<int, int> InkColumns(const RgbaImage& image, int y0, int y1) {
    int lo = image.width(), hi = -1;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.at(x, y).a > 128) { lo = std::min(lo, x); hi = std::max(hi, x); }
    return {lo, hi};
  }

  sdl::FontSet fonts_;
};

TEST_F(TextRenderTest, ChineseLabelsAndEmojiInsideTextRender) {
  for (const std::string label : {"关卡 12", "转 ", "重试    ", "Level 关卡 7"}) {
    SCOPED_TRACE(label);
    const RgbaImage image = Render(label);
    EXPECT_GT(Ink(image), 300);
  }
  // The gift keeps its colours while the text is white.
  const RgbaImage gift = Render("转 🎁");
  int coloured = 0;
  for (int y = 0; y < gift.height(); ++y)
    for (int x = 0; x < gift.width(); ++x) {
      const Rgba p = gift.at(x, y);
      coloured += p.a > 200 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80 ? 1 : 0;
    }
  EXPECT_GT(coloured, 200);
  // The emoji is sized like the text, not at the emoji font's 109 pixels.
  EXPECT_LT(gift.height(), 100);
}

TEST_F(TextRenderTest, TrailingSpacesDoNotShiftCentredText) {
  EXPECT_EQ(Render("重试    ").width(), Render("重试").width());
}

TEST_F(TextRenderTest, WrapsInsideTheWidthAndAlignsEachLine) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  const RgbaImage single = Render(text, 40);
  const RgbaImage wrapped = Render(text, 40, 300);
  EXPECT_LE(wrapped.width(), 300);
  EXPECT_GE(wrapped.height(), 3 * single.height());

  // Two lines, the second short: left-aligned it starts at the left, right-aligned it ends right.
  const RgbaImage left = Render("wide first line\nx", 40, 0, 0);
  const RgbaImage right = Render("wide first line\nx", 40, 0, 2);
  const int half = left.height() / 2;
  EXPECT_LT(InkColumns(left, half, left.height()).first, left.width() / 4);
  EXPECT_GT(InkColumns(right, half, right.height()).second, right.width() * 3 / 4);
}

TEST_F(TextRenderTest, BoldIsHeavierAndOutlineAddsADarkRim) {
  sdl::TextStyle style;
  style.px = 60;
  style.color = {1, 1, 1, 1};
  const RgbaImage regular = sdl::RenderText(fonts_, "Bold", style);
  style.bold = true;
  const RgbaImage bold = sdl::RenderText(fonts_, "Bold", style);
  EXPECT_GT(Ink(bold), Ink(regular) * 11 / 10);

  style.bold = false;
  style.outline = true;
  const RgbaImage outlined = sdl::RenderText(fonts_, "Bold", style);
  int dark = 0;
  for (int y = 0; y < outlined.height(); ++y)
    for (int x = 0; x < outlined.width(); ++x) {
      const Rgba p = outlined.at(x, y);
      dark += p.a > 200 && p.r < 60 ? 1 : 0;
    }
  EXPECT_GT(dark, 200);
}

TEST_F(TextRenderTest, ArabicAndUnusualScriptsFindAFont) {
  EXPECT_GT(Ink(Render("مرحبا")), 200);
  EXPECT_GT(Ink(Render("Привет")), 200);
  EXPECT_GT(Ink(Render("สวัสดี")), 200);  // no face of ours: fontconfig picks one
}

}  // namespace
