// Launch to the first frame, as a player waits for it: the built game started
// headless in a child process on a fresh data folder, with a script that
// quits right after the first frame (`wait 0`), timed from the start of the
// child to its exit; beside it the bare SDL start of the same kind
// (bare_sdl_start.h), also a child process.

#include "bare_sdl_start.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs `args` (args[0] the program) and waits for it; stops the benchmark
// program when it cannot start or does not exit with 0.
void runChild(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "launch bench: cannot start %s\n", argv[0]);
        std::abort();
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "launch bench: %s did not exit cleanly (status %d)\n", argv[0], status);
        std::abort();
    }
}

// A folder of its own for the runs' data and the script, removed at the end.
class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "glowup-launch-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "launch bench: cannot make a scratch folder\n");
            std::abort();
        }
        path_ = pattern;
        std::ofstream(path_ / "first_frame.txt") << "wait 0\n";
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_LaunchToFirstFrame(benchmark::State& state) {
    Scratch scratch;
    const std::string script = (scratch.path() / "first_frame.txt").string();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh install every time: no store, no saved state.
        const std::string data = (scratch.path() / ("data" + std::to_string(run++))).string();
        state.ResumeTiming();
        runChild({GLOWUP_BENCH_GAME, "--headless", "--script", script, "--data-dir", data, "--seed", "1",
                  "--clock", "1775001600"});
    }
}

void BM_BareSdlStart(benchmark::State& state) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) {
        runChild({self, glowup::bench::kBareSdlStartFlag});
    }
}

}  // namespace

BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlStart)->Unit(benchmark::kMillisecond);
