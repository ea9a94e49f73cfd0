#pragma once

#include "engine/core/random.h"
#include "game/autoplay/player.h"

#include <cstdint>

namespace glowup::autoplay {

// A player that taps, drags and waits at random over every screen, leaning
// toward what can be touched: most taps land on a touchable widget (its centre
// or a point inside it), some anywhere on the screen; a few drags and pauses
// in between. It only ever does what a finger and time can do, and is done
// after its number of taps. Its choices come from its own random source, so
// the same seed on the same game plays the same run.
class Monkey final : public Player {
public:
    struct Options {
        std::uint64_t seed = 1;
        int taps = 2000;
    };

    explicit Monkey(Options options) : random_(options.seed), tapsWanted_(options.taps) {}

    BotAction next(const ScreenView& view) override;
    bool done(const ScreenView& view) const override;

    int tapsMade() const { return tapsMade_; }

private:
    engine::Vec2 anywhere();
    BotAction tapTouchable(const ScreenView& view);
    BotAction drag();
    BotAction pause();

    engine::Random random_;
    int tapsWanted_ = 0;
    int tapsMade_ = 0;
};

}  // namespace glowup::autoplay
