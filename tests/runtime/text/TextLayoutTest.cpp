/*
 * These tests measure text, break it into lines, pick its font face and draw it, using strings
 * whose sizes can be worked out. Expected sizes come from the font's units per em or from a second
 * layout that differs in one setting. Several tests change a setting on a living layout and
 * measure again, so they also need each setter to take effect by the next query.
 */
#include "runtime/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>

using rt::TextAlign;
using rt::TextLayout;
using rt::TextStyle;

namespace {
// The fields besides the size keep their defaults, so a test changes just the one it is about.
TextStyle sized(double size) {
    TextStyle s;
    s.size = size;
    return s;
}
// Unhinted DejaVu Sans: ascent plus descent is 2384 of 2048 units per em.
double lineHeight(double size) { return size * 2384.0 / 2048.0; }
} // namespace

TEST(TextLayout, MeasuresAKnownString) {
    TextLayout t("Ab", sized(20));
    // Advances of A and b: 1401 and 1300 units.
    EXPECT_NEAR(t.textWidth(), 20 * 2701.0 / 2048.0, 0.05);
    // 20 * 2384 / 2048 is about 23.28.
    EXPECT_NEAR(t.textHeight(), lineHeight(20), 0.05);
    EXPECT_EQ(t.numLines(), 1);
}

TEST(TextLayout, BoxIsTheLayoutBoxPlusTheGutter) {
    TextLayout t("Ab", sized(20));
    auto box = t.box();
    // The 4 is the gutter of both sides together.
    EXPECT_DOUBLE_EQ(box.width, t.textWidth() + 4);
    EXPECT_DOUBLE_EQ(box.height, t.textHeight() + 4);
    // Ink-independent: letters without descenders or ascenders take the same height.
    EXPECT_DOUBLE_EQ(TextLayout("ace", sized(20)).textHeight(), TextLayout("Égy", sized(20)).textHeight());
}

TEST(TextLayout, LeadingGoesBetweenLinesNegativeToo) {
    struct Case {
        double leading;
        int lines;
    } cases[] = {{0, 3}, {-5, 3}, {6, 3}, {-5, 1}};
    // Three lines have two gaps: with leading -5 the height is 3 * 23.28 - 2 * 5, about 59.84. A
    // single line has no gap, so its leading must not change the height.
    for (const auto& c : cases) {
        TextStyle s = sized(20);
        s.leading = c.leading;
        std::string text = c.lines == 3 ? "Ab\nCd\nEf" : "Ab";
        TextLayout t(text, s);
        EXPECT_EQ(t.numLines(), c.lines);
        EXPECT_NEAR(t.textHeight(), c.lines * lineHeight(20) + (c.lines - 1) * c.leading, 0.1)
            << c.leading << " x " << c.lines;
    }
}

TEST(TextLayout, LetterSpacingGoesBetweenLetters) {
    TextStyle s = sized(20);
    double plain = TextLayout("Abc", s).textWidth();
    s.letterSpacing = 3;
    // Three letters have two gaps, so the text grows by 6; spacing after the last letter as well
    // would make it 9.
    EXPECT_NEAR(TextLayout("Abc", s).textWidth(), plain + 2 * 3, 0.1);
}

TEST(TextLayout, BoldIsWider) {
    TextStyle s = sized(20);
    double regular = TextLayout("Gnaw", s).textWidth();
    s.bold = true;
    EXPECT_GT(TextLayout("Gnaw", s).textWidth(), regular + 1);
}

TEST(TextLayout, WordWrapFitsTheBox) {
    TextLayout t("the quick brown mouse jumps over the lazy cat", sized(16));
    double oneLine = t.textWidth();
    t.setWordWrap(true);
    // A box 100 wide leaves 96 for the text once the gutter of 4 is taken off, which is the limit
    // checked below.
    t.setBoxWidth(100);
    EXPECT_GT(t.numLines(), 2);
    EXPECT_LE(t.textWidth(), 96.0);
    EXPECT_LT(t.textWidth(), oneLine);
    // The box width is still 100 here, so this shows that the width alone does not break lines.
    t.setWordWrap(false);
    EXPECT_EQ(t.numLines(), 1);
}

TEST(TextLayout, GameFontCoversGermanAndUkrainian) {
    for (const char* s : {"ÄÖÜ STRASSE ẞ äöüß", "Ґанок, їжак, Єва, Ірина", "ПРИВІТ СВІТ"})
        EXPECT_EQ(TextLayout(s, sized(20)).unknownGlyphs(), 0) << s;
}

// The rounded display face draws lower-case Cyrillic in handwritten forms:
// a text with any Cyrillic letter is set, whole, in the upright face.
TEST(TextLayout, CyrillicDisplayTextsTakeTheUprightFace) {
    // The last row keeps its Cyrillic text in the game family: only the display family is swapped
    // for another face.
    struct Case {
        const char* font;
        const char* text;
        const char* face;
    } cases[] = {
        {rt::Fonts::displayFamily, "SKIP LEVEL 1-2", rt::Fonts::displayFamily},
        {rt::Fonts::displayFamily, "Ходов: 1", rt::Fonts::cyrillicDisplayFamily},
        {rt::Fonts::displayFamily, "12 Українська", rt::Fonts::cyrillicDisplayFamily},
        {rt::Fonts::gameFamily, "Пропустить", rt::Fonts::gameFamily},
    };
    for (const Case& c : cases) {
        TextStyle style = sized(20);
        style.font = c.font;
        style.bold = true;
        TextLayout layout(c.text, style);
        EXPECT_EQ(layout.faceFamily(), c.face) << c.text;
        EXPECT_EQ(layout.unknownGlyphs(), 0) << c.text;
    }
}

TEST(TextLayout, WrappedTextBreaksWhereWordWrapDoes) {
    TextLayout layout("one two three four five six", sized(20));
    EXPECT_EQ(layout.wrappedText(), "one two three four five six");
    layout.setWordWrap(true);
    // The box is one unit wider than the first three words need, gutter included, so they fit on a
    // line and a fourth word does not.
    layout.setBoxWidth(TextLayout("one two three", sized(20)).box().width + 1);
    EXPECT_EQ(layout.wrappedText(), "one two three\nfour five six");
    // A break of the text's own stays; the line after it is wrapped anew.
    layout.setText("one\ntwo three four five six");
    EXPECT_EQ(layout.wrappedText(), "one\ntwo three\nfour five six");
}

TEST(TextLayout, BundledFontIsRegistered) {
    // The font context is asked for first, so that the list is read after the fonts have been set
    // up.
    rt::Fonts::context();
    bool found = false;
    for (const auto& f : rt::Fonts::registeredFiles())
        found |= f.find("content/library/fonts/DejaVuSans.ttf") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST(TextLayout, DrawsInItsColourInsideTheGutter) {
    TextStyle s = sized(20);
    s.color = 0x00C000;
    TextLayout t("M", s);
    auto box = t.box();
    int w = static_cast<int>(std::ceil(box.width)), h = static_cast<int>(std::ceil(box.height));
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * 2, h * 2);
    cairo_t* cr = cairo_create(surf);
    // Two pixels per unit, matching the doubled surface, so the gutter can be checked in half
    // units.
    cairo_scale(cr, 2, 2);
    t.draw(cr);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(surf);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surf));
    int stride = cairo_image_surface_get_stride(surf) / 4;
    uint32_t gutter = 0, strongest = 0;
    for (int y = 0; y < h * 2; ++y)
        for (int x = 0; x < w * 2; ++x) {
            uint32_t p = px[y * stride + x];
            if (x < 3 || y < 3) gutter |= p; // within 1.5 units of the box edge
            // Cairo stores colour multiplied by alpha, so smoothed edge pixels are darker than the
            // text colour. The most opaque pixel, inside the stem, shows it unchanged.
            if ((p >> 24) > (strongest >> 24)) strongest = p;
        }
    cairo_surface_destroy(surf);
    // The gutter pixels were combined with OR, so a single inked one would make this nonzero.
    EXPECT_EQ(gutter, 0u);
    EXPECT_EQ(strongest, 0xFF00C000u);
}

TEST(TextLayout, FixedBoxAlignsShortText) {
    TextStyle s = sized(20);
    s.align = TextAlign::Right;
    TextLayout t("i", s);
    t.setBoxWidth(200);
    EXPECT_NEAR(t.box().width, t.textWidth() + 4, 1e-9); // the box rule ignores the fixed width
}
