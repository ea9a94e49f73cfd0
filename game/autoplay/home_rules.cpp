/*
 * Picks the route player's next tap or wait at home, in the shop and in the closet. A rule returns
 * nothing unless its screen is showing, the tutorial is over and its case holds. The table in
 * route_rules.cpp takes the first answer, so the rules that leave a screen must stay behind those
 * that do something on it. What has to outlast a turn (the closet page, the taps on a costume, the
 * one-time tries without hearts) is kept in RouteMemory, which its look() resets.
 */
#include "game/autoplay/home_rules.h"

#include "game/app/store_keys.h"
#include "game/autoplay/route.h"
#include "game/autoplay/screen_view.h"
#include "game/autoplay/view_facts.h"
#include "game/autoplay/view_queries.h"

#include <fmt/format.h>

#include <algorithm>

namespace glowup::autoplay {
namespace {

// The heroine walks to the middle, spends a heart and the iris closes.
constexpr double kLeaveHomeSettle = 3.5;
constexpr double kHeartTickWait = 1.0;
// What the shop asks: each stat item, and the sukiyaki that brings every
// heart back (item 3).
constexpr int kItemPrice = 30;
constexpr int kSukiyaki = 3;
constexpr int kSukiyakiPrice = 60;
// The closet: 4 pages of 4 slots.
constexpr int kClosetPages = 4;
constexpr int kClosetSlots = 4;
// Taps on a new costume that opens nothing before the player leaves the
// closet to come in again.
constexpr int kCostumeTries = 3;

// The item bar, the shop and the closet slots share this naming: item 3 gives "btnItem03", and the
// closet's first slot is "btnItem00".
std::string itemButton(int item) {
    return fmt::format("btnItem{:02d}", item);
}

// The item to use now: the route's own, or the sukiyaki when no heart is left.
std::optional<int> itemToUse(const Turn& turn) {
    if (itemsHeld(turn.view, turn.route.item) > 0) {
        return turn.route.item;
    }
    // The route's item is checked first even with no hearts, so a sukiyaki is used only when none
    // of those is held.
    if (heartsLeft(turn.view) == 0 && itemsHeld(turn.view, kSukiyaki) > 0) {
        return kSukiyaki;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Intent> dressUp(Turn& turn) {
    const int costume = newCostume(turn.view);
    if (!playingOn(turn, screens::kHome) || costume == 0) {
        return std::nullopt;
    }
    return tapButton(turn, "btnDressed", fmt::format("to the closet for new costume {}", costume));
}

std::optional<Intent> useAnItem(Turn& turn) {
    const std::optional<int> item = itemToUse(turn);
    if (!playingOn(turn, screens::kHome) || !item) {
        return std::nullopt;
    }
    const std::string name = itemButton(*item);
    if (std::optional<Intent> use =
            tapButton(turn, name, fmt::format("use item {}", *item), kTapSettle, "itembar")) {
        return use;
    }
    // The bar is closed while its buttons are off the right edge.
    const auto button = std::find_if(turn.view.touchables.begin(), turn.view.touchables.end(),
                                     [&name](const Touchable& t) { return t.name == name; });
    // The switch is tapped only for a button that lies off the screen; the item itself is then
    // used on a later turn. One that is on the screen but cannot be tapped now leaves the turn to
    // the next rules.
    if (button != turn.view.touchables.end() && !onScreen(button->centre())) {
        return tapButton(turn, "btnSwitch", "open the item bar");
    }
    return std::nullopt;
}

// With 29 coins this declines and with 30 it heads for the shop, where the shop rules decide what
// the coins go on.
std::optional<Intent> goShopping(Turn& turn) {
    const bool sukiyakiDue = heartsLeft(turn.view) == 0 && coinsHeld(turn.view) >= kSukiyakiPrice;
    if (!playingOn(turn, screens::kHome) || (coinsHeld(turn.view) < kItemPrice && !sukiyakiDue)) {
        return std::nullopt;
    }
    return tapButton(turn, "btnShop", "to the shop with coins to spend");
}

std::optional<Intent> goOut(Turn& turn) {
    if (!playingOn(turn, screens::kHome) || heartsLeft(turn.view) == 0) {
        return std::nullopt;
    }
    return tapButton(turn, "btnOuting", "go out", kLeaveHomeSettle);
}

std::optional<Intent> watchTheOfferedVideo(Turn& turn) {
    if (!playingOn(turn, screens::kHome)) {
        return std::nullopt;
    }
    return tapButton(turn, "btnMovie", "take the video on offer");
}

std::optional<Intent> askWithoutHearts(Turn& turn) {
    if (!playingOn(turn, screens::kHome) || heartsLeft(turn.view) > 0 || turn.memory.askedWithoutHearts) {
        return std::nullopt;
    }
    std::optional<Intent> ask = tapButton(turn, "btnOuting", "ask to go out with no hearts");
    // Remembered only when the tap could be made. Once set, this rule declines and
    // comeBackForAHeart gets its turn; look() clears it when a heart is back.
    turn.memory.askedWithoutHearts = ask.has_value();
    return ask;
}

std::optional<Intent> comeBackForAHeart(Turn& turn) {
    if (!playingOn(turn, screens::kHome) || heartsLeft(turn.view) > 0 || turn.memory.cameBack) {
        return std::nullopt;
    }
    turn.memory.cameBack = true;
    // A missing or zero countdown still gives 1, and 90 stays 90.
    const int due = std::max(1, turn.view.storeInt(keys::kLifeCountdownSec, 0));
    return Intent{BotAction::comeBackLater(due, "come back when the next heart is due"), 0};
}

std::optional<Intent> waitForAHeart(Turn& turn) {
    if (!playingOn(turn, screens::kHome) || heartsLeft(turn.view) > 0) {
        return std::nullopt;
    }
    return waitFor(kHeartTickWait, "wait for the heart's tick");
}

std::optional<Intent> buyASukiyaki(Turn& turn) {
    const ScreenView& view = turn.view;
    // One sukiyaki in hand is enough, so the next coins fall to buyTheRoutesItem.
    if (!playingOn(turn, screens::kShop) || heartsLeft(view) > 0 || itemsHeld(view, kSukiyaki) > 0 ||
        coinsHeld(view) < kSukiyakiPrice) {
        return std::nullopt;
    }
    return tapButton(turn, itemButton(kSukiyaki), "a sukiyaki for the hearts");
}

std::optional<Intent> buyTheRoutesItem(Turn& turn) {
    // Answers turn after turn until the coins run short: at 30 each, 95 coins buy three and leave
    // 5, and then leaveTheShop answers.
    if (!playingOn(turn, screens::kShop) || coinsHeld(turn.view) < kItemPrice) {
        return std::nullopt;
    }
    return tapButton(turn, itemButton(turn.route.item),
                     fmt::format("buy item {} for {}", turn.route.item, turn.route.statKey));
}

std::optional<Intent> leaveTheShop(Turn& turn) {
    if (!playingOn(turn, screens::kShop)) {
        return std::nullopt;
    }
    return tapButton(turn, "btnHome", "home from the shop");
}

std::optional<Intent> openTheNewCostume(Turn& turn) {
    const int costume = newCostume(turn.view);
    if (!playingOn(turn, screens::kCloset) || costume == 0) {
        return std::nullopt;
    }
    // Costumes count from 1 but slots from 0: costume 6 is on page (6 - 1) / 4 + 1 = 2, in slot 5
    // % 4 = 1, which is "btnItem01".
    const int page = (costume - 1) / kClosetSlots + 1;
    RouteMemory& memory = turn.memory;
    if (page != memory.closetPage) {
        std::optional<Intent> turnPage =
            tapButton(turn, "btnRight", fmt::format("on to the page of costume {}", costume));
        if (turnPage) {
            // The page is the player's own count, started at 1 by look(), so it may move only when
            // the arrow was really tapped. Page 4 wraps to 4 % 4 + 1 = 1.
            memory.closetPage = memory.closetPage % kClosetPages + 1;
            return turnPage;
        }
        // The arrows are off while a page slides.
        return waitFor(kIdleWait / 2, "wait for the page to slide in");
    }
    // Returning nothing lets leaveTheCloset answer; the change of screen then sets the taps back
    // to 0.
    if (memory.costumeTaps >= kCostumeTries) {
        // The costume does not open on this visit: out, and in again.
        return std::nullopt;
    }
    std::optional<Intent> open =
        tapButton(turn, itemButton((costume - 1) % kClosetSlots), fmt::format("open new costume {}", costume),
                  kTapSettle, "closetPage");
    if (open) {
        ++memory.costumeTaps;
    }
    return open;
}

std::optional<Intent> leaveTheCloset(Turn& turn) {
    if (!playingOn(turn, screens::kCloset)) {
        return std::nullopt;
    }
    return tapButton(turn, "btnBack", "home from the closet");
}

}  // namespace glowup::autoplay
