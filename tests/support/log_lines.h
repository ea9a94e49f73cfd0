#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace testsupport {

// Collects the engine's log lines while alive, and keeps stderr quiet meanwhile.
class LogLines {
public:
    LogLines() : capture_([this](std::string_view line) { lines.emplace_back(line); }) {
        engine::log::setStderrEnabled(false);
    }
    ~LogLines() { engine::log::setStderrEnabled(true); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // True when some line contains every one of the needles.
    bool any(std::initializer_list<std::string_view> needles) const {
        for (const std::string& line : lines) {
            bool all = true;
            for (std::string_view needle : needles) {
                all = all && line.find(needle) != std::string::npos;
            }
            if (all) {
                return true;
            }
        }
        return false;
    }
    bool any(std::string_view needle) const { return any({needle}); }

    // Every line, one per row, for failure messages.
    std::string text() const {
        std::string all;
        for (const std::string& line : lines) {
            all += line;
            all += '\n';
        }
        return all;
    }

    std::vector<std::string> lines;

private:
    engine::log::ScopedCapture capture_;
};

}  // namespace testsupport
