/*
 * Builds a mono 16-bit WAV image in memory, hands it to writeSoundBytes for output, and parses the
 * header of such bytes back into a WavInfo. The put and get helpers fix the byte order as
 * little-endian on any host, so writer and reader agree. The reader walks the chunks in order and
 * stops at the first data chunk, which must follow a fmt chunk.
 */
#include "tools/synth/wav_writer.h"

#include "tools/synth/file_output.h"

namespace synth {
namespace {

// Low byte first: 0x1234 is stored as 0x34, 0x12. Bits above the low 16 are dropped.
void put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xffu));
    out.push_back(static_cast<char>((v >> 8) & 0xffu));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xffffu);
    put16(out, v >> 16);
}

// The caller must ensure that at + 1 is in range. Going through unsigned char keeps bytes of 0x80
// and up from sign-extending where char is signed.
std::uint32_t get16(std::string_view in, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(in[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + 1])) << 8;
}

std::uint32_t get32(std::string_view in, std::size_t at) {
    return get16(in, at) | get16(in, at + 2) << 16;
}

}  // namespace

std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own id and size field, so it is 44 - 8 = 36 plus the data: 100
    // samples give 236 in a 244-byte file.
    put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    put32(out, 16);
    put16(out, 1);  // integer PCM
    put16(out, kChannels);
    put32(out, rate);
    put32(out, rate * kChannels * kBytesPerSample);
    put16(out, kChannels * kBytesPerSample);
    put16(out, 8 * kBytesPerSample);
    out += "data";
    put32(out, dataBytes);
    for (const std::int16_t s : samples) {
        put16(out, static_cast<std::uint16_t>(s));
    }
    return out;
}

bool writeWavFile(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate,
                  std::string& error) {
    return writeSoundBytes(path, encodeWav(samples, sampleRate), error);
}

WavInfo readWavInfo(std::string_view bytes) {
    WavInfo info;
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        info.error = "not a RIFF WAVE file";
        return info;
    }
    if (get32(bytes, 4) + 8 != bytes.size()) {
        info.error = "the RIFF size does not match the file size";
        return info;
    }
    bool haveFormat = false;
    std::size_t at = 12;
    // Needing a whole 8-byte chunk header keeps the id and size reads in bounds.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = get32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            info.error = "chunk \"" + std::string(id) + "\" runs past the end of the file";
            return info;
        }
        // The fields read end at byte 16 of the body; a shorter fmt chunk is skipped as if absent.
        if (id == "fmt " && size >= 16) {
            info.format = static_cast<int>(get16(bytes, body));
            info.channels = static_cast<int>(get16(bytes, body + 2));
            info.sampleRate = static_cast<int>(get32(bytes, body + 4));
            info.bitsPerSample = static_cast<int>(get16(bytes, body + 14));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || info.channels <= 0 || info.bitsPerSample <= 0) {
                info.error = "the data chunk comes before a usable fmt chunk";
                return info;
            }
            info.frames = size / (static_cast<std::size_t>(info.channels) * (info.bitsPerSample / 8));
            info.ok = true;
            return info;
        }
        // Chunks are padded to even length: a 5-byte body advances by 6.
        at = body + size + (size & 1u);
    }
    info.error = "no data chunk";
    return info;
}

}  // namespace synth
