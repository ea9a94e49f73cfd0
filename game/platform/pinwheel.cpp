#include "game/platform/pinwheel.h"

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "game/platform/ad_config_settings.h"
#include "game/platform/host.h"
#include "game/platform/json11_rules.h"

#include <algorithm>
#include <utility>

namespace glowup {
namespace {

constexpr const char* kLoadFailureLine = "Pinwheel load failure";
constexpr const char* kLoadSuccessLine = "Pinwheel load success";
constexpr const char* kParseFailureLine = "Pinwheel:jsonのパースor取得に失敗しました";

// What the service's result codes mean to the game: whether the answer's
// lists are kept, and the line logged (none for a plain success without news
// or a code of no known meaning).
struct ResultCode {
    int code;
    bool stored;
    const char* line;
};
constexpr ResultCode kResultCodes[] = {
    {200, true, "Pinwheel:新規バージョンを追加しました"},
    {201, true, nullptr},
    {401, false, "Pinwheel:アプリが登録されていません"},
    {402, false, "Pinwheel:パラメーターが足りません"},
    {403, true, "Pinwheel:広告設定がありません"},
    {404, false, "Pinwheel:新規バージョンの保存に失敗しました"},
    {405, false, "Pinwheel:バージョンの保存に失敗しました"},
};

// True for a weak_ptr made from some shared_ptr, expired or not; false for a
// default-constructed one, which means "no requester to outlive".
bool isGiven(const std::weak_ptr<const void>& requester) {
    const std::weak_ptr<const void> none;
    return requester.owner_before(none) || none.owner_before(requester);
}

// The result code of a completed transfer; the table is filled when the
// code says so.
int readAnswer(const std::string& body) {
    const Json11Value json = Json11Value::parse(body);
    if (json.isNull()) {
        engine::log::print("{} (a body of {} bytes that is not JSON)", kParseFailureLine, body.size());
        return Pinwheel::kParseFailed;
    }
    const Json11Value status = json["status"];
    if (status.isNull()) {
        engine::log::print("{} (no \"status\")", kParseFailureLine);
        return Pinwheel::kParseFailed;
    }
    // A status that is not a number reads as 0, a code of no known meaning.
    const int code = status.intValue();
    const auto known = std::find_if(std::begin(kResultCodes), std::end(kResultCodes),
                                    [code](const ResultCode& c) { return c.code == code; });
    if (known == std::end(kResultCodes)) {
        return code;
    }
    if (known->line != nullptr) {
        engine::log::line(known->line);
    }
    if (known->stored) {
        Pinwheel::setJsonData(json);
        engine::log::print("Pinwheel stored the ad configuration: release_status {}, is_ios_release {}",
                           Pinwheel::getReleaseStatus(), Pinwheel::isIosRelease());
    }
    return code;
}

}  // namespace

AdConfigTable& Pinwheel::mutableTable() {
    static AdConfigTable table;
    return table;
}

std::string Pinwheel::encodeQueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string Pinwheel::requestUrl(std::string_view baseUrl, std::string_view uniqueId,
                                 std::string_view versionNo) {
    std::string url(baseUrl);
    url += kPath;
    url += "?unique_id=";
    url += encodeQueryValue(uniqueId);
    url += "&platform_id=";
    url += std::to_string(kPlatformId);
    url += "&version_no=";
    url += encodeQueryValue(versionNo);
    return url;
}

std::string Pinwheel::getVersionNo(Host& host) {
    return host.getVersionNo();
}

std::string Pinwheel::getUniqueId(Host& host) {
    return host.getUniqueId();
}

void Pinwheel::setJsonData(const Json11Value& json) {
    mutableTable().setJsonData(json);
}

void Pinwheel::setValue(std::string_view key, const Json11Value& json) {
    mutableTable().setValue(key, json);
}

void Pinwheel::loadPinwheel(engine::HttpClient& http, Host& host, const AdServiceSettings& settings,
                            Callback callback, std::weak_ptr<const void> requester) {
    const std::string versionNo = getVersionNo(host);
    engine::log::print("Pinwheel:VersionNo:{}", versionNo);

    engine::HttpRequest request;
    const bool configured = !settings.baseUrl.empty();
    // Without an address the client refuses the empty URL, so the failure
    // still arrives later on the main thread like any other answer.
    if (configured) {
        request.url = requestUrl(settings.baseUrl, getUniqueId(host), versionNo);
    }
    request.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    if (settings.hasCredentials()) {
        request.basicAuth = engine::HttpBasicAuth{settings.user, settings.password};
    }
    // The answer must come from the service itself: a redirect to another
    // server would have the game store that server's configuration.
    request.followRedirects = false;
    request.connectTimeoutMs = std::max(1, settings.connectTimeoutMs);
    request.totalTimeoutMs = std::max(1, settings.totalTimeoutMs);

    const bool guarded = isGiven(requester);
    http.get(std::move(request), [callback = std::move(callback), requester = std::move(requester), guarded,
                                  configured](const engine::HttpResponse& response) {
        if (guarded && requester.expired()) {
            engine::log::line(
                "Pinwheel answer dropped: its requester was gone; the ad configuration is unchanged");
            return;
        }
        if (!response.ok()) {
            if (!configured) {
                engine::log::print("{} (no service address in the settings)", kLoadFailureLine);
            } else if (!response.error.empty()) {
                engine::log::print("{} ({}, status {})", kLoadFailureLine, response.error, response.status);
            } else {
                engine::log::print("{} (HTTP {})", kLoadFailureLine, response.status);
            }
            if (callback) {
                callback(kLoadFailed);
            }
            return;
        }
        engine::log::print("Pinwheel answer from {}", response.finalUrl);
        const int result = readAnswer(response.body);
        if (callback) {
            callback(result);
        }
        // A body that did not parse is no success, whatever its HTTP status.
        if (result != kParseFailed) {
            engine::log::line(kLoadSuccessLine);
        }
    });
}

}  // namespace glowup
