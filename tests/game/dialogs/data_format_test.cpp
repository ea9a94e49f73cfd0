/*
 * Tests the handling of texts that come from data: format strings, texts with a length limit, and
 * the links built or opened from settings. The formatter and the link functions refuse what does
 * not fit and log where the value came from, so these tests check the result and the log together.
 * Refusal shows as no value, an empty address or false, depending on the function.
 */
#include "game/dialogs/data_format.h"

#include "engine/core/value.h"
#include "game/dialogs/store_links.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

using glowup::data_format::Arg;

struct FormatCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    const char* format;
    std::vector<Arg> args;
    // nullptr: refused.
    const char* expected;
};

class DataFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DataFormat, RunsOnlyTheConversionsItWasGiven) {
    const FormatCase& c = GetParam();
    testsupport::LogLines log;
    const std::optional<std::string> out =
        glowup::data_format::format("settings.plist: key \"k\"", c.format, c.args);
    if (c.expected == nullptr) {
        // The text after << is evaluated only when the check fails, and then there is a value to
        // print.
        EXPECT_FALSE(out.has_value()) << *out;
        EXPECT_TRUE(log.any("settings.plist: key \"k\"")) << log.text();
        // One line for each refusal, naming the place given by the caller; a format that is
        // accepted logs nothing.
        EXPECT_EQ(log.lines.size(), 1u) << log.text();
    } else {
        ASSERT_TRUE(out.has_value()) << log.text();
        EXPECT_EQ(*out, c.expected);
        EXPECT_TRUE(log.lines.empty()) << log.text();
    }
}

// Conversions and arguments must agree in number and kind: one %s with two texts is refused, as is
// %d with a text, while %% uses up no argument. In the accepted row %-4s pads "ab" on the right to
// four places, %03d turns 7 into 007 and %.2s cuts "xyz" to "xy". A width of 100 is refused even
// though its argument fits.
INSTANTIATE_TEST_SUITE_P(
    Formats, DataFormat,
    ::testing::Values(FormatCase{"TwoTexts",
                                 "%s\n▼%s",
                                 {Arg::text("遊んでる"), Arg::text("https://x")},
                                 "遊んでる\n▼https://x"},
                      FormatCase{"NumberAndPercent", "%dコイン 100%%", {Arg::number(50)}, "50コイン 100%"},
                      FormatCase{"WidthAndFlags",
                                 "[%-4s|%03d|%.2s]",
                                 {Arg::text("ab"), Arg::number(7), Arg::text("xyz")},
                                 "[ab  |007|xy]"},
                      FormatCase{"NoConversions", "ただの文", {}, "ただの文"},
                      FormatCase{"NumberWhereATextGoes", "%d", {Arg::text("abc")}, nullptr},
                      FormatCase{"TextWhereANumberGoes", "%s", {Arg::number(3)}, nullptr},
                      FormatCase{"TooManyConversions", "%s %s %s", {Arg::text("a"), Arg::text("b")}, nullptr},
                      FormatCase{"TooFewConversions", "%s", {Arg::text("a"), Arg::text("b")}, nullptr},
                      FormatCase{"PointerConversion", "%p", {Arg::number(1)}, nullptr},
                      FormatCase{"WriteBackConversion", "%n", {Arg::number(1)}, nullptr},
                      FormatCase{"StarWidth", "%*d", {Arg::number(1)}, nullptr},
                      FormatCase{"LengthModifier", "%lld", {Arg::number(1)}, nullptr},
                      FormatCase{"EndsInsideAConversion", "abc %-", {Arg::number(1)}, nullptr},
                      FormatCase{"TwoDigitWidth", "[%3s|%-2d]", {Arg::text("a"), Arg::number(7)}, "[  a|7 ]"},
                      FormatCase{"HugeWidth", "%999999999s", {Arg::text("a")}, nullptr},
                      FormatCase{"HugePrecision", "%.999999999d", {Arg::number(1)}, nullptr},
                      FormatCase{"ThreeDigitWidth", "%100s", {Arg::text("a")}, nullptr},
                      FormatCase{"UnsignedIsNotADialogConversion", "%u", {Arg::number(1)}, nullptr}),
    [](const ::testing::TestParamInfo<FormatCase>& param) { return std::string(param.param.name); });

TEST(TruncateUtf8, CutsAtTheLimitWithoutSplittingALetter) {
    struct Case {
        const char* text;
        // Counted in bytes, not letters. "aあい" has 1 + 3 + 3 = 7: a limit of 4 fits "aあ" exactly,
        // while 6 would end inside "い", so that letter goes as a whole.
        std::size_t limit;
        const char* expected;
    };
    // "あ" and "い" are three bytes each.
    for (const Case c : {Case{"abc", 3, "abc"}, Case{"abcd", 3, "abc"}, Case{"aあい", 4, "aあ"},
                         Case{"aあい", 6, "aあ"}, Case{"aあい", 7, "aあい"}, Case{"あ", 2, ""},
                         Case{"ab\xff"
                              "cd",
                              10, "ab"}}) {
        // The byte 0xff cannot occur in UTF-8, so the text ends before it although the limit of 10
        // is not reached. That literal is written in two pieces because the hex escape would
        // otherwise take in the c and d after it.
        EXPECT_EQ(glowup::data_format::truncateUtf8(c.text, c.limit), c.expected)
            << c.text << " at " << c.limit;
    }
}

TEST(StoreLinks, TheStorePageNamesOnlyAPackage) {
    struct Case {
        // A Value and not a text, because settings can also hold a number here or nothing at all.
        engine::Value name;
        const char* expected;
    };
    const Case cases[] = {
        {engine::Value("jp.glowup.heroine"),
         "https://play.google.com/store/apps/details?id=jp.glowup.heroine"},
        {engine::Value("jp.glowup&evil=1"), ""},
        {engine::Value(""), ""},
        {engine::Value(12), ""},
        {engine::Value(), ""},
    };
    for (const Case& c : cases) {
        engine::Value settings;
        // For the null case the settings stay empty, so the key is missing altogether.
        if (!c.name.isNull()) {
            settings.set("app", engine::Value()).set("PACKAGE_NAME", c.name);
        }
        testsupport::LogLines log;
        EXPECT_EQ(glowup::store_links::appDetailsUrl(settings), c.expected) << c.name.asString();
        // Holds both ways: an empty address comes with a log line naming the key, and a good one
        // without.
        EXPECT_EQ(log.any("\"PACKAGE_NAME\""), std::string(c.expected).empty()) << log.text();
    }
}

TEST(StoreLinks, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case c :
         {Case{"https://play.google.com/store/apps/details?id=a.b", true}, Case{"http://example.jp/", true},
          Case{"intent://x", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
          Case{"https://a b", false}, Case{"https://a\nb", false}, Case{"", false}}) {
        testsupport::LogLines log;
        // The second argument says where the address came from; it turns up in the log when the
        // address is refused.
        EXPECT_EQ(glowup::store_links::isOpenableUrl(c.url, "key \"app\" / \"ad\""), c.opens) << c.url;
        EXPECT_EQ(log.any("\"app\" / \"ad\""), !c.opens) << log.text();
    }
}

}  // namespace
