#pragma once

#include "engine/core/geometry.h"
#include "game/scenario/scene_flags.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hearts.h"
#include "game/scenes/hud/hud.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Armature;
class Sprite;
struct SpriteFrame;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

struct GameManager;

// The rules of the street, apart from the screen so they can be read and
// checked on their own.
namespace outing {

// Passer-by kinds. The kind also names the walk animation ("enemy_walk%d")
// and the configuration's "enemy" entry.
inline constexpr int kGeek = 1;
inline constexpr int kReal = 2;
inline constexpr int kMojo = 3;
inline constexpr int kRich = 4;
inline constexpr int kOilRich = 5;

// The kind of a new passer-by for the heroine's costume and a roll of
// 1..100: each look draws its own crowd (a geeky look meets more geeks, the
// endings never meet the kind whose stat chose them). Costumes without a
// crowd of their own (0 in the tutorial) meet the even mix.
int passerbyKindFor(int costume, int roll);

// What a talk pays: the three ordinary kinds give experience and a point of
// their stat (kind - 1, see addSecretExp), the wealthy ones coins.
bool paysExperience(int kind);
int coinsFor(int kind);
// The store counter of talks to this kind ("geek_tap_count", ...); null for
// a kind out of range.
const char* tapCounterKey(int kind);
// Sound 20 after an ordinary talk, 21 after a wealthy one.
int talkSound(int kind);

// A spot on the walkable part of the street: x 40..599, and y 200..739 up
// from the bottom of a 1136-high screen (a shorter screen keeps the same
// floor, raised by what it hides).
engine::Vec2 streetSpot(std::uint32_t r1, std::uint32_t r2, engine::Size window);
// Just off the left (odd side) or right (even side) edge, at a street y.
engine::Vec2 offStreetSpot(std::uint32_t side, std::uint32_t r, engine::Size window);

}  // namespace outing

// The street ("panels/outside.json") where the heroine gains experience:
// she wanders about (armature "Chara%02d", tag 50 in the street), passers-by
// walk in and out (sprites tagged 4000 + n), and tapping one sends her over
// to talk to it, which pays experience and a hidden stat or coins. Each
// outing allows nine talks (the header's outing bar counts them down); after
// the ninth, or as soon as she is ready to evolve, she says her going-home
// line and the home screen takes over.
//
// The screen opens covered by the iris the home's closing iris left, and
// opens it on entry. During the tutorial (steps 9..12) the street is empty
// until the tutorial asks for a passer-by ("call_enemy"); during a tutorial
// replay nothing is paid or counted.
//
// Everything is drawn nearer the front the lower it stands (z 1200 - y, a
// little larger). Main thread only; the screen owns every node it makes.
class OutsideScene final : public Common {
public:
    static constexpr const char* kStreetLayout = "panels/outside.json";
    static constexpr const char* kIrisFrame = "black_out.png";
    static constexpr int kIrisZ = 100;
    static constexpr int kHeroineZ = 1200;
    static constexpr int kPasserbyZ = 1200;
    static constexpr int kPasserbyTagBase = 4000;
    // The walk animation of a passer-by runs under this action tag.
    static constexpr int kWalkActionTag = 3000;
    static constexpr int kStartingPassersby = 5;
    static constexpr const char* kDepthTimer = "updateZorder";
    static constexpr const char* kCallEnemyNotification = "call_enemy";

    explicit OutsideScene(Game& game);
    ~OutsideScene() override;

    const char* kind() const override { return "OutsideScene"; }
    static std::unique_ptr<engine::Scene> createScene(Game& game);

    bool init() override;
    // Puts the heroine in the middle of the street: the costume of the
    // replay when one runs (replayEvolved), else "current_costume".
    void showCharacter();
    // One wander: a walk to a random spot, a rest, and the next walk. Not
    // while the story is on screen, while she talks or once she goes home.
    void moveAnimation();
    void updateZorder(float dt);
    // Nearer the bottom is nearer the front: z order 1200 - y and a scale of
    // 1 - y / 2700 (the heroine keeps the sign of her horizontal scale, which
    // is the way she faces).
    static void applyDepth(engine::Node& node);

    // A new passer-by of the kind the costume calls for (a geek at tutorial
    // step 10, a rich one at step 11), walking in from a side. Null when the
    // street is missing.
    engine::Sprite* showEnemyCharacter();
    // A new passer-by of `kind` (1..5), as above.
    engine::Sprite* spawnPasserby(int kind);
    // A kind drawn for the current costume.
    int getEnemyId();
    // A walk to a random spot; `walks` were done before this one. On arrival
    // it stands a while, then walks again or leaves.
    void moveEnemyAnimation(engine::Sprite& passerby, int tag, int kind, int walks);
    // A walk off the street; a new passer-by takes its place.
    void moveOutEnemyAnimation(engine::Sprite& passerby, int kind);
    // Experience one ordinary talk is worth now.
    int getAddExp();
    // Her going-home line in a balloon, then home through black in 1 s.
    void goHome();

    Hud& hud() { return hud_; }
    engine::ui::Widget* streetLayout() const { return street_; }
    engine::Armature* heroine() const;
    // The passer-by with this tag, or null once it is gone.
    engine::Sprite* passerby(int tag) const;
    // The tags of the passers-by on the street, in the order they came.
    std::vector<int> passerbyTags() const;
    // The tag of the passer-by being talked to, 0 when none.
    int engagedTag() const { return engaged_; }
    bool isGoingHome() const { return goingHome_; }
    engine::Node* iris() const { return iris_.get(); }

protected:
    void onTransitionFinished() override;

private:
    // Scales the iris open and removes it, then `then` (may be empty).
    void openIris(std::function<void()> then);
    void addTapArea(engine::Sprite& passerby, int tag, int kind);
    void addTutorialArrow(engine::Sprite& passerby);
    void talkTo(int tag, int kind);
    void arriveAt(int tag, int kind);
    void payOut(engine::Sprite& passerby, int kind);
    void showPayoutEffect(engine::Sprite& passerby, int kind, int amount);
    void finishTalk(int tag);
    // The configuration's frame for a passer-by (`key` "name" or "attack").
    std::shared_ptr<const engine::SpriteFrame> passerbyFrame(int kind, const char* key);
    bool replaying();
    // The run-time state of the process (GameManager).
    static GameManager& runState();
    bool tutorialOver();

    Hud hud_;
    engine::ui::Widget* street_ = nullptr;
    NodeRef iris_;
    int engaged_ = 0;
    bool goingHome_ = false;
    // Missing "enemy" frames already logged, a bit per kind and key.
    std::uint32_t reportedMissing_ = 0;
};

}  // namespace glowup
