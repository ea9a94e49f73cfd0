#pragma once

#include <cstdint>

namespace engine {
class SettingsStore;
}

namespace glowup {

// What the player must hear about the saved progress, each once: that it
// could not be read at launch (the store and its backup were both damaged
// and were kept aside), and that it cannot be saved (a run of failing
// flushes). The messages are texts of the configuration's "dialog" section;
// the screens that can show a message ask takeDue(). Main thread only.
class StoreNotices {
public:
    // Text keys in "dialog".
    static constexpr const char* kDamagedText = "store_damaged";
    static constexpr const char* kSaveFailedText = "save_failed";

    // `store` must outlive this object.
    explicit StoreNotices(engine::SettingsStore& store) : store_(store) {}

    // At launch, after the store was opened and before anything is saved:
    // a damage open() found is recorded in the fresh store, so the message is
    // still due when the game quits before it could be shown, and is shown
    // once per damage, not at every launch.
    void noteLaunch();

    // The text key of the message due now, or null; a message returned is
    // counted as told.
    const char* takeDue();

private:
    engine::SettingsStore& store_;
    // The store's run of failing flushes the player was last told about.
    std::uint64_t toldFailureRun_ = 0;
};

}  // namespace glowup
