/*
 * Feeds JSON text straight to parseArmatureFile and checks the resulting structures and the log.
 * One test reads a well-formed file and looks at both given and defaulted values. The table of
 * malformed files then expects a log line naming the file and the key, followed either by a
 * refusal of the whole file or by a fallback for the faulty part alone.
 */
#include "engine/anim/armature_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "support/log_lines.h"

namespace {

using engine::ArmatureFileData;
using engine::BoneData;
using engine::Easing;
using engine::parseArmatureFile;

// Just a label handed to the parser along with the text; the tests look for it in the log.
constexpr const char* kFile = "panels/animation/Bad.ExportJson";

TEST(ArmatureLoader, ReadsBonesMovementsAndKeyFrames) {
    // Leaves out many optional keys on purpose: body has no parent, anchor or display, the first
    // key frame has only its number, and jump has neither loop nor bones.
    const char* text = R"({
      "sheets": ["panels/animation/Girl.plist"],
      "armatures": [{
        "name": "Girl", "blend": 3,
        "bones": [
          {"name": "body", "displays": ["body.png"], "x": 1, "y": 2, "rotation": 3, "scaleX": 2, "scaleY": 0.5},
          {"name": "face", "parent": "body", "displays": ["face_a.png", "face_b.png"], "display": 1,
           "z": 4, "anchor": [0.5, 0]}
        ],
        "movements": [
          {"name": "stand", "length": 20, "loop": true,
           "bones": {"face": [{"frame": 0}, {"frame": 8, "y": 3, "opacity": 128, "display": 0, "easing": "sineInOut"}]}},
          {"name": "jump", "length": 10, "blend": 0}
        ]
      }]
    })";
    // Must exist before the parse to catch its lines; a well-formed file is expected to log
    // nothing.
    testsupport::LogLines log;
    const std::optional<ArmatureFileData> file = parseArmatureFile(text, "Girl.ExportJson");
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(log.lines.empty()) << log.text();
    EXPECT_EQ(file->sheets, std::vector<std::string>{"panels/animation/Girl.plist"});
    ASSERT_EQ(file->armatures.size(), 1u);
    const engine::ArmatureData& girl = file->armatures[0];
    EXPECT_EQ(girl.file, "Girl.ExportJson");

    ASSERT_EQ(girl.bones.size(), 2u);
    const BoneData& body = girl.bones[0];
    EXPECT_EQ(body.parent, BoneData::kNoParent);
    EXPECT_EQ(body.display, 0);
    EXPECT_EQ(body.anchor, (engine::Vec2{0.5f, 0.5f}));
    // The order is x, y, rotation, scaleX, scaleY.
    EXPECT_EQ(body.rest, (engine::BoneTransform{1, 2, 3, 2, 0.5f}));
    const BoneData& face = girl.bones[1];
    // The parent name is resolved to an index into bones: "body" is entry 0.
    EXPECT_EQ(face.parent, 0);
    EXPECT_EQ(face.display, 1);
    EXPECT_EQ(face.zOrder, 4);
    EXPECT_EQ(face.anchor, (engine::Vec2{0.5f, 0}));

    ASSERT_EQ(girl.movements.size(), 2u);
    const engine::MovementData& stand = girl.movements[0];
    EXPECT_EQ(stand.length, 20);
    EXPECT_TRUE(stand.loop);
    EXPECT_EQ(stand.blend, 3) << "the armature's blend is the default";
    // An explicit 0 has to be kept and not mistaken for a missing value, which would give the
    // armature's 3.
    EXPECT_EQ(girl.movements[1].blend, 0);
    EXPECT_FALSE(girl.movements[1].loop);
    // Only bones listed under the movement get a track, so body has none here.
    ASSERT_EQ(stand.tracks.size(), 1u);
    EXPECT_EQ(stand.tracks[0].bone, 1);
    const auto& keys = stand.tracks[0].frames;
    ASSERT_EQ(keys.size(), 2u);
    // A bare key frame is the rest pose, with the bone's rest picture.
    EXPECT_EQ(keys[0].offset, engine::BoneTransform{});
    EXPECT_EQ(keys[0].opacity, 255);
    EXPECT_EQ(keys[0].display, 1);
    EXPECT_EQ(keys[0].easing, Easing::Linear);
    EXPECT_EQ(keys[1].frame, 8);
    // Keys store offsets from the rest pose, not absolute positions.
    EXPECT_EQ(keys[1].offset.y, 3);
    EXPECT_EQ(keys[1].opacity, 128);
    EXPECT_EQ(keys[1].display, 0);
    EXPECT_EQ(keys[1].easing, Easing::SineInOut);
}

// One armature "A" with bones "root" and "arm" and a movement "m" whose "arm"
// track is `keys`; `boneExtra` and `movementExtra` go inside the "arm" bone
// and the movement.
std::string armature(const std::string& keys, const std::string& boneExtra = "",
                     const std::string& movementExtra = R"("length": 10)") {
    // Pastes the pieces in as raw JSON. boneExtra follows the displays list, so it must begin with
    // its own comma. movementExtra must not, and as it replaces the default text it has to supply
    // "length" itself when the case needs one.
    return R"({"armatures": [{"name": "A", "bones": [{"name": "root", "displays": ["r.png"]},
             {"name": "arm", "displays": ["a.png"])" +
           boneExtra + R"(}], "movements": [{"name": "m", )" + movementExtra + R"(, "bones": {"arm": )" +
           keys + "}}]}]}";
}

// One malformed file with what the log must say and what must be left of the data.
struct BadCase {
    const char* name;
    std::string text;
    // What the log line must name besides the file.
    const char* key;
    // Checks the fallback; null: the file is refused.
    std::function<void(const ArmatureFileData&)> check;
};

class MalformedArmatureFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedArmatureFile, LogsTheFileAndKeyAndFallsBack) {
    const BadCase& c = GetParam();
    testsupport::LogLines log;
    const std::optional<ArmatureFileData> file = parseArmatureFile(c.text, kFile);
    // Checked before the outcome, because a refusal and a fallback must both be reported.
    EXPECT_TRUE(log.any({kFile, c.key})) << log.text();
    // Returns here for refused files, since there is no data to hand to a check.
    if (!c.check) {
        EXPECT_FALSE(file.has_value());
        return;
    }
    ASSERT_TRUE(file.has_value()) << log.text();
    c.check(*file);
}

// Wraps a check of the key frames into a check of the whole file, for texts whose first armature
// has one movement with one track.
const auto kKeyFrame = [](auto expect) {
    // Captures expect by value, because the returned function is stored in the table and outlives
    // this call.
    return [expect](const ArmatureFileData& f) {
        // at() throws when a level is missing, which GoogleTest reports as a failed test, where []
        // would read out of bounds.
        expect(f.armatures.at(0).movements.at(0).tracks.at(0).frames);
    };
};

// Broken JSON or a missing armature list, bone list or bone name refuses the file; a bad value
// elsewhere costs only that value, key or track. Log keys are paths with the index first and then
// the name in parentheses, such as bones[1](arm).parent; a bone without a name has the index
// alone. Key frames must rise and stay within the length: 3 after 5 is dropped, and so is 11 when
// the length is 10. A length of -3 is replaced by the last key's frame, 7.
INSTANTIATE_TEST_SUITE_P(
    Armature, MalformedArmatureFile,
    ::testing::Values(
        BadCase{"NotJson", R"({"armatures": [)", "not valid JSON", nullptr},
        BadCase{"TopLevelNotAnObject", "[1, 2]", "(top level)", nullptr},
        BadCase{"NoArmatures", R"({"sheets": []})", "armatures", nullptr},
        BadCase{"MissingBones", R"({"armatures": [{"name": "A", "movements": []}]})", "armatures[0](A).bones",
                nullptr},
        BadCase{"BoneWithoutName", R"({"armatures": [{"name": "A", "bones": [{"displays": []}]}]})",
                "armatures[0](A).bones[0].name", nullptr},
        BadCase{
            "KeysOfAnUnknownBone",
            R"({"armatures": [{"name": "A", "bones": [{"name": "root"}],
                   "movements": [{"name": "m", "length": 4, "bones": {"ghost": [{"frame": 0}]}}]}]})",
            "bones.ghost",
            [](const ArmatureFileData& f) { EXPECT_TRUE(f.armatures[0].movements.at(0).tracks.empty()); }},
        BadCase{"UnknownParent", armature(R"([{"frame": 0}])", R"(, "parent": "nobody")"),
                "bones[1](arm).parent",
                [](const ArmatureFileData& f) {
                    // The bone itself is kept and becomes a root.
                    EXPECT_EQ(f.armatures[0].bones.at(1).parent, BoneData::kNoParent);
                }},
        BadCase{"DuplicateBone",
                R"({"armatures": [{"name": "A", "bones": [{"name": "b"}, {"name": "b", "z": 3}]}]})",
                "bones[1](b).name",
                [](const ArmatureFileData& f) {
                    ASSERT_EQ(f.armatures[0].bones.size(), 1u);
                    // The first bone of a name wins: 0 is its default, while the dropped one had
                    // 3.
                    EXPECT_EQ(f.armatures[0].bones[0].zOrder, 0);
                }},
        BadCase{"NumberAsText", armature(R"([{"frame": 0, "x": "12px"}])"), "m).bones.arm[0].x",
                kKeyFrame([](const auto& keys) { EXPECT_EQ(keys.at(0).offset.x, 0); })},
        // The library itself refuses a number beyond the double range: that
        // must be a refused file, not an exception out of the reader.
        BadCase{"NumberBeyondTheDoubleRange", armature(R"([{"frame": 0, "y": 1e400}])"), "after key \"y\"",
                nullptr},
        BadCase{"NumberTooLargeForAFloat", armature(R"([{"frame": 0, "y": 1e300}])"), "arm[0].y",
                kKeyFrame([](const auto& keys) { EXPECT_EQ(keys.at(0).offset.y, 0); })},
        BadCase{"FractionalFrame", armature(R"([{"frame": 2.5}, {"frame": 4}])"), "arm[0].frame",
                kKeyFrame([](const auto& keys) {
                    ASSERT_EQ(keys.size(), 1u);
                    // Frame 2.5 is not rounded: that key is dropped, and the valid one at 4
                    // becomes the first.
                    EXPECT_EQ(keys[0].frame, 4);
                })},
        BadCase{"FramesOutOfOrder", armature(R"([{"frame": 5}, {"frame": 3}])"), "arm[1].frame",
                kKeyFrame([](const auto& keys) { EXPECT_EQ(keys.size(), 1u); })},
        BadCase{"FrameBeyondLength", armature(R"([{"frame": 0}, {"frame": 11}])"), "arm[1].frame",
                kKeyFrame([](const auto& keys) { EXPECT_EQ(keys.size(), 1u); })},
        BadCase{"BadLengthFallsBackToLastKey",
                armature(R"([{"frame": 0}, {"frame": 7}])", "", R"("length": -3)"), "(m).length",
                [](const ArmatureFileData& f) { EXPECT_EQ(f.armatures[0].movements.at(0).length, 7); }},
        BadCase{"DisplayOutOfRange", armature(R"([{"frame": 0, "display": 4}])"), "arm[0].display",
                kKeyFrame([](const auto& keys) { EXPECT_EQ(keys.at(0).display, 0); })},
        BadCase{"OpacityOutOfRange", armature(R"([{"frame": 0, "opacity": 300}])"), "arm[0].opacity",
                kKeyFrame([](const auto& keys) { EXPECT_EQ(keys.at(0).opacity, 255); })},
        BadCase{"UnknownEasing", armature(R"([{"frame": 0, "easing": "wobbly"}])"), "arm[0].easing",
                kKeyFrame([](const auto& keys) { EXPECT_EQ(keys.at(0).easing, Easing::Linear); })},
        BadCase{"LoopNotABoolean", armature(R"([{"frame": 0}])", "", R"("length": 10, "loop": "yes")"),
                "(m).loop",
                [](const ArmatureFileData& f) { EXPECT_FALSE(f.armatures[0].movements.at(0).loop); }},
        BadCase{
            "TrackNotAList", armature(R"({"frame": 0})"), "bones.arm",
            [](const ArmatureFileData& f) { EXPECT_TRUE(f.armatures[0].movements.at(0).tracks.empty()); }}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

}  // namespace
