#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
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

    // Up to `threads` workers, started with the first file. Decoded pictures
    // wait for take() in memory; a worker starts the next file only while
    // the pictures waiting and under way, with it, come to at most
    // `aheadBytes` (a PNG is counted from its header before it is decoded),
    // or when nothing waits at all, so a picture larger than the limit
    // still goes, alone.
    explicit ImageDecoder(int threads, std::size_t aheadBytes = kNoLimit);
    // Drops the files not started yet and stops those being decoded (their
    // reads fail at once), so quitting waits neither for a long queue nor for
    // a large picture half read.
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

    // Queues `path` (a full file path).
    Ticket decode(std::string path);
    // The picture of `ticket` is not wanted after all: taken off the queue,
    // or freed when decoded (now or when its worker is done).
    void drop(const Ticket& ticket);
    // Bytes of pictures decoded or under way a worker, not taken yet.
    std::size_t waitingBytes() const;
    void setAheadBytes(std::size_t aheadBytes);

    // The picture of `ticket`, waiting for it if a worker has it; a file no
    // worker has started yet is decoded at once on the calling thread. A
    // ticket is taken once; a second take gives an empty Decoded.
    Decoded take(const Ticket& ticket);

    // A sensible worker count for this machine: the cores but one, 1 to 4.
    static int defaultThreads();

private:
    void start();
    void work();
    Decoded takeLocked(const Ticket& ticket, std::unique_lock<std::mutex>& lock);

    int threads_;
    std::size_t aheadBytes_;
    std::size_t waitingBytes_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Ticket> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
    // Set only by the destructor: the workers' reads give up.
    std::atomic<bool> abandon_{false};
    // A picture decoded on the caller's thread in take() is needed and never stopped.
    const std::atomic<bool> neverStop_{false};
};

}  // namespace engine
