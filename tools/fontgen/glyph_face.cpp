/*
 * Wraps one FreeType library and one face, and turns characters into coverage images and metrics
 * in whole pixels. A face is usable only after open has selected the Unicode map and the pixel
 * size, since the other methods look characters up through that map and read metrics scaled to
 * that size. FreeType's fractional values go through one rounding helper.
 */
#include "tools/fontgen/glyph_face.h"

#include "engine/core/log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstring>

namespace fontgen {
namespace {

// FreeType's 26.6 fixed point to whole pixels, rounded.
int pixels(long fixed26dot6) {
    // There are 64 units to a pixel: 100 is 1.56 and becomes 2. Halves round away from zero, so 96
    // gives 2 and -96 gives -2.
    return static_cast<int>(std::lround(static_cast<double>(fixed26dot6) / 64.0));
}

}  // namespace

std::unique_ptr<GlyphFace> GlyphFace::open(const std::string& path, int pixelSize) {
    // Owned from the start, so each early return below lets the destructor release whatever was
    // already opened.
    std::unique_ptr<GlyphFace> face(new GlyphFace());
    face->pixelSize_ = pixelSize;
    if (FT_Init_FreeType(&face->library_) != 0) {
        face->library_ = nullptr;
        engine::log::print("fontgen: FreeType could not start");
        return nullptr;
    }
    if (FT_New_Face(face->library_, path.c_str(), 0, &face->face_) != 0) {
        face->face_ = nullptr;
        engine::log::print("fontgen: {}: FreeType cannot open the font (expected a TrueType file)", path);
        return nullptr;
    }
    // A width of 0 tells FreeType to use the same size as the height.
    if (FT_Select_Charmap(face->face_, FT_ENCODING_UNICODE) != 0 ||
        FT_Set_Pixel_Sizes(face->face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        engine::log::print("fontgen: {}: no Unicode character map or no size {}", path, pixelSize);
        return nullptr;
    }
    return face;
}

GlyphFace::~GlyphFace() {
    // The face goes first: FT_Done_FreeType also destroys the faces still open in the library, so
    // the reverse order would release this one twice.
    if (face_ != nullptr) {
        FT_Done_Face(face_);
    }
    if (library_ != nullptr) {
        FT_Done_FreeType(library_);
    }
}

std::string GlyphFace::familyName() const {
    return face_->family_name != nullptr ? face_->family_name : "";
}

int GlyphFace::lineHeight() const {
    return pixels(face_->size->metrics.height);
}

int GlyphFace::ascender() const {
    return pixels(face_->size->metrics.ascender);
}

bool GlyphFace::has(char32_t code) const {
    // Index 0 is the font's "missing glyph", so it means that the character is not mapped.
    return FT_Get_Char_Index(face_, code) != 0;
}

std::optional<GlyphBitmap> GlyphFace::render(char32_t code) {
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return std::nullopt;
    }
    // The slot belongs to the face and is overwritten by the next load, which is why the pixels
    // are copied out below.
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // A glyph without rows, such as a space, has no pixels to convert and is let through whatever
    // its mode.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows != 0) {
        return std::nullopt;
    }
    GlyphBitmap out;
    out.code = code;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.advance = pixels(slot->advance.x);
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        // The pitch may be negative (bottom-up bitmaps) or padded.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        if (bitmap.pitch < 0) {
            // With 3 rows and a pitch of -8, row 0 is read from byte 16 and row 2 from byte 0.
            source = bitmap.buffer + static_cast<std::ptrdiff_t>(out.height - 1 - row) * -bitmap.pitch;
        }
        // Copies only the visible width, so coverage has no padding between its rows.
        std::memcpy(out.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(out.width),
                    source, static_cast<std::size_t>(out.width));
    }
    // If either side is zero, both are set to zero, so an empty image has one form. The advance
    // stays, and a space still moves the pen.
    if (out.width == 0 || out.height == 0) {
        out.width = 0;
        out.height = 0;
        out.coverage.clear();
    }
    return out;
}

bool GlyphFace::hasKerning() const {
    return FT_HAS_KERNING(face_);
}

int GlyphFace::kerning(char32_t first, char32_t second) const {
    FT_Vector delta{0, 0};
    const FT_UInt a = FT_Get_Char_Index(face_, first);
    const FT_UInt b = FT_Get_Char_Index(face_, second);
    // The default mode gives a distance scaled to the current size, in 1/64 pixel: a delta of -128
    // becomes -2 pixels.
    if (a == 0 || b == 0 || FT_Get_Kerning(face_, a, b, FT_KERNING_DEFAULT, &delta) != 0) {
        return 0;
    }
    return pixels(delta.x);
}

}  // namespace fontgen
