/*
 * Feeds characters and key events to the input field and to the input control around it, and
 * checks what is stored, what is read back and who hears about Enter. Typed keys go through the
 * stage, reach the field while it has focus, and are filtered by character and by length. An empty
 * field stores one space as a placeholder, so text() gives the raw content and prText() the
 * content without outer spaces. Enter is reported on key release, to the input's parent when that
 * parent is a window.
 */
#include "engine/interface/elements/OInputTextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../EngineFixture.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/elements/OInput.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/Stage.h"

namespace {

class InputFieldTest : public EngineFixture {
 protected:
  InputFieldTest() : EngineFixture(960, 720) {}  // Scale 1.2
  std::shared_ptr<OInputTextField> Field(const std::string& text = "", int max = 0) {
    // The colour array is hue, saturation and brightness, here white. A maximum of 0 does not
    // block typing.
    return std::make_shared<OInputTextField>(200, 40, nullptr, 20, 1, false, rt::makeArray({0, 0, 1}), text, max, 5, 8);
  }
  void Type(const std::string& keys) {
    // keyDown takes a key code and a character. Letters share the upper-case key code, so 'a' is
    // sent as code 65 with character 97.
    for (char c : keys) stage().keyDown(static_cast<unsigned char>(c) >= 'a' ? c - 32 : c, c);
  }
};

TEST_F(InputFieldTest, TakesOnlyLettersDigitsSpaceAndAtDotUnderscoreHyphen) {
  struct Case {
    unsigned c;
    bool taken;
  };
  for (const Case& c : std::vector<Case>{{'A', true},
                                         {'z', true},
                                         {'0', true},
                                         {'9', true},
                                         {' ', true},
                                         {'@', true},
                                         {'.', true},
                                         {'_', true},
                                         {'-', true},
                                         {'!', false},
                                         {'/', false},
                                         {'+', false},
                                         {'[', false},
                                         {0xE9, false},
                                         {'\n', false}}) {
    SCOPED_TRACE(c.c);
    // Starting from "x" keeps the placeholder space out of the count, so an accepted character
    // makes the size 2.
    auto field = Field("x");
    EXPECT_EQ(field->Type(c.c), c.taken);
    EXPECT_EQ(field->text().size(), c.taken ? 2u : 1u);
  }
}

TEST_F(InputFieldTest, ReadsTheTextWithoutOuterSpacesAndKeepsALineWhenEmpty) {
  struct Case {
    const char* set;
    const char* stored;
    const char* read;
  };
  for (const Case& c : std::vector<Case>{
           {"  Ann Lee  ", "  Ann Lee  ", "Ann Lee"}, {"", " ", ""}, {"   ", "   ", ""}, {"bob", "bob", "bob"}}) {
    SCOPED_TRACE(c.set);
    auto field = Field();
    field->prText(c.set);
    EXPECT_EQ(field->text(), c.stored);
    EXPECT_EQ(field->prText(), c.read);
  }
}

TEST_F(InputFieldTest, SizesAreDesignUnitsAndTheColourIsHueSaturationBrightness) {
  // At scale 1.2 the width 200 becomes 240, y 8 becomes 9.6 and font size 20 becomes 24. Hue 0 at
  // full saturation and brightness is pure red.
  auto field = std::make_shared<OInputTextField>(200, 40, nullptr, 20, 1, true, rt::makeArray({0, 1, 1}), "a", 5, 5, 8);
  EXPECT_DOUBLE_EQ(field->width(), 240);
  EXPECT_DOUBLE_EQ(field->height(), 48);
  EXPECT_DOUBLE_EQ(field->x(), 6);
  EXPECT_DOUBLE_EQ(field->y(), 9.6);
  EXPECT_DOUBLE_EQ(*field->prFormat().size, 24);
  EXPECT_EQ(*field->prFormat().color, 0xFF0000u);
  EXPECT_EQ(*field->getTextFormat().color, 0xFF0000u);
  EXPECT_TRUE(field->border());
}

TEST_F(InputFieldTest, KeysAppendOnlyWhileFocusedAndStopAtTheMaximum) {
  auto field = Field("", 5);
  Type("ab");
  EXPECT_EQ(field->prText(), "") << "no focus, no keys";
  field->prFocus(true);
  // The letters a and b, the space, c and '@' fill the five places, so d, '.' and e are dropped.
  // The placeholder space does not use up a place.
  Type("a!b c@d.e");  // '!' refused; the fifth character fills it
  EXPECT_EQ(field->text(), "ab c@");
  stage().keyDown(rt::Keyboard::BACKSPACE);
  stage().keyDown(rt::Keyboard::BACKSPACE);
  // The two removals leave "ab " with a trailing space, which prText drops.
  EXPECT_EQ(field->prText(), "ab");
  field->prFocus(false);
  Type("x");
  EXPECT_EQ(field->prText(), "ab");
}

TEST_F(InputFieldTest, BackspaceOnAnEmptyFieldKeepsItsLine) {
  auto field = Field();
  field->prFocus(true);
  stage().keyDown(rt::Keyboard::BACKSPACE);
  EXPECT_EQ(field->text(), " ");
  Type("Q");
  EXPECT_EQ(field->text(), "Q") << "the placeholder gives way";
}

TEST_F(InputFieldTest, AFormatSetAppliesToAllTheTextAndAsDefault) {
  auto field = Field("hello");
  rt::TextFormat f = field->prFormat();
  f.color = 0x00FF00;
  field->prFormat(f);
  EXPECT_EQ(*field->getTextFormat().color, 0x00FF00u);
  EXPECT_EQ(*field->defaultTextFormat().color, 0x00FF00u);
}

class Form : public OWindow {
 public:
  void OnPress(rt::Event* e, const rt::Value& object) override {
    events.push_back(e);
    pressed.push_back(object);
  }
  std::vector<rt::Event*> events;
  std::vector<rt::Value> pressed;
};

rt::Value FieldRow() {
  static const rt::Value f = OSprite::Factory([](const rt::Array&) {
    return std::make_shared<OInputTextField>(100, 30, nullptr, 12, 1, false, nullptr, "", 10, 0, 0);
  });
  // The tail of the row names the field iText, which is how the control gets hold of its text
  // field.
  return rt::makeArray({f, "iText", 0, true});
}

TEST_F(InputFieldTest, EnterReleasedReportsTheInputToAWindowParentOnly) {
  auto window = OIObject::Create<Form>();
  auto input = OIObject::Create<OInput>(rt::makeArray({FieldRow()}));
  ASSERT_TRUE(input->iText);
  window->addChild(input);
  stage().addChild(window);
  stage().keyUp('A', 'a');
  EXPECT_TRUE(window->pressed.empty());
  stage().keyUp(rt::Keyboard::ENTER);
  ASSERT_EQ(window->pressed.size(), 1u);
  EXPECT_EQ(window->events[0], nullptr);
  EXPECT_TRUE(OIObject::Is(window->pressed[0], input));

  auto plain = std::make_shared<OSprite>();
  // Adding the input here takes it out of the window. Its parent is now a plain sprite, so Enter
  // has no window to report to.
  plain->addChild(input);
  stage().keyUp(rt::Keyboard::ENTER);
  EXPECT_EQ(window->pressed.size(), 1u);

  // Back under the window, so the silence that follows comes from Free and not from the parent.
  window->addChild(input);
  input->Free();
  stage().keyUp(rt::Keyboard::ENTER);
  EXPECT_EQ(window->pressed.size(), 1u) << "a freed input takes no keys";
}

TEST_F(InputFieldTest, TheInputForwardsItsTextAndHasItsOwnAnimators) {
  auto input = OIObject::Create<OInput>(rt::makeArray({FieldRow()}));
  input->prText("  kim ");
  EXPECT_EQ(input->iText->text(), "  kim ");
  EXPECT_EQ(input->prText(), "kim");
  EXPECT_FALSE(input->prAnimatorParams().isNull());
}

}  // namespace
