#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Harness;

// Plays a replay script against a harness, one command per line (the format
// is in docs/script_format.md). The first line that fails stops the run with a
// log line naming the script, the line number and the reason, so a replay
// never goes on from a state it did not mean to reach.
class ScriptRunner {
public:
    // `args` are the words after the command. Returns an empty string on
    // success, else what went wrong.
    using Command = std::function<std::string(Harness& harness, const std::vector<std::string>& args)>;

    explicit ScriptRunner(Harness& harness);

    // Adds or replaces a command (the game adds its own, such as dump-state).
    void addCommand(std::string name, Command command);

    bool runFile(const std::string& path);
    // `sourceName` names the script in log lines.
    bool runText(std::string_view text, std::string_view sourceName);

    // Splits a line into words; double quotes group words with spaces, and
    // inside them \" is a quote, \\ a backslash and \n a line break.
    static std::vector<std::string> splitWords(std::string_view line);

private:
    Harness& harness_;
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace engine
