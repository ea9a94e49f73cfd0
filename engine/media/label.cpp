/*
 * Turns UTF-8 text into letter records with glyph sprites and places them in aligned, optionally
 * wrapped lines. Changing the text or font runs rebuild(), which recreates letters_ and ends in
 * layout(); wrap width, alignment and line height run layout() alone. layout() splits the letters
 * at line breaks and hands each paragraph to layoutParagraph(), which stores a line and pen per
 * letter, while closeLine() adds one width per line to lineWidths_. Sprites are positioned only
 * after that, because alignment needs the widest line. Colour takes a separate path through
 * giveColor(), from both setColor() and draw().
 */
#include "engine/media/label.h"

#include "engine/core/log.h"
#include "engine/media/bitmap_font.h"
#include "engine/media/font_cache.h"
#include "engine/media/sprite.h"

#include <utf8.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace engine {

namespace {

constexpr char32_t kLineBreak = U'\n';
constexpr char32_t kSpace = U' ';
// Float sums of advances may land a hair past a width they exactly fill.
constexpr float kWidthSlack = 0.01f;

// The result is valid UTF-8 on both paths, which rebuild() depends on when it decodes without
// checks; wasValid only tells the caller whether to log.
std::string repairedUtf8(std::string_view text, bool& wasValid) {
    wasValid = utf8::is_valid(text.begin(), text.end());
    if (wasValid) {
        return std::string(text);
    }
    std::string out;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

}  // namespace

Label::Label() {
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
}

Label::Label(std::shared_ptr<BitmapFont> font, std::string_view text) : Label() {
    font_ = std::move(font);
    setText(text);
}

// The style is stored before setText() so that the letters are built and laid out once, with font,
// wrap width and alignment already in place. Going through the setters instead would run a layout
// for several of them.
std::unique_ptr<Label> Label::create(FontCache& fonts, std::string_view text, const LabelStyle& style) {
    auto label = std::make_unique<Label>();
    label->font_ = fonts.get(style.font);
    label->wrapWidth_ = std::max(0.0f, style.wrapWidth);
    label->align_ = style.align;
    label->lineHeight_ = std::max(0.0f, style.lineHeight);
    label->Node::setColor(style.color);
    label->setAnchor(style.anchor);
    label->fontSize_ = style.size;
    label->applyScale();
    label->setText(text);
    return label;
}

void Label::describe(Value& out) const {
    out.set("text", Value(text_));
}

// ---- settings -------------------------------------------------------------------

void Label::setText(std::string_view text) {
    bool valid = true;
    text_ = repairedUtf8(text, valid);
    if (!valid) {
        log::print("Label: the text \"{}\" is not valid UTF-8; bad bytes show as U+FFFD", text_);
    }
    rebuild();
}

void Label::setFont(std::shared_ptr<BitmapFont> font) {
    font_ = std::move(font);
    applyScale();
    rebuild();
}

void Label::setFontSize(float size) {
    fontSize_ = std::max(0.0f, size);
    applyScale();
}

// A drawn size of 30 with a font of size 60 gives scale 0.5. With a positive size but no usable
// font there is nothing to divide by, so the scale stays as it was until setFont() calls this
// again.
void Label::applyScale() {
    if (fontSize_ > 0 && font_ && font_->size() > 0) {
        setScale(fontSize_ / font_->size());
    } else if (fontSize_ <= 0) {
        setScale(1);
    }
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = std::max(0.0f, width);
    layout();
}

void Label::setAlignment(TextAlign align) {
    align_ = align;
    layout();
}

void Label::setLineHeight(float height) {
    lineHeight_ = std::max(0.0f, height);
    layout();
}

// With neither an explicit height nor a font this is 0, so layout() gives the label no height and
// stacks all lines at one level.
float Label::lineHeight() const {
    if (lineHeight_ > 0) {
        return lineHeight_;
    }
    return font_ ? font_->lineHeight() : 0;
}

void Label::setColor(Color3 color) {
    Node::setColor(color);
    giveColor(color);
}

// ---- letters ----------------------------------------------------------------------

bool Label::isOwnPart(const Node& child) const {
    for (const Letter& l : letters_) {
        if (l.sprite == &child) {
            return true;
        }
    }
    return false;
}

Sprite* Label::letter(std::size_t index) const {
    return index < letters_.size() ? letters_[index].sprite : nullptr;
}

int Label::letterLine(std::size_t index) const {
    return index < letters_.size() ? letters_[index].line : -1;
}

void Label::rebuild() {
    // The children have to go before letters_ is cleared, since its pointers are what tells glyph
    // sprites from other children.
    for (const Letter& l : letters_) {
        if (l.sprite != nullptr) {
            removeChild(l.sprite);
        }
    }
    letters_.clear();

    auto it = text_.begin();
    while (it != text_.end()) {
        Letter l;
        // The unchecked decoder steps over one whole code point without testing for the end; it
        // relies on text_ holding the valid UTF-8 that setText() stored.
        l.code = static_cast<char32_t>(utf8::unchecked::next(it));
        if (font_ && l.code != kLineBreak) {
            l.glyph = font_->glyph(l.code);
            if (l.glyph == nullptr && !reportedMissing_) {
                // Once per label: a whole scenario line of a missing script
                // would otherwise log every letter.
                reportedMissing_ = true;
                log::print("Label: font \"{}\" has no character U+{:04X} (in \"{}\"); it is left out",
                           font_->name(), static_cast<std::uint32_t>(l.code), text_);
            }
        }
        letters_.push_back(l);
    }

    const Color3 color = this->color();
    for (Letter& l : letters_) {
        if (l.glyph == nullptr || !l.glyph->hasImage()) {
            continue;
        }
        std::shared_ptr<Texture> page = font_->page(l.glyph->page);
        auto sprite = Node::make<Sprite>(std::move(page), l.glyph->rect);
        sprite->setColor(color);
        // Must match the colour just set on the sprite, or the next giveColor() would take the
        // letter for one recoloured by game code.
        l.given = color;
        l.sprite = addChild(std::move(sprite));
    }
    layout();
}

void Label::giveColor(Color3 color) {
    for (Letter& l : letters_) {
        if (l.sprite == nullptr || l.ownColor) {
            continue;
        }
        // This test has to precede the write below, which would otherwise replace a colour set by
        // game code. ownColor then stays set until rebuild() makes new letters.
        if (l.sprite->color() != l.given) {
            l.ownColor = true;
            continue;
        }
        if (l.given != color) {
            l.sprite->setColor(color);
            l.given = color;
        }
    }
}

void Label::draw(Renderer&, const Affine&, float, Color3 color) {
    // `color` includes what ancestors cascade; the letters draw after this
    // call, so they pick it up in the same frame.
    giveColor(color);
}

// ---- layout -------------------------------------------------------------------------

float Label::advanceOf(const Letter& l) const {
    return l.glyph != nullptr ? l.glyph->xAdvance : 0;
}

void Label::closeLine(std::size_t begin, std::size_t end) {
    // Spaces at the end of a wrapped line take no room, so centred and
    // right-aligned lines sit where they look like they should.
    float width = 0;
    for (std::size_t j = end; j > begin; --j) {
        const Letter& l = letters_[j - 1];
        if (l.code != kSpace) {
            width = l.pen + advanceOf(l);
            break;
        }
    }
    // Exactly one width is pushed per line, in order, so the count before the push is the index of
    // the line being closed.
    lineWidths_.push_back(width);
}

namespace {

// Letters a Japanese line never starts with (closing brackets and marks,
// small kana, the long-vowel mark): they hang on the end of the line before,
// as typesetters do, rather than sit alone at the start of the next.
bool mustNotStartLine(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；！？」』）】〉》〕｝ー～…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.!?:;)]}";
    return kClosing.find(c) != std::u32string_view::npos;
}

}  // namespace

float Label::layoutParagraph(std::size_t begin, std::size_t end) {
    const bool wraps = wrapWidth_ > 0;
    const bool atSpaces = wraps && std::any_of(letters_.begin() + static_cast<std::ptrdiff_t>(begin),
                                               letters_.begin() + static_cast<std::ptrdiff_t>(end),
                                               [](const Letter& l) { return l.code == kSpace; });
    std::size_t lineStart = begin;
    std::size_t lastSpace = end;  // none on this line yet
    const Glyph* previous = nullptr;
    float pen = 0;
    std::size_t i = begin;
    while (i < end) {
        Letter& l = letters_[i];
        const float kern =
            (previous != nullptr && l.glyph != nullptr) ? font_->kerning(previous->id, l.code) : 0;
        const float advance = kern + advanceOf(l);
        // A space never starts an overflow: it ends the line it would spill
        // from; nor does a closing mark. The first letter of a line always
        // stays, however wide.
        if (wraps && i > lineStart && l.code != kSpace && !mustNotStartLine(l.code) &&
            pen + advance > wrapWidth_ + kWidthSlack) {
            // Both choices lie past lineStart, so a break leaves at least one letter on the closed
            // line and the loop keeps moving forward.
            const std::size_t next = (atSpaces && lastSpace != end) ? lastSpace + 1 : i;
            closeLine(lineStart, next);
            lineStart = next;
            lastSpace = end;
            previous = nullptr;
            pen = 0;
            i = next;
            continue;
        }
        l.line = static_cast<int>(lineWidths_.size());
        l.pen = pen + kern;
        pen += advance;
        if (l.glyph != nullptr) {
            previous = l.glyph;
        }
        if (l.code == kSpace) {
            lastSpace = i;
        }
        ++i;
    }
    closeLine(lineStart, end);
    return pen;
}

void Label::layout() {
    lineWidths_.clear();
    const std::size_t n = letters_.size();
    if (n > 0) {
        std::size_t begin = 0;
        while (true) {
            std::size_t end = begin;
            while (end < n && letters_[end].code != kLineBreak) {
                ++end;
            }
            const float pen = layoutParagraph(begin, end);
            if (end == n) {
                break;
            }
            letters_[end].line = static_cast<int>(lineWidths_.size()) - 1;
            letters_[end].pen = pen;
            // A break at the very end still opens an empty last line.
            begin = end + 1;
        }
    }

    float widest = 0;
    for (float w : lineWidths_) {
        widest = std::max(widest, w);
    }
    // A hanging closing mark or a single very wide letter can exceed wrapWidth_; taking the larger
    // value keeps the alignment offsets below from going negative.
    const float width = std::max(wrapWidth_, widest);
    const float step = lineHeight();
    const float height = step * static_cast<float>(lineWidths_.size());
    Node::setContentSize({width, height});

    for (const Letter& l : letters_) {
        if (l.sprite == nullptr) {
            continue;
        }
        const float lineWidth = lineWidths_[static_cast<std::size_t>(l.line)];
        float offset = 0;
        if (align_ == TextAlign::Center) {
            offset = (width - lineWidth) / 2;
        } else if (align_ == TextAlign::Right) {
            offset = width - lineWidth;
        }
        const float left = offset + l.pen + l.glyph->xOffset;
        const float top = height - step * static_cast<float>(l.line) - l.glyph->yOffset;
        const Size size = l.sprite->contentSize();
        const Vec2 anchor = l.sprite->anchor();
        l.sprite->setPosition(left + size.width * anchor.x, top - size.height + size.height * anchor.y);
    }
}

}  // namespace engine
