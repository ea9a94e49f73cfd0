#pragma once

#include "tools/artkit/color.h"
#include "tools/artkit/text_run.h"

#include <string>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace artkit {

enum class Align { Left, Center, Right };

struct TextStyle {
    double size = 30;  // pixels, the font's em
    Rgba color = palette::kInk;
    Align align = Align::Center;
    // An outline drawn under the letters (0: none), for captions on pictures.
    double outline = 0;
    Rgba outlineColor = palette::kWhite;
    // How the letters are spaced; an Even run is aligned on its ink.
    Spacing spacing = Spacing::Font;
    double gap = kEvenGap;  // ems between inks, for Even spacing
};

// A transparent ARGB picture to draw on with cairo (y down, pixels), with
// shortcuts for what the art uses most. `cr()` gives the full cairo API.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    void setColor(const Rgba& c);
    // Path helpers (they start a new path).
    void roundedRect(double x, double y, double w, double h, double radius);
    void ellipse(double cx, double cy, double rx, double ry);
    void heart(double cx, double cy, double size);
    void star(double cx, double cy, double outer, double inner, int points = 5);
    // Paint the current path.
    void fill(const Rgba& c, bool keepPath = false);
    void stroke(const Rgba& c, double width, bool keepPath = false);
    // A vertical gradient over the current path, top colour to bottom colour.
    void fillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1, bool keepPath = false);

    // One line of UTF-8 text in the game's font. (x, baselineY) is the start,
    // centre or end of the line depending on the alignment.
    void text(const std::string& utf8, double x, double baselineY, const TextStyle& style);
    // Text centred in a box, vertically too; lines split at '\n'.
    void textInBox(const std::string& utf8, double x, double y, double w, double h, const TextStyle& style);
    // The advance width of a line at a size.
    double textWidth(const std::string& utf8, double size) const;
    // The width `text` gives the line in `style`: its advance, or its ink for
    // Even spacing.
    double textWidth(const std::string& utf8, const TextStyle& style) const;

    // Draws another canvas with its top left at (x, y), scaled.
    void paint(const Canvas& other, double x, double y, double scale = 1.0, double alpha = 1.0);

    // Writes PNG, or JPEG when the name ends in .jpg (quality 0..100). Makes
    // missing folders. False, with a message on stderr, on failure.
    bool save(const std::string& path, int jpegQuality = 88) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace artkit
