#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

// Decodes picture files (PNG, JPEG) into SDL surfaces on a few worker threads,
// so that many large pictures are read in parallel and off the main thread.
// Uploading to textures stays on the main thread (Texture::fromSurface). The
// object itself is used from one thread (the main one); the workers only
// decode.
class ImageDecoder {
public:
    // One file asked for: decoded in the background, collected once by take().
    class Job;
    using Ticket = std::shared_ptr<Job>;

    // The surface of a decoded file, owned by the caller (SDL_FreeSurface), or
    // null with SDL_image's reason.
    struct Decoded {
        SDL_Surface* surface = nullptr;
        std::string error;
    };

    // Up to `threads` workers, started with the first file.
    explicit ImageDecoder(int threads);
    // Drops the files not started yet and waits only for those being decoded
    // (at most one per worker), so quitting does not wait for a long queue.
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // Queues `path` (a full file path).
    Ticket decode(std::string path);
    // The picture of `ticket`, waiting for it if a worker has it; a file no
    // worker has started yet is decoded at once on the calling thread. A
    // ticket is taken once; a second take gives an empty Decoded.
    Decoded take(const Ticket& ticket);

    // A sensible worker count for this machine: the cores but one, 1 to 4.
    static int defaultThreads();

private:
    void start();
    void work();

    int threads_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Ticket> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace engine
