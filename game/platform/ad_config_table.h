#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glowup {

class Json11Value;

// The ad service's configuration as the game keeps it: for each ad type
// ("1" to "5") its entries in the service's order, each a network id and a
// frequency; the release status; the iOS release flag. Filled from an answer,
// asked by the scenes. Queries never insert. Main thread only.
class AdConfigTable {
public:
    // What a query answers for a type, an entry or a release status it does
    // not hold.
    static constexpr int kAbsent = -99;

    struct Entry {
        int adNetworkId = 0;
        int frequency = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Stores an answer: each of the types "1" to "5" whose member is present
    // and not null replaces that type (a type the answer leaves out keeps its
    // earlier entries); then "release_status" (a string of digits) and
    // "is_ios_release" (a boolean) when present and not null.
    void setJsonData(const Json11Value& response);
    // Replaces the entries of `type` with those of the answer's member `type`:
    // elements 0, 1, 2, ... up to the first absent or null one, each read for
    // its "ad_network_id" and "frequency" strings (the integer at the start of
    // the string; 0 for a number, a missing member or no digits).
    void setValue(std::string_view type, const Json11Value& response);

    // The entry's network id or frequency; kAbsent when the type or the index
    // is not held (a negative index never is).
    int getAdNetwork(std::string_view type, int index) const;
    int getFrequency(std::string_view type, int index) const;
    // The number of entries of the type; 0 when it is not held.
    int getAdTypeCount(std::string_view type) const;
    // kAbsent until an answer gave one.
    int getReleaseStatus() const;
    // false until an answer said otherwise.
    bool isIosRelease() const { return isIosRelease_; }

    // Back to the empty table of a fresh start.
    void clear();

private:
    const Entry* find(std::string_view type, int index) const;

    std::map<std::string, std::vector<Entry>, std::less<>> types_;
    std::optional<int> releaseStatus_;
    bool isIosRelease_ = false;
};

}  // namespace glowup
