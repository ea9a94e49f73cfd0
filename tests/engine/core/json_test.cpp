/*
 * Documents are built by repetition on both sides of the nesting bound, for arrays and for
 * objects. At the bound they must parse without a word in the log; past it they must fail with an
 * error. A number too large to hold has to fail the same way.
 */
#include "engine/core/json.h"

#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// For 3 levels of brackets this gives "[[[]]]".
std::string nested(int levels, char open, char close) {
    return std::string(static_cast<std::size_t>(levels), open) +
           std::string(static_cast<std::size_t>(levels), close);
}

TEST(ParseJson, ReadsDocumentsUpToTheNestingBound) {
    testsupport::LogLines log;
    const engine::JsonReadResult arrays =
        engine::parseJson(nested(engine::kMaxDataNesting, '[', ']'), "deep.json");
    ASSERT_TRUE(arrays.value.has_value()) << arrays.error;
    // The number at the centre adds no level, so kMaxDataNesting wraps give exactly that many
    // nested maps.
    std::string objects = "1";
    for (int i = 0; i < engine::kMaxDataNesting; ++i) {
        objects = "{\"a\":" + objects + "}";
    }
    const engine::JsonReadResult maps = engine::parseJson(objects, "deep.json");
    ASSERT_TRUE(maps.value.has_value()) << maps.error;
    EXPECT_EQ((*maps.value)["a"]["a"]["a"].type(), engine::Value::Type::Map);
    EXPECT_TRUE(log.lines.empty()) << log.text();
}

TEST(ParseJson, RefusesADocumentNestedTooDeepWithALogLine) {
    struct Case {
        const char* name;
        std::string text;
    };
    std::string objects = "1";
    // The <= wraps once more than the loop in the test above, one level past the bound.
    for (int i = 0; i <= engine::kMaxDataNesting; ++i) {
        objects = "{\"a\":" + objects + "}";
    }
    const Case cases[] = {
        {"OneLevelTooMany", nested(engine::kMaxDataNesting + 1, '[', ']')},
        {"ObjectsOneLevelTooMany", objects},
        // Deep enough to overflow the stack of a recursive reader.
        {"FiftyThousand", nested(50'000, '[', ']')},
        {"FiftyThousandUnclosed", std::string(50'000, '[')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogLines log;
        const engine::JsonReadResult result = engine::parseJson(c.text, "layouts/deep.json");
        EXPECT_FALSE(result.value.has_value());
        EXPECT_FALSE(result.error.empty());
    }
    // A fresh capture around a single parse lets the count below prove one line per refusal. The
    // expected message spells the bound out as 64 instead of using kMaxDataNesting.
    testsupport::LogLines log;
    EXPECT_FALSE(engine::parseJson(nested(50'000, '[', ']'), "layouts/deep.json").value.has_value());
    EXPECT_TRUE(log.any({"layouts/deep.json", "deeper than 64"})) << log.text();
    EXPECT_EQ(log.lines.size(), 1u) << log.text();
}

TEST(ParseJson, ANumberBeyondTheDoubleRangeIsAnErrorNotAnException) {
    // The largest double is about 1.8e308.
    const engine::JsonReadResult result = engine::parseJson(R"({"x": 1e400})");
    EXPECT_FALSE(result.value.has_value());
    EXPECT_FALSE(result.error.empty());
}

}  // namespace
