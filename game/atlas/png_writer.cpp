/*
 * Packs an RgbImage into PNG bytes and saves them to disk. encodePng filters the rows into one
 * buffer, deflate compresses that buffer, and chunk frames each part with its length and checksum;
 * writePng stores the result. The compressor looks only for repeats of the byte just before, which
 * the row filter makes common by turning a flat stretch into zeros. BitWriter appends to the same
 * vector that takes the whole-byte trailer, so it has to be flushed before the trailer goes in.
 */
#include "game/atlas/png_writer.h"

#include "engine/core/log.h"

#include <array>
#include <cassert>
#include <fstream>
#include <string_view>

namespace glowup::atlas {
namespace {

constexpr int kBytesPerPixel = 3;
constexpr std::uint8_t kSubFilter = 1;
// The longest run one deflate match can carry.
constexpr int kMaxRun = 258;
// Deflate has no match shorter than three bytes, so shorter repeats go out as literals.
constexpr int kMinRun = 3;
constexpr int kEndOfBlock = 256;

// The table is built once, on the first call. Inverting on entry and exit lets a caller pass an
// earlier result as `crc` to carry on over more data.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

// Reducing at every step keeps both sums below 65521, so `b` fits the upper 16 bits. The single
// byte 5 gives a = 6 and b = 6, hence 0x00060006; empty data gives 1.
std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
    constexpr std::uint32_t kMod = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % kMod;
        b = (b + a) % kMod;
    }
    return (b << 16) | a;
}

// Deflate's bit order: values least significant bit first, Huffman codes
// most significant bit first.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            put((value >> i) & 1);
        }
    }
    void code(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            put((code >> i) & 1);
        }
    }
    // Pads an unfinished byte with zero bits. On a byte boundary it does nothing, so a closing
    // call never adds a stray byte.
    void flush() {
        if (used_ > 0) {
            out_.push_back(current_);
            current_ = 0;
            used_ = 0;
        }
    }

private:
    void put(std::uint32_t bit) {
        current_ = static_cast<std::uint8_t>(current_ | (bit << used_));
        if (++used_ == 8) {
            flush();
        }
    }

    std::vector<std::uint8_t>& out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of deflate.
void symbol(BitWriter& out, int value) {
    // The four ranges have codes of 8, 9, 7 and 8 bits. End of block (256) comes out as seven zero
    // bits, and symbol 285 as 0xC5 in eight.
    if (value < 144) {
        out.code(0x30 + value, 8);
    } else if (value < 256) {
        out.code(0x190 + value - 144, 9);
    } else if (value < 280) {
        out.code(value - 256, 7);
    } else {
        out.code(0xC0 + value - 280, 8);
    }
}

// A match of `length` (3..258) bytes one byte back.
void run(BitWriter& out, int length) {
    static constexpr std::array<int, 29> kBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                               15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                               67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::array<int, 29> kExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    // Finds the largest base not above `length`; the search stops at index 0 at the latest because
    // `length` is at least 3. Length 20 lands on base 19 at index 12: symbol 269, then the
    // remainder 1 in two extra bits.
    int index = 28;
    while (kBase[static_cast<std::size_t>(index)] > length) {
        --index;
    }
    symbol(out, 257 + index);
    const auto i = static_cast<std::size_t>(index);
    out.bits(static_cast<std::uint32_t>(length - kBase[i]), kExtra[i]);
    // Distance 1: distance code 0, five bits, no extra bits.
    out.code(0, 5);
}

std::vector<std::uint8_t> deflate(const std::vector<std::uint8_t>& data) {
    // The two-byte zlib header that PNG expects before the deflate data; read as one big-endian
    // number it must be a multiple of 31.
    std::vector<std::uint8_t> out{0x78, 0x01};
    BitWriter bits(out);
    bits.bits(1, 1);  // the last block
    bits.bits(1, 2);  // fixed codes
    std::size_t i = 0;
    while (i < data.size()) {
        std::size_t length = 0;
        // The first byte has nothing before it and is always a literal. 300 equal bytes become one
        // literal, a run of 258 and a run of 41.
        if (i > 0) {
            while (i + length < data.size() && length < kMaxRun && data[i + length] == data[i - 1]) {
                ++length;
            }
        }
        if (length >= kMinRun) {
            run(bits, static_cast<int>(length));
            i += length;
        } else {
            symbol(bits, data[i]);
            ++i;
        }
    }
    symbol(bits, kEndOfBlock);
    bits.flush();
    // The checksum covers the data before compression and is stored high byte first, unlike the
    // bit stream above it.
    const std::uint32_t check = adler32(data);
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(check >> shift));
    }
    return out;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void chunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& body) {
    put32(out, static_cast<std::uint32_t>(body.size()));
    // An offset rather than a pointer, as the inserts may move the buffer. The length field counts
    // the body alone, while the CRC covers type and body.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<std::uint8_t> encodePng(const RgbImage& image) {
    assert(image.width > 0 && image.height > 0);
    // The row loop below reads width * 3 bytes from every row, so the buffer must hold them all.
    assert(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * kBytesPerPixel);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * kBytesPerPixel;
    std::vector<std::uint8_t> filtered;
    filtered.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.at(0, y);
        filtered.push_back(kSubFilter);
        for (std::size_t x = 0; x < rowBytes; ++x) {
            // A row's first pixel has no left neighbour and is stored as is. The difference wraps
            // modulo 256, which a decoder undoes by adding: 10 after 250 is stored as 16.
            const std::uint8_t left = x >= kBytesPerPixel ? row[x - kBytesPerPixel] : 0;
            filtered.push_back(static_cast<std::uint8_t>(row[x] - left));
        }
    }

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", deflate(filtered));
    chunk(png, "IEND", {});
    return png;
}

bool writePng(const RgbImage& image, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encodePng(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Tested after close, so an error that shows up only when buffered bytes are flushed is caught
    // too; a failed open also leaves the stream in this state.
    if (!file) {
        engine::log::print("atlas: cannot write \"{}\"", path);
        return false;
    }
    return true;
}

}  // namespace glowup::atlas
