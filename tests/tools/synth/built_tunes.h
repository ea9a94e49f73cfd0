#pragma once

// The tunes of the built asset tree, decoded once per test program as the
// mixer hears them.

#include <string>

#include "tools/checker/sound_decode.h"

namespace synthtest {

// Every music id the game plays, and the part of the game it belongs to.
struct TuneId {
    int id;
    const char* role;
};

inline constexpr TuneId kTunes[] = {{1, "shop"},   {2, "story"},  {3, "home"},  {4, "chapter"},
                                    {5, "ending"}, {6, "outing"}, {7, "closet"}};

// The file the built sound table names for `id` ("" when none).
std::string tuneFile(int id);

// The decoded tune; kept for the rest of the program. `error` is set when the
// table or the file is missing or does not decode.
const assetcheck::DecodedSound& decodedTune(int id);

}  // namespace synthtest
