/*
 * Tests values from a data file against an expected shape and files each mismatch under the
 * reader's file and the value's key path. The type checks report what they found and return false,
 * which lets a caller stop before going deeper. Dicts that serve as numbered lists go through
 * decimalRun, which turns their keys into numbers and looks for the unbroken run from the first
 * one.
 */
#include "tools/checker/data_reader.h"

#include <fmt/core.h>

#include <charconv>
#include <set>

namespace assetcheck {

namespace {

// The decimal number a key spells with no sign, no leading zero and no
// blanks, or -1.
int decimalKey(std::string_view key) {
    // Nine digits at most keep the value within an int (999999999 fits). "0" passes, while "07" is
    // refused, so two keys cannot spell the same number by padding.
    if (key.empty() || key.size() > 9 || (key.size() > 1 && key.front() == '0')) {
        return -1;
    }
    int n = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
    // from_chars stops at the first character that is not a digit, so "12a" would read as 12
    // without the test that the whole key was used.
    return ec == std::errc() && end == key.data() + key.size() ? n : -1;
}

}  // namespace

std::string DataReader::join(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : fmt::format("{}/{}", path, key);
}

std::string DataReader::kindOf(const engine::Value& value) {
    switch (value.type()) {
        case engine::Value::Type::Null:
            return "nothing";
        case engine::Value::Type::Bool:
            return "a boolean";
        case engine::Value::Type::Int:
            return "an integer";
        case engine::Value::Type::Real:
            return "a real";
        case engine::Value::Type::String:
            return "a string";
        case engine::Value::Type::Vector:
            return "an array";
        case engine::Value::Type::Map:
            return "a dict";
    }
    return "nothing";
}

const engine::Value* DataReader::require(const engine::Value& map, const std::string& path,
                                         std::string_view key, std::string_view expected) {
    // Tests only that the key is there: a null value under it is returned, and the type check that
    // follows reports it as "nothing".
    if (!map.contains(key)) {
        problem(join(path, key), fmt::format("missing; expected {}", expected));
        return nullptr;
    }
    return &map[key];
}

bool DataReader::isMap(const engine::Value& v, const std::string& path, std::string_view expected) {
    if (v.isMap()) {
        return true;
    }
    problem(path, fmt::format("is {}; expected {}", kindOf(v), expected));
    return false;
}

bool DataReader::isArray(const engine::Value& v, const std::string& path, std::string_view expected) {
    if (v.isVector()) {
        return true;
    }
    problem(path, fmt::format("is {}; expected {}", kindOf(v), expected));
    return false;
}

bool DataReader::isString(const engine::Value& v, const std::string& path, bool nonEmpty) {
    if (!v.isString()) {
        problem(path, fmt::format("is {}; expected a string", kindOf(v)));
        return false;
    }
    // An empty string fits unless the caller asks for a text.
    if (nonEmpty && v.asString().empty()) {
        problem(path, "is empty; expected a text");
        return false;
    }
    return true;
}

bool DataReader::isBool(const engine::Value& v, const std::string& path) {
    if (v.isBool()) {
        return true;
    }
    problem(path, fmt::format("is {}; expected a boolean", kindOf(v)));
    return false;
}

bool DataReader::isNumber(const engine::Value& v, const std::string& path) {
    if (v.isNumber()) {
        return true;
    }
    problem(path, fmt::format("is {}; expected a number", kindOf(v)));
    return false;
}

// Both bounds are inclusive. The value is compared at 64 bits, so a number too large for an int is
// reported as out of range instead of being cut down to one that fits.
bool DataReader::isInt(const engine::Value& v, const std::string& path, std::int64_t min, std::int64_t max) {
    if (!v.isInt()) {
        problem(path, fmt::format("is {}; expected an integer", kindOf(v)));
        return false;
    }
    const std::int64_t n = v.asInt64();
    if (n < min || n > max) {
        problem(path, fmt::format("is {}; expected {}..{}", n, min, max));
        return false;
    }
    return true;
}

// With first 1, minCount 3 and keys 1, 2 and 4, the run ends at 2: key 4 is reported as coming
// after a gap, 3 as missing, and 2 is returned. Callers can then walk first to the returned
// number, knowing that each key exists.
int DataReader::decimalRun(const engine::Value& map, const std::string& path, int first, int minCount,
                           std::string_view what) {
    std::set<int> numbers;
    for (const auto& [key, value] : map.asMap()) {
        const int n = decimalKey(key);
        // A key that is not a number comes back as -1, so this one test refuses it along with
        // numbers that are too low, as long as first is 0 or more.
        if (n < first) {
            problem(join(path, key), fmt::format("is not a {} (decimal numbers from {})", what, first));
            continue;
        }
        numbers.insert(n);
    }
    int last = first - 1;
    while (numbers.contains(last + 1)) {
        ++last;
    }
    // The set is sorted and last + 1 is not in it, so the first number found here is the nearest
    // one past the gap. One report is enough, as the later numbers follow the same gap.
    for (int n : numbers) {
        if (n > last + 1) {
            problem(join(path, std::to_string(n)),
                    fmt::format("comes after a gap: {} {} is missing", what, last + 1));
            break;
        }
    }
    // The highest number that must exist: first 1 and minCount 5 want 5, so a run ending at 2 is
    // reported as missing 3 to 5.
    const int wanted = first + minCount - 1;
    if (last < wanted) {
        problem(join(path, std::to_string(last + 1)),
                last + 1 == wanted ? fmt::format("missing; expected {} {}", what, last + 1)
                                   : fmt::format("missing; expected {}s {} to {}", what, last + 1, wanted));
    }
    return last;
}

}  // namespace assetcheck
