/*
 * Exercises the armature cache in two stages: addFile registers a file once, whether it succeeds
 * or fails, and create then builds armatures by their own name, not by file name. The filesRead
 * counter and the captured log show whether a repeated call did the work again. Parsed data is
 * shared between armatures of one name, playback state is not.
 */
#include "engine/anim/armature_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "anim_stage.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

namespace {

// Uses head.png because the stage writes that picture into its search path.
constexpr const char* kOneBone =
    R"({"armatures": [{"name": "Star", "bones": [{"name": "b", "displays": ["head.png"]}]}]})";

TEST(ArmatureCache, RegisteringAgainReadsNothing) {
    animtest::Stage stage;
    testsupport::TempDir dir;
    testsupport::writeFileOrDie(dir.file("Star.ExportJson"), kOneBone);
    stage.files.addSearchPath(dir.path());

    ASSERT_TRUE(stage.armatures.addFile("Star.ExportJson"));
    // Were the file read again, this would break it.
    testsupport::writeFileOrDie(dir.file("Star.ExportJson"), "not json");
    EXPECT_TRUE(stage.armatures.addFile("Star.ExportJson"));
    EXPECT_EQ(stage.armatures.filesRead(), 1);
    EXPECT_NE(stage.armatures.create("Star"), nullptr);
}

TEST(ArmatureCache, AFailedFileIsNotRetried) {
    animtest::Stage stage;
    testsupport::LogLines log;
    EXPECT_FALSE(stage.armatures.addFile("panels/animation/Missing.ExportJson"));
    EXPECT_FALSE(stage.armatures.addFile("panels/animation/Missing.ExportJson"));
    EXPECT_FALSE(stage.armatures.hasFile("panels/animation/Missing.ExportJson"));
    // The failed attempt counts as a read, and the second call adds neither a read nor a log line.
    EXPECT_EQ(stage.armatures.filesRead(), 1);
    EXPECT_EQ(log.lines.size(), 1u) << log.text();
    EXPECT_TRUE(log.any("Missing.ExportJson"));
}

TEST(ArmatureCache, CreatesEachArmatureOfAFileByName) {
    animtest::Stage stage;
    ASSERT_TRUE(stage.armatures.addFile(animtest::kPuppetFile));
    std::unique_ptr<engine::Armature> puppet = stage.armatures.create("Puppet");
    std::unique_ptr<engine::Armature> spark = stage.armatures.create("Spark");
    ASSERT_NE(puppet, nullptr);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(puppet->armatureName(), "Puppet");
    EXPECT_NE(puppet->bone("arm"), nullptr);
    // Spark comes from the same file but has its own bones, so the puppet's arm must not show up
    // in it.
    EXPECT_EQ(spark->bone("arm"), nullptr);
    // Two armatures of one name share the parsed data but not their playback.
    std::unique_ptr<engine::Armature> again = stage.armatures.create("Puppet");
    // Compares addresses: equal contents in two copies would not pass.
    EXPECT_EQ(&again->data(), &puppet->data());
    puppet->animation().play("wave");
    // An empty name means that nothing has been played on this armature.
    EXPECT_EQ(again->animation().currentMovement(), "");
}

TEST(ArmatureCache, UnknownArmatureLogsAndGivesNull) {
    animtest::Stage stage;
    ASSERT_TRUE(stage.armatures.addFile(animtest::kPuppetFile));
    testsupport::LogLines log;
    EXPECT_EQ(stage.armatures.create("Puppet2"), nullptr);
    EXPECT_TRUE(log.any("\"Puppet2\"")) << log.text();
}

}  // namespace
