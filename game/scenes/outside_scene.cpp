/*
 * Runs one outing on the street: the heroine strolls, passers-by come and go, and a tap on one
 * leads to a talk that pays experience or coins. init builds street, iris, bars and heroine;
 * onTransitionFinished opens the iris. A talk goes from talkTo through arriveAt and payOut to
 * finishTalk, which lets the outing go on or ends it. engaged_ holds the tag of the passer-by in
 * the talk, 0 for none, and with goingHome_ bars new talks and strolls. Walks are chains of
 * actions whose last call starts the next one, so stopping a node's actions ends its chain.
 */
#include "game/scenes/outside_scene.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/value.h"
#include "engine/event/notification_center.h"
#include "engine/media/animate.h"
#include "engine/media/animation_cache.h"
#include "engine/media/label.h"
#include "engine/media/label_style.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/counter_store.h"
#include "game/app/experience.h"
#include "game/app/facing.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/levels.h"
#include "game/app/sound_ids.h"
#include "game/app/sounds.h"
#include "game/app/store_keys.h"
#include "game/scenario/scenario_ids.h"
#include "game/scenes/scene_router.h"
#include "game/scenes/speech_balloon.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <string>

namespace glowup {
namespace outing {
namespace {

// Cumulative thresholds of a roll of 1..100: kind 1 up to the first, kind 2
// up to the second, and so on; kind 5 above the last.
struct Crowd {
    int costume;
    int upTo[4];
};

// Equal neighbours give a kind no share, and a first threshold of 0 does the same for kind 1,
// because rolls start at 1. Costume 11 therefore never meets kind 1, costume 12 never kind 2 and
// costume 13 never kind 3. Thresholds in a row must not fall.
constexpr Crowd kCrowds[] = {
    {1, {23, 46, 87, 98}},  {2, {23, 64, 87, 98}},  {3, {41, 64, 87, 98}}, {4, {23, 46, 87, 98}},
    {5, {26, 52, 78, 98}},  {6, {28, 56, 84, 94}},  {7, {41, 64, 87, 98}}, {8, {23, 46, 87, 98}},
    {9, {23, 64, 87, 98}},  {10, {27, 54, 81, 95}}, {11, {0, 43, 86, 97}}, {12, {43, 43, 86, 97}},
    {13, {43, 86, 86, 97}},
};
// Used for a costume the table does not list: kinds 1 to 3 get 29 rolls in 100 each, kind 4 gets
// 11 and kind 5 the last 2.
constexpr Crowd kEvenMix{0, {29, 58, 87, 98}};

struct KindPay {
    const char* counter;
    int coins;
    int sound;
};

// Indexed by kind - 1, so the rows must stay in the order of the kinds. The first three pay
// experience and have 0 coins here; their amount comes from getAddExp.
constexpr KindPay kPays[] = {
    {keys::kGeekTapCount, 0, sound_id::kExp},   {keys::kRealTapCount, 0, sound_id::kExp},
    {keys::kMojoTapCount, 0, sound_id::kExp},   {keys::kRichTapCount, 4, sound_id::kCoins},
    {keys::kOilTapCount, 10, sound_id::kCoins},
};

const KindPay* payOf(int kind) {
    return kind >= kGeek && kind <= kOilRich ? &kPays[kind - 1] : nullptr;
}

// The walkable band of the street on a full-height screen.
constexpr std::uint32_t kStreetWidth = 560;
constexpr float kStreetLeft = 40;
constexpr float kStreetBottom = 200;
constexpr int kStreetDepth = 540;
constexpr float kOffScreen = 100;

// At height 1136 nothing is hidden and y runs from 200 to 739. At 960, 176 is hidden, the span
// shrinks to 364 and y runs from 376 to 739: the floor rises and the far edge stays.
float streetY(std::uint32_t r, engine::Size window) {
    // What a shorter screen hides at the bottom raises the floor with it.
    const int hidden = 1136 - static_cast<int>(window.height);
    // At least 1: from height 596 down the difference is 0 or negative, which would mean a
    // division by zero or a huge unsigned span.
    const auto span = static_cast<std::uint32_t>(std::max(kStreetDepth - hidden, 1));
    return static_cast<float>(hidden) + kStreetBottom + static_cast<float>(r % span);
}

}  // namespace

// Takes the first threshold that is not below the roll. For costume 6, roll 90 passes 28, 56 and
// 84 and stops at 94, giving kind 4; roll 95 passes all four and gives kind 5.
int passerbyKindFor(int costume, int roll) {
    const Crowd* crowd = &kEvenMix;
    for (const Crowd& c : kCrowds) {
        if (c.costume == costume) {
            crowd = &c;
            break;
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (roll <= crowd->upTo[i]) {
            return i + 1;
        }
    }
    return kOilRich;
}

bool paysExperience(int kind) {
    return kind >= kGeek && kind <= kMojo;
}

int coinsFor(int kind) {
    const KindPay* pay = payOf(kind);
    return pay != nullptr ? pay->coins : 0;
}

const char* tapCounterKey(int kind) {
    const KindPay* pay = payOf(kind);
    return pay != nullptr ? pay->counter : nullptr;
}

int talkSound(int kind) {
    const KindPay* pay = payOf(kind);
    return pay != nullptr ? pay->sound : kPays[0].sound;
}

engine::Vec2 streetSpot(std::uint32_t r1, std::uint32_t r2, engine::Size window) {
    return {static_cast<float>(r1 % kStreetWidth) + kStreetLeft, streetY(r2, window)};
}

// An even side means the right edge, an odd one the left. On a window 640 wide that is x 740 or
// -100, outside the picture either way.
engine::Vec2 offStreetSpot(std::uint32_t side, std::uint32_t r, engine::Size window) {
    const float x = side % 2 == 0 ? window.width + kOffScreen : -kOffScreen;
    return {x, streetY(r, window)};
}

}  // namespace outing

namespace {

// She starts in the middle of the street, a little below the centre.
constexpr float kStartBelowMiddle = 90;
// Depth: 2700 design units up the street she would vanish; the street is
// deeper, seen from further away, than the room.
constexpr float kDepthScaleSpan = 2700;
constexpr float kDepthInterval = 0.1f;
constexpr float kDepthFirstDelay = 0.4f;

constexpr double kIrisWait = 0.2;
constexpr double kIrisOpenSeconds = 0.7;
constexpr float kIrisOpenScale = 25;
constexpr float kIrisDrop = -2600;

// The walk up to a passer-by and the talk that follows.
constexpr double kWalkUpSeconds = 0.5;
constexpr float kTalkDistance = 150;
constexpr float kTalkBelow = 20;
constexpr float kTalkSeconds = 1.0f;
// What a replayed talk shows, paying nothing.
constexpr int kReplayShownAmount = 5;

constexpr int kArrowZ = 10;
constexpr float kArrowAbove = 30;
constexpr int kTutorialGeekStep = 10;
constexpr int kTutorialRichStep = 11;
constexpr float kTutorialTapsDelay = 1.0f;

constexpr engine::Size kPayoutBox{80, 100};
constexpr float kPayoutBelowTop = 20;
constexpr int kPayoutZ = 20;
constexpr const char* kPayoutFont = "fonts/a-otf_no60.fnt";
constexpr int kPayoutSize = 35;
constexpr float kPayoutLabelX = 40;
constexpr double kPayoutRiseSeconds = 1.0;
constexpr float kPayoutRise = 50;
constexpr double kPayoutFadeSeconds = 1.5;

constexpr const char* kBalloonFont = "fonts/a-otf60.fnt";
constexpr float kGoHomeDelay = 1.5f;
constexpr double kHomeFadeSeconds = 1.0;

constexpr const char* kTalkTimer = "talkDone";
constexpr const char* kArriveTimer = "talkArrive";
constexpr const char* kGoHomeTimer = "goHome";

std::uint32_t nextRandom(engine::Engine& engine) {
    return engine.random().next();
}

double tenths(std::uint32_t r, std::uint32_t spread, std::uint32_t base) {
    return static_cast<double>(r % spread + base) / 10;
}

}  // namespace

OutsideScene::OutsideScene(Game& game) : Common(game), hud_(*this) {
    observe(kCallEnemyNotification, [this] { showEnemyCharacter(); });
}

OutsideScene::~OutsideScene() = default;

std::unique_ptr<engine::Scene> OutsideScene::createScene(Game& game) {
    return createSceneWith<OutsideScene>(game);
}

// street_ has to be set before showCharacter, which adds the heroine to it, and the header bar is
// built before its gauge and label are updated. A street that fails to load does not stop the rest
// from being built; it shows in the returned false.
bool OutsideScene::init() {
    engine::Engine& engine = game().engine();
    const engine::Size window = engine.director().windowSize();
    std::unique_ptr<engine::ui::Widget> street = engine.layouts().load(kStreetLayout);
    if (street != nullptr) {
        positionFillDefference(*street);
    }

    // The closing iris of the home left the screen black; this one opens it.
    auto iris = std::make_unique<engine::Sprite>(engine.spriteFrames().frameOrImage(kIrisFrame));
    iris->setAnchor({0.5f, 0.5f});
    iris->setPosition(window.width / 2, window.height / 2);
    iris_.reset(addChild(std::move(iris), kIrisZ, "iris"));

    if (street != nullptr) {
        street_ = addChild(std::move(street), 0);
    } else {
        engine::log::print("OutsideScene: {} did not load; the street stays empty", kStreetLayout);
    }
    hud_.header().createHeaderBar();
    hud_.header().updateExpGauge();
    hud_.header().updateExpLabel();
    hud_.tabBar().createTabBar();

    showCharacter();
    schedule(
        kDepthTimer, [this](float dt) { updateZorder(dt); }, kDepthInterval, kDepthFirstDelay);
    return street_ != nullptr;
}

GameManager& OutsideScene::runState() {
    return GameManager::getInstance();
}

bool OutsideScene::replaying() {
    return runState().isReplay;
}

bool OutsideScene::tutorialOver() {
    return store().getBool(keys::kTutorialEnd, false);
}

engine::Armature* OutsideScene::heroine() const {
    return street_ != nullptr ? dynamic_cast<engine::Armature*>(street_->childByTag(kHeroineTag)) : nullptr;
}

// The base itself is refused, so passerbyTag must be at least 1 when the first passer-by gets its
// tag, or that one could not be found.
engine::Sprite* OutsideScene::passerby(int tag) const {
    if (street_ == nullptr || tag <= kPasserbyTagBase) {
        return nullptr;
    }
    return dynamic_cast<engine::Sprite*>(street_->childByTag(tag));
}

// Collects tags first, so updateZorder does not change z orders while walking the list of
// children. `last` is the tag the next passer-by will get, hence excluded.
std::vector<int> OutsideScene::passerbyTags() const {
    std::vector<int> tags;
    if (street_ == nullptr) {
        return tags;
    }
    const int last = kPasserbyTagBase + runState().passerbyTag;
    for (engine::Node* child : street_->children()) {
        if (child->tag() > kPasserbyTagBase && child->tag() < last) {
            tags.push_back(child->tag());
        }
    }
    return tags;
}

// Further up the street means a larger y, a lower z order and a smaller figure. At y 200 the scale
// is about 0.93, at 739 about 0.73. Heroine and passers-by count down from the same kHeroineZ, so
// whoever stands lower covers the others.
void OutsideScene::applyDepth(engine::Node& node) {
    const float y = node.position().y;
    node.setZOrder(kHeroineZ - static_cast<int>(y));
    const float scale = 1 - y / kDepthScaleSpan;
    setScaleKeepingFacing(node, scale);
}

// ---- the heroine -------------------------------------------------------------------

void OutsideScene::showCharacter() {
    if (street_ == nullptr) {
        return;
    }
    engine::Engine& engine = game().engine();
    const GameManager& manager = runState();
    const int costume =
        manager.replayEvolved != 0 ? manager.replayEvolved : store().getInt(keys::kCurrentCostume, 0);
    const std::string file = fmt::format("panels/animation/Chara{:02d}.ExportJson", costume);
    engine.armatures().addFile(file);
    std::unique_ptr<engine::Armature> made = engine.armatures().create(fmt::format("Chara{:02d}", costume));
    if (!made) {
        engine::log::print("OutsideScene: no heroine for costume {} ({}); the street goes on without her",
                           costume, file);
        return;
    }
    made->animation().play("stand", engine::ArmatureAnimation::kDefaultBlend, engine::MovementLoop::Once);
    made->setAnchor({0.5f, 0});
    const engine::Size window = engine.director().windowSize();
    made->setPosition(window.width / 2, window.height / 2 - kStartBelowMiddle);
    engine::Armature* placed = street_->addChild(std::move(made), kHeroineZ, kHeroineTag);
    // Set at once, since the depth timer first fires after 0.4 seconds.
    applyDepth(*placed);
    // In the tutorial and in replays no stroll starts here; she stands until something else moves
    // her.
    if (!manager.isReplay && tutorialOver()) {
        moveAnimation();
    }
}

// One round of the stroll: walk for 3.0 to 7.9 seconds, rest for 2.0 to 6.9, then call itself
// again. talkTo stops the chain with her other actions and finishTalk starts a new one, so the two
// do not overlap. The guards keep a round from starting during a story stage, a talk or the way
// home.
void OutsideScene::moveAnimation() {
    engine::Armature* walker = heroine();
    if (walker == nullptr || findByTag(kScenarioStageTag) != nullptr || engaged_ != 0 || goingHome_) {
        return;
    }
    engine::Engine& engine = game().engine();
    const std::uint32_t r1 = nextRandom(engine);
    const std::uint32_t r2 = nextRandom(engine);
    const std::uint32_t r3 = nextRandom(engine);
    const std::uint32_t r4 = nextRandom(engine);
    const engine::Vec2 spot = outing::streetSpot(r1, r2, engine.director().windowSize());
    const double walkSeconds = tenths(r4, 50, 30);
    const double restSeconds = tenths(r3, 50, 20);

    walker->animation().play("walk", engine::ArmatureAnimation::kDefaultBlend, engine::MovementLoop::Loop);
    faceToward(*walker, spot.x);
    walker->runAction(engine::act::sequence(
        engine::act::moveTo(walkSeconds, spot), engine::act::call([this, walker, spot, restSeconds] {
            // No yawning in the street: she rests and walks on, unless a talk
            // or the way home has moved her meanwhile.
            walker->animation().play("stand", engine::ArmatureAnimation::kDefaultBlend,
                                     engine::MovementLoop::Loop);
            walker->runAction(engine::act::sequence(engine::act::delay(restSeconds),
                                                    engine::act::call([this, walker, spot] {
                                                        if (walker->position() == spot) {
                                                            moveAnimation();
                                                        }
                                                    })));
        })));
}

void OutsideScene::updateZorder(float) {
    if (engine::Armature* walker = heroine()) {
        applyDepth(*walker);
    }
    for (int tag : passerbyTags()) {
        if (engine::Sprite* one = passerby(tag)) {
            applyDepth(*one);
        }
    }
}

// ---- entry -----------------------------------------------------------------------

void OutsideScene::onTransitionFinished() {
    const GameManager& manager = runState();
    if (manager.replayEvolved == 0 && tutorialOver()) {
        openIris({});
        for (int i = 0; i < kStartingPassersby; ++i) {
            showEnemyCharacter();
        }
        return;
    }
    if (manager.tutorialStep == 9) {
        // Handed over as the iris's last step, so the scenario does not start behind the black
        // cover.
        openIris([this] { startScenario(scenario_id::kOutingTutorial); });
        return;
    }
    // Nothing leads here in play; the street opens empty rather than stay
    // black.
    engine::log::print(
        "OutsideScene: entered at tutorial step {} without the tutorial over; the street opens empty",
        manager.tutorialStep);
    openIris({});
}

// Waits 0.2 seconds, then grows and drops the cover together for 0.7. `then` runs at the very end,
// and not at all if the cover is already gone. With an empty `then` the test stops at its first
// half, so checkLevelUp is not called either.
void OutsideScene::openIris(std::function<void()> then) {
    engine::Node* cover = iris_.get();
    if (cover == nullptr) {
        return;
    }
    cover->runAction(
        engine::act::sequence(engine::act::delay(kIrisWait),
                              engine::act::spawn(engine::act::scaleTo(kIrisOpenSeconds, kIrisOpenScale),
                                                 engine::act::moveBy(kIrisOpenSeconds, {0, kIrisDrop})),
                              engine::act::call([this, cover, then = std::move(then)] {
                                  cover->removeFromParent();
                                  iris_.reset();
                                  // A heroine ready to evolve is on her way home; nothing starts.
                                  if (then && !checkLevelUp(store(), settings())) {
                                      then();
                                  }
                              })));
}

// ---- passers-by -------------------------------------------------------------------

int OutsideScene::getEnemyId() {
    // 1 to 100, never 0: the threshold 0 in the crowd table counts on that.
    const int roll = static_cast<int>(nextRandom(game().engine()) % 100) + 1;
    return outing::passerbyKindFor(store().getInt(keys::kCurrentCostume, 0), roll);
}

engine::Sprite* OutsideScene::showEnemyCharacter() {
    const int step = runState().tutorialStep;
    // At these two steps the kind is fixed instead of rolled: first a geek, who pays experience,
    // then a rich one, who pays coins. Replacements pass here too, so one sent in during such a
    // step is marked again.
    if (step == kTutorialGeekStep || step == kTutorialRichStep) {
        engine::Sprite* marked = spawnPasserby(step == kTutorialGeekStep ? outing::kGeek : outing::kRich);
        if (marked != nullptr) {
            addTutorialArrow(*marked);
        }
        return marked;
    }
    return spawnPasserby(getEnemyId());
}

engine::Sprite* OutsideScene::spawnPasserby(int kind) {
    // The assert tells a debug build; where asserts are off, the clamp keeps the kind within kPays
    // and the other lookups by kind.
    assert(kind >= outing::kGeek && kind <= outing::kOilRich);
    kind = std::clamp(kind, outing::kGeek, outing::kOilRich);
    if (street_ == nullptr) {
        return nullptr;
    }
    engine::Engine& engine = game().engine();
    const std::uint32_t side = nextRandom(engine);
    const std::uint32_t r = nextRandom(engine);
    const engine::Vec2 start = outing::offStreetSpot(side, r, engine.director().windowSize());
    // The counter goes up with each passer-by, so the next one gets a different tag and a timer or
    // tap meant for this one cannot reach it.
    const int tag = kPasserbyTagBase + runState().passerbyTag++;

    auto made = std::make_unique<engine::Sprite>(passerbyFrame(kind, "name"));
    made->setAnchor({0.5f, 0});
    made->setPosition(start);
    addTapArea(*made, tag, kind);
    engine::Sprite* placed = street_->addChild(std::move(made), kPasserbyZ, tag);
    moveEnemyAnimation(*placed, tag, kind, 0);
    return placed;
}

// An invisible button hung on the sprite, so it moves and shrinks with it. For a 200 by 300
// picture it covers 100 by 240, centred above the feet. The callback keeps the tag, not the
// sprite, and talkTo looks the passer-by up again.
void OutsideScene::addTapArea(engine::Sprite& passerby, int tag, int kind) {
    auto area = std::make_unique<engine::ui::Button>(game().engine().spriteFrames(), "panels/white.png");
    area->setOpacity(0);
    const engine::Size size = passerby.contentSize();
    // The body, not the air around the head and the feet.
    area->setContentSize({size.width * 0.5f, size.height * 0.8f});
    area->setAnchor({0.5f, 0});
    area->setPosition(size.width / 2, 0);
    area->setTouchCallback([this, tag, kind](engine::ui::Widget&, engine::ui::TouchEvent event) {
        if (event == engine::ui::TouchEvent::Ended) {
            talkTo(tag, kind);
        }
    });
    passerby.addChild(std::move(area), 0, "tapArea");
}

void OutsideScene::addTutorialArrow(engine::Sprite& passerby) {
    engine::ArmatureCache& cache = game().engine().armatures();
    cache.addFile("panels/animation/TArrow.ExportJson");
    std::unique_ptr<engine::Armature> arrow = cache.create("TArrow");
    if (!arrow) {
        return;
    }
    arrow->animation().playByIndex(0, engine::ArmatureAnimation::kDefaultBlend, engine::MovementLoop::Loop);
    arrow->setAnchor({0.5f, 0.5f});
    const engine::Size size = passerby.contentSize();
    arrow->setPosition(size.width / 2, size.height + kArrowAbove);
    passerby.addChild(std::move(arrow), kArrowZ, kArrowTag);
}

// Looks up enemy/kind/key in the settings. A value that is not a string or is empty falls back to
// a frame name built from the kind, such as mobu3_01.png for kind 3.
std::shared_ptr<const engine::SpriteFrame> OutsideScene::passerbyFrame(int kind, const char* key) {
    const engine::Value& entry = settings()["enemy"][std::to_string(kind)][key];
    std::string name = entry.isString() ? entry.asString() : std::string();
    if (name.empty()) {
        // One line per kind and key: a crowd would repeat it all outing.
        const std::uint32_t bit = 1u << (kind * 2 + (key[0] == 'n' ? 0 : 1));
        // Two bits per kind: for kind 3 "name" has bit 6 and "attack" bit 7. The first letter
        // tells the keys apart, so another key would share the second bit. Kinds end at 5, so the
        // highest bit is 11.
        if ((reportedMissing_ & bit) == 0) {
            reportedMissing_ |= bit;
            engine::log::print(
                "settings.plist: enemy/\"{}\"/{} is missing (expected a frame name); the passer-by shows "
                "its first walk frame",
                kind, key);
        }
        name = fmt::format("mobu{}_01.png", kind);
    }
    return game().engine().spriteFrames().frameOrImage(name);
}

// One leg of a visit: cross to a random spot in 5.0 to 9.9 seconds, stand for 0.0 to 4.9, then go
// on or leave. `walks` counts the finished legs. The walk cycle has its own tag so that an earlier
// one can be stopped first.
void OutsideScene::moveEnemyAnimation(engine::Sprite& passerby, int tag, int kind, int walks) {
    engine::Engine& engine = game().engine();
    passerby.stopActionByTag(kWalkActionTag);
    if (std::shared_ptr<const engine::Animation> walk =
            engine.animations().get(fmt::format("enemy_walk{}", kind))) {
        passerby.runAction(engine::act::forever(engine::act::animate(walk)), kWalkActionTag);
    }
    const std::uint32_t r1 = nextRandom(engine);
    const std::uint32_t r2 = nextRandom(engine);
    const std::uint32_t r3 = nextRandom(engine);
    const engine::Vec2 target = outing::streetSpot(r1, r2, engine.director().windowSize());
    // The pictures face left; a walk to the right mirrors them.
    passerby.setFlippedX(target.x > passerby.position().x);
    engine::Sprite* held = &passerby;
    passerby.runAction(engine::act::sequence(
        engine::act::moveTo(tenths(r3, 50, 50), target), engine::act::call([this, held, tag, kind, walks] {
            // The walk cycle repeats forever and would go on under the standing frame; it has to
            // be stopped first.
            held->stopAllActions();
            held->setSpriteFrame(passerbyFrame(kind, "name"));
            const double rest = tenths(nextRandom(game().engine()), 50, 0);
            held->runAction(engine::act::sequence(
                engine::act::delay(rest), engine::act::call([this, held, tag, kind, walks] {
                    if (engaged_ == tag) {
                        return;
                    }
                    const int done = walks + 1;
                    // The tutorial's geek waits for the player's tap.
                    if (runState().tutorialStep == kTutorialGeekStep) {
                        moveEnemyAnimation(*held, tag, kind, done);
                        return;
                    }
                    // A fresh roll of 1 to 4 after each leg makes leaving more likely each time: 1
                    // in 4 after the first, 2 in 4 after the second, 3 in 4 after the third,
                    // certain after the fourth.
                    if (done >= static_cast<int>(nextRandom(game().engine()) % 4) + 1) {
                        moveOutEnemyAnimation(*held, kind);
                    } else {
                        moveEnemyAnimation(*held, tag, kind, done);
                    }
                })));
        })));
}

// The last leg, to a spot beyond one of the edges. The tap area stays active, so a tap can still
// call the passer-by into a talk; talkTo then stops these actions and neither the removal nor the
// replacement happens here.
void OutsideScene::moveOutEnemyAnimation(engine::Sprite& passerby, int kind) {
    engine::Engine& engine = game().engine();
    passerby.stopActionByTag(kWalkActionTag);
    if (std::shared_ptr<const engine::Animation> walk =
            engine.animations().get(fmt::format("enemy_walk{}", kind))) {
        passerby.runAction(engine::act::forever(engine::act::animate(walk)), kWalkActionTag);
    }
    const std::uint32_t side = nextRandom(engine);
    const std::uint32_t r = nextRandom(engine);
    const std::uint32_t r3 = nextRandom(engine);
    const engine::Vec2 target = outing::offStreetSpot(side, r, engine.director().windowSize());
    passerby.setFlippedX(target.x > passerby.position().x);
    engine::Sprite* held = &passerby;
    passerby.runAction(engine::act::sequence(engine::act::moveTo(tenths(r3, 50, 50), target),
                                             engine::act::call([this, held] {
                                                 // The street keeps its number of passers-by.
                                                 held->removeFromParent();
                                                 showEnemyCharacter();
                                             })));
}

// ---- talks -------------------------------------------------------------------------

int OutsideScene::getAddExp() {
    return glowup::getAddExp(store());
}

// Starts a talk if none is running, she is not going home and the outing has talks left. The talk
// is counted at the tap, not at the payment, so the gauge shows it at once and finishTalk finds it
// already included.
void OutsideScene::talkTo(int tag, int kind) {
    HeaderBar& header = hud_.header();
    if (engaged_ != 0 || goingHome_ || header.outingCount() >= HeaderBar::kOutingLength) {
        return;
    }
    engine::Sprite* other = passerby(tag);
    if (other == nullptr) {
        return;
    }
    engaged_ = tag;
    header.setOutingCount(header.outingCount() + 1);
    header.updateLifeGauge();
    // It waits where it was tapped, so the heroine finds it there and a
    // passer-by on its way out cannot leave in the middle of the talk.
    other->stopAllActions();
    other->setSpriteFrame(passerbyFrame(kind, "name"));

    engine::Armature* walker = heroine();
    if (walker == nullptr) {
        scheduleOnce(
            kArriveTimer, [this, tag, kind](float) { arriveAt(tag, kind); }, kWalkUpSeconds);
        return;
    }
    // Drops the stroll with its pending rest, so its last call cannot send her off in the middle
    // of the talk.
    walker->stopAllActions();
    walker->animation().play("tap_walk", engine::ArmatureAnimation::kDefaultBlend,
                             engine::MovementLoop::Loop);
    const engine::Vec2 at = other->position();
    // She stops 150 away on her own side: from x 320 she goes to 350 both for one at 200 and for
    // one at 500. Standing 20 lower puts her in front once applyDepth runs.
    const float x = at.x < walker->position().x ? at.x + kTalkDistance : at.x - kTalkDistance;
    const engine::Vec2 target{x, at.y - kTalkBelow};
    faceToward(*walker, target.x);
    walker->runAction(engine::act::sequence(engine::act::moveTo(kWalkUpSeconds, target),
                                            engine::act::call([this, tag, kind] { arriveAt(tag, kind); })));
}

void OutsideScene::arriveAt(int tag, int kind) {
    engine::Sprite* other = passerby(tag);
    if (other == nullptr) {
        // Clearing engaged_ frees the street for other taps; otherwise each later talk would be
        // refused.
        engaged_ = 0;
        return;
    }
    payOut(*other, kind);
    if (engine::Armature* walker = heroine()) {
        walker->animation().play("outing", engine::ArmatureAnimation::kDefaultBlend,
                                 engine::MovementLoop::Loop);
        faceToward(*walker, other->position().x);
        other->setFlippedX(other->position().x < walker->position().x);
    }
    other->stopAllActions();
    other->setSpriteFrame(passerbyFrame(kind, "attack"));
    scheduleOnce(
        kTalkTimer, [this, tag](float) { finishTalk(tag); }, kTalkSeconds);
}

// A replay stores nothing and shows a fixed 5. Otherwise the tap is counted, then kinds 1 to 3 add
// experience and the others coins, 4 for kind 4 and 10 for kind 5.
void OutsideScene::payOut(engine::Sprite& other, int kind) {
    int amount = kReplayShownAmount;
    if (!replaying()) {
        engine::SettingsStore& s = store();
        const char* counter = outing::tapCounterKey(kind);
        s.setInt(counter, s.getInt(counter, 0) + 1);
        s.flush();
        if (outing::paysExperience(kind)) {
            amount = getAddExp();
            if (addSaveExp(game(), amount)) {
                hud_.header().updateExpGauge();
                hud_.header().updateExpLabel();
            }
            addSecretExp(s, kind - 1);
        } else {
            amount = outing::coinsFor(kind);
            game().counters().addItemCount(CounterStore::kCoins, amount);
            hud_.header().updateCoin();
        }
    }
    game().sounds().playSE(outing::talkSound(kind));
    showPayoutEffect(other, kind, amount);
}

// Hangs the rising amount on the passer-by. finishTalk normally removes that passer-by after 1
// second and the effect with it, before the 1.5 second fade is over; when she goes home to evolve
// the passer-by stays and the fade can run out.
void OutsideScene::showPayoutEffect(engine::Sprite& other, int kind, int amount) {
    const engine::Size size = other.contentSize();
    auto box = std::make_unique<engine::Node>();
    box->setContentSize(kPayoutBox);
    box->setAnchor({0.5f, 0});
    box->setPosition(size.width / 2, size.height - kPayoutBelowTop);
    // Lets the box's fade reach the sparkle and the number, which are its children.
    box->setCascadeOpacity(true);

    engine::ArmatureCache& cache = game().engine().armatures();
    cache.addFile("panels/animation/GetExp.ExportJson");
    if (std::unique_ptr<engine::Armature> sparkle = cache.create("GetExp")) {
        sparkle->animation().play(outing::paysExperience(kind) ? "heart" : "coin",
                                  engine::ArmatureAnimation::kDefaultBlend, engine::MovementLoop::Loop);
        sparkle->setAnchor({0, 0});
        sparkle->setPosition(0, 0);
        box->addChild(std::move(sparkle), 0, "GetExp");
    }
    std::unique_ptr<engine::Label> label = createWithFont(std::to_string(amount), kPayoutFont, kPayoutSize);
    label->setColor(engine::Color3::white());
    label->setAnchor({0, 0});
    label->setPosition(kPayoutLabelX, 0);
    box->addChild(std::move(label), 1, "amount");

    box->runAction(engine::act::spawn(engine::act::moveBy(kPayoutRiseSeconds, {0, kPayoutRise}),
                                      engine::act::fadeOut(kPayoutFadeSeconds)));
    other.addChild(std::move(box), kPayoutZ, "payout");
}

void OutsideScene::finishTalk(int tag) {
    // Ready to evolve: home at once, the passer-by still standing there.
    if (evolutionDue(store(), settings())) {
        goHome();
        return;
    }
    if (engine::Sprite* other = passerby(tag)) {
        other->removeFromParent();
    }
    GameManager& manager = runState();
    if (manager.tutorialStep == kTutorialGeekStep || manager.tutorialStep == kTutorialRichStep) {
        if (engine::Armature* walker = heroine()) {
            walker->animation().play("stand", engine::ArmatureAnimation::kDefaultBlend,
                                     engine::MovementLoop::Loop);
        }
        addTouchEvent(kTutorialTapsDelay);
        manager.tutorialStep += 1;
        createTutorialDialog(manager.tutorialStep);
    }
    // Released before moveAnimation below, which returns at once while a talk is marked.
    engaged_ = 0;
    const int used = hud_.header().outingCount();
    // With talks left, plain play goes on with a new stroll and a replacement. In the tutorial and
    // in a replay neither starts here. Once the count is used up she goes home in any of these
    // modes.
    if (tutorialOver() && !manager.isReplay && used < HeaderBar::kOutingLength) {
        moveAnimation();
        showEnemyCharacter();
    } else if (used >= HeaderBar::kOutingLength) {
        goHome();
    }
}

// The first call wins. From then on goingHome_ keeps talkTo and moveAnimation from starting
// anything in the 1.5 seconds before the screen changes.
void OutsideScene::goHome() {
    if (goingHome_) {
        return;
    }
    goingHome_ = true;
    if (engine::Armature* walker = heroine(); walker != nullptr && street_ != nullptr) {
        walker->stopAllActions();
        walker->animation().play("stand", engine::ArmatureAnimation::kDefaultBlend,
                                 engine::MovementLoop::Once);
        const engine::Value& line = settings()["go_home"];
        if (!line.isString()) {
            engine::log::line(
                "settings.plist: go_home is missing (expected a string); she goes home silently");
        } else {
            engine::Engine& engine = game().engine();
            speech_balloon::show(
                *walker, createWithFont(line.asString(), kBalloonFont, speech_balloon::kTextSize),
                engine.spriteFrames(),
                speech_balloon::areaBelow(engine.director().visibleSize(), hud_.header().root()));
        }
    }
    // The timer stands outside the heroine's branch, so the way home works without her and without
    // a line to say.
    scheduleOnce(
        kGoHomeTimer,
        [this](float) {
            runState().previousSceneId = scene_id::kOuting;
            replaceTop(kHomeFadeSeconds);
        },
        kGoHomeDelay);
}

}  // namespace glowup
