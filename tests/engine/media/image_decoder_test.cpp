// Pictures decoded on worker threads: each handed over once, with its own
// pixels; a file that cannot be read says why; a decoder that goes with work
// still queued or never collected leaves nothing behind.

#include "engine/media/image_decoder.h"
#include "support/temp_dir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A `side` x `side` PNG of one shade of grey.
std::string writeGrey(const testsupport::TempDir& dir, int index, int side) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    const auto grey = static_cast<Uint8>(index * 10);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, grey, grey, grey, 255));
    const std::string path = dir.file("grey" + std::to_string(index) + ".png");
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return path;
}

Uint8 firstRed(SDL_Surface* s) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, s->pixels, s->format->BytesPerPixel);
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return r;
}

TEST(ImageDecoder, EveryFileIsHandedOverOnceWithItsOwnPixels) {
    testsupport::TempDir dir;
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        paths.push_back(writeGrey(dir, i, 16 + i));
    }
    engine::ImageDecoder decoder(3);
    std::vector<engine::ImageDecoder::Ticket> tickets;
    for (const std::string& path : paths) {
        tickets.push_back(decoder.decode(path));
    }
    // Taken in reverse: the last ones may not have started and are decoded
    // on the spot, the first ones are waited for or already done.
    for (int i = 11; i >= 0; --i) {
        SCOPED_TRACE(i);
        engine::ImageDecoder::Decoded decoded = decoder.take(tickets[static_cast<std::size_t>(i)]);
        ASSERT_NE(decoded.surface, nullptr) << decoded.error;
        EXPECT_EQ(decoded.surface->w, 16 + i);
        EXPECT_EQ(firstRed(decoded.surface), i * 10);
        SDL_FreeSurface(decoded.surface);
        EXPECT_EQ(decoder.take(tickets[static_cast<std::size_t>(i)]).surface, nullptr) << "taken once";
    }
}

TEST(ImageDecoder, AFileThatCannotBeReadGivesNoSurfaceAndTheReason) {
    testsupport::TempDir dir;
    testsupport::writeFileOrDie(dir.file("broken.png"), "not a picture");
    engine::ImageDecoder decoder(2);
    const auto missing = decoder.decode(dir.file("missing.png"));
    const auto broken = decoder.decode(dir.file("broken.png"));
    for (const auto* ticket : {&missing, &broken}) {
        const engine::ImageDecoder::Decoded decoded = decoder.take(*ticket);
        EXPECT_EQ(decoded.surface, nullptr);
        EXPECT_FALSE(decoded.error.empty());
    }
}

// Under the leak checker: pictures decoded and never taken, and files never
// started, go with the decoder and its tickets.
TEST(ImageDecoder, GoingWithWorkQueuedOrUncollectedLeavesNothingBehind) {
    testsupport::TempDir dir;
    const std::string path = writeGrey(dir, 1, 64);
    std::vector<engine::ImageDecoder::Ticket> kept;
    {
        engine::ImageDecoder decoder(2);
        for (int i = 0; i < 40; ++i) {
            kept.push_back(decoder.decode(path));
        }
        engine::ImageDecoder::Decoded first = decoder.take(kept.front());
        ASSERT_NE(first.surface, nullptr);
        SDL_FreeSurface(first.surface);
    }
    kept.clear();
}

}  // namespace

namespace {

// Reading ahead stops at the limit: with one picture's worth allowed, one
// waits decoded and the rest wait their turn; taking it lets the next one
// through. A picture dropped is never counted again.
TEST(ImageDecoder, ReadingAheadHoldsNoMoreThanItsLimitOfDecodedPictures) {
    testsupport::TempDir dir;
    const std::string path = writeGrey(dir, 3, 32);
    const std::size_t oneBytes = 32 * 32 * 4;
    engine::ImageDecoder decoder(2, oneBytes);
    std::vector<engine::ImageDecoder::Ticket> tickets;
    for (int i = 0; i < 4; ++i) {
        tickets.push_back(decoder.decode(path));
    }
    // Each one taken is whole, whether a worker read it ahead or it is
    // decoded on the spot because the limit held it back.
    for (std::size_t i = 0; i < 3; ++i) {
        engine::ImageDecoder::Decoded decoded = decoder.take(tickets[i]);
        ASSERT_NE(decoded.surface, nullptr) << decoded.error;
        EXPECT_EQ(firstRed(decoded.surface), 30);
        SDL_FreeSurface(decoded.surface);
        EXPECT_LE(decoder.waitingBytes(), oneBytes);
    }
    decoder.drop(tickets[3]);
    EXPECT_EQ(decoder.take(tickets[3]).surface, nullptr) << "dropped";
}

}  // namespace
