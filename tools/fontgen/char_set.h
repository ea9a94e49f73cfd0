#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {
class Value;
}

// Which characters each bitmap font must hold: the letters of the game's data
// plus fixed base sets, so text typed by players and numbers formatted at run
// time still find their glyphs.
namespace fontgen {

using CodePoints = std::set<char32_t>;

// Adds every printable code point of a UTF-8 text (control characters and
// line breaks are left out). Returns false when the text is not valid UTF-8;
// the valid part is still added.
bool addUtf8(std::string_view utf8, CodePoints& out);

// Adds the letters of every string in a value tree, map keys included.
// `where` names the source in the log line of a string that is not UTF-8.
void addStrings(const engine::Value& value, std::string_view where, CodePoints& out);

// Printable ASCII, the ideographic space, Japanese punctuation, hiragana,
// katakana, full-width forms and the symbols the game's texts like to use.
CodePoints baseSet();

// What counters and payouts are drawn with: digits, separators, signs.
CodePoints numberSet();

// The letters of every string in OUTDIR/settings.plist; `help` receives those
// under its "help" key (the help dialog's answers) as well. False, with a
// warning line, when the file is missing or unreadable.
bool collectSettings(const std::string& outDir, CodePoints& all, CodePoints& help);

// The letters of every string of the layouts OUTDIR/panels/**/*.json (texts,
// placeholders; names and picture names are ASCII anyway). Returns how many
// layouts were read.
int collectLayouts(const std::string& outDir, CodePoints& out);

// "U+3042 あ" for log lines.
std::string describe(char32_t code);

}  // namespace fontgen
