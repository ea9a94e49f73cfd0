#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assetcheck {

// An Ogg Vorbis stream decoded to 16-bit samples, as the mixer hears it.
struct DecodedSound {
    std::string error;  // empty when the whole stream decoded
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved by channel

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};

// Decodes the whole stream (libvorbisfile, from memory).
DecodedSound decodeOggVorbis(std::string_view bytes);

// Empty when the bytes open as an Ogg Vorbis stream of a known length whose
// first and last second decode; else what is wrong. Cheap enough for every
// tune at every check: the middle is not decoded.
std::string oggVorbisProblem(std::string_view bytes);

}  // namespace assetcheck
