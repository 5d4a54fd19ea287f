#include "runtime/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* text;
    bool valid;
    long length; // valid texts only
    const char* upper;
};

TEST(Utf8, ValidityLengthAndUpperCase) {
    const Case cases[] = {
        {"", true, 0, ""},
        {"mouse 7", true, 7, "MOUSE 7"},
        {"сыр и мышь", true, 10, "СЫР И МЫШЬ"},
        {"straße", true, 6, "STRASSE"},
        {"bad \xff byte", false, 0, "bad \xff byte"}, // left as it is
        {"cut \xd0", false, 0, "cut \xd0"},           // a character cut in half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::utf8::valid(c.text), c.valid);
        if (c.valid) {
            EXPECT_EQ(rt::utf8::length(c.text), c.length);
        }
        EXPECT_EQ(rt::utf8::upper(c.text), c.upper);
    }
}

TEST(Utf8, HeadAndNextGoByCharacters) {
    const std::string text = "мы 7";
    EXPECT_EQ(rt::utf8::head(text, 0), "");
    EXPECT_EQ(rt::utf8::head(text, 1), "м");
    EXPECT_EQ(rt::utf8::head(text, 3), "мы ");
    EXPECT_EQ(rt::utf8::head(text, 40), text);
    EXPECT_EQ(rt::utf8::next(text, 0), 2u);
    EXPECT_EQ(rt::utf8::next(text, 4), 5u);
    EXPECT_EQ(rt::utf8::next(text, text.size() - 1), text.size());
    EXPECT_EQ(rt::utf8::next(text, text.size()), text.size());
    // A lead byte promising more than the text holds stops at its end.
    EXPECT_EQ(rt::utf8::next("a\xe2\x82", 1), 3u);
}

} // namespace
