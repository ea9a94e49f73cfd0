#pragma once

#include "engine/core/value.h"
#include "tools/checker/check_context.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace assetcheck {

// Reads a data file's values against the shape the game expects and reports,
// by key path, every place that does not fit. Each check returns whether the
// value fits, so callers go deeper only into what is there.
class DataReader {
public:
    DataReader(Context& ctx, std::string file) : ctx_(ctx), file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    Context& context() { return ctx_; }

    // "a/b" from "a" and "b"; just "b" when `path` is empty.
    static std::string join(std::string_view path, std::string_view key);
    // "a dict", "a string", ... as the plist names them.
    static std::string kindOf(const engine::Value& value);

    void problem(const std::string& path, std::string message) {
        ctx_.problem(file_, path, std::move(message));
    }

    // The value under `key` of the dict `map` (at `path`), or null after
    // reporting it missing: "missing; expected <expected>".
    const engine::Value* require(const engine::Value& map, const std::string& path, std::string_view key,
                                 std::string_view expected);

    bool isMap(const engine::Value& v, const std::string& path, std::string_view expected = "a dict");
    bool isArray(const engine::Value& v, const std::string& path, std::string_view expected = "an array");
    bool isString(const engine::Value& v, const std::string& path, bool nonEmpty = false);
    bool isBool(const engine::Value& v, const std::string& path);
    bool isNumber(const engine::Value& v, const std::string& path);
    bool isInt(const engine::Value& v, const std::string& path, std::int64_t min = INT32_MIN,
               std::int64_t max = INT32_MAX);

    // The keys of the dict `map` must be the decimal numbers first..n without
    // a gap, with n >= first + minCount - 1. Reports every other key and the
    // shortfall; returns n (first - 1 when there is none).
    int decimalRun(const engine::Value& map, const std::string& path, int first, int minCount,
                   std::string_view what);

private:
    Context& ctx_;
    std::string file_;
};

}  // namespace assetcheck
