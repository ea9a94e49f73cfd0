// The splash's title, read back from the built picture: its letters stand an
// even gap apart, so the narrow "l" of the font's fixed-width Latin cells no
// longer stands alone, and the word is centred on the screen.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(SplashLogoTest, TheTitlesLettersAreEvenlySpacedAndCentred) {
    const std::string path = std::string(GLOWUP_TEST_ASSETS) + "/splash_1136_h.png";
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << path;
    SDL_Surface* splash = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(splash, nullptr);
    // The letters are filled white over the pink heart; these rows cross the
    // body of every letter of "glowup" below the heart's white gloss.
    constexpr int kTop = 492;
    constexpr int kBottom = 556;
    std::vector<std::pair<int, int>> letters;
    bool inside = false;
    for (int x = 0; x < splash->w; ++x) {
        bool white = false;
        for (int y = kTop; y < kBottom && !white; ++y) {
            const auto* p = static_cast<const std::uint8_t*>(splash->pixels) + y * splash->pitch + x * 4;
            white = p[0] >= 250 && p[1] >= 250 && p[2] >= 250;
        }
        if (white && !inside) {
            letters.push_back({x, x});
        } else if (white) {
            letters.back().second = x;
        }
        inside = white;
    }
    SDL_FreeSurface(splash);
    std::string spans;
    for (const auto& [first, last] : letters) {
        spans += " " + std::to_string(first) + ".." + std::to_string(last);
    }
    ASSERT_EQ(letters.size(), 6u) << spans;
    std::vector<int> gaps;
    for (std::size_t i = 1; i < letters.size(); ++i) {
        gaps.push_back(letters[i].first - letters[i - 1].second - 1);
    }
    const auto [narrowest, widest] = std::minmax_element(gaps.begin(), gaps.end());
    EXPECT_LE(*widest - *narrowest, 4) << spans;
    EXPECT_NEAR((letters.front().first + letters.back().second + 1) / 2.0, 320, 2.0);
}

}  // namespace
