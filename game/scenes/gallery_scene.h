#pragma once

#include "game/scenes/common.h"
#include "game/scenes/hud/hud.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

// What one slot of the gallery holds. The story tab lists the opening, the
// tutorial and the 13 chapters; the illustration tab the 13 illustrations
// (11 to 13 are the endings' pictures). Four pages of four slots each.
struct GalleryEntry {
    enum class Kind { Opening, Tutorial, Chapter, Illust };
    Kind kind = Kind::Opening;
    // The chapter or illustration number (0 for the opening and the tutorial).
    int number = 0;

    bool operator==(const GalleryEntry&) const = default;
};

namespace gallery {
inline constexpr int kStoryTab = 0;
inline constexpr int kIllustTab = 1;
inline constexpr int kPages = 4;
inline constexpr int kSlots = 4;
// Illustrations above this are the endings' pictures.
inline constexpr int kLastPlainIllust = 10;

// The entry in `slot` (0..3) of `page` (1..4) on `tab`; nullopt for the empty
// slots of the last page and for positions outside the gallery.
std::optional<GalleryEntry> entryAt(int tab, int page, int slot);
// The last slot of `page` that holds an entry.
int lastSlot(int tab, int page);
// The arrows go round: left of page 1 is page 4, right of page 4 is page 1.
int pageLeftOf(int page);
int pageRightOf(int page);
}  // namespace gallery

// The gallery: replays of the story seen so far and the unlocked
// illustrations. A story entry starts a replay (the opening in the prologue,
// the tutorial and the chapters in the replay home, scene 8) that writes no
// progress and comes back here; an illustration opens a full-screen view,
// with share buttons for illustrations 1 to 10. The tab and the page
// (GameManager::galleryTab, galleryPage) survive the screen, so the gallery
// reopens where it was left.
class GalleryScene final : public Common {
public:
    static constexpr const char* kLayout = "panels/gallery.json";
    static constexpr const char* kPageLayout = "panels/galleryPage.json";
    static constexpr const char* kIllustLayout = "panels/galleryIllust.json";
    static constexpr const char* kEndingIllustLayout = "panels/edIllust.json";
    // A page node is tagged with its number plus this.
    static constexpr int kPageTagBase = 25;
    static constexpr int kPageZ = 3;
    static constexpr float kPageY = 350;
    static constexpr float kSlideDistance = 640;
    static constexpr double kSlideSeconds = 0.2;
    static constexpr int kBadgeTag = 60;
    static constexpr int kBadgeZ = 5;
    static constexpr int kViewZ = 9;
    static constexpr double kReplayFadeSeconds = 1.0;
    // Share text and image path are cut to what the host's share call takes.
    static constexpr std::size_t kShareTextBytes = 499;
    static constexpr std::size_t kShareImageBytes = 29;

    explicit GalleryScene(Game& game);
    ~GalleryScene() override;

    const char* kind() const override { return "GalleryScene"; }
    static std::unique_ptr<engine::Scene> createScene(Game& game);

    bool init() override;
    // Rebuilds the page of galleryPage on the tab of galleryTab.
    void initGalleryPage();
    // Slides from the previous page to the current one: 0 left, 1 right.
    void updateGalleryPage(int direction);
    // Fills slots 0..lastSlot of `page` for the current tab and page.
    void createGallery(engine::Node& page, int lastSlot);
    // The views of illustrations 1..10 (with sharing) and 11..13.
    void showIllust(int id);
    void showEdIllust(int id);

    int page() const { return page_; }
    int previousPage() const { return previousPage_; }
    // The node of page `page` (1..4) while it is on screen, else null.
    engine::Node* pageNode(int page) const;
    Hud& hud() { return hud_; }

private:
    void selectTab(int tab);
    void pressArrow(bool left);
    std::unique_ptr<engine::ui::Widget> makePage(float x);
    void fillSlot(engine::ui::Widget& slot, int slotIndex, const GalleryEntry& entry);
    void onEntry(engine::ui::Widget& slot, const GalleryEntry& entry);
    void startReplay(const GalleryEntry& entry);
    engine::ui::Widget* openView(const char* layout, int id);
    void share(int target, const char* action, const std::string& text, const std::string& image);
    void setArrowsEnabled(bool enabled);
    // What the pages hang from: the layout's root, under its arrows.
    engine::Node& pageParent();

    Hud hud_;
    int page_ = 1;
    int previousPage_ = 4;
    engine::ui::Widget* root_ = nullptr;
    engine::ui::Button* left_ = nullptr;
    engine::ui::Button* right_ = nullptr;
    engine::ui::Button* storyTab_ = nullptr;
    engine::ui::Button* illustTab_ = nullptr;
};

}  // namespace glowup
