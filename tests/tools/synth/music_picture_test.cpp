// Pictures of two tunes for a person to look at, since a test cannot listen:
// the waveform of each side over the whole loop, and a spectrogram (time
// across, pitch up on a log scale, 50 Hz .. 20 kHz) beneath. Sections show
// as changes of texture, the loop join as the left edge meeting the right.
// Written to the showcase folder (tests/support/showcase.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/backend/headless_backend.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/showcase.h"
#include "tests/tools/synth/built_tunes.h"

namespace {

constexpr int kWidth = 1400;
constexpr int kWaveHeight = 90;
constexpr int kSpectrumHeight = 360;
constexpr int kGap = 6;
// From the top: gap, left wave, gap, right wave, gap, spectrum, which makes 180 + 360 + 18 = 558
// rows.
constexpr int kHeight = 2 * kWaveHeight + kSpectrumHeight + 3 * kGap;
// Has to be a power of two for fft(). At 44100 Hz a window of 2048 frames lasts about 46 ms and
// its bins lie about 21.5 Hz apart.
constexpr std::size_t kFft = 2048;
constexpr double kLowHz = 50.0;
constexpr double kHighHz = 20000.0;

// Picture::data() hands these out as plain bytes, so the four members must stay single bytes in
// this order.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Picture {
public:
    Picture() : pixels_(static_cast<std::size_t>(kWidth * kHeight), Rgba{20, 20, 26, 255}) {}
    void set(int x, int y, Rgba c) {
        // Points outside the picture are dropped, so the drawing functions need no clipping of
        // their own.
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) {
            pixels_[static_cast<std::size_t>(y * kWidth + x)] = c;
        }
    }
    // Rows run from the top down without padding, four bytes a pixel. The pointer is good only
    // while the picture lives.
    const std::uint8_t* data() const { return &pixels_.front().r; }

private:
    std::vector<Rgba> pixels_;
};

// In-place radix-2 transform; `a.size()` is a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the elements in bit-reversed order, which the passes below need. `j` is `i` with its
    // bits reversed, counted up by carrying from the top bit down: for n = 8 it runs 0, 4, 2, 6,
    // 1, 5, 3, 7. Swapping only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    // Each pass joins neighbouring transforms of len / 2 into one of len, with `w` turning by one
    // step for each k. For 2048 elements that takes 11 passes.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Quiet is dark blue, loud is yellow-white: -110 .. -10 dB of full scale.
Rgba heat(double db) {
    // Maps -110 dB to 0, -60 to 0.5 and -10 to 1. Red stays at zero until t passes 0.2, which is
    // -90 dB.
    const double t = std::clamp((db + 110.0) / 100.0, 0.0, 1.0);
    // The clamp comes before the cast because a double outside the range of a byte has no defined
    // conversion.
    const auto ramp = [](double x) { return static_cast<std::uint8_t>(std::clamp(x, 0.0, 1.0) * 255.0); };
    return {ramp(2.0 * t - 0.4), ramp(1.8 * t * t), ramp(0.5 * std::sin(t * std::numbers::pi) + 0.1 * t),
            255};
}

void drawWave(Picture& picture, const assetcheck::DecodedSound& s, int side, int top, Rgba colour) {
    const std::size_t frames = s.frames();
    for (int x = 0; x < kWidth; ++x) {
        // A column ends where the next begins, so no frame is left out; a 60 s tune at 44100 Hz
        // gives 1890 frames to each. The max keeps at least one frame in a column when the tune
        // has fewer frames than the picture has columns.
        const std::size_t from = frames * static_cast<std::size_t>(x) / kWidth;
        const std::size_t to = std::max(from + 1, frames * static_cast<std::size_t>(x + 1) / kWidth);
        // Starting both at zero makes every bar touch the middle line, even where the samples all
        // lie on one side of it.
        int low = 0;
        int high = 0;
        for (std::size_t f = from; f < to; ++f) {
            const int v = s.samples[2 * f + static_cast<std::size_t>(side)];
            low = std::min(low, v);
            high = std::max(high, v);
        }
        const int mid = top + kWaveHeight / 2;
        // Rows count downwards, so the highest sample gives the upper end of the bar. A sample of
        // 16384 comes out 22 rows above the middle, half of the 45 that full scale would reach.
        const int y0 = mid - high * (kWaveHeight / 2) / 32768;
        const int y1 = mid - low * (kWaveHeight / 2) / 32768;
        for (int y = y0; y <= y1; ++y) {
            picture.set(x, y, colour);
        }
    }
}

void drawSpectrum(Picture& picture, const assetcheck::DecodedSound& s, int top) {
    const std::size_t frames = s.frames();
    std::vector<double> window(kFft);
    for (std::size_t i = 0; i < kFft; ++i) {
        // A Hann window: it fades the cut ends of each stretch to nothing, so they do not smear a
        // tone over the other pitches.
        window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kFft);
    }
    const double binHz = static_cast<double>(s.sampleRate) / kFft;
    std::vector<std::complex<double>> buffer(kFft);
    for (int x = 0; x < kWidth; ++x) {
        // `frames` is added before half a window is taken away because a std::size_t cannot go
        // below zero. In column 0 the first index read is frames - 1024.
        const std::size_t centre = frames * static_cast<std::size_t>(x) / kWidth;
        for (std::size_t i = 0; i < kFft; ++i) {
            // The loop wraps, so the first column's window reaches round to the end.
            const std::size_t f = (centre + frames + i - kFft / 2) % frames;
            // Halves the sum of the two sides and scales it to -1 .. 1 in one division.
            const double mono = (s.samples[2 * f] + s.samples[2 * f + 1]) / 65536.0;
            buffer[i] = mono * window[i];
        }
        fft(buffer);
        for (int row = 0; row < kSpectrumHeight; ++row) {
            // Each row spans the same ratio of pitch, about 1.7 percent. Row 0 starts at 50 Hz and
            // row 180, halfway up, at 50 * 20 = 1000 Hz.
            const double lowHz =
                kLowHz * std::pow(kHighHz / kLowHz, static_cast<double>(row) / kSpectrumHeight);
            const double highHz =
                kLowHz * std::pow(kHighHz / kLowHz, static_cast<double>(row + 1) / kSpectrumHeight);
            const auto from = static_cast<std::size_t>(lowHz / binHz);
            // The lowest rows are under 1 Hz wide, far narrower than a bin, so each takes at least
            // one bin and neighbouring rows may show the same one.
            const auto to = std::max(from + 1, static_cast<std::size_t>(highHz / binHz));
            double power = 0.0;
            // The strongest bin is taken, not the sum, so high rows do not look louder just for
            // covering more bins. The upper half of the transform only mirrors the lower for real
            // input, so it is not read.
            for (std::size_t b = from; b < to && b < kFft / 2; ++b) {
                power = std::max(power, std::norm(buffer[b]));
            }
            // A full-scale sine through the Hann window peaks at kFft / 4.
            const double db = 10.0 * std::log10(std::max(power, 1e-20)) - 20.0 * std::log10(kFft / 4.0);
            // Row 0 is the lowest pitch and goes at the bottom.
            picture.set(x, top + kSpectrumHeight - 1 - row, heat(db));
        }
    }
    // A faint line every 10 s, to tell where in the loop a change falls.
    for (double t = 10.0; t * s.sampleRate < static_cast<double>(frames); t += 10.0) {
        const int x = static_cast<int>(t * s.sampleRate / static_cast<double>(frames) * kWidth);
        // The marks cross the waves as well, so the spectrum has to be drawn after them. Only
        // every third pixel is set, which leaves the picture readable beneath.
        for (int y = 0; y < kHeight; y += 3) {
            picture.set(x, y, Rgba{110, 110, 120, 255});
        }
    }
}

class TunePicture : public ::testing::TestWithParam<synthtest::TuneId> {};

TEST_P(TunePicture, IsDrawnToTheShowcase) {
    const assetcheck::DecodedSound& s = synthtest::decodedTune(GetParam().id);
    ASSERT_EQ(s.error, "");
    // The drawing functions read two samples for each frame, so any other layout has to stop here.
    ASSERT_EQ(s.channels, 2);
    Picture picture;
    drawWave(picture, s, 0, kGap, Rgba{120, 200, 255, 255});
    drawWave(picture, s, 1, 2 * kGap + kWaveHeight, Rgba{255, 170, 120, 255});
    drawSpectrum(picture, s, 3 * kGap + 2 * kWaveHeight);

    // View, design and texture share one size, so each pixel of the picture lands on one pixel of
    // the file.
    const engine::Size size{static_cast<float>(kWidth), static_cast<float>(kHeight)};
    engine::HeadlessBackend backend(size);
    engine::Director director;
    director.setView(&backend);
    director.setDesignResolution(size);
    auto scene = std::make_unique<engine::Scene>();
    auto sprite = std::make_unique<engine::Sprite>(
        engine::Texture::fromPixels(backend.renderer(), kWidth, kHeight, picture.data()));
    sprite->setAnchor({0.0f, 0.0f});
    sprite->setPosition(0.0f, 0.0f);
    scene->addChild(std::move(sprite));
    director.runWithScene(std::move(scene));
    director.tick(1.0 / 60);
    backend.render(director);
    EXPECT_TRUE(backend.savePng(testsupport::showcaseFile("tune_" + std::string(GetParam().role) + ".png")));
}

// The home tune is heard most; the outing tune is the busiest.
INSTANTIATE_TEST_SUITE_P(TwoTunes, TunePicture, ::testing::Values(synthtest::kTunes[2], synthtest::kTunes[5]),
                         [](const ::testing::TestParamInfo<synthtest::TuneId>& param) {
                             // The two entries picked are home and outing, so the files are
                             // tune_home.png and tune_outing.png.
                             return std::string(param.param.role);
                         });

}  // namespace
