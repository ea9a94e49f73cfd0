// The tunes the synthesizer wrote into the built asset tree, decoded as the
// mixer hears them: stereo at the mixer's rate, a minute or more before they
// repeat, unclipped, of one loudness, with a loop join that is not heard and
// a second half that is not the first again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/tools/synth/built_tunes.h"

namespace {

using synthtest::decodedTune;
using synthtest::kTunes;
using synthtest::TuneId;

constexpr int kRate = 44100;

// One channel of an interleaved stereo tune.
std::vector<int> channel(const assetcheck::DecodedSound& sound, int which) {
    std::vector<int> out;
    out.reserve(sound.frames());
    for (std::size_t i = static_cast<std::size_t>(which); i < sound.samples.size(); i += 2) {
        out.push_back(sound.samples[i]);
    }
    return out;
}

double rms(const std::vector<double>& v) {
    double sum = 0.0;
    for (const double x : v) {
        sum += x * x;
    }
    return v.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(v.size()));
}

class Tune : public ::testing::TestWithParam<TuneId> {
protected:
    const assetcheck::DecodedSound& sound() const { return decodedTune(GetParam().id); }
};

TEST_P(Tune, IsAnOggFileOfStereoAtTheMixerRateLastingAMinuteOrMore) {
    EXPECT_TRUE(synthtest::tuneFile(GetParam().id).ends_with(".ogg")) << synthtest::tuneFile(GetParam().id);
    const assetcheck::DecodedSound& s = sound();
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.sampleRate, kRate);
    const double seconds = static_cast<double>(s.frames()) / kRate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0) << "longer than the asset budget allows for";
}

// Decoding adds small overshoots to a lossy stream; the master leaves room
// for them, so nothing reaches full scale, while the tune is still played at
// a sensible level.
TEST_P(Tune, IsNotClipped) {
    const assetcheck::DecodedSound& s = sound();
    ASSERT_EQ(s.error, "");
    int peak = 0;
    std::size_t atLimit = 0;
    for (const std::int16_t v : s.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
        atLimit += v >= 32767 || v <= -32767 ? 1 : 0;
    }
    EXPECT_EQ(atLimit, 0u) << "samples at full scale";
    EXPECT_LT(peak, 32113) << "above -0.2 dBFS";
    EXPECT_GT(peak, 8192) << "below -12 dBFS";
}

// When the music repeats, the last frame runs on into the first: on each
// side the step there is one the tune itself takes all the time (within its
// 99th percentile), so no click is heard.
TEST_P(Tune, LoopJoinIsAsSmoothAsTheTuneItself) {
    const assetcheck::DecodedSound& s = sound();
    ASSERT_EQ(s.error, "");
    for (int side = 0; side < 2; ++side) {
        const std::vector<int> v = channel(s, side);
        ASSERT_GT(v.size(), 1000u);
        std::vector<int> steps;
        steps.reserve(v.size());
        for (std::size_t i = 1; i < v.size(); ++i) {
            steps.push_back(std::abs(v[i] - v[i - 1]));
        }
        const auto p99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
        std::nth_element(steps.begin(), p99, steps.end());
        EXPECT_LE(std::abs(v.front() - v.back()), std::max(*p99, 16))
            << (side == 0 ? "left" : "right") << " join " << v.back() << " -> " << v.front();
    }
}

// The form moves on: the second half of the loop is other music than the
// first, not the same sections again.
TEST_P(Tune, SecondHalfIsNotTheFirstAgain) {
    const assetcheck::DecodedSound& s = sound();
    ASSERT_EQ(s.error, "");
    const std::size_t half = s.samples.size() / 4 * 2;  // whole frames
    std::vector<double> first(s.samples.begin(), s.samples.begin() + static_cast<std::ptrdiff_t>(half));
    std::vector<double> difference(half);
    for (std::size_t i = 0; i < half; ++i) {
        difference[i] = first[i] - s.samples[half + i];
    }
    EXPECT_GT(rms(difference), 0.5 * rms(first));
}

// The sound above the bass line (a one-pole high-pass at 300 Hz): the kick
// and the bass belong in the middle, the width is in what plays over them.
std::vector<double> aboveTheBass(const std::vector<double>& v) {
    const double a = std::exp(-2.0 * 3.14159265358979 * 300.0 / kRate);
    std::vector<double> out(v.size());
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        previousOut = a * (previousOut + v[i] - previousIn);
        previousIn = v[i];
        out[i] = previousOut;
    }
    return out;
}

// Instruments sit at different places and the echoes bounce between the
// sides: above the bass the two channels differ clearly, while the middle
// still carries the tune (a phone's single speaker plays the sum).
TEST_P(Tune, HasWidthAndStaysWholeInMono) {
    const assetcheck::DecodedSound& s = sound();
    ASSERT_EQ(s.error, "");
    std::vector<double> mid(s.frames());
    std::vector<double> side(s.frames());
    for (std::size_t f = 0; f < s.frames(); ++f) {
        mid[f] = (s.samples[2 * f] + s.samples[2 * f + 1]) / 2.0;
        side[f] = (s.samples[2 * f] - s.samples[2 * f + 1]) / 2.0;
    }
    const double ratio = rms(aboveTheBass(side)) / rms(aboveTheBass(mid));
    EXPECT_GT(ratio, 0.1) << "next to mono";
    EXPECT_LT(ratio, 0.7) << "so wide the mono sum loses the tune";
}

INSTANTIATE_TEST_SUITE_P(EveryTune, Tune, ::testing::ValuesIn(kTunes),
                         [](const ::testing::TestParamInfo<TuneId>& param) {
                             return std::string(param.param.role);
                         });

// Going from one screen to the next never jumps in level: every tune's RMS
// is within 2 dB of the others' median.
TEST(Tunes, ShareOneLoudness) {
    std::vector<double> levels;
    for (const TuneId& tune : kTunes) {
        const assetcheck::DecodedSound& s = decodedTune(tune.id);
        ASSERT_EQ(s.error, "") << tune.role;
        std::vector<double> all(s.samples.begin(), s.samples.end());
        levels.push_back(20.0 * std::log10(rms(all) / 32768.0));
    }
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_NEAR(levels[i], median, 2.0) << kTunes[i].role;
    }
}

}  // namespace
