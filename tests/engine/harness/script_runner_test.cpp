/*
 * Feeds script text to a ScriptRunner bound to a launched harness and checks the effects in the
 * app, the store, the clock, the dumped files and the log. Fixture ties these together: it
 * launches CardApp with the clock at 1000, hands the harness to the runner and offers a temporary
 * folder for output. A good script is judged by the state it leaves, a bad one by the logged place
 * and reason and by later steps not having run. Tables cover error messages and quoting.
 */
#include "engine/harness/script_runner.h"

#include "engine/app/application.h"
#include "engine/app/engine.h"
#include "engine/core/clock.h"
#include "engine/core/file_system.h"
#include "engine/core/json.h"
#include "engine/core/plist.h"
#include "engine/harness/harness.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::Harness;
using engine::ScriptRunner;

// A scene with one tinted card; the card counts the frames it lived through.
class CardApp final : public engine::Application {
public:
    bool didFinishLaunching(engine::Engine& engine) override {
        auto scene = std::make_unique<engine::Scene>();
        auto card =
            std::make_unique<engine::ColorLayer>(engine::Color3{250, 200, 220}, 200, engine::Size{300, 200});
        card->setPosition(170, 468);
        card->setTag(7);
        // An interval of 0 fires on every frame, which lets tests compare this count with script
        // time.
        card->schedule(
            "count", [this](float) { ++frames; }, 0);
        scene->addChild(std::move(card), 3, "card");
        engine.director().runWithScene(std::move(scene));
        return true;
    }
    void didEnterBackground(engine::Engine& engine) override {
        // Stamping the store with the clock lets a script check through expect-store when the hook
        // ran.
        engine.store().setInt("left_at", static_cast<int>(engine.clock().nowEpochSeconds()));
    }
    void willEnterForeground(engine::Engine& engine) override {
        engine.store().setInt("back_at", static_cast<int>(engine.clock().nowEpochSeconds()));
    }
    int frames = 0;
};

struct Fixture {
    Fixture() {
        auto owned = std::make_unique<CardApp>();
        app = owned.get();
        Harness::Options options;
        options.clockEpoch = 1000;
        harness = std::make_unique<Harness>(std::move(owned), options);
        harness->launch();
        runner = std::make_unique<ScriptRunner>(*harness);
    }
    CardApp* app;
    std::unique_ptr<Harness> harness;
    std::unique_ptr<ScriptRunner> runner;
    testsupport::TempDir out;
};

TEST(ScriptRunnerTest, PlaysEveryStepOfAReplay) {
    Fixture f;
    // The order matters: the first two clock steps fix the time the next hook stores, 1100 at
    // background and 4700 at foreground, and the dumps come after both hooks. The point 320 568 is
    // the card's centre, 170 + 300 / 2 and 468 + 200 / 2. The card is already showing, so wait-for
    // has nothing to wait for.
    const std::string script =
        "# a comment, then a blank line\n\n"
        "wait 0.5\n"
        "clock +100\n"
        "background\n"
        "expect-store left_at 1100\n"
        "expect-store back_at (absent)\n"
        "clock +3600\n"
        "foreground\n"
        "tap 320 568\n"
        "tap-widget card\n"
        "wait-for card\n"
        "tap-until 320 568 card\n"
        "drag 10 10 20 20 0.1\n"
        "screenshot \"" +
        f.out.file("shots/one.png") +
        "\"\n"
        "dump-store " +
        f.out.file("store.plist") +
        "\n"
        "dump-tree " +
        f.out.file("tree.json") +
        "\n"
        "clock 5000\n";
    ASSERT_TRUE(f.runner->runText(script, "replay.txt"));

    // Launch and wait 0.5 take 31 frames, just over half a second, so they add no whole second to
    // 1100.
    EXPECT_EQ(f.harness->store().getInt("left_at", 0), 1000 + 100);
    EXPECT_EQ(f.harness->store().getInt("back_at", 0), 1000 + 100 + 3600);
    EXPECT_EQ(f.harness->clock().nowEpochSeconds(), 5000);
    EXPECT_TRUE(std::filesystem::exists(f.out.file("shots/one.png")));

    const engine::PlistReadResult store = engine::readPlistFile(f.out.file("store.plist"));
    ASSERT_TRUE(store.ok);
    EXPECT_EQ(store.value["back_at"].asInt(), 4700);

    std::string treeText;
    ASSERT_TRUE(engine::FileSystem::readWholeFile(f.out.file("tree.json"), treeText));
    const engine::JsonReadResult tree = engine::parseJson(treeText);
    ASSERT_TRUE(tree.value);
    EXPECT_EQ((*tree.value)["kind"].asString(), "Scene");
    const engine::Value& card = (*tree.value)["children"][0];
    EXPECT_EQ(card["kind"].asString(), "ColorLayer");
    EXPECT_EQ(card["name"].asString(), "card");
    EXPECT_EQ(card["tag"].asInt(), 7);
    EXPECT_EQ(card["z"].asInt(), 3);
    EXPECT_EQ(card["x"].asDouble(), 170);
    EXPECT_EQ(card["y"].asDouble(), 468);
    EXPECT_EQ(card["width"].asDouble(), 300);
    EXPECT_EQ(card["opacity"].asInt(), 200);
    EXPECT_TRUE(card["visible"].asBool());
}

TEST(ScriptRunnerTest, WaitStepsWholeFrames) {
    Fixture f;
    // Two lines add up without losing or gaining a frame: 60 for 1 s and 15 for 0.25 s.
    ASSERT_TRUE(f.runner->runText("wait 1\nwait 0.25\n", "t"));
    // The card's timer starts on the frame after the launch frame that made it.
    EXPECT_EQ(f.app->frames, 60 + 15);
}

// wait-for steps frames only until the node shows, then hands over.
TEST(ScriptRunnerTest, WaitForStopsOnTheFrameTheNodeShows) {
    Fixture f;
    engine::Node* card = f.harness->find("card");
    ASSERT_NE(card, nullptr);
    card->setVisible(false);
    card->scheduleOnce(
        "show", [card](float) { card->setVisible(true); }, 0.5f);
    const int before = f.app->frames;
    ASSERT_TRUE(f.runner->runText("wait-for card 2\n", "t"));
    // Half a second is 30 frames, with a margin of 2 for the frames on which the timer starts and
    // fires. Running on to the 2 s limit would give about 120.
    EXPECT_NEAR(f.app->frames - before, 30, 2);
}

struct BadLine {
    const char* name;
    const char* line;
    const char* logged;
};

class ScriptRunnerErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptRunnerErrors, StopAtTheFailingLineAndSayWhere) {
    Fixture f;
    testsupport::LogLines log;
    // The bad line sits second, hence "bad.txt:2". The closing clock 1 is a marker: the clock
    // starts at 1000, so reading 1 would mean the runner went on after the failure.
    const std::string script = std::string("wait 0.1\n") + GetParam().line + "\nclock 1\n";
    EXPECT_FALSE(f.runner->runText(script, "bad.txt"));
    EXPECT_TRUE(log.any({"bad.txt:2", GetParam().logged})) << log.text();
    // Nothing after the failing line ran.
    EXPECT_NE(f.harness->clock().nowEpochSeconds(), 1);
}

// The limits are small so that the rows that wait give up quickly: 0.1 s is 6 frames, and the 2 in
// tap-until is a count of taps. StoreDiffers relies on no background step having run, so left_at
// was never written.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptRunnerErrors,
    ::testing::Values(
        BadLine{"UnknownCommand", "jump 3", "unknown command \"jump\""},
        BadLine{"WaitWithoutNumber", "wait soon", "not a number"},
        BadLine{"NegativeWait", "wait -1", "not a number"}, BadLine{"TapMissingY", "tap 10", "tap X Y"},
        BadLine{"TapNotANumber", "tap ten 20", "not a point"},
        BadLine{"WidgetMissing", "tap-widget btnNowhere", "btnNowhere"},
        BadLine{"ClockFraction", "clock +1.5", "whole number"},
        BadLine{"BackgroundWithArgument", "background now", "expected"},
        BadLine{"TypeWithNoEditBox", "type ゆめ", "no edit box"},
        BadLine{"UnknownKey", "key escape", "unknown key"},
        BadLine{"WaitForNothing", "wait-for nothing 0.1", "\"nothing\" did not show within 0.1 s"},
        BadLine{"TapUntilNothing", "tap-until 1 1 nothing 2", "did not show after 2 taps"},
        BadLine{"StoreDiffers", "expect-store left_at 5", "\"left_at\" is (absent), expected 5"}),
    [](const ::testing::TestParamInfo<BadLine>& row) { return std::string(row.param.name); });

TEST(ScriptRunnerTest, AGameCanAddItsOwnCommands) {
    Fixture f;
    std::vector<std::string> seen;
    // The handler gets the words after the command name, and returning an empty string lets the
    // script go on as a success.
    f.runner->addCommand("note", [&seen](Harness&, const std::vector<std::string>& args) {
        seen = args;
        return std::string();
    });
    ASSERT_TRUE(f.runner->runText("note \"two words\" three\n", "t"));
    EXPECT_EQ(seen, (std::vector<std::string>{"two words", "three"}));
}

struct QuotedWords {
    const char* name;
    const char* line;
    std::vector<std::string> words;
};

class ScriptRunnerQuotes : public ::testing::TestWithParam<QuotedWords> {};

// Any text can be typed: inside quotes \" is a quote, \\ a backslash and \n
// a line break; every other backslash is kept as written.
TEST_P(ScriptRunnerQuotes, EscapesInsideQuotesGiveTheTextAsTyped) {
    Fixture f;
    std::vector<std::string> seen;
    f.runner->addCommand("note", [&seen](Harness&, const std::vector<std::string>& args) {
        seen = args;
        return std::string();
    });
    ASSERT_TRUE(f.runner->runText(std::string("note ") + GetParam().line + "\n", "t"));
    EXPECT_EQ(seen, GetParam().words);
}

// Raw strings keep the script text as a user would type it. In EscapedBackslashBeforeN the pair of
// backslashes is taken first, so the n after it stays a letter. In OutsideQuotesPlain the
// backslash before the quote is ordinary text and the quote opens a quoted part; the \n after it
// stays two characters.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptRunnerQuotes,
    ::testing::Values(QuotedWords{"Quote", R"("she said \"hi\"")", {"she said \"hi\""}},
                      QuotedWords{"Backslash", R"("a\\b")", {"a\\b"}},
                      QuotedWords{"LineBreak", R"("first\nsecond")", {"first\nsecond"}},
                      QuotedWords{"EscapedBackslashBeforeN", R"("a\\nb")", {"a\\nb"}},
                      QuotedWords{"QuoteThenMoreWords", R"("\"" next)", {"\"", "next"}},
                      QuotedWords{"OtherEscapeKept", R"("C:\temp\x")", {"C:\\temp\\x"}},
                      QuotedWords{"OutsideQuotesPlain", R"(a\"b" c\n)", {"a\\b", "c\\n"}},
                      QuotedWords{"JapaneseAndEscape", R"("ゆめ\n\"夢\"")", {"ゆめ\n\"夢\""}}),
    [](const ::testing::TestParamInfo<QuotedWords>& row) { return std::string(row.param.name); });

TEST(ScriptRunnerTest, AMissingScriptFileIsLogged) {
    Fixture f;
    testsupport::LogLines log;
    // An unreadable path counts as a failed run and is named in the log, rather than passing as an
    // empty script.
    EXPECT_FALSE(f.runner->runFile("/nonexistent/replay.txt"));
    EXPECT_TRUE(log.any("/nonexistent/replay.txt"));
}

}  // namespace
