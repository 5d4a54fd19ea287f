/*
 * Parses short literals with XmlDocument and inspects them through XmlNode handles, covering text
 * fidelity, lookup by name, node lifetime and error reports. Parsing fails either by an XmlError
 * from parse or by an empty result and a message from tryParse.
 */
#include "runtime/io/Xml.h"

#include <gtest/gtest.h>

namespace {

TEST(XmlTest, KeepsWhiteSpaceCdataAndSkipsComments) {
    // Standard XML processing turns \r\n into \n and line breaks in attributes into spaces; here
    // both must come back as written.
    auto doc = rt::XmlDocument::parse(
        "\xEF\xBB\xBF<!-- note --><root a=\" x \r\n y \"><t>  two  spaces\r\n</t><e>   </e>"
        "<c><![CDATA[<b>&amp;</b>]]> &amp; tail</c><!-- gone --></root>");
    rt::XmlNode root = doc.root();
    EXPECT_EQ(root.name(), "root");
    EXPECT_EQ(root.attributeOr("a", ""), " x \r\n y ");
    EXPECT_EQ(root.child("t").text(), "  two  spaces\r\n");
    EXPECT_EQ(root.child("e").text(), "   ");
    // Inside CDATA "&amp;" stays literal, outside it becomes "&", and the two pieces are joined
    // into one text.
    EXPECT_EQ(root.child("c").text(), "<b>&amp;</b> & tail");
    EXPECT_EQ(root.children().size(), 3u);
}

TEST(XmlTest, ChildrenInOrderMatchedByLocalName) {
    auto doc = rt::XmlDocument::parse(
        "<p:pack xmlns:p=\"urn:x\" p:n=\"1\"><p:level id=\"a\"/><x/><level id=\"b\"/><level id=\"c\"/></p:pack>");
    rt::XmlNode root = doc.root();
    EXPECT_EQ(root.localName(), "pack");
    EXPECT_EQ(root.attributeOr("n", "?"), "1");
    // Prefixes are ignored in the match, so p:level counts along with the two plain level
    // elements, while x is skipped.
    auto levels = root.children("level");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].attributeOr("id", ""), "a");
    EXPECT_EQ(levels[2].attributeOr("id", ""), "c");
    EXPECT_EQ(root.child("level").attributeOr("id", ""), "a");
    EXPECT_FALSE(root.child("missing"));
    // A failed lookup gives an empty node that can still be queried, so lookups can be chained
    // without a check at each step.
    EXPECT_FALSE(root.child("missing").attribute("id").has_value());
    EXPECT_TRUE(root.child("missing").children().empty());
    EXPECT_EQ(levels[1].parent(), root);
}

TEST(XmlTest, NodesOutliveTheirDocumentHandle) {
    rt::XmlNode level;
    {
        auto doc = rt::XmlDocument::parse("<pack><level v=\"7\"/></pack>");
        level = doc.root().child("level");
    }
    EXPECT_EQ(level.attributeOr("v", ""), "7");
    level.setAttribute("w", "8");
    level.setAttribute("v", "9");
    EXPECT_EQ(level.attributeOr("w", ""), "8");
    EXPECT_EQ(level.attributeOr("v", ""), "9");
}

TEST(XmlTest, MalformedInputNamesLineAndOffset) {
    try {
        rt::XmlDocument::parse("<a>\n  <b>\n</a>");
        FAIL() << "no error";
    } catch (const rt::XmlError& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_GT(e.offset(), 0);
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
    std::string error;
    EXPECT_FALSE(rt::XmlDocument::tryParse("", &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(rt::XmlDocument::tryParse("<!-- only a comment -->", &error).has_value());
}

} // namespace
