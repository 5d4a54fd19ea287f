/*
 * Pins down the conversion and comparison rules of the dynamic Value type and of the arrays,
 * records, functions and objects it can hold. The first tests cover number and text conversion
 * through tables of cases, the later ones build containers and look at them through several
 * handles. Scalars compare by content, while arrays compare by identity, and a change made through
 * one handle shows through the others. Reading something absent gives null instead of failing.
 */
#include "runtime/core/Value.h"

#include <gtest/gtest.h>

#include <cmath>

using rt::Value;

TEST(Value, TextToNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    // Blank text counts as zero, surrounding white space is skipped, and hexadecimal and exponent
    // forms are accepted.
    const Case cases[] = {
        {"", 0},      {"   ", 0},         {"42", 42},
        {"  7 ", 7},  {"\t-3.5\n", -3.5}, {"1e3", 1000},
        {"0x1A", 26}, {"+2", 2},          {"-Infinity", -INFINITY},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::stringToNumber(c.text), c.expected) << '"' << c.text << '"';
    // The whole text must be a number, so a valid start such as 12 in 12px is not enough. The
    // words inf and nan are refused although C's strtod takes them; infinity has to be spelled
    // out.
    for (const char* bad : {"abc", "12px", "1 2", "inf", "nan", "--1", "0x", "0xZ"})
        EXPECT_TRUE(std::isnan(rt::stringToNumber(bad))) << bad;
}

TEST(Value, NumberToText) {
    struct Case {
        double n;
        const char* text;
    };
    // Negative zero loses its sign, a third prints with 16 digits, and 2147483648, one above the
    // largest 32-bit int, must not pass through an int on its way to text.
    const Case cases[] = {
        {3.0, "3"},
        {-12.0, "-12"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {1e21, "1e+21"},
        {1.5e-7, "1.5e-7"},
        {-0.0, "0"},
        {NAN, "NaN"},
        {INFINITY, "Infinity"},
        {2147483648.0, "2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::numberToString(c.n), c.text);
    EXPECT_EQ(Value(7).toString(), "7");
    EXPECT_EQ(Value(2.0).toString(), "2");
}

TEST(Value, ConversionsBetweenKinds) {
    EXPECT_EQ(Value("  15 ").toInt(), 15);
    EXPECT_EQ(Value(" ").toNumber(), 0);
    EXPECT_EQ(Value(-2.9).toInt(), -2);
    EXPECT_EQ(Value(NAN).toInt(), 0);
    // Conversion to int wraps modulo 2^32: 4294967297 is 2^32 + 1 and gives 1, while 2^31 lands on
    // the smallest int. Fractions are cut towards zero, and NaN becomes 0.
    EXPECT_EQ(Value(4294967297.0).toInt(), 1);
    EXPECT_EQ(Value(2147483648.0).toInt(), INT32_MIN);
    EXPECT_FALSE(Value().toBool());
    EXPECT_FALSE(Value("").toBool());
    // Only empty text is false; the text 0 has a character in it and so is true, unlike the
    // number.
    EXPECT_TRUE(Value("0").toBool());
    EXPECT_FALSE(Value(NAN).toBool());
    EXPECT_TRUE(Value(rt::makeRecord()).toBool());
    // Joining leaves a null element blank, which gives the two commas in a row.
    EXPECT_EQ(Value(rt::makeArray({1, "a", Value(), 2.5})).toString(), "1,a,,2.5");
    // Wide integers that do not fit 32 bits keep their value as doubles.
    EXPECT_TRUE(Value(3000000000LL).isDouble());
    EXPECT_EQ(Value(3000000000LL).toNumber(), 3000000000.0);
    EXPECT_TRUE(Value(size_t{5}).isInt());
}

TEST(Value, ArraysAndRecordsAreSharedByReference) {
    auto row = rt::makeArray({"a", 1});
    Value table = rt::makeArray({Value(row)});
    Value copy = table;
    // Copying the Value copies the handle, not the array, so this write passes through table's
    // storage to the very row made above.
    copy.array()->get(0).array()->set(1, "written");
    EXPECT_EQ(row->get(1).toString(), "written");
    EXPECT_TRUE(table == copy);
    // Two empty arrays have the same content but are different objects, so they are unequal.
    EXPECT_FALSE(Value(rt::makeArray()) == Value(rt::makeArray()));

    auto rec = rt::makeRecord({{"b", 1}, {"a", 2}});
    rec->set("c", 3);
    // Setting an existing key replaces its value in place: the record keeps three fields and b
    // stays first, in order of insertion.
    rec->set("b", 9);
    ASSERT_EQ(rec->fields.size(), 3u);
    EXPECT_EQ(rec->fields[0].first, "b");
    EXPECT_EQ(rec->get("b").toInt(), 9);
    EXPECT_TRUE(rec->get("missing").isNull());
    EXPECT_TRUE(rec->remove("a"));
    EXPECT_FALSE(rec->has("a"));
}

TEST(Value, ArrayReadPastEndIsNullAndWriteGrows) {
    auto a = rt::makeArray();
    EXPECT_TRUE(a->get(3).isNull());
    a->set(2, "x");
    // The size is the highest written index plus one. The earlier read at index 3 did not grow the
    // array, or this would be 4.
    EXPECT_EQ(a->size(), 3u);
    EXPECT_TRUE(a->get(0).isNull());
}

TEST(Value, Equality) {
    // An int and a double compare as numbers, but a number never equals its text, and NaN is
    // unequal even to itself.
    EXPECT_TRUE(Value(2) == Value(2.0));
    EXPECT_FALSE(Value(2) == Value("2"));
    EXPECT_TRUE(Value("x") == Value(std::string("x")));
    EXPECT_TRUE(Value() == Value(nullptr));
    EXPECT_FALSE(Value(NAN) == Value(NAN));
    EXPECT_TRUE(Value(rt::Date{5}) == Value(rt::Date{5}));
}

TEST(Value, FunctionsClassesAndObjects) {
    Value add = rt::makeFunction([](const std::vector<Value>& a) { return Value(a[0].toInt() + a[1].toInt()); });
    EXPECT_EQ(add({2, 3}).toInt(), 5);
    // Calling a Value that is no function yields null instead of throwing.
    EXPECT_TRUE(Value(5)({}).isNull());

    Value cls = rt::makeClass("OWindow");
    EXPECT_EQ(cls.classRef()->name, "OWindow");
    EXPECT_EQ(cls.toString(), "[class OWindow]");

    auto obj = std::make_shared<std::string>("held");
    Value held = Value::object(obj);
    EXPECT_EQ(held.object<std::string>(), obj);
    // Asking for a type other than the stored one gives a null pointer, not a reinterpreted
    // object.
    EXPECT_EQ(held.object<int>(), nullptr);
}

TEST(Value, DebugStringCutsCycles) {
    auto rec = rt::makeRecord({{"name", "snake"}, {"n", 1}}, "PlayerRecord");
    auto list = rt::makeArray({Value(rec)});
    // Closes the loop list, record, list. Printing starts at the list, so on meeting it again
    // inside self the printer writes [...] and stops.
    rec->set("self", Value(list));
    EXPECT_EQ(Value(list).debugString(), "[PlayerRecord {name: \"snake\", n: 1, self: [...]}]");
    rec->remove("self"); // values hold their contents strongly: undo the cycle so both are freed
}
