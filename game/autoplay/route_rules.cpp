/*
 * Holds the ordered table of rules that decides each turn of the route player, the rules for
 * fades, videos, dialogs, the prologue and the tutorial, and the helpers that the rules build
 * their intents with. RouteMemory::look() has to run on the view before the rules do, since it
 * notices a new screen and clears what no longer applies. The rules are then asked from the top
 * and the first answer is the turn's action, so a rule may count on all those above it having
 * declined.
 */
#include "game/autoplay/route_rules.h"

#include "game/autoplay/dialog_answers.h"
#include "game/autoplay/home_rules.h"
#include "game/autoplay/screen_view.h"
#include "game/autoplay/street_rules.h"
#include "game/autoplay/view_facts.h"
#include "game/autoplay/view_queries.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace glowup::autoplay {
namespace {

constexpr double kFadeWait = 0.1;
constexpr double kArrivalWait = 0.5;
constexpr double kVideoWait = 1.0;
// A talk the tutorial's arrow leads to: walking up, and the payout second.
constexpr double kArrowTalkSettle = 1.6;
// Taps on one touchable the arrow designates before the player tries the
// next nearest.
constexpr int kArrowTries = 2;

// ---- every screen ---------------------------------------------------------------

std::optional<Intent> waitOutFade(Turn& turn) {
    if (turn.view.inTransition) {
        return waitFor(kFadeWait, "wait for the fade");
    }
    return std::nullopt;
}

// Clears the flag that look() raises on a change of screen, so there is one such wait for each
// arrival. It stands after the fade rule, so the wait starts once the fade is over.
std::optional<Intent> lookAtTheNewScreen(Turn& turn) {
    if (!turn.memory.arrived) {
        return std::nullopt;
    }
    turn.memory.arrived = false;
    // What a screen offers on arrival (a video, a speech) opens a moment
    // after its fade.
    return waitFor(kArrivalWait, "look at the new screen");
}

std::optional<Intent> waitForTheVideo(Turn& turn) {
    RouteMemory& memory = turn.memory;
    if (memory.videoWaits == 0) {
        return std::nullopt;
    }
    // The reward (or the word that no video could play) ends the wait.
    const Touchable* cover = topCover(turn.view);
    // Declining here lets answerTheDialog, the next rule, deal with the dialog in the same turn.
    if (cover != nullptr && cover->name == "dialogText") {
        memory.videoWaits = 0;
        return std::nullopt;
    }
    // A count of 5 gives at most five waits of one second. When it reaches 0 the other rules play
    // on, even if no dialog came.
    --memory.videoWaits;
    return waitFor(kVideoWait, "watch the video to its end");
}

std::optional<Intent> answerTheDialog(Turn& turn) {
    return answerDialog(turn);
}

std::optional<Intent> readThePrologue(Turn& turn) {
    if (!isOn(turn, screens::kPrologue)) {
        return std::nullopt;
    }
    if (std::optional<Intent> skip = tapButton(turn, "btnSkip", "skip the prologue")) {
        return skip;
    }
    // Without a skip button that can be reached, a tap on a free spot moves the story on.
    if (const std::optional<engine::Vec2> spot = freeSpot(turn.view)) {
        return Intent{BotAction::tap(*spot, "read the prologue"), kTapSettle};
    }
    return std::nullopt;
}

std::optional<Intent> followTheArrow(Turn& turn) {
    const ScreenView& view = turn.view;
    if (!view.arrow || !onScreen(*view.arrow)) {
        return std::nullopt;
    }
    RouteMemory& memory = turn.memory;
    // The place is the screen, the tutorial step and the arrow's position in whole units. While
    // this text stays the same the arrow is taken to mean the same thing, and taps and misses add
    // up; any change starts them afresh.
    const std::string place = fmt::format("{} {} {:.0f} {:.0f}", view.screen, view.stateInt("tutorialStep"),
                                          view.arrow->x, view.arrow->y);
    if (place != memory.arrowPlace) {
        memory.arrowPlace = place;
        memory.arrowTapped.clear();
        memory.arrowTaps = 0;
        memory.arrowMisses.clear();
    } else if (memory.arrowTaps >= kArrowTries) {
        // Tapped and tapped, and the arrow still points from the same place
        // on the same step: that was not what it meant.
        memory.arrowMisses.push_back(memory.arrowTapped);
        // Cleared so the check below does not wait on the touchable just given up, and the next
        // one starts its own count.
        memory.arrowTapped.clear();
        memory.arrowTaps = 0;
    }
    if (!memory.arrowTapped.empty()) {
        const auto tapped =
            std::find_if(view.touchables.begin(), view.touchables.end(),
                         [&memory](const Touchable& t) { return t.path == memory.arrowTapped; });
        if (tapped == view.touchables.end() || !reachable(view, *tapped)) {
            // What was tapped went away or was switched off: the game is
            // answering (a button that leaves the screen disables itself).
            return waitFor(kIdleWait, "wait for the arrow's button to answer");
        }
    }
    // Touchables already given up for this place are passed over. Example: two taps on A change
    // nothing, so on the next turn A joins the misses and the nearest one left gets its first tap.
    const Touchable* target = pointedAt(view, memory.arrowMisses);
    // With nothing left to point at, the turn passes on, and waitForTheTutorial waits while the
    // tutorial lasts.
    if (target == nullptr) {
        return std::nullopt;
    }
    // The count belongs to one touchable: the same path again adds one, another path starts at 1.
    memory.arrowTaps = target->path == memory.arrowTapped ? memory.arrowTaps + 1 : 1;
    memory.arrowTapped = target->path;
    const bool passerby = target->name == "tapArea";
    return tapOn(*target, "follow the arrow to " + (passerby ? std::string("the passer-by") : target->name),
                 passerby ? kArrowTalkSettle : kTapSettle);
}

std::optional<Intent> waitForTheTutorial(Turn& turn) {
    const bool tutorialScreen = isOn(turn, screens::kHome) || isOn(turn, screens::kShop) ||
                                isOn(turn, screens::kCloset) || isOn(turn, screens::kStreet);
    // Keeps the rules below from acting on these four screens during the tutorial, when only the
    // arrow is followed.
    if (tutorialScreen && !tutorialOver(turn.view)) {
        return waitFor(kIdleWait, "wait for the tutorial to go on");
    }
    return std::nullopt;
}

// ---- anywhere else ----------------------------------------------------------------

std::optional<Intent> leaveOtherScreens(Turn& turn) {
    // The five screens named here have rules of their own; on any other the player looks for the
    // home button first and then for the back button.
    if (isOn(turn, screens::kHome) || isOn(turn, screens::kShop) || isOn(turn, screens::kCloset) ||
        isOn(turn, screens::kStreet) || isOn(turn, screens::kPrologue)) {
        return std::nullopt;
    }
    if (std::optional<Intent> home = tapButton(turn, "btnHome", "home from " + turn.view.screen)) {
        return home;
    }
    return tapButton(turn, "btnBack", "back from " + turn.view.screen);
}

// Must stay last: it answers on every turn, so a rule placed after it would not be asked.
std::optional<Intent> idle(Turn&) {
    return waitFor(kIdleWait, "nothing to do yet");
}

// The order is the strategy. On each screen the narrow cases come before the broad ones: new
// costumes, items and shopping before going out, and buying before leaving the shop.
constexpr auto kRules = std::to_array<NamedRule>({
    {"wait out a fade", waitOutFade},
    {"look at a new screen for a moment", lookAtTheNewScreen},
    {"watch a video taken to its end", waitForTheVideo},
    {"answer the dialog on top", answerTheDialog},
    {"read or skip the prologue", readThePrologue},
    {"follow the tutorial arrow", followTheArrow},
    {"wait while the tutorial holds the screen", waitForTheTutorial},
    {"home: open the closet for a new costume", dressUp},
    {"home: use the route's item (a sukiyaki when out of hearts)", useAnItem},
    {"home: take the video the room offers", watchTheOfferedVideo},
    {"home: go shopping with coins to spend", goShopping},
    {"home: go out while a heart is left", goOut},
    {"home: ask to go out once with no hearts", askWithoutHearts},
    {"home: come back when the next heart is due", comeBackForAHeart},
    {"home: wait for the heart's tick", waitForAHeart},
    {"shop: a sukiyaki when out of hearts", buyASukiyaki},
    {"shop: the route's item", buyTheRoutesItem},
    {"shop: home", leaveTheShop},
    {"closet: turn to and open the new costume", openTheNewCostume},
    {"closet: home", leaveTheCloset},
    {"street: talk to the route's kind", talkToTheRoutesKind},
    {"street: talk to an oil-rich one for coins", talkToTheOilRich},
    {"street: talk to a rival kind far behind the route's", talkToAFarBehindRival},
    {"street: talk to a rich one for coins", talkToTheRich},
    {"street: wait for someone to talk to", waitInTheStreet},
    {"other screens: home or back", leaveOtherScreens},
    {"otherwise wait", idle},
});

}  // namespace

bool isOn(const Turn& turn, std::string_view screen) {
    return turn.view.screen == screen;
}

bool playingOn(const Turn& turn, std::string_view screen) {
    return isOn(turn, screen) && tutorialOver(turn.view);
}

// Gives nothing when the button cannot be reached now, so a rule can return the result as it is
// and let the next rule try.
std::optional<Intent> tapButton(const Turn& turn, std::string_view name, std::string why, double settle,
                                std::string_view within) {
    if (const Touchable* target = reachableButton(turn.view, name, within)) {
        return tapOn(*target, std::move(why), settle);
    }
    return std::nullopt;
}

// The settle time is waited out by the route player on its next turn, before it looks at the
// screen again.
Intent tapOn(const Touchable& target, std::string why, double settle) {
    return Intent{BotAction::tap(target.centre(), std::move(why)), settle};
}

// Settle is 0 because the wait is itself the pause.
Intent waitFor(double seconds, std::string why) {
    return Intent{BotAction::wait(seconds, std::move(why)), 0};
}

void RouteMemory::look(const ScreenView& view) {
    if (view.screen != screen) {
        screen = view.screen;
        // The closet is taken to open on page 1, which is where openTheNewCostume starts counting.
        closetPage = 1;
        dressed = false;
        costumeTaps = 0;
        arrived = true;
    }
    // A heart in hand ends the spell without hearts, so the next one gets its own single ask and
    // single return.
    if (heartsLeft(view) > 0) {
        askedWithoutHearts = false;
        cameBack = false;
    }
    // Told by its close button, whose path must run through the root's imgDialog; a btnClose
    // elsewhere does not count.
    const bool costumeDialog =
        std::any_of(view.touchables.begin(), view.touchables.end(), [](const Touchable& t) {
            return t.name == "btnClose" && t.path.find("/root/imgDialog/") != std::string::npos;
        });
    if (!costumeDialog) {
        dressed = false;
    } else {
        // The dialog shows that the taps had an effect, so the next new costume gets its full
        // number of tries.
        costumeTaps = 0;
    }
}

std::span<const NamedRule> routeRules() {
    // The table lives for the whole program, so the span stays valid.
    return kRules;
}

}  // namespace glowup::autoplay
