/*
 * Takes one watch through the life of a store file: not there yet, good, broken, good again,
 * deleted. The same watch is used all the way, because a missing file is a complaint only once
 * there has been one.
 */
#include "game/autoplay/store_file_watch.h"

#include "engine/core/plist.h"
#include "engine/core/value.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(StoreFileWatchTest, ReadsTheFileBackEachTimeItChanges) {
    testsupport::TempDir dir;
    testsupport::LogLines quiet;
    const std::string path = dir.file("store.plist");
    glowup::autoplay::StoreFileWatch watch(path);
    EXPECT_EQ(watch.check(), "") << "no file before the first flush";

    engine::Value store{engine::ValueMap{}};
    store.set("life_count", 4);
    testsupport::writeFileOrDie(path, engine::toPlistXml(store));
    EXPECT_EQ(watch.check(), "");

    // Ends inside the dict, like a file whose writing was cut short.
    testsupport::writeFileOrDie(path, "<?xml version=\"1.0\"?><plist><dict><key>a</key>");
    const std::string broken = watch.check();
    EXPECT_NE(broken.find("does not parse"), std::string::npos) << broken;

    // The earlier complaint must not stick: a good file after a broken one is accepted again.
    testsupport::writeFileOrDie(path, engine::toPlistXml(store));
    EXPECT_EQ(watch.check(), "");

    std::filesystem::remove(path);
    EXPECT_NE(watch.check().find("is gone"), std::string::npos);
}

}  // namespace
