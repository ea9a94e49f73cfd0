/*
 * Builds a scrolling list of question pictures and opens or closes the answer beneath each one.
 * create resets the stored open flags, makes the rows and wires a button for each; a tap flips
 * that row's flag in the settings store and then asks the screen for a new layout, which update
 * works out. The store says what should be open, the answer labels in the list say what is, and
 * update acts when the two differ. create has to come before update, which finds the rows through
 * list_.
 */
#include "game/dialogs/help_dialog.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/dialogs/dialog_frame.h"
#include "game/scenes/common.h"

#include <string>

namespace glowup {
namespace {

constexpr int kListZ = 1;

std::string rowKey(int row) {
    return std::to_string(row);
}

}  // namespace

engine::ui::ScrollView* HelpDialog::list() const {
    return dynamic_cast<engine::ui::ScrollView*>(list_.get());
}

// Builds a fresh label on each call. update needs it for closing as well as opening, because the
// height to take back is measured from a new label with the same text and wrap width.
std::unique_ptr<engine::Label> HelpDialog::makeAnswer(int row) {
    const engine::Value& text = screen_.settings()["help"][rowKey(row)]["text"];
    if (!text.isString()) {
        engine::log::print(
            "settings.plist: key \"help\" / \"{}\" / \"text\": expected the answer of help row {}; "
            "it shows empty",
            row, row);
    }
    std::unique_ptr<engine::Label> label =
        screen_.createWithFont(text.isString() ? text.asString() : std::string(), kAnswerFont, kAnswerSize);
    const float scale = label->scaleX();
    const engine::ui::ScrollView* view = list();
    const float listWidth = view != nullptr ? view->contentSize().width : 0;
    // Widths and line heights of a label are in the font's units; the
    // factory draws it at kAnswerSize through its scale.
    label->setWrapWidth((listWidth - kAnswerInset) / scale);
    label->setAlignment(engine::TextAlign::Left);
    const bool bitmap = screen_.game().manager().useBitmapFont == 1;
    // The bitmap value is already in font units, while the other is a drawn height and is divided
    // by the scale: at a scale of 0.5, 27 becomes 54 font units and is drawn 27 high again.
    label->setLineHeight(bitmap ? kBitmapLineHeight : kSystemLineHeight / scale);
    // The anchor is the top left corner, so the label grows downwards from the position update
    // gives it.
    label->setAnchor({0, 1});
    return label;
}

float HelpDialog::answerSpace(int row) {
    const std::unique_ptr<engine::Label> label = makeAnswer(row);
    return label->contentSize().height * label->scaleY() + kAnswerGap;
}

void HelpDialog::create() {
    DialogFrame& frame = screen_.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kLayout);
    engine::Node& window = frame.window(*root);
    // Kept because root is moved into the screen below; the widget itself stays where it is, so
    // the close handler can go on using this pointer.
    engine::ui::Widget* added = root.get();
    DialogFrame::onEnded(frame.button(window, "btnClose"), [this, added] {
        screen_.game().sounds().playSE(sound_id::kClose);
        screen_.addTouchEvent(kTapDelayAfterClose);
        screen_.hideDialog(*added);
    });

    const engine::Size windowSize = window.contentSize();
    const engine::Size listSize{windowSize.width - kListInset, kListHeight};
    auto view = std::make_unique<engine::ui::ScrollView>(listSize);
    view->setTouchEnabled(true);
    view->setBackground(engine::ui::Panel::Background{engine::Color3::white(), 0});
    // The content starts exactly as large as the view, so there is nothing to scroll until an
    // answer opens.
    view->setInnerContainerSize(listSize);
    engine::ui::Widget* content = view->container();

    engine::SettingsStore& store = screen_.store();
    engine::SpriteFrameCache& frames = screen_.game().engine().spriteFrames();
    for (int r = 0; r < kRows; ++r) {
        // The list is built without answers, so each flag must start false; a flag left true would
        // make the first tap close a row that is not open.
        store.setBool(keys::helpOpenLine(r), false);
        store.flush();
        const engine::Value& image = screen_.settings()["help"][rowKey(r)]["img"];
        std::shared_ptr<const engine::SpriteFrame> picture =
            image.isString() ? frames.frameOrImage(image.asString()) : nullptr;
        if (!image.isString()) {
            engine::log::print(
                "settings.plist: key \"help\" / \"{}\" / \"img\": expected the picture of help "
                "question {}; the row has no picture",
                r, r);
        }
        // A row without a picture still gets its sprite and tag, so the numbering of the other
        // rows and update's lookups hold.
        auto question = picture != nullptr ? std::make_unique<engine::Sprite>(picture)
                                           : std::make_unique<engine::Sprite>();
        question->setAnchor({0, 1});
        // Rows run downwards from the top: row 0 at 360, row 1 at 305, row 4 at 140.
        question->setPosition(kRowLeft, kRowTop - kRowPitch * static_cast<float>(r));
        const engine::Size size = question->contentSize();

        // The picture itself takes no touches: an invisible button a little
        // larger than the question does.
        auto hit = std::make_unique<engine::ui::Button>(frames, kHitAreaImage);
        hit->setOpacity(0);
        hit->setContentSize({size.width + kHitAreaPadding, size.height + kHitAreaPadding});
        hit->setAnchor({0.5f, 0.5f});
        hit->setPosition(size.width / 2, size.height / 2);
        DialogFrame::onEnded(hit.get(), [this, r] {
            engine::SettingsStore& s = screen_.store();
            screen_.game().sounds().playSE(sound_id::kButton);
            // The flag has to change before the screen is told, because update reads the new state
            // from the store.
            s.setBool(keys::helpOpenLine(r), !s.getBool(keys::helpOpenLine(r), false));
            s.flush();
            screen_.updateHelpDialog(r);
        });
        // As a child of the question, the hit area moves with it when the rows are shifted.
        question->addChild(std::move(hit), 0, "hitArea");
        content->addChild(std::move(question), kRowZ, r);
    }

    view->setAnchor({0.5f, 1});
    view->setPosition(windowSize.width / 2, windowSize.height - kListTopGap);
    list_.reset(window.addChild(std::move(view), kListZ, "helpList"));

    screen_.addChild(std::move(root), dialog_layer::kSmallZ, dialog_layer::kSmallTag);
    screen_.showDialog(*added, 0.2);
}

void HelpDialog::update(int row) {
    engine::ui::ScrollView* view = list();
    if (view == nullptr || row < 0 || row >= kRows) {
        engine::log::print("help: no open help list with row {}; nothing to lay out", row);
        return;
    }
    engine::ui::Widget* content = view->container();
    const engine::Size inner = view->innerContainerSize();
    const bool open = screen_.store().getBool(keys::helpOpenLine(row), false);
    const bool shown = content->childByTag(row + kAnswerTagOffset) != nullptr;
    // Without this check a second call for the same state would shift the rows and resize the list
    // again.
    if (open == shown) {
        engine::log::print("help: row {} is already {}; nothing to lay out", row, open ? "open" : "closed");
        return;
    }

    std::unique_ptr<engine::Label> answer = makeAnswer(row);
    // The same sum as in answerSpace, worked out here because the label itself is still needed
    // below. Keep the two alike.
    const float space = answer->contentSize().height * answer->scaleY() + kAnswerGap;
    const float d = open ? space : -space;
    engine::log::print("labelHeight:{}", static_cast<int>(d));

    // Heights count from the bottom of the container, so what sits above must rise when it grows.
    // Opening row 2 with a space of 100 takes rows 0 to 2 from 360, 305 and 250 to 460, 405 and
    // 350; row 3 stays at 195.
    for (int r = 0; r <= row; ++r) {
        for (const int tag : {r, r + kAnswerTagOffset}) {
            if (engine::Node* node = content->childByTag(tag)) {
                node->setPosition(node->position().x, node->position().y + d);
            }
        }
    }
    if (open) {
        const engine::Node* question = content->childByTag(row);
        // Read after the shift, so it is the question's new place. In the example above the
        // answer's top is at 300 and its bottom at 220, 25 above row 3.
        const float top = question != nullptr ? question->position().y : kRowTop - kRowPitch * row;
        answer->setPosition(kAnswerLeft, top - kAnswerBelowQuestion);
        content->addChild(std::move(answer), kRowZ, row + kAnswerTagOffset);
    } else {
        content->removeChildByTag(row + kAnswerTagOffset);
    }
    view->setInnerContainerSize({inner.width, inner.height + d});
}

}  // namespace glowup
