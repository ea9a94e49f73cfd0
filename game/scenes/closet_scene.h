#pragma once

#include "engine/core/value.h"
#include "game/scenario/scene_flags.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hud.h"

#include <memory>
#include <string>

namespace engine {
class Armature;
class Scene;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

// The closet ("panels/closet.json"): the heroine's 13 costumes on four pages
// of four slots (page 4 holds costume 13 alone). An owned costume opens its
// dialog: the heroine walking in it, her stars, a description, a tap on her
// for a random motion, the button that puts it on ("current_costume") and
// three share buttons. Opening a costume's dialog takes its "new" badge away
// for good ("show_costume_dialog%d").
//
// The page node is tag page + 25 on the layout root, the costume dialog tag 43
// at z-order 15, the change message z-order 25. Main thread only; the screen
// owns every node it makes.
class ClosetScene : public Common {
public:
    static constexpr const char* kLayout = "panels/closet.json";
    static constexpr const char* kPageLayout = "panels/closetPage01.json";
    static constexpr const char* kDialogLayout = "panels/dialogClothes.json";
    static constexpr const char* kMessageLayout = "panels/dialogText.json";
    static constexpr int kPages = 4;
    static constexpr int kSlots = 4;
    static constexpr int kCostumes = 13;
    static constexpr int kPageTagBase = 25;
    static constexpr int kPageZ = 3;
    // The height of a page layout's bottom edge in the closet, design units.
    static constexpr float kPageY = 310;
    static constexpr int kBadgeTag = 60;
    static constexpr int kBadgeZ = 5;
    static constexpr int kDialogTag = 43;
    static constexpr int kDialogZ = 15;
    // Page switches (updateClosetPage).
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    explicit ClosetScene(Game& game);
    ~ClosetScene() override;

    const char* kind() const override { return "ClosetScene"; }
    static std::unique_ptr<engine::Scene> createScene(Game& game);
    bool init() override;

    // The costume in slot `slot` (0..3) of page `page` (1..4); 0 for the
    // empty slots of the last page.
    static int costumeAt(int page, int slot);
    // Where costume `costumeId` (1..13) sits: its page (1..4) and slot (0..3).
    static int pageOf(int costumeId);
    static int slotOf(int costumeId);

    void initClosetPage();
    // Slides the current page in after an arrow (kLeft or kRight); the
    // arrows stay disabled until it has arrived.
    void updateClosetPage(int direction);
    void createClothesDialog(int costumeId);
    // A random motion of the dialog's heroine, then her walk again.
    void changeAnimation();
    void createChangeClothesDialog();

    Hud& hud() { return hud_; }
    engine::ui::Widget* layout() const { return layout_; }
    int currentPage() const { return page_; }
    // The node of page `page` while it is on the screen, or null.
    engine::Node* pageNode(int page) const;
    engine::ui::Button* leftArrow() const { return left_; }
    engine::ui::Button* rightArrow() const { return right_; }
    engine::Node* clothesDialog() const;
    engine::Armature* dialogHeroine() const;
    engine::ui::Button* heroineHitArea() const;

protected:
    // The tutorial replay's copy (see VrClosetScene).
    ClosetScene(Game& game, bool replayCopy);
    void onTransitionFinished() override;

private:
    // Page `page` on the root at `at`; `initial` is the page of the entry.
    engine::Node* buildPage(int page, engine::Vec2 at, bool initial);
    void drawSlot(engine::ui::Button& slot, int costumeId, const engine::Value& entry, bool owned);
    void addSlotHandler(engine::ui::Button& slot, int costumeId, bool scales);
    void addStars(engine::Node& parent, int rare, float x, float step, float y);
    void turnPage(int direction);
    // "rare" of a slot's entry, 0..5; anything else is logged and reads 0.
    int rarity(const engine::Value& entry, int costumeId) const;
    // The costume's entry of "closet" in the settings (null when missing).
    const engine::Value& entryOf(int costumeId) const;
    void addShareButtons(engine::Node& root, int costumeId, const engine::Value& entry);
    bool tutorialOver();

    const bool replayCopy_;
    Hud hud_;
    engine::ui::Widget* layout_ = nullptr;
    engine::ui::Button* left_ = nullptr;
    engine::ui::Button* right_ = nullptr;
    int page_ = 1;
    int previousPage_ = kPages;
    engine::Value pageData_;
    int dialogCostume_ = 0;
    NodeRef heroine_;
    NodeRef hitArea_;
};

// The closet of the tutorial replay the gallery runs: the first page shows
// costumes 1 and 2 as new, whatever the real game owns; there is no way back
// and no sharing.
class VrClosetScene final : public ClosetScene {
public:
    explicit VrClosetScene(Game& game) : ClosetScene(game, true) {}
    const char* kind() const override { return "VrClosetScene"; }
    static std::unique_ptr<engine::Scene> createScene(Game& game);
};

}  // namespace glowup
