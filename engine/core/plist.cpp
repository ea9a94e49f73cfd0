#include "engine/core/plist.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/core/file_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Deeper documents are refused rather than risking the stack on hostile input.
constexpr int kMaxDepth = 256;

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isAllSpace(std::string_view s) {
    return std::all_of(s.begin(), s.end(), isXmlSpace);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isXmlSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isXmlSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Converts one parsed document into a Value, remembering the first error.
class Reader {
public:
    Reader(std::string_view xml, std::string_view source) : xml_(xml), source_(source) {}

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
    static bool isKnown(std::string_view name) {
        return name == "dict" || name == "array" || name == "string" || name == "integer" || name == "real" ||
               name == "true" || name == "false" || name == "date" || name == "data";
    }

    static std::string childPath(const std::string& parent, std::string_view key) {
        return parent.empty() ? std::string(key) : parent + "/" + std::string(key);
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

    bool fail(const pugi::xml_node& node, const std::string& path, const std::string& what) {
        if (error_.empty()) {
            error_ = where(node, path) + what;
        }
        return false;
    }

    // The element's text: its PCDATA and CDATA pieces joined; a child element is an error.
    bool textOf(const pugi::xml_node& node, const std::string& path, std::string& out) {
        out.clear();
        for (pugi::xml_node child : node.children()) {
            if (isText(child)) {
                out += child.value();
            } else if (child.type() == pugi::node_element) {
                return fail(child, path,
                            "element <" + std::string(child.name()) + "> inside <" + node.name() + ">");
            }
        }
        return true;
    }

    bool readDict(const pugi::xml_node& node, Value& out, const std::string& path, int depth) {
        ValueMap map;
        pugi::xml_node child = node.first_child();
        auto skipSpace = [&](pugi::xml_node n) -> pugi::xml_node {
            while (n && (n.type() != pugi::node_element)) {
                if (isText(n) && !isAllSpace(n.value())) {
                    return n;
                }
                n = n.next_sibling();
            }
            return n;
        };
        for (child = skipSpace(child); child; child = skipSpace(child.next_sibling())) {
            if (isText(child)) {
                return fail(child, path, "text outside a <key> in <dict>");
            }
            if (std::strcmp(child.name(), "key") != 0) {
                return fail(child, path,
                            "expected <key> in <dict>, found <" + std::string(child.name()) + ">");
            }
            std::string key;
            if (!textOf(child, path, key)) {
                return false;
            }
            const std::string keyPath = childPath(path, key);
            const pugi::xml_node valueNode = skipSpace(child.next_sibling());
            if (!valueNode || isText(valueNode) || std::strcmp(valueNode.name(), "key") == 0) {
                return fail(child, keyPath, "key '" + key + "' has no value");
            }
            child = valueNode;
            if (!isKnown(valueNode.name())) {
                log::print("plist: {}unknown element <{}> for key '{}' skipped", where(valueNode, path),
                           valueNode.name(), key);
                continue;
            }
            Value value;
            if (!readValue(valueNode, value, keyPath, depth + 1)) {
                return false;
            }
            if (map.find(key) != map.end()) {
                log::print("plist: {}key '{}' appears twice; the later value is kept", where(child, path),
                           key);
            }
            map.insert_or_assign(std::move(key), std::move(value));
        }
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
        std::string_view s = trimmed(text);
        if (s.size() > 1 && s.front() == '+') {
            s.remove_prefix(1);
        }
        std::int64_t v = 0;
        const char* end = s.data() + s.size();
        auto [ptr, ec] = std::from_chars(s.data(), end, v);
        if (s.empty() || ptr != end || ec == std::errc::invalid_argument) {
            return fail(node, path, "<integer> '" + text + "' is not an integer");
        }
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
            const bool tiny =
                s.find("e-") != std::string_view::npos || s.find("E-") != std::string_view::npos;
            const double inf = std::numeric_limits<double>::infinity();
            v = tiny ? 0.0 : (s.front() == '-' ? -inf : inf);
        }
        out = Value(v);
        return true;
    }

    bool readValue(const pugi::xml_node& node, Value& out, const std::string& path, int depth) {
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
        if (name == "true" || name == "false") {
            out = Value(name == "true");
            return true;
        }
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
        if (name == "key") {
            return fail(node, path, "<key> outside a <dict>");
        }
        return fail(node, path, "unknown element <" + std::string(name) + ">");
    }

    std::string_view xml_;
    std::string_view source_;
    std::string error_;
};

int lineAtOffset(std::string_view xml, std::ptrdiff_t offset) {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(xml.size()));
    return 1 + static_cast<int>(std::count(xml.begin(), xml.begin() + offset, '\n'));
}

PlistReadResult failure(std::string error) {
    log::print("plist: {}", error);
    PlistReadResult result;
    result.error = std::move(error);
    return result;
}

void writeValue(pugi::xml_node parent, const Value& value) {
    switch (value.type()) {
        case Value::Type::Null:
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
            const std::string text = value.asString();
            if (!text.empty()) {
                node.text().set(text.c_str());
            }
            break;
        }
        case Value::Type::Vector: {
            pugi::xml_node node = parent.append_child("array");
            for (const Value& element : value.asVector()) {
                writeValue(node, element);
            }
            break;
        }
        case Value::Type::Map: {
            pugi::xml_node node = parent.append_child("dict");
            for (const auto& [key, element] : value.asMap()) {
                if (element.isNull()) {
                    continue;
                }
                pugi::xml_node keyNode = node.append_child("key");
                if (!key.empty()) {
                    keyNode.text().set(key.c_str());
                }
                writeValue(node, element);
            }
            break;
        }
    }
}

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override {
        // The writer never emits a CR itself, so every CR is string content; as a
        // raw byte a reader would turn it into LF, so write it as a reference.
        std::string_view rest(static_cast<const char*>(data), size);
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
    pugi::xml_document doc;
    // parse_ws_pcdata_single keeps a string that is only spaces ("<string>  </string>").
    const pugi::xml_parse_result parsed = doc.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    if (parsed.status == pugi::status_no_document_element) {
        return failure(std::string(sourceName) + ": no root element (empty document)");
    }
    if (!parsed) {
        return failure(fmt::format("{}:{}: XML error: {}", sourceName, lineAtOffset(xml, parsed.offset),
                                   parsed.description()));
    }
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
        const int error = errno;
        return failure(path + ": cannot read the file: " + std::strerror(error));
    }
    return parsePlist(content, path);
}

std::string toPlistXml(const Value& root) {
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
    writeValue(plist, root.isNull() ? Value(ValueMap{}) : root);

    std::string out;
    StringWriter writer(out);
    doc.save(writer, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out;
}

}  // namespace engine
