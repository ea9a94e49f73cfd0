/*
 * Shrinks pictures to thumbnails and lays these out with captions in a grid, filled row by row.
 * composeContactSheet works in two passes: it measures first, since all cells share the size set
 * by the largest thumbnail and the longest wrapped caption, then draws. Both passes must call
 * wrapCaption with the same letter limit, or captions would outgrow the height kept for them.
 */
#include "game/atlas/contact_sheet.h"

#include "game/atlas/caption_font.h"

#include <algorithm>
#include <cassert>

namespace glowup::atlas {
namespace {

constexpr std::uint8_t kPageGrey = 224;
constexpr std::array<std::uint8_t, 3> kCaptionColour{32, 32, 32};
constexpr std::uint8_t kFrameGrey = 96;

// Copies whole rows without clipping, so the picture must lie fully inside the page.
void blit(RgbImage& page, const RgbImage& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(picture.at(0, y), static_cast<std::size_t>(picture.width) * 3, page.at(left, top + y));
    }
}

// A one-pixel frame just outside the picture, so white screens keep their
// edges on the grey page.
void frame(RgbImage& page, int left, int top, int width, int height) {
    const auto dot = [&page](int x, int y) {
        if (x >= 0 && y >= 0 && x < page.width && y < page.height) {
            std::uint8_t* p = page.at(x, y);
            p[0] = p[1] = p[2] = kFrameGrey;
        }
    };
    // The horizontal lines take in the corners, so the vertical ones below cover just the
    // picture's own height.
    for (int x = left - 1; x <= left + width; ++x) {
        dot(x, top - 1);
        dot(x, top + height);
    }
    for (int y = top; y < top + height; ++y) {
        dot(left - 1, y);
        dot(left + width, y);
    }
}

}  // namespace

// Averages each factor x factor block into one pixel. Leftover columns and rows at the right and
// bottom are dropped: a width of 10 at factor 4 gives 2 pixels from the first 8.
RgbImage shrink(const RgbImage& image, int factor) {
    assert(factor >= 1);
    RgbImage out(image.width / factor, image.height / factor);
    const int area = factor * factor;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                const std::uint8_t* row = image.at(x * factor, y * factor + dy);
                // dx counts bytes, not pixels, so dx % 3 is the colour channel.
                for (int dx = 0; dx < factor * 3; ++dx) {
                    sum[dx % 3] += row[dx];
                }
            }
            std::uint8_t* p = out.at(x, y);
            for (int c = 0; c < 3; ++c) {
                // Adding half the area rounds to nearest: at factor 2 a sum of 10 gives (10 + 2) /
                // 4 = 3.
                p[c] = static_cast<std::uint8_t>((sum[c] + area / 2) / area);
            }
        }
    }
    return out;
}

// Breaks after underscores where it can and keeps them, so the lines joined give the name again.
// With 14 letters "tutorial_step_07_home" becomes "tutorial_step_" and "07_home". An empty name
// gives no lines.
std::vector<std::string> wrapCaption(std::string_view name, int maxLetters) {
    assert(maxLetters >= 1);
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < name.size()) {
        // The next piece: up to and with the next '_'.
        const std::size_t underscore = name.find('_', at);
        const std::size_t end = underscore == std::string_view::npos ? name.size() : underscore + 1;
        std::string_view piece = name.substr(at, end - at);
        at = end;
        if (line.size() + piece.size() <= static_cast<std::size_t>(maxLetters)) {
            line += piece;
            continue;
        }
        if (!line.empty()) {
            lines.push_back(std::move(line));
            // A moved-from string has no guaranteed content, so it is emptied before reuse.
            line.clear();
        }
        // A piece longer than a whole line is cut hard; its rest, at least one letter, starts the
        // next line and may still be joined by the following piece.
        while (piece.size() > static_cast<std::size_t>(maxLetters)) {
            lines.emplace_back(piece.substr(0, static_cast<std::size_t>(maxLetters)));
            piece.remove_prefix(static_cast<std::size_t>(maxLetters));
        }
        line = piece;
    }
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

RgbImage composeContactSheet(const std::vector<SheetEntry>& entries, const SheetLayout& layout) {
    assert(layout.columns >= 1 && layout.captionScale >= 1);
    int thumbWidth = 0;
    int thumbHeight = 0;
    for (const SheetEntry& entry : entries) {
        thumbWidth = std::max(thumbWidth, entry.thumbnail.width);
        thumbHeight = std::max(thumbHeight, entry.thumbnail.height);
    }
    const int cellWidth = thumbWidth + 2 * layout.margin;
    // For thumbnails 160 wide, margin 8 and scale 1, the cell is 176 wide and holds (176 - 8) / 6
    // = 28 letters. The floor of 1 meets wrapCaption's precondition in very narrow cells.
    const int letters =
        std::max(1, (cellWidth - layout.margin) / (caption_font::kAdvance * layout.captionScale));
    const int lineHeight = caption_font::kGlyphHeight * layout.captionScale + layout.captionLineGap;
    std::size_t captionLines = 1;
    for (const SheetEntry& entry : entries) {
        captionLines = std::max(captionLines, wrapCaption(entry.name, letters).size());
    }
    const int cellHeight =
        thumbHeight + layout.margin + static_cast<int>(captionLines) * lineHeight + layout.margin;
    const int count = static_cast<int>(entries.size());
    // Fewer entries than columns narrow the page. At least one column remains with no entries,
    // which keeps the divisions below from dividing by zero.
    const int columns = std::min(layout.columns, std::max(1, count));
    // Rounds up: 7 entries in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;

    RgbImage page(columns * cellWidth + layout.margin, rows * cellHeight + layout.margin, kPageGrey);
    for (int i = 0; i < count; ++i) {
        const SheetEntry& entry = entries[static_cast<std::size_t>(i)];
        // The page is one margin wider than its columns; half of it goes to the left of the first
        // cell and the rest to the right of the last.
        const int cellLeft = layout.margin / 2 + (i % columns) * cellWidth;
        const int cellTop = layout.margin + (i / columns) * cellHeight;
        const int left = cellLeft + (cellWidth - entry.thumbnail.width) / 2;
        // An empty thumbnail is skipped, frame included, but its caption is still drawn.
        if (entry.thumbnail.width > 0 && entry.thumbnail.height > 0) {
            blit(page, entry.thumbnail, left, cellTop);
            frame(page, left, cellTop, entry.thumbnail.width, entry.thumbnail.height);
        }
        // Measured from the tallest thumbnail, so captions in a row start level under pictures of
        // different heights.
        int y = cellTop + thumbHeight + layout.margin;
        for (const std::string& line : wrapCaption(entry.name, letters)) {
            const int width = caption_font::widthOf(static_cast<int>(line.size()), layout.captionScale);
            caption_font::draw(page, cellLeft + (cellWidth - width) / 2, y, line, layout.captionScale,
                               kCaptionColour);
            y += lineHeight;
        }
    }
    return page;
}

}  // namespace glowup::atlas
