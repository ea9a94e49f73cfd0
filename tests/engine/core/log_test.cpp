/*
 * A table of strings goes through the escaping: control characters must come out visible, and
 * ordinary or Japanese text unchanged.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

TEST(LogEscaped, DataQuotedInALineCannotStartAnotherLine) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // The explicit length 9 keeps the text after the embedded zero, where a plain literal would
    // end.
    const Case cases[] = {
        {"https://example.org/a?b=1", "https://example.org/a?b=1"},
        {"x\nhttp: GET forged", "x\\nhttp: GET forged"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {std::string("nul\0bell\a", 9), "nul\\x00bell\\x07"},
        {"del\x7f", "del\\x7f"},
        // A backslash is doubled, so "\\n" written by data stays told apart.
        {"a\\nb", "a\\\\nb"},
        {"ハート", "ハート"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::log::escaped(c.text), c.expected);
    }
}

}  // namespace
