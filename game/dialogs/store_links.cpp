/*
 * Checks addresses taken from the configuration before they are opened. One function builds the
 * store page from a package name, the other accepts or refuses a complete web address; both log a
 * refusal themselves, so callers can simply stop.
 */
#include "game/dialogs/store_links.h"

#include "engine/core/log.h"
#include "engine/core/value.h"

#include <algorithm>
#include <string_view>

namespace glowup::store_links {
namespace {

bool isPackageLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

}  // namespace

std::string appDetailsUrl(const engine::Value& settings) {
    const engine::Value& name = settings["app"]["PACKAGE_NAME"];
    const std::string package = name.isString() ? name.asString() : std::string();
    // all_of is true for an empty range, so the empty name needs its own test.
    if (package.empty() || !std::all_of(package.begin(), package.end(), isPackageLetter)) {
        engine::log::line(
            "settings.plist: key \"app\" / \"PACKAGE_NAME\": expected the game's package name (letters, "
            "digits, "
            "'.', '_'); the store page is not opened");
        return {};
    }
    return kAppDetailsPrefix + package;
}

bool isOpenableUrl(const std::string& url, const std::string& where) {
    const std::string_view text(url);
    const bool web = text.starts_with("https://") || text.starts_with("http://");
    // The cast keeps UTF-8 bytes from 0x80 up from turning negative where char is signed, which
    // would make them count as control characters.
    const bool clean = std::none_of(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; });
    if (!web || !clean || text.find("://") + 3 == text.size()) {
        engine::log::print("settings.plist: {}: expected an http or https address; it is not opened", where);
        return false;
    }
    return true;
}

}  // namespace glowup::store_links
