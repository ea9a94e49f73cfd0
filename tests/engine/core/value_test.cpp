/*
 * Pins down the behaviour of Value, the variant type that holds null, bool, integer, real, string,
 * vector or map. A table checks the lenient reads, in which each kind can be read as any scalar
 * without an error. The other tests cover clamping, number formatting, copy and move semantics,
 * equality, lookups that fall back to null, and building containers from a null value.
 */
#include "engine/core/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// One value together with the result expected from each lenient read. The asInt column also serves
// for asInt64, so a row must not hold a number outside the int range; those belong in the clamping
// test.
struct LenientCase {
    const char* name;
    Value value;
    int asInt;
    double asDouble;
    bool asBool;
    std::string asString;
    friend void PrintTo(const LenientCase& c, std::ostream* os) { *os << c.name; }
};

class ValueLenientRead : public ::testing::TestWithParam<LenientCase> {};

TEST_P(ValueLenientRead, ReadsEveryKind) {
    const LenientCase& c = GetParam();
    EXPECT_EQ(c.value.asInt(), c.asInt);
    EXPECT_EQ(c.value.asInt64(), static_cast<std::int64_t>(c.asInt));
    EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
    EXPECT_EQ(c.value.asBool(), c.asBool);
    EXPECT_EQ(c.value.asString(), c.asString);
}

// A string counts as a number only if all of it parses once outer blanks are ignored: " 7 " gives
// 7, "12abc" gives 0. As a bool, a string is true unless it is empty, blank, zero, "no" or "false"
// in either case shown. The two rules are separate, so "x" is 0 and yet true. Vectors and maps
// read as zero, false and empty text.
const LenientCase kLenientCases[] = {
    // name           value                  asInt asDouble asBool asString
    {"Null", Value(), 0, 0.0, false, ""},
    {"True", Value(true), 1, 1.0, true, "true"},
    {"False", Value(false), 0, 0.0, false, "false"},
    {"Int", Value(42), 42, 42.0, true, "42"},
    {"NegativeInt", Value(-7), -7, -7.0, true, "-7"},
    {"Zero", Value(0), 0, 0.0, false, "0"},
    {"RealTruncates", Value(1.9), 1, 1.9, true, "1.9"},
    {"NegativeRealTruncatesTowardZero", Value(-1.9), -1, -1.9, true, "-1.9"},
    {"RealShortestForm", Value(0.1), 0, 0.1, true, "0.1"},
    {"WholeReal", Value(3.0), 3, 3.0, true, "3"},
    {"RealZero", Value(0.0), 0, 0.0, false, "0"},
    {"StringInt", Value("12"), 12, 12.0, true, "12"},
    {"StringSpaces", Value(" 7 "), 7, 7.0, true, " 7 "},
    {"StringTabsNewlines", Value("\t-3\n"), -3, -3.0, true, "\t-3\n"},
    {"StringPlus", Value("+5"), 5, 5.0, true, "+5"},
    {"StringReal", Value("1.5"), 1, 1.5, true, "1.5"},
    {"StringExponent", Value("1e3"), 1000, 1000.0, true, "1e3"},
    {"StringWord", Value("x"), 0, 0.0, true, "x"},
    {"StringTrailingGarbage", Value("12abc"), 0, 0.0, true, "12abc"},
    {"StringEmpty", Value(""), 0, 0.0, false, ""},
    {"StringZero", Value("0"), 0, 0.0, false, "0"},
    {"StringFalse", Value("false"), 0, 0.0, false, "false"},
    {"StringFalseCaps", Value("FALSE"), 0, 0.0, false, "FALSE"},
    {"StringNo", Value("no"), 0, 0.0, false, "no"},
    {"StringTrue", Value("true"), 0, 0.0, true, "true"},
    {"StringOnlySpaces", Value("   "), 0, 0.0, false, "   "},
    {"Vector", Value(ValueVector{Value(1)}), 0, 0.0, false, ""},
    {"Map", Value(ValueMap{{"a", Value(1)}}), 0, 0.0, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, ValueLenientRead, ::testing::ValuesIn(kLenientCases),
                         [](const ::testing::TestParamInfo<LenientCase>& param) { return param.param.name; });

// A number too large for the requested type becomes the nearest limit instead of wrapping: 2^40
// read as int gives the int maximum, where plain truncation to 32 bits would give 0. NaN has no
// nearest limit and reads as 0.
TEST(Value, ClampsOutOfRangeNumbers) {
    const std::int64_t big = std::int64_t{1} << 40;
    EXPECT_EQ(Value(big).asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Value(-big).asInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(Value(big).asInt64(), big);
    EXPECT_EQ(Value(1e300).asInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Value(-1e300).asInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Value("99999999999999999999999").asInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Value("-99999999999999999999999").asInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    // A float read stops at the largest finite float, not at infinity.
    EXPECT_EQ(Value(1e300).asFloat(), std::numeric_limits<float>::max());
    EXPECT_EQ(Value(-1e300).asFloat(), std::numeric_limits<float>::lowest());
    EXPECT_FLOAT_EQ(Value("2.5").asFloat(), 2.5F);
    EXPECT_EQ(Value("1e-400").asDouble(), 0.0);
}

TEST(Value, RealsWriteTheShortestRoundTripForm) {
    for (const double d : {0.1, 1.0 / 3.0, 123456.789, 1e21, -2.5e-8, 5e-324}) {
        // The text must parse back to the identical double, so these are exact comparisons. 1.0 /
        // 3.0 fails if even one needed digit is left out.
        const std::string text = Value(d).asString();
        EXPECT_EQ(Value(text).asDouble(), d) << text;
    }
    EXPECT_EQ(Value(1e21).asString(), "1e+21");
    // This is -(2^53) - 1, which has no exact double; formatting it by way of a double would end
    // in 992.
    EXPECT_EQ(Value(std::int64_t{-9007199254740993}).asString(), "-9007199254740993");
}

// Changes are made below the top level, in the list and the nested map, because a shallow copy
// would still pass a test that only replaced a top-level entry.
TEST(Value, CopiesAreDeepAndIndependent) {
    Value original;
    original.set("name", "主人公");
    original.set("list", Value(ValueVector{Value(1), Value("two")}));
    // map() gives write access. The missing key first appears as null, and set then turns that
    // null into a map.
    original.map()["nested"].set("depth", 2);

    Value copy = original;
    EXPECT_EQ(copy, original);

    copy.map()["list"].push(3);
    copy.map()["nested"].set("depth", 99);
    copy.set("name", "changed");

    EXPECT_EQ(original["list"].size(), 2U);
    EXPECT_EQ(original["nested"]["depth"].asInt(), 2);
    EXPECT_EQ(original["name"].asString(), "主人公");
    EXPECT_NE(copy, original);

    Value assigned;
    assigned = original;
    // Emptying the source shows that the assigned value owns its contents; its three entries must
    // still be there.
    original.map().clear();
    EXPECT_EQ(assigned["nested"]["depth"].asInt(), 2);
    EXPECT_EQ(assigned.size(), 3U);
}

// Being null after a move is a promise of the type, not merely a valid but unspecified state. Move
// assignment must also replace an existing value of another kind, here the integer 5.
TEST(Value, MoveLeavesNullAndKeepsContents) {
    Value source(ValueMap{{"k", Value("v")}});
    Value target(std::move(source));
    EXPECT_TRUE(source.isNull());  // NOLINT(bugprone-use-after-move): the contract says null
    EXPECT_EQ(target["k"].asString(), "v");

    Value other(5);
    other = std::move(target);
    EXPECT_EQ(other["k"].asString(), "v");
}

TEST(Value, AssignmentFromOwnChildIsSafe) {
    Value v;
    v.map()["child"].set("leaf", "kept");
    // The source lives inside the value being replaced. Releasing the old contents before the new
    // ones are taken would destroy the source in the middle of the copy.
    v = v["child"];  // copy from inside itself
    EXPECT_EQ(v["leaf"].asString(), "kept");

    Value w;
    w.map()["child"].push("x");
    // The same hazard with a move: the child has to be taken out before the map that holds it is
    // freed.
    w = std::move(w.map()["child"]);  // move from inside itself
    ASSERT_TRUE(w.isVector());
    EXPECT_EQ(w[0].asString(), "x");

    Value self("same");
    const Value& alias = self;
    self = alias;
    EXPECT_EQ(self.asString(), "same");
}

// Equality compares the kind first and converts nothing, unlike the lenient reads: Value(1)
// differs from 1.0, "1" and true, although all of them read as the integer 1.
TEST(Value, Equality) {
    EXPECT_EQ(Value(), Value(nullptr));
    EXPECT_EQ(Value(1), Value(std::int64_t{1}));
    EXPECT_NE(Value(1), Value(1.0));  // different kinds are different values
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_NE(Value(true), Value(1));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    EXPECT_EQ(Value(std::string_view("a")), Value("a"));
    EXPECT_EQ(Value(ValueVector{Value(1), Value("b")}), Value(ValueVector{Value(1), Value("b")}));
    EXPECT_NE(Value(ValueVector{Value(1)}), Value(ValueVector{Value(1), Value(2)}));
    EXPECT_EQ(Value(ValueMap{{"a", Value(1)}}), Value(ValueMap{{"a", Value(1)}}));
    EXPECT_NE(Value(ValueMap{{"a", Value(1)}}), Value(ValueMap{{"b", Value(1)}}));
    EXPECT_NE(Value(ValueMap{}), Value(ValueVector{}));
}

// A missing key, an index past the end or a lookup on the wrong kind yields null, and a lookup on
// null yields null again, so chains need no checks in between.
TEST(Value, LookupsNeverFail) {
    const Value map(ValueMap{{"a", Value(1)}});
    EXPECT_TRUE(map["missing"].isNull());
    EXPECT_TRUE(map["a"]["deeper"].isNull());
    EXPECT_TRUE(map[std::size_t{0}].isNull());
    EXPECT_TRUE(Value(3)["a"].isNull());
    EXPECT_TRUE(Value("text")[std::size_t{0}].isNull());
    EXPECT_TRUE(Value()["a"]["b"][std::size_t{2}].isNull());

    const Value vector(ValueVector{Value("x")});
    EXPECT_EQ(vector[std::size_t{0}].asString(), "x");
    EXPECT_TRUE(vector[std::size_t{1}].isNull());
    EXPECT_TRUE(vector["a"].isNull());

    EXPECT_TRUE(Value(5).asMap().empty());
    EXPECT_TRUE(Value("s").asVector().empty());
    EXPECT_TRUE(map.contains("a"));
    EXPECT_FALSE(map.contains("b"));
    EXPECT_FALSE(Value(1).contains("a"));
    // size counts the elements of a container, so a string has size 0 whatever its length.
    EXPECT_EQ(Value("abc").size(), 0U);
    // A failed lookup returns a reference to one shared null object, so there is no temporary that
    // could dangle.
    EXPECT_EQ(&Value::null(), &map["missing"]);
}

TEST(Value, SetAndPushBuildFromNull) {
    Value map;
    // The reference leads to the entry in the map, so assigning through it changes the map itself.
    // Setting the same key again replaces the entry and leaves the size at 1.
    Value& stored = map.set("k", 1);
    stored = Value("replaced");
    EXPECT_EQ(map["k"].asString(), "replaced");
    map.set("k", 2);
    EXPECT_EQ(map.size(), 1U);
    EXPECT_EQ(map["k"].asInt(), 2);

    Value vector;
    vector.push(1);
    // push returns the new element, so the second push acts on that null and not on the outer
    // vector. The result is [1, ["inner"]].
    vector.push(Value()).push("inner");  // a pushed null becomes a vector on push
    ASSERT_EQ(vector.size(), 2U);
    EXPECT_EQ(vector[std::size_t{0}].asInt(), 1);
    EXPECT_EQ(vector[1][std::size_t{0}].asString(), "inner");
}

TEST(Value, KeysAreOrdered) {
    Value map;
    map.set("b", 2);
    map.set("a", 1);
    map.set("c", 3);
    std::string order;
    for (const auto& [key, value] : map.asMap()) {
        order += key;
    }
    EXPECT_EQ(order, "abc");
}

}  // namespace
