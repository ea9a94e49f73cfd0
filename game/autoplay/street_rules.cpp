#include "game/autoplay/street_rules.h"

#include "game/autoplay/route.h"
#include "game/autoplay/screen_view.h"
#include "game/autoplay/view_facts.h"

#include <fmt/format.h>

#include <cmath>

namespace glowup::autoplay {
namespace {

// Walking up to a passer-by and the payout second.
constexpr double kTalkSettle = 1.6;
constexpr float kScreenWidth = 640;
constexpr float kStreetMiddle = 320;
// Passers-by that pay coins: 4 and 10.
constexpr int kRich = 4;
constexpr int kOilRich = 5;
// How far the route's stat stays ahead of a rival the player talks to: the
// ending takes the highest stat, ties going against the idol and actress.
constexpr int kSafeLead = 10;

// A passer-by a tap reaches now: its tap area on the screen and on top.
bool approachable(const ScreenView& view, const Passerby& passerby) {
    if (passerby.box.minX() < 0 || passerby.box.maxX() > kScreenWidth) {
        return false;
    }
    const Touchable* top = view.at(passerby.centre());
    return top != nullptr && top->box == passerby.box;
}

// The nearest to the middle of the street of the approachable passers-by of
// `kind`, or null.
const Passerby* passerbyOf(const ScreenView& view, int kind) {
    const Passerby* best = nullptr;
    float bestDistance = 0;
    for (const Passerby& p : view.passersby) {
        if (p.kind != kind || !approachable(view, p)) {
            continue;
        }
        const float d = std::abs(p.centre().x - kStreetMiddle);
        if (best == nullptr || d < bestDistance) {
            best = &p;
            bestDistance = d;
        }
    }
    return best;
}

Intent talkTo(const Passerby& passerby, std::string why) {
    return Intent{BotAction::tap(passerby.centre(), std::move(why)), kTalkSettle};
}

}  // namespace

std::optional<Intent> talkToTheRoutesKind(Turn& turn) {
    if (!playingOn(turn, screens::kStreet)) {
        return std::nullopt;
    }
    const int kind = turn.route.passerbyKind;
    if (const Passerby* p = passerbyOf(turn.view, kind)) {
        return talkTo(*p, fmt::format("talk to a {}", kindName(kind)));
    }
    return std::nullopt;
}

std::optional<Intent> talkToTheOilRich(Turn& turn) {
    if (!playingOn(turn, screens::kStreet)) {
        return std::nullopt;
    }
    if (const Passerby* p = passerbyOf(turn.view, kOilRich)) {
        return talkTo(*p, fmt::format("talk to an {} for coins", kindName(kOilRich)));
    }
    return std::nullopt;
}

std::optional<Intent> talkToAFarBehindRival(Turn& turn) {
    if (!playingOn(turn, screens::kStreet)) {
        return std::nullopt;
    }
    const ScreenView& view = turn.view;
    const int own = view.storeInt(turn.route.statKey, 0);
    const Passerby* best = nullptr;
    int bestStat = 0;
    for (int kind = 1; kind <= 3; ++kind) {
        const int stat = view.storeInt(statOfKind(kind), 0);
        // The talk adds 1 to the rival's stat; the route's keeps its lead.
        if (kind == turn.route.passerbyKind || stat + 1 + kSafeLead > own) {
            continue;
        }
        const Passerby* p = passerbyOf(view, kind);
        if (p != nullptr && (best == nullptr || stat < bestStat)) {
            best = p;
            bestStat = stat;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    return talkTo(*best, fmt::format("talk to a {}, far behind", kindName(best->kind)));
}

std::optional<Intent> talkToTheRich(Turn& turn) {
    if (!playingOn(turn, screens::kStreet)) {
        return std::nullopt;
    }
    if (const Passerby* p = passerbyOf(turn.view, kRich)) {
        return talkTo(*p, fmt::format("talk to a {} for coins", kindName(kRich)));
    }
    return std::nullopt;
}

std::optional<Intent> waitInTheStreet(Turn& turn) {
    if (!playingOn(turn, screens::kStreet)) {
        return std::nullopt;
    }
    return waitFor(kIdleWait, fmt::format("wait for a {} to walk by", kindName(turn.route.passerbyKind)));
}

}  // namespace glowup::autoplay
