#include "engine/anim/armature.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "game/app/game_manager.h"
#include "game/scenario/scenario_state.h"
#include "game/scenario/text_box.h"
#include "story_game.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using storytest::StoryTest;

TEST_F(StoryTest, LettersAppearOneEveryTenthOfASecondOrFasterBySpeed) {
    struct Case {
        int scenario;
        int speed;
        int letters;
    };
    for (const Case c : {Case{40, 1, 3}, Case{41, 2, 3}}) {
        glowup::Common& screen = open(glowup::scene_id::kGallery);
        screen.startScenario(c.scenario);
        const double delay = 0.1 / c.speed;
        game.harness().advanceFrames(1);
        engine::Label* label = lineLabel(screen);
        ASSERT_NE(label, nullptr) << "scenario " << c.scenario;
        // The first letter comes at once, then one per delay.
        EXPECT_EQ(visibleLetters(*label), 1) << "speed " << c.speed;
        EXPECT_TRUE(screen.scenario().isTyping);
        EXPECT_FALSE(arrowShown(screen));
        game.harness().advance(delay);
        EXPECT_EQ(visibleLetters(*label), 2) << "speed " << c.speed;
        game.harness().advance(delay);
        EXPECT_EQ(visibleLetters(*label), c.letters) << "speed " << c.speed;
        EXPECT_FALSE(screen.scenario().isTyping);
        EXPECT_TRUE(arrowShown(screen));
    }
}

// A line whose last letter draws nothing (a space, a line break, a full-width
// space) still ends typing on that letter's turn, as a line of glyphs does;
// the player then goes on with one tap, not two.
TEST_F(StoryTest, TypingEndsOnTheLastLettersTurnWhateverThatLetterDraws) {
    struct Case {
        const char* text;
        bool lastLetterDraws;
    };
    const Case cases[] = {{"あい ", false}, {"あい\n", false}, {"あい　", false}, {"あいう", true}};
    glowup::Common& screen = open(glowup::scene_id::kGallery);
    screen.startScenario(60);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "line " << i + 1);
        if (i > 0) {
            tapBackground();  // the arrow is up: the tap shows the next line
        }
        ASSERT_EQ(screen.scenario().currentText, c.text);
        game.harness().advanceFrames(1);
        engine::Label* label = lineLabel(screen);
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->letterCount(), 3U);
        EXPECT_EQ(label->letter(2) != nullptr, c.lastLetterDraws);

        // Three letters: the first at once, typing ends two steps later.
        EXPECT_TRUE(screen.scenario().isTyping);
        game.harness().advance(0.1);
        EXPECT_TRUE(screen.scenario().isTyping);
        EXPECT_FALSE(arrowShown(screen));
        game.harness().advance(0.1);
        EXPECT_FALSE(screen.scenario().isTyping);
        EXPECT_TRUE(arrowShown(screen));
        EXPECT_EQ(visibleLetters(*label), c.lastLetterDraws ? 3 : 2);
    }
}

TEST_F(StoryTest, ATapWhileTypingShowsTheWholeLineAndNoLetterFlashesInLater) {
    glowup::Common& screen = open(glowup::scene_id::kGallery);
    screen.startScenario(40);
    game.harness().advance(0.15);  // input is back after 0.1 s; one letter in
    engine::Label* typing = lineLabel(screen);
    ASSERT_NE(typing, nullptr);
    ASSERT_LT(visibleLetters(*typing), 3);

    tapBackground();
    engine::Label* whole = lineLabel(screen);
    ASSERT_NE(whole, nullptr);
    EXPECT_NE(whole, typing);
    EXPECT_EQ(screen.textBox().textArea()->childCount(), 1u);
    EXPECT_EQ(visibleLetters(*whole), 3);
    EXPECT_FALSE(screen.scenario().isTyping);
    EXPECT_TRUE(arrowShown(screen));

    // The pending reveals went with the old label: nothing changes, and the
    // next line only comes with the next tap.
    game.harness().advance(1.0);
    EXPECT_EQ(lineLabel(screen), whole);
    EXPECT_EQ(screen.scenario().nextLineNo, 2);
    tapBackground();
    EXPECT_EQ(screen.scenario().currentText, "かき");
}

TEST_F(StoryTest, ALineWithoutContentsEmptiesTheTextAndKeepsTheTypingState) {
    glowup::Common& screen = open(glowup::scene_id::kGallery);
    screen.startScenario(41);
    game.harness().advance(1.0);
    ASSERT_FALSE(screen.scenario().isTyping);

    screen.updateScenario();  // line 2: a name, no text
    EXPECT_EQ(screen.textBox().textArea()->childCount(), 0u);
    EXPECT_FALSE(screen.scenario().isTyping);
    EXPECT_TRUE(arrowShown(screen));

    // An empty text types nothing: typing stays on until a tap shows all,
    // and the tap after that goes on.
    screen.updateScenario();  // line 3: ""
    game.harness().advance(1.0);
    EXPECT_TRUE(screen.scenario().isTyping);
    EXPECT_FALSE(arrowShown(screen));
    tapBackground();
    EXPECT_FALSE(screen.scenario().isTyping);
    EXPECT_EQ(screen.scenario().nextLineNo, 4);
    tapBackground();
    EXPECT_EQ(screen.scenario().nextLineNo, 5);
}

TEST_F(StoryTest, AWipeTwiceReplaysTheOneInsetAndTheTextNarrowsForIt) {
    glowup::Common& screen = open(glowup::scene_id::kGallery);
    screen.startScenario(42);
    glowup::TextBox& box = screen.textBox();
    ASSERT_NE(box.inset(), nullptr);
    EXPECT_EQ(box.inset()->animation().currentMovement(), "4");
    EXPECT_FLOAT_EQ(box.nameBoxImage()->position().x, 340);
    EXPECT_FLOAT_EQ(box.textArea()->contentSize().width, 360);
    engine::Label* label = lineLabel(screen);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->wrapWidth() * label->scaleX(), 360);

    screen.updateScenario();
    int insets = 0;
    for (engine::Node* child : box.textBoxImage()->children()) {
        insets += child->tag() == glowup::TextBox::kInsetTag ? 1 : 0;
    }
    EXPECT_EQ(insets, 1);
    EXPECT_EQ(box.inset()->animation().currentMovement(), "5");
    // The heroine speaks: the inset greys.
    EXPECT_EQ(box.inset()->color(), (engine::Color3{198, 200, 212}));

    screen.updateScenario();
    game.harness().advanceFrames(1);
    EXPECT_EQ(box.inset(), nullptr);
    EXPECT_FLOAT_EQ(box.nameBoxImage()->position().x, 170);
    EXPECT_FLOAT_EQ(box.textArea()->contentSize().width, 521);
}

TEST_F(StoryTest, TheLabelFactoryScalesTheSixtyUnitFont) {
    glowup::Common& screen = open(glowup::scene_id::kGallery);
    struct Case {
        int size;
        float scale;
    };
    for (const Case c : {Case{60, 1.0f}, Case{23, 0.38333f}, Case{26, 0.43333f}}) {
        auto label = screen.createWithFont("テスト", "fonts/a-otf60.fnt", c.size);
        EXPECT_NEAR(label->scaleX(), c.scale, 1e-4) << "size " << c.size;
        EXPECT_EQ(label->color(), (engine::Color3{109, 60, 44}));
    }
    EXPECT_EQ(screen.getLineHeight(21), 78);
    game.manager().useBitmapFont = 0;
    EXPECT_EQ(screen.getLineHeight(21), 27);
}

TEST_F(StoryTest, TheNamePlateShowsTheSpeakerAndHidesForHide) {
    glowup::Common& screen = open(glowup::scene_id::kGallery);
    screen.startScenario(40);
    engine::Node* plate = screen.textBox().nameBoxImage();
    ASSERT_TRUE(plate->isVisible());
    auto* name = dynamic_cast<engine::Label*>(plate->children().front());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "ひより");
    EXPECT_FLOAT_EQ(name->position().x, 22);
    screen.updateScenario();
    EXPECT_FALSE(plate->isVisible());
}

}  // namespace
