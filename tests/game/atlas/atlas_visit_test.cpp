// A visit of the atlas plays the game from the saved game it is given, in a
// folder of its own; a step that misses stops the visit with a reason that
// names what was missing, and nothing after it runs or writes a picture.

#include "game/atlas/atlas_visit.h"
#include "engine/harness/harness.h"
#include "engine/store/settings_store.h"
#include "game/app/store_keys.h"
#include "game/atlas/album.h"
#include "game/atlas/atlas_tour.h"
#include "game/scenes/top_scene.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace {

using glowup::atlas::AtlasVisit;

TEST(AtlasVisitTest, PlaysTheSavedGameItIsGivenAndStopsAtTheFirstMiss) {
    testsupport::TempDir out;
    glowup::atlas::Album album(out.path());
    AtlasVisit visit(album, {.store = glowup::atlas::chapterGame(4, engine::Harness::kDefaultEpoch)},
                     {.assetDirs = {GLOWUP_TEST_ASSETS}, .clockEpoch = engine::Harness::kDefaultEpoch});
    ASSERT_TRUE(visit.launch());
    ASSERT_TRUE(visit.waitForScreen<glowup::TopScene>(15, "the home screen")) << visit.failure();
    EXPECT_EQ(visit.harness().store().getInt(glowup::keys::kCurrentStoryNo, 0), 4);
    EXPECT_EQ(visit.harness().store().getInt(glowup::keys::kCurrentCostume, 0), 4);
    EXPECT_NE(visit.harness().dataDir(), out.path());
    EXPECT_TRUE(visit.shoot("home"));
    EXPECT_TRUE(std::filesystem::exists(album.pathOf("home")));

    EXPECT_FALSE(visit.tap("noSuchButton"));
    EXPECT_NE(visit.failure().find("\"noSuchButton\""), std::string::npos) << visit.failure();
    const std::uint64_t frames = visit.harness().framesStepped();
    EXPECT_FALSE(visit.wait(1));
    EXPECT_FALSE(visit.tap("btnShop"));
    EXPECT_FALSE(visit.shoot("after"));
    EXPECT_EQ(visit.harness().framesStepped(), frames);
    EXPECT_FALSE(std::filesystem::exists(album.pathOf("after")));
    EXPECT_NE(visit.failure().find("\"noSuchButton\""), std::string::npos)
        << "the first miss is the one told";
}

TEST(AtlasVisitTest, EveryPictureHasANameOfItsOwnInLettersTheCaptionsDraw) {
    const std::regex letters("[a-z0-9_]+");
    std::set<std::string> seen;
    for (const glowup::atlas::Tour& tour : glowup::atlas::tours()) {
        SCOPED_TRACE(tour.name);
        EXPECT_FALSE(tour.pictures.empty());
        for (const std::string& picture : tour.pictures) {
            EXPECT_TRUE(std::regex_match(picture, letters)) << picture;
            EXPECT_TRUE(seen.insert(picture).second) << picture << " is taken twice";
        }
    }
}

}  // namespace
