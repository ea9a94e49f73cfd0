/*
 * Builds labels from the fixture font and checks the sprites they make: which glyph each letter
 * shows, where lines break, where letters sit, and how colour and fade reach them. Layout is read
 * directly after a change, with no frame in between. Tests that look at pixels put the label in a
 * Stage, which runs a director on the headless backend, and must draw a frame first. Letter
 * indices count code points of the text, so spaces and line breaks take an index even though they
 * have no sprite.
 */
#include "engine/media/label.h"

#include "engine/backend/renderer.h"
#include "engine/media/bitmap_font.h"
#include "engine/media/font_cache.h"
#include "engine/media/sprite.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/log_lines.h"
#include "support/showcase.h"
#include "tests/engine/media/bitmap_font_fixture.h"

#include <gtest/gtest.h>
#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Color3;
using engine::Color4;
using engine::Label;
using engine::LabelStyle;
using engine::Node;
using engine::Sprite;
using engine::TextAlign;

// Edges of a glyph's image in the label's space, whatever the sprite's anchor.
float leftOf(const Sprite* s) {
    // The position is where the anchor sits, so the share of the width to its left is taken off:
    // at x = 12 with width 20 and anchor 0.5, the edge is 2.
    return s->position().x - s->contentSize().width * s->anchor().x;
}
float topOf(const Sprite* s) {
    // y grows upwards, so the top lies above the anchor by the remaining share of the height.
    return s->position().y + s->contentSize().height * (1 - s->anchor().y);
}

// The text of each line, from which line every letter says it is on.
std::vector<std::string> linesOf(const Label& label, const std::string& text) {
    // The text is decoded so that index i names the same character here and in the label. It must
    // be valid UTF-8, because utf8to32 throws on anything else.
    const std::u32string codes = utf8::utf8to32(text);
    // Sized from the label and not from the letters, so an empty last line, which no letter names,
    // still shows up as an empty string.
    std::vector<std::string> lines(static_cast<std::size_t>(label.lineCount()));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int line = label.letterLine(i);
        // A bad line number fails the test, but it must not be used to index `lines`, so the
        // letter is reported and skipped.
        if (line < 0 || line >= label.lineCount()) {
            ADD_FAILURE() << "letter " << i << " is on line " << line;
            continue;
        }
        utf8::append(codes[i], lines[static_cast<std::size_t>(line)]);
    }
    return lines;
}

class LabelTest : public fontfixture::FontFixture {
protected:
    void SetUp() override {
        // Must run first, since it writes the page image that the font needs in order to load.
        FontFixture::SetUp();
        font = fonts.get(fontfixture::kTestFont);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `font`
        // without checking it.
        ASSERT_TRUE(font);
    }

    std::unique_ptr<Label> make(const std::string& text) { return std::make_unique<Label>(font, text); }

    // Borrows `textures` from the base class, which is built before this member and destroyed
    // after it.
    engine::FontCache fonts{textures};
    std::shared_ptr<engine::BitmapFont> font;
};

// A running scene, for what only happens in a frame (drawing, end-of-frame
// destruction of removed nodes).
class Stage {
public:
    explicit Stage(engine::HeadlessBackend& backend) : backend_(backend) {
        director.setView(&backend);
        auto scene = std::make_unique<engine::Scene>();
        // Taken before the move, which leaves `scene` empty; the director owns the scene from then
        // on and `root` only points at it.
        root = scene.get();
        director.runWithScene(std::move(scene));
        director.tick(1.0 / 60);
    }
    // Runs one whole frame in order. Drawing comes before endFrame, where removed nodes are
    // destroyed, so a pointer to a removed sprite must not be used after this call.
    void frame() {
        director.tick(1.0 / 60);
        backend_.render(director);
        director.endFrame();
    }
    // The pixel under the centre of a node, in a 640 x 1136 frame.
    Color4 pixelAt(const Node* node) const {
        // World y runs upwards and image rows run downwards, so y is flipped: a centre at y = 600
        // is read from row 536. The result is that of the last frame drawn, so call frame() after
        // a change.
        const engine::Rect r = node->worldBoundingBox();
        const float x = r.origin.x + r.size.width / 2;
        const float y = r.origin.y + r.size.height / 2;
        return backend_.pixel(static_cast<int>(x), static_cast<int>(1136 - y));
    }

    engine::Director director;
    engine::Scene* root = nullptr;

private:
    // Borrowed from the fixture, which outlives a Stage that is local to a test body.
    engine::HeadlessBackend& backend_;
};

// ---- letters --------------------------------------------------------------------

struct LetterCase {
    const char* name;
    std::string text;
    // The glyph each letter shows; 0 where the letter has no sprite.
    std::vector<char32_t> glyphs;
};

class LabelLetterTest : public LabelTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(LabelLetterTest, LettersMapToGlyphSprites) {
    const LetterCase& c = GetParam();
    // Collects the message that the missing character provokes; this test does not look at it.
    testsupport::LogLines quiet;
    const auto label = make(c.text);
    // Stops the test on a wrong count, since the loop below takes its indices from the expected
    // glyphs.
    ASSERT_EQ(label->letterCount(), c.glyphs.size());
    for (std::size_t i = 0; i < c.glyphs.size(); ++i) {
        const Sprite* sprite = label->letter(i);
        if (c.glyphs[i] == 0) {
            EXPECT_EQ(sprite, nullptr) << "letter " << i;
            continue;
        }
        ASSERT_NE(sprite, nullptr) << "letter " << i;
        EXPECT_EQ(sprite->parent(), label.get());
        // The rectangle on the page tells which glyph the sprite shows; the texture alone cannot,
        // as the glyphs here share page 0.
        EXPECT_EQ(sprite->textureRect(), font->glyph(c.glyphs[i])->rect) << "letter " << i;
        EXPECT_EQ(sprite->texture(), font->page(0));
    }
    EXPECT_EQ(label->letter(c.glyphs.size()), nullptr) << "past the end";
}

// The literal with \xFF is split before "b" because a hex escape takes in every hex digit that
// follows, and b is one.
INSTANTIATE_TEST_SUITE_P(Cases, LabelLetterTest,
                         ::testing::Values(LetterCase{"JapaneseAndAsciiAcrossABreak",
                                                      "あいう\nabc",
                                                      {U'あ', U'い', U'う', 0, U'a', U'b', U'c'}},
                                           LetterCase{"MissingCharacterHasNoSprite", "aZb", {U'a', 0, U'b'}},
                                           LetterCase{"SpaceHasNoSprite", "a b", {U'a', 0, U'b'}},
                                           LetterCase{"TrailingBreakIsALetter", "ab\n", {U'a', U'b', 0}},
                                           LetterCase{"InvalidUtf8BecomesOneLetter",
                                                      "a\xFF"
                                                      "b",
                                                      {U'a', 0, U'b'}},
                                           LetterCase{"EmptyText", "", {}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LabelTest, MissingCharacterIsSkippedAndLoggedOncePerLabel) {
    testsupport::LogLines log;
    // 'a' advances 24 and the image of 'b' starts 2 after its pen, so its left edge is expected at
    // 26.
    const auto label = make("aZb");
    // "b" follows "a" directly: the missing letter takes no room.
    EXPECT_EQ(leftOf(label->letter(2)), 24 + 2);
    label->setText("ZZ");
    const auto missing = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
        return l.find("U+005A") != std::string::npos;
    });
    // Three Z in two texts give one message, so the label must remember what it has reported
    // across setText.
    EXPECT_EQ(missing, 1) << log.text();
    EXPECT_TRUE(log.any({"fonts/test.fnt", "U+005A"})) << log.text();
}

// ---- wrapping -------------------------------------------------------------------

struct WrapCase {
    const char* name;
    std::string text;
    float wrapWidth;
    std::vector<std::string> lines;
};

class LabelWrapTest : public LabelTest, public ::testing::WithParamInterface<WrapCase> {};

// Advances: a, b, c 24; space 16; あ, い, う 60.
TEST_P(LabelWrapTest, BreaksLines) {
    const WrapCase& c = GetParam();
    const auto label = make(c.text);
    label->setWrapWidth(c.wrapWidth);
    EXPECT_EQ(linesOf(*label, c.text), c.lines);
    // Each line adds the font's line height of 60, the empty one after a trailing break included:
    // "a\n" is 120 high.
    EXPECT_EQ(label->contentSize().height, 60.0f * static_cast<float>(c.lines.size()));
}

// A width of 0 means no wrapping. Two Japanese letters take 120 of 130, and a third would need
// 180. In "ab cabcabc" the long word is cut after four letters, 96 of 100. A space may pass the
// edge: "abc " keeps it although the letters already fill 72. A closing mark may do so too, so "."
// stays with "abc" instead of opening a line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelWrapTest,
    ::testing::Values(
        WrapCase{"JapaneseBreaksBetweenAnyLetters", "あいうあいう", 130, {"あい", "うあ", "いう"}},
        WrapCase{"EnglishBreaksAtSpaces", "abc abc abc", 200, {"abc abc ", "abc"}},
        WrapCase{"SpaceAtTheEdgeStaysOnItsLine", "abc abc", 72, {"abc ", "abc"}},
        WrapCase{"WordLongerThanTheWidthBreaksBetweenLetters", "ab cabcabc", 100, {"ab ", "cabc", "abc"}},
        WrapCase{"GlyphWiderThanTheWidthKeepsItsOwnLine", "あい", 40, {"あ", "い"}},
        WrapCase{"LineBreakAlwaysBreaks", "ab\nc", 0, {"ab\n", "c"}},
        WrapCase{"LineBreakAndWrapTogether", "あいう\nあ", 130, {"あい", "う\n", "あ"}},
        WrapCase{
            "EachParagraphChoosesItsOwnBreaks", "あいうあ\nab abc", 130, {"あい", "うあ\n", "ab ", "abc"}},
        WrapCase{"NoWrapWidthKeepsOneLine", "abcabcabcabc", 0, {"abcabcabcabc"}},
        WrapCase{"ClosingMarkHangsOnTheLineBefore", "abcabc.", 72, {"abc", "abc."}},
        WrapCase{"TrailingBreakOpensAnEmptyLine", "a\n", 0, {"a\n", ""}}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- alignment, line height, kerning ---------------------------------------------------

struct AlignCase {
    const char* name;
    std::string text;
    TextAlign align;
    float wrapWidth;
    // Left edge of the first letter of the first and of the second line; each
    // letter's image starts 2 units after its pen.
    float firstLeft;
    float secondLeft;
};

class LabelAlignTest : public LabelTest, public ::testing::WithParamInterface<AlignCase> {};

// A line starts at its share of the free room, and the image 2 further on. Centred in 200, the 48
// wide line starts at (200 - 48) / 2 = 76 and the 72 wide one at 64. With the trailing space left
// out, "ab " in 100 starts at (100 - 48) / 2 = 26; counting its 16 would give 18.
TEST_P(LabelAlignTest, PlacesLinesWithinTheLabelWidth) {
    const AlignCase& c = GetParam();
    const auto label = make(c.text);
    label->setWrapWidth(c.wrapWidth);
    label->setAlignment(c.align);
    ASSERT_GE(label->lineCount(), 2);
    EXPECT_EQ(leftOf(label->letter(0)), c.firstLeft);
    std::size_t second = 0;
    // Passes over the first line and over letters without a sprite. Nothing else ends the loop, so
    // the second line of every case needs a visible letter.
    while (label->letterLine(second) != 1 || label->letter(second) == nullptr) {
        ++second;
    }
    EXPECT_EQ(leftOf(label->letter(second)), c.secondLeft);
}

// Lines of "ab\nabc" are 48 and 72 wide; without a wrap width the label is 72.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelAlignTest,
    ::testing::Values(AlignCase{"Left", "ab\nabc", TextAlign::Left, 0, 2, 2},
                      AlignCase{"CentreInWidestLine", "ab\nabc", TextAlign::Center, 0, 12 + 2, 2},
                      AlignCase{"RightInWidestLine", "ab\nabc", TextAlign::Right, 0, 24 + 2, 2},
                      AlignCase{"CentreInWrapWidth", "ab\nabc", TextAlign::Center, 200, 76 + 2, 64 + 2},
                      AlignCase{"RightInWrapWidth", "ab\nabc", TextAlign::Right, 200, 152 + 2, 128 + 2},
                      // "ab " wraps before "abc"; its trailing space takes no room.
                      AlignCase{"TrailingSpaceIgnoredWhenCentring", "ab abc", TextAlign::Center, 100, 26 + 2,
                                14 + 2}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LabelTest, LineHeightSpacesLinesInFontUnits) {
    const auto label = make("a\na");
    // One label goes through all the values in turn. The last 0 shows that an explicit height can
    // be undone and the font's own 60 comes back.
    struct {
        float set;
        float used;
    } const cases[] = {{0, 60}, {84, 84}, {36, 36}, {0, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        label->setLineHeight(c.set);
        EXPECT_EQ(label->lineHeight(), c.used);
        EXPECT_EQ(label->contentSize().height, 2 * c.used);
        // "a" hangs 18 below its line's top.
        EXPECT_EQ(topOf(label->letter(0)), 2 * c.used - 18);
        // Letter 1 is the line break, so letter 2 is the second "a", one line height lower.
        EXPECT_EQ(topOf(label->letter(0)) - topOf(label->letter(2)), c.used);
    }
}

TEST_F(LabelTest, KerningMovesAPair) {
    // A and V advance 32 and start 1 after the pen; the font kerns "AV" by -6.
    struct {
        const char* text;
        std::size_t second;
        float left;
        float width;
    } const cases[] = {
        {"AV", 1, 32 - 6 + 1, 58},
        {"VA", 1, 32 + 1, 64},
        {"A\nV", 2, 1, 32},  // no kerning across a line break
    };
    // Kerning moves the pen of V from 32 to 26 and shortens the line to 32 - 6 + 32 = 58. The
    // reversed pair has no entry and stays at 64. After a break V starts at pen 0, and the width
    // is that of the widest line, 32.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto label = make(c.text);
        EXPECT_EQ(leftOf(label->letter(c.second)), c.left);
        EXPECT_EQ(label->contentSize().width, c.width);
    }
}

// ---- colour and opacity -------------------------------------------------------------------

TEST_F(LabelTest, LetterColourIsItsOwnAndOpacityCascades) {
    Stage stage(backend);
    // The scene owns the label from here on, so `label` is valid only as long as the stage keeps
    // it.
    Label* label = stage.root->addChild(make("abc"));
    label->setFontSize(120);
    label->setPosition(320, 568);
    const Color3 red{200, 0, 0};
    const Color3 blue{0, 0, 200};
    const Color3 green{0, 160, 0};
    label->setColor(red);
    EXPECT_EQ(label->letter(0)->color(), red);

    label->letter(1)->setColor(blue);
    label->setColor(green);
    EXPECT_EQ(label->letter(0)->color(), green);
    EXPECT_EQ(label->letter(1)->color(), blue) << "a letter's own colour does not follow the label";
    EXPECT_EQ(label->letter(2)->color(), green);

    // A colour set through the base class (a tint action does that) reaches
    // the letters when the label is drawn.
    static_cast<Node*>(label)->setColor(Color3{50, 50, 50});
    stage.frame();
    EXPECT_EQ(stage.pixelAt(label->letter(0)), (Color4{50, 50, 50, 255}));
    EXPECT_EQ(stage.pixelAt(label->letter(1)), (Color4{0, 0, 200, 255}));

    label->setOpacity(128);
    stage.frame();
    EXPECT_EQ(label->letter(1)->opacity(), 255) << "the fade cascades, it is not copied";
    // The blue of 200 is scaled by 128 / 255 to about 100, over a background that adds nothing to
    // it. The tolerance of 2 leaves room for rounding in the blend.
    const Color4 faded = stage.pixelAt(label->letter(1));
    EXPECT_NEAR(faded.b, 100, 2);
    EXPECT_EQ(faded.r, 0);
}

// ---- relayout ---------------------------------------------------------------------

TEST_F(LabelTest, SetTextMakesNewSpritesAndMeasuresAtOnce) {
    Stage stage(backend);
    Label* label = stage.root->addChild(make("a"));
    // Stands for a child that does not belong to the text, to show that a new text removes only
    // the letter sprites.
    Node* badge = label->addChild(Node::make<Node>(), 1, "badge");
    const Sprite* old = label->letter(0);
    EXPECT_EQ(label->contentSize(), (engine::Size{24, 60}));

    label->setText("abc\nab");
    EXPECT_EQ(label->contentSize(), (engine::Size{72, 120})) << "no frame needed";
    // `old` can still be read because removal only detaches it until the end of the frame. That
    // also keeps its address in use, so the comparison below cannot match a new sprite by chance.
    EXPECT_EQ(old->parent(), nullptr) << "the old sprite is removed (and dies at the end of the frame)";
    ASSERT_NE(label->letter(0), nullptr);
    EXPECT_NE(label->letter(0), old);
    EXPECT_EQ(label->childByName("badge"), badge) << "children the game added stay";
    // Five sprites for "abc" and "ab", none for the break, and the badge.
    EXPECT_EQ(label->childCount(), 5u + 1u);
    stage.frame();

    // Layout-only changes move the same sprites and keep per-letter colours.
    Sprite* b = label->letter(1);
    b->setColor(Color3{1, 2, 3});
    const float before = leftOf(b);
    label->setAlignment(TextAlign::Right);
    label->setWrapWidth(100);
    label->setLineHeight(70);
    EXPECT_EQ(label->letter(1), b);
    // "abc" filled the old width of 72. The wrap width of 100 breaks nothing but widens the label,
    // so the right-aligned line moves by the 28 units gained.
    EXPECT_EQ(leftOf(b), before + 100 - 72);
    label->setColor(Color3{9, 9, 9});
    EXPECT_EQ(b->color(), (Color3{1, 2, 3}));
    EXPECT_EQ(label->contentSize(), (engine::Size{100, 140}));
}

TEST_F(LabelTest, CreatesFromAStyle) {
    const auto label = Label::create(fonts, "ab ab",
                                     LabelStyle{.font = fontfixture::kTestFont,
                                                .size = 30,
                                                .color = {99, 63, 40},
                                                .wrapWidth = 60,
                                                .align = TextAlign::Center,
                                                .lineHeight = 84,
                                                .anchor = {0, 1}});
    EXPECT_EQ(label->scaleX(), 0.5f) << "size 30 of a font drawn at 60";
    EXPECT_EQ(label->lineCount(), 2);
    // Wrap width and line height count in font units, before the scale of 0.5. "ab ab" would need
    // 48 + 16 + 48 = 112, so it breaks at 60, and two lines of 84 make 168.
    EXPECT_EQ(label->contentSize(), (engine::Size{60, 168}));
    EXPECT_EQ(label->anchor(), (engine::Vec2{0, 1}));
    EXPECT_EQ(label->letter(0)->color(), (Color3{99, 63, 40}));
    EXPECT_STREQ(label->kind(), "Label");
    engine::Value dump{engine::ValueMap{}};
    label->describe(dump);
    EXPECT_EQ(dump["text"].asString(), "ab ab");
}

TEST_F(LabelTest, MissingFontGivesALabelWithoutSprites) {
    testsupport::LogLines log;
    const auto label = Label::create(fonts, "abc", LabelStyle{.font = "fonts/none.fnt", .size = 30});
    ASSERT_NE(label, nullptr);
    // Letters are counted from the text, so the count holds without a font; only the sprites are
    // missing.
    EXPECT_EQ(label->letterCount(), 3u);
    EXPECT_EQ(label->letter(0), nullptr);
    EXPECT_EQ(label->childCount(), 0u);
    EXPECT_TRUE(log.any("fonts/none.fnt")) << log.text();
    // A font that arrives later builds the sprites and lets the size kept from the style take
    // effect: 30 / 60 = 0.5.
    label->setFont(font);
    EXPECT_NE(label->letter(0), nullptr);
    EXPECT_EQ(label->scaleX(), 0.5f) << "the size waits for a font";
}

// ---- on screen ------------------------------------------------------------------------

TEST_F(LabelTest, DrawsCentredLinesWithARecolouredLetter) {
    Stage stage(backend);
    stage.root->addChild(
        std::make_unique<engine::ColorLayer>(Color3{30, 30, 40}, 255, engine::Size{640, 1136}));
    const Color3 ink{255, 230, 140};
    const Color3 accent{255, 80, 80};
    Label* label = stage.root->addChild(Label::create(
        fonts, "あいう\nabc",
        LabelStyle{.font = fontfixture::kTestFont, .size = 120, .color = ink, .align = TextAlign::Center}));
    label->setPosition(320, 568);
    // Indices 0 to 2 are the Japanese letters and 3 is the break, so "a" is 4 and "b" is 5.
    label->letter(5)->setColor(accent);
    stage.frame();
    ASSERT_TRUE(backend.savePng(testsupport::showcaseFile("label_lines.png")));

    EXPECT_EQ(stage.pixelAt(label->letter(1)), (Color4{ink.r, ink.g, ink.b, 255}));
    EXPECT_EQ(stage.pixelAt(label->letter(5)), (Color4{accent.r, accent.g, accent.b, 255}));
    // "b" is the middle of the short centred line, so it sits on the label's centre.
    const engine::Rect b = label->letter(5)->worldBoundingBox();
    // In font units the label is 180 wide and "abc" 72, so that line starts at 54. "b" then takes
    // 78 to 102, whose middle is 90, half the label's width.
    EXPECT_FLOAT_EQ(b.origin.x + b.size.width / 2, 320);
    // Between the lines there is background.
    EXPECT_EQ(backend.pixel(320, 1136 - 568), (Color4{30, 30, 40, 255}));
    // The background and one quad per glyph: the line break draws nothing.
    EXPECT_EQ(backend.renderer().stats().quads, 1 + 6);
}

}  // namespace
