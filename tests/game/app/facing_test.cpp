#include "game/app/facing.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"

namespace {

// She stands at x 100; her pictures look left while her scale is positive.
struct FacingCase {
    float scale;
    float towardX;
    float expectedScale;
};

TEST(Facing, TurnsOnlyWhenThePointIsBehindHer) {
    const FacingCase cases[] = {
        {0.8f, 40, 0.8f},     // looking left at a point on her left
        {0.8f, 160, -0.8f},   // looking left at a point on her right
        {-0.8f, 160, -0.8f},  // looking right at a point on her right
        {-0.8f, 40, 0.8f},    // looking right at a point on her left
        {0.8f, 100, 0.8f},    // straight above or below her
        {-0.8f, 100, -0.8f},
    };
    for (const FacingCase& c : cases) {
        engine::Node heroine;
        heroine.setPosition(100, 300);
        heroine.setScaleX(c.scale);
        glowup::faceToward(heroine, c.towardX);
        EXPECT_FLOAT_EQ(heroine.scaleX(), c.expectedScale) << c.scale << " toward " << c.towardX;
    }
}

TEST(Facing, ResizingKeepsTheWaySheFaces) {
    for (const float start : {1.0f, -1.0f}) {
        engine::Node heroine;
        heroine.setScaleX(start);
        glowup::setScaleKeepingFacing(heroine, 0.9f);
        EXPECT_FLOAT_EQ(heroine.scaleX(), 0.9f * start);
        EXPECT_FLOAT_EQ(heroine.scaleY(), 0.9f);
    }
}

}  // namespace
