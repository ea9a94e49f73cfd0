#pragma once

#include <array>

namespace glowup {

// The 26 sprite sheets every screen registers at its construction, in this
// order (their pictures decode ahead in it); the asset checker requires each
// of them in the built tree.
inline constexpr std::array<const char*, 26> kSharedSheets = {
    "panels/loading.plist",    "panels/header.plist",        "panels/home.plist",
    "panels/shop.plist",       "panels/dialog.plist",        "panels/common.plist",
    "panels/gallery.plist",    "panels/item.plist",          "panels/mob.plist",
    "panels/character.plist",  "panels/princess_face.plist", "panels/princess00.plist",
    "panels/princess01.plist", "panels/princess02.plist",    "panels/princess03.plist",
    "panels/princess04.plist", "panels/princess05.plist",    "panels/princess06.plist",
    "panels/princess07.plist", "panels/princess08.plist",    "panels/princess09.plist",
    "panels/princess10.plist", "panels/princess11.plist",    "panels/princess12.plist",
    "panels/princess13.plist", "panels/wipe.plist",
};

}  // namespace glowup
