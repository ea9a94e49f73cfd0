/*
 * Checks which part of its picture a progress bar reveals for a given midpoint, change rate and
 * percentage. The drawing tests go through placeBar, which sets up a bar and gives it to the
 * stage's scene; they then render once and compare pixels on both sides of the cut. The geometry
 * cases skip drawing and compare the revealed rectangle itself, including for values out of range.
 * The sheet has to be added to the stage before a bar is made from one of its frames.
 */
#include "engine/media/progress_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/media/sprite_frame.h"
#include "media_stage.h"

namespace {

using engine::ProgressBar;
using engine::Rect;
using engine::Vec2;
using namespace mediatest;

// The lower left corner of the bar, which is anchored there, so a content point p is drawn at kAt
// + p * kScale.
constexpr Vec2 kAt{100, 500};
constexpr float kScale = 5;

// halves.png is 20 x 10, red on the left half and green on the right, drawn
// five pixels a unit (100 x 50 pixels).
ProgressBar* placeBar(MediaStage& stage, const char* frame, Vec2 midpoint, Vec2 rate, float percent) {
    auto bar = engine::Node::make<ProgressBar>(stage.frames.frame(frame));
    bar->setMidpoint(midpoint);
    bar->setChangeRate(rate);
    bar->setPercentage(percent);
    bar->setAnchor({0, 0});
    bar->setPosition(kAt);
    bar->setScale(kScale);
    // The scene owns the bar from here on; the returned pointer only lets a test look at it while
    // the stage lives.
    return stage.scene().addChild(std::move(bar));
}

TEST(ProgressBar, FromTheLeftAtFortyPercentDrawsExactlyTheLeftFortyPercent) {
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet("media/atlas.plist"));
    ProgressBar* bar = placeBar(stage, "halves.png", {0, 0}, {1, 0}, 40);
    EXPECT_EQ(bar->contentSize(), (engine::Size{20, 10}));
    stage.render();
    // Adding 0.5 aims at the middle of each pixel column. ASSERT stops at the first wrong pixel
    // instead of reporting up to 300 of them.
    for (int x = 0; x < 100; ++x) {
        for (float y : {0.5f, 25.0f, 49.5f}) {
            // 40 % of 20 units is 8, or 40 pixels. The red half is 50 pixels wide, so no green may
            // show; a picture squeezed into the part would turn green at column 20.
            const Pixel expected = x < 40 ? kRed : kBackground;
            ASSERT_EQ(stage.at(kAt + Vec2{x + 0.5f, y}), expected) << "column " << x << ", row " << y;
        }
    }
}

TEST(ProgressBar, FromTheBottomShowsTheLowerRowsOfThePicture) {
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet("media/atlas.plist"));
    placeBar(stage, "halves.png", {0, 0}, {0, 1}, 40);
    stage.render();
    for (int y = 0; y < 50; ++y) {
        // 40 % of 10 units is 4, or 20 pixels. Columns 10 and 90 lie in the red and the green
        // half, so the whole width must stay visible while the height is cut.
        const bool shown = y < 20;
        ASSERT_EQ(stage.at(kAt + Vec2{10, y + 0.5f}), shown ? kRed : kBackground) << "row " << y;
        ASSERT_EQ(stage.at(kAt + Vec2{90, y + 0.5f}), shown ? kGreen : kBackground) << "row " << y;
    }
}

struct Probe {
    Vec2 content;
    Pixel expected;
};

// One bar to draw and the points to read back from it; the probes stand close to the expected cut,
// or to the corners when nothing is cut.
struct BarCase {
    const char* caseName;
    const char* frame;
    Vec2 midpoint;
    Vec2 rate;
    float percent;
    std::vector<Probe> probes;  // content units
};

class ProgressBarPicture : public testing::TestWithParam<BarCase> {};

// The revealed part shows the same pixels of the frame as the whole picture
// would there: it is cut, never squeezed.
TEST_P(ProgressBarPicture, ShowsTheFramesOwnPixelsInTheRevealedPart) {
    const BarCase& c = GetParam();
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet("media/atlas.plist"));
    placeBar(stage, c.frame, c.midpoint, c.rate, c.percent);
    stage.render();
    for (const Probe& p : c.probes) {
        EXPECT_EQ(stage.at(kAt + p.content * kScale), p.expected)
            << "at (" << p.content.x << ", " << p.content.y << ")";
    }
}

// The cut follows from the width: left_75 ends at 15 of 20, right_40 starts at 20 - 8 = 12, and
// centre_50 keeps 5 to 15. The probes lie 0.2 units, one pixel, either side. The rotated frame is
// 8 x 4 once upright, so half of it ends at 4 and shows red above blue, the left quadrants. For
// the trimmed frame 75 % of 16 is 12, which cuts through its square.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarPicture,
    testing::Values(
        BarCase{"left_75",
                "halves.png",
                {0, 0},
                {1, 0},
                75,
                {{{9.8f, 5}, kRed}, {{10.2f, 5}, kGreen}, {{14.8f, 5}, kGreen}, {{15.2f, 5}, kBackground}}},
        BarCase{"right_40",
                "halves.png",
                {1, 0},
                {1, 0},
                40,
                {{{11.8f, 5}, kBackground}, {{12.2f, 5}, kGreen}, {{19.8f, 5}, kGreen}}},
        BarCase{
            "centre_50",
            "halves.png",
            {0.5f, 0.5f},
            {1, 0},
            50,
            {{{4.8f, 5}, kBackground}, {{5.2f, 5}, kRed}, {{14.8f, 5}, kGreen}, {{15.2f, 5}, kBackground}}},
        BarCase{"full", "halves.png", {0, 0}, {1, 0}, 100, {{{0.2f, 0.2f}, kRed}, {{19.8f, 9.8f}, kGreen}}},
        BarCase{"empty", "halves.png", {0, 0}, {1, 0}, 0, {{{0.2f, 5}, kBackground}}},
        BarCase{"rotated_left_50",
                "quads_rotated.png",
                {0, 0},
                {1, 0},
                50,
                {{{2, 3}, kRed}, {{2, 1}, kBlue}, {{4.2f, 3}, kBackground}, {{4.2f, 1}, kBackground}}},
        // trimmed.png holds a 4 x 4 square at (9..13, 1..5) of its 16 x 8.
        BarCase{"trimmed_left_75",
                "trimmed.png",
                {0, 0},
                {1, 0},
                75,
                {{{9.2f, 3}, kBlue}, {{11.8f, 3}, kBlue}, {{12.2f, 3}, kBackground}}}),
    [](const testing::TestParamInfo<BarCase>& p) { return std::string(p.param.caseName); });

// The expected rectangle is in content units with y up: origin first, then size.
struct RectCase {
    const char* caseName;
    Vec2 midpoint;
    Vec2 rate;
    float percent;
    Rect revealed;  // of a 20 x 10 bar
};

class ProgressBarGeometry : public testing::TestWithParam<RectCase> {};

TEST_P(ProgressBarGeometry, RevealsThePartTheMidpointAndRateSay) {
    const RectCase& c = GetParam();
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet("media/atlas.plist"));
    // The bar needs no scene here, since revealedRect is asked directly and nothing is rendered.
    ProgressBar bar(stage.frames.frame("halves.png"));
    bar.setMidpoint(c.midpoint);
    bar.setChangeRate(c.rate);
    bar.setPercentage(c.percent);
    EXPECT_EQ(bar.revealedRect(), c.revealed);
}

// An axis with rate 1 shrinks to the percentage, and one with rate 0 stays whole, so
// no_rate_is_whole ignores its 10 %. The origin works out as the hidden length times the midpoint:
// top has (10 - 4) * 1 = 6, both_from_centre (20 - 10) * 0.5 = 5 and (10 - 5) * 0.5 = 2.5. In the
// last case the midpoint is held to {0, 1} and the rate to {1, 0}, which gives 10 units from the
// left at full height.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarGeometry,
    testing::Values(
        RectCase{"left", {0, 0}, {1, 0}, 40, {{0, 0}, {8, 10}}},
        RectCase{"bottom", {0, 0}, {0, 1}, 40, {{0, 0}, {20, 4}}},
        RectCase{"top", {0, 1}, {0, 1}, 40, {{0, 6}, {20, 4}}},
        RectCase{"both_from_centre", {0.5f, 0.5f}, {1, 1}, 50, {{5, 2.5f}, {10, 5}}},
        RectCase{"no_rate_is_whole", {0, 0}, {0, 0}, 10, {{0, 0}, {20, 10}}},
        RectCase{"over_100_clamps", {0, 0}, {1, 0}, 150, {{0, 0}, {20, 10}}},
        RectCase{"below_0_clamps", {0, 0}, {1, 0}, -5, {{0, 0}, {0, 10}}},
        RectCase{"nan_is_0", {0, 0}, {1, 0}, std::numeric_limits<float>::quiet_NaN(), {{0, 0}, {0, 10}}},
        RectCase{"midpoint_and_rate_clamp", {-1, 2}, {3, 0}, 50, {{0, 0}, {10, 10}}}),
    [](const testing::TestParamInfo<RectCase>& p) { return std::string(p.param.caseName); });

}  // namespace
