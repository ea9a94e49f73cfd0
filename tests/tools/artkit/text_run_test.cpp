// Lines of text in the game's font: running text keeps the font's advances;
// titles and logos set evenly, by their ink, and centred on what shows.

#include "tools/artkit/text_run.h"
#include "tools/artkit/canvas.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The column spans [first, last] of ink on a canvas, left to right.
std::vector<std::pair<int, int>> inkColumns(const artkit::Canvas& c) {
    cairo_surface_flush(c.surface());
    const unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    std::vector<std::pair<int, int>> spans;
    bool inside = false;
    for (int x = 0; x < c.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < c.height() && !inked; ++y) {
            std::uint32_t p = 0;
            std::memcpy(&p, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, sizeof p);
            inked = (p >> 24) > 40;
        }
        if (inked && !inside) {
            spans.push_back({x, x});
        } else if (inked) {
            spans.back().second = x;
        }
        inside = inked;
    }
    return spans;
}

TEST(TextRunTest, EvenRunsSetEveryLetterTheSameGapFromTheLast) {
    // The splash and share logos, Latin and katakana (a small ッ among full letters).
    for (const auto& [text, size] : {std::pair<std::string, double>{"glowup", 116}, {"グロウアップ", 76}}) {
        const artkit::TextRun run = artkit::layoutRun(text, size, artkit::Spacing::Even);
        ASSERT_GE(run.glyphs.size(), 6u) << text;
        for (std::size_t i = 1; i < run.glyphs.size(); ++i) {
            EXPECT_NEAR(run.glyphs[i].inkLeft - run.glyphs[i - 1].inkRight, artkit::kEvenGap * size, 0.01)
                << text << " letter " << i;
        }
        EXPECT_DOUBLE_EQ(run.advance, run.inkRight);
    }
}

TEST(TextRunTest, FontRunsKeepTheFontsAdvances) {
    // What the canvas measures (cairo's own text extents) is where a running line ends.
    const artkit::Canvas c(10, 10);
    for (const std::string text : {"glowup project", "じみ子の わたしが モテ子になるまで"}) {
        const artkit::TextRun run = artkit::layoutRun(text, 24);
        EXPECT_NEAR(run.advance, c.textWidth(text, 24), 1e-6) << text;
        for (std::size_t i = 1; i < run.glyphs.size(); ++i) {
            EXPECT_GT(run.glyphs[i].x, run.glyphs[i - 1].x) << text;
        }
    }
}

TEST(TextRunTest, AnEvenTitleIsDrawnWithEvenGapsCentredOnItsInk) {
    // A logo drawn as the splash draws it, read back from the pixels.
    constexpr double kSize = 116;
    artkit::Canvas c(640, 200);
    c.text(
        "glowup", 320, 140,
        artkit::TextStyle{.size = kSize, .align = artkit::Align::Center, .spacing = artkit::Spacing::Even});
    const std::vector<std::pair<int, int>> letters = inkColumns(c);
    ASSERT_EQ(letters.size(), 6u);
    for (std::size_t i = 1; i < letters.size(); ++i) {
        const int gap = letters[i].first - letters[i - 1].second - 1;
        EXPECT_NEAR(gap, artkit::kEvenGap * kSize, 2.0) << "before letter " << i;
    }
    EXPECT_NEAR((letters.front().first + letters.back().second + 1) / 2.0, 320, 1.5);
}

}  // namespace
