#pragma once

#include "engine/media/image_decoder.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class FileSystem;
class Renderer;
class Texture;

// Textures by asset name ("panels/white.png"); each file is read once.
// Pictures can be asked for ahead (prefetch): they are decoded on worker
// threads and uploaded on the main thread when first got. Main thread only.
class TextureCache {
public:
    TextureCache(FileSystem& files, Renderer& renderer);
    ~TextureCache();

    // Loads through the file system's search paths, or returns the cached
    // texture. A missing or broken file logs its name and returns null (and is
    // not retried on every call).
    std::shared_ptr<Texture> get(std::string_view name);
    // Starts decoding the picture in the background unless it is cached or
    // under way already; get() then only waits for it, if at all, and
    // uploads it. A missing file is left to get() to report.
    void prefetch(std::string_view name);
    bool contains(std::string_view name) const;
    // Forgets the texture (it lives on while someone holds it) or the
    // picture decoding ahead.
    void remove(std::string_view name);
    void clear();
    // Pictures decoding ahead stop being read ahead once those decoded and
    // not got yet come to this many bytes; the rest wait their turn, or are
    // decoded when got.
    void setDecodeAheadBytes(std::size_t bytes) { decoder_.setAheadBytes(bytes); }
    // Bytes of pictures decoded ahead (or being decoded) and not got yet.
    std::size_t decodedAheadBytes() const { return decoder_.waitingBytes(); }
    // Files actually read so far (tests check caching through it).
    int filesLoaded() const { return filesLoaded_; }

    Renderer& renderer() { return renderer_; }
    FileSystem& files() { return files_; }

private:
    FileSystem& files_;
    Renderer& renderer_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    ImageDecoder decoder_{ImageDecoder::defaultThreads()};
    // Prefetched and not got yet, with their full paths. Declared after the
    // decoder so these go first.
    struct Pending {
        std::string path;
        ImageDecoder::Ticket ticket;
    };
    std::unordered_map<std::string, Pending> pending_;
    int filesLoaded_ = 0;
};

}  // namespace engine
