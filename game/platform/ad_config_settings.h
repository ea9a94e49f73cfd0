#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class FileSystem;
}

namespace glowup {

// Where the ad configuration service is and how the game signs in to it.
// These are settings, never part of the program: they come from the asset
// file kFile, and each may be overridden by an environment variable (a
// desktop or CI run keeps its real credentials out of files). The password is
// never logged, nor is anything derived from it.
struct AdServiceSettings {
    static constexpr const char* kFile = "config/pinwheel.plist";
    // The file's keys, and the environment variables that override them.
    static constexpr const char* kBaseUrlKey = "base_url";
    static constexpr const char* kUserKey = "user";
    static constexpr const char* kPasswordKey = "password";
    static constexpr const char* kBaseUrlVariable = "GLOWUP_PINWHEEL_BASE_URL";
    static constexpr const char* kUserVariable = "GLOWUP_PINWHEEL_USER";
    static constexpr const char* kPasswordVariable = "GLOWUP_PINWHEEL_PASSWORD";
    // The service hands out 8-character passwords; another length is logged
    // as a likely typing mistake, and still sent.
    static constexpr std::size_t kPasswordLength = 8;

    // Scheme and host, and a port when needed: "https://ads.example.net".
    // Empty when not configured; the request then fails at once.
    std::string baseUrl;
    // Basic-auth credentials; no Authorization header when the user is empty.
    std::string user;
    std::string password;
    int connectTimeoutMs = 10000;
    int totalTimeoutMs = 20000;

    bool hasCredentials() const { return !user.empty(); }
};

// Reads one environment variable; nullopt when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
std::optional<std::string> processEnvironment(const char* name);

// The settings from kFile (through the search paths of `files`) with the
// environment's overrides. A missing file, a key that is not a string and a
// base URL that is not "http(s)://host[:port]" each give one log line naming
// the file and the key (never the value) and leave that value empty.
AdServiceSettings loadAdServiceSettings(const engine::FileSystem& files,
                                        const EnvironmentLookup& environment = processEnvironment);

// Whether `url` is a scheme ("https", or "http" for a loopback host:
// 127.x.x.x, [::1], localhost; lower case) and a host with an optional port,
// and nothing else (an optional trailing '/' is allowed): no user info, path,
// query, fragment, space or control character.
bool isServiceBaseUrl(std::string_view url);

}  // namespace glowup
