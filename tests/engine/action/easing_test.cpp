/*
 * Checks applyEasing and parseEasing against one table of curves: each must give exactly 0 and 1
 * at its ends, come close to a known value a quarter of the way in, and be found by its name. A
 * second test feeds in names that must not parse.
 */
#include "engine/action/easing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Easing;

struct Curve {
    const char* name;  // as written in data files
    Easing easing;
    // Worked by hand for the simple curves: quadIn 0.25 * 0.25 = 0.0625, quadOut 1 - 0.75 * 0.75 =
    // 0.4375.
    float atQuarter;
};

const Curve kCurves[] = {
    {"linear", Easing::Linear, 0.25f},        {"sineIn", Easing::SineIn, 0.0761205f},
    {"sineOut", Easing::SineOut, 0.3826834f}, {"sineInOut", Easing::SineInOut, 0.1464466f},
    {"quadIn", Easing::QuadIn, 0.0625f},      {"quadOut", Easing::QuadOut, 0.4375f},
    {"quadInOut", Easing::QuadInOut, 0.125f}, {"cubicInOut", Easing::CubicInOut, 0.0625f},
    {"backOut", Easing::BackOut, 0.8174097f},
};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndReadsByItsName) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::applyEasing(c.easing, 0.0f), 0.0f);
        EXPECT_EQ(engine::applyEasing(c.easing, 1.0f), 1.0f);
        EXPECT_NEAR(engine::applyEasing(c.easing, 0.25f), c.atQuarter, 1e-5);
        Easing parsed = Easing::Linear;
        ASSERT_TRUE(engine::parseEasing(c.name, parsed));
        EXPECT_EQ(parsed, c.easing);
    }
}

TEST(Easing, UnknownNamesAreRejectedAndLeaveTheOutputAlone) {
    // Matching is exact: case, an underscore or a trailing space is enough to miss.
    for (const char* name : {"", "SineIn", "sine_in", "bounce", "linear "}) {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        Easing out = Easing::QuadOut;
        EXPECT_FALSE(engine::parseEasing(name, out));
        EXPECT_EQ(out, Easing::QuadOut);
    }
}

}  // namespace
