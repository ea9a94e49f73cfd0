/*
 * Each format string is scanned under a set of rules, and the result is either an error or a list
 * of conversions with the plain text around them. The table covers what is accepted and refused
 * under two rule sets; the last test checks how the pieces of one string are cut.
 */
#include "engine/core/format_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FormatArgKind;
using engine::FormatScanRules;

// For an accepted format, literal is the text left once the conversions are taken out and "%%" is
// turned into "%": "%-5.3s|%+i 100%%" leaves "| 100%".
struct ScanCase {
    const char* format;
    FormatScanRules rules;
    // The kinds of the conversions; unused when the format is refused.
    std::vector<FormatArgKind> kinds;
    const char* literal;
    bool refused;
};

TEST(FormatScan, ReadsOnlyTheConversionsACallerFillsWithShortFields) {
    constexpr FormatScanRules kDialogs{};
    // The reverse of the default rules on two points, so "%u" passes here and fails under
    // kDialogs, while "%s" does the opposite.
    constexpr FormatScanRules kNumbers{.allowText = false, .allowUnsigned = true};
    const auto T = FormatArgKind::Text;
    const auto N = FormatArgKind::Number;
    const ScanCase cases[] = {
        {"あと%d分%02d秒", kDialogs, {N, N}, "あと分秒", false},
        {"%-5.3s|%+i 100%%", kDialogs, {T, N}, "| 100%", false},
        {"%99s%.99d", kDialogs, {T, N}, "", false},
        {"%u", kNumbers, {N}, "", false},
        {"%u", kDialogs, {}, "", true},
        {"%s", kNumbers, {}, "", true},
        // Fields longer than two digits would let data ask for gigabytes.
        {"%999999999s", kDialogs, {}, "", true},
        {"%.999999999d", kDialogs, {}, "", true},
        {"%100d", kNumbers, {}, "", true},
        {"%0000001d", kDialogs, {N}, "", false},
        {"%*d", kDialogs, {}, "", true},
        {"%lld", kDialogs, {}, "", true},
        {"%n", kDialogs, {}, "", true},
        {"%1$s", kDialogs, {}, "", true},
        {"50%", kDialogs, {}, "", true},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.format);
        const engine::FormatScan scan = engine::scanFormat(c.format, c.rules);
        EXPECT_EQ(!scan.ok(), c.refused) << scan.error;
        if (c.refused) {
            // A refused format gives no conversions, so a caller cannot use half of one.
            EXPECT_TRUE(scan.conversions.empty());
            continue;
        }
        std::vector<FormatArgKind> kinds;
        for (const engine::FormatConversion& conversion : scan.conversions) {
            kinds.push_back(conversion.kind);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(scan.literal, c.literal);
    }
}

TEST(FormatScan, KeepsTheTextAroundEachConversion) {
    const engine::FormatScan scan = engine::scanFormat("a%%b%3sc%dd");
    ASSERT_TRUE(scan.ok()) << scan.error;
    ASSERT_EQ(scan.conversions.size(), 2u);
    EXPECT_EQ(scan.conversions[0].textBefore, "a%b");
    EXPECT_EQ(scan.conversions[0].written, "%3s");
    // The offset counts in the format as written, where "%3s" starts at index 4, although the
    // unescaped text before it has only three characters.
    EXPECT_EQ(scan.conversions[0].offset, 4u);
    EXPECT_EQ(scan.conversions[1].textBefore, "c");
    // The conversion ends at its first "d"; the second is ordinary text.
    EXPECT_EQ(scan.textAfter, "d");
}

}  // namespace
