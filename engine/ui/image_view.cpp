/*
 * Shows one sprite frame inside a widget and keeps the widget's content size in step with it.
 * Choosing a picture by name or by frame ends in setFrame, which hands the frame to picture_ and
 * adopts its natural size until setContentSize is called. draw passes the current content size on,
 * so picture_ does the stretching.
 */
#include "engine/ui/image_view.h"

#include "engine/core/log.h"
#include "engine/media/sprite_frame.h"
#include "engine/media/sprite_frame_cache.h"

namespace engine::ui {

ImageView::ImageView() {
    setAnchor({0.5f, 0.5f});
}

ImageView::ImageView(SpriteFrameCache& frames, std::string_view picture) : ImageView() {
    frames_ = &frames;
    loadTexture(picture);
}

ImageView::ImageView(std::shared_ptr<const SpriteFrame> frame) : ImageView() {
    setFrame(std::move(frame));
}

ImageView::~ImageView() = default;

void ImageView::describe(Value& out) const {
    Widget::describe(out);
    out.set("picture", pictureName_);
}

void ImageView::loadTexture(std::string_view picture) {
    pictureName_ = std::string(picture);
    if (picture.empty()) {
        setFrame(nullptr);
        return;
    }
    std::shared_ptr<const SpriteFrame> frame;
    if (frames_ != nullptr) {
        frame = frames_->frameOrImage(picture);
    }
    if (!frame) {
        log::print("{}: image \"{}\": no sprite frame or image file \"{}\"; it shows nothing",
                   logOrigin(this), name(), picture);
    }
    setFrame(std::move(frame));
    // setFrame has just replaced the name with the frame's own, or cleared it, so the requested
    // name is put back.
    pictureName_ = std::string(picture);
}

void ImageView::setFrame(std::shared_ptr<const SpriteFrame> frame) {
    pictureName_ = frame ? frame->name : std::string();
    picture_.setFrame(std::move(frame));
    if (!sizeSet_) {
        // The qualified call bypasses the override, which would set sizeSet_ and stop later
        // pictures from resizing the view.
        Node::setContentSize(picture_.naturalSize());
    }
}

void ImageView::setNineSlice(bool on, Rect capInsets) {
    picture_.setNineSlice(on, capInsets);
}

void ImageView::setContentSize(Size size) {
    sizeSet_ = true;
    Node::setContentSize(size);
}

void ImageView::draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) {
    picture_.draw(renderer, world, contentSize(), opacity, color, flippedX(), flippedY());
}

}  // namespace engine::ui
