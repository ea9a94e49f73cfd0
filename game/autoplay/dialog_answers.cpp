#include "game/autoplay/dialog_answers.h"

#include "game/autoplay/screen_view.h"
#include "game/autoplay/view_queries.h"

#include <array>
#include <string_view>

namespace glowup::autoplay {
namespace {

// The video starts a moment after yes; the player then waits, a second at a
// time, up to a minute for it to end in the reward message.
constexpr double kVideoSettle = 1.0;
constexpr int kVideoWaits = 60;
constexpr double kDialogSettle = 0.5;
// The heroine's 3 s reaction to an item, during which the item bar waits.
constexpr double kItemSettle = 3.5;
constexpr double kReadSettle = 0.4;
constexpr double kCoveredWait = 0.5;

using Answer = std::optional<Intent> (*)(Turn& turn, const Touchable& cover);

std::optional<Intent> press(Turn& turn, const Touchable& cover, std::string_view button, std::string why,
                            double settle = kDialogSettle) {
    if (const Touchable* target = reachableButton(turn.view, button, cover.name)) {
        return tapOn(*target, std::move(why), settle);
    }
    // Still opening, or its buttons not armed yet: look again soon.
    return waitFor(kDialogSettle / 2, "wait for the " + cover.name + " to open");
}

std::optional<Intent> tapBackground(Turn& turn, std::string why) {
    if (const std::optional<engine::Vec2> spot = freeSpot(turn.view)) {
        return Intent{BotAction::tap(*spot, std::move(why)), kReadSettle};
    }
    return waitFor(kReadSettle, "wait for a free spot to tap");
}

std::optional<Intent> takeVideo(Turn& turn, const Touchable& cover) {
    std::optional<Intent> yes = press(turn, cover, "btnYes", "yes to the video", kVideoSettle);
    if (yes && yes->action.kind == BotAction::Kind::Tap) {
        turn.memory.videoWaits = kVideoWaits;
    }
    return yes;
}

std::optional<Intent> reviewLater(Turn& turn, const Touchable& cover) {
    return press(turn, cover, "btnNo", "later to the review prompt");
}

std::optional<Intent> playAgain(Turn& turn, const Touchable& cover) {
    return press(turn, cover, "btnYes", "yes to a new play-through");
}

std::optional<Intent> answerOuting(Turn& turn, const Touchable& cover) {
    // Away from home the same question asks to leave the street: the player
    // never asks for that, so it stays.
    if (turn.view.screen == screens::kStreet) {
        return press(turn, cover, "btnNo", "no, stay in the street");
    }
    return press(turn, cover, "btnYes", "yes to the outing");
}

std::optional<Intent> buyOne(Turn& turn, const Touchable& cover) {
    return press(turn, cover, "btnYes", "buy one");
}

std::optional<Intent> confirmPurchase(Turn& turn, const Touchable& cover) {
    return press(turn, cover, "btnYes", "yes to the purchase");
}

std::optional<Intent> useOne(Turn& turn, const Touchable& cover) {
    return press(turn, cover, "btnYes", "use one", kItemSettle);
}

std::optional<Intent> answerCostume(Turn& turn, const Touchable& cover) {
    if (turn.view.screen != screens::kCloset) {
        return std::nullopt;
    }
    if (!turn.memory.dressed) {
        std::optional<Intent> wear = press(turn, cover, "btnYes", "put the costume on");
        turn.memory.dressed = wear && wear->action.kind == BotAction::Kind::Tap;
        return wear;
    }
    return press(turn, cover, "btnClose", "close the costume");
}

std::optional<Intent> closeWindow(Turn& turn, const Touchable& cover) {
    return press(turn, cover, "btnClose", "close the " + cover.name);
}

std::optional<Intent> closeMessage(Turn& turn, const Touchable&) {
    return tapBackground(turn, "close the message");
}

std::optional<Intent> readOn(Turn& turn, const Touchable&) {
    return tapBackground(turn, "read on");
}

std::optional<Intent> closeEvolution(Turn& turn, const Touchable&) {
    return tapBackground(turn, "close the evolution dialog");
}

std::optional<Intent> closeClear(Turn& turn, const Touchable&) {
    return tapBackground(turn, "close the clear dialog");
}

struct DialogAnswer {
    std::string_view dialog;
    Answer answer;
};

// By the name of the dialog's layout root (a screen may rename its own:
// the shop's yes/no window is its "confirmDialog").
constexpr auto kAnswers = std::to_array<DialogAnswer>({
    {"dialogMovie", takeVideo},
    {"dialogReview", reviewLater},
    {"dialogRetry", playAgain},
    {"dialogYesNo", answerOuting},
    {"itemDialog", buyOne},
    {"confirmDialog", confirmPurchase},
    {"dialogItemUse", useOne},
    {"root", answerCostume},
    {"dialogSetting", closeWindow},
    {"dialogHelp", closeWindow},
    {"dialogNameInput", closeWindow},
    {"dialogText", closeMessage},
    {"dialogCredit", closeMessage},
    {"tutorialDialog", readOn},
    {"textbox", readOn},
    {"dialogEvolution", closeEvolution},
    {"dialogClear", closeClear},
});

}  // namespace

std::optional<Intent> answerDialog(Turn& turn) {
    const Touchable* cover = topCover(turn.view);
    if (cover == nullptr) {
        return std::nullopt;
    }
    if (cover->name.empty()) {
        // The white flash of an evolution, or another curtain that takes
        // every touch for a moment.
        return waitFor(kCoveredWait, "wait while the screen is covered");
    }
    for (const DialogAnswer& entry : kAnswers) {
        if (entry.dialog == cover->name) {
            if (std::optional<Intent> answer = entry.answer(turn, *cover)) {
                return answer;
            }
        }
    }
    // A curtain of the game's own (the outing's closing iris): it goes by itself.
    return waitFor(kCoveredWait, "wait while " + cover->name + " covers the screen");
}

}  // namespace glowup::autoplay
