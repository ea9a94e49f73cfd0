/*
 * Builds each counter's prefixed store key in one place, so reads, writes and additions of the
 * same id meet at the same entry.
 */
#include "game/app/counter_store.h"

#include "engine/store/settings_store.h"

namespace glowup {

std::string CounterStore::keyFor(std::string_view id) {
    std::string key(kKeyPrefix);
    key += id;
    return key;
}

int CounterStore::getItemCount(std::string_view id) const {
    return store_.getInt(keyFor(id), 0);
}

void CounterStore::setItemCount(std::string_view id, int value) {
    store_.setInt(keyFor(id), value);
    store_.flush();
}

void CounterStore::addItemCount(std::string_view id, int delta) {
    // A delta may be negative: with 30 stored, -10 writes 20.
    setItemCount(id, getItemCount(id) + delta);
}

}  // namespace glowup
