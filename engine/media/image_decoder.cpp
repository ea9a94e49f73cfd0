#include "engine/media/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

class ImageDecoder::Job {
public:
    explicit Job(std::string path) : path_(std::move(path)) {}
    // A picture decoded but never taken (the cache went first) is freed here.
    ~Job() {
        if (result_.surface != nullptr) {
            SDL_FreeSurface(result_.surface);
        }
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    void run() {
        result_.surface = IMG_Load(path_.c_str());
        if (result_.surface == nullptr) {
            result_.error = IMG_GetError();
        }
    }

    std::string path_;
    Decoded result_;
    bool started_ = false;
    bool done_ = false;
    bool taken_ = false;
};

ImageDecoder::ImageDecoder(int threads) : threads_(std::max(1, threads)) {}

ImageDecoder::~ImageDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

int ImageDecoder::defaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 4);
}

void ImageDecoder::start() {
    // SDL_image loads its codecs on first use, which is not safe from several
    // threads at once: do it here, on the calling thread, before any worker.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    workers_.reserve(static_cast<std::size_t>(threads_));
    for (int i = 0; i < threads_; ++i) {
        workers_.emplace_back([this] { work(); });
    }
}

ImageDecoder::Ticket ImageDecoder::decode(std::string path) {
    if (workers_.empty()) {
        start();
    }
    auto job = std::make_shared<Job>(std::move(path));
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
    }
    changed_.notify_one();
    return job;
}

ImageDecoder::Decoded ImageDecoder::take(const Ticket& ticket) {
    assert(ticket && "take needs a ticket from decode");
    std::unique_lock lock(mutex_);
    if (ticket->taken_) {
        return {};
    }
    if (!ticket->started_) {
        // Needed now and still queued: decode it here rather than wait for
        // the workers to reach it.
        queue_.erase(std::remove(queue_.begin(), queue_.end(), ticket), queue_.end());
        ticket->started_ = true;
        lock.unlock();
        ticket->run();
        lock.lock();
        ticket->done_ = true;
    }
    changed_.wait(lock, [&ticket] { return ticket->done_; });
    ticket->taken_ = true;
    return std::exchange(ticket->result_, {});
}

void ImageDecoder::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            // SDL keeps its error text per thread; a thread SDL did not make
            // has to let go of it itself.
            lock.unlock();
            SDL_TLSCleanup();
            return;
        }
        Ticket job = std::move(queue_.front());
        queue_.pop_front();
        job->started_ = true;
        lock.unlock();
        job->run();
        lock.lock();
        job->done_ = true;
        changed_.notify_all();
    }
}

}  // namespace engine
