#pragma once

#include "engine/ui/frame_picture.h"
#include "engine/ui/widget.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SpriteFrameCache;
}

namespace engine::ui {

// A picture from a sprite frame or an image file. It fills its content size:
// by default that is the picture's own size; a set size stretches the picture,
// or, as a nine-slice, keeps its corners and stretches the rest. Anchored at
// its centre; not touch enabled unless told.
class ImageView : public Widget {
public:
    static constexpr const char* kKind = "ImageView";

    ImageView();
    // `frames` resolves picture names and must outlive the view (the engine's
    // cache does). An empty name shows nothing.
    ImageView(SpriteFrameCache& frames, std::string_view picture);
    explicit ImageView(std::shared_ptr<const SpriteFrame> frame);
    ~ImageView() override;

    const char* kind() const override { return kKind; }
    void describe(Value& out) const override;

    // A sheet frame of that name, else an image file of that name. A name that
    // is neither logs (with the widget's name and layout) and shows nothing.
    // The content size follows the new picture unless a size was set.
    void loadTexture(std::string_view picture);
    void setFrame(std::shared_ptr<const SpriteFrame> frame);
    void setFrameCache(SpriteFrameCache* frames) { frames_ = frames; }
    const std::string& pictureName() const { return pictureName_; }
    const std::shared_ptr<const SpriteFrame>& frame() const { return picture_.frame(); }

    // Nine-slice drawing with cap insets in pixels of the picture (top-left
    // origin, y down; an empty rect means a third of each side).
    void setNineSlice(bool on, Rect capInsets = {});
    bool isNineSlice() const { return picture_.isNineSlice(); }

    // A size set here (or by the layout) sticks across loadTexture.
    void setContentSize(Size size) override;

protected:
    void draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) override;

private:
    SpriteFrameCache* frames_ = nullptr;
    std::string pictureName_;
    FramePicture picture_;
    bool sizeSet_ = false;
};

}  // namespace engine::ui
