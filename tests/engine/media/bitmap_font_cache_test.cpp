/*
 * Checks through the load counter and the log that a font cache reads each file once, failed reads
 * included, and shares the loaded font with its holders.
 */
#include "engine/media/bitmap_font.h"
#include "engine/media/font_cache.h"

#include "support/log_lines.h"
#include "tests/engine/media/bitmap_font_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using FontCacheTest = fontfixture::FontFixture;

TEST_F(FontCacheTest, ReadsEachFileOnceAndSharesTheFont) {
    engine::FontCache fonts(textures);
    const auto first = fonts.get(fontfixture::kTestFont);
    ASSERT_TRUE(first);
    EXPECT_EQ(fonts.get(fontfixture::kTestFont), first);
    EXPECT_EQ(fonts.filesLoaded(), 1);
    EXPECT_TRUE(textures.contains("fonts/test_0.png"));

    // `first` still holds the font, so removal ends only the cache's own entry; the next get reads
    // the file again and takes the counter to 2.
    fonts.remove(fontfixture::kTestFont);
    EXPECT_FALSE(fonts.contains(fontfixture::kTestFont));
    EXPECT_EQ(first->lineHeight(), 60) << "a removed font lives on in its holders";
    EXPECT_NE(fonts.get(fontfixture::kTestFont), nullptr);
    EXPECT_EQ(fonts.filesLoaded(), 2);
}

TEST_F(FontCacheTest, MissingFontIsReportedOnceNotOnEveryCall) {
    testsupport::LogLines log;
    engine::FontCache fonts(textures);
    EXPECT_EQ(fonts.get("fonts/none.fnt"), nullptr);
    EXPECT_EQ(fonts.get("fonts/none.fnt"), nullptr);
    // A failed read counts as a load, so 1 after two calls shows that the failure itself is
    // remembered.
    EXPECT_EQ(fonts.filesLoaded(), 1);
    EXPECT_EQ(
        std::count_if(log.lines.begin(), log.lines.end(),
                      [](const std::string& l) { return l.find("fonts/none.fnt") != std::string::npos; }),
        1)
        << log.text();
}

}  // namespace
