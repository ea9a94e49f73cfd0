#pragma once

#include "game/platform/ad_config_table.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class HttpClient;
}

namespace glowup {

class Host;
class Json11Value;
struct AdServiceSettings;

// The client of the ad mediation service: asked once at launch for this
// installation's ad configuration, it keeps the answer in one process-wide
// AdConfigTable that the scenes ask for their video offer rates (ad type "5":
// entry 0 on coming home from an outing, 1 after the no-hearts message, 2 for
// the home scene's video button). Until an answer is stored every query
// answers AdConfigTable::kAbsent (-99), or 0 for a count; a rate of 0 means
// "use the situation's default", which is each caller's rule, not this
// table's. Main thread only: the answer is handled on the main thread too.
class Pinwheel {
public:
    // Receives the service's result code, or one of the two made here.
    using Callback = std::function<void(int result)>;

    // The body is not JSON, or has no "status".
    static constexpr int kParseFailed = 600;
    // The transfer failed: no answer, a timeout, an HTTP status other than 2xx,
    // or no service address in the settings.
    static constexpr int kLoadFailed = 601;
    static constexpr int kPlatformId = 2;
    static constexpr const char* kPath = "/pinwheel/Applications/getInfo";

    Pinwheel() = delete;

    // Asks the service through `http` and returns at once. `callback` then
    // receives the result code once, on the main thread, never from inside
    // this call; the table is filled first when the answer is one to keep
    // (codes 200, 201 and 403). The ids from `host` are sent URL-encoded, with
    // the settings' basic-auth credentials. When `requester` is given and has
    // expired by the time the answer arrives, the answer is logged and dropped:
    // the table stays as it was and nothing is called. Nothing is called either
    // when `http` is destroyed before the answer.
    static void loadPinwheel(engine::HttpClient& http, Host& host, const AdServiceSettings& settings,
                             Callback callback, std::weak_ptr<const void> requester = {});

    // The request's URL: `baseUrl`, kPath, and the query with its values
    // URL-encoded (everything but letters, digits and "-._~" as %XX).
    static std::string requestUrl(std::string_view baseUrl, std::string_view uniqueId,
                                  std::string_view versionNo);
    // A query value with every byte outside letters, digits and "-._~" as %XX.
    static std::string encodeQueryValue(std::string_view value);

    // The host's version text and installation id; empty when it has none.
    static std::string getVersionNo(Host& host);
    static std::string getUniqueId(Host& host);

    // Store an answer into the process-wide table (see AdConfigTable).
    static void setJsonData(const Json11Value& json);
    static void setValue(std::string_view key, const Json11Value& json);

    static int getAdNetwork(std::string_view type, int index) { return table().getAdNetwork(type, index); }
    static int getFrequency(std::string_view type, int index) { return table().getFrequency(type, index); }
    static int getAdTypeCount(std::string_view type) { return table().getAdTypeCount(type); }
    static int getReleaseStatus() { return table().getReleaseStatus(); }
    static bool isIosRelease() { return table().isIosRelease(); }

    // The process-wide table.
    static const AdConfigTable& table() { return mutableTable(); }
    // Empties it, for a fresh run of the game inside one process (the test
    // harness boots many).
    static void reset() { mutableTable().clear(); }

private:
    static AdConfigTable& mutableTable();
};

}  // namespace glowup
