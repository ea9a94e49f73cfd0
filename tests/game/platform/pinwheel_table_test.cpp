#include "game/platform/ad_config_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/platform/json11_rules.h"

namespace {

using glowup::AdConfigTable;
using glowup::Json11Value;
constexpr int kAbsent = AdConfigTable::kAbsent;

Json11Value json(const std::string& text) {
    const Json11Value doc = Json11Value::parse(text);
    EXPECT_FALSE(doc.isNull()) << text;
    return doc;
}

// Every entry of a type, as (network, frequency) pairs read through the queries.
std::vector<AdConfigTable::Entry> entries(const AdConfigTable& table, const char* type) {
    std::vector<AdConfigTable::Entry> out;
    for (int i = 0; i < table.getAdTypeCount(type); ++i) {
        out.push_back({table.getAdNetwork(type, i), table.getFrequency(type, i)});
    }
    return out;
}

TEST(PinwheelTableTest, OneEntryOfATypeIsCountedAndAnsweredAndTheNextIsAbsent) {
    AdConfigTable table;
    table.setJsonData(json(R"({"3": [{"ad_network_id": "1", "frequency": "30"}]})"));
    EXPECT_EQ(table.getAdTypeCount("3"), 1);
    EXPECT_EQ(table.getAdNetwork("3", 0), 1);
    EXPECT_EQ(table.getFrequency("3", 0), 30);
    EXPECT_EQ(table.getFrequency("3", 1), kAbsent);
    EXPECT_EQ(table.getAdNetwork("3", 1), kAbsent);
}

TEST(PinwheelTableTest, EachShapeOfATypesListGivesItsEntries) {
    struct Case {
        const char* name;
        const char* list;  // the member "5" of the answer
        std::vector<AdConfigTable::Entry> entries;
    };
    const Case cases[] = {
        {"strings of digits",
         R"([{"ad_network_id": "7", "frequency": "25"}, {"ad_network_id": "9", "frequency": "80"}])",
         {{7, 25}, {9, 80}}},
        {"numbers instead of strings", R"([{"ad_network_id": 7, "frequency": 25}])", {{0, 0}}},
        {"no digits", R"([{"ad_network_id": "admob", "frequency": "often"}])", {{0, 0}}},
        {"digits then text", R"([{"ad_network_id": "7a", "frequency": " 25%"}])", {{7, 25}}},
        {"booleans", R"([{"ad_network_id": true, "frequency": false}])", {{0, 0}}},
        {"missing members", R"([{}])", {{0, 0}}},
        {"an element that is not an object", R"([5, "x"])", {{0, 0}, {0, 0}}},
        {"a null element ends the list", R"([{"frequency": "10"}, null, {"frequency": "20"}])", {{0, 10}}},
        {"an empty list", R"([])", {}},
        {"an object instead of a list", R"({"0": {"frequency": "10"}})", {}},
        {"a string instead of a list", R"("10")", {}},
    };
    for (const Case& c : cases) {
        AdConfigTable table;
        table.setJsonData(json(std::string(R"({"5": )") + c.list + "}"));
        EXPECT_EQ(entries(table, "5"), c.entries) << c.name;
    }
}

TEST(PinwheelTableTest, ATypeLeftOutKeepsItsEntriesAndAGivenOneIsReplacedWhole) {
    AdConfigTable table;
    table.setJsonData(json(R"({"1": [{"frequency": "10"}],
                               "5": [{"frequency": "1"}, {"frequency": "2"}, {"frequency": "3"}]})"));
    table.setJsonData(json(R"({"1": null, "5": [{"frequency": "9"}]})"));
    EXPECT_EQ(entries(table, "1"), (std::vector<AdConfigTable::Entry>{{0, 10}})) << "null is left out";
    EXPECT_EQ(entries(table, "5"), (std::vector<AdConfigTable::Entry>{{0, 9}}));
    EXPECT_EQ(table.getFrequency("5", 2), kAbsent);
}

TEST(PinwheelTableTest, OnlyTheFiveAdTypesAreStored) {
    AdConfigTable table;
    table.setJsonData(
        json(R"({"0": [{"frequency": "1"}], "6": [{"frequency": "1"}], "05": [{"frequency": "1"}],
                               "5": [{"frequency": "1"}]})"));
    for (const char* type : {"0", "6", "05", ""}) {
        EXPECT_EQ(table.getAdTypeCount(type), 0) << type;
        EXPECT_EQ(table.getFrequency(type, 0), kAbsent) << type;
    }
    EXPECT_EQ(table.getFrequency("5", -1), kAbsent);
    EXPECT_EQ(table.getFrequency("5", 0), 1);
}

TEST(PinwheelTableTest, ReleaseStatusAndTheIosFlagAreReadWhenPresent) {
    struct Case {
        const char* name;
        const char* answer;
        int releaseStatus;
        bool iosRelease;
    };
    // Each answer follows a first one that set release status 3 and the flag.
    const Case cases[] = {
        {"both given", R"({"release_status": "12", "is_ios_release": false})", 12, false},
        {"digits then text", R"({"release_status": "4 beta"})", 4, true},
        {"a number where a string belongs", R"({"release_status": 5})", 0, true},
        {"a string where a boolean belongs", R"({"is_ios_release": "false"})", 3, false},
        {"null is left out", R"({"release_status": null, "is_ios_release": null})", 3, true},
        {"neither given", R"({})", 3, true},
    };
    for (const Case& c : cases) {
        AdConfigTable table;
        table.setJsonData(json(R"({"release_status": "3", "is_ios_release": true})"));
        table.setJsonData(json(c.answer));
        EXPECT_EQ(table.getReleaseStatus(), c.releaseStatus) << c.name;
        EXPECT_EQ(table.isIosRelease(), c.iosRelease) << c.name;
    }
}

TEST(PinwheelTableTest, AFreshTableAnswersAbsentAndClearGoesBackToIt) {
    AdConfigTable table;
    table.setJsonData(json(R"({"5": [{"ad_network_id": "1", "frequency": "50"}], "release_status": "1",
                               "is_ios_release": true})"));
    table.clear();
    EXPECT_EQ(table.getAdTypeCount("5"), 0);
    EXPECT_EQ(table.getFrequency("5", 0), kAbsent);
    EXPECT_EQ(table.getAdNetwork("5", 0), kAbsent);
    EXPECT_EQ(table.getReleaseStatus(), kAbsent);
    EXPECT_FALSE(table.isIosRelease());
}

}  // namespace
