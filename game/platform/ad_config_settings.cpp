/*
 * Gathers the ad service's address and credentials from the environment and a property list, and
 * decides whether the address may be used. loadAdServiceSettings parses the file first, then reads
 * each setting through one helper that prefers the environment variable over the file's key. The
 * base URL is kept only if isServiceBaseUrl accepts it; user and password are taken as they are.
 * Problems are logged by source, and two flags keep a problem already logged from being reported
 * again as a missing base URL.
 */
#include "game/platform/ad_config_settings.h"

#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/core/plist.h"
#include "engine/core/value.h"

#include <cstdlib>

namespace glowup {
namespace {

// An address in 127.x.x.x must consist of digits and exactly three dots. That keeps out a DNS name
// that merely begins like one: "127.0.0.1.example.com" fails at its first letter.
bool isLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") {
        return true;
    }
    if (!host.starts_with("127.")) {
        return false;
    }
    int dots = 0;
    for (const char c : host) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 3;
}

bool isHostLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// One setting with where it came from, for the log lines.
struct Setting {
    std::optional<std::string> value;
    std::string source;
    // A line about it was logged already.
    bool reported = false;
};

}  // namespace

std::optional<std::string> processEnvironment(const char* name) {
    // The text getenv points to may change when the environment does, so it is copied at once.
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

bool isServiceBaseUrl(std::string_view url) {
    std::string_view rest;
    bool plain = false;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else if (url.starts_with("http://")) {
        rest = url.substr(7);
        plain = true;
    } else {
        return false;
    }
    if (rest.ends_with('/')) {
        rest.remove_suffix(1);
    }
    std::size_t colon = 0;
    std::string_view host;
    // The bracketed address contains colons itself, so it is handled before the search for the
    // port's colon. In "[::1]:8080" the host is the first five characters and the colon is at
    // index 5.
    if (rest.starts_with("[::1]")) {
        host = rest.substr(0, 5);
        colon = rest.size() > 5 ? 5 : std::string_view::npos;
        if (colon != std::string_view::npos && rest[colon] != ':') {
            return false;
        }
    } else {
        // Without a port, colon is npos and the host is all of rest. User info does not get
        // through: in "user:pw@host" everything after the colon counts as the port and fails the
        // checks below, and without a colon the '@' is no host letter.
        colon = rest.find(':');
        host = rest.substr(0, colon);
        if (host.empty() || host.front() == '.' || host.front() == '-') {
            return false;
        }
        for (const char c : host) {
            if (!isHostLetter(c)) {
                return false;
            }
        }
    }
    // The credentials go with every request: in the clear only to this
    // machine (a local test server), never across a network.
    if (plain && !isLoopbackHost(host)) {
        return false;
    }
    if (colon == std::string_view::npos) {
        return true;
    }
    const std::string_view port = rest.substr(colon + 1);
    // Port numbers end at 65535, so more than five digits cannot be one.
    if (port.empty() || port.size() > 5) {
        return false;
    }
    for (const char c : port) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

AdServiceSettings loadAdServiceSettings(const engine::FileSystem& files,
                                        const EnvironmentLookup& environment) {
    const std::string file = AdServiceSettings::kFile;
    // Stays null when the file is missing or unusable; the reads below still run, so the
    // environment alone can supply the settings.
    engine::Value root;
    // A file that is there but unusable is logged here, and not again as a missing key.
    bool fileReported = false;
    const std::optional<std::string> text = files.readFile(file);
    if (text) {
        engine::PlistReadResult plist = engine::parsePlist(*text, file);
        if (plist.ok && plist.value.isMap()) {
            root = std::move(plist.value);
        } else {
            if (plist.ok) {
                engine::log::print("{}: expected a dict at the top; the ad service settings are left empty",
                                   file);
            }
            // Otherwise parsePlist has logged what is wrong.
            fileReported = true;
        }
    }

    auto read = [&](const char* key, const char* variable) {
        Setting setting;
        if (environment) {
            // A variable that is set but empty counts as unset, and the file's key is used
            // instead.
            if (std::optional<std::string> value = environment(variable); value && !value->empty()) {
                setting.value = std::move(value);
                setting.source = variable;
                return setting;
            }
        }
        setting.source = file + ": key \"" + key + "\"";
        const engine::Value& value = root[key];
        if (value.isString()) {
            setting.value = value.asString();
        } else if (!value.isNull()) {
            engine::log::print("{}: expected a string; left empty", setting.source);
            setting.reported = true;
        }
        return setting;
    };

    AdServiceSettings settings;
    const Setting baseUrl = read(AdServiceSettings::kBaseUrlKey, AdServiceSettings::kBaseUrlVariable);
    const Setting user = read(AdServiceSettings::kUserKey, AdServiceSettings::kUserVariable);
    const Setting password = read(AdServiceSettings::kPasswordKey, AdServiceSettings::kPasswordVariable);

    if (!baseUrl.value || baseUrl.value->empty()) {
        // Skipped when the wrong type or the unusable file was logged before, so that one mistake
        // gives one line.
        if (!baseUrl.reported && !fileReported) {
            engine::log::print("{}{}, and {} is unset: the ad configuration will not be requested", file,
                               text ? ": no key \"base_url\"" : " not found",
                               AdServiceSettings::kBaseUrlVariable);
        }
    } else if (!isServiceBaseUrl(*baseUrl.value)) {
        // The value itself stays out of the log: a mistaken one may hold credentials.
        engine::log::print(
            "{}: expected \"https://host[:port]\" (or http:// to 127.0.0.1, [::1] or localhost) and nothing "
            "more; the ad configuration will not be requested",
            baseUrl.source);
    } else {
        settings.baseUrl = *baseUrl.value;
        if (settings.baseUrl.ends_with('/')) {
            settings.baseUrl.pop_back();
        }
    }
    settings.user = user.value.value_or("");
    settings.password = password.value.value_or("");
    // The length matters just when a user is set, since without one no credentials are sent. A
    // mismatch is logged with the source and the expected length, never the password.
    if (settings.hasCredentials() && settings.password.size() != AdServiceSettings::kPasswordLength) {
        engine::log::print("{}: expected {} characters", password.source, AdServiceSettings::kPasswordLength);
    }
    return settings;
}

}  // namespace glowup
