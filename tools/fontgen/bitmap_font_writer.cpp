/*
 * Renders a set of characters into PNG pages and writes the text description that gives each
 * glyph's place, offsets, advance and kerning. Glyphs are gathered first, packed into a Layout,
 * copied onto one canvas per page and saved; the description is then built from the same Layout,
 * so pictures and numbers agree. The Layout only points at the glyphs, so their vector must not
 * change once it is packed. Characters without a glyph are listed or counted in the report and do
 * not make the run fail; a failed write does.
 */
#include "tools/fontgen/bitmap_font_writer.h"

#include "engine/core/log.h"
#include "tools/artkit/canvas.h"
#include "tools/fontgen/drawn_glyphs.h"
#include "tools/fontgen/glyph_face.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace fontgen {
namespace {

// A glyph's place on a page; x and y are the top left of its padded image.
struct Placed {
    // Points into the vector given to pack, which has to outlive the layout.
    const GlyphBitmap* glyph = nullptr;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;  // padded; 0 for a glyph without pixels
    int height = 0;
};

struct Layout {
    std::vector<Placed> placed;
    int pages = 0;
    int width = 0;
    std::vector<int> heights;  // per page
};

int roundUp(int value, int step) {
    // Meant for values of zero or more: 13 with a step of 8 gives 20 / 8 * 8 = 16, and 16 stays
    // 16.
    return (value + step - 1) / step * step;
}

// Shelf packing, tallest first: the glyphs of one face at one size are all
// about the same height, so shelves waste little.
Layout pack(const std::vector<GlyphBitmap>& glyphs) {
    std::vector<const GlyphBitmap*> order;
    long area = 0;
    for (const GlyphBitmap& g : glyphs) {
        order.push_back(&g);
        if (g.width > 0) {
            area += static_cast<long>(g.width + 2 * kGlyphPadding + kGlyphSpacing) *
                    (g.height + 2 * kGlyphPadding + kGlyphSpacing);
        }
    }
    // Equal heights fall back to the character code, so the same glyphs get the same places
    // whatever order they came in.
    std::stable_sort(order.begin(), order.end(), [](const GlyphBitmap* a, const GlyphBitmap* b) {
        return a->height != b->height ? a->height > b->height : a->code < b->code;
    });

    Layout layout;
    // The narrowest power of two whose square holds everything (with slack for
    // shelf ends), so a small font gets a small page.
    layout.width = 128;
    // An area of 50000 becomes 60000 with the slack; 128 squared is 16384 and 256 squared is
    // 65536, so the width is 256. Once the width reaches the limit, what does not fit goes to
    // further pages.
    while (layout.width < kMaxPageSide && static_cast<long>(layout.width) * layout.width < area * 6 / 5) {
        layout.width *= 2;
    }
    int page = 0;
    int x = kGlyphSpacing;
    int y = kGlyphSpacing;
    int shelf = 0;
    // Page 0 exists even when no glyph has pixels, so the caller can take the maximum of the
    // heights.
    layout.heights.push_back(0);
    for (const GlyphBitmap* g : order) {
        Placed p;
        p.glyph = g;
        // A glyph without pixels, such as a space, takes no room but still needs an entry to carry
        // its advance.
        if (g->width == 0) {
            layout.placed.push_back(p);
            continue;
        }
        p.width = g->width + 2 * kGlyphPadding;
        p.height = g->height + 2 * kGlyphPadding;
        // Starting a new shelf moves y, so this test has to come before the page test. The first
        // glyph on a shelf is its tallest, so a later one on the same shelf cannot run off the
        // page bottom.
        if (x + p.width + kGlyphSpacing > layout.width) {
            x = kGlyphSpacing;
            y += shelf + kGlyphSpacing;
            shelf = 0;
        }
        if (y + p.height + kGlyphSpacing > kMaxPageSide) {
            ++page;
            layout.heights.push_back(0);
            x = kGlyphSpacing;
            y = kGlyphSpacing;
            shelf = 0;
        }
        p.page = page;
        p.x = x;
        p.y = y;
        x += p.width + kGlyphSpacing;
        shelf = std::max(shelf, p.height);
        layout.heights[static_cast<std::size_t>(page)] =
            std::max(layout.heights[static_cast<std::size_t>(page)], y + p.height + kGlyphSpacing);
        layout.placed.push_back(p);
    }
    layout.pages = page + 1;
    for (int& h : layout.heights) {
        // A page without visible glyphs still has height 0 here and becomes 8 high; a height of
        // 301 becomes 304.
        h = std::min(kMaxPageSide, std::max(8, roundUp(h, 8)));
    }
    return layout;
}

// White at the glyph's coverage, premultiplied as cairo stores it; the PNG
// comes out as white with straight alpha.
void blit(artkit::Canvas& page, const Placed& p) {
    cairo_surface_t* surface = page.surface();
    // Cairo must finish its own drawing before the pixels are touched directly, and must be told
    // afterwards that they changed, which is what the call at the end does.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const GlyphBitmap& g = *p.glyph;
    for (int row = 0; row < g.height; ++row) {
        // The stride counts bytes, so the row is found before the cast turns steps into whole
        // pixels. Starting past the padding leaves an untouched border around the glyph.
        auto* out = reinterpret_cast<std::uint32_t*>(
                        data + static_cast<std::ptrdiff_t>(p.y + kGlyphPadding + row) * stride) +
                    p.x + kGlyphPadding;
        const std::uint8_t* in = g.coverage.data() + static_cast<std::size_t>(row) * g.width;
        for (int col = 0; col < g.width; ++col) {
            const std::uint32_t a = in[col];
            // Premultiplied white has all four channels equal to the alpha: coverage 128 is stored
            // as 0x80808080.
            out[col] = (a << 24) | (a << 16) | (a << 8) | a;
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Japanese text is not kerned between ideographs; only Latin letters, kana and
// symbols are looked up, which keeps the pair scan small.
bool kernable(char32_t c) {
    // The ranges dropped hold the ideographs: U+6F22 is left out, while the kana U+3042 lies below
    // the first range and stays.
    return !(c >= 0x3400 && c <= 0x9fff) && !(c >= 0xf900 && c <= 0xfaff) && !(c >= 0x20000);
}

}  // namespace

FontReport writeBitmapFont(GlyphFace& face, const std::string& outDir, const FontRequest& request) {
    FontReport report;
    std::vector<GlyphBitmap> glyphs;
    for (char32_t code : request.wanted) {
        // The drawn glyph is a fallback both for a character the face lacks and for one it has but
        // fails to render.
        std::optional<GlyphBitmap> g = face.has(code) ? face.render(code) : std::nullopt;
        if (!g) {
            g = drawnGlyph(code, face.pixelSize());
            if (g) {
                report.drawn.push_back(code);
            }
        }
        if (g) {
            glyphs.push_back(std::move(*g));
        } else if (request.required.contains(code)) {
            // Required characters are listed one by one; others are only counted.
            report.missingRequired.push_back(code);
        } else {
            ++report.missingBase;
        }
    }
    // Data letters outside the base sets that the face lacks are reported too.
    for (char32_t code : request.required) {
        if (!request.wanted.contains(code)) {
            report.missingRequired.push_back(code);
        }
    }
    // Two loops feed this list, so it needs sorting to come out in code order.
    std::sort(report.missingRequired.begin(), report.missingRequired.end());

    const Layout layout = pack(glyphs);
    report.glyphs = static_cast<int>(glyphs.size());
    report.pages = layout.pages;
    report.pageWidth = layout.width;
    report.pageHeight = *std::max_element(layout.heights.begin(), layout.heights.end());

    const std::filesystem::path fntPath = std::filesystem::path(outDir) / request.assetName;
    const std::string stem = fntPath.stem().string();
    const auto pageName = [&](int page) { return fmt::format("{}_{}.png", stem, page); };

    bool ok = true;
    std::vector<artkit::Canvas> pages;
    for (int i = 0; i < layout.pages; ++i) {
        pages.emplace_back(layout.width, layout.heights[static_cast<std::size_t>(i)]);
    }
    for (const Placed& p : layout.placed) {
        if (p.width > 0) {
            blit(pages[static_cast<std::size_t>(p.page)], p);
        }
    }
    for (int i = 0; i < layout.pages; ++i) {
        // The save stands before ok in the condition, so one failed page does not keep the later
        // ones from being written.
        ok = pages[static_cast<std::size_t>(i)].save((fntPath.parent_path() / pageName(i)).string()) && ok;
    }
    // A run with fewer pages than the last one leaves no orphan pages behind.
    for (int i = layout.pages;; ++i) {
        // Page numbers have no gaps, so the first file that cannot be removed ends the search.
        // With 2 pages now and 4 before, pages 2 and 3 go and the loop stops at 4.
        std::error_code ignored;
        if (!std::filesystem::remove(fntPath.parent_path() / pageName(i), ignored)) {
            break;
        }
    }

    const int base = face.ascender();
    std::string text;
    text += fmt::format(
        "info face=\"{}\" size={} bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
        "padding={},{},{},{} spacing={},{}\n",
        face.familyName(), face.pixelSize(), kGlyphPadding, kGlyphPadding, kGlyphPadding, kGlyphPadding,
        kGlyphSpacing, kGlyphSpacing);
    text += fmt::format("common lineHeight={} base={} scaleW={} scaleH={} pages={} packed=0\n",
                        face.lineHeight(), base, layout.width, report.pageHeight, layout.pages);
    for (int i = 0; i < layout.pages; ++i) {
        text += fmt::format("page id={} file=\"{}\"\n", i, pageName(i));
    }
    // The layout is in packing order, tallest first; the description lists characters by code.
    std::vector<Placed> byCode = layout.placed;
    std::sort(byCode.begin(), byCode.end(),
              [](const Placed& a, const Placed& b) { return a.glyph->code < b.glyph->code; });
    text += fmt::format("chars count={}\n", byCode.size());
    for (const Placed& p : byCode) {
        const GlyphBitmap& g = *p.glyph;
        // Offsets lead to the padded image, not to the ink, so the padding is taken off both. If
        // base were 40, top 30 and the padding 2, the ink would start 10 below the top of the line
        // and yoffset would be 8.
        const int xOffset = p.width > 0 ? g.left - kGlyphPadding : 0;
        const int yOffset = p.width > 0 ? base - g.top - kGlyphPadding : 0;
        text += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page={} chnl=15\n",
            static_cast<std::uint32_t>(g.code), p.x, p.y, p.width, p.height, xOffset, yOffset, g.advance,
            p.page);
    }

    // Lines are collected apart because their count has to be written before them. Both orders of
    // a pair are asked for, since kerning depends on which comes first, so 200 characters mean
    // 40000 lookups; only nonzero amounts are kept.
    std::string kerningLines;
    if (face.hasKerning()) {
        std::vector<char32_t> kerned;
        for (const GlyphBitmap& g : glyphs) {
            if (kernable(g.code)) {
                kerned.push_back(g.code);
            }
        }
        for (char32_t first : kerned) {
            for (char32_t second : kerned) {
                if (const int amount = face.kerning(first, second); amount != 0) {
                    kerningLines += fmt::format("kerning first={} second={} amount={}\n",
                                                static_cast<std::uint32_t>(first),
                                                static_cast<std::uint32_t>(second), amount);
                    ++report.kernings;
                }
            }
        }
    }
    if (report.kernings > 0) {
        text += fmt::format("kernings count={}\n", report.kernings);
        text += kerningLines;
    }

    std::error_code ignored;
    std::filesystem::create_directories(fntPath.parent_path(), ignored);
    std::ofstream out(fntPath, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // Tested after close, so that an error in flushing the last buffered text is noticed as well
    // as a failed open.
    if (!out) {
        engine::log::print("fontgen: cannot write {}", fntPath.string());
        ok = false;
    }
    report.ok = ok;
    return report;
}

}  // namespace fontgen
