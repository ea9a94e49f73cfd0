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

// A pressable picture with three looks: normal, pressed (while a touch that
// began on it is over it) and disabled (while it is disabled or not bright).
// A missing pressed or disabled look shows the normal one.
//
// Touches: a button takes a touch when it is enabled, touch enabled and
// visible in the tree, at any opacity (a fully transparent button is a hit
// area). It reports Began, Moved, then Ended when the finger is lifted over
// it, or Cancelled when it is lifted elsewhere. Not bright (setBright(false))
// only changes the look: the button still takes touches.
//
// The content size is the normal look's size unless a size is set; the looks
// are stretched (or nine-sliced) to it. Anchored at its centre.
class Button : public Widget {
public:
    static constexpr const char* kKind = "Button";

    Button();
    // `frames` resolves look names (sheet frames, else image files) and must
    // outlive the button. Empty names mean no such look.
    explicit Button(SpriteFrameCache& frames, std::string_view normal = {}, std::string_view pressed = {},
                    std::string_view disabled = {});
    ~Button() override;

    const char* kind() const override { return kKind; }
    void describe(Value& out) const override;

    // Swaps all three looks at once; a name that resolves to nothing logs and
    // leaves that look empty.
    void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled);
    void setLooks(std::shared_ptr<const SpriteFrame> normal, std::shared_ptr<const SpriteFrame> pressed,
                  std::shared_ptr<const SpriteFrame> disabled);
    void setFrameCache(SpriteFrameCache* frames) { frames_ = frames; }

    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }

    // Draws the looks as nine-slices with these insets (pixels of the picture,
    // top-left origin, y down; empty means a third of each side).
    void setNineSlice(bool on, Rect capInsets = {});

    // A size set here (or by the layout) sticks across loadTextures.
    void setContentSize(Size size) override;

    enum class Look { Normal, Pressed, Disabled };
    // The look drawn now (after the fallbacks to normal).
    Look currentLook() const;

protected:
    void draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) override;

private:
    std::shared_ptr<const SpriteFrame> resolve(std::string_view picture, const char* look);

    SpriteFrameCache* frames_ = nullptr;
    FramePicture normal_;
    FramePicture pressed_;
    FramePicture disabled_;
    std::string names_[3];
    bool bright_ = true;
    bool sizeSet_ = false;
};

const char* lookName(Button::Look look);

}  // namespace engine::ui
