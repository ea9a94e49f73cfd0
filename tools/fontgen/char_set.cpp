/*
 * Gathers code points into sorted sets without duplicates, from fixed base lists and from the
 * strings of settings.plist and the panel layouts. Every text read from data passes through
 * addUtf8, which decodes it and drops unprintable characters; the two tree walkers, one for engine
 * values and one for JSON, only find the strings and log the bad ones. The functions add to the
 * caller's set and never clear it, so several sources can be collected into one set in any order.
 * Unreadable input costs a warning and its own letters, not the run.
 */
#include "tools/fontgen/char_set.h"

#include "engine/core/log.h"
#include "engine/core/plist.h"
#include "engine/core/value.h"

#include <utf8.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace fontgen {
namespace {

// Rejects C0 controls, DEL with the C1 controls (0x7f to 0x9f), the byte order mark and values
// above Unicode's last code point. The space, 0x20, passes.
bool printable(char32_t c) {
    return c >= 0x20 && !(c >= 0x7f && c <= 0x9f) && c != 0xfeff && c <= 0x10ffff;
}

// Both ends are included, so U'0' to U'9' adds ten code points.
void addRange(CodePoints& out, char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) {
        out.insert(c);
    }
}

void addList(CodePoints& out, std::u32string_view list) {
    out.insert(list.begin(), list.end());
}

// Walks the tree depth first. Object keys are not collected here, unlike the map keys in
// addStrings; numbers, booleans and nulls add nothing.
void addJsonStrings(const nlohmann::json& node, const std::string& where, CodePoints& out) {
    if (node.is_string()) {
        if (!addUtf8(node.get_ref<const std::string&>(), out)) {
            engine::log::print("fontgen: warning: {}: a text is not valid UTF-8; its valid letters are kept",
                               where);
        }
    } else if (node.is_object()) {
        for (const auto& [key, child] : node.items()) {
            addJsonStrings(child, where, out);
        }
    } else if (node.is_array()) {
        for (const auto& child : node) {
            addJsonStrings(child, where, out);
        }
    }
}

}  // namespace

bool addUtf8(std::string_view utf8, CodePoints& out) {
    const auto end = utf8.end();
    const auto invalid = utf8::find_invalid(utf8.begin(), end);
    // The unchecked decoder does no validation of its own, so this loop must stop at the first bad
    // byte that find_invalid reported.
    for (auto it = utf8.begin(); it != invalid;) {
        const auto c = static_cast<char32_t>(utf8::unchecked::next(it));
        if (printable(c)) {
            out.insert(c);
        }
    }
    if (invalid == end) {
        return true;
    }
    // Keep what follows the bad bytes too: one broken letter should not cost
    // the rest of a long script its glyphs.
    std::string repaired;
    // Each bad sequence becomes a space, so the rest can be decoded unchecked as well. For the
    // bytes 'a', 0xFF, 'b' the first loop adds 'a', and this pass sees " b" and adds the space and
    // 'b'.
    utf8::replace_invalid(invalid, end, std::back_inserter(repaired), U' ');
    for (auto it = repaired.cbegin(); it != repaired.cend();) {
        const auto c = static_cast<char32_t>(utf8::unchecked::next(it));
        if (printable(c)) {
            out.insert(c);
        }
    }
    return false;
}

void addStrings(const engine::Value& value, std::string_view where, CodePoints& out) {
    if (value.isString()) {
        if (!addUtf8(value.asString(), out)) {
            engine::log::print("fontgen: warning: {}: a text is not valid UTF-8; its valid letters are kept",
                               where);
        }
    } else if (value.isMap()) {
        for (const auto& [key, child] : value.asMap()) {
            // The result is ignored, so a key with bad bytes gives its valid letters without a
            // warning.
            addUtf8(key, out);
            addStrings(child, where, out);
        }
    } else if (value.isVector()) {
        for (const engine::Value& child : value.asVector()) {
            addStrings(child, where, out);
        }
    }
}

CodePoints baseSet() {
    CodePoints out;
    addRange(out, 0x20, 0x7e);      // ASCII
    addRange(out, 0x3000, 0x301f);  // ideographic space, 、。〃「」『』【】〜 ...
    addRange(out, 0x3041, 0x3096);  // hiragana
    addRange(out, 0x3099, 0x309f);  // sound marks, ゝゞ
    addRange(out, 0x30a0, 0x30ff);  // katakana, ・ー
    addRange(out, 0xff01, 0xff5e);  // full-width digits, letters and punctuation
    // Repeating a character that a range already covers, such as ・ or ～, is harmless because the
    // set keeps one of each.
    addList(out, U"×÷±°…‥―—‐‘’“”※→←↑↓♪♫♡♥❤☆★○●◎◇◆□■△▲▽▼・￥～");
    return out;
}

CodePoints numberSet() {
    CodePoints out;
    addRange(out, U'0', U'9');
    addRange(out, 0xff10, 0xff19);  // ０..９
    // The list starts with a space, so formatted numbers can be padded or separated with it.
    addList(out, U" ,.:/+-×%＋－：／％");
    return out;
}

bool collectSettings(const std::string& outDir, CodePoints& all, CodePoints& help) {
    const std::string path = (std::filesystem::path(outDir) / "settings.plist").string();
    // When reading fails, neither set is touched, and the caller can go on with what it already
    // has.
    const engine::PlistReadResult read = engine::readPlistFile(path);
    if (!read.ok) {
        engine::log::print("fontgen: warning: {}: {}; the fonts get the base letters only", path, read.error);
        return false;
    }
    addStrings(read.value, path, all);
    // These letters went into `all` on the line before too, so `help` ends up a subset of what
    // this call adds to `all`.
    addStrings(read.value["help"], path, help);
    return true;
}

int collectLayouts(const std::string& outDir, CodePoints& out) {
    const std::filesystem::path panels = std::filesystem::path(outDir) / "panels";
    std::error_code error;
    if (!std::filesystem::is_directory(panels, error)) {
        engine::log::print("fontgen: warning: no layout folder {}", panels.string());
        return 0;
    }
    // Sorted, so the order of the log lines does not depend on the disk.
    std::vector<std::filesystem::path> files;
    // The error_code forms keep the file system calls from throwing. An error ends the walk, and
    // the files found up to then are still read.
    for (auto it = std::filesystem::recursive_directory_iterator(panels, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".json") {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    int read = 0;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
        // An empty file ends up there too and is not counted.
        const nlohmann::json layout = nlohmann::json::parse(text.str(), nullptr, false);
        if (!in || layout.is_discarded()) {
            engine::log::print("fontgen: warning: {}: not readable JSON; its texts are left out",
                               file.string());
            continue;
        }
        addJsonStrings(layout, file.string(), out);
        ++read;
    }
    return read;
}

std::string describe(char32_t code) {
    // Pads to at least four hex digits: 0x41 gives U+0041, while 0x1F600 gives U+1F600.
    // Unprintable codes get the number alone, so they cannot disturb the log line.
    std::string out = fmt::format("U+{:04X}", static_cast<std::uint32_t>(code));
    if (printable(code)) {
        out += " \"";
        utf8::unchecked::append(static_cast<std::uint32_t>(code), std::back_inserter(out));
        out += '"';
    }
    return out;
}

}  // namespace fontgen
