/*
 * Checks that two scratch folders made with the same label get different, empty directories, and
 * that a folder vanishes with its nested contents when its object goes out of scope.
 */
#include "engine/core/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(ScratchFolderTest, IsAFreshFolderGoneWithEverythingInIt) {
    std::string kept;
    {
        engine::ScratchFolder first("test");
        engine::ScratchFolder second("test");
        ASSERT_FALSE(first.path().empty());
        EXPECT_NE(first.path(), second.path());
        EXPECT_TRUE(std::filesystem::is_directory(first.path()));
        EXPECT_TRUE(std::filesystem::is_empty(first.path()));
        std::filesystem::create_directories(first.path() + "/data");
        // The temporary stream closes at the end of this statement, before the folder is removed.
        std::ofstream(first.path() + "/data/store.plist") << "x";
        kept = first.path();
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

}  // namespace
