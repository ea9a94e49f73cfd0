/*
 * Holds one line of text, edits it at its end and draws it through a single label that also serves
 * for the placeholder. A tap starts the input service, which feeds typeText, deleteBackward and
 * pressReturn; these act only while editing_ is set. Player edits go through changeText, which
 * tells the delegate, while setText and setMaxLength change the text silently. Text from outside
 * is made valid UTF-8 before it is stored, and the unchecked code point walks rely on that.
 */
#include "engine/ui/edit_box.h"

#include "engine/backend/renderer.h"
#include "engine/core/log.h"
#include "engine/media/font_cache.h"
#include "engine/media/label.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/ui/text_input.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine::ui {

void EditBoxDelegate::editingDidBegin(EditBox&) {}
void EditBoxDelegate::editingDidEnd(EditBox&) {}
void EditBoxDelegate::textChanged(EditBox&, const std::string&) {}
void EditBoxDelegate::returned(EditBox&) {}

namespace {

// The first `letters` code points of valid UTF-8 (all of it for <= 0).
std::string firstLetters(const std::string& text, int letters) {
    if (letters <= 0) {
        return text;
    }
    // Steps over whole code points, so a cut never splits a multi-byte letter: two letters of
    // "héllo" are "hé", three bytes.
    auto it = text.begin();
    for (int i = 0; i < letters && it != text.end(); ++i) {
        utf8::unchecked::next(it);
    }
    return std::string(text.begin(), it);
}

// Valid UTF-8 for `text`, logging where it came from when it was not.
std::string validUtf8(std::string_view text, const EditBox& box, const char* what) {
    if (utf8::is_valid(text.begin(), text.end())) {
        return std::string(text);
    }
    log::print("{}: edit box \"{}\": {} is not valid UTF-8; bad bytes become U+FFFD", Widget::logOrigin(&box),
               box.name(), what);
    std::string out;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

}  // namespace

EditBox::EditBox() : label_(std::make_unique<Label>()) {
    setAnchor({0.5f, 0.5f});
    setTouchEnabled(true);
    label_->setAnchor({0, 0.5f});
    refreshLabel();
}

EditBox::EditBox(Size size, std::shared_ptr<const SpriteFrame> background) : EditBox() {
    setContentSize(size);
    setBackground(std::move(background));
}

EditBox::~EditBox() {
    // The service was started with a reference to this box, so it is stopped before the box goes
    // away.
    dropEditing();
}

std::unique_ptr<EditBox> EditBox::create(Size size, const EditBoxStyle& style, FontCache& fonts,
                                         SpriteFrameCache& frames) {
    auto box = std::make_unique<EditBox>(size);
    if (!style.font.empty()) {
        std::shared_ptr<BitmapFont> font = fonts.get(style.font);
        if (!font) {
            log::print("ui: edit box: no font \"{}\"; the text shows no letters", style.font);
        }
        box->setFont(std::move(font), style.fontSize);
    }
    if (!style.background.empty()) {
        std::shared_ptr<const SpriteFrame> frame = frames.frameOrImage(style.background);
        if (!frame) {
            log::print("ui: edit box: no sprite frame or image file \"{}\" for the background",
                       style.background);
        }
        box->setBackground(std::move(frame), style.capInsets);
    }
    // These fields are assigned without refreshing the label; setPlaceholder at the end does that
    // and so applies the colours. It has to stay after them.
    box->textColor_ = style.textColor;
    box->placeholderColor_ = style.placeholderColor;
    box->maxLength_ = std::max(0, style.maxLength);
    box->margins_ = style.margins;
    box->backgroundOpacity_ = style.backgroundOpacity;
    box->returnKey_ = style.returnKey;
    box->setPlaceholder(style.placeholder);
    return box;
}

void EditBox::describe(Value& out) const {
    Widget::describe(out);
    out.set("text", text_);
    out.set("placeholder", placeholder_);
    out.set("editing", editing_);
}

// ---- text ---------------------------------------------------------------------------

int EditBox::length() const {
    // Counts code points, the unit maxLength_ limits, so an accent stored as a separate combining
    // mark counts as a letter of its own.
    return static_cast<int>(utf8::unchecked::distance(text_.begin(), text_.end()));
}

void EditBox::setText(std::string_view utf8) {
    text_ = firstLetters(validUtf8(utf8, *this, "the text set"), maxLength_);
    refreshLabel();
}

void EditBox::setMaxLength(int letters) {
    // A negative limit becomes 0, no limit. Lowering the limit cuts the present text, and raising
    // it later does not bring the letters back.
    maxLength_ = std::max(0, letters);
    text_ = firstLetters(text_, maxLength_);
    refreshLabel();
}

void EditBox::setPlaceholder(std::string_view utf8) {
    placeholder_ = validUtf8(utf8, *this, "the placeholder");
    refreshLabel();
}

void EditBox::setPlaceholderColor(Color3 color) {
    placeholderColor_ = color;
    refreshLabel();
}

void EditBox::setFont(std::shared_ptr<BitmapFont> font, float size) {
    label_->setFont(std::move(font));
    label_->setFontSize(size);
    refreshLabel();
}

void EditBox::setFontSize(float size) {
    label_->setFontSize(size);
}

void EditBox::setFontColor(Color3 color) {
    textColor_ = color;
    refreshLabel();
}

void EditBox::setMargins(float horizontal, float vertical) {
    margins_ = {horizontal, vertical};
}

void EditBox::setBackground(std::shared_ptr<const SpriteFrame> frame, Rect capInsets) {
    background_.setFrame(std::move(frame));
    background_.setNineSlice(true, capInsets);
}

// Has to run after a change to the text, the placeholder or either colour, since the label keeps
// its own copy of what it shows. When only a colour changed, the label's text is not set again.
void EditBox::refreshLabel() {
    const bool placeholder = text_.empty();
    const std::string& shown = placeholder ? placeholder_ : text_;
    if (label_->text() != shown) {
        label_->setText(shown);
    }
    label_->setColor(placeholder ? placeholderColor_ : textColor_);
}

void EditBox::changeText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    refreshLabel();
    if (delegate_ != nullptr) {
        // The delegate gets a copy because its hook may call setText, which would change text_
        // while the hook still reads its argument.
        const std::string copy = text_;
        delegate_->textChanged(*this, copy);
    }
}

// ---- editing ------------------------------------------------------------------------

void EditBox::beginEditing() {
    if (editing_) {
        return;
    }
    if (input_ == nullptr) {
        if (!warnedNoInput_) {
            warnedNoInput_ = true;
            log::print("{}: edit box \"{}\" was tapped but has no text input service; it cannot be edited",
                       logOrigin(this), name());
        }
        return;
    }
    // The service may end another box first, whose delegate then hears of it.
    input_->start(*this);
    // Set once start has returned, so anything fed to the box during that call is ignored.
    editing_ = true;
    if (delegate_ != nullptr) {
        delegate_->editingDidBegin(*this);
    }
}

void EditBox::endEditing() {
    if (!editing_) {
        return;
    }
    // Cleared before the calls below, so a nested endEditing returns at once and the delegate
    // hears of the end once. The hook may also start editing again.
    editing_ = false;
    if (input_ != nullptr) {
        input_->stop();
    }
    if (delegate_ != nullptr) {
        delegate_->editingDidEnd(*this);
    }
}

void EditBox::dropEditing() {
    if (editing_) {
        editing_ = false;
        if (input_ != nullptr) {
            input_->stop();
        }
    }
}

void EditBox::typeText(std::string_view utf8) {
    if (!editing_) {
        return;
    }
    const std::string typed = validUtf8(utf8, *this, "typed text");
    // Letters gather in a copy that is stored once, so one call gives at most one textChanged,
    // however many letters it brings.
    std::string text = text_;
    int letters = length();
    for (auto it = typed.begin(); it != typed.end();) {
        auto start = it;
        const std::uint32_t code = utf8::unchecked::next(it);
        // One line only, and no control characters from the keyboard.
        if (code < 0x20 || code == 0x7F) {
            continue;
        }
        // With maxLength_ 5 and "abc" in the box, typing "d", a line break and "ef" gives "abcde":
        // the break is skipped uncounted, d and e bring the count to 5, and f ends the loop.
        if (maxLength_ > 0 && letters >= maxLength_) {
            break;
        }
        text.append(start, it);
        ++letters;
    }
    changeText(std::move(text));
}

void EditBox::deleteBackward() {
    if (!editing_ || text_.empty()) {
        return;
    }
    // Steps back over a whole code point: "aé" is three bytes and becomes "a". The empty check
    // above keeps this from stepping before the start.
    auto end = text_.end();
    utf8::unchecked::prior(end);
    changeText(std::string(text_.begin(), end));
}

void EditBox::pressReturn() {
    if (!editing_) {
        return;
    }
    endEditing();
    // The editingDidEnd hook has run by now and may have cleared the delegate, so the pointer is
    // tested afresh.
    if (delegate_ != nullptr) {
        delegate_->returned(*this);
    }
}

void EditBox::onTouchEnded(const Touch&) {
    beginEditing();
}

void EditBox::onExit() {
    dropEditing();
    Widget::onExit();
}

// ---- drawing ------------------------------------------------------------------------

void EditBox::draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) {
    const Size size = contentSize();
    // The two opacities multiply: 0.5 for the node and 128 for the background draw it at about
    // 0.25. The text uses the node's alone, so it still shows over a fully transparent background.
    background_.draw(renderer, world, size, opacity * static_cast<float>(backgroundOpacity_) / 255.0f, color,
                     false, false);
    if (opacity <= 0) {
        return;
    }
    // Clip the text to the box inside its margins; the clip is axis-aligned.
    const Vec2 a = world.apply({margins_.x, margins_.y});
    // A mirrored parent can swap the two corners, so the clip takes the smaller coordinates and
    // absolute differences. A 200x40 box with margins 10 and 5, drawn unscaled, clips to 180x30.
    const Vec2 b = world.apply({size.width - margins_.x, size.height - margins_.y});
    renderer.pushClip(
        {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}});
    label_->setPosition(margins_.x, size.height / 2);
    label_->visit(renderer, world, opacity, color);
    renderer.popClip();
}

}  // namespace engine::ui
