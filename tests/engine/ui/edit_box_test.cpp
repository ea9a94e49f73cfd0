/*
 * Types into an edit box through a text input service and checks its text, its placeholder, which
 * box is active and what its delegate hears. A tap or beginEditing() makes a box the active one,
 * and typed text, backspace and Return then go to it through the shared input. The box cuts text
 * to its letter limit and reports edits to a recording delegate, whose list fixes the order of
 * calls. A box must be given a text input before it can start editing.
 */
#include "engine/ui/edit_box.h"

#include "engine/media/label.h"
#include "engine/ui/text_input.h"
#include "support/log_lines.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Size;
namespace ui = engine::ui;

// Writes down every delegate call, in order.
class RecordingDelegate : public ui::EditBoxDelegate {
public:
    // The text is copied into the entry at the moment of the call, so the list shows what the box
    // held then and not what it holds at the end of the test.
    void editingDidBegin(ui::EditBox& box) override { calls.push_back("begin:" + box.text()); }
    void editingDidEnd(ui::EditBox& box) override { calls.push_back("end:" + box.text()); }
    void textChanged(ui::EditBox&, const std::string& text) override { calls.push_back("changed:" + text); }
    void returned(ui::EditBox& box) override { calls.push_back("return:" + box.text()); }

    std::vector<std::string> calls;
};

// The game's keyword field: 330 x 85 at the centre of the screen, at most 10
// letters, a grey placeholder, white text.
class EditBoxTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("field", 60, 40, {250, 250, 250, 255}, 6, {90, 60, 30, 255});
        box = scene().addChild(ui::EditBox::create({330, 85},
                                                   {.font = uitest::kFont,
                                                    .fontSize = 25,
                                                    .textColor = engine::Color3::white(),
                                                    .placeholder = "あいことば",
                                                    .placeholderColor = {128, 128, 128},
                                                    .maxLength = 10,
                                                    .margins = {50, 0},
                                                    .background = "field",
                                                    .backgroundOpacity = 0,
                                                    .returnKey = ui::ReturnKey::Done},
                                                   fonts, frames));
        box->setName("reward");
        box->setPosition(320, 568);
        box->setDelegate(&delegate);
        box->setTextInput(&input);
    }

    // The test font lacks most kana; the label's notes about them are not news.
    testsupport::LogLines quiet;
    ui::EditBox* box = nullptr;
    RecordingDelegate delegate;
};

TEST_F(EditBoxTest, TapStartsEditingThroughTheTextInput) {
    // No box is active yet, so the input has nowhere to send the text and returns false.
    EXPECT_FALSE(input.type("x"));
    tap({320, 568});
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(input.activeBox(), box);
    EXPECT_TRUE(input.type("ab"));
    EXPECT_EQ(box->text(), "ab");
}

struct LengthCase {
    const char* name;
    int maxLength;
    // Each entry is typed in its own call, so a case can check that the limit counts what is
    // already in the box.
    std::vector<std::string> typed;
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const LengthCase& c) {
    return os << c.name;
}

// The limit counts letters, not bytes. In the mixed case "aあ" makes 2 and "bい" makes 4, so of "cう"
// only the c fits: 5 letters in 9 bytes of UTF-8. A limit of 0 means no limit.
const LengthCase kLengths[] = {
    {"JapaneseCutAtTenLetters", 10, {"あいうえおかきくけこさしす"}, "あいうえおかきくけこ"},
    {"MixedTextCountsLettersNotBytes", 5, {"aあ", "bい", "cう"}, "aあbいc"},
    {"FullBoxIgnoresMore", 3, {"あいう", "え"}, "あいう"},
    {"NoLimit", 0, {"あいうえおかきくけこさしす"}, "あいうえおかきくけこさしす"},
    {"LineBreaksAndControlsDropped", 10, {"a\nb\tc\r"}, "abc"},
};

class EditBoxLengthTest : public EditBoxTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(EditBoxLengthTest, KeepsAtMostMaxLengthLetters) {
    // Replaces the fixture's limit of 10 while the box is still empty, so the first typed text
    // already meets the case's own limit.
    box->setMaxLength(GetParam().maxLength);
    box->beginEditing();
    for (const std::string& t : GetParam().typed) {
        input.type(t);
    }
    EXPECT_EQ(box->text(), GetParam().expected);
    // With 0 the text may be of any length, so the bound below would not apply.
    if (GetParam().maxLength > 0) {
        EXPECT_LE(box->length(), GetParam().maxLength);
    }
}

INSTANTIATE_TEST_SUITE_P(Typing, EditBoxLengthTest, ::testing::ValuesIn(kLengths),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EditBoxTest, SetTextAndMaxLengthKeepTheLimitWithoutTellingTheDelegate) {
    // Eleven letters, one over the fixture's limit, so the last is dropped.
    box->setText("あいうえおかきくけこさ");
    EXPECT_EQ(box->text(), "あいうえおかきくけこ");
    // Lowering the limit cuts the text already in the box at once, not just later typing.
    box->setMaxLength(2);
    EXPECT_EQ(box->text(), "あい");
    // Changes made by code stay silent; the delegate hears of edits that come through the text
    // input.
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(EditBoxTest, PlaceholderShowsInItsColourWhileEmpty) {
    EXPECT_TRUE(box->showsPlaceholder());
    EXPECT_EQ(box->shownLabel().text(), "あいことば");
    EXPECT_EQ(box->shownLabel().color(), (engine::Color3{128, 128, 128}));
    box->beginEditing();
    input.type("あ");
    EXPECT_FALSE(box->showsPlaceholder());
    EXPECT_EQ(box->shownLabel().text(), "あ");
    EXPECT_EQ(box->shownLabel().color(), engine::Color3::white());
    // Removes one whole letter, three bytes in UTF-8. The text is then empty, so the placeholder
    // returns even though editing goes on.
    input.pressBackspace();
    EXPECT_EQ(box->shownLabel().text(), "あいことば");
}

TEST_F(EditBoxTest, DelegateHearsBeginChangesEndThenReturn) {
    tap({320, 568});
    input.type("あい");
    input.type("");
    input.pressBackspace();
    input.type("う");
    input.pressReturn();
    // Return reports the end of editing before the return itself and leaves no line break in the
    // text.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin:", "changed:あい", "changed:あ",
                                                        "changed:あう", "end:あう", "return:あう"}));
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(input.activeBox(), nullptr);
    // After Return, typing goes nowhere.
    EXPECT_FALSE(input.type("x"));
    EXPECT_EQ(box->text(), "あう");
}

TEST_F(EditBoxTest, TappingAnotherBoxEndsTheFirst) {
    auto* other = scene().addChild(Node::make<ui::EditBox>(Size{200, 60}));
    other->setName("other");
    other->setPosition(320, 200);
    // Both boxes share one input, which has a single active box, so starting one has to end the
    // other.
    other->setTextInput(&input);
    RecordingDelegate otherDelegate;
    other->setDelegate(&otherDelegate);

    tap({320, 568});
    tap({320, 200});
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(other->isEditing());
    EXPECT_EQ(input.activeBox(), other);
    // Losing the input to another box counts as an end but not as a return.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin:", "end:"}));
    EXPECT_EQ(otherDelegate.calls, (std::vector<std::string>{"begin:"}));
}

TEST_F(EditBoxTest, RemovedWhileEditingLetsGoOfTheTextInput) {
    box->beginEditing();
    // The box may be gone after this, so the checks below ask only the input and the delegate and
    // leave the box pointer alone.
    box->removeFromParent();
    step();
    EXPECT_EQ(input.activeBox(), nullptr);
    EXPECT_FALSE(input.type("x"));
    // Leaving is not an edit the delegate must hear about.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin:"}));
}

TEST_F(EditBoxTest, BadInputIsLoggedAndSafe) {
    testsupport::LogLines log;
    box->beginEditing();
    // The byte FF cannot occur in UTF-8. It is logged and replaced by U+FFFD, whose bytes are EF
    // BF BD, while the valid letter before it stays.
    input.type("a\xff");
    EXPECT_TRUE(log.any({"reward", "not valid UTF-8"})) << log.text();
    EXPECT_EQ(box->text(), "a\xEF\xBF\xBD");

    // This box gets no setTextInput() call, so a tap on it must log the lack by name and leave it
    // out of editing.
    auto* lonely = scene().addChild(Node::make<ui::EditBox>(Size{100, 40}));
    lonely->setName("lonely");
    lonely->setPosition(100, 100);
    tap({100, 100});
    EXPECT_FALSE(lonely->isEditing());
    EXPECT_TRUE(log.any({"lonely", "no text input service"})) << log.text();
}

}  // namespace
