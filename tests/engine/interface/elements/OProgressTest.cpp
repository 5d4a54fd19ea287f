/*
 * Checks a progress bar made of two pictures of one size, where a value from 0 to 100 decides how
 * many columns of the full picture show. The bar paints into the bitmap of iProgressBG, so the
 * tests read the result back as pixels from there. That bitmap's version counter tells a repaint
 * from a skipped one.
 */
#include "engine/interface/elements/OProgress.h"

#include <gtest/gtest.h>

#include "../../EngineFixture.h"
#include "runtime/display/BitmapData.h"

namespace {

constexpr uint32_t kEmpty = 0xFF0000FF;
constexpr uint32_t kFull = 0xFFFF0000;

class OProgressTest : public EngineFixture {
 protected:
  // A layout row of a 10 x 2 bar of one colour into `field`.
  static rt::Value BarRow(uint32_t colour, const char* field) {
    const rt::Value f = OSprite::Factory([colour](const rt::Array&) {
      return std::make_shared<rt::Bitmap>(rt::BitmapData::create(10, 2, true, colour));
    });
    return rt::makeArray({f, field, 0, true});
  }
  std::shared_ptr<OProgress> bar = OIObject::Create<OProgress>(
      rt::makeArray({BarRow(kEmpty, "iProgressBG"), BarRow(kFull, "iProgress")}));
  // The bar's columns as "F" (full) and "." (empty).
  std::string columns() const {
    std::string out;
    for (int x = 0; x < 10; ++x) out += bar->iProgressBG->bitmapData()->getPixel32(x, 1) == kFull ? 'F' : '.';
    return out;
  }
};

TEST_F(OProgressTest, TheValueDecidesHowManyColumnsShowTheFullBar) {
  struct Case {
    double value;
    double stored;
    const char* columns;
  };
  // Ten columns share a range of 100, rounded to the nearest: 34 is 3.4 columns and shows 3, 36 is
  // 3.6 and shows 4.
  const std::vector<Case> cases = {
      {40, 40, "FFFF......"}, {-5, 0, ".........."},  {150, 100, "FFFFFFFFFF"},
      {34, 34, "FFF......."}, {36, 36, "FFFF......"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    bar->prValue(c.value);
    EXPECT_EQ(bar->prValue(), c.stored);
    EXPECT_EQ(columns(), c.columns);
  }
}

TEST_F(OProgressTest, TheSameValueTwiceRepaintsOnce) {
  bar->prValue(0);  // the first set always repaints
  const auto first = bar->iProgressBG->bitmapData()->version();
  EXPECT_GT(first, 0u);
  bar->prValue(0);
  // -3 is clamped to 0 before the comparison, so it counts as the value already shown.
  bar->prValue(-3);
  EXPECT_EQ(bar->iProgressBG->bitmapData()->version(), first);
  bar->prValue(50);
  EXPECT_GT(bar->iProgressBG->bitmapData()->version(), first);
}

TEST_F(OProgressTest, FreeForgetsBothBars) {
  bar->Free();
  EXPECT_EQ(bar->iProgressBG, nullptr);
  EXPECT_EQ(bar->iProgress, nullptr);
  // With no bars left to paint, the value is still stored.
  bar->prValue(30);
  EXPECT_EQ(bar->prValue(), 30);
}

}  // namespace
