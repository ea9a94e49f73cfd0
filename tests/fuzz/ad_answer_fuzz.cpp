// The ad service's answer on any bytes: read by the json11 rules, then stored
// into an ad configuration table and asked the way the scenes ask it.

#include "fuzz_support.h"
#include "game/platform/ad_config_table.h"
#include "game/platform/json11_rules.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const glowup::Json11Value json = glowup::Json11Value::parse(fuzzsupport::text(data, size), &error);
    if (!error.empty() && !json.isNull()) {
        __builtin_trap();  // a text that could not be read is a null document
    }
    (void)json["status"].intValue();
    (void)json["status"].stringValue();
    glowup::AdConfigTable table;
    table.setJsonData(json);
    for (const char* type : {"1", "2", "3", "4", "5"}) {
        const int count = table.getAdTypeCount(type);
        for (int index = 0; index < count; ++index) {
            (void)table.getAdNetwork(type, index);
            (void)table.getFrequency(type, index);
        }
        // Past either end of the entries a query answers "absent".
        for (const int index : {-1, count}) {
            if (table.getAdNetwork(type, index) != glowup::AdConfigTable::kAbsent ||
                table.getFrequency(type, index) != glowup::AdConfigTable::kAbsent) {
                __builtin_trap();
            }
        }
    }
    (void)table.getReleaseStatus();
    (void)table.isIosRelease();
    return 0;
}
