#pragma once

#include "engine/media/label_style.h"
#include "engine/scene/node.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BitmapFont;
class FontCache;
class Sprite;
struct Glyph;

// Text in a bitmap font, laid out into lines, one glyph sprite per letter.
//
// Units: wrap width, line height and the content size are font units (the
// label's own space); the label's scale turns them into design units, and
// setFontSize() picks that scale from the font's size.
//
// Letters are the code points of the text; a "\n" is a letter too. Each letter
// whose glyph has pixels gets a Sprite child that game code may hide, recolour
// or animate (a typewriter hides them all and shows one per tick). A letter
// without pixels (a line break, a space, a character the font lacks) has no
// sprite.
//
// Colour: the label's colour is given to every letter; a colour that game
// code set on a letter itself stays that letter's colour, whatever the label's
// colour does later (it is not multiplied). Leave colour cascading off on a
// label. Opacity does cascade: the label's opacity fades every letter.
//
// Changing the text or the font makes new sprites (the old ones are removed
// like any removed node: destroyed at the end of the frame). Changing the wrap
// width, alignment or line height only moves the existing sprites. Either way
// the content size is up to date when the setter returns.
class Label : public Node {
public:
    // Anchored at its centre, like a sprite.
    Label();
    Label(std::shared_ptr<BitmapFont> font, std::string_view text);
    // A label in `style`, its font looked up in `fonts`. A missing font gives
    // a label with letters and no sprites (the cache logs the file); never null.
    static std::unique_ptr<Label> create(FontCache& fonts, std::string_view text, const LabelStyle& style);

    const char* kind() const override { return "Label"; }
    void describe(Value& out) const override;

    // UTF-8; an invalid sequence is logged and shown as U+FFFD.
    void setText(std::string_view text);
    const std::string& text() const { return text_; }

    void setFont(std::shared_ptr<BitmapFont> font);
    const std::shared_ptr<BitmapFont>& font() const { return font_; }

    // Draws the text at `size` design units: scale = size / the font's size.
    // Kept across setFont(); 0 goes back to scale 1. Other scale changes
    // (setScale, scale actions) are the caller's.
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }

    // Lines longer than `width` break at a space when the line has spaces,
    // else between any two letters (Japanese has no spaces). 0: no wrapping.
    // With a wrap width the label is that wide.
    void setWrapWidth(float width);
    float wrapWidth() const { return wrapWidth_; }

    void setAlignment(TextAlign align);
    TextAlign alignment() const { return align_; }

    // Distance between line tops; 0 uses the font's line height.
    void setLineHeight(float height);
    // The line height in use.
    float lineHeight() const;

    // Hides Node::setColor so that letters take the colour at once; a colour
    // set through a Node pointer (a tint action) reaches them when drawn.
    void setColor(Color3 color);

    // Letters of the text, a line break included.
    std::size_t letterCount() const { return letters_.size(); }
    // The glyph sprite of letter `index` (a child of this label), or null for
    // a letter without one or an index out of range. Valid until the text or
    // the font changes.
    Sprite* letter(std::size_t index) const;
    // The line (0 at the top) that letter `index` is on; -1 out of range. A
    // line break is on the line it ends.
    int letterLine(std::size_t index) const;
    int lineCount() const { return static_cast<int>(lineWidths_.size()); }

    bool isOwnPart(const Node& child) const override;

protected:
    void draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) override;

private:
    struct Letter {
        char32_t code = 0;
        const Glyph* glyph = nullptr;
        Sprite* sprite = nullptr;
        // Pen position within its line, before the glyph's own offset.
        float pen = 0;
        int line = 0;
        // The colour this label last gave the sprite; a sprite whose colour
        // differs was recoloured by game code and keeps its own from then on.
        Color3 given;
        bool ownColor = false;
    };

    void rebuild();
    void layout();
    float layoutParagraph(std::size_t begin, std::size_t end);
    void closeLine(std::size_t begin, std::size_t end);
    float advanceOf(const Letter& letter) const;
    void applyScale();
    void giveColor(Color3 color);

    std::string text_;
    std::shared_ptr<BitmapFont> font_;
    float fontSize_ = 0;
    float wrapWidth_ = 0;
    TextAlign align_ = TextAlign::Left;
    float lineHeight_ = 0;
    std::vector<Letter> letters_;
    std::vector<float> lineWidths_;
    bool reportedMissing_ = false;
};

}  // namespace engine
