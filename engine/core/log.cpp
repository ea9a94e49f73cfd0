/*
 * Sends each log line to stderr, an optional file and the registered captures. One mutex guards
 * them and line holds it throughout, so lines from different threads do not mix. A capture's sink
 * runs under that lock, so it must not log or create or destroy a ScopedCapture.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine::log {
namespace {

struct Sinks {
    std::mutex mutex;
    FILE* file = nullptr;
    bool toStderr = true;
    int nextCaptureId = 1;
    std::map<int, std::function<void(std::string_view)>> captures;
};

// Built on first use, which C++ guards against races, so code that logs during static
// initialisation finds it ready.
Sinks& sinks() {
    static Sinks instance;
    return instance;
}

}  // namespace

void line(std::string_view text) {
    Sinks& s = sinks();
    std::lock_guard lock(s.mutex);
    if (s.toStderr) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file != nullptr) {
        std::fwrite(text.data(), 1, text.size(), s.file);
        std::fputc('\n', s.file);
        std::fflush(s.file);
    }
    for (auto& [id, sink] : s.captures) {
        sink(text);
    }
}

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // As a negative signed char, a UTF-8 byte from 0x80 up would pass the < 0x20 test below;
        // unsigned, it goes out unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    out += fmt::format("\\x{:02x}", byte);
                } else {
                    out += c;
                }
        }
    }
    return out;
}

bool setFile(const std::string& path) {
    Sinks& s = sinks();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so when the new one cannot be opened lines go to no file at
    // all.
    if (s.file != nullptr) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty()) {
        return true;
    }
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void setStderrEnabled(bool enabled) {
    Sinks& s = sinks();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

ScopedCapture::ScopedCapture(std::function<void(std::string_view)> sink) {
    Sinks& s = sinks();
    std::lock_guard lock(s.mutex);
    id_ = s.nextCaptureId++;
    s.captures.emplace(id_, std::move(sink));
}

ScopedCapture::~ScopedCapture() {
    // Waits for a line in progress, so the sink is not called once the destructor returns.
    Sinks& s = sinks();
    std::lock_guard lock(s.mutex);
    s.captures.erase(id_);
}

}  // namespace engine::log
