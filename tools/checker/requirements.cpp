/*
 * Lists what the game's code asks of its data: shared sheets, pictures, sounds, layouts with their
 * widgets, armatures, settings keys, dialog texts, printf formats, fonts and the texts written in
 * code. Each list sits in a function-local static that is built on the first call and handed out
 * by const reference, so the calls need no order and the references stay good for the rest of the
 * run. The helpers expand number ranges and widget names into entries, and the longer lists are
 * built from them. Nothing here opens a file; the lists are plain data for the checks to walk.
 * Many entries pair a name with a phrase saying where the game uses it.
 */
#include "tools/checker/requirements.h"

#include "game/app/shared_sheets.h"

#include <fmt/core.h>

namespace assetcheck::requirements {

namespace {

// Adds prefix+n+suffix for n in [from, to].
void addRange(std::vector<Named>& out, const std::string& prefix, int from, int to, int width,
              const std::string& suffix, const std::string& by) {
    // A range whose from is above its to adds nothing. New entries go behind what out already
    // holds, and they all share the one use text. "count_" from 1 to 5 with width 2 and ".png"
    // gives count_01.png to count_05.png.
    for (int n = from; n <= to; ++n) {
        out.push_back({numbered(prefix, n, width, suffix), by});
    }
}

// Turns widget names into needs in the order given and picks each kind from the name alone. An
// empty parent leaves a name as it is; otherwise the two are joined with a slash. A name may hold
// further steps itself, as "btnGallery/imgBatch" does.
std::vector<WidgetNeed> buttonsUnder(const std::string& parent, std::initializer_list<const char*> names) {
    std::vector<WidgetNeed> out;
    for (const char* name : names) {
        const std::string path = parent.empty() ? std::string(name) : parent + "/" + name;
        // Only the last step of the path decides the kind. Without a slash rfind gives npos, and
        // npos + 1 wraps to 0, so the whole path is the leaf. The view points into path, so path
        // must stay alive and unchanged until the test below is done.
        const std::string_view leaf = std::string_view(path).substr(path.rfind('/') + 1);
        // "btnGallery/imgBatch" ends in "imgBatch" and becomes Any although its parent is a
        // button, while "bg/btnCoin" becomes Button. A button whose name starts differently has to
        // be added by hand with its kind, or it is only asked for as Any.
        const bool isButton = leaf.starts_with("btn");
        out.push_back({.path = path, .kind = isButton ? WidgetKind::Button : WidgetKind::Any});
    }
    return out;
}

// Asks for imgDialog itself first and puts every other name under it, so "btnYes" becomes
// "imgDialog/btnYes". With no names the need holds imgDialog alone. A widget outside imgDialog
// cannot be passed here; layouts() adds those afterwards.
LayoutNeed dialog(const std::string& file, const std::string& by, std::initializer_list<const char*> names) {
    LayoutNeed need{file, by, {{.path = "imgDialog"}}};
    for (WidgetNeed& w : buttonsUnder("imgDialog", names)) {
        // The vector returned by buttonsUnder() lives until the loop ends and nobody else holds
        // it, so its entries can be moved out instead of copied.
        need.widgets.push_back(std::move(w));
    }
    return need;
}

}  // namespace

// The width is the least number of digits, filled with zeros on the left, and never cuts a longer
// number: with width 2, 1 gives "01" and 10 gives "10"; with width 1, 10 still gives "10". The
// inner braces in the format take the width from the second argument.
std::string numbered(const std::string& prefix, int n, int width, const std::string& suffix) {
    return prefix + fmt::format("{:0{}d}", n, width) + suffix;
}

const std::vector<std::string>& sharedSheets() {
    static const std::vector<std::string> sheets = [] {
        // Copied from the game's own constant, so a sheet added there is picked up here without an
        // edit.
        return std::vector<std::string>(glowup::kSharedSheets.begin(), glowup::kSharedSheets.end());
    }();
    return sheets;
}

const std::vector<Named>& frames() {
    // The lambda runs once, at the first call, which lets loops fill a list that is const from
    // then on. It returns the hand-written names first and the numbered ones after them.
    static const std::vector<Named> list = [] {
        std::vector<Named> out = {
            {"black_out.png", "the iris into and out of the outing"},
            {"expheart_00.png", "the header's experience heart"},
            {"expheart_01.png", "the header's experience heart"},
            {"expnum_.png", "the header's level caption"},
            {"odekake_bar.png", "the outing bar"},
            {"life.png", "the hearts"},
            {"life_.png", "the empty heart slots"},
            {"life_waku.png", "the heart frame over the heroine"},
            {"life_waku2.png", "the tab bar's heart frame"},
            {"hukidashi.png", "the heroine's speech balloon"},
            {"koukoku.png", "the home scene's video button"},
            {"load_bg.jpg", "the loading scene"},
            {"nyuryoku.png", "the reward keyword field"},
            {"star_00.png", "the rarity stars"},
            {"star_01.png", "the rarity stars"},
            {"okigaename_not.png", "the closet's locked slots"},
            {"new.png", "the replay closet's badge"},
            {"snum_coin.png", "the shop's prices"},
            {"story_op.png", "the gallery's opening entry"},
            {"story_tutorial.png", "the gallery's tutorial entry"},
            {"gnum_op.png", "the gallery's labels"},
            {"tutorial.png", "the gallery's labels"},
            {"gnum_story.png", "the gallery's labels"},
            {"gnum_ed.png", "the gallery's labels"},
            {"gnum_img.png", "the gallery's labels"},
        };
        addRange(out, "expnum_", 0, 9, 1, ".png", "the header's level number");
        // Gives mobu1_01.png, mobu1_02.png and so on to mobu5_02.png, ten names, with the two
        // pictures of each number kept together.
        for (int i = 1; i <= 5; ++i) {
            out.push_back({fmt::format("mobu{}_01.png", i), "the passers-by's walk"});
            out.push_back({fmt::format("mobu{}_02.png", i), "the passers-by's walk"});
        }
        addRange(out, "count_", 1, 5, 2, ".png", "the video dialog's countdown");
        addRange(out, "button_appli", 1, 6, 2, ".png", "the settings dialog's banner");
        // The four costume ranges start at 1 while armatures() starts at 0, so costume 0 needs an
        // armature but none of these pictures. Raising kLastCostume by one asks for four more
        // pictures here, okigae_ both with and without "off", and for one more armature.
        addRange(out, "okigaename_", 1, kLastCostume, 1, ".png", "the closet's name plates");
        addRange(out, "okigae_", 1, kLastCostume, 1, ".png", "the closet's pictures");
        addRange(out, "okigae_", 1, kLastCostume, 1, "off.png", "the closet's locked pictures");
        addRange(out, "hime_name_", 1, kLastCostume, 1, ".png", "the costume dialog's name plate");
        addRange(out, "snum_", 0, 9, 1, ".png", "the shop's prices");
        addRange(out, "story_", 1, 13, 2, ".png", "the gallery's chapter entries");
        addRange(out, "img_", 1, 10, 2, ".png", "the gallery's illustration entries");
        // Width 1, unlike the line above: these are img_ed1.png to img_ed3.png beside img_01.png
        // to img_10.png. The width is part of the file names and can only change together with
        // them.
        addRange(out, "img_ed", 1, 3, 1, ".png", "the gallery's ending illustration entries");
        addRange(out, "gnum_", 0, 9, 1, ".png", "the gallery's digits");
        return out;
    }();
    return list;
}

const std::vector<Named>& images() {
    static const std::vector<Named> list = [] {
        std::vector<Named> out = {
            {"splash_1136_h.png", "the splash scene"},
            {"panels/skip_button.png", "the replay skip button"},
            {"panels/white.png", "the invisible tap areas"},
            {"panels/ed_bg.jpg", "the ending stills"},
            {"panels/ed2_01.jpg", "the ending stills"},
            {"panels/ed3_01.jpg", "the ending stills"},
            {"share/shareimg.jpg", "the settings dialog's share"},
        };
        // Width 2 makes these panels/ed01.jpg to panels/ed03.jpg, distinct from the hand-written
        // ed2_01.jpg and ed3_01.jpg. The ending shares below use width 1, as in
        // share/shareimg_ed1.jpg.
        addRange(out, "panels/ed", 1, 3, 2, ".jpg", "the ending stills and ending illustrations");
        addRange(out, "share/imgcomic_", 1, 10, 2, ".jpg", "the gallery's illustration view and share");
        addRange(out, "share/shareimg_", 1, 10, 2, ".jpg", "the costume share");
        addRange(out, "share/shareimg_ed", 1, 3, 1, ".jpg", "the ending costume share");
        return out;
    }();
    return list;
}

const std::vector<int>& soundIds() {
    // The ids have a gap, from 8 to 19, so a caller has to walk the list and cannot count from the
    // first to the last.
    static const std::vector<int> ids = {1, 2, 3, 4, 5, 6, 7, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    return ids;
}

// The order of statements matters: several layouts are completed through out.back(), which is
// whichever one was pushed last, so no push_back may come between a layout and the lines that
// extend it. An empty widget list, as for panels/home.json, names the layout and asks for no
// widget in it.
const std::vector<LayoutNeed>& layouts() {
    static const std::vector<LayoutNeed> list = [] {
        std::vector<LayoutNeed> out;
        out.push_back(
            {"panels/tabbar.json", "the tab bar",
             buttonsUnder("", {"btnHome", "btnGallery", "btnOuting", "btnShop", "btnGallery/imgBatch"})});
        out.push_back({"panels/header.json", "the header bar",
                       buttonsUnder("", {"imgStatus", "imgFrame", "btnSetting", "btnDressed", "btnHelp",
                                         "btnDressed/imgBatch"})});
        // Only the members that are pinned are written: x for the name box, width and height for
        // the text area. The designators need WidgetNeed to stay an aggregate and have to follow
        // the order in which its members are declared.
        out.push_back({"panels/textbox.json",
                       "the story's text window",
                       {{.path = "/imgTextBox"},
                        {.path = "/imgNameBox", .x = 170.0f},
                        {.path = "/imgTextBox/layoutText", .width = 521.0f, .height = 154.0f}}});
        {
            // Two widgets here are called btnSkip, one under bg and one under bg/opBg. The first
            // entry therefore carries notUnder, so that the button inside opBg is not taken for
            // it.
            LayoutNeed op{"panels/op.json",
                          "the prologue",
                          {{.path = "bg"},
                           {.path = "bg/btnSkip", .kind = WidgetKind::Button, .notUnder = "opBg"},
                           {.path = "bg/imgOpText"},
                           {.path = "bg/opBg", .kind = WidgetKind::Panel},
                           {.path = "bg/opBg/btnSkip", .kind = WidgetKind::Button}}};
            // The number ends the name, hence the empty suffix: bg/opBg/imgComics01 to
            // bg/opBg/imgComics05.
            for (int i = 1; i <= 5; ++i) {
                op.widgets.push_back({.path = numbered("bg/opBg/imgComics", i, 2, "")});
            }
            out.push_back(std::move(op));
        }
        out.push_back(dialog("panels/dialogText.json", "modal dialogs and the tutorial speech", {}));
        out.push_back(dialog("panels/dialogYesNo.json",
                             "the outing and go-home questions, the shop's confirmation",
                             {"btnYes", "btnNo", "btnClose"}));
        out.push_back(dialog("panels/dialogRetry.json", "the retry dialog", {"imgText", "btnYes", "btnNo"}));
        out.push_back(dialog("panels/dialogClear.json", "the clear dialog", {}));
        out.push_back(dialog("panels/dialogMovie.json", "the video dialog", {"btnYes", "btnNo"}));
        out.push_back(
            dialog("panels/dialogSetting.json", "the settings dialog",
                   {"btnLine", "btnTwitter", "btnFacebook", "btnBgmOn", "btnBgmOff", "btnSeOn", "btnSeOff",
                    "imgSetBgm", "imgSetSe", "btnReview", "btnCredit", "btnRetry", "btnClose"}));
        out.push_back(dialog("panels/dialogCredit.json", "the credit window", {}));
        out.push_back(dialog("panels/dialogHelp.json", "the help dialog", {}));
        // Asked for as "btnClose", not "imgDialog/btnClose" as a name passed to dialog() would be,
        // so it is added afterwards with its kind written out. The review prompt's two buttons
        // below are handled the same way.
        out.back().widgets.push_back({.path = "btnClose", .kind = WidgetKind::Button});
        out.push_back(dialog("panels/dialogReview.json", "the review prompt", {}));
        out.back().widgets.push_back({.path = "btnYes", .kind = WidgetKind::Button});
        out.back().widgets.push_back({.path = "btnNo", .kind = WidgetKind::Button});
        out.push_back(dialog("panels/dialogNameInput.json", "the reward keyword dialogs",
                             {"btnYes", "btnNo", "btnClose"}));
        out.push_back(dialog("panels/dialogEvolution.json", "the evolution dialog",
                             {"btnLine", "btnTwitter", "btnFacebook"}));
        out.push_back(dialog("panels/dialogItemUse.json", "the item-use dialog",
                             {"imgCount", "btnUp", "btnDown", "imgTitle", "btnClose", "btnYes"}));
        out.push_back(dialog("panels/dialogItem.json", "the shop's item dialog",
                             {"imgCount", "btnUp", "btnDown", "imgTitle", "btnClose", "btnYes"}));
        out.push_back({"panels/home.json", "the home scene", {}});
        out.push_back({"panels/outside.json", "the outing scene", {}});
        out.push_back({"panels/itembar.json", "the item bar",
                       buttonsUnder("", {"btnSwitch", "btnItem00", "btnItem01", "btnItem02", "btnItem03"})});
        out.push_back({"panels/shop.json", "the coin shop", buttonsUnder("", {"bg", "bg/btnCoin"})});
        {
            // Four slots, btnItem00 to btnItem03, give eight entries: the slot as a button, then
            // the imgHave inside it, whose path is built from the same slot name.
            LayoutNeed page{"panels/shopPage01.json", "the coin shop's page", {}};
            for (int i = 0; i <= 3; ++i) {
                const std::string slot = numbered("btnItem", i, 2, "");
                page.widgets.push_back({.path = slot, .kind = WidgetKind::Button});
                page.widgets.push_back({.path = slot + "/imgHave"});
            }
            out.push_back(std::move(page));
        }
        out.push_back({"panels/closet.json", "the closet", buttonsUnder("", {"bg", "bg/btnBack"})});
        out.back().widgets.push_back({.path = "/btnLeft", .kind = WidgetKind::Button});
        out.back().widgets.push_back({.path = "/btnRight", .kind = WidgetKind::Button});
        out.push_back({"panels/closetPage01.json", "the closet's pages",
                       buttonsUnder("", {"btnItem00", "btnItem01", "btnItem02", "btnItem03"})});
        out.push_back(
            dialog("panels/dialogClothes.json", "the costume dialog", {"imgLabel", "btnYes", "btnClose"}));
        // The share buttons sit under layoutShare and not under imgDialog, so they bypass
        // dialog(). out.back() is still the costume dialog here, because buttonsUnder() builds its
        // own vector and leaves out alone.
        for (WidgetNeed& w : buttonsUnder("layoutShare", {"btnLine", "btnTwitter", "btnFacebook"})) {
            out.back().widgets.push_back(std::move(w));
        }
        out.push_back(
            {"panels/gallery.json", "the gallery", buttonsUnder("", {"bg", "bg/btnStory", "bg/btnIllust"})});
        out.back().widgets.push_back({.path = "/btnLeft", .kind = WidgetKind::Button});
        out.back().widgets.push_back({.path = "/btnRight", .kind = WidgetKind::Button});
        {
            LayoutNeed page{"panels/galleryPage.json", "the gallery's pages", {}};
            for (int i = 0; i <= 3; ++i) {
                const std::string slot = numbered("btnItem", i, 2, "");
                page.widgets.push_back({.path = slot, .kind = WidgetKind::Button});
                page.widgets.push_back({.path = slot + "/imgBg"});
            }
            out.push_back(std::move(page));
        }
        // The list mixes kinds: "bg" does not start with "btn" and is asked for as Any, the other
        // four as buttons.
        out.push_back({"panels/galleryIllust.json", "the gallery's illustration view",
                       buttonsUnder("", {"btnLine", "btnTwitter", "btnFacebook", "bg", "btnBack"})});
        out.push_back({"panels/edIllust.json", "the gallery's ending illustration view",
                       buttonsUnder("", {"btnBack"})});
        return out;
    }();
    return list;
}

std::string armatureFile(const std::string& name) {
    // The name goes into the path unchanged, letter case included: "Tap" gives
    // panels/animation/Tap.ExportJson.
    return "panels/animation/" + name + ".ExportJson";
}

std::string heroineArmature(int costume) {
    // Costume 0 gives "Chara00" and costume 11 gives "Chara11".
    return numbered("Chara", costume, 2, "");
}

int reactionCount(int costume) {
    // Costume 10 still gets 12 and costume 11 is the first with 14. The heroine's list in
    // armatures() does not use this count; it names 1 to 14 for every costume.
    return costume >= 11 ? 14 : 12;
}

const std::vector<ArmatureNeed>& armatures() {
    static const std::vector<ArmatureNeed> list = [] {
        // The third member lists the names asked for inside the armature. Where it is empty, only
        // the armature itself is asked for.
        std::vector<ArmatureNeed> out = {
            {"KiraAnimation", "the sparkle of the dialogs", {}},
            {"heartAnimation", "the clear dialog's hearts", {}},
            {"NewBatch", "the \"new\" badges", {}},
            {"LevelUp", "the evolution dialog", {}},
            {"Arrow", "the story's advance arrow", {}},
            {"TArrow", "the tutorial's pointer arrow", {}},
            {"Tap", "the prologue's tap hint", {}},
            {"Loading", "the loading scene", {}},
            {"MovieKira", "the video dialog", {}},
            {"LeftArrow", "the closet's and gallery's arrows", {}},
            {"RightArrow", "the closet's and gallery's arrows", {}},
            {"GetExp", "the outing's payout effect", {"heart", "coin"}},
            {"Wipe00", "the story's speaker inset", {}},
        };
        // Holds 28 names in the end: these five, the plain numbers "1" to "14" without padding,
        // and nine item names.
        std::vector<std::string> heroine = {"stand", "walk", "tap_walk", "outing", "yawn"};
        for (int i = 1; i <= 14; ++i) {
            heroine.push_back(std::to_string(i));
        }
        // Three items with three variants each, item01_1 to item03_3; the item number is padded to
        // two digits, the variant is not.
        for (int item = 1; item <= 3; ++item) {
            for (int variant = 1; variant <= 3; ++variant) {
                heroine.push_back(fmt::format("item{:02d}_{}", item, variant));
            }
        }
        // Runs from 0 to kLastCostume inclusive. The name list is copied into each entry on
        // purpose: moving it would leave the costumes after the first with an empty list.
        for (int costume = 0; costume <= kLastCostume; ++costume) {
            out.push_back({heroineArmature(costume), "the heroine", heroine});
        }
        return out;
    }();
    return list;
}

const std::vector<Named>& settingsKeys() {
    // The paths in formats() start with keys from this list, so a key renamed here has to be
    // renamed there too.
    static const std::vector<Named> keys = {
        {"exp", "the experience thresholds"},
        {"dialog", "the dialog texts"},
        {"life_state", "the heart countdown"},
        {"tutorial", "the tutorial speeches"},
        {"heroine", "the heroine's lines at home"},
        {"enemy", "the passers-by"},
        {"go_home", "the going-home line"},
        {"item", "the items"},
        {"closet", "the costumes"},
        {"illust", "the illustrations"},
        {"animation", "the heroine's story animations"},
        {"scenario", "the story"},
        {"name_list", "the speaker names"},
        {"character", "the story portraits"},
        {"character_position", "the story portraits"},
        {"ase_position", "the story portraits"},
        {"heroine_item", "the heroine's item lines"},
        {"help", "the help dialog"},
        {"app", "the settings dialog's banners and review link"},
        {"share_normal", "the settings dialog's share"},
        {"share_ed_android", "the settings dialog's share"},
        {"share_closet_android", "the costume share"},
        {"share_android", "the illustration share"},
    };
    return keys;
}

const std::vector<Named>& dialogIds() {
    // These are ids below the "dialog" key. formats() refers to three of them with that key in
    // front, as in "dialog/item_buy", and gives the arguments their texts take.
    static const std::vector<Named> ids = {
        {"not_life", "the no-hearts message"},
        {"outing", "the outing question"},
        {"go_home", "the go-home question"},
        {"retry_head", "the retry dialog"},
        {"retry_foot", "the retry dialog"},
        {"no_retry_head", "the no-retry notice"},
        {"no_retry_foot", "the no-retry notice"},
        {"movie_not", "the no-video message"},
        {"movie_text_res", "the video reward message"},
        {"not_item", "the item not held message"},
        {"life_max", "the hearts-full message"},
        {"reward_top", "the reward keyword dialog"},
        {"reward_bottom", "the reward keyword dialog"},
        {"reward_res", "the redeemed keyword message"},
        {"not_reward_top", "the wrong keyword dialog"},
        {"not_reward_bottom", "the wrong keyword dialog"},
        {"no_item_count", "the shop's zero quantity message"},
        {"confirm_item", "the shop's confirmation"},
        {"item_buy", "the shop's bought message"},
        {"not_coin", "the shop's too-few-coins message"},
        {"closet_head", "the closet's changed-clothes message"},
        {"closet_bottom", "the closet's changed-clothes message"},
        {"store_damaged", "the message that the saved progress could not be read"},
        {"save_failed", "the message that progress cannot be saved"},
    };
    return ids;
}

// Steps 7 and 8 have no speech and are left out, so a step number is not an index into this list:
// step 9 is the seventh entry.
const std::vector<int>& tutorialSpeechSteps() {
    // Speeches open at step 1 (end of the first talk), 2, 4, 10 and 13 (next
    // speech), 3, 5, 9, 11, 12 and 14 (the scenes where the arrow pointed),
    // 6 (the first evolution) and 15 (the closet).
    static const std::vector<int> steps = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15};
    return steps;
}

const std::vector<FormatNeed>& formats() {
    using A = FormatArg;
    // The kinds stand in the order the arguments are passed, so swapping two changes what the text
    // has to ask for. They are the type scanFormat() reports, where %s gives String and %d or %i
    // gives Int: dialog/confirm_item fits a text with %s first and %d second.
    static const std::vector<FormatNeed> list = {
        {"life_state", {A::Int, A::Int}, "minutes, then seconds"},
        {"dialog/movie_text_res", {A::Int}, "the coins given"},
        {"dialog/confirm_item", {A::String, A::Int}, "the item's name, then the quantity"},
        {"dialog/item_buy", {A::String}, "the item's name"},
        {"share_ed_android", {A::String, A::String}, "the share text, then the store link"},
        {"share_closet_android", {A::String, A::String}, "the costume's share text, then the store link"},
        {"share_android", {A::String, A::String}, "the illustration's share text, then the store link"},
    };
    return list;
}

const std::vector<std::string>& fonts() {
    // codeTexts() uses the first two of these constants; kHelpFont has no text written in code
    // there.
    static const std::vector<std::string> list = {kTextFont, kNumberFont, kHelpFont};
    return list;
}

const std::vector<std::pair<std::string, Named>>& codeTexts() {
    // Here the first member of Named holds the characters to be drawn instead of an asset's name.
    // The ten digits stand for whatever number is shown at run time, and they are listed once for
    // each font because each font needs its own glyphs.
    static const std::vector<std::pair<std::string, Named>> list = {
        {kTextFont, {"0123456789", "coins, counts and quantities"}},
        {kTextFont, {"xxx", "the replay shop's coins"}},
        {kTextFont, {"あいことば", "the reward keyword's placeholder"}},
        {kNumberFont, {"0123456789", "the outing's payout"}},
    };
    return list;
}

}  // namespace assetcheck::requirements
