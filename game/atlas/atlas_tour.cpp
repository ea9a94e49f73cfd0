/*
 * Defines the tours of the atlas: each pairs a starting store with a scripted walk of taps and
 * waits, and lists the pictures the walk must yield. Walks act through AtlasVisit, whose steps
 * return a bool, so a chain joined by && stops at the first step that fails and takes no picture
 * after it. Every tour but the fresh install starts from chapterGame's store, some after changing
 * a key to bring up one dialog or story. The listed names must match those shot, because the run
 * reports a difference either way.
 */
#include "game/atlas/atlas_tour.h"

#include "engine/harness/harness.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"
#include "engine/scene/scene.h"
#include "game/app/store_keys.h"
#include "game/autoplay/screen_view.h"
#include "game/scenario/character_portraits.h"
#include "game/scenario/prologue.h"
#include "game/scenes/closet_scene.h"
#include "game/scenes/common.h"
#include "game/scenes/gallery_scene.h"
#include "game/scenes/loading_scene.h"
#include "game/scenes/outside_scene.h"
#include "game/scenes/shop_scene.h"
#include "game/scenes/splash_scene.h"
#include "game/scenes/top_scene.h"

#include <fmt/format.h>

#include <array>

namespace glowup::atlas {
namespace {

// Background taps land on the room floor under the text window, on no button.
constexpr engine::Vec2 kFloor{320, 300};
// The top corner: away from every dialog's buttons and from the heroine.
constexpr engine::Vec2 kTopCorner{600, 1100};
// A tap on the evolution dialog's picture, away from its share buttons.
constexpr engine::Vec2 kEvolutionPicture{320, 700};
// The longest wait for the home screen to appear, while kScreenSettle is a fixed pause added once
// a screen is there.
constexpr double kBoot = 15;
constexpr double kScreenSettle = 1.5;
// A screen that opens a speech hears taps 1 s later.
constexpr double kSpeechListens = 1.2;
// Limits on tapUntil, so a goal that does not appear ends the step instead of tapping forever. An
// outing gets the largest, as it is tapped through from the street until home is back.
constexpr int kTalkTaps = 200;
constexpr int kOutingTaps = 1000;
constexpr int kStoryTaps = 400;
constexpr int kLeftPortraitTag = CharacterPortraits::tagOf(CharacterPortraits::kLeft);
constexpr int kRightPortraitTag = CharacterPortraits::tagOf(CharacterPortraits::kRight);
// The stand-in video covers the screen for 15 s of game time.
constexpr double kVideoSeconds = 16;
// Counted for each kind of passer-by: homeDialogs looks for five kinds in turn, so it can spend up
// to 5 x 600 = 3000 seconds waiting.
constexpr double kPasserbyWait = 600;

// Gives the scene as a plain Node for the tree searches below. It can be null, so callers test it
// before searching.
engine::Node* runningNode(AtlasVisit& visit) {
    return visit.harness().runningScene();
}

// Some node below `root` on show, with tag `tag`.
bool tagShown(const engine::Node& root, int tag) {
    // Searches depth first, and a hidden child takes its whole subtree out of the search, since
    // nothing below it is drawn. The root's own tag and visibility are not looked at.
    for (engine::Node* child : root.children()) {
        if (!child->isVisible()) {
            continue;
        }
        if (child->tag() == tag || tagShown(*child, tag)) {
            return true;
        }
    }
    return false;
}

// Some sprite below `root` on show, drawing the picture file `picture`.
bool pictureShown(const engine::Node& root, std::string_view picture) {
    for (engine::Node* child : root.children()) {
        if (!child->isVisible()) {
            continue;
        }
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        // The frame name must equal the picture's path exactly. A sprite that has no frame or
        // another one is not the end of the search, as its children are still looked at.
        if (sprite != nullptr && sprite->spriteFrame() != nullptr && sprite->spriteFrame()->name == picture) {
            return true;
        }
        if (pictureShown(*child, picture)) {
            return true;
        }
    }
    return false;
}

// First step of the walks that start from a prepared store. A walk may drop the result, because it
// asks v.ok() at its end.
bool toHome(AtlasVisit& v) {
    return v.waitForScreen<TopScene>(kBoot, "the home screen") && v.wait(kScreenSettle);
}

// ---- the fresh install --------------------------------------------------------

bool freshInstall(AtlasVisit& v) {
    // The tour also lists tutorial_step_ pictures that no shoot() in this walk names, so the watch
    // is turned on before the first screen.
    v.watchTutorial(true);
    v.waitForScreen<SplashScene>(2, "the splash screen") && v.wait(1) && v.shoot("splash");
    v.waitForScreen<LoadingScene>(5, "the loading screen") && v.wait(1) && v.shoot("loading");
    v.waitForScreen<Prologue>(10, "the prologue") && v.waitFor("textbox", 10) && v.wait(1.5) &&
        v.shoot("story_opening");
    // Its lines until its last action opens the picture pages; five taps
    // fade in the five pages, the sixth leaves for home.
    v.tapUntil(kFloor, "bg/opBg", kTalkTaps) && v.wait(1);
    // Each tap is followed by 0.6 s for its page to fade in, so the picture is taken 3 s after the
    // first of the five taps.
    for (int page = 0; page < 5; ++page) {
        v.tapAt(kFloor, 0.6);
    }
    v.shoot("story_opening_pictures");
    v.tapAt(kFloor, 0.5);

    // Home: the heroine's first talk, whose end shows the first speech.
    v.waitFor("textbox", 5) && v.wait(1.5) && v.shoot("home_opening_talk");
    v.tapUntil(kFloor, "tutorialDialog", kTalkTaps);
    v.tapAt(kFloor) && v.tapAt(kFloor) && v.shoot("tutorial_arrow_shop");

    // The shop: two speeches, then the first item, a present.
    v.tap("btnShop", 0) && v.waitFor("tutorialDialog", 5) && v.wait(kSpeechListens);
    // One tap for each of the two speeches, steps 3 and 4 in the tour's list.
    v.tapAt(kFloor) && v.tapAt(kFloor);
    v.tap("btnItem00") && v.shoot("dialog_shop_item");
    v.tap("btnYes") && v.shoot("dialog_shop_confirm");
    // The item's dialog has a btnYes as well, so the path names the dialog whose button is meant.
    v.tap("confirmDialog/btnYes", 0.6);
    v.tapAt(kFloor);

    // Home again: the item bar and the first item, then the first evolution.
    v.tap("btnHome", 0) && v.waitFor("tutorialDialog", 5) && v.wait(kSpeechListens);
    v.tapAt(kFloor);
    v.tap("btnSwitch") && v.shoot("home_item_bar");
    v.tap("btnItem00") && v.shoot("dialog_item_use");
    v.tap("dialogItemUse/btnYes", 1.5) && v.shoot("home_item_reaction");
    // The reaction was shot 1.5 s after the yes, so this picture falls about 3.9 s after it,
    // before the evolution dialog. Changing the earlier wait moves this picture too.
    v.wait(2.4) && v.shoot("home_evolution_flash");
    v.waitFor("dialogEvolution", 5) && v.wait(1.5) && v.shoot("dialog_evolution");
    v.tapAt(kEvolutionPicture, 0) && v.waitFor("tutorialDialog", 5) && v.wait(0.5);
    v.tapAt(kFloor);

    // The tutorial talk, the talk in the new costume, then the arrow on the
    // outing button.
    v.waitFor("textbox", 5) && v.tapUntil(kFloor, "tabbar", kTalkTaps);
    // The tab bar marks the end of a talk. Waiting for the text box first matters here: the bar
    // left on show by the first talk would otherwise end the tapping at once.
    v.waitFor("textbox", 5) && v.tapUntil(kFloor, "tabbar", kTalkTaps);
    v.wait(0.5) && v.shoot("tutorial_arrow_outing");

    // The first outing: the heart spent over her head, the iris, the talk.
    v.tap("btnOuting", 1) && v.shoot("home_heart_spent");
    v.waitFor("textbox", 10) && v.tapUntil(kFloor, "tutorialDialog", kTalkTaps) && v.wait(0.5);
    // Two taps for the speeches of steps 9 and 10, then 10 s for the passer-by to walk into view.
    v.tapAt(kFloor) && v.tapAt(kFloor) && v.wait(10) && v.shoot("street_tutorial_passerby");
    v.tap("tapArea", 0) && v.waitFor("payout", 2) && v.shoot("street_talk_payout");
    v.waitFor("tutorialDialog", 3) && v.wait(kSpeechListens) && v.tapAt(kFloor) && v.wait(10);
    v.tap("tapArea", 0) && v.waitFor("payout", 2);
    // The second payout is followed by two speeches, steps 12 and 13, where the first had only
    // step 11; hence one tap more than above.
    v.waitFor("tutorialDialog", 3) && v.wait(kSpeechListens) && v.tapAt(kFloor) && v.tapAt(kFloor);

    // The talk before the closet ends the tutorial at home.
    v.waitFor("textbox", 5) && v.tapUntil(kFloor, "tabbar", kTalkTaps) && v.wait(2);

    // Outings until she comes home ready to evolve, then chapter 2's story,
    // whose end opens the closet's part of the tutorial.
    v.tap("btnOuting", 0) && v.waitFor("outside", 10) && v.wait(2);
    // A single tapUntil covers the time in the street: it taps the same point over and over until
    // the home's room is on show, at most kOutingTaps times.
    v.tapUntil({320, 450}, "home/imgRoom", kOutingTaps) && v.wait(1.5);
    v.waitFor("dialogEvolution", 10) && v.wait(1);
    v.tapAt(kEvolutionPicture, 0) && v.waitFor("textbox", 5);
    v.tapUntil(kFloor, "tabbar", kStoryTaps) && v.wait(1) && v.shoot("tutorial_arrow_closet");

    // The closet: its speeches around the first costume's dialog.
    v.tap("btnDressed", 0) && v.waitFor("tutorialDialog", 5) && v.wait(kSpeechListens);
    v.tapAt(kFloor);
    v.tap("closetPage/btnItem00", 1) && v.shoot("dialog_costume_tutorial");
    v.tapAt(kTopCorner) && v.tapAt(kTopCorner);
    // The chains above drop their results, so the visit's own state is what tells whether a step
    // failed.
    return v.ok();
}

// ---- every chapter's home --------------------------------------------------------

Tour chapterHome(int chapter) {
    // One string serves as the tour's name, the listed picture and the name shot, so they cannot
    // drift apart; chapter 3 gives "home_chapter_03". The walk keeps its own copy, since it runs
    // long after this function has returned.
    const std::string picture = fmt::format("home_chapter_{:02d}", chapter);
    return {
        .name = picture,
        .start = [chapter](std::int64_t epoch) { return VisitStart{.store = chapterGame(chapter, epoch)}; },
        .walk = [picture](AtlasVisit& v) { return toHome(v) && v.shoot(picture); },
        .pictures = {picture},
    };
}

// ---- the header's and the tab bar's dialogs, the shop and the street -------------

bool passerbyOnStreet(AtlasVisit& v, int kind) {
    // Read afresh at each call, because waitUntil asks again while the passers-by move.
    const autoplay::ScreenView view = autoplay::readScreen(v.harness(), v.app());
    for (const autoplay::Passerby& p : view.passersby) {
        // Whole on the screen, and some way in from its edges.
        if (p.kind == kind && p.box.minX() > 40 && p.box.maxX() < 600) {
            return true;
        }
    }
    return false;
}

// Indexed by kind - 1, so the order must follow the outing kinds from kGeek to kOilRich.
constexpr std::array<const char*, 5> kPasserbyNames{"geek", "real", "mojo", "rich", "oil_rich"};

// Goes through home, shop and street in one game, each part starting where the one before left
// off. It ends in the street, because the question about leaving is answered with no.
bool homeDialogs(AtlasVisit& v) {
    toHome(v);
    v.tap("btnSetting", 1) && v.shoot("dialog_settings");
    v.tap("dialogSetting/btnCredit", 1) && v.shoot("dialog_credit");
    // The credit was opened from the settings and goes first, by a tap away from its buttons; the
    // settings then close by their own button.
    v.tapAt(kTopCorner) && v.tap("dialogSetting/btnClose");
    v.tap("btnHelp", 1) && v.shoot("dialog_help");
    v.tap("dialogHelp/btnClose");

    // The hidden spot in the corner of the room opens the reward keyword.
    if (v.ok()) {
        // Looked up only while the walk is still in order, as after a failure the home need not be
        // on screen. The spot is found by tag and tapped at the middle of its box, 0.1 s apart.
        engine::Node* spot = v.harness().findByTag(TopScene::kSecretSpotTag);
        if (spot == nullptr) {
            return v.fail("the home has no hidden reward spot");
        }
        const engine::Rect box = spot->worldBoundingBox();
        for (int i = 0; i < TopScene::kSecretTaps; ++i) {
            v.tapAt({box.midX(), box.midY()}, 0.1);
        }
    }
    v.waitFor("dialogNameInput", 2) && v.wait(1) && v.shoot("dialog_reward_keyword");
    // The text is Japanese for "a different word" and is meant to be refused, which brings up the
    // dialog shot next.
    v.tap("dialogNameInput/reward", 0.2) && v.type("ちがうことば") && v.pressReturn() && v.wait(1.5);
    v.tap("dialogNameInput/btnYes", 1) && v.shoot("dialog_reward_wrong_keyword");
    v.tap("dialogNotReward/btnNo", 1);

    // The shop, and an outing asked for from there.
    v.tap("btnShop", 0) && v.waitForScreen<ShopScene>(5, "the shop") && v.wait(kScreenSettle) &&
        v.shoot("shop");
    v.tap("btnOuting", 1) && v.shoot("dialog_outing_confirm");
    v.tap("dialogYesNo/btnYes", 0) && v.waitForScreen<OutsideScene>(10, "the street") && v.wait(3) &&
        v.shoot("street");
    // Kinds are awaited in this fixed order, not as they turn up. One that passes while another is
    // awaited gives no picture and has to come by again.
    for (int kind = outing::kGeek; kind <= outing::kOilRich; ++kind) {
        const std::string name = kPasserbyNames[static_cast<std::size_t>(kind - 1)];
        // A second at least between two of them: one street with two kinds on
        // it still gives two pictures.
        v.wait(1) &&
            v.waitUntil([&v, kind] { return passerbyOnStreet(v, kind); }, kPasserbyWait,
                        "a " + name + " in the street") &&
            v.shoot("street_passerby_" + name);
    }
    v.tap("btnHome", 1) && v.shoot("dialog_leave_outing");
    v.tap("dialogYesNo/btnNo", 0.5);
    return v.ok();
}

// ---- the closet and the gallery ---------------------------------------------------------

bool closet(AtlasVisit& v) {
    toHome(v);
    v.tap("btnDressed", 0) && v.waitForScreen<ClosetScene>(5, "the closet") && v.wait(kScreenSettle) &&
        v.shoot("closet");
    // The tour's store owns costumes 1 to 4 and wears 4, so there are others to change into.
    v.tap("closetPage/btnItem01", 1) && v.shoot("dialog_costume");
    v.tap("root/btnYes", 1) && v.shoot("dialog_change_clothes");
    return v.ok();
}

bool gallery(AtlasVisit& v) {
    toHome(v);
    // The gallery opens on the tab it was last left on.
    v.tap("btnGallery", 0) && v.waitForScreen<GalleryScene>(5, "the gallery") && v.wait(kScreenSettle);
    v.tap("btnStory", 1) && v.shoot("gallery_stories");
    v.tap("btnIllust", 1) && v.shoot("gallery_illustrations");
    v.tap("btnItem00", 1.5) && v.shoot("dialog_gallery_illustration");
    // The endings' pictures have a view of their own: illustration 11 is the
    // third slot of page 3.
    v.tap("illustView/btnBack", 0.5) && v.tap("btnRight", 0.5) && v.tap("btnRight", 0.5);
    // Pages hold four pictures: 1 to 8 fill the first two, the third starts at 9, and slot 02,
    // counted from 0, is 11.
    v.tap("btnItem02", 1.5) && v.shoot("dialog_gallery_ending_illustration");
    return v.ok();
}

// ---- no hearts: the message, the video offer and its reward ------------------------------------

bool noHearts(AtlasVisit& v) {
    toHome(v);
    v.tap("btnOuting", 1) && v.shoot("dialog_text_no_hearts");
    // The tap closes the message and nothing else is pressed: the video offer has to follow by
    // itself within 3 s.
    v.tapAt(kFloor, 0) && v.waitFor("dialogMovie", 3) && v.wait(1) && v.shoot("dialog_movie");
    // The 16 s after the yes outlast the 15 s video, so the wait for the reward message begins
    // with the video gone.
    v.tap("dialogMovie/btnYes", kVideoSeconds) && v.waitFor("dialogText", 3) && v.wait(1) &&
        v.shoot("dialog_text_movie_reward");
    return v.ok();
}

bool reviewPrompt(AtlasVisit& v) {
    // No button is pressed; the prompt must come up by itself at home, which the tour's store
    // arranges.
    return toHome(v) && v.waitFor("dialogReview", 3) && v.wait(1) && v.shoot("dialog_review");
}

// ---- stories ---------------------------------------------------------------------

bool storyWithPortraits(AtlasVisit& v) {
    toHome(v);
    v.waitFor("textbox", 5);
    // Asks for the scene again at each check, since a tap may have replaced it. Only the two
    // position tags count, whichever characters stand there.
    const auto portraits = [&v] {
        const engine::Node* scene = runningNode(v);
        return scene != nullptr && tagShown(*scene, kLeftPortraitTag) && tagShown(*scene, kRightPortraitTag);
    };
    v.tapUntil(kFloor, portraits, "a story line with two portraits", kStoryTaps) && v.wait(2) &&
        v.shoot("story_portraits");
    return v.ok();
}

// One ending: the chapter whose story leads to it, the suffix of its tour and picture names, and
// the frame name by which its still is recognised on screen.
struct Ending {
    int chapter;
    const char* name;
    const char* still;
};

constexpr std::array<Ending, 3> kEndings{{
    {11, "idol", "panels/ed01.jpg"},
    {12, "actress", "panels/ed02.jpg"},
    {13, "bride", "panels/ed03.jpg"},
}};

// Taps through the chapter's story until the still is on show and shoots it. With dialogsAfter set
// it carries on to the clear and retry dialogs, so the tour must then list those three pictures
// too.
bool ending(AtlasVisit& v, const Ending& e, bool dialogsAfter) {
    toHome(v);
    const std::string still = e.still;
    const auto stillShown = [&v, still] {
        const engine::Node* scene = runningNode(v);
        return scene != nullptr && pictureShown(*scene, still);
    };
    // The still comes in through a flash of 3 s.
    v.tapUntil(kFloor, stillShown, fmt::format("the still \"{}\"", still), kStoryTaps) && v.wait(2.5) &&
        v.shoot(fmt::format("ending_{}", e.name));
    if (!dialogsAfter) {
        return v.ok();
    }
    v.tapUntil(kFloor, "dialogClear/imgTitle", kTalkTaps) && v.wait(1) && v.shoot("dialog_clear");
    v.tapAt(kFloor, 0) && v.waitFor("dialogRetry/btnYes", 5) && v.wait(0.5) && v.shoot("dialog_retry");
    // No is the answer that brings up the last of the three dialogs.
    v.tap("dialogRetry/btnNo", 1) && v.shoot("dialog_no_retry");
    return v.ok();
}

// The order here is the order the tours run in, and so the order of the contact sheet. Picture
// names must differ across all tours: the run looks a name up in the whole album, so a repeated
// one could hide a picture that was not reached.
std::vector<Tour> makeTours() {
    std::vector<Tour> all;
    all.push_back({
        .name = "fresh_install",
        .start = [](std::int64_t) { return VisitStart{}; },
        .walk = freshInstall,
        .pictures = {"splash",
                     "loading",
                     "story_opening",
                     "story_opening_pictures",
                     "home_opening_talk",
                     "tutorial_step_01_home",
                     "tutorial_step_02_home",
                     "tutorial_arrow_shop",
                     "tutorial_step_03_shop",
                     "tutorial_step_04_shop",
                     "dialog_shop_item",
                     "dialog_shop_confirm",
                     "tutorial_step_05_home",
                     "home_item_bar",
                     "dialog_item_use",
                     "home_item_reaction",
                     "home_evolution_flash",
                     "dialog_evolution",
                     "tutorial_step_06_home",
                     "tutorial_arrow_outing",
                     "home_heart_spent",
                     "tutorial_step_09_street",
                     "tutorial_step_10_street",
                     "street_tutorial_passerby",
                     "street_talk_payout",
                     "tutorial_step_11_street",
                     "tutorial_step_12_street",
                     "tutorial_step_13_street",
                     "tutorial_arrow_closet",
                     "tutorial_step_14_closet",
                     "dialog_costume_tutorial",
                     "tutorial_step_15_closet"},
    });
    // Chapters 12 and 13 have no home picture and appear only among the endings.
    for (int chapter = 1; chapter <= 11; ++chapter) {
        all.push_back(chapterHome(chapter));
    }
    all.push_back({
        .name = "home_dialogs",
        // Costume 6 meets the most oil-rich passers-by.
        .start = [](std::int64_t epoch) { return VisitStart{.store = chapterGame(6, epoch)}; },
        .walk = homeDialogs,
        .pictures = {"dialog_settings", "dialog_credit", "dialog_help", "dialog_reward_keyword",
                     "dialog_reward_wrong_keyword", "shop", "dialog_outing_confirm", "street",
                     "street_passerby_geek", "street_passerby_real", "street_passerby_mojo",
                     "street_passerby_rich", "street_passerby_oil_rich", "dialog_leave_outing"},
    });
    all.push_back({
        .name = "closet",
        .start = [](std::int64_t epoch) { return VisitStart{.store = chapterGame(4, epoch)}; },
        .walk = closet,
        .pictures = {"closet", "dialog_costume", "dialog_change_clothes"},
    });
    all.push_back({
        .name = "gallery",
        .start =
            [](std::int64_t epoch) {
                engine::ValueMap store = chapterGame(10, epoch);
                // Unlocks illustrations up to 11, the ending picture the walk opens on page 3.
                for (int illust = 1; illust <= 11; ++illust) {
                    store[keys::getIllust(illust)] = true;
                    store[keys::showIllustDialog(illust)] = true;
                }
                return VisitStart{.store = std::move(store)};
            },
        .walk = gallery,
        .pictures = {"gallery_stories", "gallery_illustrations", "dialog_gallery_illustration",
                     "dialog_gallery_ending_illustration"},
    });
    all.push_back({
        .name = "no_hearts",
        .start =
            [](std::int64_t epoch) {
                engine::ValueMap store = chapterGame(3, epoch);
                // Replaces the 5 hearts of chapterGame, so that the outing is refused. The
                // countdown of 1200 s is 20 minutes, far longer than the walk's waits, so no heart
                // comes back midway.
                store[keys::kLifeCount] = 0;
                // The next heart is a while off.
                store[keys::kLifeCountdownSec] = 1200;
                return VisitStart{.store = std::move(store), .videos = VideoOffers::Always};
            },
        .walk = noHearts,
        .pictures = {"dialog_text_no_hearts", "dialog_movie", "dialog_text_movie_reward"},
    });
    all.push_back({
        .name = "review",
        .start =
            [](std::int64_t epoch) {
                engine::ValueMap store = chapterGame(7, epoch);
                // chapterGame sets this key for every tour; taking it out is what lets the review
                // prompt appear here.
                store.erase(keys::kIsReview);
                return VisitStart{.store = std::move(store)};
            },
        .walk = reviewPrompt,
        .pictures = {"dialog_review"},
    });
    all.push_back({
        .name = "story",
        .start =
            [](std::int64_t epoch) {
                engine::ValueMap store = chapterGame(3, epoch);
                // A story not marked as shown starts by itself at home, so the walk has only to
                // wait for its text box.
                store.erase(keys::showStory(3));
                return VisitStart{.store = std::move(store)};
            },
        .walk = storyWithPortraits,
        .pictures = {"story_portraits"},
    });
    for (const Ending& e : kEndings) {
        // The dialogs after an ending are shot once, with chapter 11. The same flag extends the
        // list and sends the walk on to them, so both must keep using it.
        const bool first = e.chapter == kEndings.front().chapter;
        std::vector<std::string> pictures{fmt::format("ending_{}", e.name)};
        if (first) {
            pictures.insert(pictures.end(), {"dialog_clear", "dialog_retry", "dialog_no_retry"});
        }
        all.push_back({
            .name = fmt::format("ending_{}", e.name),
            .start =
                [e](std::int64_t epoch) {
                    engine::ValueMap store = chapterGame(e.chapter, epoch);
                    store.erase(keys::showStory(e.chapter));
                    return VisitStart{.store = std::move(store)};
                },
            .walk = [e, first](AtlasVisit& v) { return ending(v, e, first); },
            .pictures = std::move(pictures),
        });
    }
    return all;
}

}  // namespace

// Makes the store of a player who has reached `chapter` with the tutorial finished and no story
// waiting. Costumes and stories from 1 up to the chapter are marked, and the newest costume is
// worn: 4 gives costumes 1 to 4 and wears 4. Tours erase or replace single keys to bring back what
// is held off here.
engine::ValueMap chapterGame(int chapter, std::int64_t epoch) {
    engine::ValueMap store;
    store[keys::kDidFinishLaunching] = true;
    store[keys::kLaunchingCount] = 10;
    store[keys::kTutorialEnd] = true;
    store[keys::kCostumeTutorialEnd] = true;
    store[keys::kShowOpening] = true;
    store[keys::kShowOpeningTalk] = true;
    store[keys::kIsReview] = true;
    store[keys::kCurrentStoryNo] = chapter;
    store[keys::kCurrentCostume] = chapter;
    for (int c = 1; c <= chapter; ++c) {
        store[keys::getCostume(c)] = true;
        store[keys::showCostumeDialog(c)] = true;
        store[keys::showStory(c)] = true;
    }
    store[keys::kExp] = 0;
    store[keys::kLifeCount] = 5;
    store[keys::kLifeCountdownSec] = 0;
    // One minute before `epoch`, which must be the clock the visit runs on, so that the game sees
    // only a short absence. The key is kept as a 64-bit number.
    store[keys::kBackgroundTime] = engine::Value(epoch - 60);
    store["counter.game_money"] = 300;
    for (int item = 0; item < 4; ++item) {
        store[keys::itemCount(item)] = 2;
    }
    return store;
}

const std::vector<Tour>& tours() {
    // Built at the first call and kept until the program ends, so the reference stays valid for
    // the whole run.
    static const std::vector<Tour> all = makeTours();
    return all;
}

}  // namespace glowup::atlas
