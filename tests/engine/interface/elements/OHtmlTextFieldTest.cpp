/*
 * Checks that an HTML field shows the plain text of its markup while still returning the HTML it
 * was given, and that its size, place and font follow the stage scale when asked to. PlainText is
 * tested alone first, then whole fields on a 960 x 720 stage, where the scale is 1.2.
 */
#include "engine/interface/elements/OHtmlTextField.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../EngineFixture.h"

namespace {

class HtmlFieldTest : public EngineFixture {
 protected:
  HtmlFieldTest() : EngineFixture(960, 720) {}  // Scale 1.2
};

TEST_F(HtmlFieldTest, ShowsTheTextOfTheHtml) {
  struct Case {
    const char* html;
    const char* shown;
  };
  // Entities are decoded once, so "&amp;lt;" yields "&lt;" and not "<". A lone "&" stays, a
  // closing p ends its line, and an unclosed tag drops the rest of the text.
  for (const Case& c : std::vector<Case>{{"plain", "plain"},
                                         {"<b>Bold</b> and <i>it</i>", "Bold and it"},
                                         {"one<br>two<BR/>three", "one\ntwo\nthree"},
                                         {"<p>a</p><p>b</p>", "a\nb\n"},
                                         {"&lt;tag&gt; &amp; &quot;q&quot;", "<tag> & \"q\""},
                                         {"&amp;lt;", "&lt;"},
                                         {"R&D", "R&D"},
                                         {"cut <b", "cut "}}) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(OHtmlTextField::PlainText(c.html), c.shown);
  }
}

TEST_F(HtmlFieldTest, KeepsTheHtmlAndIsAFixedWrappedBlockScaledOnlyWhenAsked) {
  struct Case {
    bool scaled;
    double k;
  };
  for (const Case& c : std::vector<Case>{{true, 1.2}, {false, 1}}) {
    // With scaling on, 300 x 100 becomes 360 x 120 and x 10 becomes 12.
    OHtmlTextField field(300, 100, nullptr, 20, 1, false, 0x112233, "<b>Hi</b> there", 10, 20, c.scaled);
    EXPECT_EQ(field.prText(), "<b>Hi</b> there");
    EXPECT_EQ(field.text(), "Hi there");
    EXPECT_DOUBLE_EQ(field.width(), 300 * c.k);
    EXPECT_DOUBLE_EQ(field.height(), 100 * c.k);
    EXPECT_DOUBLE_EQ(field.x(), 10 * c.k);
    EXPECT_DOUBLE_EQ(*field.prFormat().size, 20 * c.k);
    EXPECT_TRUE(field.multiline());
    EXPECT_TRUE(field.wordWrap());
    EXPECT_EQ(field.autoSize(), rt::TextField::AutoSize::None);
    EXPECT_FALSE(field.mouseEnabled());
    EXPECT_EQ(*field.getTextFormat().color, 0x112233u);
  }
}

}  // namespace
