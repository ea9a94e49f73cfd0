#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// 16-bit PCM mono WAV files (the canonical 44-byte RIFF header), which
// SDL_mixer reads both as music and as effects.
namespace synth {

// The whole file's bytes.
std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

// Writes the file, creating its folder; false with `error` naming the path.
bool writeWavFile(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate,
                  std::string& error);

// What a WAV header says, read back to check a written file.
struct WavInfo {
    bool ok = false;
    std::string error;  // what is wrong when !ok
    int format = 0;     // 1 is integer PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::size_t frames = 0;
};

WavInfo readWavInfo(std::string_view bytes);

}  // namespace synth
