/*
 * Checks what the watch takes for progress and when it calls the game stuck. One test changes a
 * home screen in one detail at a time and compares fingerprints; the other passes views with their
 * game times to a watch and looks for the moment it gives up. Countdowns, walkers and touchables
 * must not count, or a game that leads nowhere would seem to move for ever.
 */
#include "game/autoplay/stuck_watch.h"

#include "game/autoplay/screen_view.h"

#include <gtest/gtest.h>

namespace {

using glowup::autoplay::ScreenView;
using glowup::autoplay::StuckWatch;

// The starting point for both tests. It already holds the values that most cases change, so those
// cases alter a value and do not add a key.
ScreenView homeView() {
    ScreenView view;
    view.screen = "TopScene";
    view.touchables = {{"btnOuting", "tabbar/btnOuting", 0, {{240, 0}, {160, 120}}}};
    view.state = engine::Value{engine::ValueMap{}};
    view.state.set("sceneId", 0);
    view.state.set("passerbyTag", 1);
    view.store = engine::Value{engine::ValueMap{}};
    view.store.set("life_count", 3);
    view.store.set("life_countdown_sec", 40);
    return view;
}

TEST(StuckWatchTest, OnlyWhatThePlayerCanChangeCounts) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*change)(ScreenView&);
        bool counts;
    };
    const Case cases[] = {
        {"the hearts' countdown ticks", [](ScreenView& v) { v.store.set("life_countdown_sec", 39); }, false},
        {"a sound effect's handle is kept", [](ScreenView& v) { v.store.set("22", 17); }, false},
        {"a walker is sent out", [](ScreenView& v) { v.state.set("passerbyTag", 2); }, false},
        {"a button moves", [](ScreenView& v) { v.touchables[0].box.origin.y = 40; }, false},
        // A dialog that leads nowhere is no way out.
        {"a dialog opens",
         [](ScreenView& v) {
             v.touchables.push_back({"btnYes", "dialog/btnYes", 0, {}});
         },
         false},
        {"a heart is spent", [](ScreenView& v) { v.store.set("life_count", 2); }, true},
        {"another screen", [](ScreenView& v) { v.screen = "ShopScene"; }, true},
        {"the run-time state moves", [](ScreenView& v) { v.state.set("sceneId", 5); }, true},
    };
    const std::uint64_t before = StuckWatch::fingerprint(homeView());
    for (const Case& c : cases) {
        // A new view each time, so a fingerprint differs by this case's change alone.
        ScreenView changed = homeView();
        c.change(changed);
        EXPECT_EQ(StuckWatch::fingerprint(changed) != before, c.counts) << c.name;
    }
}

TEST(StuckWatchTest, ADeadEndIsTwoMinutesOfGameTimeWithoutAChange) {
    StuckWatch watch;
    ScreenView view = homeView();
    EXPECT_FALSE(watch.note(view, 10));
    // 129 - 10 = 119 seconds since the first look, one short of the limit.
    EXPECT_FALSE(watch.note(view, 129));
    view.store.set("life_count", 4);
    EXPECT_FALSE(watch.note(view, 129.5)) << "a change starts the count again";
    EXPECT_FALSE(watch.note(view, 249));
    // The count runs from the change at 129.5: at 249 it is 119.5 seconds, at 249.5 exactly 120,
    // and the limit itself already counts as stuck.
    EXPECT_TRUE(watch.note(view, 249.5));
    EXPECT_DOUBLE_EQ(watch.unchangedSeconds(), 120);
}

}  // namespace
