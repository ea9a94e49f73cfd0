/*
 * Tells the container by its first four bytes, then walks the chunks of a RIFF file or looks into
 * the first page of an Ogg one, and returns the first problem met. The helpers index straight into
 * the bytes, so each field is read only after a size test has covered it; keep that order when
 * adding fields.
 */
#include "tools/checker/sound_file.h"

#include <fmt/core.h>

#include <cstdint>

namespace assetcheck {

namespace {

// Builds a little-endian number from its last byte down: 44 AC 00 00 in hex runs through 0, 0, AC
// and AC44, which is 44100. The result has room for 4 bytes at most.
std::uint32_t le(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

std::string wavProblem(std::string_view b) {
    if (b.size() < 12 || b.substr(8, 4) != "WAVE") {
        return "a RIFF file that is not WAVE";
    }
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        // Held in 64 bits so that a size near 4294967295 cannot wrap the sum below and pass the
        // bounds test.
        const std::uint64_t size = le(b, at + 4, 4);
        if (at + 8 + size > b.size()) {
            return fmt::format("the \"{}\" chunk at byte {} runs past the end of the file", id, at);
        }
        if (id == "fmt ") {
            if (size < 16) {
                return "the \"fmt \" chunk is shorter than 16 bytes";
            }
            // The last field read here ends at byte 16 of the chunk body, which is why shorter
            // chunks were turned away above.
            const std::uint32_t format = le(b, at + 8, 2);
            const std::uint32_t channels = le(b, at + 10, 2);
            const std::uint32_t rate = le(b, at + 12, 4);
            const std::uint32_t bits = le(b, at + 22, 2);
            const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool real = format == 3 && bits == 32;
            if (!pcm && !real) {
                return fmt::format("WAVE format {} with {} bits is not PCM or 32-bit float", format, bits);
            }
            if (channels < 1 || channels > 8 || rate == 0) {
                return fmt::format("WAVE with {} channels at {} Hz", channels, rate);
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                return "the \"data\" chunk comes before the \"fmt \" chunk";
            }
            if (size == 0) {
                return "the \"data\" chunk is empty";
            }
            haveData = true;
        }
        // An odd-sized chunk is followed by a pad byte that its size leaves out: a 5-byte chunk at
        // 12 puts the next one at 12 + 8 + 5 + 1 = 26.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        return "a WAVE file without a \"fmt \" and a \"data\" chunk";
    }
    return {};
}

std::string oggProblem(std::string_view b) {
    if (b.size() < 27 || b[4] != 0) {
        return "an Ogg page header that is cut short or of an unknown version";
    }
    const std::size_t segments = static_cast<unsigned char>(b[26]);
    // The segment table has one byte per segment, so a page with 1 segment has its packet at byte
    // 28 and the file must be at least 36 bytes long.
    const std::size_t packet = 27 + segments;
    if (b.size() < packet + 8) {
        return "an Ogg stream with no first packet";
    }
    const std::string_view head = b.substr(packet, 8);
    if (head.substr(0, 7) == std::string_view("\x01vorbis", 7) || head == "OpusHead") {
        return {};
    }
    return "an Ogg stream that is not Vorbis or Opus";
}

}  // namespace

std::string soundFileProblem(std::string_view bytes) {
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "RIFF") {
        return wavProblem(bytes);
    }
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") {
        return oggProblem(bytes);
    }
    return "neither a WAV (RIFF) nor an Ogg file";
}

}  // namespace assetcheck
