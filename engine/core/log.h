#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine's log: plain UTF-8 lines, to stderr and optionally to a file.
// It is the one process-wide sink every layer writes diagnostics to; it is
// safe to call from any thread (the HTTP worker logs too).
namespace log {

// Writes one line (a trailing newline is added).
void line(std::string_view text);

// Writes one formatted line. The format is ours (a literal), never data.
template <typename... Args>
void print(fmt::format_string<Args...> format, Args&&... args) {
    line(fmt::format(format, std::forward<Args>(args)...));
}

// `text` safe to quote inside a log line: control characters (line breaks
// included) and DEL become \n, \r, \t or \xNN, and a backslash is doubled,
// so text from data or the network can never start a line of its own.
std::string escaped(std::string_view text);

// Also appends every line to this file (empty path: stop). Returns false when
// the file cannot be opened; stderr keeps working either way.
bool setFile(const std::string& path);

// Turns the stderr copy off and on (tests keep their output readable).
void setStderrEnabled(bool enabled);

// While alive, every line is also handed to `sink` (tests read what was logged).
class ScopedCapture {
public:
    explicit ScopedCapture(std::function<void(std::string_view)> sink);
    ~ScopedCapture();
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;

private:
    int id_;
};

}  // namespace log
}  // namespace engine
