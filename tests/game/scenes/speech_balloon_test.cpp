// The heroine's speech balloon: one placement for every screen she speaks
// on, beside her head, inside the visible area, its tail toward her mouth and
// never over her eyes.

#include "game/scenes/speech_balloon.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace balloon = glowup::speech_balloon;

constexpr engine::Size kBalloon{380, 170};
constexpr engine::Rect kScreen{{0, 0}, {640, 1136}};

// A head 140 x 150 whose bottom-left corner is at (x, y), eyes across its
// middle, mouth under them.
balloon::Face faceAt(float x, float y) {
    return {{{x, y}, {140, 150}}, {{x + 20, y + 60}, {100, 30}}, {x + 70, y + 35}};
}

bool inside(const engine::Rect& box, const engine::Rect& area) {
    return box.minX() >= area.minX() && box.maxX() <= area.maxX() && box.minY() >= area.minY() &&
           box.maxY() <= area.maxY();
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

struct PlaceCase {
    const char* name;
    balloon::Face face;
    // The tail leaves from the balloon's right (mirrored) when she stands
    // with more room to her left.
    bool flipped;
    // Above her eyes (else beside or under them, the top being too near).
    bool above;
};

class BalloonPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BalloonPlace, StaysOnScreenBesideHerHeadAndOffHerEyes) {
    const PlaceCase& c = GetParam();
    const balloon::Placement placed = balloon::place(c.face, kBalloon, kScreen);
    const engine::Rect box{placed.origin, kBalloon};
    EXPECT_TRUE(inside(box, kScreen))
        << box.minX() << ".." << box.maxX() << " x " << box.minY() << ".." << box.maxY();
    EXPECT_FALSE(overlaps(box, c.face.eyes));
    EXPECT_EQ(placed.flipX, c.flipped);
    if (c.above) {
        // The tail comes down from the balloon's half nearer her mouth, above
        // her eyes.
        const engine::Vec2 tip = balloon::tailTip(placed, kBalloon);
        EXPECT_EQ(tip.x > box.midX(), c.face.mouth.x > box.midX());
        EXPECT_GE(tip.y, c.face.eyes.maxY());
    } else {
        EXPECT_LT(box.minY(), c.face.eyes.maxY()) << "the top of the screen moved it down";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spots, BalloonPlace,
    ::testing::Values(PlaceCase{"MiddleOfTheRoom", faceAt(250, 700), false, true},
                      PlaceCase{"AtTheRightEdge", faceAt(500, 700), true, true},
                      PlaceCase{"AtTheLeftEdge", faceAt(0, 700), false, true},
                      PlaceCase{"HalfOffTheRightEdge", faceAt(560, 500), true, true},
                      PlaceCase{"UnderTheTopOnTheRight", faceAt(470, 980), true, false},
                      PlaceCase{"UnderTheTopInTheMiddle", faceAt(250, 980), false, false}),
    [](const ::testing::TestParamInfo<PlaceCase>& param) { return std::string(param.param.name); });

TEST(BalloonPlace, AnAreaSmallerThanTheBalloonKeepsItsCorner) {
    const engine::Rect small{{10, 20}, {200, 100}};
    const balloon::Placement placed = balloon::place(faceAt(50, 40), kBalloon, small);
    EXPECT_FLOAT_EQ(placed.origin.x, 10);
    EXPECT_FLOAT_EQ(placed.origin.y, 20);
}

}  // namespace
