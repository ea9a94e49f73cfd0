// The contact sheet: names broken into caption lines that read back as the
// name, thumbnails as block means, and a grid where each picture sits over
// its own caption. A small sheet is kept in the showcase folder to look at.

#include "game/atlas/contact_sheet.h"
#include "game/atlas/caption_font.h"
#include "support/showcase.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using glowup::atlas::RgbImage;
using glowup::atlas::SheetEntry;
using glowup::atlas::SheetLayout;

// A name, the most letters a caption line may hold, and the lines expected from it; an empty name
// gives no lines at all, not one empty line.
struct WrapCase {
    const char* name;
    int maxLetters;
    std::vector<std::string> lines;
};

TEST(ContactSheetTest, CaptionsBreakAfterUnderscoresAndReadBackAsTheName) {
    // With 16 letters a line, "tutorial_step_" takes 14 and the next piece "04_" would make 17, so
    // the break falls before it. With 12, "dialog_" and "reward_" would make 14 together, so each
    // gets its own line.
    const WrapCase cases[] = {
        {"splash", 16, {"splash"}},
        {"home_chapter_03", 16, {"home_chapter_03"}},
        {"tutorial_step_04_shop", 16, {"tutorial_step_", "04_shop"}},
        {"dialog_reward_wrong_keyword", 12, {"dialog_", "reward_", "wrong_", "keyword"}},
        // A piece longer than a line is cut where the line ends.
        {"contactsheetpicture_x", 8, {"contacts", "heetpict", "ure_x"}},
        {"", 8, {}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = glowup::atlas::wrapCaption(c.name, c.maxLetters);
        EXPECT_EQ(lines, c.lines);
        // Joined without a separator the lines must give the name again, so wrapping may neither
        // drop an underscore nor add a hyphen.
        EXPECT_EQ(std::accumulate(lines.begin(), lines.end(), std::string()), c.name);
        for (const std::string& line : lines) {
            EXPECT_LE(static_cast<int>(line.size()), c.maxLetters);
        }
    }
}

TEST(ContactSheetTest, AThumbnailPixelIsTheMeanOfItsBlock) {
    // Five columns by four rows, shrunk by 2, leave 5 / 2 = 2 columns and 2 rows.
    RgbImage image(5, 4);
    // The left 2 x 2 block: 0, 100, 200, 255 in red; the right edge column
    // (x 4) does not fill a block and is left out.
    const int reds[4] = {0, 100, 200, 255};
    for (int i = 0; i < 4; ++i) {
        // Fills the block row by row: i = 0 to 3 lands on (0, 0), (1, 0), (0, 1) and (1, 1).
        image.at(i % 2, i / 2)[0] = static_cast<std::uint8_t>(reds[i]);
    }
    image.at(4, 0)[0] = 255;
    const RgbImage small = glowup::atlas::shrink(image, 2);
    ASSERT_EQ(small.width, 2);
    ASSERT_EQ(small.height, 2);
    // Adding 2, half the divisor, rounds to nearest: 557 / 4 gives 139, where 555 / 4 would be cut
    // down to 138.
    EXPECT_EQ(small.at(0, 0)[0], 139);  // (555 + 2) / 4
    EXPECT_EQ(small.at(1, 0)[0], 0);
    EXPECT_EQ(small.at(0, 1)[0], 0);
}

// A thumbnail of one colour.
RgbImage tile(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.at(x, y);
            p[0] = r, p[1] = g, p[2] = b;
        }
    }
    return image;
}

// The right and bottom bounds are exclusive. Only red is read, so the green and blue tiles, whose
// red is 0, would count as dark too; the areas passed in must keep clear of the thumbnails.
bool hasDarkDot(const RgbImage& page, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (page.at(x, y)[0] < 64) {
                return true;
            }
        }
    }
    return false;
}

TEST(ContactSheetTest, EachPictureSitsInItsCellOverItsCaption) {
    const std::vector<SheetEntry> entries{
        {"splash", tile(80, 70, 250, 0, 0)},
        {"home_chapter_03", tile(80, 70, 0, 250, 0)},
        {"tutorial_step_04_shop", tile(80, 70, 0, 0, 250)},
        {"dialog_settings", tile(80, 70, 250, 250, 0)},
    };
    const SheetLayout layout{.columns = 3, .margin = 10, .captionScale = 1, .captionLineGap = 2};
    const RgbImage page = glowup::atlas::composeContactSheet(entries, layout);
    const int cellWidth = 80 + 2 * 10;
    // The room for letters is the cell less one margin, 100 - 10 = 90 pixels, divided by the
    // advance of one letter.
    const int letters = (cellWidth - 10) / glowup::atlas::caption_font::kAdvance;
    const int lineHeight = glowup::atlas::caption_font::kGlyphHeight + 2;
    // The longest caption takes two lines: "tutorial_step_" and "04_shop".
    ASSERT_EQ(glowup::atlas::wrapCaption("tutorial_step_04_shop", letters).size(), 2u);
    // The thumbnail, a margin, two caption lines and another margin. Two lines are reckoned for
    // every cell, even under one-line captions, so that the rows stay aligned.
    const int cellHeight = 70 + 10 + 2 * lineHeight + 10;
    // Four entries in three columns make two rows, and the page is 3 * 100 + 10 = 310 pixels wide.
    ASSERT_EQ(page.width, 3 * cellWidth + 10);
    ASSERT_EQ(page.height, 2 * cellHeight + 10);

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(entries[static_cast<std::size_t>(i)].name);
        // Cells start half a margin from the left edge. The fourth entry, i = 3, falls in column 0
        // of row 1, so its left is 5 and its top is 10 + cellHeight.
        const int cellLeft = 5 + (i % 3) * cellWidth;
        const int cellTop = 10 + (i / 3) * cellHeight;
        // Half the cell's width and half of the 70 rows down is well inside the thumbnail, away
        // from its edges.
        const std::uint8_t* middle = page.at(cellLeft + cellWidth / 2, cellTop + 35);
        const std::uint8_t* want = entries[static_cast<std::size_t>(i)].thumbnail.at(0, 0);
        EXPECT_EQ(middle[0], want[0]);
        EXPECT_EQ(middle[1], want[1]);
        EXPECT_EQ(middle[2], want[2]);
        const int captionTop = cellTop + 70 + 10;
        EXPECT_TRUE(hasDarkDot(page, cellLeft, captionTop, cellLeft + cellWidth, captionTop + lineHeight));
    }
    // The last row's empty cells stay blank page.
    EXPECT_FALSE(hasDarkDot(page, 5 + cellWidth, 10 + cellHeight, page.width, page.height));
}

// Only the writing of the file is checked; the look of the sheet is left to the eye. The first
// three names run through the letters, the digits and the punctuation.
TEST(ContactSheetTest, ASheetToLookAt) {
    std::vector<SheetEntry> entries;
    const char* names[] = {"abcdefghijklm",
                           "nopqrstuvwxyz",
                           "0123456789_-.",
                           "tutorial_step_04_shop",
                           "dialog_gallery_illustration",
                           "home_chapter_11"};
    std::uint8_t shade = 150;
    for (const char* name : names) {
        entries.push_back({name, tile(160, 284, shade, 200, 230)});
        // Six steps of 15 from 150 end at 240, so the shade does not wrap round.
        shade = static_cast<std::uint8_t>(shade + 15);
    }
    const RgbImage page = glowup::atlas::composeContactSheet(entries, {.columns = 3});
    EXPECT_TRUE(glowup::atlas::writePng(page, testsupport::showcaseFile("atlas_contact_sheet.png")));
}

}  // namespace
