#include "runtime/io/Amf3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using Bytes = std::vector<uint8_t>;

rt::Value roundTrip(const rt::Value& v) { return rt::Amf3::decode(rt::Amf3::encode(v)); }

// The message of the Amf3::Error that f throws, or "" when it throws none.
template <class F>
std::string errorOf(F f) {
    try {
        f();
    } catch (const rt::Amf3::Error& e) {
        return e.what();
    }
    return "";
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes doubleBytes(double d) {
    uint64_t bits = std::bit_cast<uint64_t>(d);
    Bytes out;
    for (int s = 56; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(bits >> s));
    return out;
}

TEST(Amf3Test, ScalarsSurviveWithTheirWireForm) {
    struct Case {
        rt::Value in;
        Bytes wire;
    };
    const Case cases[] = {
        {rt::Value(), {0x01}},
        {rt::Value(false), {0x02}},
        {rt::Value(true), {0x03}},
        {rt::Value(0), {0x04, 0x00}},
        {rt::Value(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {rt::Value(127), {0x04, 0x7F}},
        {rt::Value(128), {0x04, 0x81, 0x00}},
        {rt::Value(268435455), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {rt::Value(-268435456), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        // Outside 29 bits an integer goes as a double.
        {rt::Value(268435456), concat({{0x05}, doubleBytes(268435456)})},
        {rt::Value(2147483647), concat({{0x05}, doubleBytes(2147483647)})},
        {rt::Value(-2147483647 - 1), concat({{0x05}, doubleBytes(-2147483648.0)})},
        {rt::Value(0.6), concat({{0x05}, doubleBytes(0.6)})},
        {rt::Value(""), {0x06, 0x01}},
        {rt::Value("snake"), concat({{0x06, 0x0B}, text("snake")})},
        {rt::Value(rt::Date{1500000000000.0}), concat({{0x08, 0x01}, doubleBytes(1500000000000.0)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.debugString());
        EXPECT_EQ(rt::Amf3::encode(c.in), c.wire);
        rt::Value back = rt::Amf3::decode(c.wire);
        EXPECT_EQ(back, c.in);
        if (c.in.isNumber()) {
            EXPECT_EQ(back.toInt(), c.in.toInt());
        }
    }
    EXPECT_TRUE(std::isnan(roundTrip(rt::Value(NAN)).toNumber()));
    EXPECT_TRUE(rt::Amf3::decode(Bytes{0x00}).isNull()); // undefined reads as null
}

TEST(Amf3Test, WholeTreeRoundTripKeepsOrderClassesAndSharing) {
    rt::Amf3::registerClassAlias("T_Sealed", {{"iA", "iB"}, false});
    rt::Amf3::registerClassAlias("T_Open", {{}, true});
    rt::Record shared = rt::makeRecord({{"k", 1}});
    rt::Array mixed = rt::makeArray({1, "two", rt::Value(shared)});
    mixed->named = {{"x", 3.5}, {"y", rt::Value(rt::Date{42})}};
    rt::Record tree = rt::makeRecord(
        {
            {"sealed", rt::makeRecord({{"iB", "b"}, {"iA", -1}}, "T_Sealed")},
            {"open", rt::makeRecord({{"z", true}, {"a", rt::Value()}}, "T_Open")},
            {"mixed", mixed},
            {"again", rt::Value(shared)},
            {"long", std::string(100000, 'q')},
        },
        "T_Open");

    rt::Value back = roundTrip(tree);
    ASSERT_TRUE(back.isRecord());
    auto r = back.record();
    EXPECT_EQ(r->className, "T_Open");
    std::vector<std::string> names;
    for (const auto& f : r->fields) names.push_back(f.first);
    EXPECT_EQ(names, (std::vector<std::string>{"sealed", "open", "mixed", "again", "long"}));

    auto sealed = r->get("sealed").record();
    EXPECT_EQ(sealed->className, "T_Sealed");
    EXPECT_EQ(sealed->fields[0].first, "iA"); // sealed members in their declared order
    EXPECT_EQ(sealed->get("iA"), rt::Value(-1));
    EXPECT_EQ(sealed->get("iB"), rt::Value("b"));
    EXPECT_TRUE(r->get("open").record()->has("a"));

    auto m = r->get("mixed").array();
    ASSERT_EQ(m->items.size(), 3u);
    EXPECT_EQ(m->items[1], rt::Value("two"));
    ASSERT_EQ(m->named.size(), 2u);
    EXPECT_EQ(m->named[0], (std::pair<std::string, rt::Value>{"x", 3.5}));
    EXPECT_EQ(m->named[1].second, rt::Value(rt::Date{42}));
    // One object written twice reads back as one shared object.
    EXPECT_EQ(m->items[2].record(), r->get("again").record());
    EXPECT_EQ(r->get("long").toString().size(), 100000u);
}

TEST(Amf3Test, SecondObjectOfTheSameShapeUsesATraitReference) {
    rt::Array a = rt::makeArray({rt::makeRecord({{"n", 1}}), rt::makeRecord({{"n", 2}})});
    Bytes wire = rt::Amf3::encode(a);
    // array, 2 dense, no associative part, object with inline dynamic traits, no class name, "n", 1, end
    Bytes first = concat({{0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03}, text("n"), {0x04, 0x01, 0x01}});
    // object with traits reference 0, member name by string reference 0, 2, end
    Bytes second = {0x0A, 0x01, 0x00, 0x04, 0x02, 0x01};
    EXPECT_EQ(wire, concat({first, second}));
}

// Written by hand the way another writer lays it out: typed objects sharing
// traits, strings and objects by reference, a date referenced twice.
Bytes handBuiltFixture() {
    return concat({
        {0x0A, 0x0B, 0x01}, // anonymous dynamic object
        {0x0D},
        text("scores"),     // "scores" (string 0)
        {0x09, 0x07, 0x01}, // array of 3, no associative part (object 1)
        {0x0A, 0x23, 0x03},
        text("P"), // typed "P" (string 1), 2 sealed (object 2)
        {0x0B},
        text("iName"),
        {0x0D},
        text("iScore"), // strings 2 and 3
        {0x06, 0x07},
        text("cat"),
        {0x04, 0x0A},                         // "cat" (string 4), 10
        {0x0A, 0x05, 0x06, 0x08, 0x04, 0x14}, // traits ref 1: iName = string ref 4, iScore 20 (object 3)
        {0x0A, 0x04},                         // object ref 2
        {0x03},
        text("a"),
        {0x08, 0x01},
        doubleBytes(1000), // date (object 4)
        {0x03},
        text("b"),
        {0x08, 0x08}, // object ref 4
        {0x03},
        text("c"),
        {0x09, 0x03, 0x03},
        text("k"),
        {0x04, 0x05, 0x01, 0x06, 0x08}, // [ "cat" ] with k = 5
        {0x01},                         // end of dynamic members
    });
}

TEST(Amf3Test, DecodesHandBuiltReferences) {
    rt::Value v = rt::Amf3::decode(handBuiltFixture());
    ASSERT_TRUE(v.isRecord());
    auto root = v.record();
    EXPECT_EQ(root->className, "");
    auto scores = root->get("scores").array();
    ASSERT_EQ(scores->items.size(), 3u);
    auto p0 = scores->items[0].record();
    auto p1 = scores->items[1].record();
    EXPECT_EQ(p0->className, "P");
    EXPECT_EQ(p1->className, "P");
    EXPECT_EQ(p0->get("iName"), rt::Value("cat"));
    EXPECT_EQ(p0->get("iScore"), rt::Value(10));
    EXPECT_EQ(p1->get("iName"), rt::Value("cat"));
    EXPECT_EQ(p1->get("iScore"), rt::Value(20));
    EXPECT_EQ(scores->items[2].record(), p0);
    EXPECT_EQ(root->get("a"), rt::Value(rt::Date{1000}));
    EXPECT_EQ(root->get("b"), rt::Value(rt::Date{1000}));
    auto c = root->get("c").array();
    ASSERT_EQ(c->items.size(), 1u);
    EXPECT_EQ(c->items[0], rt::Value("cat"));
    ASSERT_EQ(c->named.size(), 1u);
    EXPECT_EQ(c->named[0].second, rt::Value(5));
}

TEST(Amf3Test, RefusesDamagedOrForeignInput) {
    Bytes deep;
    for (int i = 0; i <= rt::Amf3::kMaxDepth + 1; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    struct Case {
        const char* what;
        Bytes in;
        const char* message;
    };
    const Case cases[] = {
        {"empty", {}, "unexpected end"},
        {"unknown marker", {0x12}, "unknown marker"},
        {"byte array", {0x0C, 0x03, 0x00}, "byte array"},
        {"XML", {0x0B, 0x01}, "XML"},
        {"string reference", {0x06, 0x00}, "bad string reference"},
        {"object reference", {0x09, 0x02}, "bad object reference"},
        {"traits reference", {0x0A, 0x05}, "bad traits reference"},
        {"externalizable", concat({{0x0A, 0x07, 0x03}, text("X")}), "externalizable"},
        {"string beyond end", {0x06, 0x21, 'a'}, "beyond the end"},
        {"huge array", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}, "beyond the end"},
        {"self reference", {0x09, 0x03, 0x01, 0x09, 0x00}, "contains itself"},
        {"short double", {0x05, 0x00, 0x00}, "unexpected end"},
        {"too deep", deep, "nesting deeper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT(errorOf([&] { rt::Amf3::decode(c.in); }), testing::HasSubstr(c.message));
    }
}

// A length or reference with its low flag bits, in the variable-length form.
Bytes u29(uint32_t v) {
    if (v < 0x80) return {static_cast<uint8_t>(v)};
    if (v < 0x4000) return {static_cast<uint8_t>(v >> 7 | 0x80), static_cast<uint8_t>(v & 0x7F)};
    if (v < 0x200000) {
        return {static_cast<uint8_t>(v >> 14 | 0x80), static_cast<uint8_t>((v >> 7 & 0x7F) | 0x80),
                static_cast<uint8_t>(v & 0x7F)};
    }
    return {static_cast<uint8_t>(v >> 22 | 0x80), static_cast<uint8_t>((v >> 15 & 0x7F) | 0x80),
            static_cast<uint8_t>((v >> 8 & 0x7F) | 0x80), static_cast<uint8_t>(v & 0xFF)};
}
Bytes inlineString(const std::string& s) { return concat({u29(static_cast<uint32_t>(s.size()) << 1 | 1), text(s)}); }
void append(Bytes& out, const Bytes& part) { out.insert(out.end(), part.begin(), part.end()); }

// A save-sized stream as a hostile or long-lived file could hold it: one
// anonymous object with tens of thousands of dynamic members, every tenth
// name written again later with a new value, an associative array with as
// many names, and a typed object whose traits list the same sealed name
// twice. Read in one pass, each name keeps its first place and its last value.
TEST(Amf3Test, DecodesALargeSaveWithRepeatedNames) {
    constexpr uint32_t kMembers = 60000;
    Bytes b = {0x0A, 0x0B, 0x01}; // anonymous dynamic object, no sealed members
    for (uint32_t i = 0; i < kMembers; ++i) {
        append(b, inlineString('m' + std::to_string(i)));
        append(b, concat({{0x04}, u29(i)}));
    }
    for (uint32_t i = 0; i < kMembers; i += 10) {
        append(b, u29(i << 1)); // the name by reference: strings 0.. are m0..
        append(b, {0x02});      // false
    }
    append(b, inlineString("list"));
    append(b, {0x09, 0x03}); // array, dense part of one item
    for (uint32_t i = 0; i < kMembers; ++i) {
        append(b, inlineString('k' + std::to_string(i)));
        append(b, {0x03});
    }
    append(b, {0x01, 0x06, 0x01}); // end of names; the dense item ""
    append(b, inlineString("typed"));
    append(b, concat({{0x0A, 0x23}, inlineString("T"), inlineString("x"), u29((2 * kMembers + 3) << 1)}));
    append(b, {0x04, 0x01, 0x04, 0x02}); // x = 1, then x = 2
    append(b, {0x01});                   // end of the root's dynamic members

    rt::Value v = rt::Amf3::decode(b);
    ASSERT_TRUE(v.isRecord());
    const auto& fields = v.record()->fields;
    ASSERT_EQ(fields.size(), kMembers + 2);
    for (uint32_t i = 0; i < kMembers; ++i) {
        ASSERT_EQ(fields[i].first, "m" + std::to_string(i));
        ASSERT_EQ(fields[i].second, i % 10 ? rt::Value(static_cast<int>(i)) : rt::Value(false)) << i;
    }
    const auto& list = fields[kMembers].second.array();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->named.size(), kMembers);
    EXPECT_EQ(list->named.back().first, "k" + std::to_string(kMembers - 1));
    EXPECT_EQ(list->items, std::vector<rt::Value>{rt::Value("")});
    const auto& typed = fields[kMembers + 1].second.record();
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->className, "T");
    EXPECT_EQ(typed->fields, (std::vector<std::pair<std::string, rt::Value>>{{"x", 2}}));
}

// A reference costs a byte or two whatever the length of the text it names,
// so a short stream could otherwise fill memory with copies of one long text,
// as string values, member names or the names that shared traits give each
// object. A real save's short names repeated over and over still read.
TEST(Amf3Test, RefusesReferencesThatMultiplyText) {
    const std::string longText(4096, 'x');
    Bytes values = concat({{0x09}, u29(2001 << 1 | 1), {0x01, 0x06}, inlineString(longText)});
    for (int i = 0; i < 2000; ++i) append(values, {0x06, 0x00});

    Bytes names = concat({{0x09}, u29(2001 << 1 | 1), {0x01, 0x0A, 0x0B, 0x01}, inlineString(longText), {0x01, 0x01}});
    for (int i = 0; i < 2000; ++i) append(names, {0x0A, 0x01, 0x00, 0x01, 0x01});

    Bytes traits = concat(
        {{0x09}, u29(2001 << 1 | 1), {0x01}, {0x0A, 0x13}, inlineString("T"), inlineString(longText), {0x01}});
    for (int i = 0; i < 2000; ++i) append(traits, {0x0A, 0x01, 0x01});

    for (const Bytes& b : {values, names, traits}) {
        EXPECT_THAT(errorOf([&] { rt::Amf3::decode(b); }), testing::HasSubstr("repeated text")) << b.size();
    }

    Bytes shortNames = concat({{0x09}, u29(20000 << 1 | 1), {0x01}});
    append(shortNames,
           concat(
               {{0x0A, 0x0B, 0x01}, inlineString("stars"), {0x04, 0x03}, inlineString("moves"), {0x04, 0x07, 0x01}}));
    for (int i = 1; i < 20000; ++i) append(shortNames, {0x0A, 0x01, 0x00, 0x04, 0x03, 0x02, 0x04, 0x07, 0x01});
    rt::Value read = rt::Amf3::decode(shortNames);
    ASSERT_EQ(read.array()->size(), 20000u);
    EXPECT_EQ(read.array()->items.back().record()->get("moves"), rt::Value(7));
}

TEST(Amf3Test, EveryTruncationOfAValidStreamIsAnError) {
    Bytes full = handBuiltFixture();
    for (size_t n = 0; n < full.size(); ++n) {
        EXPECT_THROW(rt::Amf3::decode(std::span(full).first(n)), rt::Amf3::Error) << n;
    }
}

TEST(Amf3Test, RandomAndMutatedBytesNeverCrash) {
    std::mt19937 rng(12345);
    Bytes seed = handBuiltFixture();
    int decoded = 0;
    for (int i = 0; i < 20000; ++i) {
        Bytes b;
        if (i % 2) {
            b.resize(rng() % 48);
            for (auto& x : b) x = static_cast<uint8_t>(rng());
        } else {
            b = seed;
            for (int k = 0; k < 3; ++k) b[rng() % b.size()] = static_cast<uint8_t>(rng());
        }
        try {
            rt::Amf3::decode(b);
            ++decoded;
        } catch (const rt::Amf3::Error&) {
        }
    }
    EXPECT_GT(decoded, 0);
}

TEST(Amf3Test, WritingWhatAmf3CannotHoldFailsAndSaysSo) {
    rt::Amf3::registerClassAlias("T_Fixed", {{"iA"}, false});
    rt::Array cyclic = rt::makeArray();
    cyclic->push(cyclic);
    rt::Array emptyKey = rt::makeArray();
    emptyKey->named = {{"", 1}};
    struct Case {
        const char* what;
        rt::Value v;
        const char* message;
    };
    const Case cases[] = {
        {"function", rt::makeRecord({{"f", rt::makeFunction([](const auto&) { return rt::Value(); })}}), "function"},
        {"class", rt::makeArray({rt::makeClass("C")}), "class"},
        {"opaque", rt::Value::object(std::make_shared<int>(1)), "opaque"},
        {"cycle", cyclic, "contains itself"},
        {"empty member name", rt::makeRecord({{"", 1}}), "empty name"},
        {"empty associative name", emptyKey, "empty name"},
        {"member the class lacks", rt::makeRecord({{"iA", 1}, {"iZ", 2}}, "T_Fixed"), "no member iZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT(errorOf([&] { rt::Amf3::encode(c.v); }), testing::HasSubstr(c.message));
    }
    cyclic->items.clear(); // let the test's own cycle go
}

} // namespace
