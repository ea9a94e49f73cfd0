#include "game/autoplay/log_fault.h"

#include "game/platform/ad_config_settings.h"

#include <string>

namespace glowup::autoplay {
namespace {

// The words the game's fault lines are made of: what was expected, what is
// missing or was not found, what could not be done and the fallback taken
// instead ("left out", "ignored", "nowhere", ...).
constexpr std::string_view kFaultWords[] = {
    "expected",  "missing", "not found",  "cannot",      "did not",  "does not", "do not",    "failed",
    "failure",   "damaged", "unusable",   "refused",     "refusing", "aborted",  "not valid", "unknown",
    "should be", "ignored", "ignoring",   "left out",    "skipped",  "dropped",  "nowhere",   "not visible",
    "has no",    "no such", "threw",      "too long",    "clamped",  "is gone",  "already",   "is not a",
    "not known", "error",   "nothing to", "nothing was", "empty",    "need",     "read as",   "twice",
};

// A lookup that found nothing ("ArmatureCache: no armature named ...",
// "scene router: no screen for scene id 3; staying"), or a fallback that
// leaves something undone ("...; no heart is spent").
constexpr std::string_view kNothingMarkers[] = {": no ", "; no "};

// The lines of a run without an ad service configured, as the settings, the
// client and the HTTP layer word them. Each is matched whole, so the same
// client failing against a configured service is still a fault.
bool isUnconfiguredAdService(std::string_view line) {
    static const std::string kNoBaseUrl =
        std::string(AdServiceSettings::kFile) + ": no key \"" + AdServiceSettings::kBaseUrlKey + "\", and " +
        AdServiceSettings::kBaseUrlVariable + " is unset: the ad configuration will not be requested";
    constexpr std::string_view kExact[] = {
        "Pinwheel load failure (no service address in the settings)",
        // The client sends its request with no address at all.
        "http: GET refused: malformed url",
        // 601: the transfer failed, here because it never started.
        "ad configuration: 601",
    };
    if (line == kNoBaseUrl) {
        return true;
    }
    for (std::string_view exact : kExact) {
        if (line == exact) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool reportsFault(std::string_view line) {
    if (isUnconfiguredAdService(line)) {
        return false;
    }
    for (std::string_view marker : kNothingMarkers) {
        if (line.find(marker) != std::string_view::npos) {
            return true;
        }
    }
    for (std::string_view word : kFaultWords) {
        if (line.find(word) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace glowup::autoplay
