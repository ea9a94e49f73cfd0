/*
 * Builds the actions a player can take, words them for the log and carries them out on the
 * harness. Each factory fills the fields its kind uses and leaves the others at their defaults;
 * describing and performing both switch on the kind, so a new kind needs a case in each.
 */
#include "game/autoplay/bot_action.h"

#include "engine/harness/harness.h"

#include <fmt/format.h>

#include <cmath>

namespace glowup::autoplay {
namespace {

// A drag moves the finger once per frame, and this turns its seconds into a number of moves.
constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

BotAction BotAction::tap(engine::Vec2 at, std::string why) {
    BotAction a;
    a.kind = Kind::Tap;
    a.at = at;
    a.why = std::move(why);
    return a;
}

BotAction BotAction::drag(engine::Vec2 from, engine::Vec2 to, double seconds, std::string why) {
    BotAction a;
    a.kind = Kind::Drag;
    a.at = from;
    a.to = to;
    a.seconds = seconds;
    a.why = std::move(why);
    return a;
}

BotAction BotAction::wait(double seconds, std::string why) {
    BotAction a;
    a.kind = Kind::Wait;
    a.seconds = seconds;
    a.why = std::move(why);
    return a;
}

BotAction BotAction::comeBackLater(double seconds, std::string why) {
    BotAction a;
    a.kind = Kind::ComeBackLater;
    a.seconds = seconds;
    a.why = std::move(why);
    return a;
}

BotAction BotAction::type(std::string text, std::string why) {
    BotAction a;
    a.kind = Kind::Type;
    a.text = std::move(text);
    a.why = std::move(why);
    return a;
}

// Coordinates are rounded for the text only; the action itself keeps its fractions. A 600 s
// absence with the reason "hearts" reads "clock +600 (hearts)", and without a reason the brackets
// are left out.
std::string BotAction::describe() const {
    std::string what;
    switch (kind) {
        case Kind::Tap:
            what = fmt::format("tap {:.0f} {:.0f}", at.x, at.y);
            break;
        case Kind::Drag:
            what = fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", at.x, at.y, to.x, to.y, seconds);
            break;
        case Kind::Wait:
            what = fmt::format("wait {:.2f}", seconds);
            break;
        case Kind::ComeBackLater:
            what = fmt::format("clock +{:.0f}", seconds);
            break;
        case Kind::Type:
            what = fmt::format("type \"{}\"", text);
            break;
    }
    return why.empty() ? what : what + " (" + why + ")";
}

void perform(engine::Harness& harness, const BotAction& action) {
    switch (action.kind) {
        case BotAction::Kind::Tap:
            harness.tap(action.at);
            break;
        case BotAction::Kind::Drag: {
            // At least one step, which keeps the division below valid and lets a zero-second drag
            // still reach its end. 0.25 s gives 15 steps.
            const int steps = std::max(1, static_cast<int>(std::lround(action.seconds / kFrameSeconds)));
            harness.touchDown(action.at);
            for (int i = 1; i <= steps; ++i) {
                // Runs from 1/steps up to 1, so the last move lands on `to`. In step 3 of 15, a
                // drag from x 100 to 400 is at 160.
                const float t = static_cast<float>(i) / static_cast<float>(steps);
                // The frame comes before the move, so the game sees the finger resting at the
                // start point first.
                harness.advanceFrames(1);
                harness.touchMove({action.at.x + (action.to.x - action.at.x) * t,
                                   action.at.y + (action.to.y - action.at.y) * t});
            }
            harness.touchUp(action.to);
            // Gives the game a frame to handle the release before the screen is read again.
            harness.advanceFrames(1);
            break;
        }
        case BotAction::Kind::Wait:
            harness.advance(action.seconds);
            break;
        case BotAction::Kind::ComeBackLater:
            // A player away from the game has left it in the background: the
            // game hears both ways and credits the time in between (hearts).
            harness.enterBackground();
            // The clock has to move between the two calls for the game to find time gone by on its
            // return. It moves in whole seconds, so less than half a second moves it by nothing.
            harness.moveClockBy(static_cast<std::int64_t>(std::lround(action.seconds)));
            harness.enterForeground();
            break;
        case BotAction::Kind::Type:
            harness.typeText(action.text);
            break;
    }
}

}  // namespace glowup::autoplay
