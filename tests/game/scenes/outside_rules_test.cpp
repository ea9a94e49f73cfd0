/*
 * Table-driven checks of the outing's rules as plain functions: who a roll brings, what each kind
 * pays and where a passer-by may stand. No game is booted; each function gets fixed rolls and
 * draws in place of random ones, so results are compared exactly. A table is a struct of inputs
 * and expected values, a parameterized fixture and an instantiation named through caseName. The
 * kind number, 1 to 5, links the crowd tables to the pay table.
 */
#include "game/scenes/outside_scene.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using glowup::outing::passerbyKindFor;

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest builds the test's name from this, so a case name must be unique in its suite and
    // hold only letters, digits and underscores.
    return info.param.name;
}

// ---- who walks the street --------------------------------------------------------

struct CrowdCase {
    const char* name;
    int costume;
    // Percent of geek, real, mojo, rich and oil-rich passers-by.
    std::array<int, 5> percent;
};

class Crowd : public ::testing::TestWithParam<CrowdCase> {};

TEST_P(Crowd, EachLookMeetsItsOwnMixOfKinds) {
    const CrowdCase& c = GetParam();
    // Every roll of 1..100 once: the tally is the chance in percent.
    std::array<int, 5> tally{};
    for (int roll = 1; roll <= 100; ++roll) {
        const int kind = passerbyKindFor(c.costume, roll);
        // Both bounds are asserted before the tally is indexed with kind - 1; an ASSERT ends the
        // test here, so a bad kind cannot write outside the array.
        ASSERT_GE(kind, 1) << "roll " << roll;
        ASSERT_LE(kind, 5) << "roll " << roll;
        ++tally[static_cast<std::size_t>(kind - 1)];
    }
    // For costume 1, rolls 1-23, 24-46, 47-87, 88-98 and 99-100 give the tally 23, 23, 41, 11, 2.
    EXPECT_EQ(tally, c.percent);
}

// Each row has to add up to 100, because the tally counts exactly one hundred rolls.
INSTANTIATE_TEST_SUITE_P(
    Costumes, Crowd,
    ::testing::Values(
        CrowdCase{"Costume1", 1, {23, 23, 41, 11, 2}}, CrowdCase{"Costume2", 2, {23, 41, 23, 11, 2}},
        CrowdCase{"Costume3", 3, {41, 23, 23, 11, 2}}, CrowdCase{"Costume4", 4, {23, 23, 41, 11, 2}},
        CrowdCase{"Costume5", 5, {26, 26, 26, 20, 2}}, CrowdCase{"Costume6", 6, {28, 28, 28, 10, 6}},
        CrowdCase{"Costume7", 7, {41, 23, 23, 11, 2}}, CrowdCase{"Costume8", 8, {23, 23, 41, 11, 2}},
        CrowdCase{"Costume9", 9, {23, 41, 23, 11, 2}}, CrowdCase{"Costume10", 10, {27, 27, 27, 14, 5}},
        CrowdCase{"Costume11MeetsNoGeek", 11, {0, 43, 43, 11, 3}},
        CrowdCase{"Costume12MeetsNoReal", 12, {43, 0, 43, 11, 3}},
        CrowdCase{"Costume13MeetsNoMojo", 13, {43, 43, 0, 11, 3}},
        CrowdCase{"TheTutorialLookMeetsTheEvenMix", 0, {29, 29, 29, 11, 2}},
        CrowdCase{"AnUnknownLookMeetsTheEvenMix", 17, {29, 29, 29, 11, 2}}),
    caseName<CrowdCase>);

struct RollCase {
    const char* name;
    int costume;
    int roll;
    int kind;
};

class CrowdEdges : public ::testing::TestWithParam<RollCase> {};

// The tally above would not notice two bands trading places; these cases pin down where each band
// begins and ends.
TEST_P(CrowdEdges, AThresholdRollBelongsToTheKindBelowIt) {
    const RollCase& c = GetParam();
    EXPECT_EQ(passerbyKindFor(c.costume, c.roll), c.kind);
}

// The thresholds are running sums of the percentages. Costume 6 has 28 + 28 + 28 + 10 = 94, so 94
// is the last rich roll and 95 is oil-rich. Costume 13 has 43 + 43 + 0 = 86, so 87 passes straight
// to rich.
INSTANTIATE_TEST_SUITE_P(
    Rolls, CrowdEdges,
    ::testing::Values(RollCase{"LowestRoll", 1, 1, 1}, RollCase{"OnTheGeekEdge", 1, 23, 1},
                      RollCase{"PastTheGeekEdge", 1, 24, 2}, RollCase{"OnTheRichEdge", 6, 94, 4},
                      RollCase{"PastTheRichEdge", 6, 95, 5}, RollCase{"HighestRoll", 1, 100, 5},
                      RollCase{"NoGeekEvenOnTheLowestRoll", 11, 1, 2},
                      RollCase{"AnEmptyRealBandIsSkipped", 12, 44, 3},
                      RollCase{"AnEmptyMojoBandIsSkipped", 13, 87, 4}),
    caseName<RollCase>);

// ---- what a talk pays -------------------------------------------------------------

struct PayCase {
    const char* name;
    int kind;
    bool experience;
    int coins;
    const char* counter;
    int sound;
};

class Pay : public ::testing::TestWithParam<PayCase> {};

TEST_P(Pay, OrdinaryKindsPayExperienceAndWealthyOnesCoins) {
    const PayCase& c = GetParam();
    EXPECT_EQ(glowup::outing::paysExperience(c.kind), c.experience);
    EXPECT_EQ(glowup::outing::coinsFor(c.kind), c.coins);
    // STREQ compares the text of the keys; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(glowup::outing::tapCounterKey(c.kind), c.counter);
    EXPECT_EQ(glowup::outing::talkSound(c.kind), c.sound);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Pay,
                         ::testing::Values(PayCase{"Geek", 1, true, 0, "geek_tap_count", 20},
                                           PayCase{"Real", 2, true, 0, "real_tap_count", 20},
                                           PayCase{"Mojo", 3, true, 0, "mojo_tap_count", 20},
                                           PayCase{"Rich", 4, false, 4, "rich_tap_count", 21},
                                           PayCase{"OilRich", 5, false, 10, "oil_tap_count", 21}),
                         caseName<PayCase>);

TEST(PayOutOfRange, AKindOutsideTheFiveHasNoCounterAndNoCoins) {
    // 0 and 6 lie just outside the valid kinds, and -1 covers a negative one.
    for (int kind : {0, 6, -1}) {
        EXPECT_EQ(glowup::outing::tapCounterKey(kind), nullptr) << kind;
        EXPECT_EQ(glowup::outing::coinsFor(kind), 0) << kind;
        EXPECT_FALSE(glowup::outing::paysExperience(kind)) << kind;
    }
}

// ---- where they walk ------------------------------------------------------------------

struct SpotCase {
    const char* name;
    float windowHeight;
    std::uint32_t r1, r2;
    engine::Vec2 spot;
};

class StreetSpot : public ::testing::TestWithParam<SpotCase> {};

// The first draw gives x as 40 + r1 % 560, the second gives the height above the floor. At 1136
// the floor is 200 and the depth 540, so y runs from 200 to 739.
TEST_P(StreetSpot, StaysOnTheWalkableBand) {
    const SpotCase& c = GetParam();
    EXPECT_EQ(glowup::outing::streetSpot(c.r1, c.r2, {640, c.windowHeight}), c.spot);
}

constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();

// At height 960 the floor is 200 + 176 = 376 and the depth 540 - 176 = 364. Draw 363 is therefore
// the last one before the wrap and still reaches 739.
INSTANTIATE_TEST_SUITE_P(Draws, StreetSpot,
                         ::testing::Values(SpotCase{"NearestCorner", 1136, 0, 0, {40, 200}},
                                           SpotCase{"FarthestCorner", 1136, 559, 539, {599, 739}},
                                           SpotCase{"DrawsWrapAround", 1136, 560, 540, {40, 200}},
                                           // 4294967295 % 560 = 255, % 540 = 75.
                                           SpotCase{"LargestDraw", 1136, kMax, kMax, {295, 275}},
                                           // A screen 176 shorter hides 176 at the bottom: the band
                                           // starts that much higher and is as much shallower.
                                           SpotCase{
                                               "ShorterScreenKeepsTheFloor", 960, 0, 363, {40, 376 + 363}},
                                           SpotCase{"ShorterScreenWraps", 960, 0, 364, {40, 376}}),
                         caseName<SpotCase>);

// The parity of the first draw picks the side, 100 beyond either edge: 640 + 100 = 740, or -100.
// The second draw sets the height as on the street, 200 + 5 = 205.
TEST(OffStreetSpot, EvenDrawsEnterOnTheRightAndOddOnTheLeft) {
    const engine::Size window{640, 1136};
    EXPECT_EQ(glowup::outing::offStreetSpot(2, 5, window), (engine::Vec2{740, 205}));
    EXPECT_EQ(glowup::outing::offStreetSpot(7, 5, window), (engine::Vec2{-100, 205}));
}

}  // namespace
