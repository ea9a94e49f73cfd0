#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace fontgen {

// One character rendered by FreeType: an 8-bit coverage image (anti-aliased,
// rows top to bottom) and its metrics, all in whole pixels at the face's size.
struct GlyphBitmap {
    char32_t code = 0;
    int width = 0;
    int height = 0;
    // From the pen to the image's left edge.
    int left = 0;
    // From the baseline up to the image's top edge.
    int top = 0;
    int advance = 0;
    std::vector<std::uint8_t> coverage;  // width * height
};

// A TrueType face opened at one pixel size. Not copyable; single-threaded
// (FreeType faces are not shared between threads).
class GlyphFace {
public:
    // Null, with a log line naming the file, when FreeType cannot open it.
    static std::unique_ptr<GlyphFace> open(const std::string& path, int pixelSize);
    ~GlyphFace();
    GlyphFace(const GlyphFace&) = delete;
    GlyphFace& operator=(const GlyphFace&) = delete;

    int pixelSize() const { return pixelSize_; }
    // The family name the face reports ("MotoyaLMaru").
    std::string familyName() const;
    // Distance between baselines and from the line's top to the baseline,
    // from the face's own metrics.
    int lineHeight() const;
    int ascender() const;

    bool has(char32_t code) const;
    // The rendered character; nullopt when the face lacks it or FreeType fails.
    std::optional<GlyphBitmap> render(char32_t code);

    bool hasKerning() const;
    // Pixels to add between `first` and `second` (usually negative), 0 for
    // none.
    int kerning(char32_t first, char32_t second) const;

private:
    GlyphFace() = default;

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    int pixelSize_ = 0;
};

}  // namespace fontgen
