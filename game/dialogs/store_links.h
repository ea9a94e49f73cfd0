#pragma once

#include <string>

namespace engine {
class Value;
}

namespace glowup::store_links {

// The store's app-details page: this prefix, then the package name.
inline constexpr const char* kAppDetailsPrefix = "https://play.google.com/store/apps/details?id=";

// The game's store page, from "app" / "PACKAGE_NAME" of the configuration.
// "" (logged) when the name is missing or holds anything but letters, digits,
// '.' and '_', so the configuration can only ever name a package.
std::string appDetailsUrl(const engine::Value& settings);

// A web address from the configuration (the other-apps banners) that may be
// opened: http or https, no spaces or control characters. `where` names the
// key for the log line of a refused address.
bool isOpenableUrl(const std::string& url, const std::string& where);

}  // namespace glowup::store_links
