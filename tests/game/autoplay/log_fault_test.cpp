/*
 * Runs sample log lines through the test that decides whether a line tells of a fault, which must
 * fail an automatic run, or merely reports play. Each sample is judged by itself, so neither the
 * order of the lines nor what came before them matters.
 */
#include "game/autoplay/log_fault.h"

#include <gtest/gtest.h>

namespace {

TEST(LogFaultTest, FaultLinesAreToldFromReportsOfPlay) {
    struct Case {
        const char* line;
        bool fault;
    };
    // Several lines come in near pairs, so a single word cannot decide. A load failure is a fault
    // when the connection failed but not when no address is set; a refused request is one for its
    // protocol but not for a malformed url; a missing configuration file is one, while a file
    // without the key is not.
    const Case cases[] = {
        // Data faults, as the game words them: the file, the key, what was expected.
        {"settings.plist: exp/3 should be a positive number; the experience heart stays empty", true},
        {"settings.plist: item/1/4/exp missing; expected an integer", true},
        {"armature file \"panels/animation/Chara03.ExportJson\": key \"bone\": expected a list, found a "
         "string; the bone is left out",
         true},
        {"ArmatureCache: no armature named \"Chara14\"", true},
        {"scene router: no screen for scene id 3; staying", true},
        {"outing confirmation: \"life_count\" is 0; no heart is spent", true},
        {"TextureCache: no file \"panels/bg_home.png\" in the asset search paths", true},
        {"GalleryScene: panels/gallery.json did not load; the gallery stays empty", true},
        {"plist: store.plist: dropped 2 characters XML cannot hold", true},
        {"settings: 'data/store.plist' is damaged (no root element); loading the backup "
         "'data/store.plist.bak'",
         true},
        // A step of a harness or replay that could not be done.
        {"harness: no node \"btnOuting\" in the running scene", true},
        {"script fresh.txt:12: expect-store: life_count is 3, expected 4", true},
        // A configured ad service that fails is a fault.
        {"Pinwheel load failure (could not connect, status 0)", true},
        {"http: GET https://ads.example.net/pinwheel/Applications/getInfo?unique_id=x refused: protocol not "
         "allowed",
         true},
        {"config/pinwheel.plist not found, and GLOWUP_PINWHEEL_BASE_URL is unset: the ad configuration will "
         "not be requested",
         true},

        // Reports of play.
        {"touch began (320, 300)", false},
        {"scenario tap", false},
        {"play:sounds/se_button.wav", false},
        {"evolution: chapter 3 -> 4", false},
        {"analytics: event Show / 動画広告 / おでかけ戻り", false},
        {"host: the stand-in video was watched", false},
        {"movie reward: 50 coins (videos watched: 1)", false},
        {"modal dialog: a newer message replaces the one on show", false},
        {"ねえちゃんがモテるとか、ムリムリ～。", false},
        {"ad configuration: 200", false},
        // A run without an ad service configured.
        {"config/pinwheel.plist: no key \"base_url\", and GLOWUP_PINWHEEL_BASE_URL is unset: the ad "
         "configuration will not be requested",
         false},
        {"Pinwheel load failure (no service address in the settings)", false},
        {"http: GET refused: malformed url", false},
        {"ad configuration: 601", false},
    };
    // Uses EXPECT and prints the line, so one wrong verdict does not hide the others and each can
    // be found in the table.
    for (const Case& c : cases) {
        EXPECT_EQ(glowup::autoplay::reportsFault(c.line), c.fault) << c.line;
    }
}

}  // namespace
