/*
 * Picks the message due about the saved progress: recorded damage comes first and is remembered in
 * the store, failing saves come second and are remembered in memory only.
 */
#include "game/app/store_notices.h"

#include "engine/core/log.h"
#include "engine/store/settings_store.h"
#include "game/app/store_keys.h"

namespace glowup {

void StoreNotices::noteLaunch() {
    if (store_.keptDamagedFiles().empty()) {
        return;
    }
    engine::log::print(
        "store notice: the saved progress could not be read; {} damaged file(s) kept, the player "
        "will be told",
        store_.keptDamagedFiles().size());
    store_.setBool(keys::kStoreDamageNotice, true);
}

const char* StoreNotices::takeDue() {
    if (store_.getBool(keys::kStoreDamageNotice, false)) {
        store_.remove(keys::kStoreDamageNotice);
        store_.flush();
        return kDamagedText;
    }
    // Compared by run number, so one run of failures is told once and a later run is told again.
    if (store_.saveFailing() && store_.saveFailureRuns() != toldFailureRun_) {
        toldFailureRun_ = store_.saveFailureRuns();
        return kSaveFailedText;
    }
    return nullptr;
}

}  // namespace glowup
