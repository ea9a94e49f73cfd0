// The plist reader on any bytes, and its writer on whatever the reader
// accepts: what is written reads back equal to what was read.

#include "engine/core/plist.h"
#include "engine/core/value.h"
#include "fuzz_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// What the writer keeps of a value, by its documented rules: a null in a dict
// is left out, a null in an array is written as an empty string, a null root
// is an empty dict. Reals compare by value, with NaN equal to NaN.
bool sameAsWritten(const engine::Value& read, const engine::Value& back, bool inArray) {
    using Type = engine::Value::Type;
    if (read.isNull()) {
        return inArray ? back == engine::Value("") : back.isNull();
    }
    if (read.isReal() && back.isReal()) {
        const double a = read.asDouble();
        const double b = back.asDouble();
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    if (read.type() != back.type()) {
        return false;
    }
    if (read.type() == Type::Vector) {
        if (read.size() != back.size()) {
            return false;
        }
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (!sameAsWritten(read[i], back[i], true)) {
                return false;
            }
        }
        return true;
    }
    if (read.type() == Type::Map) {
        std::size_t kept = 0;
        for (const auto& [key, value] : read.asMap()) {
            if (value.isNull()) {
                continue;
            }
            ++kept;
            if (!back.contains(key) || !sameAsWritten(value, back[key], false)) {
                return false;
            }
        }
        return kept == back.size();
    }
    return read == back;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::PlistReadResult read = engine::parsePlist(fuzzsupport::text(data, size), "fuzz.plist");
    if (!read.ok) {
        return 0;
    }
    const std::string written = engine::toPlistXml(read.value, "fuzz.plist");
    const engine::PlistReadResult back = engine::parsePlist(written, "written.plist");
    const engine::Value& expected = read.value.isNull() ? engine::Value(engine::ValueMap{}) : read.value;
    if (!back.ok || !sameAsWritten(expected, back.value, false)) {
        std::fprintf(stderr, "the plist written from the input does not read back equal (%s):\n%s\n",
                     back.ok ? "another value" : back.error.c_str(), written.c_str());
        std::abort();
    }
    return 0;
}
