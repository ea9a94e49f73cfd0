// The heroine is one girl in every picture: the share cards, the gallery's
// stills and the ending stills of the built asset tree show the figure her
// armature is cut from, in the costume each picture names. Each picture is
// held against the figure painted afresh at the place the picture says, and
// against the other costumes, so a second painter or one recoloured dress
// shows at once.

#include "engine/core/plist.h"
#include "engine/core/value.h"
#include "tools/art/dialogs_share.h"
#include "tools/art/heroine_figure.h"
#include "tools/art/heroine_look.h"
#include "tools/art/screens_parts.h"
#include "tools/art/screens_stills.h"
#include "tools/artkit/canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// A built picture's pixels (JPEG or PNG), flattened to RGB.
class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == nullptr) {
            return;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba == nullptr) {
            return;
        }
        w_ = rgba->w;
        h_ = rgba->h;
        pixels_.resize(static_cast<std::size_t>(w_ * h_) * 4);
        for (int y = 0; y < h_; ++y) {
            std::memcpy(
                &pixels_[static_cast<std::size_t>(y * w_) * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(w_) * 4);
        }
        SDL_FreeSurface(rgba);
    }
    // The frame (x, y, w, h) of a sheet's picture.
    Picture(const Picture& sheet, int x, int y, int w, int h) : w_(w), h_(h) {
        pixels_.resize(static_cast<std::size_t>(w * h) * 4);
        for (int row = 0; row < h; ++row) {
            std::memcpy(&pixels_[static_cast<std::size_t>(row * w) * 4],
                        &sheet.pixels_[static_cast<std::size_t>((y + row) * sheet.w_ + x) * 4],
                        static_cast<std::size_t>(w) * 4);
        }
    }
    bool ok() const { return w_ > 0; }
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb at(int x, int y) const {
        const std::uint8_t* p = &pixels_[static_cast<std::size_t>(y * w_ + x) * 4];
        return {double(p[0]), double(p[1]), double(p[2])};
    }

private:
    int w_ = 0;
    int h_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// The figure alone, painted where a picture places her, and read back.
class Figure {
public:
    Figure(int w, int h, int costume, const art::heroine::Placement& at) : canvas_(w, h) {
        art::heroine::paintHeroine(canvas_, costume, at);
        cairo_surface_flush(canvas_.surface());
    }
    // Fully covered by her, and so are the four pixels around (away from her
    // soft edges, where the picture's own background shows through).
    bool solid(int x, int y) const {
        for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int px = x + dx;
            const int py = y + dy;
            if (px < 0 || py < 0 || px >= canvas_.width() || py >= canvas_.height() ||
                (pixel(px, py) >> 24) != 255) {
                return false;
            }
        }
        return true;
    }
    Rgb at(int x, int y) const {
        const std::uint32_t p = pixel(x, y);
        return {double((p >> 16) & 255), double((p >> 8) & 255), double(p & 255)};
    }

private:
    std::uint32_t pixel(int x, int y) const {
        std::uint32_t p = 0;
        const unsigned char* row =
            cairo_image_surface_get_data(canvas_.surface()) +
            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(canvas_.surface());
        std::memcpy(&p, row + x * 4, sizeof p);
        return p;
    }
    artkit::Canvas canvas_;
};

double distance(const Rgb& a, const Rgb& b) {
    return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3;
}

// The mean distance between the picture and a figure over the rows [y0, y1)
// where `mask` is solid.
double meanDistance(const Picture& picture, const Figure& figure, const Figure& mask, int y0, int y1,
                    int margin = 0) {
    double sum = 0;
    int count = 0;
    for (int y = std::max(margin, y0); y < std::min(picture.height() - margin, y1); ++y) {
        for (int x = margin; x < picture.width() - margin; ++x) {
            if (mask.solid(x, y)) {
                sum += distance(picture.at(x, y), figure.at(x, y));
                ++count;
            }
        }
    }
    return count == 0 ? 1e9 : sum / count;
}

std::string asset(const std::string& name) {
    return std::string(GLOWUP_TEST_ASSETS) + "/" + name;
}

std::string cardName(int id) {
    return id > 10 ? fmt::format("share/shareimg_ed{}.jpg", id - 10)
                   : fmt::format("share/shareimg_{:02d}.jpg", id);
}

// Picture rows of her body below the neck (figure height 180 of 300) and of
// her head above the mouth (200), for a placement.
int neckRow(const art::heroine::Placement& at) {
    return static_cast<int>(at.footY - at.height * 180 / art::heroine::kFigureHeight);
}
int browRow(const art::heroine::Placement& at) {
    return static_cast<int>(at.footY - at.height * 200 / art::heroine::kFigureHeight);
}

// A JPEG keeps a flat figure within a few steps of its colours.
constexpr double kSameFigure = 9;
// Another costume's clothes differ by far more than that.
constexpr double kOtherOutfit = 20;

TEST(HeroinePicturesTest, EachShareCardShowsHerInItsOwnCostume) {
    constexpr int kCard = 600;
    std::vector<std::unique_ptr<Figure>> figures;
    for (int id = 1; id <= 13; ++id) {
        figures.push_back(std::make_unique<Figure>(kCard, kCard, id, art::dlg::shareCardFigure(id)));
    }
    for (int id = 1; id <= 13; ++id) {
        const Picture card(asset(cardName(id)));
        ASSERT_TRUE(card.ok()) << cardName(id);
        const art::heroine::Placement at = art::dlg::shareCardFigure(id);
        const Figure& own = *figures[static_cast<std::size_t>(id - 1)];
        EXPECT_LT(meanDistance(card, own, own, 0, kCard), kSameFigure) << cardName(id);
        for (int other = 1; other <= 13; ++other) {
            if (other != id) {
                const Figure& theirs = *figures[static_cast<std::size_t>(other - 1)];
                EXPECT_GT(meanDistance(card, theirs, own, neckRow(at), kCard), kOtherOutfit)
                    << cardName(id) << " looks like costume " << other;
            }
        }
    }
}

TEST(HeroinePicturesTest, StillsShowHerHeadAndHairAsHerArmatureDrawsThem) {
    struct Case {
        int illustration;
        std::string file;
        int height;
    };
    std::vector<Case> cases;
    for (int n = 1; n <= 10; ++n) {
        cases.push_back({n, fmt::format("share/imgcomic_{:02d}.jpg", n), 1136});
    }
    // The three ending stills (idol, actress, bride) at the story's size.
    for (int n = 11; n <= 13; ++n) {
        cases.push_back({n, fmt::format("panels/ed{:02d}.jpg", n - 10), 860});
    }
    for (const Case& c : cases) {
        const Picture still(asset(c.file));
        ASSERT_TRUE(still.ok()) << c.file;
        const art::heroine::Placement at = art::screens::stillFigure(c.illustration, c.height);
        const Figure figure(still.width(), still.height(), c.illustration, at);
        // Her head, which nothing in a still stands in front of.
        EXPECT_LT(meanDistance(still, figure, figure, 0, browRow(at)), kSameFigure) << c.file;
        // And her hair there is the colour of her look's hair.
        const artkit::Rgba hair = art::heroine::lookOf(c.illustration).hair;
        const Rgb expected{hair.r * 255, hair.g * 255, hair.b * 255};
        int hairPixels = 0;
        for (int y = 0; y < browRow(at); ++y) {
            for (int x = 0; x < still.width(); ++x) {
                if (figure.solid(x, y) && distance(still.at(x, y), expected) < 24) {
                    ++hairPixels;
                }
            }
        }
        EXPECT_GT(hairPixels, 2000) << c.file;
    }
}

TEST(HeroinePicturesTest, GalleryStoryEntriesShowHerAsHerArmatureDrawsHer) {
    const engine::PlistReadResult sheet = engine::readPlistFile(asset("panels/gallery.plist"));
    ASSERT_TRUE(sheet.ok) << sheet.error;
    const Picture picture(asset("panels/gallery.png"));
    ASSERT_TRUE(picture.ok());
    std::vector<std::pair<int, std::string>> entries = {{-1, "story_op.png"}, {0, "story_tutorial.png"}};
    for (int n = 1; n <= 13; ++n) {
        entries.emplace_back(n, fmt::format("story_{:02d}.png", n));
    }
    for (const auto& [entry, name] : entries) {
        const engine::Value& frame = sheet.value["frames"][name];
        ASSERT_TRUE(frame.isMap()) << name;
        const Picture thumb(picture, frame["x"].asInt(), frame["y"].asInt(), frame["w"].asInt(),
                            frame["h"].asInt());
        const int costume = std::max(entry, 0);
        const Figure figure(thumb.width(), thumb.height(), costume, art::screens::storyEntryFigure(entry));
        // Inside the entry's white rim, every pixel she covers is hers.
        EXPECT_LT(meanDistance(thumb, figure, figure, 0, thumb.height(), 6), kSameFigure) << name;
        const artkit::Rgba hair = art::heroine::lookOf(costume).hair;
        const Rgb expected{hair.r * 255, hair.g * 255, hair.b * 255};
        int hairPixels = 0;
        for (int y = 6; y < thumb.height() - 6; ++y) {
            for (int x = 6; x < thumb.width() - 6; ++x) {
                hairPixels += figure.solid(x, y) && distance(thumb.at(x, y), expected) < 24 ? 1 : 0;
            }
        }
        EXPECT_GT(hairPixels, 400) << name;
    }
}

}  // namespace
