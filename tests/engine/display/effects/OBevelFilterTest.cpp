/*
 * Builds bevel filters from parameter rows and checks them in two ways. One test reads the row's
 * values back from the fields of the made filter, so it guards the order of the columns. The other
 * applies the filter to a small grey square and sorts single pixels into light, dark, grey or
 * clear, which shows where the type and the knockout put the two edges.
 */
#include "engine/display/effects/OBevelFilter.h"

#include <gtest/gtest.h>

#include "engine/display/effects/OEffect.h"

namespace {

rt::Array BevelRow(const char* type, bool knockout) {
  // Not read, distance, angle, highlight, its alpha, shadow, its alpha, blur x and y, strength, quality.
  return LayoutRow::Write(OEffect::BevelRow{{}, 2, 45, 0xFFFFFF, 1, 0x000000, 1, 2, 2, 1, 1, type, knockout});
}

}  // namespace

// Neighbouring values of one sort differ, such as alpha 0.5 and 0.25 or blur 5 and 6, so swapping
// the two columns would fail here.
TEST(OBevelFilter, MakeBevelFilterTakesTheRowsValues) {
  auto made = OEffect::MakeBevelFilter(
      LayoutRow::Write(OEffect::BevelRow{{}, 3, 90, 0xFF0000, 0.5, 0x00FF00, 0.25, 5, 6, 2, 3, "full", true}));
  // The cast reaches the fields and also proves which class the factory made.
  auto* f = dynamic_cast<OBevelFilter*>(made.get());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->distance, 3);
  EXPECT_EQ(f->angle, 90);
  EXPECT_EQ(f->highlightColor, 0xFF0000u);
  EXPECT_EQ(f->highlightAlpha, 0.5);
  EXPECT_EQ(f->shadowColor, 0x00FF00u);
  EXPECT_EQ(f->shadowAlpha, 0.25);
  EXPECT_EQ(f->blurX, 5);
  EXPECT_EQ(f->blurY, 6);
  EXPECT_EQ(f->strength, 2);
  EXPECT_EQ(f->quality, 3);
  EXPECT_EQ(f->type, "full");
  EXPECT_TRUE(f->knockout);
}

// A grey square lit from the top left: the highlight on its top-left edges
// and the shadow on its bottom-right ones, inside, outside or both.
TEST(OBevelFilter, TheLightComesFromTheAngle) {
  enum Look { Grey, Light, Dark, Clear };
  const struct {
    const char* type;
    bool knockout;
    Look insideTopLeft, insideBottomRight, outsideTopLeft, outsideBottomRight, middle;
  } cases[] = {
      {"inner", false, Light, Dark, Clear, Clear, Grey}, {"outer", false, Grey, Grey, Light, Dark, Grey},
      {"full", false, Light, Dark, Light, Dark, Grey},   {"inner", true, Light, Dark, Clear, Clear, Clear},
      {"bent", false, Light, Dark, Clear, Clear, Grey},  // an unknown type is inner
  };
  // The square fills pixels 4 to 19 both ways. So (5,5) and (18,18) lie one pixel inside its
  // corners, (3,3) and (20,20) one pixel outside.
  rt::BitmapData square(24, 24, true, 0);
  square.fillRect({4, 4, 16, 16}, 0xFF808080u);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.knockout ? " knocked out" : ""));
    auto filter = OEffect::MakeBevelFilter(BevelRow(c.type, c.knockout));
    const rt::FilterExtent e = filter->extent();
    auto out = filter->apply(square);
    ASSERT_EQ(out->width(), 24 + e.left + e.right);
    auto look = [&](int x, int y) {
      // The output grows by the filter's extent, so a source point is moved by the left and top
      // extent to find it again.
      const uint32_t p = out->getPixel32(x + e.left, y + e.top);
      const uint32_t a = p >> 24, r = (p >> 16) & 0xFF;
      // Alpha must be tested first: a fully clear pixel has red 0 and would otherwise count as
      // Dark. The plain grey, 0x80, falls between the two red limits below.
      if (a < 8) return Clear;
      if (r > 0xA0) return Light;
      if (r < 0x60) return Dark;
      return Grey;
    };
    EXPECT_EQ(look(5, 5), c.insideTopLeft);
    EXPECT_EQ(look(18, 18), c.insideBottomRight);
    EXPECT_EQ(look(3, 3), c.outsideTopLeft);
    EXPECT_EQ(look(20, 20), c.outsideBottomRight);
    EXPECT_EQ(look(12, 12), c.middle);
  }
}
