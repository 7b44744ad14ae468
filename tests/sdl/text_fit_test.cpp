// A label fits its box: its own size when it fits, else smaller down to the minimum scale, and a
// label that does not wrap breaks into lines only at the minimum size. Measured with the real fonts.
#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/text_raster.h"

namespace {

// Runs a table of labels, all starting at 50 px bold, through FitText and compares the outcome
// with the one each row names. The returned style is measured again separately, so a claimed fit
// is checked against the box itself and not only against the flag.
class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fonts_.ok()) << fonts_.error(); }
  sdl::FontSet fonts_;
};

TEST_F(TextFitTest, ShrinksThenWrapsThenReportsWhatDoesNotFit) {
  struct Case {
    const char* what;
    const char* text;
    bool wrap;
    int boxWidth, boxHeight;
    // Wrapped means broken into lines at the minimum size by a label that does not normally wrap.
    // A wrapping text that merely shrinks counts as Smaller.
    enum { Own, Smaller, Wrapped, TooBig } want;
  };
  const Case cases[] = {
      {"fits at its own size", "OK", false, 400, 100, Case::Own},
      {"a word a little too wide shrinks", "Nutzungsbedingungen", false, 420, 100, Case::Smaller},
      {"too wide even at the minimum: wraps there", "Feedback senden jetzt", false, 300, 200, Case::Wrapped},
      {"a wrapping text too tall shrinks", "one two three four five six seven eight nine ten", true, 500, 130,
       Case::Smaller},
      {"nothing fits a tiny box", "Nutzungsbedingungen", false, 60, 20, Case::TooBig},
      {"Arabic fits the same way", "سياسة الخصوصية", false, 250, 100, Case::Smaller},
      {"Japanese wraps between characters", "ルーレットを回して賞品をゲット", false, 260, 250, Case::Wrapped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sdl::TextStyle style;
    // The expectations below repeat this 50, so the two must change together.
    style.px = 50;
    style.bold = true;
    const sdl::FittedStyle fitted = sdl::FitText(fonts_, c.text, style, c.wrap, c.boxWidth, c.boxHeight);
    const sdl::TextSize size = sdl::MeasureTextBlock(fonts_, c.text, fitted.style);
    EXPECT_EQ(fitted.fits, c.want != Case::TooBig);
    if (fitted.fits) {
      EXPECT_LE(size.width, c.boxWidth);
      EXPECT_LE(size.height, c.boxHeight);
    }
    EXPECT_GE(fitted.style.px, static_cast<int>(50 * sdl::kMinimumTextScale));
    switch (c.want) {
      case Case::Own: EXPECT_EQ(fitted.style.px, 50); break;
      case Case::Smaller: EXPECT_LT(fitted.style.px, 50); break;
      case Case::Wrapped:
      // Wrapped and TooBig both end at the minimum size; the check of the fits flag above tells
      // them apart.
      case Case::TooBig:
        EXPECT_EQ(fitted.style.px, static_cast<int>(50 * sdl::kMinimumTextScale));
        break;
    }
    if (c.want == Case::Wrapped) {
      EXPECT_GT(fitted.style.wrapWidth, 0);
    }
    // A wrapping label that shrinks is left out, because its wrap width need not be zero.
    if (c.want == Case::Own || (c.want == Case::Smaller && !c.wrap)) {
      EXPECT_EQ(fitted.style.wrapWidth, 0);
    }
  }
}

}  // namespace
