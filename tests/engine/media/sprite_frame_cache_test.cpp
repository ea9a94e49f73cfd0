#include "engine/media/sprite_frame_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/media/texture_cache.h"
#include "media_stage.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using mediatest::MediaStage;
using testsupport::LogLines;

constexpr const char* kSheet = "media/atlas.plist";

struct FrameCase {
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size originalSize;
};

class SheetFrames : public testing::TestWithParam<FrameCase> {};

TEST_P(SheetFrames, AreFoundByNameWithTheirGeometry) {
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet(kSheet));
    const FrameCase& c = GetParam();
    const auto frame = stage.frames.frame(c.name);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->name, c.name);
    EXPECT_EQ(frame->rect, c.rect);
    EXPECT_EQ(frame->rotated, c.rotated);
    EXPECT_EQ(frame->offset, c.offset);
    EXPECT_EQ(frame->originalSize, c.originalSize);
    ASSERT_NE(frame->texture, nullptr);
    EXPECT_EQ(frame->texture->width(), 64);
}

INSTANTIATE_TEST_SUITE_P(
    Atlas, SheetFrames,
    testing::Values(FrameCase{"quads.png", {{0, 0}, {8, 4}}, false, {0, 0}, {8, 4}},
                    // A rotated frame's untrimmed size defaults to its rect turned upright.
                    FrameCase{"quads_rotated.png", {{8, 0}, {4, 8}}, true, {0, 0}, {8, 4}},
                    FrameCase{"quads_rotated_trimmed.png", {{8, 0}, {4, 8}}, true, {1, 0}, {12, 6}},
                    FrameCase{"trimmed.png", {{12, 0}, {4, 4}}, false, {3, -1}, {16, 8}},
                    FrameCase{"white.png", {{0, 16}, {8, 8}}, false, {0, 0}, {8, 8}}),
    [](const testing::TestParamInfo<FrameCase>& p) {
        std::string name = p.param.name;
        return name.substr(0, name.find('.'));
    });

// Every scene registers the shared sheets again: only the first costs anything.
TEST(SpriteFrameCache, RegisteringASheetAgainReadsNoFile) {
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet(kSheet));
    const auto first = stage.frames.frame("quads.png");
    const int texturesRead = stage.textures.filesLoaded();
    for (int scene = 0; scene < 5; ++scene) {
        EXPECT_TRUE(stage.frames.addSheet(kSheet));
    }
    EXPECT_EQ(stage.frames.sheetFilesRead(), 1);
    EXPECT_EQ(stage.textures.filesLoaded(), texturesRead);
    EXPECT_EQ(texturesRead, 1);
    // The frames handed out before stay the ones in the cache.
    EXPECT_EQ(stage.frames.frame("quads.png"), first);
}

// Many sheets at once (their pictures decode in the background): the same
// frames as one by one, each file read once, a name given twice read once.
TEST(SpriteFrameCache, AddSheetsReadsEachSheetAndPictureOnce) {
    MediaStage stage;
    stage.frames.addSheets({kSheet, kSheet});
    EXPECT_TRUE(stage.frames.hasSheet(kSheet));
    const auto frame = stage.frames.frame("quads_rotated_trimmed.png");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->texture, nullptr);
    EXPECT_EQ(frame->texture->width(), 64);
    EXPECT_EQ(frame->rect, (Rect{{8, 0}, {4, 8}}));
    EXPECT_EQ(stage.frames.sheetFilesRead(), 1);
    EXPECT_EQ(stage.textures.filesLoaded(), 1);

    EXPECT_TRUE(stage.frames.addSheet(kSheet));
    stage.frames.addSheets({kSheet});
    EXPECT_EQ(stage.frames.sheetFilesRead(), 1);
    EXPECT_EQ(stage.textures.filesLoaded(), 1);
    EXPECT_EQ(stage.frames.frame("quads_rotated_trimmed.png"), frame);
}

// Read ahead, nothing is added yet; the later addSheet reads no plist again.
TEST(SpriteFrameCache, APrefetchedSheetIsAddedLaterWithoutReadingItsFilesAgain) {
    MediaStage stage;
    stage.frames.prefetchSheets({kSheet});
    EXPECT_FALSE(stage.frames.hasSheet(kSheet));
    EXPECT_EQ(stage.frames.frame("quads.png"), nullptr);
    EXPECT_EQ(stage.frames.sheetFilesRead(), 1);
    EXPECT_EQ(stage.textures.filesLoaded(), 1);

    EXPECT_TRUE(stage.frames.addSheet(kSheet));
    EXPECT_NE(stage.frames.frame("quads.png"), nullptr);
    EXPECT_EQ(stage.frames.sheetFilesRead(), 1);
    EXPECT_EQ(stage.textures.filesLoaded(), 1);
}

TEST(SpriteFrameCache, FrameOrImageFallsBackToAWholeImageAndLogsAMissOnce) {
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet(kSheet));
    EXPECT_EQ(stage.frames.frameOrImage("quads.png"), stage.frames.frame("quads.png"));

    const auto image = stage.frames.frameOrImage("media/atlas.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->rect, (Rect{{0, 0}, {64, 32}}));
    EXPECT_EQ(image->originalSize, (Size{64, 32}));
    EXPECT_EQ(stage.frames.frameOrImage("media/atlas.png"), image);

    LogLines log;
    EXPECT_EQ(stage.frames.frameOrImage("nowhere.png"), nullptr);
    EXPECT_EQ(stage.frames.frameOrImage("nowhere.png"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u) << log.text();
    EXPECT_TRUE(log.any("nowhere.png"));
}

// ---- malformed sheets -----------------------------------------------------------

struct BadSheet {
    const char* caseName;
    std::string body;  // what goes inside <plist>; empty for a file that is not there
    const char* key;   // what the log line must name besides the file
    bool keepsGoodFrame;
};

std::string plistText(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// A good frame beside `bad`.
std::string sheetWith(const std::string& bad) {
    return "<dict><key>texture</key><string>atlas.png</string><key>frames</key><dict>"
           "<key>good.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
           "<key>w</key><integer>8</integer><key>h</key><integer>4</integer></dict>" +
           bad + "</dict></dict>";
}

class MalformedSheet : public testing::TestWithParam<BadSheet> {};

TEST_P(MalformedSheet, LogsTheFileAndKeyAndKeepsTheGoodFrames) {
    const BadSheet& c = GetParam();
    MediaStage stage;
    const std::string asset = std::string("media/") + c.caseName + ".plist";
    if (!c.body.empty()) {
        testsupport::writeFileOrDie(stage.temp.file(asset), plistText(c.body));
    }
    LogLines log;
    EXPECT_FALSE(stage.frames.addSheet(asset));
    EXPECT_TRUE(log.any({asset, c.key})) << log.text();
    EXPECT_EQ(stage.frames.frame("good.png") != nullptr, c.keepsGoodFrame);

    // Asking again is quiet and reads nothing.
    const auto linesBefore = log.lines.size();
    const int readBefore = stage.frames.sheetFilesRead();
    EXPECT_FALSE(stage.frames.addSheet(asset));
    EXPECT_EQ(log.lines.size(), linesBefore);
    EXPECT_EQ(stage.frames.sheetFilesRead(), readBefore);
}

// The same faults through addSheets: the same line, the same frames kept, and
// the sheet's answer remembered (false) for addSheet.
TEST_P(MalformedSheet, LogsTheSameThroughAddSheets) {
    const BadSheet& c = GetParam();
    MediaStage stage;
    const std::string asset = std::string("media/") + c.caseName + ".plist";
    if (!c.body.empty()) {
        testsupport::writeFileOrDie(stage.temp.file(asset), plistText(c.body));
    }
    LogLines log;
    stage.frames.addSheets({asset, kSheet});
    EXPECT_TRUE(log.any({asset, c.key})) << log.text();
    EXPECT_EQ(stage.frames.frame("good.png") != nullptr, c.keepsGoodFrame);
    EXPECT_NE(stage.frames.frame("quads.png"), nullptr) << "the good sheet beside it is read";
    const auto linesBefore = log.lines.size();
    EXPECT_FALSE(stage.frames.addSheet(asset));
    EXPECT_EQ(log.lines.size(), linesBefore);
}

// A frame entry with these keys after x = 0, y = 0.
std::string badFrame(const std::string& keys) {
    return sheetWith(
        "<key>bad.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>" + keys +
        "</dict>");
}

const std::string kSize4 = "<key>w</key><integer>4</integer><key>h</key><integer>4</integer>";

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSheet,
    testing::Values(
        BadSheet{"missing_file", "", "no sheet", false},
        BadSheet{"broken_xml", "<dict><key>texture</key><string>atlas.png</dict>", "broken_xml", false},
        BadSheet{"root_not_dict", "<array><string>atlas.png</string></array>", "root is not a dict", false},
        BadSheet{"no_texture", "<dict><key>frames</key><dict/></dict>", "\"texture\" is missing", false},
        BadSheet{"texture_not_string", "<dict><key>texture</key><integer>3</integer></dict>", "\"texture\"",
                 false},
        BadSheet{"texture_file_missing",
                 "<dict><key>texture</key><string>gone.png</string><key>frames</key><dict/></dict>",
                 "gone.png", false},
        BadSheet{"frames_not_dict",
                 "<dict><key>texture</key><string>atlas.png</string><key>frames</key><array/></dict>",
                 "\"frames\" is not a dict", false},
        BadSheet{"frame_not_dict", sheetWith("<key>bad.png</key><string>0,0,4,4</string>"),
                 "\"bad.png\" is not a dict", true},
        BadSheet{"frame_without_w", badFrame("<key>h</key><integer>4</integer>"),
                 "\"bad.png\"/\"w\" is missing", true},
        BadSheet{"frame_with_text_w",
                 badFrame("<key>w</key><string>wide</string><key>h</key><integer>4</integer>"),
                 "\"bad.png\"/\"w\" is not a number", true},
        BadSheet{"frame_of_no_area",
                 badFrame("<key>w</key><integer>0</integer><key>h</key><integer>4</integer>"),
                 "\"bad.png\"/\"w\" is 0", true},
        BadSheet{"frame_outside_texture",
                 badFrame("<key>w</key><integer>65</integer><key>h</key><integer>4</integer>"),
                 "past the 64 x 32 texture", true},
        BadSheet{"rotated_not_bool", badFrame(kSize4 + "<key>rotated</key><string>yes</string>"),
                 "\"bad.png\"/\"rotated\" is not a boolean", true},
        BadSheet{"original_smaller_than_picture",
                 badFrame(kSize4 + "<key>originalW</key><integer>2</integer>"),
                 "\"bad.png\"/\"originalW\" is 2", true}),
    [](const testing::TestParamInfo<BadSheet>& p) { return std::string(p.param.caseName); });

}  // namespace

// ---- sheets looked up on demand, and released when nothing uses them ----------

namespace ondemand {

constexpr const char* kOther = "media/other.plist";
constexpr const char* kOtherPicture = "media/other.png";
constexpr std::size_t kAtlasBytes = 64 * 32 * 4;

// A second sheet, "other.png" (a copy of the atlas), with one frame.
void writeOtherSheet(MediaStage& stage) {
    std::filesystem::copy_file(stage.temp.file("media/atlas.png"), stage.temp.file(kOtherPicture));
    testsupport::writeFileOrDie(
        stage.temp.file(kOther),
        plistText("<dict><key>texture</key><string>other.png</string><key>frames</key><dict>"
                  "<key>other_quads.png</key><dict><key>x</key><integer>0</integer><key>y</key>"
                  "<integer>0</integer><key>w</key><integer>8</integer><key>h</key><integer>4</integer>"
                  "</dict></dict></dict>"));
}

}  // namespace ondemand

// Registered, a sheet waits in the background; the first lookup of one of its
// frames uploads it, and its picture is decoded once for all of it.
TEST(SpriteFrameCache, ARegisteredSheetIsUploadedAtTheFirstLookupOfOneOfItsFrames) {
    MediaStage stage;
    stage.frames.registerSheets({kSheet});
    EXPECT_TRUE(stage.frames.hasSheet(kSheet));
    EXPECT_FALSE(stage.frames.isSheetResident(kSheet));
    EXPECT_FALSE(stage.textures.contains("media/atlas.png"));
    EXPECT_EQ(stage.frames.residentSheetBytes(), 0u);

    const auto frame = stage.frames.frame("quads_rotated.png");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->texture, nullptr);
    EXPECT_EQ(frame->texture->width(), 64);
    EXPECT_TRUE(frame->rotated);
    EXPECT_TRUE(stage.frames.isSheetResident(kSheet));
    EXPECT_EQ(stage.frames.residentSheetBytes(), ondemand::kAtlasBytes);
    // The other frames came with it; nothing was read twice.
    EXPECT_EQ(stage.frames.frame("quads.png")->texture, frame->texture);
    stage.frames.registerSheets({kSheet});
    EXPECT_TRUE(stage.frames.addSheet(kSheet));
    EXPECT_EQ(stage.frames.sheetFilesRead(), 1);
    EXPECT_EQ(stage.textures.filesLoaded(), 1);
}

// What keeps a sheet: a frame or its texture held outside the cache. With
// nothing held it goes once past the budget, and the next lookup brings it
// back from its file.
TEST(SpriteFrameCache, AnUnusedSheetIsReleasedPastTheBudgetAndComesBackWhenLookedUp) {
    enum class Held { Nothing, Frame, Texture };
    for (const Held held : {Held::Nothing, Held::Frame, Held::Texture}) {
        SCOPED_TRACE(static_cast<int>(held));
        MediaStage stage;
        stage.frames.registerSheets({kSheet});
        std::shared_ptr<const engine::SpriteFrame> frame = stage.frames.frame("quads.png");
        std::shared_ptr<engine::Texture> texture = frame->texture;
        if (held != Held::Frame) {
            frame.reset();
        }
        if (held != Held::Texture) {
            texture.reset();
        }
        stage.frames.releaseUnusedSheets(ondemand::kAtlasBytes);
        EXPECT_TRUE(stage.frames.isSheetResident(kSheet)) << "within the budget";

        stage.frames.releaseUnusedSheets(0);
        const bool kept = held != Held::Nothing;
        EXPECT_EQ(stage.frames.isSheetResident(kSheet), kept);
        EXPECT_EQ(stage.textures.contains("media/atlas.png"), kept);
        EXPECT_EQ(stage.frames.residentSheetBytes(), kept ? ondemand::kAtlasBytes : 0u);
        EXPECT_TRUE(stage.frames.hasSheet(kSheet));

        const auto again = stage.frames.frame("trimmed.png");
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->rect, (Rect{{12, 0}, {4, 4}}));
        EXPECT_EQ(stage.textures.filesLoaded(), kept ? 1 : 2);
        EXPECT_EQ(stage.frames.sheetFilesRead(), 1) << "the plist is never read again";
    }
}

// Past the budget the sheets unused the longest go first, until the rest fit;
// a picture taken whole is kept and released the same way.
TEST(SpriteFrameCache, TheSheetsUnusedTheLongestGoFirstAndWholePicturesGoLikeSheets) {
    MediaStage stage;
    ondemand::writeOtherSheet(stage);
    std::filesystem::copy_file(stage.temp.file("media/atlas.png"), stage.temp.file("media/picture.png"));
    stage.frames.registerSheets({kSheet, ondemand::kOther});
    auto atlasFrame = stage.frames.frame("quads.png");
    auto otherFrame = stage.frames.frame("other_quads.png");
    auto whole = stage.frames.frameOrImage("media/picture.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->rect, (Rect{{0, 0}, {64, 32}}));
    EXPECT_EQ(stage.frames.residentSheetBytes(), 3 * ondemand::kAtlasBytes);

    // The atlas falls out of use first and stays within the budget; then the
    // other two.
    atlasFrame.reset();
    stage.frames.releaseUnusedSheets(2 * ondemand::kAtlasBytes);
    EXPECT_EQ(stage.frames.residentSheetBytes(), 3 * ondemand::kAtlasBytes);
    otherFrame.reset();
    whole.reset();
    stage.frames.releaseUnusedSheets(2 * ondemand::kAtlasBytes);
    EXPECT_FALSE(stage.frames.isSheetResident(kSheet)) << "unused the longest";
    EXPECT_TRUE(stage.frames.isSheetResident(ondemand::kOther));
    EXPECT_TRUE(stage.textures.contains("media/picture.png"));

    stage.frames.releaseUnusedSheets(0);
    EXPECT_EQ(stage.frames.residentSheetBytes(), 0u);
    EXPECT_FALSE(stage.textures.contains("media/picture.png"));
    // Each comes back by name.
    EXPECT_NE(stage.frames.frameOrImage("media/picture.png"), nullptr);
    EXPECT_NE(stage.frames.frame("other_quads.png"), nullptr);
    EXPECT_EQ(stage.frames.residentSheetBytes(), 2 * ondemand::kAtlasBytes);
}
