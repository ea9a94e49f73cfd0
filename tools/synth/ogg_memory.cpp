/*
 * Lets libvorbisfile read a byte view as though it were a file, with the position held in
 * OggMemoryFile and moved by reads and seeks.
 */
#include "tools/synth/ogg_memory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace synth {
namespace {

std::size_t memoryRead(void* to, std::size_t size, std::size_t count, void* source) {
    auto* file = static_cast<OggMemoryFile*>(source);
    if (size == 0) {
        return 0;
    }
    // Dividing and multiplying by size drops a partial item: with 18 bytes left, ten items of 4
    // bytes yield 16 bytes and a return of 4.
    const std::size_t got = std::min(size * count, file->bytes.size() - file->at) / size * size;
    std::memcpy(to, file->bytes.data() + file->at, got);
    file->at += got;
    return got / size;
}

int memorySeek(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<OggMemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(file->at);
    } else if (whence == SEEK_END) {
        base = size;
    }
    const ogg_int64_t to = base + offset;
    // Landing exactly on the end is allowed, which lets a reader find the length. A refused seek
    // leaves the position unchanged.
    if (to < 0 || to > size) {
        return -1;
    }
    file->at = static_cast<std::size_t>(to);
    return 0;
}

long memoryTell(void* source) {
    return static_cast<long>(static_cast<OggMemoryFile*>(source)->at);
}

}  // namespace

ov_callbacks oggMemoryCallbacks() {
    return ov_callbacks{memoryRead, memorySeek, nullptr, memoryTell};
}

}  // namespace synth
