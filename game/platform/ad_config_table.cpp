/*
 * Keeps the ad service's last known answers in memory and serves them to queries. setJsonData
 * picks the known ad types out of a response and lets setValue rebuild each one's list; the
 * release fields are updated separately. The getters go through lookups that leave the map
 * unchanged and fall back to fixed answers for what is not held.
 */
#include "game/platform/ad_config_table.h"

#include "game/platform/json11_rules.h"

#include <array>
#include <cstddef>

namespace glowup {
namespace {

// The ad types the service answers for, in the order they are stored.
constexpr std::array<std::string_view, 5> kAdTypes = {"1", "2", "3", "4", "5"};

}  // namespace

void AdConfigTable::setJsonData(const Json11Value& response) {
    for (const std::string_view type : kAdTypes) {
        if (!response[type].isNull()) {
            setValue(type, response);
        }
    }
    const Json11Value releaseStatus = response["release_status"];
    if (!releaseStatus.isNull()) {
        // A value that is present but has no leading digits is stored as 0, which a caller can
        // tell apart from kAbsent.
        releaseStatus_ = leadingInteger(releaseStatus.stringValue());
    }
    const Json11Value iosRelease = response["is_ios_release"];
    if (!iosRelease.isNull()) {
        isIosRelease_ = iosRelease.boolValue();
    }
}

void AdConfigTable::setValue(std::string_view type, const Json11Value& response) {
    const Json11Value list = response[type];
    std::vector<Entry> entries;
    // The loop has no upper bound and relies on an index past the end giving null. A null in the
    // middle ends it too: from [a, null, b] just a is kept.
    for (std::size_t i = 0;; ++i) {
        const Json11Value element = list[i];
        if (element.isNull()) {
            break;
        }
        entries.push_back({leadingInteger(element["ad_network_id"].stringValue()),
                           leadingInteger(element["frequency"].stringValue())});
    }
    // The finished list replaces the old one whole, so entries of two answers never mix. An empty
    // list is stored as well, and queries then answer as for a type not held.
    types_.insert_or_assign(std::string(type), std::move(entries));
}

const AdConfigTable::Entry* AdConfigTable::find(std::string_view type, int index) const {
    const auto it = types_.find(type);
    if (it == types_.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size()) {
        return nullptr;
    }
    // The pointer leads into types_ and holds until the type is replaced or the table is cleared;
    // the getters copy the number out at once.
    return &it->second[static_cast<std::size_t>(index)];
}

int AdConfigTable::getAdNetwork(std::string_view type, int index) const {
    const Entry* entry = find(type, index);
    return entry != nullptr ? entry->adNetworkId : kAbsent;
}

int AdConfigTable::getFrequency(std::string_view type, int index) const {
    const Entry* entry = find(type, index);
    return entry != nullptr ? entry->frequency : kAbsent;
}

int AdConfigTable::getAdTypeCount(std::string_view type) const {
    const auto it = types_.find(type);
    return it != types_.end() ? static_cast<int>(it->second.size()) : 0;
}

int AdConfigTable::getReleaseStatus() const {
    return releaseStatus_.value_or(kAbsent);
}

void AdConfigTable::clear() {
    types_.clear();
    releaseStatus_.reset();
    isIosRelease_ = false;
}

}  // namespace glowup
