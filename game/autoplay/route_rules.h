#pragma once

#include "game/autoplay/bot_action.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glowup::autoplay {

struct Route;
struct ScreenView;
struct Touchable;

// What the route player keeps in mind from one look at the screen to the
// next, as a person remembers what they just did.
struct RouteMemory {
    // The closet page on show: the closet opens at page 1 and the player
    // counts the pages it turns.
    int closetPage = 1;
    // Yes was tapped on the costume dialog on show: what is left is to close it.
    bool dressed = false;
    // Taps on the new costume's slot that opened nothing yet.
    int costumeTaps = 0;
    // Looks left to wait for a video taken to end (a person sees it play;
    // the view does not show it), a second each.
    int videoWaits = 0;
    // With no hearts: the outing was asked for once (the game may offer a
    // video), and the clock was moved on to the next heart.
    bool askedWithoutHearts = false;
    bool cameBack = false;
    // The tutorial arrow: where it stood when the player last tapped for it,
    // what it tapped and how often, and the touchables that did nothing.
    std::string arrowPlace;
    std::string arrowTapped;
    int arrowTaps = 0;
    std::vector<std::string> arrowMisses;
    // The screen of the last look, and whether this look is the first on it.
    std::string screen;
    bool arrived = false;

    // Forgets what the new view makes stale (a new screen, hearts back).
    void look(const ScreenView& view);
};

// One decision: the action, and how long to let the game answer it before
// looking again (0: look at once).
struct Intent {
    BotAction action;
    double settle = 0;
};

// What a rule decides from: the screen, the route, and the player's memory,
// which a rule may update for the action it chooses.
struct Turn {
    const ScreenView& view;
    const Route& route;
    RouteMemory& memory;
};

// The screens the rules know, by class.
namespace screens {
inline constexpr std::string_view kHome = "TopScene";
inline constexpr std::string_view kShop = "ShopScene";
inline constexpr std::string_view kCloset = "ClosetScene";
inline constexpr std::string_view kStreet = "OutsideScene";
inline constexpr std::string_view kPrologue = "Prologue";
}  // namespace screens

// Game seconds a button's answer is given (a dialog pops, a fade starts); a
// look at a screen where there is nothing to do yet.
inline constexpr double kTapSettle = 0.5;
inline constexpr double kIdleWait = 0.5;

// Tools of the rules. A tap on the centre of `target`; a wait; `why` says
// what the player means. Whether `screen` is on show; and, for the home,
// shop, closet and street, whether the tutorial has let go of it. A tap on
// the button `name` (under `within`, when given) if a tap reaches it.
Intent tapOn(const Touchable& target, std::string why, double settle);
Intent waitFor(double seconds, std::string why);
bool isOn(const Turn& turn, std::string_view screen);
bool playingOn(const Turn& turn, std::string_view screen);
std::optional<Intent> tapButton(const Turn& turn, std::string_view name, std::string why,
                                double settle = kTapSettle, std::string_view within = {});

using Rule = std::optional<Intent> (*)(Turn& turn);

struct NamedRule {
    std::string_view name;
    Rule decide;
};

// The route player's rules in the order they are asked: the first with an
// answer decides. The table lives for the whole program.
std::span<const NamedRule> routeRules();

}  // namespace glowup::autoplay
