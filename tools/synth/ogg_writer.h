#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Ogg Vorbis files (libvorbisenc), which SDL_mixer streams as music. The
// output is the same, byte for byte, for the same samples and serial number.
namespace synth {

struct OggOptions {
    int channels = 2;
    int sampleRate = 44100;
    // Vorbis VBR quality, -0.1 .. 1 (0.4 is about 128 kbit/s for dense stereo music, less for sparse).
    float quality = 0.4f;
    // The Ogg stream's serial number; fixed so that a rebuild writes the same bytes.
    int serial = 1;
};

// The whole file's bytes for interleaved 16-bit `samples`; empty, with
// `error` set, when the encoder refuses the options.
std::string encodeOggVorbis(const std::vector<std::int16_t>& samples, const OggOptions& options,
                            std::string& error);

// Writes the file, creating its folder; false with `error` naming the path.
bool writeOggFile(const std::string& path, const std::vector<std::int16_t>& samples,
                  const OggOptions& options, std::string& error);

// What a decoder sees in an Ogg Vorbis file, read back to check a written file.
struct OggInfo {
    bool ok = false;
    std::string error;  // what is wrong when !ok
    int channels = 0;
    int sampleRate = 0;
    std::size_t frames = 0;
};

OggInfo readOggInfo(std::string_view bytes);

}  // namespace synth
