#include "game/autoplay/route_player.h"

#include "game/app/store_keys.h"
#include "game/autoplay/route.h"
#include "game/autoplay/route_rules.h"
#include "game/autoplay/screen_view.h"

namespace glowup::autoplay {
namespace {

class RoutePlayer final : public Player {
public:
    explicit RoutePlayer(const Route& route) : route_(route) {}

    BotAction next(const ScreenView& view) override {
        // After a tap the game is given its moment to answer: a dialog pops
        // up, a passer-by is walked to, a fade starts.
        if (settle_ > 0) {
            BotAction wait = BotAction::wait(settle_, "let the game answer");
            settle_ = 0;
            return wait;
        }
        memory_.look(view);
        Turn turn{view, route_, memory_};
        for (const NamedRule& rule : routeRules()) {
            if (std::optional<Intent> intent = rule.decide(turn)) {
                settle_ = intent->settle;
                return intent->action;
            }
        }
        // The last rule always answers; this is never reached.
        return BotAction::wait(1, "nothing to do");
    }

    bool done(const ScreenView& view) const override {
        return view.storeBool(keys::showStory(route_.endingChapter), false) &&
               view.screen == screens::kPrologue && view.storeInt(keys::kGameLoopCount, 0) >= 1;
    }

private:
    const Route& route_;
    RouteMemory memory_;
    double settle_ = 0;
};

}  // namespace

std::unique_ptr<Player> makeRoutePlayer(std::string_view route) {
    const Route* known = findRoute(route);
    if (known == nullptr) {
        return nullptr;
    }
    return std::make_unique<RoutePlayer>(*known);
}

}  // namespace glowup::autoplay
