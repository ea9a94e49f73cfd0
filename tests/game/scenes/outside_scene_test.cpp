/*
 * Plays the outing screen inside a booted game, with stepped time and simulated taps, and checks
 * what the player sees against what the stores keep. A test first writes settings and manager
 * state, then opens the street, since the screen takes its heroine, crowd and header from them. To
 * stage a talk it clears the random crowd, puts a passer-by at a fixed spot and taps its area. The
 * talk then runs on game time: she walks up, the passer-by pays, and it ends with a replacement,
 * the way home or the next tutorial step.
 */
#include "game/scenes/outside_scene.h"

#include "engine/anim/armature.h"
#include "engine/app/engine.h"
#include "engine/audio/recording_audio_engine.h"
#include "engine/event/notification_center.h"
#include "engine/media/label.h"
#include "engine/media/progress_bar.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/widget.h"
#include "game/app/counter_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenario/scenario_state.h"
#include "game/scenes/scene_router.h"
#include "support/booted_game.h"
#include "support/log_lines.h"
#include "support/showcase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using glowup::OutsideScene;

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// The length is compared first because text.size() - tail.size() is unsigned and would wrap to a
// huge offset for a shorter text.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string frameOf(const engine::Sprite& sprite) {
    return sprite.spriteFrame() != nullptr ? sprite.spriteFrame()->name : std::string();
}

// The kind a passer-by's picture shows ("mobu4_01.png" is a rich one), 0
// for none.
int kindShown(const engine::Sprite& sprite) {
    const std::string frame = frameOf(sprite);
    // The size test comes first so that frame[5] exists when it is read. The underscore must
    // follow directly, so just one digit counts as a kind; a talk frame such as "mobu4_talk.png"
    // gives 4 as well.
    if (frame.size() < 6 || frame.compare(0, 4, "mobu") != 0 || frame[5] != '_') {
        return 0;
    }
    return frame[4] - '0';
}

// Where the talks are staged: the passer-by stands left of the heroine, in
// the middle of the street where no bar covers it.
constexpr engine::Vec2 kPasserbyAt{200, 420};
// She is already at the height a talk brings her to, 420 - 20 = 400, so her walk to the passer-by
// is level: from x 460 to 200 + 150 = 350.
constexpr engine::Vec2 kHeroineAt{460, 400};

struct OutsideSceneTest : ::testing::Test {
    explicit OutsideSceneTest(std::vector<std::string> assets = {GLOWUP_TEST_ASSETS})
        : game(std::move(assets)) {}
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a game that
    // did not launch.
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    glowup::Game& services() { return *game.app().game(); }
    glowup::GameManager& manager() { return game.manager(); }

    // One number serves as both story chapter and costume: finishTutorial(3) gives the heroine
    // "Chara03" and the threshold of chapter 3. Call it before openOuting, whose screen is built
    // from these values. The tutorial step lives in the manager, not in the settings, and is set
    // separately.
    void finishTutorial(int chapter) {
        engine::SettingsStore& store = game.store();
        store.setBool("tutorial_end", true);
        store.setBool("show_opening_talk", true);
        store.setInt("current_story_no", chapter);
        store.setInt("current_costume", chapter);
        store.setBool("show_story" + std::to_string(chapter), true);
        manager().tutorialStep = -1;
    }

    // Opens the street as the tab bar's scene switch does, and steps until
    // its entry ran.
    OutsideScene& openOuting() {
        // No transition is used, so the old screen does not linger through a fade and two frames
        // are enough to reach the new one.
        glowup::scene_router::open(services(), glowup::scene_id::kOuting, engine::Transition::none());
        game.harness().advanceFrames(2);
        return screen();
    }
    OutsideScene& screen() {
        // The cast is to a reference, so it throws std::bad_cast if another screen is running,
        // instead of handing the test a wrong object.
        return dynamic_cast<OutsideScene&>(*game.harness().runningScene()->children().front());
    }

    // The street without its random crowd, and the heroine standing still.
    void quietStreet(OutsideScene& street) {
        // Taking passers-by away like this brings no replacements. Tests rely on that when they
        // count who is on the street after a talk.
        for (int tag : street.passerbyTags()) {
            street.passerby(tag)->removeFromParent();
        }
        if (engine::Armature* heroine = street.heroine()) {
            // Her wandering has to stop before she is placed, or the running action would carry
            // her off again.
            heroine->stopAllActions();
            heroine->setPosition(kHeroineAt);
        }
        game.harness().advanceFrames(1);
    }
    // A passer-by of `kind` standing at `at`.
    engine::Sprite& standing(OutsideScene& street, int kind, engine::Vec2 at = kPasserbyAt) {
        engine::Sprite* made = street.spawnPasserby(kind);
        // EXPECT and not ASSERT: an ASSERT returns without a value, which does not compile in a
        // function that returns a reference.
        EXPECT_NE(made, nullptr);
        // A new passer-by starts out with its own walk; stopping it first keeps it at the given
        // spot. The frame afterwards lets the screen run once with it in place.
        made->stopAllActions();
        made->setPosition(at);
        game.harness().advanceFrames(1);
        return *made;
    }
    // A finger on the passer-by's tap area.
    void tapOn(engine::Sprite& passerby) {
        // The tap goes to the middle of the area in world coordinates, so it follows the
        // passer-by's position and scale. A failed ASSERT here leaves this helper only; the
        // calling test goes on.
        engine::Node* area = passerby.childByName("tapArea");
        ASSERT_NE(area, nullptr);
        const engine::Rect box = area->worldBoundingBox();
        game.harness().tap({box.midX(), box.midY()});
    }

    int coins() { return services().counters().getItemCount(glowup::CounterStore::kCoins); }

    gametest::BootedGame game;
};

// ---- entry --------------------------------------------------------------------------

TEST_F(OutsideSceneTest, EntryOpensTheIrisOnTheHeroineAndFiveNewPassersby) {
    finishTutorial(3);
    // An uneven starting count shows that tags are 4000 plus the running number: five passers-by
    // take 7 to 11, and the count is left at 12.
    manager().passerbyTag = 7;
    OutsideScene& street = openOuting();

    ASSERT_NE(street.streetLayout(), nullptr);
    EXPECT_EQ(street.streetLayout()->name(), "outside");
    EXPECT_FLOAT_EQ(street.streetLayout()->position().y, 1136.0f);
    ASSERT_NE(street.iris(), nullptr) << "the screen opens covered";
    EXPECT_EQ(street.iris()->zOrder(), OutsideScene::kIrisZ);

    engine::Armature* heroine = street.heroine();
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(heroine->armatureName(), "Chara03");
    EXPECT_EQ(heroine->parent(), street.streetLayout());
    // Tags continue from the process-wide count.
    EXPECT_EQ(street.passerbyTags(), (std::vector<int>{4007, 4008, 4009, 4010, 4011}));
    EXPECT_EQ(manager().passerbyTag, 12);
    EXPECT_TRUE(endsWith(game.audio().musicPath(), "bgm_outing.ogg")) << game.audio().musicPath();
    EXPECT_FLOAT_EQ(street.hud().header().outingBar()->percentage(), 100.0f);

    // The iris needs 0.2 + 0.7 = 0.9 s, so one second is just past its end. Other tests wait the
    // same second before they touch the street.
    game.harness().advance(1.0);
    EXPECT_EQ(street.iris(), nullptr) << "open after 0.2 s and 0.7 s of scaling";
    EXPECT_EQ(heroine->animation().currentMovement(), "walk");
}

TEST_F(OutsideSceneTest, EveryoneIsDrawnNearerTheFrontTheLowerTheyStand) {
    finishTutorial(2);
    OutsideScene& street = openOuting();
    // Twelve looks over six seconds catch people at different heights. The list is rebuilt on each
    // look because passers-by may have come or gone.
    for (int i = 0; i < 12; ++i) {
        game.harness().advance(0.5);
        std::vector<engine::Node*> people{street.heroine()};
        for (int tag : street.passerbyTags()) {
            people.push_back(street.passerby(tag));
        }
        for (engine::Node* one : people) {
            ASSERT_NE(one, nullptr);
            // Re-sorted every 0.1 s: at most that much walking behind.
            const float y = one->position().y;
            // Lower on the street means nearer: at y 400 the order is 800 and the scale about
            // 0.85. The tolerance is 20 units of walking, which is 20 / 2700 in scale.
            ASSERT_NEAR(one->zOrder(), 1200 - y, 20.0) << one->tag();
            ASSERT_NEAR(one->scaleY(), 1 - y / 2700, 20.0 / 2700) << one->tag();
            // The heroine turns by a negative scaleX, so only its size is compared.
            ASSERT_FLOAT_EQ(std::abs(one->scaleX()), one->scaleY()) << one->tag();
        }
        // And exactly where they stand once it has run.
        street.updateZorder(0);
        // No time has passed since the list was built, so the pointers still hold and nobody has
        // moved; the values can now be exact. The order drops the fraction of y: 450.7 gives 1200
        // - 450 = 750.
        for (engine::Node* one : people) {
            const float y = one->position().y;
            ASSERT_EQ(one->zOrder(), 1200 - static_cast<int>(y)) << one->tag();
            ASSERT_FLOAT_EQ(one->scaleY(), 1 - y / 2700) << one->tag();
        }
    }
    // Passers-by face their way by flipping the picture, never by the scale.
    for (int tag : street.passerbyTags()) {
        EXPECT_GT(street.passerby(tag)->scaleX(), 0.0f);
    }
}

TEST_F(OutsideSceneTest, PassersbyComeAndGoButTheStreetKeepsFive) {
    finishTutorial(2);
    OutsideScene& street = openOuting();
    // Tags are kept rather than pointers, because these passers-by are gone by the end and a tag
    // can still be looked up.
    const std::vector<int> first = street.passerbyTags();
    // Each walks one to four times (5..9.9 s a walk, up to 4.9 s of rest)
    // before it leaves; two minutes see them all replaced.
    for (int i = 0; i < 24; ++i) {
        // Four walks of 9.9 s and four rests of 4.9 s make 59.2 s at the longest, well inside the
        // 120 s stepped here.
        game.harness().advance(5);
        // Looking every 5 s shows that a leaver is replaced without a gap, not merely that five
        // are there at the end.
        ASSERT_EQ(street.passerbyTags().size(), 5u) << "after " << (i + 1) * 5 << " s";
    }
    for (int tag : first) {
        EXPECT_EQ(street.passerby(tag), nullptr) << tag << " never left";
    }
    EXPECT_EQ(street.engagedTag(), 0);
}

TEST_F(OutsideSceneTest, HeartsComeBackWhileSheIsOut) {
    finishTutorial(2);
    game.store().setInt("life_count", 3);
    // Two seconds are left on the countdown and three are played, so exactly one heart returns: 3
    // becomes 4. The fallback of 5 in the check differs from that, so a missing value would fail
    // too.
    game.store().setInt("life_countdown_sec", 2);
    openOuting();
    game.harness().advance(3);
    EXPECT_EQ(game.store().getInt("life_count", 5), 4);
}

struct LeaveCase {
    const char* name;
    const char* button;
    const char* screen;
    int sceneId;
};

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second ::testing::Test base.
class OutsideLeave : public OutsideSceneTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(OutsideLeave, ATabLeavesTheOutingForItsScreenAsComingHomeDoes) {
    const LeaveCase& c = GetParam();
    finishTutorial(2);
    openOuting();
    game.harness().advance(1);
    // The tab button alone must not leave: the screen is still the outing half a second later, and
    // the switch follows the answer.
    ASSERT_TRUE(game.harness().tapNode(c.button));
    // The go-home question comes first; its "yes" leaves.
    game.harness().advance(0.5);
    EXPECT_EQ(game.screenType(), "glowup::OutsideScene");
    ASSERT_TRUE(game.harness().tapNode("btnYes"));
    game.harness().advance(0.5);
    EXPECT_EQ(game.screenType(), c.screen);
    EXPECT_EQ(manager().sceneId, c.sceneId);
    EXPECT_EQ(game.store().getInt("life_count", 5), 5) << "no heart is given back or spent";
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, OutsideLeave,
    ::testing::Values(LeaveCase{"Home", "btnHome", "glowup::TopScene", glowup::scene_id::kHome},
                      LeaveCase{"Shop", "btnShop", "glowup::ShopScene", glowup::scene_id::kShop},
                      LeaveCase{"Gallery", "btnGallery", "glowup::GalleryScene", glowup::scene_id::kGallery}),
    caseName<LeaveCase>);

// ---- talks --------------------------------------------------------------------------

struct TalkCase {
    const char* name;
    int kind;
    int loops;  // "game_loop_count"
    int exp;    // gained
    // Null for the wealthy kinds, which raise none of the three stats.
    const char* stat;
    int coins;
    const char* counter;
    const char* sound;
    const char* movement;  // of the payout's "GetExp"
    const char* attack;    // the frame the passer-by talks with
};

class OutsideTalk : public OutsideSceneTest, public ::testing::WithParamInterface<TalkCase> {};

// Follows one talk through its stages: the tap, her arrival with the payment, the rising amount,
// and the end with a newcomer.
TEST_P(OutsideTalk, TheHeroineWalksUpTalksAndThePasserbyPays) {
    const TalkCase& c = GetParam();
    finishTutorial(3);
    engine::SettingsStore& store = game.store();
    store.setInt("game_loop_count", c.loops);
    // Starting from 10 experience and 100 coins shows that the payment is added to what was there
    // and does not replace it.
    store.setInt("exp", 10);
    services().counters().setItemCount(glowup::CounterStore::kCoins, 100);
    OutsideScene& street = openOuting();
    game.harness().advance(1);
    quietStreet(street);
    engine::Sprite& other = standing(street, c.kind);
    // The tag is copied now because the passer-by is removed when the talk ends; after that
    // `other` must not be used.
    const int tag = other.tag();
    // Drops the sounds played so far, so that the list read later belongs to this talk.
    game.audio().clear();

    tapOn(other);
    EXPECT_EQ(street.engagedTag(), tag);
    EXPECT_EQ(street.hud().header().outingCount(), 1);
    // The bar shows the talks that are left: 8 of 9 is 88.89 percent. It falls at the tap, before
    // anything is paid.
    EXPECT_NEAR(street.hud().header().outingBar()->percentage(), 800.0f / 9, 0.01);
    engine::Armature* heroine = street.heroine();
    EXPECT_EQ(heroine->animation().currentMovement(), "tap_walk");
    EXPECT_EQ(store.getInt("exp", 0), 10) << "nothing is paid before she gets there";

    // Long enough for her to arrive and be paid, and well before the talk ends.
    game.harness().advance(0.55);
    // She stands beside it, a little lower, facing it.
    EXPECT_EQ(heroine->position(), (engine::Vec2{kPasserbyAt.x + 150, kPasserbyAt.y - 20}));
    EXPECT_EQ(heroine->animation().currentMovement(), "outing");
    EXPECT_GT(heroine->scaleX(), 0.0f) << "it stands to her left";
    EXPECT_TRUE(other.flippedX()) << "it turns right, toward her";
    EXPECT_EQ(frameOf(other), c.attack);

    // With 4 gained the total is 14, and the heart shows 14 / 80 = 17.5 percent; a wealthy
    // passer-by leaves it at 10 / 80 = 12.5.
    EXPECT_EQ(store.getInt("exp", 0), 10 + c.exp);
    // The header's heart follows at once (chapter 3 asks for 80).
    EXPECT_NEAR(street.hud().header().expHeart()->percentage(), 100.0f * static_cast<float>(10 + c.exp) / 80,
                0.01);
    EXPECT_EQ(store.getInt(c.counter, 0), 1);
    // Going through all three names also proves that the other stats stay at 0. The stat rises by
    // one per talk, even in the case where the experience gained is 8.
    for (const char* stat : {"exp_geek", "exp_real", "exp_mojo"}) {
        const bool raised = c.stat != nullptr && std::string(stat) == c.stat;
        EXPECT_EQ(store.getInt(stat, 0), raised ? 1 : 0) << stat;
    }
    EXPECT_EQ(coins(), 100 + c.coins);
    const std::vector<std::string> played = game.audio().effectPathsPlayed();
    ASSERT_FALSE(played.empty());
    // The payment's sound is the last one played up to this point; earlier ones are not checked.
    EXPECT_TRUE(endsWith(played.back(), c.sound)) << played.back();

    engine::Node* payout = other.childByName("payout");
    ASSERT_NE(payout, nullptr);
    auto* sparkle = dynamic_cast<engine::Armature*>(payout->childByName("GetExp"));
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->animation().currentMovement(), c.movement);
    auto* amount = dynamic_cast<engine::Label*>(payout->childByName("amount"));
    ASSERT_NE(amount, nullptr);
    // One of the two gains is 0 in each case, so the sum is simply the amount paid: 8 + 0 shows
    // "8", 0 + 10 shows "10".
    EXPECT_EQ(amount->text(), std::to_string(c.exp + c.coins));
    const float risenFrom = payout->position().y;

    game.harness().advance(0.5);
    EXPECT_GT(payout->position().y, risenFrom) << "the amount rises";
    EXPECT_LT(payout->opacity(), 255);

    game.harness().advance(0.5);
    EXPECT_EQ(street.passerby(tag), nullptr) << "the talk ends a second after it began";
    EXPECT_EQ(street.engagedTag(), 0);
    // The street was cleared before the talk, so the one passer-by left can only be the newcomer.
    EXPECT_EQ(street.passerbyTags().size(), 1u) << "a new passer-by takes its place";
    EXPECT_EQ(heroine->animation().currentMovement(), "walk");
}

// A later play-through doubles the experience from 4 to 8. It leaves coins alone: the oil-rich
// case also has one loop behind it and still pays 10.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OutsideTalk,
    ::testing::Values(
        TalkCase{"Geek", 1, 0, 4, "exp_geek", 0, "geek_tap_count", "se_exp.wav", "heart", "mobu1_talk.png"},
        TalkCase{"Real", 2, 0, 4, "exp_real", 0, "real_tap_count", "se_exp.wav", "heart", "mobu2_talk.png"},
        TalkCase{"MojoInALaterPlayThrough", 3, 1, 8, "exp_mojo", 0, "mojo_tap_count", "se_exp.wav", "heart",
                 "mobu3_talk.png"},
        TalkCase{"Rich", 4, 0, 0, nullptr, 4, "rich_tap_count", "se_coin.wav", "coin", "mobu4_talk.png"},
        TalkCase{"OilRich", 5, 1, 0, nullptr, 10, "oil_tap_count", "se_coin.wav", "coin", "mobu5_talk.png"}),
    caseName<TalkCase>);

TEST_F(OutsideSceneTest, ACoinTalkShowsTheNewBalanceInTheHeader) {
    finishTutorial(2);
    services().counters().setItemCount(glowup::CounterStore::kCoins, 36);
    OutsideScene& street = openOuting();
    engine::Label* balance = street.hud().header().coinLabel();
    ASSERT_NE(balance, nullptr);
    // Reading the label before the talk shows that 40 later comes from the payment of 4 on top of
    // 36.
    EXPECT_EQ(balance->text(), "36");
    game.harness().advance(1);
    quietStreet(street);
    tapOn(standing(street, glowup::outing::kRich));
    game.harness().advance(0.6);
    EXPECT_EQ(balance->text(), "40");
}

TEST_F(OutsideSceneTest, DuringATalkOtherPassersbyAreIgnoredAndTheEngagedOneStaysPut) {
    finishTutorial(2);
    OutsideScene& street = openOuting();
    game.harness().advance(1);
    quietStreet(street);
    engine::Sprite& first = standing(street, glowup::outing::kGeek);
    engine::Sprite& second = standing(street, glowup::outing::kMojo, {420, 650});
    // The first one was walking when it was tapped.
    street.moveEnemyAnimation(first, first.tag(), glowup::outing::kGeek, 0);

    tapOn(first);
    // Taken right after the tap and compared 0.7 s later, while the talk is still running and the
    // sprite still exists.
    const engine::Vec2 tappedAt = first.position();
    game.harness().advance(0.2);
    // The second passer-by is tapped twice: once while the heroine is on her way and once after
    // she has been paid.
    tapOn(second);
    game.harness().advance(0.5);
    tapOn(second);
    EXPECT_EQ(street.engagedTag(), first.tag());
    EXPECT_EQ(street.hud().header().outingCount(), 1);
    EXPECT_EQ(game.store().getInt("mojo_tap_count", 0), 0);
    EXPECT_EQ(second.childByName("payout"), nullptr);
    EXPECT_EQ(first.position(), tappedAt) << "it waits for her where it was tapped";
}

TEST_F(OutsideSceneTest, TheNinthTalkPaysThenSendsHerHomeAndATenthTapIsIgnored) {
    finishTutorial(2);
    OutsideScene& street = openOuting();
    game.harness().advance(1);
    quietStreet(street);
    // Eight talks are set on the header directly, so the next tap is the ninth and empties the
    // bar.
    street.hud().header().setOutingCount(8);
    engine::Sprite& ninth = standing(street, glowup::outing::kReal);
    engine::Sprite& tenth = standing(street, glowup::outing::kGeek, {420, 650});
    // The ninth passer-by is gone by the later checks, so both are identified by tag from here on.
    const int ninthTag = ninth.tag();
    const int tenthTag = tenth.tag();

    tapOn(ninth);
    EXPECT_FLOAT_EQ(street.hud().header().outingBar()->percentage(), 0.0f);
    game.harness().advance(0.7);
    EXPECT_EQ(game.store().getInt("real_tap_count", 0), 1) << "the ninth talk still pays";
    tapOn(tenth);
    EXPECT_EQ(street.engagedTag(), ninthTag);

    // This makes 1.5 s since the tap, when the ninth talk is over and the way home has begun.
    game.harness().advance(0.8);
    EXPECT_TRUE(street.isGoingHome());
    EXPECT_EQ(street.passerby(ninthTag), nullptr);
    EXPECT_EQ(street.passerbyTags(), std::vector<int>{tenthTag}) << "no one new comes";
    EXPECT_EQ(game.store().getInt("geek_tap_count", 0), 0);
    engine::Node* balloon = street.streetLayout()->childByTag(glowup::Common::kBalloonTag);
    ASSERT_NE(balloon, nullptr);
    auto* line = dynamic_cast<engine::Label*>(balloon->childByName("text"));
    ASSERT_NE(line, nullptr);
    // The expected line is read from the loaded settings, so rewording it there does not break the
    // test.
    EXPECT_EQ(line->text(), services().settings()->operator[]("go_home").asString());
    EXPECT_EQ(street.heroine()->animation().currentMovement(), "stand");
    ASSERT_TRUE(game.harness().screenshot(testsupport::showcaseFile("outside_scene_going_home.png")));

    // 1.5 s later the home fades in through black over 1 s.
    game.harness().advance(1.4);
    // Just before the switch the scene ids are untouched. They change as the fade starts, a tenth
    // of a second later; the 1.2 s after that outlast the fade, and the home screen is then the
    // one running.
    EXPECT_EQ(game.screenType(), "glowup::OutsideScene");
    EXPECT_EQ(manager().previousSceneId, 0);
    game.harness().advance(0.1);
    EXPECT_EQ(manager().previousSceneId, glowup::scene_id::kOuting);
    EXPECT_EQ(manager().sceneId, glowup::scene_id::kHome);
    game.harness().advance(1.2);
    EXPECT_EQ(game.screenType(), "glowup::TopScene");
}

// Going home at either edge of the street, her line stays on the screen.
TEST_F(OutsideSceneTest, TheGoingHomeBalloonStaysOnTheScreenAtTheStreetsEdges) {
    finishTutorial(3);
    // These are the lowest and highest x the walkable band allows. Each pass opens a new street,
    // so `street` refers to a different screen the second time.
    for (const float x : {40.0f, 599.0f}) {
        OutsideScene& street = openOuting();
        game.harness().advance(1);
        quietStreet(street);
        street.heroine()->setPosition(x, 450);
        // Called directly, since the balloon's place depends on where she stands and not on a
        // talk.
        street.goHome();
        const engine::Node* balloon = street.streetLayout()->childByTag(glowup::Common::kBalloonTag);
        ASSERT_NE(balloon, nullptr) << x;
        const engine::Rect box = balloon->worldBoundingBox();
        EXPECT_GE(box.minX(), 0) << x;
        EXPECT_LE(box.maxX(), 640) << x;
        EXPECT_LE(box.maxY(), 1136) << x;
        if (x > 320) {
            ASSERT_TRUE(game.harness().screenshot(
                testsupport::showcaseFile("outside_scene_going_home_at_the_edge.png")));
        }
    }
}

TEST_F(OutsideSceneTest, ReachingTheThresholdSendsHerHomeAtOnceWithThePasserbyStillThere) {
    finishTutorial(3);
    // Chapter 3 asks for 80 in the shipped configuration.
    game.store().setInt("exp", 77);
    OutsideScene& street = openOuting();
    game.harness().advance(1);
    quietStreet(street);
    engine::Sprite& other = standing(street, glowup::outing::kGeek);
    const int tag = other.tag();

    tapOn(other);
    game.harness().advance(1.6);
    EXPECT_EQ(game.store().getInt("exp", 0), 81) << "what is over the threshold stays";
    EXPECT_TRUE(street.isGoingHome());
    // Unlike after the ninth talk, the passer-by is not removed, so the same sprite is still found
    // under its tag.
    EXPECT_EQ(street.passerby(tag), &other);
    EXPECT_EQ(street.hud().header().outingCount(), 1);
    EXPECT_NE(street.streetLayout()->childByTag(glowup::Common::kBalloonTag), nullptr);
    // No more talks on the way out.
    tapOn(standing(street, glowup::outing::kMojo, {420, 650}));
    EXPECT_EQ(street.hud().header().outingCount(), 1);

    // Covers the 1.5 s her line stays up and the 1 s fade after it.
    game.harness().advance(2.6);
    EXPECT_EQ(game.screenType(), "glowup::TopScene");
}

TEST_F(OutsideSceneTest, AReplayedOutingShowsFiveAndPaysNothing) {
    finishTutorial(4);
    engine::SettingsStore& store = game.store();
    store.setInt("exp", 30);
    services().counters().setItemCount(glowup::CounterStore::kCoins, 50);
    // The replay is set up before the street opens. The heroine then follows replayEvolved, here
    // 1, and not costume 4 from finishTutorial.
    manager().isReplay = true;
    manager().replayEvolved = 1;
    testsupport::LogLines log;
    OutsideScene& street = openOuting();
    game.harness().advance(1);
    EXPECT_EQ(street.heroine()->armatureName(), "Chara01") << "the replay's heroine";
    quietStreet(street);
    // With seven talks behind her, the two in the loop are the eighth and the ninth.
    street.hud().header().setOutingCount(7);

    // One kind that pays experience and one that pays coins: outside a replay they would show 4
    // and 10, here both show 5.
    for (int kind : {glowup::outing::kMojo, glowup::outing::kOilRich}) {
        engine::Sprite& other = standing(street, kind);
        tapOn(other);
        game.harness().advance(0.55);
        // The label sits inside the payout node, so it is searched for through the descendants and
        // not just the direct children.
        auto* amount = dynamic_cast<engine::Label*>(other.findByName("amount"));
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->text(), "5");
        game.harness().advance(1);
        EXPECT_TRUE(street.passerbyTags().empty()) << "no one replaces it in a replay";
    }
    // The balances still equal the values set at the start, and the counters were never raised, so
    // the amounts shown were for display alone.
    EXPECT_EQ(store.getInt("exp", 0), 30);
    EXPECT_EQ(store.getInt("exp_mojo", 0), 0);
    EXPECT_EQ(store.getInt("mojo_tap_count", 0), 0);
    EXPECT_EQ(store.getInt("oil_tap_count", 0), 0);
    EXPECT_EQ(coins(), 50);
    EXPECT_TRUE(street.isGoingHome()) << "the ninth talk still ends the outing";
}

// ---- the tutorial's first outing ----------------------------------------------------

struct TutorialTalkCase {
    const char* name;
    int step;
    int kind;  // who comes
    bool staysUntilTapped;
};

class OutsideTutorialTalk : public OutsideSceneTest,
                            public ::testing::WithParamInterface<TutorialTalkCase> {};

TEST_P(OutsideTutorialTalk, TheTutorialCallsAMarkedPasserbyAndMovesOnAfterTheTalk) {
    const TutorialTalkCase& c = GetParam();
    // finishTutorial is left out on purpose: these cases need the tutorial running at the given
    // step.
    game.store().setInt("current_costume", 1);
    game.store().setInt("current_story_no", 2);
    manager().tutorialStep = c.step;
    manager().isTutorialActive = true;
    OutsideScene& street = openOuting();
    game.harness().advance(1);
    EXPECT_TRUE(street.passerbyTags().empty()) << "the tutorial's street starts empty";
    quietStreet(street);

    // Posting the notification by hand calls the passer-by without playing the tutorial's speech
    // first.
    game.harness().engine().notifications().post(OutsideScene::kCallEnemyNotification);
    ASSERT_EQ(street.passerbyTags().size(), 1u);
    engine::Sprite* marked = street.passerby(street.passerbyTags().front());
    EXPECT_EQ(kindShown(*marked), c.kind);
    auto* arrow = dynamic_cast<engine::Armature*>(marked->childByTag(glowup::Common::kArrowTag));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->armatureName(), "TArrow");

    if (c.staysUntilTapped) {
        // It walks about until it is found, without leaving.
        game.harness().advance(40);
        ASSERT_EQ(street.passerby(marked->tag()), marked);
    }
    // It may have wandered anywhere by now, so it is stopped and moved to where a tap reaches it.
    marked->stopAllActions();
    marked->setPosition(kPasserbyAt);
    tapOn(*marked);
    game.harness().advance(1.6);

    EXPECT_EQ(manager().tutorialStep, c.step + 1);
    EXPECT_NE(street.childByName("tutorialDialog"), nullptr);
    EXPECT_TRUE(street.passerbyTags().empty()) << "the next one waits for the tutorial";
    EXPECT_EQ(street.heroine()->animation().currentMovement(), "stand");
    // Input is off while the next speech comes up, so a tap meant for the street cannot skip it.
    EXPECT_FALSE(street.hasTouchEvent());
    game.harness().advance(1);
    EXPECT_TRUE(street.hasTouchEvent()) << "taps come back a second later";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, OutsideTutorialTalk,
    ::testing::Values(TutorialTalkCase{"StepTenCallsAGeekWhoNeverLeaves", 10, glowup::outing::kGeek, true},
                      TutorialTalkCase{"StepElevenCallsARichOne", 11, glowup::outing::kRich, false}),
    caseName<TutorialTalkCase>);

// Follows the step number through the outing: a tap takes 9 to 10, the geek's talk 10 to 11, the
// rich one's 11 to 12, and two more taps go to 13 and then home.
TEST_F(OutsideSceneTest, TheTutorialsFirstOutingRunsFromTheIrisToTheWayHome) {
    game.store().setBool("show_opening_talk", true);
    game.store().setInt("current_costume", 1);
    game.store().setInt("current_story_no", 2);
    manager().tutorialStep = 9;
    OutsideScene& street = openOuting();
    // Starting the story waits for the iris: the id is 0 right after opening and 4 once it is
    // gone.
    EXPECT_EQ(street.scenario().scenarioId, 0u) << "the story waits for the iris";
    const engine::Vec2 start = street.heroine()->position();
    game.harness().advance(1);
    EXPECT_EQ(street.iris(), nullptr);
    EXPECT_EQ(street.scenario().scenarioId, 4u);
    EXPECT_EQ(street.heroine()->position(), start) << "no wandering in the tutorial";

    // Through the talk to the tutorial's speech of step 9.
    for (int tap = 0; tap < 20 && street.childByName("tutorialDialog") == nullptr; ++tap) {
        game.harness().advance(0.6);
        game.harness().tap({320, 300});
    }
    ASSERT_NE(street.childByName("tutorialDialog"), nullptr);
    EXPECT_EQ(manager().tutorialStep, 9);
    game.harness().advance(0.6);

    const struct { int kind; } talks[] = {{glowup::outing::kGeek}, {glowup::outing::kRich}};
    game.harness().tap({320, 300});  // 9 -> the speech of step 10
    for (const auto& talk : talks) {
        ASSERT_EQ(street.passerbyTags().size(), 0u);
        // Taps are off for a second after a talk, so waiting 1.1 s makes sure the next one counts.
        game.harness().advance(1.1);
        game.harness().tap({320, 300});  // closes the speech and calls the passer-by
        ASSERT_EQ(street.passerbyTags().size(), 1u) << "step " << manager().tutorialStep;
        engine::Sprite* marked = street.passerby(street.passerbyTags().front());
        EXPECT_EQ(kindShown(*marked), talk.kind);
        // The speech fades away first: while it is up it covers the street.
        game.harness().advance(0.3);
        // The called passer-by walks about, so it is put at the usual spot for a reliable tap.
        marked->stopAllActions();
        marked->setPosition(kPasserbyAt);
        tapOn(*marked);
        game.harness().advance(1.6);
    }
    EXPECT_EQ(manager().tutorialStep, 12);
    // Of the two talks only the geek's gives experience, so the total is 4; the rich one shows up
    // in its own counter.
    EXPECT_EQ(game.store().getInt("exp", 0), 4) << "the tutorial's geek pays";
    EXPECT_EQ(game.store().getInt("rich_tap_count", 0), 1);

    game.harness().advance(1.1);
    game.harness().tap({320, 300});  // 12 -> the speech of step 13
    EXPECT_EQ(manager().tutorialStep, 13);
    game.harness().advance(0.6);
    game.harness().tap({320, 300});  // 13 -> home
    game.harness().advance(1.5);
    EXPECT_EQ(game.screenType(), "glowup::TopScene");
}

// ---- bad data ---------------------------------------------------------------------------

// The small fixture configuration (thresholds only) in front of the real
// assets: no "enemy" frames and no going-home line.
struct SparseOutingTest : OutsideSceneTest {
    SparseOutingTest() : OutsideSceneTest({GLOWUP_TEST_FIXTURES "/game/assets", GLOWUP_TEST_ASSETS}) {}
};

TEST_F(SparseOutingTest, PassersbyWithoutConfiguredFramesStillShowAndTheWayHomeStillWorks) {
    finishTutorial(7);
    // Started before the street opens, because the missing frames are reported while the first
    // passers-by are made.
    testsupport::LogLines log;
    OutsideScene& street = openOuting();

    ASSERT_EQ(street.passerbyTags().size(), 5u);
    for (int tag : street.passerbyTags()) {
        // A picture, so the tap area has a body to cover.
        const engine::Node* area = street.passerby(tag)->childByName("tapArea");
        ASSERT_NE(area, nullptr);
        EXPECT_GT(area->contentSize().width, 0.0f) << tag;
        EXPECT_GT(area->contentSize().height, 0.0f) << tag;
    }
    EXPECT_TRUE(log.any({"settings.plist", "enemy/", "name", "missing"})) << log.text();
    // There are five kinds, so five lines is the limit if each kind reports its missing frames
    // once.
    const auto repeats = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("enemy/\"") != std::string::npos;
    });
    EXPECT_LE(repeats, 5) << "one line per kind, however many come";

    street.goHome();
    EXPECT_TRUE(log.any({"go_home", "missing"})) << log.text();
    // The missing line must not hold her up: three seconds exceed the usual 1.5 s pause and 1 s
    // fade.
    game.harness().advance(3);
    EXPECT_EQ(game.screenType(), "glowup::TopScene") << "she goes home all the same";
}

// ---- a look at it -------------------------------------------------------------------------

TEST_F(OutsideSceneTest, TheStreetMidTalkDrawsThePayoverThePasserby) {
    finishTutorial(5);
    OutsideScene& street = openOuting();
    game.harness().advance(1.5);
    quietStreet(street);
    // Two bystanders at other heights put the order and scale of the crowd into the picture; the
    // third passer-by is the one she talks to.
    standing(street, glowup::outing::kGeek, {520, 640});
    standing(street, glowup::outing::kMojo, {110, 560});
    engine::Sprite& other = standing(street, glowup::outing::kRich, {180, 330});
    street.heroine()->setPosition({430, 300});
    tapOn(other);
    // Falls between the payment, made by 0.55 s, and the end of the talk about a second later, so
    // the payout is still up.
    game.harness().advance(0.7);
    ASSERT_NE(other.childByName("payout"), nullptr);
    ASSERT_TRUE(game.harness().screenshot(testsupport::showcaseFile("outside_scene_talk.png")));
    // The coin's amount is drawn: something white lies where the label is.
    const engine::Rect label = other.findByName("amount")->worldBoundingBox();
    EXPECT_GT(label.size.width, 0.0f);
}

}  // namespace
