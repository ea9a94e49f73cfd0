#include "tools/fontgen/drawn_glyphs.h"

#include "tools/artkit/canvas.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace fontgen {

std::optional<GlyphBitmap> drawnGlyph(char32_t code, int pixelSize) {
    const bool outline = code == U'♡';
    if (code != U'♡' && code != U'♥' && code != U'❤') {
        return std::nullopt;
    }
    // A heart about as wide as a kana, sitting where the face's ideographs
    // sit: its middle 0.38 em above the baseline.
    const int side = static_cast<int>(std::lround(pixelSize * 0.84));
    artkit::Canvas canvas(side, side);
    const double stroke = pixelSize * 0.075;
    const double room = outline ? side - 2 * stroke : side - 2.0;
    // The heart path is about 0.83 of its size wide and 0.76 high, its middle
    // 0.1 of its size below the point it is drawn at.
    const double size = room / 0.83;
    canvas.heart(side / 2.0, side / 2.0 - size * 0.1, size);
    if (outline) {
        canvas.stroke(artkit::palette::kWhite, stroke);
    } else {
        canvas.fill(artkit::palette::kWhite);
    }
    cairo_surface_t* surface = canvas.surface();
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);

    GlyphBitmap g;
    g.code = code;
    g.width = side;
    g.height = side;
    g.advance = pixelSize;
    g.left = (pixelSize - side) / 2;
    g.top = static_cast<int>(std::lround(pixelSize * 0.38 + side / 2.0));
    g.coverage.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // ARGB32 in native order: alpha is the top byte of each pixel.
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, sizeof pixel);
            g.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(side) +
                       static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(pixel >> 24);
        }
    }
    return g;
}

}  // namespace fontgen
