#pragma once

#include <string_view>

namespace glowup::autoplay {

// What one ending asks of a play-through: the passer-by whose talks raise its
// stat, the shop item that raises the same stat, and the chapter it ends in.
struct Route {
    std::string_view name;
    // The passer-by kind (1 geek, 2 real, 3 mojo) whose talks raise the stat.
    int passerbyKind = 0;
    // The item (shop slot and item bar button) that raises the stat.
    int item = 0;
    int endingChapter = 0;
    // The stored stat that must lead when chapter 10 ends ("exp_geek").
    std::string_view statKey;
};

// The route named "idol", "actress" or "bride", or null for any other name.
// The routes live for the whole program.
const Route* findRoute(std::string_view name);

}  // namespace glowup::autoplay
