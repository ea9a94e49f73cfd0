#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace engine {

// Apple XML property lists <-> Value (the mapping is in docs/formats/plist.md).
// dict -> map, array -> vector, string/integer/real/true/false -> their kinds;
// <date> and <data> read as their text.

struct PlistReadResult {
    Value value;  // the root value; null when !ok
    bool ok = false;
    std::string error;  // names the source and what is wrong; empty when ok
};

// Parses a whole document. `sourceName` (usually the file's path) only names
// the input in errors and log lines. A malformed document gives ok=false and a
// log line; an unknown element as a dict value is logged and skipped.
PlistReadResult parsePlist(std::string_view xml, std::string_view sourceName);

// Reads and parses a file; a file that cannot be read is an error like a
// malformed one.
PlistReadResult readPlistFile(const std::string& path);

// Writes a UTF-8 document with the standard header, tab-indented, keys in map
// order. Nulls are left out of dicts and written as <string/> in arrays; a
// null root is written as an empty dict. Strings are cut at a NUL byte (XML
// cannot hold one).
std::string toPlistXml(const Value& root);

}  // namespace engine
