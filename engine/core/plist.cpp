/*
 * Reads XML property lists into Value trees and writes them back. parsePlist replaces zero
 * characters, has pugixml build a tree and lets a Reader walk it by recursion; the first problem
 * unwinds the whole walk, is logged once and becomes the result's error. toPlistXml goes the other
 * way: a Writer builds a pugixml tree and a StringWriter collects its text. Strings and keys pass
 * through dropNonXmlCharacters in both directions, so a character XML cannot hold costs that
 * character and a log line, not the document.
 */
#include "engine/core/plist.h"

#include <fmt/core.h>
#include <utf8.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/file_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Deeper documents are refused rather than risking the stack on hostile input.
constexpr int kMaxDepth = 256;

// The four characters XML itself calls white space, whatever the locale. Others, such as a form
// feed or a no-break space, count as content.
bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// True for an empty text as well, so callers need no separate check for one.
bool isAllSpace(std::string_view s) {
    return std::all_of(s.begin(), s.end(), isXmlSpace);
}

// The result points into the caller's text, which must outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isXmlSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isXmlSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Both kinds are content to the readers here, so a value may be written plainly, in a CDATA
// section or as a mix of the two.
bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// XML 1.0's Char production: what a conforming reader accepts in a document,
// raw or as a character reference.
bool isXmlChar(std::uint32_t cp) {
    // Leaves out the remaining control characters below U+0020, the surrogates U+D800 to U+DFFF,
    // and U+FFFE and U+FFFF.
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Trail bytes have the bit form 10xxxxxx. In "é", bytes C3 A9, A9 masked gives 80 and is a trail
// byte; C3 gives C0 and is not.
bool isTrailByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Removes from `text` every character XML cannot hold (see isXmlChar) and every
// byte sequence that is not UTF-8 (one character each, as a replacement mark
// would count it). Returns how many went; `text` is untouched when none did.
std::size_t dropNonXmlCharacters(std::string& text) {
    // Stays unset until something is dropped, so a text with nothing to drop is never copied. The
    // first drop copies all that came before it, and later good characters are appended: "a",
    // U+0001, "b" ends as "ab" with a count of 1.
    std::optional<std::string> kept;
    std::size_t dropped = 0;
    auto it = text.cbegin();
    const auto end = text.cend();
    auto drop = [&](std::string::const_iterator from) {
        if (!kept) {
            kept.emplace(text.cbegin(), from);
        }
        ++dropped;
    };
    while (it != end) {
        // Everything before `invalid` is well-formed UTF-8, which is the precondition of the
        // unchecked decoder below.
        const auto invalid = utf8::find_invalid(it, end);
        while (it != invalid) {
            const auto start = it;
            // next moves `it` past the character, so start to it spans exactly its bytes.
            if (isXmlChar(utf8::unchecked::next(it))) {
                if (kept) {
                    kept->append(start, it);
                }
            } else {
                drop(start);
            }
        }
        if (invalid != end) {
            drop(invalid);
            // Steps over at least one byte, so the loop always advances. The bytes E2 82 followed
            // by "x" lose both bytes but count as one; a stray trail byte with no lead counts by
            // itself.
            ++it;
            // The rest of a cut or overlong sequence goes with its lead byte.
            if (!isTrailByte(*invalid)) {
                while (it != end && isTrailByte(*it)) {
                    ++it;
                }
            }
        }
    }
    if (kept) {
        text = std::move(*kept);
    }
    return dropped;
}

// "outer/inner" names a key inside nested dicts in log lines.
std::string childPath(const std::string& parent, std::string_view key) {
    // A key "b" under "a" gives "a/b"; a key of the root dict stands alone, with no leading slash.
    return parent.empty() ? std::string(key) : parent + "/" + std::string(key);
}

std::string droppedMessage(std::size_t count) {
    return fmt::format("dropped {} character{} XML cannot hold", count, count == 1 ? "" : "s");
}

// True for a document pugixml reads as UTF-16 or UTF-32, where zero bytes are
// part of the characters.
bool isWideEncoding(std::string_view xml) {
    if (xml.size() < 2) {
        return false;
    }
    // Without a byte order mark, the '<' that opens such a document is 3C 00 or 00 3C in UTF-16,
    // so a zero shows up in the first two bytes. Replacing zeros there would corrupt the
    // characters.
    const auto b0 = static_cast<unsigned char>(xml[0]);
    const auto b1 = static_cast<unsigned char>(xml[1]);
    return b0 == 0 || b1 == 0 || (b0 == 0xFE && b1 == 0xFF) || (b0 == 0xFF && b1 == 0xFE);
}

// pugixml ends a text at a zero byte: a raw NUL cuts the document short (the
// whole file fails) and a "&#0;" reference silently cuts its string. Both are
// turned into U+0001 here, byte for byte so offsets and lines stay, and the
// reader then drops and logs them like any other character XML cannot hold.
// CDATA sections are left alone: a reference there is literal text. Returns
// nothing when the document has neither.
std::optional<std::string> withoutNul(std::string_view xml) {
    if (isWideEncoding(xml)) {
        return std::nullopt;
    }
    std::optional<std::string> copy;
    // Copies the document at the first replacement only. The scan goes on reading the original, so
    // a replaced byte never affects what is matched later.
    auto put = [&](std::size_t at, char c) {
        if (!copy) {
            copy.emplace(xml);
        }
        (*copy)[at] = c;
    };
    constexpr std::string_view kCdataOpen = "<![CDATA[";
    constexpr std::string_view kCdataClose = "]]>";
    for (std::size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] == '\0') {
            put(i, '\x01');
        } else if (xml[i] == '<' && xml.substr(i, kCdataOpen.size()) == kCdataOpen) {
            const std::size_t close = xml.find(kCdataClose, i + kCdataOpen.size());
            // A section that is never closed runs to the end of the document; pugixml reports that
            // error itself later.
            const std::size_t stop = close == std::string_view::npos ? xml.size() : close;
            for (std::size_t j = i + kCdataOpen.size(); j < stop; ++j) {
                if (xml[j] == '\0') {
                    put(j, '\x01');
                }
            }
            // Stops on the last byte of "]]>", because the loop adds one more. For "<![CDATA[x]]>"
            // at 0, stop is 10 and i becomes 12, so the scan resumes at 13, just after the
            // section.
            i = stop == xml.size() ? stop : stop + kCdataClose.size() - 1;
        } else if (xml[i] == '&' && xml.substr(i + 1, 1) == "#") {
            // "&#0;", "&#000;", "&#x0;", "&#x00;": pugixml takes only a lower-case x.
            std::size_t j = i + 2;
            if (j < xml.size() && xml[j] == 'x') {
                ++j;
            }
            const std::size_t digits = j;
            while (j < xml.size() && xml[j] == '0') {
                ++j;
            }
            // Needs at least one zero and a ';' right after the zeros, so "&#10;" is left as it
            // is. Changing the last zero turns "&#x00;" into "&#x01;", which has the same length.
            if (j > digits && j < xml.size() && xml[j] == ';') {
                put(j - 1, '1');
            }
        }
    }
    return copy;
}

// Converts one parsed document into a Value, remembering the first error.
class Reader {
public:
    // Keeps views only, so both texts must outlive the reader. `xml` has to be the very text
    // pugixml parsed, since lineOf applies the node offsets to it.
    Reader(std::string_view xml, std::string_view source) : xml_(xml), source_(source) {}

    // Accepts one root element named plist with one value inside. pugixml loads a document with
    // several top-level elements without complaint, so that rule is checked here before the walk
    // starts at depth 0.
    bool readRoot(const pugi::xml_document& doc, Value& out) {
        pugi::xml_node root;
        for (pugi::xml_node child : doc.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (root) {
                return fail(child, "", "more than one root element");
            }
            root = child;
        }
        if (!root) {
            return fail(doc, "", "no root element");
        }
        if (std::strcmp(root.name(), "plist") != 0) {
            return fail(root, "", "the root element is <" + std::string(root.name()) + ">, expected <plist>");
        }
        pugi::xml_node value;
        for (pugi::xml_node child : root.children()) {
            if (isText(child)) {
                // Blank text is layout between elements and is passed over; a <plist> with nothing
                // else in it then fails below for lack of a value.
                if (!isAllSpace(child.value())) {
                    return fail(child, "", "text directly inside <plist>");
                }
                continue;
            }
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (value) {
                return fail(child, "", "<plist> holds more than one value");
            }
            value = child;
        }
        if (!value) {
            return fail(root, "", "<plist> holds no value (missing root dict)");
        }
        return readValue(value, out, "", 0);
    }

    const std::string& error() const { return error_; }

private:
    // Has to match the names readValue handles. readDict asks this first and skips an unlisted
    // element with its key, while one in an array or at the root reaches readValue and fails the
    // document.
    static bool isKnown(std::string_view name) {
        return name == "dict" || name == "array" || name == "string" || name == "integer" || name == "real" ||
               name == "true" || name == "false" || name == "date" || name == "data";
    }

    int lineOf(const pugi::xml_node& node) const {
        const std::ptrdiff_t offset = node.offset_debug();
        if (offset < 0) {
            return 0;
        }
        const auto end =
            xml_.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(xml_.size()));
        return 1 + static_cast<int>(std::count(xml_.begin(), end, '\n'));
    }

    // "source:line: at 'path': " (the line and the path when known).
    std::string where(const pugi::xml_node& node, const std::string& path) const {
        const int line = lineOf(node);
        std::string text = line > 0 ? fmt::format("{}:{}: ", source_, line) : fmt::format("{}: ", source_);
        if (!path.empty()) {
            text += fmt::format("at '{}': ", path);
        }
        return text;
    }

    // Keeps the first error only, which is the one nearest the cause. It returns false each time
    // so that a caller can report and leave in a single return statement.
    bool fail(const pugi::xml_node& node, const std::string& path, const std::string& what) {
        if (error_.empty()) {
            error_ = where(node, path) + what;
        }
        return false;
    }

    // The element's text: its PCDATA and CDATA pieces joined; a child element is
    // an error. Characters XML cannot hold (a file by hand, or by a build whose
    // writer kept them) are dropped with a log line naming the key, never the
    // text; `isKey` says the text is the key of a dict in `path`.
    bool textOf(const pugi::xml_node& node, const std::string& path, std::string& out, bool isKey = false) {
        // Pieces are joined in document order: "ab" followed by a CDATA section holding "c" gives
        // "abc". White space is kept; the readers that do not want it trim it themselves.
        out.clear();
        for (pugi::xml_node child : node.children()) {
            if (isText(child)) {
                out += child.value();
            } else if (child.type() == pugi::node_element) {
                return fail(child, path,
                            "element <" + std::string(child.name()) + "> inside <" + node.name() + ">");
            }
        }
        // The dropping happens before the log line is put together, so the key named there no
        // longer holds the offending characters.
        if (const std::size_t dropped = dropNonXmlCharacters(out); dropped > 0) {
            log::print("plist: {}{}{}", where(node, isKey ? childPath(path, out) : path),
                       droppedMessage(dropped), isKey ? " from the key" : "");
        }
        return true;
    }

    bool readDict(const pugi::xml_node& node, Value& out, const std::string& path, int depth) {
        ValueMap map;
        pugi::xml_node child = node.first_child();
        // Moves on to the next node that matters: an element, or text that is not blank, which the
        // caller then reports. At the end of the dict it returns an empty node.
        auto skipSpace = [&](pugi::xml_node n) -> pugi::xml_node {
            while (n && (n.type() != pugi::node_element)) {
                if (isText(n) && !isAllSpace(n.value())) {
                    return n;
                }
                n = n.next_sibling();
            }
            return n;
        };
        // Each turn consumes a <key> and the value after it, since child is moved on to the value
        // below before the loop steps to the next sibling.
        for (child = skipSpace(child); child; child = skipSpace(child.next_sibling())) {
            if (isText(child)) {
                return fail(child, path, "text outside a <key> in <dict>");
            }
            if (std::strcmp(child.name(), "key") != 0) {
                return fail(child, path,
                            "expected <key> in <dict>, found <" + std::string(child.name()) + ">");
            }
            std::string key;
            if (!textOf(child, path, key, true)) {
                return false;
            }
            const std::string keyPath = childPath(path, key);
            const pugi::xml_node valueNode = skipSpace(child.next_sibling());
            // The value is missing when the dict ends, when stray text follows, or when another
            // <key> comes at once.
            if (!valueNode || isText(valueNode) || std::strcmp(valueNode.name(), "key") == 0) {
                return fail(child, keyPath, "key '" + key + "' has no value");
            }
            // Must come before the unknown-element check: its `continue` steps on from child, and
            // from the old position the skipped element would be read as a key.
            child = valueNode;
            if (!isKnown(valueNode.name())) {
                log::print("plist: {}unknown element <{}> for key '{}' skipped", where(valueNode, path),
                           valueNode.name(), key);
                continue;
            }
            Value value;
            // The value is read in full even for a repeated key, so an error in either copy fails
            // the document.
            if (!readValue(valueNode, value, keyPath, depth + 1)) {
                return false;
            }
            if (map.find(key) != map.end()) {
                log::print("plist: {}key '{}' appears twice; the later value is kept", where(child, path),
                           key);
            }
            map.insert_or_assign(std::move(key), std::move(value));
        }
        // Set only after the last entry was read, so a failure leaves `out` as it was.
        out = Value(std::move(map));
        return true;
    }

    bool readArray(const pugi::xml_node& node, Value& out, const std::string& path, int depth) {
        ValueVector vector;
        for (pugi::xml_node child : node.children()) {
            if (isText(child)) {
                if (!isAllSpace(child.value())) {
                    return fail(child, path, "text directly inside <array>");
                }
                continue;
            }
            if (child.type() != pugi::node_element) {
                continue;
            }
            Value value;
            // The vector's size is the index this element is about to get, so the third element
            // under "a" is reported as "a[2]".
            if (!readValue(child, value, path + "[" + std::to_string(vector.size()) + "]", depth + 1)) {
                return false;
            }
            vector.push_back(std::move(value));
        }
        out = Value(std::move(vector));
        return true;
    }

    bool readInteger(const pugi::xml_node& node, Value& out, const std::string& path) {
        std::string text;
        if (!textOf(node, path, text)) {
            return false;
        }
        // from_chars accepts neither surrounding spaces nor a leading '+', so both go first. A
        // lone "+" is kept and fails as not an integer.
        std::string_view s = trimmed(text);
        if (s.size() > 1 && s.front() == '+') {
            s.remove_prefix(1);
        }
        std::int64_t v = 0;
        const char* end = s.data() + s.size();
        auto [ptr, ec] = std::from_chars(s.data(), end, v);
        // ptr short of the end means characters were left over, as in "12x". This is tested before
        // the range, so a number that is too long and also has trailing letters is reported as not
        // an integer.
        if (s.empty() || ptr != end || ec == std::errc::invalid_argument) {
            return fail(node, path, "<integer> '" + text + "' is not an integer");
        }
        // 9223372036854775807 is the largest value that fits; one more ends up here and fails the
        // document instead of wrapping round.
        if (ec == std::errc::result_out_of_range) {
            return fail(node, path, "<integer> '" + text + "' does not fit in 64 bits");
        }
        out = Value(v);
        return true;
    }

    bool readReal(const pugi::xml_node& node, Value& out, const std::string& path) {
        std::string text;
        if (!textOf(node, path, text)) {
            return false;
        }
        std::string_view s = trimmed(text);
        if (s.size() > 1 && s.front() == '+') {
            s.remove_prefix(1);
        }
        double v = 0.0;
        const char* end = s.data() + s.size();
        auto [ptr, ec] = std::from_chars(s.data(), end, v, std::chars_format::general);
        if (s.empty() || ptr != end || ec == std::errc::invalid_argument) {
            return fail(node, path, "<real> '" + text + "' is not a number");
        }
        if (ec == std::errc::result_out_of_range) {
            // from_chars reports too large and too small with the same code and leaves v alone, so
            // the text decides: a written negative exponent gives zero, anything else infinity
            // with the text's sign. "1e-999" becomes 0.0 and "-1e999" becomes minus infinity.
            const bool tiny =
                s.find("e-") != std::string_view::npos || s.find("E-") != std::string_view::npos;
            const double inf = std::numeric_limits<double>::infinity();
            v = tiny ? 0.0 : (s.front() == '-' ? -inf : inf);
        }
        out = Value(v);
        return true;
    }

    bool readValue(const pugi::xml_node& node, Value& out, const std::string& path, int depth) {
        // The root value has depth 0 and each container adds one, so a value inside 256 containers
        // is still read and one inside 257 is refused. The check comes before the recursion, which
        // bounds the stack used.
        if (depth > kMaxDepth) {
            return fail(node, path, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        const std::string_view name = node.name();
        if (name == "dict") {
            return readDict(node, out, path, depth);
        }
        if (name == "array") {
            return readArray(node, out, path, depth);
        }
        if (name == "string") {
            std::string text;
            if (!textOf(node, path, text)) {
                return false;
            }
            out = Value(std::move(text));
            return true;
        }
        if (name == "integer") {
            return readInteger(node, out, path);
        }
        if (name == "real") {
            return readReal(node, out, path);
        }
        // The element's name carries the whole value; what is inside it is not looked at.
        if (name == "true" || name == "false") {
            out = Value(name == "true");
            return true;
        }
        // Both become String values, with <data> left as its Base64 text and not decoded. Writing
        // such a value back therefore produces a <string>.
        if (name == "date" || name == "data") {
            std::string text;
            if (!textOf(node, path, text)) {
                return false;
            }
            std::string value(trimmed(text));
            if (name == "data") {
                // Base64 is wrapped over lines; the spaces are not content.
                value.erase(std::remove_if(value.begin(), value.end(), isXmlSpace), value.end());
            }
            log::print("plist: {}<{}> read as a string", where(node, path), name);
            out = Value(std::move(value));
            return true;
        }
        // Reached from an array or from <plist> itself, because readDict consumes the keys of its
        // own dict.
        if (name == "key") {
            return fail(node, path, "<key> outside a <dict>");
        }
        return fail(node, path, "unknown element <" + std::string(name) + ">");
    }

    std::string_view xml_;
    std::string_view source_;
    std::string error_;
};

// The counterpart of Reader::lineOf for errors of the XML parser, which come with an offset but no
// node. The clamp keeps the count inside the text.
int lineAtOffset(std::string_view xml, std::ptrdiff_t offset) {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(xml.size()));
    return 1 + static_cast<int>(std::count(xml.begin(), xml.begin() + offset, '\n'));
}

// The one place where failed reads are logged. readPlistFile returns what parsePlist gives it
// without logging again, so a failure makes one line.
PlistReadResult failure(std::string error) {
    log::print("plist: {}", error);
    PlistReadResult result;
    result.error = std::move(error);
    return result;
}

// Builds the document tree. Strings and keys lose the characters XML cannot
// hold on the way (a reader would refuse the whole file for one of them), with
// one log line for each string or key that lost some: it names the key, never
// the text, which may be anything a player typed.
class Writer {
public:
    explicit Writer(std::string_view target) : target_(target) {}

    // Appends one element for `value` under `parent` and recurses into containers. `path` is used
    // only in log lines and takes the same form as in the reader, such as "a/b[2]".
    void write(pugi::xml_node parent, const Value& value, const std::string& path) {
        switch (value.type()) {
            case Value::Type::Null:
                // Seen for nulls in an array, where an empty <string> holds the place so that
                // later elements keep their index. It reads back as an empty string, not as null.
                parent.append_child("string");
                break;
            case Value::Type::Bool:
                parent.append_child(value.asBool() ? "true" : "false");
                break;
            case Value::Type::Int:
                parent.append_child("integer").text().set(value.asString().c_str());
                break;
            case Value::Type::Real:
                parent.append_child("real").text().set(value.asString().c_str());
                break;
            case Value::Type::String: {
                pugi::xml_node node = parent.append_child("string");
                std::string text = value.asString();
                // Works on a copy, because the value being written belongs to the caller and stays
                // unchanged.
                report(dropNonXmlCharacters(text), path, false);
                if (!text.empty()) {
                    node.text().set(text.c_str());
                }
                break;
            }
            case Value::Type::Vector: {
                pugi::xml_node node = parent.append_child("array");
                std::size_t index = 0;
                for (const Value& element : value.asVector()) {
                    write(node, element, path + "[" + std::to_string(index++) + "]");
                }
                break;
            }
            case Value::Type::Map: {
                pugi::xml_node node = parent.append_child("dict");
                for (const auto& [key, element] : value.asMap()) {
                    // A null entry is left out together with its key, so reading the file back
                    // gives a dict without that key.
                    if (element.isNull()) {
                        continue;
                    }
                    std::string cleanKey = key;
                    // The key is stripped before the path is built from it, so neither this log
                    // line nor those of nested values repeat the dropped characters.
                    const std::size_t dropped = dropNonXmlCharacters(cleanKey);
                    const std::string keyPath = childPath(path, cleanKey);
                    report(dropped, keyPath, true);
                    pugi::xml_node keyNode = node.append_child("key");
                    if (!cleanKey.empty()) {
                        keyNode.text().set(cleanKey.c_str());
                    }
                    write(node, element, keyPath);
                }
                break;
            }
        }
    }

private:
    void report(std::size_t dropped, const std::string& path, bool isKey) const {
        if (dropped == 0) {
            return;
        }
        std::string where = target_.empty() ? std::string() : fmt::format("{}: ", target_);
        if (!path.empty()) {
            where += fmt::format("at '{}': ", path);
        }
        log::print("plist: {}{}{}", where, droppedMessage(dropped), isKey ? " from the key" : "");
    }

    std::string_view target_;
};

// Receives the serialised document from pugixml in chunks and appends them to a string owned by
// the caller, which must outlive it. It searches for the single byte CR, which in UTF-8 is never
// part of a longer character, so it does not matter where the chunks are cut.
class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override {
        // The writer never emits a CR itself, so every CR is string content; as a
        // raw byte a reader would turn it into LF, so write it as a reference.
        std::string_view rest(static_cast<const char*>(data), size);
        // Copies up to each CR, writes the reference and goes on behind it, so "a", CR, "b"
        // becomes "a&#13;b".
        for (std::size_t cr = rest.find('\r'); cr != std::string_view::npos; cr = rest.find('\r')) {
            out_.append(rest.substr(0, cr));
            out_ += "&#13;";
            rest.remove_prefix(cr + 1);
        }
        out_.append(rest);
    }

private:
    std::string& out_;
};

}  // namespace

PlistReadResult parsePlist(std::string_view xml, std::string_view sourceName) {
    // Owns the bytes `xml` points at from here on when something was replaced, so it has to live
    // until the reader is done. Replacements keep the length, so offsets and line numbers still
    // fit the caller's text.
    const std::optional<std::string> guarded = withoutNul(xml);
    if (guarded) {
        xml = *guarded;
    }
    pugi::xml_document doc;
    // parse_ws_pcdata_single keeps a string that is only spaces ("<string>  </string>").
    const pugi::xml_parse_result parsed = doc.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    // Handled before the general parse error so that an empty document gets a plain message
    // without a line number.
    if (parsed.status == pugi::status_no_document_element) {
        return failure(std::string(sourceName) + ": no root element (empty document)");
    }
    if (!parsed) {
        return failure(fmt::format("{}:{}: XML error: {}", sourceName, lineAtOffset(xml, parsed.offset),
                                   parsed.description()));
    }
    // Takes the text that was parsed, possibly the guarded copy, so that node offsets and line
    // counts agree.
    Reader reader(xml, sourceName);
    PlistReadResult result;
    if (!reader.readRoot(doc, result.value)) {
        return failure(reader.error());
    }
    result.ok = true;
    return result;
}

PlistReadResult readPlistFile(const std::string& path) {
    std::string content;
    if (!FileSystem::readWholeFile(path, content)) {
        // Taken before the message is built, since the string work may change errno.
        const int error = errno;
        return failure(path + ": cannot read the file: " + std::strerror(error));
    }
    return parsePlist(content, path);
}

std::string toPlistXml(const Value& root, std::string_view targetName) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    doc.append_child(pugi::node_doctype)
        .set_value(
            "plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    // A null root is written as an empty dict, not as the empty <string> a null in an array gets.
    // The path starts empty, so top-level keys appear in log lines without a prefix.
    Writer(targetName).write(plist, root.isNull() ? Value(ValueMap{}) : root, "");

    std::string out;
    StringWriter writer(out);
    // The declaration is already a node of the tree, so pugixml is told not to add its own. The
    // output has to be UTF-8, which StringWriter's search for CR relies on.
    doc.save(writer, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out;
}

}  // namespace engine
