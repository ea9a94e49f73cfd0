/*
 * Boils each look at the game down to one 64-bit hash and times how long that hash stays the same.
 * fingerprint feeds in the screen's class, the state and the store, minus the keys that move
 * without the player; note compares the result with the last one and restarts the count when they
 * differ. A key that changes by itself and is not left out would restart the count over and over,
 * and a dead end would go unnoticed.
 */
#include "game/autoplay/stuck_watch.h"

#include "engine/core/value.h"
#include "game/app/store_keys.h"
#include "game/autoplay/screen_view.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace glowup::autoplay {
namespace {

// The run-time state's field that counts the walkers the street has sent out.
constexpr std::string_view kWalkerNumbering = "passerbyTag";

// FNV-1a, 64 bits: a fingerprint, not a secret.
class Hash {
public:
    void addText(std::string_view bytes) {
        for (const char c : bytes) {
            // Where char is signed, a byte of 0x80 or more would be sign-extended and flip the
            // upper bits too; the cast keeps it to the low eight.
            value_ ^= static_cast<unsigned char>(c);
            value_ *= 0x100000001b3ULL;
        }
        // Keeps "ab" + "c" apart from "a" + "bc".
        value_ ^= 0xff;
        value_ *= 0x100000001b3ULL;
    }
    void addValue(const engine::Value& v) {
        // The type goes in first, so the number 1 and the text "1" hash differently.
        addText(typeName(v));
        switch (v.type()) {
            case engine::Value::Type::Null:
                break;
            case engine::Value::Type::Vector:
                for (std::size_t i = 0; i < v.size(); ++i) {
                    addValue(v[i]);
                }
                break;
            case engine::Value::Type::Map:
                // The hash depends on order: equal maps match only if they list their keys in the
                // same order.
                for (const auto& [key, item] : v.asMap()) {
                    addText(key);
                    addValue(item);
                }
                break;
            default:
                addText(v.asString());
                break;
        }
    }
    std::uint64_t value() const { return value_; }

private:
    static const char* typeName(const engine::Value& v) {
        switch (v.type()) {
            case engine::Value::Type::Null:
                return "n";
            case engine::Value::Type::Bool:
                return "b";
            case engine::Value::Type::Int:
                return "i";
            case engine::Value::Type::Real:
                return "r";
            case engine::Value::Type::String:
                return "s";
            case engine::Value::Type::Vector:
                return "v";
            case engine::Value::Type::Map:
                return "m";
        }
        return "?";
    }

    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// Keys the game writes on its own clock or for its own bookkeeping of sound
// effects (a handle kept under the sound's number), never because of a touch.
bool changesByItself(std::string_view key) {
    if (key == keys::kLifeCountdownSec) {
        return true;
    }
    // "12" is left out, "item_count3" is kept. The check for empty is needed because all_of is
    // true of an empty range.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::uint64_t StuckWatch::fingerprint(const ScreenView& view) {
    Hash hash;
    hash.addText(view.screen);
    if (view.state.isMap()) {
        for (const auto& [key, value] : view.state.asMap()) {
            if (key != kWalkerNumbering) {
                hash.addText(key);
                hash.addValue(value);
            }
        }
    }
    if (view.store.isMap()) {
        for (const auto& [key, value] : view.store.asMap()) {
            if (!changesByItself(key)) {
                hash.addText(key);
                hash.addValue(value);
            }
        }
    }
    return hash.value();
}

bool StuckWatch::note(const ScreenView& view, double gameSeconds) {
    const std::uint64_t now = fingerprint(view);
    lastSeen_ = gameSeconds;
    if (!started_ || now != fingerprint_) {
        started_ = true;
        fingerprint_ = now;
        changedAt_ = gameSeconds;
        return false;
    }
    // With the last change at 30, a look at 149 gives 119 and false, one at 150 gives 120 and
    // true; it stays true until the hash changes.
    return unchangedSeconds() >= kStuckSeconds;
}

}  // namespace glowup::autoplay
