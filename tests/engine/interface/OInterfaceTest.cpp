/*
 * Writes typed layout rows, builds objects from them with the matching make functions, and checks
 * that the values arrive, with positions and sizes multiplied by the stage scale.
 */
#include "engine/interface/OInterface.h"

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/interface/OIObject.h"
#include "engine/interface/elements/OHtmlTextField.h"
#include "engine/interface/elements/OProgress.h"
#include "runtime/display/BitmapData.h"

namespace {

class OInterfaceTest : public EngineFixture {
 protected:
  // 960 / 800 and 720 / 600 give the same factor, so the frame fills the stage without a margin.
  OInterfaceTest() : EngineFixture(960, 720) {}  // Scale 1.2
};

TEST_F(OInterfaceTest, AnObjectRowBuildsItsChildrenAtTheRawPosition) {
  const rt::Value child = Bound(RectRow(10, 10), nullptr, 0, true);
  auto object = OInterface::OIObjectMake(LayoutRow::Write(
      OInterface::OIObjectMakeRow{OInterface::OIObjectMakeF(), rt::makeArray({child, child}), nullptr, 86.4, 10}));
  EXPECT_EQ(object->numChildren(), 2);
  // 86.4 * 1.2 = 103.68 is kept as it is and not rounded to a whole pixel.
  EXPECT_DOUBLE_EQ(object->x(), 86.4 * 1.2);
  EXPECT_FALSE(object->iAManager);
}

TEST_F(OInterfaceTest, AProgressRowBindsItsBars) {
  static const rt::Value bar = OSprite::Factory(
      [](const rt::Array&) { return std::make_shared<rt::Bitmap>(rt::BitmapData::create(50, 10, true, 0xFF00FF00)); });
  const rt::Value rows = rt::makeArray(
      {rt::makeArray({bar, "iProgressBG", 0, true}), rt::makeArray({bar, "iProgress", 0, true})});
  auto progress = OInterface::OProgressMake(
      LayoutRow::Write(OInterface::OProgressMakeRow{OInterface::OProgressMakeF(), rows, nullptr}));
  // The names in the rows decide which member gets which bitmap.
  EXPECT_TRUE(progress->iProgressBG);
  EXPECT_TRUE(progress->iProgress);
  EXPECT_FALSE(progress->iAManager);
}

TEST_F(OInterfaceTest, AnHtmlRowReadsItsElementsInOrder) {
  auto field = OInterface::OHtmlTextFieldMake(
      LayoutRow::Write(OInterface::OHtmlTextFieldMakeRow{OInterface::OHtmlTextFieldMakeF(), 300, 100, nullptr, 20, 2,
                                                         false, 0x445566, "<b>x</b>", 10, 20}));
  EXPECT_EQ(field->prText(), "<b>x</b>");
  // 300 * 1.2 = 360 for the width, 20 * 1.2 = 24 for y and 2 * 1.2 = 2.4 for the letter spacing.
  // The text and the colour pass unchanged.
  EXPECT_DOUBLE_EQ(field->width(), 360);
  EXPECT_DOUBLE_EQ(field->y(), 24);
  EXPECT_DOUBLE_EQ(*field->prFormat().letterSpacing, 2.4);
  EXPECT_EQ(*field->prFormat().color, 0x445566u);
}

}  // namespace
