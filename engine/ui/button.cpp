/*
 * Picks, sizes and draws one of three pictures from the widget's state. Names go through
 * loadTextures, which resolves them to frames and passes those to setLooks; code that already has
 * frames calls setLooks directly. Each draw asks currentLook again, so a change of enabled, bright
 * or highlighted state needs no further call.
 */
#include "engine/ui/button.h"

#include "engine/core/log.h"
#include "engine/media/sprite_frame.h"
#include "engine/media/sprite_frame_cache.h"

namespace engine::ui {

const char* lookName(Button::Look look) {
    switch (look) {
        case Button::Look::Normal:
            return "normal";
        case Button::Look::Pressed:
            return "pressed";
        case Button::Look::Disabled:
            return "disabled";
    }
    return "?";
}

Button::Button() {
    setAnchor({0.5f, 0.5f});
    setTouchEnabled(true);
}

Button::Button(SpriteFrameCache& frames, std::string_view normal, std::string_view pressed,
               std::string_view disabled)
    : Button() {
    // Set before loadTextures, since resolve finds names through it.
    frames_ = &frames;
    loadTextures(normal, pressed, disabled);
}

Button::~Button() = default;

void Button::describe(Value& out) const {
    Widget::describe(out);
    out.set("bright", bright_);
    out.set("look", lookName(currentLook()));
    out.set("normal", names_[0]);
}

std::shared_ptr<const SpriteFrame> Button::resolve(std::string_view picture, const char* look) {
    if (picture.empty()) {
        return nullptr;
    }
    std::shared_ptr<const SpriteFrame> frame = frames_ != nullptr ? frames_->frameOrImage(picture) : nullptr;
    if (!frame) {
        log::print("{}: button \"{}\": no sprite frame or image file \"{}\" for the {} look", logOrigin(this),
                   name(), picture, look);
    }
    return frame;
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setLooks(resolve(normal, "normal"), resolve(pressed, "pressed"), resolve(disabled, "disabled"));
    // Written after setLooks, which fills these from the frames: the names asked for win, so
    // describe shows a requested name even when it found no frame.
    names_[0] = std::string(normal);
    names_[1] = std::string(pressed);
    names_[2] = std::string(disabled);
}

void Button::setLooks(std::shared_ptr<const SpriteFrame> normal, std::shared_ptr<const SpriteFrame> pressed,
                      std::shared_ptr<const SpriteFrame> disabled) {
    // The names are read before the moves below empty the pointers.
    names_[0] = normal ? normal->name : std::string();
    names_[1] = pressed ? pressed->name : std::string();
    names_[2] = disabled ? disabled->name : std::string();
    normal_.setFrame(std::move(normal));
    pressed_.setFrame(std::move(pressed));
    disabled_.setFrame(std::move(disabled));
    // Calls the Node version because this class's own override would set sizeSet_ and freeze the
    // size. Loading an 80x30 picture and later a 100x40 one leaves the button at 100x40, unless
    // setContentSize was called.
    if (!sizeSet_) {
        Node::setContentSize(normal_.naturalSize());
    }
}

void Button::setNineSlice(bool on, Rect capInsets) {
    normal_.setNineSlice(on, capInsets);
    pressed_.setNineSlice(on, capInsets);
    disabled_.setNineSlice(on, capInsets);
}

void Button::setContentSize(Size size) {
    sizeSet_ = true;
    Node::setContentSize(size);
}

Button::Look Button::currentLook() const {
    // Tested before the highlight, so a button that is not bright shows no pressed look while it
    // is touched.
    if (!isEnabled() || !bright_) {
        return disabled_.frame() ? Look::Disabled : Look::Normal;
    }
    if (isHighlighted()) {
        return pressed_.frame() ? Look::Pressed : Look::Normal;
    }
    return Look::Normal;
}

void Button::draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) {
    // currentLook names the pressed or disabled look only when it has a frame, so just the normal
    // picture can be empty here, and then nothing is drawn.
    FramePicture* picture = &normal_;
    switch (currentLook()) {
        case Look::Normal:
            break;
        case Look::Pressed:
            picture = &pressed_;
            break;
        case Look::Disabled:
            picture = &disabled_;
            break;
    }
    picture->draw(renderer, world, contentSize(), opacity, color, flippedX(), flippedY());
}

}  // namespace engine::ui
