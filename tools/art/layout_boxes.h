#pragma once

// Where the widgets of a built layout land on the screen, so a painted
// background can follow the layout (a shelf under each row of cards) rather
// than repeat its numbers.

#include "engine/core/geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace art {

// The screen's height in design units, which are also the pixels of a
// full-screen picture.
constexpr double kScreenHeight = 1136;

// A rectangle of the 640 x 1136 screen in picture pixels: x from the left,
// y down from the top (the way a canvas is painted).
struct ScreenBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The layout file `layout` ("panels/shopPage01.json") of the asset tree at
// `assetDir`, its root's bottom-left corner placed at `rootAt` on the screen
// (design units, y up, as the game places it).
class LayoutBoxes {
public:
    LayoutBoxes(const std::string& assetDir, std::string layout, engine::Vec2 rootAt = {0, 0});
    ~LayoutBoxes();
    LayoutBoxes(const LayoutBoxes&) = delete;
    LayoutBoxes& operator=(const LayoutBoxes&) = delete;

    // The first widget named `name` at any depth, shown as a picture of
    // `size` (the layout names the frame, not its size; a "size" key in the
    // file wins), or nothing, with one log line naming the file and the
    // widget, when the file did not read or holds no such widget. Its
    // ancestors' placement counts: each one needs a "size" unless it is
    // anchored at its bottom-left corner.
    std::optional<ScreenBox> find(const std::string& name, engine::Size size) const;

    // The root's height in design units (its "designSize"), 0 when the file
    // did not read.
    double height() const;

    // Moves the root: for a layout the game hangs from the top of the
    // screen, whose corner depends on height().
    void setRootAt(engine::Vec2 at) { rootAt_ = at; }

private:
    struct Data;
    std::string layout_;
    engine::Vec2 rootAt_;
    std::unique_ptr<Data> data_;
};

}  // namespace art
