/*
 * Feeds font descriptions to the loader and checks both the font that comes back and what is
 * logged. One test loads the committed font and compares its metrics, glyphs, kerning and page,
 * while a table of malformed texts goes straight to the parser. The table separates faults that
 * leave no font from those that cost one entry or one value. The fixture writes the page image
 * before each test, because a font whose page image is missing does not load.
 */
#include "engine/media/bitmap_font.h"

#include "engine/media/texture.h"
#include "support/log_lines.h"
#include "tests/engine/media/bitmap_font_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::BitmapFont;
using engine::Glyph;
using engine::Rect;

using BitmapFontTest = fontfixture::FontFixture;

TEST_F(BitmapFontTest, ReadsMetricsGlyphsKerningAndPages) {
    testsupport::LogLines log;
    const auto font = BitmapFont::load(textures, fontfixture::kTestFont);
    ASSERT_TRUE(font) << log.text();
    EXPECT_TRUE(log.lines.empty()) << log.text();
    EXPECT_EQ(font->name(), "fonts/test.fnt");
    EXPECT_EQ(font->size(), 60);
    EXPECT_EQ(font->lineHeight(), 60);
    EXPECT_EQ(font->base(), 48);

    const Glyph* a = font->glyph(U'あ');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect, (Rect{{72, 0}, {50, 50}}));
    EXPECT_EQ(a->xOffset, 5);
    EXPECT_EQ(a->yOffset, 5);
    EXPECT_EQ(a->xAdvance, 60);
    EXPECT_TRUE(a->hasImage());

    const Glyph* space = font->glyph(U' ');
    ASSERT_NE(space, nullptr);
    // A space has a glyph with an advance but no image, while a character the font lacks gives
    // null. Layout needs the difference, since only the space moves the pen.
    EXPECT_FALSE(space->hasImage());
    EXPECT_EQ(space->xAdvance, 16);
    EXPECT_EQ(font->glyph(U'Z'), nullptr);

    EXPECT_EQ(font->kerning(U'A', U'V'), -6);
    EXPECT_EQ(font->kerning(U'V', U'A'), 0) << "kerning pairs are ordered";

    // The page is named relative to the .fnt's folder and shared through the
    // texture cache.
    ASSERT_TRUE(font->page(0));
    EXPECT_EQ(font->page(0), textures.get("fonts/test_0.png"));
    EXPECT_EQ(font->page(0)->width(), 256);
    EXPECT_EQ(font->page(1), nullptr);
}

TEST_F(BitmapFontTest, MissingFileLogsItsName) {
    testsupport::LogLines log;
    EXPECT_EQ(BitmapFont::load(textures, "fonts/none.fnt"), nullptr);
    EXPECT_TRUE(log.any("fonts/none.fnt")) << log.text();
}

// ---- malformed files ------------------------------------------------------------

constexpr const char* kInfo = "info face=\"t\" size=60\n";
// The 256 x 128 matches the page image that the fixture writes. CharOutsideItsPage depends on it:
// x=250 plus a width of 20 ends at 270, past the edge.
constexpr const char* kCommon = "common lineHeight=60 base=48 scaleW=256 scaleH=128 pages=1\n";
constexpr const char* kPage = "page id=0 file=\"test_0.png\"\n";
constexpr const char* kCharA =
    "char id=97 x=0 y=0 width=20 height=30 xoffset=2 yoffset=18 xadvance=24 page=0\n";
// Lines 1 to 4; the line under test is line 5.
const std::string kGood = std::string(kInfo) + kCommon + kPage + kCharA;

struct MalformedCase {
    const char* name;
    std::string text;
    // Whether a font comes back (without the bad entry) or none at all.
    bool usable;
    // Every needle must appear in one log line (the file name is always checked).
    std::vector<std::string> logged;
    // A character the bad line declared, which must not be in the font.
    char32_t dropped = 0;
};

// The fixture is built anew for each case, so no texture cached by one case can hide a missing
// page in the next.
class MalformedFontTest : public fontfixture::FontFixture,
                          public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedFontTest, LogsFileAndLineAndFallsBack) {
    const MalformedCase& c = GetParam();
    testsupport::LogLines log;
    // No file of this name is needed. The name appears in the messages and supplies the folder for
    // page images, which is why "nothere.png" is reported as "fonts/nothere.png".
    const auto font = BitmapFont::parse(textures, "fonts/bad.fnt", c.text);
    EXPECT_EQ(font != nullptr, c.usable) << log.text();
    // The views borrow from the case and from a literal, which both outlive the search below.
    std::vector<std::string_view> needles{"fonts/bad.fnt"};
    for (const std::string& n : c.logged) {
        needles.push_back(n);
    }
    bool found = false;
    for (const std::string& line : log.lines) {
        // `all` starts again for each log line while `found` keeps an earlier match, so unrelated
        // messages before or after the right one do no harm.
        bool all = true;
        for (std::string_view n : needles) {
            all = all && line.find(n) != std::string::npos;
        }
        found = found || all;
    }
    EXPECT_TRUE(found) << "log was:\n" << log.text();
    if (font) {
        EXPECT_NE(font->glyph(U'a'), nullptr) << "the good entries stay";
        // Stays 0 where the bad line declares no valid character: a kerning line, or id 1114112,
        // which is one past the last code point, U+10FFFF.
        if (c.dropped != 0) {
            EXPECT_EQ(font->glyph(c.dropped), nullptr);
        }
    }
}

// A usable case must keep kCharA, because the test looks for 'a' in every font that comes back.
// BinaryFile passes its length of 9 explicitly; without it the string would end at the first zero
// byte.
const MalformedCase kMalformedCases[] = {
    {"NoCommonLine", std::string(kInfo) + kPage + kCharA, false, {"'common'"}},
    {"LineHeightNotANumber",
     std::string(kInfo) + "common lineHeight=sixty base=48\n" + kPage + kCharA,
     false,
     {"line 2", "lineHeight", "sixty"}},
    {"LineHeightZero",
     std::string(kInfo) + "common lineHeight=0 base=48\n" + kPage + kCharA,
     false,
     {"line 2", "lineHeight"}},
    {"MissingBaseFallsBackToLineHeight",
     std::string(kInfo) + "common lineHeight=60\n" + kPage + kCharA,
     true,
     {"line 2", "base"}},
    {"PageImageMissing",
     std::string(kInfo) + kCommon + "page id=0 file=\"nothere.png\"\n" + kCharA,
     false,
     {"line 3", "fonts/nothere.png"}},
    {"PageWithoutFile", std::string(kInfo) + kCommon + "page id=0\n" + kCharA, false, {"line 3", "'file'"}},
    {"UnterminatedQuote",
     std::string(kInfo) + kCommon + "page id=0 file=\"test_0.png\n" + kCharA,
     false,
     {"line 3", "quote"}},
    {"CharWithBadNumber",
     kGood + "char id=98 x=2A y=0 width=20 height=40 xoffset=2 yoffset=8 xadvance=24 page=0\n",
     true,
     {"line 5", "'x'", "2A"},
     U'b'},
    {"CharWithoutAdvance",
     kGood + "char id=98 x=24 y=0 width=20 height=40 xoffset=2 yoffset=8 page=0\n",
     true,
     {"line 5", "xadvance"},
     U'b'},
    {"CharWithFractionalPosition",
     kGood + "char id=98 x=24.5 y=0 width=20 height=40 xoffset=2 yoffset=8 xadvance=24\n",
     true,
     {"line 5", "'x'", "whole number"},
     U'b'},
    {"CharOutsideItsPage",
     kGood + "char id=98 x=250 y=0 width=20 height=40 xoffset=2 yoffset=8 xadvance=24 page=0\n",
     true,
     {"line 5", "outside"},
     U'b'},
    {"CharOnUndeclaredPage",
     kGood + "char id=98 x=24 y=0 width=20 height=40 xoffset=2 yoffset=8 xadvance=24 page=3\n",
     true,
     {"line 5", "page 3"},
     U'b'},
    {"CodePointOutOfRange",
     kGood + "char id=1114112 x=24 y=0 width=20 height=40 xoffset=2 yoffset=8 xadvance=24\n",
     true,
     {"line 5", "'id'"}},
    {"BareWordInLine",
     kGood + "char id=98 oops x=24 y=0 width=20 height=40 xoffset=2 yoffset=8 xadvance=24\n",
     true,
     {"line 5", "oops"},
     U'b'},
    {"KerningWithBadAmount", kGood + "kerning first=97 second=97 amount=far\n", true, {"line 5", "amount"}},
    {"NoCharacters", std::string(kInfo) + kCommon + kPage, false, {"'char'"}},
    {"EmptyFile", "", false, {"empty"}},
    {"BinaryFile", std::string("BMF\x03\x01\x17\0\0\0", 9), false, {"binary"}},
    {"XmlFile", "<?xml version=\"1.0\"?>\n<font><info size=\"60\"/></font>\n", false, {"XML"}},
};

// The case name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedFontTest, ::testing::ValuesIn(kMalformedCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
