/*
 * Checks that counters accumulate in the settings store, reach the file without an explicit flush,
 * and keep apart from plain settings keys.
 */
#include "game/app/counter_store.h"

#include "engine/store/settings_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(CounterStoreTest, CountersStartAtZeroAddUpAndAreFlushedAtOnce) {
    testsupport::TempDir dir;
    engine::SettingsStore store;
    store.open(dir.file("store.plist"));
    glowup::CounterStore counters(store);

    EXPECT_EQ(counters.getItemCount(glowup::CounterStore::kCoins), 0);
    counters.addItemCount(glowup::CounterStore::kCoins, 10);
    counters.addItemCount(glowup::CounterStore::kCoins, 5);
    EXPECT_EQ(counters.getItemCount(glowup::CounterStore::kCoins), 15);

    // A second store reads the same file while the first is still open, so a sum held in memory
    // alone would show as 0.
    engine::SettingsStore reopened;
    reopened.open(dir.file("store.plist"));
    EXPECT_EQ(glowup::CounterStore(reopened).getItemCount("game_money"), 15);
}

TEST(CounterStoreTest, ACounterNeverTouchesASchemaKeyOfTheSameName) {
    testsupport::TempDir dir;
    engine::SettingsStore store;
    store.open(dir.file("store.plist"));
    store.setInt("exp", 7);
    glowup::CounterStore(store).setItemCount("exp", 99);
    EXPECT_EQ(store.getInt("exp", 0), 7);
    // This is a new CounterStore, so the 99 must come from the store itself.
    EXPECT_EQ(glowup::CounterStore(store).getItemCount("exp"), 99);
}

}  // namespace
