/*
 * Checks how a text field sizes its box, keeps formats and counts content changes. The box is the
 * measured text plus 4 in each direction that sizes itself, and the autoSize mode decides which
 * edge stays put when the text grows. Expected sizes come from the field's own text measurements,
 * so the tests don't depend on the metrics of a particular font.
 */
#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

using rt::TextField;

TEST(TextField, SizesItselfGrowingRightFromTheLeftEdge) {
    TextField tf;
    tf.x(30);
    tf.size(20);
    tf.text("Ab");
    double w = tf.width();
    EXPECT_NEAR(w, tf.textWidth() + 4, 1e-9);
    EXPECT_NEAR(tf.height(), tf.textHeight() + 4, 1e-9);
    tf.text("Abcdef");
    EXPECT_GT(tf.width(), w);
    EXPECT_DOUBLE_EQ(tf.x(), 30); // the left edge stays
}

TEST(TextField, CentreAndRightSizingKeepTheirEdge) {
    for (auto mode : {TextField::AutoSize::Center, TextField::AutoSize::Right}) {
        TextField tf;
        tf.autoSize(mode);
        tf.text("Ab");
        tf.x(100);
        // If the text grows by 40, x has to move left by 20 to keep the middle and by 40 to keep
        // the right edge.
        double middle = tf.x() + tf.width() / 2, right = tf.x() + tf.width();
        tf.text("Abcdef gh");
        if (mode == TextField::AutoSize::Center)
            EXPECT_NEAR(tf.x() + tf.width() / 2, middle, 1e-9);
        else
            EXPECT_NEAR(tf.x() + tf.width(), right, 1e-9);
    }
}

TEST(TextField, NegativeLeadingShrinksTheBox) {
    TextField plain, tight;
    rt::TextFormat f;
    f.size = 20;
    plain.defaultTextFormat(f);
    f.leading = -6;
    tight.defaultTextFormat(f);
    plain.text("one\ntwo\nthree");
    tight.text("one\ntwo\nthree");
    EXPECT_EQ(tight.numLines(), 3);
    // Three lines have two gaps of -6 each, which makes 12. Leading after the last line doesn't
    // count.
    EXPECT_NEAR(plain.height() - tight.height(), 12, 0.1);
    EXPECT_NEAR(tight.height(), tight.textHeight() + 4, 1e-9);
}

TEST(TextField, FixedBoxIgnoresItsText) {
    TextField tf;
    tf.autoSize(TextField::AutoSize::None);
    tf.width(50);
    tf.height(30);
    tf.text("a long text that does not fit");
    EXPECT_DOUBLE_EQ(tf.width(), 50);
    EXPECT_DOUBLE_EQ(tf.height(), 30);
    EXPECT_DOUBLE_EQ(tf.scaleX(), 1); // the box, not a scale
}

TEST(TextField, WordWrapKeepsTheWidthAndGrowsDown) {
    TextField tf;
    tf.wordWrap(true);
    // With wrapping on, the width is the caller's even though the field still sizes its height.
    tf.width(80);
    tf.text("the quick brown mouse jumps over the lazy cat");
    EXPECT_DOUBLE_EQ(tf.width(), 80);
    EXPECT_GT(tf.numLines(), 2);
    EXPECT_NEAR(tf.height(), tf.textHeight() + 4, 1e-9);
}

TEST(TextField, NewTextTakesTheDefaultFormat) {
    TextField tf;
    tf.text("x");
    rt::TextFormat bigger;
    bigger.size = 30;
    bigger.letterSpacing = 2;
    // This changes only the text already there. The default stays at 12, and the next text() call
    // goes back to it.
    tf.setTextFormat(bigger);
    EXPECT_DOUBLE_EQ(*tf.getTextFormat().size, 30);
    EXPECT_DOUBLE_EQ(*tf.defaultTextFormat().size, 12);
    tf.text("y");
    EXPECT_DOUBLE_EQ(*tf.getTextFormat().size, 12);
    tf.textColor(0x123456); // the shorthands change both
    tf.text("z");
    EXPECT_EQ(*tf.getTextFormat().color, 0x123456u);
}

TEST(TextField, ChangesAreChangesOfContent) {
    TextField tf;
    // Versions are compared only for being equal or not, so the size of a step is left open.
    auto v = tf.contentVersion();
    tf.text("a");
    EXPECT_NE(tf.contentVersion(), v);
    v = tf.contentVersion();
    tf.text("a");
    EXPECT_EQ(tf.contentVersion(), v);
}
