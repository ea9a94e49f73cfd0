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
// log line; an unknown element as a dict value is logged and skipped. Text
// holding characters XML cannot hold (raw or as references such as "&#1;",
// from an older writer or a hand edit) loses them, with one log line naming
// the file and the key; the rest of the document reads as usual.
PlistReadResult parsePlist(std::string_view xml, std::string_view sourceName);

// Reads and parses a file; a file that cannot be read is an error like a
// malformed one.
PlistReadResult readPlistFile(const std::string& path);

// Writes a UTF-8 document with the standard header, tab-indented, keys in map
// order. Nulls are left out of dicts and written as <string/> in arrays; a
// null root is written as an empty dict. Strings and keys lose the characters
// XML 1.0 cannot hold, so every reader takes the file: control characters
// other than tab, LF and CR (NUL too), U+FFFE, U+FFFF and bytes that are not
// UTF-8 (a lone surrogate among them). Each string or key that lost some gives
// one log line naming `targetName` (the file, when known) and the key, never
// the text.
std::string toPlistXml(const Value& root, std::string_view targetName = {});

}  // namespace engine
