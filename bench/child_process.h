#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glowup::bench {

// What a child process left behind: its peak resident memory.
struct ChildRun {
    long peakRssKb = 0;
};

// Starts `args` (args[0] the program) with this process's environment and
// `extraEnv` ("NAME=value", replacing an inherited NAME); stops the benchmark
// program when it cannot.
int spawnChild(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {});
// Waits for the child `pid`; stops the benchmark program unless it exits with 0.
ChildRun waitChild(int pid, const std::string& name);
// spawnChild, then waitChild.
ChildRun runChild(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {});

// A folder of its own for the runs' data and scripts, removed at the end.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `text` to `name` in the folder (folders made as needed) and
    // gives its path.
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// The built game's arguments for a headless replay of `script` from the data
// folder `dataDir`, at the benchmarks' fixed seed and clock.
std::vector<std::string> headlessReplay(const std::string& script, const std::string& dataDir);

}  // namespace glowup::bench
