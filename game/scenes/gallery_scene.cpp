/*
 * Shows the picture gallery: a story tab and an illustration tab, each split into pages of slots
 * that wrap around at both ends. The game manager holds the chosen tab and page, and the page
 * builders read them from there, so a tap first writes that state and then has a page built. The
 * functions in the gallery namespace turn tab, page and slot into an entry; fillSlot() draws it
 * and onEntry() answers its tap. Saved flags decide what is unlocked or new. An unlocked
 * illustration opens a view over the gallery, while a story entry sets the replay state and leaves
 * for another scene.
 */
#include "game/scenes/gallery_scene.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/sound_ids.h"
#include "game/app/sounds.h"
#include "game/app/store_keys.h"
#include "game/dialogs/data_format.h"
#include "game/dialogs/store_links.h"
#include "game/platform/host.h"
#include "game/scenes/scene_router.h"
#include "game/scenes/vr_top_scene.h"

#include <fmt/format.h>

namespace glowup {
namespace gallery {

// Turns a position into an entry, or nullopt when nothing belongs there. Pages count from 1 and
// slots from 0. Both formulas step by 4 a page: page 2, slot 1 of the illustration tab is 1 + 8 -
// 3 = 6, and page 2, slot 0 of the story tab is chapter 0 + 8 - 5 = 3. Changing the number of
// slots on a page means changing these formulas too.
std::optional<GalleryEntry> entryAt(int tab, int page, int slot) {
    // The page is checked before lastSlot() is asked, because lastSlot() does not check its own
    // arguments.
    if (page < 1 || page > kPages || slot < 0 || slot > lastSlot(tab, page)) {
        return std::nullopt;
    }
    if (tab == kIllustTab) {
        return GalleryEntry{GalleryEntry::Kind::Illust, slot + 4 * page - 3};
    }
    // The range check lets an unknown tab through, so it is turned away here.
    if (tab != kStoryTab) {
        return std::nullopt;
    }
    // The first two slots of story page 1 carry no chapter number. Without these cases the formula
    // below would give them -1 and 0.
    if (page == 1 && slot == 0) {
        return GalleryEntry{GalleryEntry::Kind::Opening, 0};
    }
    if (page == 1 && slot == 1) {
        return GalleryEntry{GalleryEntry::Kind::Tutorial, 0};
    }
    // Page 1 holds chapters 1 and 2 after the opening and the tutorial.
    return GalleryEntry{GalleryEntry::Kind::Chapter, slot + 4 * page - 5};
}

// The last page is only partly filled: one illustration (slot 0) or three story entries (slots 0
// to 2). Other pages use all kSlots. The result is an index, not a count, so loops over it must
// include it.
int lastSlot(int tab, int page) {
    if (page == kPages) {
        return tab == kIllustTab ? 0 : 2;
    }
    return kSlots - 1;
}

// Wraps from the first page to the last; a number below 1 also gives the last page.
int pageLeftOf(int page) {
    return page <= 1 ? kPages : page - 1;
}

// The mirror of pageLeftOf(): the last page, or a number beyond it, leads to page 1.
int pageRightOf(int page) {
    return page >= kPages ? 1 : page + 1;
}

}  // namespace gallery

namespace {

// Index 0 is left and 1 is right, the same order as kArrowNames and the button array in init();
// the three must stay in step.
constexpr const char* kArrowFiles[2] = {"panels/animation/LeftArrow.ExportJson",
                                        "panels/animation/RightArrow.ExportJson"};
// Used both to create the armature and to name the node hung on the button.
constexpr const char* kArrowNames[2] = {"LeftArrow", "RightArrow"};
// A locked entry's picture and number are drawn in this grey.
constexpr engine::Color3 kLockedTint{110, 110, 110};
constexpr float kLabelY = 46;

// One image of a slot's label. The frame name also becomes the node's name in the slot, and the
// centre is in the slot's own coordinates.
struct LabelSprite {
    std::string frame;
    engine::Vec2 centre;
};

// The label sprites of an entry, centred where the slot art leaves room.
std::vector<LabelSprite> labelSprites(const GalleryEntry& entry, float slotWidth) {
    const auto digit = [](int d) { return fmt::format("gnum_{}.png", d); };
    // The opening and the tutorial have a single ready-made label centred on the slot; numbered
    // entries fall through to the code below, which places its pieces at fixed x positions.
    switch (entry.kind) {
        case GalleryEntry::Kind::Opening:
            return {{"gnum_op.png", {slotWidth / 2, kLabelY}}};
        case GalleryEntry::Kind::Tutorial:
            return {{"tutorial.png", {slotWidth / 2, kLabelY}}};
        case GalleryEntry::Kind::Chapter:
        case GalleryEntry::Kind::Illust:
            break;
    }
    const int n = entry.number;
    // This test comes before the kind is looked at, so chapters and illustrations past the limit
    // share the "ed" label. Their number restarts after 10: 12 is drawn with digit 2.
    if (n > gallery::kLastPlainIllust) {
        return {{"gnum_ed.png", {120, kLabelY}}, {digit(n - 10), {153, kLabelY}}};
    }
    // Illustration numbers are drawn with two digits, so 7 becomes 0 and 7.
    if (entry.kind == GalleryEntry::Kind::Illust) {
        return {{"gnum_img.png", {103, kLabelY}}, {digit(n / 10), {140, 45}}, {digit(n % 10), {163, 45}}};
    }
    // Of the chapters that get this far, 10 needs two digit sprites, with the positions shifted to
    // make room; digit(10) would ask for a single "gnum_10.png".
    if (n == 10) {
        return {{digit(1), {100, kLabelY}}, {digit(0), {125, kLabelY}}, {"gnum_story.png", {155, kLabelY}}};
    }
    return {{digit(n), {110, kLabelY}}, {"gnum_story.png", {140, kLabelY}}};
}

}  // namespace

// The base is built before hud_, so the HUD receives a finished Common.
GalleryScene::GalleryScene(Game& game) : Common(game), hud_(*this) {}

GalleryScene::~GalleryScene() = default;

// Common's template constructs the screen from `game` and passes its ownership to wrap().
std::unique_ptr<engine::Scene> GalleryScene::createScene(Game& game) {
    return createSceneWith<GalleryScene>(game);
}

// Builds the screen even when the layout is missing: an empty widget takes its place, the code
// below copes with null buttons, and false is returned at the end.
bool GalleryScene::init() {
    engine::Engine& engine = game().engine();
    std::unique_ptr<engine::ui::Widget> root = engine.layouts().load(kLayout);
    const bool loaded = root != nullptr;
    if (!loaded) {
        engine::log::print("GalleryScene: {} did not load; the gallery stays empty", kLayout);
        root = std::make_unique<engine::ui::Widget>();
    }
    positionFillDefference(*root);
    // The node tree owns the layout. root_ and the button pointers found in it are plain pointers
    // that are valid only while it stays attached.
    root_ = addChild(std::move(root), 0);

    storyTab_ = dynamic_cast<engine::ui::Button*>(root_->findByName("btnStory"));
    illustTab_ = dynamic_cast<engine::ui::Button*>(root_->findByName("btnIllust"));
    left_ = dynamic_cast<engine::ui::Button*>(root_->findByName("btnLeft"));
    right_ = dynamic_cast<engine::ui::Button*>(root_->findByName("btnRight"));
    // Connects a handler to the release of a button and ignores other touch events. A null button
    // is skipped, so a layout lacking one simply goes without that control.
    const auto onRelease = [](engine::ui::Button* button, std::function<void()> handler) {
        if (button == nullptr) {
            return;
        }
        button->setTouchCallback(
            [handler = std::move(handler)](engine::ui::Widget&, engine::ui::TouchEvent event) {
                if (event == engine::ui::TouchEvent::Ended) {
                    handler();
                }
            });
    };
    onRelease(storyTab_, [this] { selectTab(gallery::kStoryTab); });
    onRelease(illustTab_, [this] { selectTab(gallery::kIllustTab); });
    onRelease(left_, [this] { pressArrow(true); });
    onRelease(right_, [this] { pressArrow(false); });

    engine::ui::Button* arrows[2] = {left_, right_};
    for (int i = 0; i < 2; ++i) {
        if (arrows[i] == nullptr) {
            engine::log::print("GalleryScene: {}: no button \"{}\"; that arrow is left out", kLayout,
                               i == 0 ? "btnLeft" : "btnRight");
            continue;
        }
        // The armature's file is registered before create() asks for it by name. If create()
        // returns null, the button still works, only without the animation.
        engine.armatures().addFile(kArrowFiles[i]);
        if (std::unique_ptr<engine::Armature> arrow = engine.armatures().create(kArrowNames[i])) {
            arrow->animation().playByIndex(0);
            // The arrow is a child of its button, so half the button's size puts it at the centre,
            // and it moves with the button.
            const engine::Size size = arrows[i]->contentSize();
            arrow->setPosition(size.width / 2, size.height / 2);
            arrows[i]->addChild(std::move(arrow), 1, kArrowNames[i]);
        }
    }

    // Comes after the button lookup, because it sets the state of the tab and arrow buttons.
    initGalleryPage();
    hud_.tabBar().createTabBar();
    return loaded;
}

// A change of tab starts again at page 1. Both values must be in the manager before
// initGalleryPage() runs, since it and the page builders read them there.
void GalleryScene::selectTab(int tab) {
    game().sounds().playSE(sound_id::kButton);
    GameManager& manager = game().manager();
    manager.galleryPage = 1;
    manager.galleryTab = tab;
    initGalleryPage();
}

// The arrows stay off until the slide ends, so a second press cannot start another slide over this
// one. previousPage_ must take the old number before page_ changes, as updateGalleryPage() finds
// the outgoing page by it.
void GalleryScene::pressArrow(bool left) {
    setArrowsEnabled(false);
    game().sounds().playSE(sound_id::kPage);
    previousPage_ = page_;
    page_ = left ? gallery::pageLeftOf(page_) : gallery::pageRightOf(page_);
    game().manager().galleryPage = page_;
    updateGalleryPage(left ? 0 : 1);
}

// Either pointer may be null when the layout has no such button.
void GalleryScene::setArrowsEnabled(bool enabled) {
    for (engine::ui::Button* arrow : {left_, right_}) {
        if (arrow != nullptr) {
            arrow->setEnabled(enabled);
        }
    }
}

// The node that holds the pages, which is this screen itself as long as there is no root.
engine::Node& GalleryScene::pageParent() {
    // On the layout's root, so the root's arrows (z 5) draw over the cards.
    return root_ != nullptr ? *root_ : static_cast<engine::Node&>(*this);
}

// Finds a page by its number through its tag, or returns null when that page is not attached. A
// page sliding out has lost its tag and is not found.
engine::Node* GalleryScene::pageNode(int page) const {
    const engine::Node* parent = root_ != nullptr ? root_ : static_cast<const engine::Node*>(this);
    return parent->childByTag(page + kPageTagBase);
}

// Replaces the page on show at once, without a slide, with the one the manager names. Used for the
// first display and after a change of tab.
void GalleryScene::initGalleryPage() {
    // page_ still holds the number of the page on show here, so the removal must come before page_
    // is set anew.
    pageParent().removeChildByTag(page_ + kPageTagBase);
    const GameManager& manager = game().manager();
    // Values kept from an earlier visit are trusted only within the gallery.
    page_ = manager.galleryPage >= 1 && manager.galleryPage <= gallery::kPages ? manager.galleryPage : 1;
    // Any tab value other than the illustration tab counts as the story tab; makePage() and
    // createGallery() use the same rule.
    const bool story = manager.galleryTab != gallery::kIllustTab;
    // The button of the open tab is disabled and dimmed, so the open tab cannot be chosen again;
    // the other one is enabled and bright.
    if (storyTab_ != nullptr && illustTab_ != nullptr) {
        storyTab_->setEnabled(!story);
        storyTab_->setBright(!story);
        illustTab_->setEnabled(story);
        illustTab_->setBright(story);
    }
    previousPage_ = gallery::pageLeftOf(page_);
    // A page that was sliding in is gone, and with it the call that would
    // have brought the arrows back.
    setArrowsEnabled(true);
    std::unique_ptr<engine::ui::Widget> page = makePage(0);
    pageParent().addChild(std::move(page), kPageZ, page_ + kPageTagBase);
}

// Builds the page numbered page_ with its left edge at `x`, so page_ must be set before the call.
// The result is not yet attached and is never null: without the layout it is an empty widget.
std::unique_ptr<engine::ui::Widget> GalleryScene::makePage(float x) {
    std::unique_ptr<engine::ui::Widget> page = game().engine().layouts().load(kPageLayout);
    if (page == nullptr) {
        engine::log::print("GalleryScene: {} did not load; the page stays empty", kPageLayout);
        page = std::make_unique<engine::ui::Widget>();
    }
    page->setAnchor({0, 0});
    page->setPosition(x, kPageY);
    const int tab =
        game().manager().galleryTab == gallery::kIllustTab ? gallery::kIllustTab : gallery::kStoryTab;
    createGallery(*page, gallery::lastSlot(tab, page_));
    return page;
}

// Slides the old page out and the new one in. Direction 0 (left arrow) moves both to the right,
// any other value to the left.
void GalleryScene::updateGalleryPage(int direction) {
    const float offset = direction == 0 ? kSlideDistance : -kSlideDistance;
    // The tag is cleared so that a page being built can take the same number. For example, a tab
    // tapped while page 1 slides out for page 2 builds a new page 1, and a lookup must not find
    // the old one, which removes itself after its slide.
    if (engine::Node* old = pageParent().childByTag(previousPage_ + kPageTagBase)) {
        old->setTag(engine::Node::kNoTag);
        old->runAction(engine::act::sequence(engine::act::moveBy(kSlideSeconds, {offset, 0}),
                                             engine::act::removeSelf()));
    }
    // The new page starts one slide distance off on the side opposite to the movement: from
    // -offset, a move by offset ends at x = 0. The arrows come back when it arrives.
    engine::ui::Widget* page = pageParent().addChild(makePage(-offset), kPageZ, page_ + kPageTagBase);
    page->runAction(engine::act::sequence(engine::act::moveBy(kSlideSeconds, {offset, 0}),
                                          engine::act::call([this] { setArrowsEnabled(true); })));
}

// Fills slots 0 to `last` of the page. Slots beyond that stay as the layout has them and get no
// tap handler here.
void GalleryScene::createGallery(engine::Node& page, int last) {
    const int tab =
        game().manager().galleryTab == gallery::kIllustTab ? gallery::kIllustTab : gallery::kStoryTab;
    for (int slot = 0; slot <= last; ++slot) {
        const std::optional<GalleryEntry> entry = gallery::entryAt(tab, page_, slot);
        // The layout numbers its slots with two digits, so slot 3 is "btnItem03".
        const std::string name = fmt::format("btnItem{:02d}", slot);
        auto* button = dynamic_cast<engine::ui::Widget*>(page.findByName(name));
        if (!entry || button == nullptr) {
            engine::log::print("GalleryScene: {}: no slot \"{}\"; it is left empty", kPageLayout, name);
            continue;
        }
        engine::log::print("button:{}", slot);
        fillSlot(*button, slot, *entry);
    }
}

// Dresses one slot: tap handler, "new" badge, picture and label. All of it follows from the entry
// and the saved flags, so a page built later shows newer progress.
void GalleryScene::fillSlot(engine::ui::Widget& slot, int, const GalleryEntry& entry) {
    engine::SettingsStore& s = store();
    engine::SpriteFrameCache& frames = game().engine().spriteFrames();
    const engine::Size size = slot.contentSize();
    const int n = entry.number;
    // Is true only for illustrations; the story kinds test their own flags below.
    const bool unlocked = entry.kind == GalleryEntry::Kind::Illust && s.getBool(keys::getIllust(n), false);

    // The entry is captured by copy, because the caller's object is gone by the time of a tap.
    slot.setTouchCallback([this, entry](engine::ui::Widget& pressed, engine::ui::TouchEvent event) {
        if (event == engine::ui::TouchEvent::Ended) {
            onEntry(pressed, entry);
        }
    });
    // The badge marks an illustration that is unlocked but not yet opened; openView() sets the
    // second flag.
    if (unlocked && !s.getBool(keys::showIllustDialog(n), false)) {
        if (std::unique_ptr<engine::Armature> badge = getNewBatchAnimation()) {
            badge->setPosition(10, size.height - 20);
            slot.addChild(std::move(badge), kBadgeZ, kBadgeTag);
        }
    }

    // An empty name means the entry stays hidden: no sprite is added and the slot's "imgBg"
    // remains visible.
    std::string picture;
    bool grey = false;
    switch (entry.kind) {
        case GalleryEntry::Kind::Opening:
            picture = s.getBool(keys::kShowOpeningTalk, false) ? "story_op.png" : "";
            break;
        case GalleryEntry::Kind::Tutorial:
            picture = s.getBool(keys::kTutorialEnd, false) ? "story_tutorial.png" : "";
            break;
        case GalleryEntry::Kind::Chapter:
            picture = s.getBool(keys::showStory(n), false) ? fmt::format("story_{:02d}.png", n) : "";
            break;
        case GalleryEntry::Kind::Illust:
            // Illustrations past the limit stay hidden until unlocked, while the plain ones always
            // show their picture, in grey as long as they are locked.
            if (n > gallery::kLastPlainIllust) {
                picture = unlocked ? fmt::format("img_ed{}.png", n - 10) : "";
            } else {
                picture = fmt::format("img_{:02d}.png", n);
                grey = !unlocked;
            }
            break;
    }
    if (!picture.empty()) {
        auto sprite = std::make_unique<engine::Sprite>(frames.frameOrImage(picture));
        // The picture takes over the place and anchor of "imgBg", which is hidden. Without such a
        // node it goes to the slot's centre.
        if (engine::Node* lock = slot.childByName("imgBg")) {
            lock->setVisible(false);
            sprite->setAnchor(lock->anchor());
            sprite->setPosition(lock->position());
        } else {
            sprite->setPosition(size.width / 2, size.height / 2);
        }
        if (grey) {
            sprite->setColor(kLockedTint);
        }
        slot.addChild(std::move(sprite), 1, "picture");
    }
    // Only the plain illustrations grey their number; the rest keep their colour.
    const bool greyLabel = entry.kind == GalleryEntry::Kind::Illust && grey;
    for (const LabelSprite& label : labelSprites(entry, size.width)) {
        auto sprite = std::make_unique<engine::Sprite>(frames.frameOrImage(label.frame));
        sprite->setPosition(label.centre);
        if (greyLabel) {
            sprite->setColor(kLockedTint);
        }
        slot.addChild(std::move(sprite), 2, label.frame);
    }
}

// Answers a tap on a slot. While a message is up the tap does nothing here, so the tap that closes
// the message does not also open an entry.
void GalleryScene::onEntry(engine::ui::Widget& slot, const GalleryEntry& entry) {
    if (flags().modalDialog) {
        return;
    }
    slot.removeChildByTag(kBadgeTag);
    if (entry.kind == GalleryEntry::Kind::Illust) {
        const int id = entry.number;
        // The flag is read again at the tap rather than taken from the time the slot was drawn.
        if (store().getBool(keys::getIllust(id), false)) {
            game().sounds().playSE(sound_id::kButton);
            if (id > gallery::kLastPlainIllust) {
                showEdIllust(id);
            } else {
                showIllust(id);
            }
        } else {
            game().sounds().playSE(sound_id::kWrong);
            // A locked illustration answers with its "release" text from the configuration. A
            // value that is not a string is logged, and the message is still put up.
            const engine::Value& release = settings()["illust"][std::to_string(id)]["release"];
            if (!release.isString()) {
                engine::log::print("settings: key \"illust\" / \"{}\" / \"release\": expected a string", id);
            }
            createModalDialog(release.asString());
        }
    } else {
        game().sounds().playSE(sound_id::kButton);
        startReplay(entry);
    }
    // Comes last, after openView() has stored that the illustration was seen.
    hud_.tabBar().updateGalleryBadge();
}

// Sets the manager's replay state for the entry and then changes scene. The state must be complete
// before the router is called at the end.
void GalleryScene::startReplay(const GalleryEntry& entry) {
    GameManager& manager = game().manager();
    engine::SettingsStore& s = store();
    int next = scene_id::kGallery;
    switch (entry.kind) {
        // The opening and the tutorial start without an unlock check, even if their slot shows no
        // picture yet; only chapters are checked.
        case GalleryEntry::Kind::Opening:
            s.setBool(keys::kShowOpDialog, true);
            s.flush();
            manager.isReplay = true;
            manager.isOpeningReplay = true;
            manager.replayEvolved = 0;
            manager.previousSceneId = scene_id::kGallery;
            next = scene_id::kPrologue;
            break;
        case GalleryEntry::Kind::Tutorial:
            s.setBool(keys::kShowTutorialDialog, true);
            s.flush();
            manager.isReplay = true;
            manager.isOpeningReplay = false;
            manager.isTutorialActive = true;
            manager.tutorialStep = 1;
            manager.replayEvolved = 0;
            manager.previousSceneId = scene_id::kGallery;
            next = scene_id::kReplayHome;
            break;
        case GalleryEntry::Kind::Chapter:
            // A locked chapter returns before anything is written, so the replay state is
            // unchanged and the gallery stays open.
            if (!s.getBool(keys::showStory(entry.number), false)) {
                return;
            }
            s.setBool(keys::showGalleryDialog(entry.number), true);
            s.flush();
            // Chapter 1 is the tutorial's talk after the first evolution.
            manager.tutorialStep = entry.number == 1 ? 9 : 0;
            manager.replayStoryNo = entry.number;
            manager.isReplay = true;
            manager.isOpeningReplay = false;
            manager.replayEvolved = entry.number;
            manager.previousSceneId = scene_id::kGallery;
            next = scene_id::kReplayHome;
            break;
        // Illustrations have no replay. onEntry() handles them itself, and this case only
        // completes the switch.
        case GalleryEntry::Kind::Illust:
            return;
    }
    scene_router::open(game(), next, engine::Transition::fade(kReplayFadeSeconds, engine::Color3::white()));
}

// The common part of both illustration views. Returns the attached view, owned by this screen, or
// null when its layout is missing.
engine::ui::Widget* GalleryScene::openView(const char* layout, int id) {
    // Marked as seen before the layout is loaded, so the badge does not return even if the view
    // cannot be shown.
    store().setBool(keys::showIllustDialog(id), true);
    store().flush();
    std::unique_ptr<engine::ui::Widget> view = game().engine().layouts().load(layout);
    if (view == nullptr) {
        engine::log::print("GalleryScene: {} did not load; illustration {} is not shown", layout, id);
        return nullptr;
    }
    positionFillDefference(*view);
    engine::ui::Widget* shown = addChild(std::move(view), kViewZ, "illustView");
    if (auto* back = dynamic_cast<engine::ui::Button*>(shown->findByName("btnBack"))) {
        back->setTouchCallback([this, shown](engine::ui::Widget& button, engine::ui::TouchEvent event) {
            if (event != engine::ui::TouchEvent::Ended) {
                return;
            }
            game().sounds().playSE(sound_id::kButton);
            // Disabled at once, so that another tap cannot queue a second removal before the view
            // is gone.
            button.setEnabled(false);
            // Removed on the next frame: this callback runs inside the view.
            shown->runAction(engine::act::removeSelf());
        });
    } else {
        engine::log::print("GalleryScene: {}: no button \"btnBack\"", layout);
    }
    return shown;
}

// Shows a plain illustration in a scrolling area, with buttons for sharing it.
void GalleryScene::showIllust(int id) {
    engine::ui::Widget* view = openView(kIllustLayout, id);
    if (view == nullptr) {
        return;
    }
    const engine::Size window = game().engine().director().windowSize();
    const std::string image = fmt::format("share/imgcomic_{:02d}.jpg", id);
    auto picture = std::make_unique<engine::Sprite>(game().engine().spriteFrames().frameOrImage(image));
    picture->setAnchor({0.5f, 1.0f});
    const float height = picture->contentSize().height;
    const float viewHeight = window.height - 350;
    // The picture hangs from its top edge. With a window height of 1136 the view is 786 high: a
    // picture of 1000 gets its top at 1020 in a container of 1050, leaving 20 below and 30 above,
    // while one of 600 gets its top at 686, 100 below the view's height.
    picture->setPosition(window.width / 2, height >= viewHeight ? height + 20 : window.height - 450);

    auto scroll = std::make_unique<engine::ui::ScrollView>(engine::Size{window.width, viewHeight});
    scroll->setName("illustScroll");
    scroll->setBackgroundOpacity(0);
    scroll->setInnerContainerSize({window.width, height + 50});
    scroll->setAnchor({0.5f, 1.0f});
    scroll->container()->addChild(std::move(picture), 0, "picture");
    // The scroll view hangs from its top edge, 135 below the top of "bg". Without "bg" it is
    // destroyed together with the picture when the function returns, but the share buttons are
    // still set up.
    if (engine::Node* bg = view->findByName("bg")) {
        scroll->setPosition(window.width / 2, bg->contentSize().height - 135);
        bg->addChild(std::move(scroll), 1);
    } else {
        engine::log::print("GalleryScene: {}: no image \"bg\"; the picture is not shown", kIllustLayout);
    }

    const std::string key = std::to_string(id);
    const engine::Value& shareLine = settings()["illust"][key]["share"];
    const engine::Value& format = settings()["share_android"];
    if (!shareLine.isString() || !format.isString()) {
        // One message covers both values; when both are wrong, it names the format key.
        engine::log::print("settings: key \"{}\": expected a string; the share text is left empty",
                           !format.isString() ? "share_android" : "illust/" + key + "/share");
    }
    // The format receives the illustration's own line first and the store page address second.
    // When formatting gives no result, the share text is empty.
    const std::optional<std::string> formatted =
        data_format::format("settings: key \"share_android\"", format.asString(),
                            {data_format::Arg::text(shareLine.asString()),
                             data_format::Arg::text(store_links::appDetailsUrl(settings()))});
    const std::string text = data_format::truncateUtf8(formatted.value_or(""), kShareTextBytes);
    const std::string path = data_format::truncateUtf8(image, kShareImageBytes);

    struct Target {
        const char* button;
        int target;
        const char* action;
    };
    for (const Target t : {Target{"btnLine", 2, "LINE"}, Target{"btnTwitter", 0, "TWITTER"},
                           Target{"btnFacebook", 1, "FACEBOOK"}}) {
        auto* button = dynamic_cast<engine::ui::Button*>(view->findByName(t.button));
        if (button == nullptr) {
            engine::log::print("GalleryScene: {}: no button \"{}\"", kIllustLayout, t.button);
            continue;
        }
        // Text, path and target are captured by copy, because the locals end with this function
        // and the buttons live on with the view.
        button->setTouchCallback([this, t, text, path](engine::ui::Widget&, engine::ui::TouchEvent event) {
            if (event == engine::ui::TouchEvent::Ended) {
                share(t.target, t.action, text, path);
            }
        });
    }
}

// The event is reported right after the dialog is requested, so it counts taps on the button and
// not completed shares.
void GalleryScene::share(int target, const char* action, const std::string& text, const std::string& image) {
    game().sounds().playSE(sound_id::kButton);
    game().host().showShareDialog(text, target, image);
    game().host().trackEvent("シェア", action, image);
}

// Shows an illustration past the plain ones: a single picture without scrolling or share buttons.
void GalleryScene::showEdIllust(int id) {
    engine::ui::Widget* view = openView(kEndingIllustLayout, id);
    if (view == nullptr) {
        return;
    }
    // The files are numbered from 1 again, so id 12 loads "panels/ed02.jpg".
    const std::string file = fmt::format("panels/ed{:02d}.jpg", id - 10);
    auto picture = std::make_unique<engine::Sprite>(game().engine().spriteFrames().frameOrImage(file));
    picture->setAnchor({0.5f, 1.0f});
    const engine::Size size = view->contentSize();
    // With its anchor at the top centre, the picture hangs from the middle of the view's upper
    // edge, whatever its height.
    picture->setPosition(size.width / 2, size.height);
    view->addChild(std::move(picture), 1, "picture");
}

}  // namespace glowup
