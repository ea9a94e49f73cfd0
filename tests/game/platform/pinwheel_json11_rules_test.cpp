#include "game/platform/json11_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using glowup::Json11Value;
using Kind = Json11Value::Kind;

std::string nested(int depth, const std::string& inner = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(PinwheelJson11RulesTest, OnlyOneWholeJsonValueIsADocument) {
    struct Case {
        const char* name;
        std::string text;
        bool readable;
        Kind kind;
    };
    const Case cases[] = {
        {"object", R"({"status": 200})", true, Kind::Object},
        {"array at the top", "[1, 2]", true, Kind::Array},
        {"number at the top", " 200 ", true, Kind::Number},
        {"null literal", "null", true, Kind::Null},
        {"empty text", "", false, Kind::Null},
        {"white space only", " \n\t", false, Kind::Null},
        {"html error page", "<html>502</html>", false, Kind::Null},
        {"text after the value", R"({"status": 200} ok)", false, Kind::Null},
        {"two values", "{} {}", false, Kind::Null},
        {"cut short", R"({"status": 20)", false, Kind::Null},
        {"byte-order mark", "\xEF\xBB\xBF{}", false, Kind::Null},
        {"comment", "{\"a\": 1 /* note */}", false, Kind::Null},
        {"single quotes", "{'a': 1}", false, Kind::Null},
        {"trailing comma", "[1,]", false, Kind::Null},
        {"leading zero", "[01]", false, Kind::Null},
        {"NaN", "[NaN]", false, Kind::Null},
        {"deepest allowed nesting", nested(Json11Value::kMaxDepth, "1"), true, Kind::Array},
        {"one level too deep", nested(Json11Value::kMaxDepth + 1), false, Kind::Null},
        {"brackets inside strings do not nest", "[\"" + std::string(1000, '[') + "\"]", true, Kind::Array},
        {"a hundred thousand levels", nested(100000), false, Kind::Null},
    };
    for (const Case& c : cases) {
        std::string error = "stale";
        const Json11Value doc = Json11Value::parse(c.text, &error);
        EXPECT_EQ(doc.kind(), c.kind) << c.name;
        EXPECT_EQ(error.empty(), c.readable) << c.name << ": " << error;
    }
}

TEST(PinwheelJson11RulesTest, BytesThatAreNotUtf8KeepTheDocumentReadable) {
    const Json11Value doc = Json11Value::parse("{\"note\": \"a\xFF\", \"frequency\": \"30\"}");
    ASSERT_TRUE(doc.isObject());
    EXPECT_EQ(doc["note"].stringValue(), "a\xEF\xBF\xBD");
    EXPECT_EQ(doc["frequency"].stringValue(), "30");
}

TEST(PinwheelJson11RulesTest, EachKindAnswersOnlyForItself) {
    struct Case {
        const char* text;
        Kind kind;
        int intValue;
        double numberValue;
        bool boolValue;
        const char* stringValue;
    };
    const Case cases[] = {
        {"42", Kind::Number, 42, 42, false, ""},
        {"-7.9", Kind::Number, -7, -7.9, false, ""},
        {"1e3", Kind::Number, 1000, 1000, false, ""},
        {"3000000000", Kind::Number, INT_MAX, 3e9, false, ""},
        {"-3000000000", Kind::Number, INT_MIN, -3e9, false, ""},
        {"18446744073709551615", Kind::Number, INT_MAX, 18446744073709551615.0, false, ""},
        {"1e300", Kind::Number, INT_MAX, 1e300, false, ""},
        {R"("200")", Kind::String, 0, 0, false, "200"},
        {R"("true")", Kind::String, 0, 0, false, "true"},
        {"true", Kind::Bool, 0, 0, true, ""},
        {"false", Kind::Bool, 0, 0, false, ""},
        {"null", Kind::Null, 0, 0, false, ""},
        {"[1]", Kind::Array, 0, 0, false, ""},
        {R"({"a": 1})", Kind::Object, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        const Json11Value v = Json11Value::parse(c.text);
        EXPECT_EQ(v.kind(), c.kind) << c.text;
        EXPECT_EQ(v.intValue(), c.intValue) << c.text;
        EXPECT_DOUBLE_EQ(v.numberValue(), c.numberValue) << c.text;
        EXPECT_EQ(v.boolValue(), c.boolValue) << c.text;
        EXPECT_EQ(v.stringValue(), c.stringValue) << c.text;
    }
}

TEST(PinwheelJson11RulesTest, LookupsThatMissGiveNullAndNeverFail) {
    const Json11Value doc = Json11Value::parse(R"({"list": [{"id": "1"}], "text": "abc", "gone": null})");
    ASSERT_TRUE(doc.isObject());
    struct Case {
        const char* name;
        Json11Value value;
        bool null;
    };
    const Case cases[] = {
        {"member present", doc["list"], false},
        {"element present", doc["list"][0], false},
        {"member of an element", doc["list"][0]["id"], false},
        {"member absent", doc["status"], true},
        {"member null", doc["gone"], true},
        {"element past the end", doc["list"][1], true},
        {"element of an object", doc[0], true},
        {"member of an array", doc["list"]["id"], true},
        {"member of a string", doc["text"]["id"], true},
        {"element of a string", doc["text"][0], true},
        {"lookups on null", doc["status"]["a"][3]["b"], true},
        {"null document", Json11Value::parse("not json")["status"], true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.isNull(), c.null) << c.name;
    }
}

TEST(PinwheelJson11RulesTest, ValuesTakenFromADocumentOutliveIt) {
    Json11Value entry;
    {
        const Json11Value doc = Json11Value::parse(R"({"5": [{"frequency": "25"}]})");
        entry = doc["5"][0];
    }
    EXPECT_EQ(entry["frequency"].stringValue(), "25");
}

TEST(PinwheelJson11RulesTest, TheIntegerAtTheStartOfAStringIsReadLikeAtoi) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"30", 30},
        {"007", 7},
        {"  30", 30},
        {"\t\n\v\f\r30", 30},
        {"+5", 5},
        {"-5", -5},
        {"30%", 30},
        {"3 0", 3},
        {"1.9", 1},
        {"0x1A", 0},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"+-1", 0},
        {" - 1", 0},
        {"\xEF\xBC\x91\xEF\xBC\x92", 0},  // full-width digits are not digits
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
        {"99999999999999999999", INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glowup::leadingInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
