/*
 * Sets route players in front of a booted game and checks what they decide from the screen. Saved
 * values and the tutorial step are put in place first, then the scene is opened on them. From
 * there the helpers loop: read the screen, ask the player, perform the answer, with time limits
 * counted on the game's clock. A decision comes back together with the view it was made on, so a
 * test can look up what the tap would land on. Such a move has not been performed yet; a test that
 * wants its effect performs it itself.
 */
#include "game/autoplay/route_player.h"

#include "engine/scene/director.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/autoplay/bot_action.h"
#include "game/autoplay/player.h"
#include "game/autoplay/screen_view.h"
#include "game/scenes/scene_router.h"
#include "support/booted_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using glowup::autoplay::BotAction;
using glowup::autoplay::Passerby;
using glowup::autoplay::Player;
using glowup::autoplay::ScreenView;
using glowup::autoplay::Touchable;
namespace sid = glowup::scene_id;

// A decision and the screen it was made on.
struct Move {
    BotAction action;
    // Kept by value beside the action: target() points into this view's touchables, so the pointer
    // is good only while this Move lives.
    ScreenView view;
    // What a tap lands on (the topmost touchable there), or null.
    const Touchable* target() const { return view.at(action.at); }
};

// Each test has a booted game of its own. If the launch fails, the fatal assertion in SetUp keeps
// the test body from running.
struct RoutePlayerTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    // The game after its tutorial, in chapter 3, every costume so far seen
    // in the closet, no coins and no items.
    void afterTheTutorial() {
        engine::SettingsStore& s = game.store();
        s.setBool("tutorial_end", true);
        s.setBool("show_opening", true);
        s.setBool("show_opening_talk", true);
        s.setInt("current_story_no", 3);
        s.setInt("current_costume", 3);
        s.setBool("show_story3", true);
        // Costumes 1 to 3, in step with current_costume above; a test that wants a costume's
        // dialog still unseen has to set up the store by itself.
        for (int costume = 1; costume <= 3; ++costume) {
            s.setBool("get_costume" + std::to_string(costume), true);
            s.setBool("show_costume_dialog" + std::to_string(costume), true);
        }
        // The step lives in the manager and not in the store, so setting tutorial_end does not
        // cover it.
        game.manager().tutorialStep = -1;
    }
    void open(int sceneId) {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(glowup::scene_router::open(*game.app().game(), sceneId, engine::Transition::none()));
        // One second of game time for the new scene to come up before a screen is read.
        game.harness().advance(1.0);
    }
    ScreenView look() { return glowup::autoplay::readScreen(game.harness(), game.app()); }

    // Lets the player wait as long as it wants to (at most `seconds` of game
    // time) and returns its first move that is not a wait.
    std::optional<Move> nextMove(Player& player, double seconds = 30) {
        // The limit is a point on the game's clock. Performing the waits is what moves that clock,
        // so a player that only waits still gets to the end of the loop.
        const double until = game.harness().elapsedSeconds() + seconds;
        while (game.harness().elapsedSeconds() < until) {
            ScreenView view = look();
            BotAction action = player.next(view);
            if (action.kind != BotAction::Kind::Wait) {
                // Handed back unperformed, with the very view it was decided on. Asking the player
                // again without performing it would put the same screen before it a second time.
                return Move{std::move(action), std::move(view)};
            }
            glowup::autoplay::perform(game.harness(), action);
        }
        // The player did nothing but wait for the whole time. Callers assert that there is a move
        // before they look into it.
        return std::nullopt;
    }
    // Plays every move until `reached` holds of the screen, for at most
    // `seconds` of game time. Whether it was reached.
    bool playUntil(Player& player, const std::function<bool(const ScreenView&)>& reached, double seconds) {
        const double until = game.harness().elapsedSeconds() + seconds;
        while (game.harness().elapsedSeconds() < until) {
            const ScreenView view = look();
            // Asked before the player is: once the screen is reached no further move is made, and
            // a following nextMove() starts from exactly that screen. What the last action before
            // the limit brings about is not looked at any more.
            if (reached(view)) {
                return true;
            }
            glowup::autoplay::perform(game.harness(), player.next(view));
        }
        return false;
    }

    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
};

TEST(RoutePlayer, IsMadeForTheThreeEndingsOnly) {
    for (const char* route : {"idol", "actress", "bride"}) {
        EXPECT_NE(glowup::autoplay::makeRoutePlayer(route), nullptr) << route;
    }
    // The name has to match exactly: a capital letter, a trailing space or an empty text gives
    // null, and so does the name of another player.
    for (const char* route : {"monkey", "", "Idol", "idol "}) {
        EXPECT_EQ(glowup::autoplay::makeRoutePlayer(route), nullptr) << route;
    }
}

TEST(RoutePlayer, IsDoneOnlyInTheNewPlayThroughAfterItsOwnEnding) {
    ScreenView prologue;
    prologue.screen = "Prologue";
    prologue.store = engine::Value{engine::ValueMap{}};
    // This flag goes with the idol ending: the same view leaves the bride player not done.
    prologue.store.set("show_story11", true);
    // The count tells this prologue from the first one, which shows the same screen with the count
    // at 0.
    prologue.store.set("game_loop_count", 1);
    EXPECT_TRUE(glowup::autoplay::makeRoutePlayer("idol")->done(prologue));
    EXPECT_FALSE(glowup::autoplay::makeRoutePlayer("bride")->done(prologue)) << "another ending";

    // Each copy changes one thing in the view that was accepted, so a refusal can be put down to
    // that one thing.
    ScreenView home = prologue;
    home.screen = "TopScene";
    EXPECT_FALSE(glowup::autoplay::makeRoutePlayer("idol")->done(home)) << "the clear dialog is not the end";
    ScreenView firstPlay = prologue;
    firstPlay.store.set("game_loop_count", 0);
    EXPECT_FALSE(glowup::autoplay::makeRoutePlayer("idol")->done(firstPlay)) << "the first prologue";
}

TEST_F(RoutePlayerTest, GoesOutFromHomeWhileAHeartIsLeft) {
    afterTheTutorial();
    game.store().setInt("life_count", 2);
    open(sid::kHome);
    auto player = glowup::autoplay::makeRoutePlayer("idol");
    const std::optional<Move> move = nextMove(*player);
    ASSERT_TRUE(move);
    ASSERT_NE(move->target(), nullptr);
    EXPECT_EQ(move->target()->name, "btnOuting") << move->action.describe();
}

TEST_F(RoutePlayerTest, WithoutHeartsAsksOnceThenComesBackWhenTheNextHeartIsDue) {
    afterTheTutorial();
    game.store().setInt("life_count", 0);
    // Forty seconds to the next heart. Opening the scene and dealing with the message use up some
    // of them, which is why the time away is checked against 30 to 41 and not against 40 exactly.
    game.store().setInt("life_countdown_sec", 40);
    open(sid::kHome);
    auto player = glowup::autoplay::makeRoutePlayer("actress");

    const std::optional<Move> ask = nextMove(*player);
    ASSERT_TRUE(ask);
    ASSERT_NE(ask->target(), nullptr);
    EXPECT_EQ(ask->target()->name, "btnOuting") << "the game says why not, and may offer a video";
    // nextMove() only returned the tap; without performing it the message would not come up.
    glowup::autoplay::perform(game.harness(), ask->action);

    // It closes the message, then is away until the heart is due.
    std::optional<Move> away;
    // Ten moves at most. The kind is tested after the move was performed, so when the loop ends on
    // ComeBackLater the time away has already passed in the game.
    for (int i = 0; i < 10 && !(away && away->action.kind == BotAction::Kind::ComeBackLater); ++i) {
        away = nextMove(*player);
        ASSERT_TRUE(away);
        glowup::autoplay::perform(game.harness(), away->action);
    }
    ASSERT_EQ(away->action.kind, BotAction::Kind::ComeBackLater) << away->action.describe();
    EXPECT_GE(away->action.seconds, 30);
    EXPECT_LE(away->action.seconds, 41);

    // Back, with a heart: it goes out at once, on the game's clock.
    const double back = game.harness().elapsedSeconds();
    const std::optional<Move> out = nextMove(*player);
    ASSERT_TRUE(out);
    // Only the player's waits lie between the two readings, since the tap itself is not performed.
    // A heart still to come would have kept it waiting longer.
    EXPECT_LT(game.harness().elapsedSeconds() - back, 5) << "the heart came with the time away";
    ASSERT_NE(out->target(), nullptr);
    EXPECT_EQ(out->target()->name, "btnOuting");
    EXPECT_GE(game.store().getInt("life_count", 0), 1);
}

// Each route talks to the kind of passer-by that raises its stat, on a street
// where all three ordinary kinds can be talked to.
TEST_F(RoutePlayerTest, TalksInTheStreetToTheKindThatSteersItsRoute) {
    afterTheTutorial();
    // Costume 5 sends out the three ordinary kinds in equal shares.
    game.store().setInt("current_story_no", 5);
    game.store().setInt("current_costume", 5);
    // Goes with the change of chapter, as show_story3 does in afterTheTutorial().
    game.store().setBool("show_story5", true);
    open(sid::kOuting);
    const struct {
        const char* route;
        int kind;
    } routes[] = {{"idol", 1}, {"actress", 2}, {"bride", 3}};
    std::unique_ptr<Player> players[3];
    // All three players look at the same street and none of their answers is performed, so they
    // affect neither the game nor one another.
    for (int i = 0; i < 3; ++i) {
        players[i] = glowup::autoplay::makeRoutePlayer(routes[i].route);
        // Its first look at the street.
        ASSERT_EQ(players[i]->next(look()).kind, BotAction::Kind::Wait);
    }
    // A walker counts when its box lies wholly within the 640 width and is itself the topmost
    // thing at its centre. One from x 600 to 700 is still half outside, and one hidden behind
    // another has the other's box on top. Boxes are compared because a Passerby and a Touchable
    // share no other key here.
    const auto approachable = [](const ScreenView& view, int kind) {
        for (const Passerby& p : view.passersby) {
            const Touchable* top = view.at(p.centre());
            if (p.kind == kind && p.box.minX() >= 0 && p.box.maxX() <= 640 && top != nullptr &&
                top->box == p.box) {
                return true;
            }
        }
        return false;
    };
    ScreenView view = look();
    // At most 7200 frames, one by one, so a short moment with all three kinds in reach is not
    // stepped over. The loop can also run out, hence the assertion after it.
    for (int frames = 0; frames < 60 * 120; ++frames) {
        if (approachable(view, 1) && approachable(view, 2) && approachable(view, 3)) {
            break;
        }
        game.harness().advanceFrames(1);
        view = look();
    }
    ASSERT_TRUE(approachable(view, 1) && approachable(view, 2) && approachable(view, 3))
        << "the street never showed all three kinds at once";

    // The same view for all three, so a different choice can come only from the route.
    for (int i = 0; i < 3; ++i) {
        const BotAction action = players[i]->next(view);
        ASSERT_EQ(action.kind, BotAction::Kind::Tap) << routes[i].route << ": " << action.describe();
        // Stays 0 when the tap lands on something other than a passer-by, which matches no route's
        // kind.
        int tapped = 0;
        for (const Passerby& p : view.passersby) {
            // Boxes of walkers may overlap and both hold the point; the one on top there is the
            // one that gets the tap.
            if (p.box.contains(action.at) && view.at(action.at)->box == p.box) {
                tapped = p.kind;
            }
        }
        EXPECT_EQ(tapped, routes[i].kind) << routes[i].route;
    }
}

TEST_F(RoutePlayerTest, AnswersTheOutingQuestionByWhereItIsAsked) {
    afterTheTutorial();
    game.store().setInt("life_count", 3);
    const struct {
        int sceneId;
        const char* button;
    } cases[] = {
        // From the shop the outing is confirmed; in the street the same
        // question asks to leave it, and the player stays.
        {sid::kShop, "btnYes"},
        {sid::kOuting, "btnNo"},
    };
    for (const auto& c : cases) {
        open(c.sceneId);
        // The question is raised by a different button in each place: the outing button in the
        // shop, the home button in the street.
        ASSERT_TRUE(game.harness().tapNode(c.sceneId == sid::kShop ? "btnOuting" : "btnHome"));
        game.harness().advance(0.5);
        // A new player for each case, so nothing it remembers from the shop can steer its answer
        // in the street.
        auto player = glowup::autoplay::makeRoutePlayer("bride");
        const std::optional<Move> move = nextMove(*player);
        ASSERT_TRUE(move) << c.button;
        ASSERT_NE(move->target(), nullptr) << move->action.describe();
        EXPECT_EQ(move->target()->name, c.button);
        // The button's name alone could belong to another dialog; the path ties it to the yes/no
        // question.
        EXPECT_NE(move->target()->path.find("dialogYesNo"), std::string::npos) << move->target()->path;
    }
}

TEST_F(RoutePlayerTest, ClosesTheEvolutionDialogOnItsBackgroundAndReadsTheNewChapter) {
    afterTheTutorial();
    // Chapter 3 needs 80: she evolves on arrival.
    game.store().setInt("exp", 80);
    open(sid::kHome);
    auto player = glowup::autoplay::makeRoutePlayer("idol");
    // Stops at the first look that shows the dialog, before the player has answered it, so the
    // next move is the one that closes it.
    ASSERT_TRUE(playUntil(
        *player, [](const ScreenView& view) { return view.find("dialogEvolution") != nullptr; }, 20));
    const std::optional<Move> close = nextMove(*player);
    ASSERT_TRUE(close);
    ASSERT_NE(close->target(), nullptr);
    EXPECT_EQ(close->target()->name, "dialogEvolution") << "not a share button: " << close->action.describe();
    glowup::autoplay::perform(game.harness(), close->action);
    ASSERT_TRUE(playUntil(
        *player, [](const ScreenView& view) { return view.storyOnScreen; }, 5));
    // Covers the whole way here, not just the closing tap: the host was not asked for a share
    // dialog at any point.
    EXPECT_TRUE(game.host().callsOf("showShareDialog").empty());
    EXPECT_EQ(game.store().getInt("current_story_no", 0), 4);
}

TEST_F(RoutePlayerTest, FollowsTheTutorialArrowToTheFirstOuting) {
    // Right after the first evolution: the talk that ends with the arrow on
    // the outing button.
    engine::SettingsStore& s = game.store();
    // tutorial_end is left unset, unlike in afterTheTutorial(), because the arrow belongs to the
    // tutorial.
    s.setBool("show_opening", true);
    s.setBool("show_opening_talk", true);
    s.setBool("show_story1", true);
    s.setInt("current_story_no", 1);
    s.setInt("current_costume", 1);
    s.setBool("get_costume1", true);
    game.manager().tutorialStep = 9;
    open(sid::kHome);
    auto player = glowup::autoplay::makeRoutePlayer("idol");
    // Both conditions are needed: while the talk is still on the screen the next move would be
    // about the talk and not about the arrow.
    ASSERT_TRUE(playUntil(
        *player, [](const ScreenView& view) { return view.arrow && !view.storyOnScreen; }, 60));
    const std::optional<Move> follow = nextMove(*player);
    ASSERT_TRUE(follow);
    ASSERT_NE(follow->target(), nullptr);
    EXPECT_EQ(follow->target()->name, "btnOuting");
    glowup::autoplay::perform(game.harness(), follow->action);
    ASSERT_TRUE(playUntil(
        *player, [](const ScreenView& view) { return view.screen == "OutsideScene"; }, 10));
    // The fallback is 5, so 4 can come only from a value the game stored when it took a heart for
    // the outing.
    EXPECT_EQ(game.store().getInt("life_count", 5), 4);
}

TEST_F(RoutePlayerTest, OpensTheFirstCostumeWhenTheClosetsArrowPointsAtTheBackButton) {
    // The closet's tutorial step: the arrow's place is fixed near the top
    // left, where this closet has its back button, which does nothing yet.
    engine::SettingsStore& s = game.store();
    s.setBool("show_opening", true);
    s.setBool("show_opening_talk", true);
    s.setInt("current_story_no", 2);
    s.setInt("current_costume", 2);
    s.setBool("show_story2", true);
    s.setBool("get_costume1", true);
    s.setBool("get_costume2", true);
    game.manager().isTutorialActive = true;
    game.manager().tutorialStep = 14;
    open(sid::kCloset);
    auto player = glowup::autoplay::makeRoutePlayer("actress");
    // From 14 to 15: the step moves on although the arrow points at a button that does nothing. A
    // player that kept tapping there would run into the 30 seconds.
    ASSERT_TRUE(playUntil(
        *player, [](const ScreenView& view) { return view.stateInt("tutorialStep") == 15; }, 30));
    EXPECT_TRUE(game.store().getBool("show_costume_dialog1", false));
    // Still in the closet, so the step was not passed by leaving through the back button.
    EXPECT_EQ(game.screenType(), "glowup::ClosetScene");
}

}  // namespace
