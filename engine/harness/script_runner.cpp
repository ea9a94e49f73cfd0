/*
 * Plays a text script against a harness, one command a line. The constructor fills a table from
 * command word to handler; runText splits each line, looks up the first word and hands the rest to
 * the handler as arguments. A handler returns an empty string for success or a message for
 * failure, and the first message is logged with its line number and ends the run. Handlers check
 * their arguments before they drive the harness, so a malformed line leaves the game where it was.
 */
#include "engine/harness/script_runner.h"

#include "engine/core/file_system.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/plist.h"
#include "engine/harness/harness.h"
#include "engine/harness/tree_dump.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

// What may follow a backslash inside double quotes: \" \\ and \n.
bool isEscapable(char c) {
    return c == '"' || c == '\\' || c == 'n';
}

// Succeeds when the whole text is one finite number: "1.5" passes, while "1.5s" stops at the s and
// fails, as does empty text. The output may have been written even on failure, so callers must go
// by the result.
bool parseNumber(const std::string& text, double& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over here.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // from_chars also reads "inf" and "nan"; the finite test keeps them out of the frame
    // arithmetic.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The whole-number twin of parseNumber: "1.5" stops at the dot and fails, and a value beyond 64
// bits is an error rather than wrapped.
bool parseInt64(const std::string& text, std::int64_t& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

constexpr double kDefaultWaitForSeconds = 30;
// A double because the TAPS argument that replaces it is parsed as one.
constexpr double kDefaultTapUntilTaps = 200;
// A player's pace between taps that wait for something: long enough for a
// line of text to finish typing at the usual speed.
constexpr double kTapUntilPauseSeconds = 0.5;

bool isShown(const Harness& h, const std::string& path) {
    return h.findShown(path) != nullptr;
}

// An empty result means the count is right; handlers return anything else unchanged as their own
// error.
std::string expectArgs(const std::vector<std::string>& args, std::size_t count, std::string_view usage) {
    if (args.size() != count) {
        return fmt::format("expected: {}", usage);
    }
    return {};
}

std::string writeTextFile(const std::string& path, const std::string& text) {
    std::error_code ignored;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) {
        // The error can be ignored: without the folder the open below fails, and that is reported.
        // A bare file name has no parent path and skips this.
        std::filesystem::create_directories(target.parent_path(), ignored);
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // Tested after close(), because buffered text may not reach the disk until then and a late
    // write error would otherwise be missed.
    if (!out) {
        return fmt::format("cannot write \"{}\"", path);
    }
    return {};
}

Vec2 pointFrom(const double (&xy)[2]) {
    return {static_cast<float>(xy[0]), static_cast<float>(xy[1])};
}

std::string parsePoint(const std::string& x, const std::string& y, double (&out)[2]) {
    if (!parseNumber(x, out[0]) || !parseNumber(y, out[1])) {
        return fmt::format("\"{} {}\" is not a point in design units", x, y);
    }
    return {};
}

}  // namespace

// Harness cannot be copied, so the runner works on the caller's own and must not outlive it. The
// handlers capture nothing and are given the harness at each call.
ScriptRunner::ScriptRunner(Harness& harness) : harness_(harness) {
    addCommand("wait", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (auto e = expectArgs(args, 1, "wait SECONDS"); !e.empty()) {
            return e;
        }
        double seconds = 0;
        // Zero is allowed and steps no frame.
        if (!parseNumber(args[0], seconds) || seconds < 0) {
            return fmt::format("\"{}\" is not a number of seconds", args[0]);
        }
        h.advance(seconds);
        return {};
    });
    addCommand("tap", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (auto e = expectArgs(args, 2, "tap X Y"); !e.empty()) {
            return e;
        }
        double xy[2];
        if (auto e = parsePoint(args[0], args[1], xy); !e.empty()) {
            return e;
        }
        h.tap(pointFrom(xy));
        return {};
    });
    addCommand("drag", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (args.size() != 4 && args.size() != 5) {
            return "expected: drag X1 Y1 X2 Y2 [SECONDS]";
        }
        double from[2];
        double to[2];
        if (auto e = parsePoint(args[0], args[1], from); !e.empty()) {
            return e;
        }
        if (auto e = parsePoint(args[2], args[3], to); !e.empty()) {
            return e;
        }
        double seconds = 0.25;
        if (args.size() == 5 && (!parseNumber(args[4], seconds) || seconds < 0)) {
            return fmt::format("\"{}\" is not a number of seconds", args[4]);
        }
        // The default 0.25 s gives 15 steps. At least one is kept so that a drag of 0 s still
        // moves the finger and the division by steps below is never by zero.
        const int steps = std::max(1, static_cast<int>(std::lround(seconds / Harness::kFrameSeconds)));
        h.touchDown(pointFrom(from));
        for (int i = 1; i <= steps; ++i) {
            // The frame comes before the move, so the finger rests at the start point for one
            // frame first.
            h.advanceFrames(1);
            // Runs from 1/steps to exactly 1. Dragging from x 0 to x 30 in 15 steps moves to 2, 4
            // and so on up to 30, so the finger is already at the end point when it lifts.
            const double t = static_cast<double>(i) / steps;
            h.touchMove({static_cast<float>(from[0] + (to[0] - from[0]) * t),
                         static_cast<float>(from[1] + (to[1] - from[1]) * t)});
        }
        h.touchUp(pointFrom(to));
        // touchUp steps nothing itself; this frame lets the game respond to the release before the
        // next command.
        h.advanceFrames(1);
        return {};
    });
    addCommand("tap-widget", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (auto e = expectArgs(args, 1, "tap-widget PATH"); !e.empty()) {
            return e;
        }
        // tapNode has already logged whether the node is missing or hidden; this message covers
        // both and stops the script.
        if (!h.tapNode(args[0])) {
            return fmt::format("no visible widget \"{}\" in the running scene", args[0]);
        }
        return {};
    });
    addCommand("type", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (auto e = expectArgs(args, 1, "type TEXT"); !e.empty()) {
            return e;
        }
        // Text with spaces has to be quoted in the script, since it must arrive as a single
        // argument.
        if (!h.typeText(args[0])) {
            return "no edit box is being edited";
        }
        return {};
    });
    addCommand("key", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (auto e = expectArgs(args, 1, "key return | backspace"); !e.empty()) {
            return e;
        }
        bool pressed = false;
        if (args[0] == "return") {
            pressed = h.pressReturn();
        } else if (args[0] == "backspace") {
            pressed = h.pressBackspace();
        } else {
            return fmt::format("unknown key \"{}\" (return or backspace)", args[0]);
        }
        return pressed ? std::string() : std::string("no edit box is being edited");
    });
    addCommand("clock", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (auto e = expectArgs(args, 1, "clock +SECONDS | -SECONDS | EPOCH"); !e.empty()) {
            return e;
        }
        std::int64_t value = 0;
        if (!parseInt64(args[0], value)) {
            return fmt::format("\"{}\" is not a whole number of seconds", args[0]);
        }
        // The text has parsed as a number, so it is not empty and front() is valid. The sign
        // chooses the meaning: "+90" and "-90" shift the clock by 90 s, while "90" sets it to that
        // epoch second. A time before the epoch therefore cannot be set directly.
        const char sign = args[0].front();
        if (sign == '+' || sign == '-') {
            h.moveClockBy(value);
        } else {
            h.setClock(value);
        }
        return {};
    });
    addCommand("background", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (auto e = expectArgs(args, 0, "background"); !e.empty()) {
            return e;
        }
        h.enterBackground();
        return {};
    });
    addCommand("foreground", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (auto e = expectArgs(args, 0, "foreground"); !e.empty()) {
            return e;
        }
        h.enterForeground();
        return {};
    });
    addCommand("screenshot", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (auto e = expectArgs(args, 1, "screenshot FILE.png"); !e.empty()) {
            return e;
        }
        std::error_code ignored;
        const std::filesystem::path target(args[0]);
        if (target.has_parent_path()) {
            std::filesystem::create_directories(target.parent_path(), ignored);
        }
        if (!h.screenshot(args[0])) {
            return fmt::format("cannot write \"{}\"", args[0]);
        }
        return {};
    });
    addCommand("dump-store", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (auto e = expectArgs(args, 1, "dump-store FILE.plist"); !e.empty()) {
            return e;
        }
        return writeTextFile(args[0], toPlistXml(h.store().snapshot()));
    });
    addCommand("wait-for", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (args.empty() || args.size() > 2) {
            return "expected: wait-for PATH [SECONDS]";
        }
        double limit = kDefaultWaitForSeconds;
        if (args.size() == 2 && (!parseNumber(args[1], limit) || limit < 0)) {
            return fmt::format("\"{}\" is not a number of seconds", args[1]);
        }
        // Counted in doubles: a limit past every integer type waits that long
        // instead of wrapping round to no wait at all.
        const double frames = std::round(limit * 60);
        // Looks before stepping, so a widget already on show costs no time and a limit of 0 is a
        // single look. A limit of 0.05 s is 3 frames and 4 looks, the last one after the final
        // frame.
        for (double frame = 0; !isShown(h, args[0]); ++frame) {
            if (frame >= frames) {
                return fmt::format("\"{}\" did not show within {} s", args[0], limit);
            }
            h.advanceFrames(1);
        }
        return {};
    });
    addCommand("tap-until", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (args.size() < 3 || args.size() > 4) {
            return "expected: tap-until X Y PATH [TAPS]";
        }
        double x = 0;
        double y = 0;
        double taps = kDefaultTapUntilTaps;
        if (!parseNumber(args[0], x) || !parseNumber(args[1], y)) {
            return "X and Y must be numbers";
        }
        if (args.size() == 4 && (!parseNumber(args[3], taps) || taps < 1)) {
            return fmt::format("\"{}\" is not a number of taps", args[3]);
        }
        // A count past int's range is as good as endless; converting it to
        // int would be undefined.
        const double allowed = std::floor(taps);
        // Looks before each tap, so none is sent once the widget is on show. A round takes 31
        // frames, one for the tap and 30 for the pause, so the default 200 taps last about 103 s.
        // Something that appears and goes within one pause is not noticed.
        for (std::int64_t tap = 0; !isShown(h, args[2]); ++tap) {
            if (static_cast<double>(tap) >= allowed) {
                return fmt::format("\"{}\" did not show after {} taps", args[2], tap);
            }
            h.tap({static_cast<float>(x), static_cast<float>(y)});
            h.advance(kTapUntilPauseSeconds);
        }
        return {};
    });
    addCommand("expect-store", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (auto e = expectArgs(args, 2, "expect-store KEY VALUE"); !e.empty()) {
            return e;
        }
        const Value& stored = h.store().snapshot()[args[0]];
        // The comparison is on text: a stored integer 5 matches "5" but not "05", and a map or
        // vector reads as "". A script can check that a key is missing by expecting (absent).
        const std::string shown = stored.isNull() ? std::string("(absent)") : stored.asString();
        if (shown != args[1]) {
            return fmt::format("store key \"{}\" is {}, expected {}", args[0], shown, args[1]);
        }
        return {};
    });
    addCommand("dump-tree", [](Harness& h, const std::vector<std::string>& args) -> std::string {
        if (auto e = expectArgs(args, 1, "dump-tree FILE.json"); !e.empty()) {
            return e;
        }
        Scene* scene = h.runningScene();
        if (scene == nullptr) {
            return "no scene is running";
        }
        return writeTextFile(args[0], toJson(dumpTree(*scene)) + "\n");
    });
}

void ScriptRunner::addCommand(std::string name, Command command) {
    // Registering a name again replaces its earlier handler.
    commands_[std::move(name)] = std::move(command);
}

bool ScriptRunner::runFile(const std::string& path) {
    std::string text;
    if (!FileSystem::readWholeFile(path, text)) {
        log::print("script \"{}\" cannot be read", path);
        return false;
    }
    // The path doubles as the source name in the error lines.
    return runText(text, path);
}

bool ScriptRunner::runText(std::string_view text, std::string_view sourceName) {
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        // Without a newline the length is npos and substr takes all that is left, so the last line
        // need not end in one.
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // Blank and comment lines are counted too, so that logged numbers match those in an
        // editor.
        ++lineNumber;

        std::vector<std::string> words = splitWords(line);
        // Just the first word can start a comment. In "wait 1 # pause" the "#" and "pause" are
        // passed as arguments, and the command fails on its count.
        if (words.empty() || words.front().starts_with('#')) {
            continue;
        }
        const auto found = commands_.find(words.front());
        if (found == commands_.end()) {
            log::print("script {}:{}: unknown command \"{}\"", sourceName, lineNumber, words.front());
            return false;
        }
        const std::vector<std::string> args(words.begin() + 1, words.end());
        const std::string error = found->second(harness_, args);
        if (!error.empty()) {
            log::print("script {}:{}: {}: {}", sourceName, lineNumber, words.front(), error);
            // Later lines are not run, and what earlier ones did to the game stays done.
            return false;
        }
    }
    return true;
}

// Quotes switch a mode rather than bound a word, so ab"c d"e is the single word "abc de".
std::vector<std::string> ScriptRunner::splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::string current;
    // Kept apart from current being empty, because "" is a real, empty argument, as when
    // expect-store is given an empty value.
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"') {
                // inWord stays set, so letters straight after the closing quote still join this
                // word.
                quoted = false;
            } else if (c == '\\' && i + 1 < line.size() && isEscapable(line[i + 1])) {
                // A script is one command a line, so a typed line break needs
                // an escape too; any other backslash is an ordinary letter.
                ++i;
                // The index now stands on the escaped character: n becomes a line break, a quote
                // or backslash stands for itself. In "C:\temp" the t is not escapable, so that
                // backslash is kept.
                current += line[i] == 'n' ? '\n' : line[i];
            } else {
                current += c;
            }
        } else if (c == '"') {
            quoted = true;
            // Counting \r as a space lets files with CRLF line ends work; otherwise it would stick
            // to the last word of each line.
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) {
                words.push_back(std::move(current));
                // A moved-from string has unspecified contents, so it is emptied before the next
                // word collects in it.
                current.clear();
                inWord = false;
            }
        } else {
            current += c;
            inWord = true;
        }
    }
    // Stores a word that runs to the end of the line; a quote left open ends here too.
    if (inWord) {
        words.push_back(std::move(current));
    }
    return words;
}

}  // namespace engine
