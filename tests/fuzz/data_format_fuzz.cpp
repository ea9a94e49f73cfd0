// The format of the dialogs' texts on any format string from the settings.
// The input's first line names the values the caller gives, in order ('s' a
// text, 'd' a number; other bytes are ignored); the rest is the format.

#include "fuzz_support.h"
#include "game/dialogs/data_format.h"

#include <utf8.h>

#include <string>
#include <vector>

namespace {

// A dialog's text is a line or two; a format that makes a megabyte of it is
// the fault of a width or precision from data, whatever the values.
constexpr std::size_t kMaxText = 1 << 20;
// The limit the share texts are cut to.
constexpr std::size_t kCutBytes = 140;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzzsupport::text(data, size);
    const std::size_t newline = input.find('\n');
    const std::string_view kinds = input.substr(0, newline);
    const std::string_view format =
        newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);

    std::vector<glowup::data_format::Arg> args;
    for (const char kind : kinds.substr(0, 8)) {
        if (kind == 's') {
            args.push_back(
                glowup::data_format::Arg::text(args.size() % 2 == 0 ? "ヒロイン" : "https://example.net/a"));
        } else if (kind == 'd') {
            args.push_back(glowup::data_format::Arg::number(args.size() % 2 == 0 ? -2147483649LL : 7));
        }
    }
    const std::optional<std::string> text = glowup::data_format::format("fuzz.json: text", format, args);
    if (!text) {
        return 0;
    }
    if (text->size() > kMaxText) {
        __builtin_trap();
    }
    const std::string cut = glowup::data_format::truncateUtf8(*text, kCutBytes);
    if (cut.size() > kCutBytes || text->compare(0, cut.size(), cut) != 0 ||
        !utf8::is_valid(cut.begin(), cut.end())) {
        __builtin_trap();  // a cut text is a valid beginning of the text, within the limit
    }
    return 0;
}
