#include "engine/media/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// A file read that gives up as soon as `stop` is set: the picture decoder
// then sees the end of its data and returns at once, so a decoder going away
// never waits for a large picture to finish.
struct StoppableFile {
    SDL_RWops* file;
    const std::atomic<bool>* stop;
};

StoppableFile& stoppable(SDL_RWops* rw) {
    return *static_cast<StoppableFile*>(rw->hidden.unknown.data1);
}

Sint64 stoppableSize(SDL_RWops* rw) {
    return SDL_RWsize(stoppable(rw).file);
}

Sint64 stoppableSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    return SDL_RWseek(stoppable(rw).file, offset, whence);
}

size_t stoppableRead(SDL_RWops* rw, void* out, size_t size, size_t count) {
    StoppableFile& f = stoppable(rw);
    if (f.stop->load(std::memory_order_relaxed)) {
        SDL_SetError("decoding stopped");
        return 0;
    }
    return SDL_RWread(f.file, out, size, count);
}

size_t refuseWrite(SDL_RWops*, const void*, size_t, size_t) {
    return 0;
}

int stoppableClose(SDL_RWops* rw) {
    StoppableFile* f = &stoppable(rw);
    const int closed = SDL_RWclose(f->file);
    delete f;
    SDL_FreeRW(rw);
    return closed;
}

// The file at `path` read through a stoppable stream; null (SDL's reason in
// SDL_GetError) when it cannot be opened.
SDL_RWops* openStoppable(const std::string& path, const std::atomic<bool>& stop) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        SDL_RWclose(file);
        return nullptr;
    }
    rw->size = stoppableSize;
    rw->seek = stoppableSeek;
    rw->read = stoppableRead;
    rw->write = refuseWrite;
    rw->close = stoppableClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new StoppableFile{file, &stop};
    return rw;
}

// The file's extension ("png"), which SDL_image takes as a hint as IMG_Load does.
std::string extensionOf(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    return path.substr(dot + 1);
}

// The pixel bytes a PNG file will take decoded (4 a pixel), read from its
// header; 0 for any other file or one that cannot be read. Lets the
// read-ahead limit count a picture before it is decoded.
std::size_t estimatedBytes(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        return 0;
    }
    unsigned char header[24] = {};
    const bool read = SDL_RWread(file, header, sizeof header, 1) == 1;
    SDL_RWclose(file);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(header, kSignature, sizeof kSignature) != 0) {
        return 0;
    }
    const auto bigEndian = [&header](int at) {
        return (std::size_t{header[at]} << 24) | (std::size_t{header[at + 1]} << 16) |
               (std::size_t{header[at + 2]} << 8) | std::size_t{header[at + 3]};
    };
    return bigEndian(16) * bigEndian(20) * 4;
}

}  // namespace

class ImageDecoder::Job {
public:
    Job(std::string path, std::size_t estimate) : path_(std::move(path)), bytes_(estimate) {}
    // A picture decoded but never taken (the cache went first) is freed here.
    ~Job() {
        if (result_.surface != nullptr) {
            SDL_FreeSurface(result_.surface);
        }
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    void run(const std::atomic<bool>& stop) {
        SDL_RWops* rw = openStoppable(path_, stop);
        if (rw != nullptr) {
            const std::string type = extensionOf(path_);
            result_.surface = IMG_LoadTyped_RW(rw, 1, type.empty() ? nullptr : type.c_str());
        }
        if (result_.surface == nullptr) {
            result_.error = IMG_GetError();
        }
    }

    std::string path_;
    Decoded result_;
    // The picture's pixel bytes (estimated until decoded), counted from the
    // moment a worker starts it until it is taken.
    std::size_t bytes_ = 0;
    bool started_ = false;
    bool done_ = false;
    bool taken_ = false;
    // bytes_ is in the decoder's count.
    bool counted_ = false;
};

ImageDecoder::ImageDecoder(int threads, std::size_t aheadBytes)
    : threads_(std::max(1, threads)), aheadBytes_(aheadBytes) {}

ImageDecoder::~ImageDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    abandon_.store(true, std::memory_order_relaxed);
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
    const std::size_t estimate = estimatedBytes(path);
    auto job = std::make_shared<Job>(std::move(path), estimate);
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
    return takeLocked(ticket, lock);
}

ImageDecoder::Decoded ImageDecoder::takeLocked(const Ticket& ticket, std::unique_lock<std::mutex>& lock) {
    if (ticket->taken_) {
        return {};
    }
    if (!ticket->started_) {
        // Needed now and still queued: decode it here rather than wait for
        // the workers to reach it.
        queue_.erase(std::remove(queue_.begin(), queue_.end(), ticket), queue_.end());
        ticket->started_ = true;
        lock.unlock();
        ticket->run(neverStop_);
        lock.lock();
        ticket->done_ = true;
    }
    changed_.wait(lock, [&ticket] { return ticket->done_; });
    ticket->taken_ = true;
    if (ticket->counted_) {
        waitingBytes_ -= ticket->bytes_;
        ticket->counted_ = false;
    }
    // Room for the workers to read further ahead.
    changed_.notify_all();
    return std::exchange(ticket->result_, {});
}

void ImageDecoder::drop(const Ticket& ticket) {
    assert(ticket && "drop needs a ticket from decode");
    std::lock_guard lock(mutex_);
    if (ticket->taken_) {
        return;
    }
    ticket->taken_ = true;
    if (!ticket->started_) {
        queue_.erase(std::remove(queue_.begin(), queue_.end(), ticket), queue_.end());
        return;
    }
    if (ticket->done_ && ticket->counted_) {
        waitingBytes_ -= ticket->bytes_;
        ticket->counted_ = false;
        changed_.notify_all();
    }
    // Under way: its worker sees it taken and stops counting it; the job
    // frees the picture when the last ticket goes.
}

std::size_t ImageDecoder::waitingBytes() const {
    std::lock_guard lock(mutex_);
    return waitingBytes_;
}

void ImageDecoder::setAheadBytes(std::size_t aheadBytes) {
    {
        std::lock_guard lock(mutex_);
        aheadBytes_ = aheadBytes;
    }
    changed_.notify_all();
}

void ImageDecoder::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // One picture at a time may always go, however large; beyond that
        // the read-ahead stops at the limit.
        changed_.wait(lock, [this] {
            return stopping_ || (!queue_.empty() && (waitingBytes_ == 0 ||
                                                     waitingBytes_ + queue_.front()->bytes_ <= aheadBytes_));
        });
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
        job->counted_ = true;
        waitingBytes_ += job->bytes_;
        lock.unlock();
        job->run(abandon_);
        lock.lock();
        job->done_ = true;
        if (job->counted_) {
            // The estimate gives way to what the picture really takes.
            waitingBytes_ -= job->bytes_;
            job->bytes_ = 0;
            if (!job->taken_ && job->result_.surface != nullptr) {
                job->bytes_ = static_cast<std::size_t>(job->result_.surface->h) *
                              static_cast<std::size_t>(job->result_.surface->pitch);
            }
            waitingBytes_ += job->bytes_;
            job->counted_ = job->bytes_ != 0;
        }
        changed_.notify_all();
    }
}

}  // namespace engine
