#include "game/autoplay/route.h"

#include "game/app/store_keys.h"

#include <array>

namespace glowup::autoplay {
namespace {

// Talks to a geek raise "exp_geek", and so does the doll (item 2); the ending
// chapters 11, 12, 13 follow the geek, real and mojo stats.
constexpr std::array<Route, 3> kRoutes{{
    {"idol", 1, 2, 11, keys::kExpGeek},
    {"actress", 2, 1, 12, keys::kExpReal},
    {"bride", 3, 0, 13, keys::kExpMojo},
}};

}  // namespace

const Route* findRoute(std::string_view name) {
    for (const Route& route : kRoutes) {
        if (route.name == name) {
            return &route;
        }
    }
    return nullptr;
}

}  // namespace glowup::autoplay
