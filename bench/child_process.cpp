/*
 * Starts programs for the benchmarks, waits for them and reads their peak memory, and keeps a
 * temporary folder for their files. A failed start, a bad exit or a missing folder aborts the
 * whole program, so callers have no error to handle.
 */
#include "child_process.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

extern char** environ;

namespace glowup::bench {

int spawnChild(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    // Both arrays end in a null pointer, as posix_spawn requires. They borrow the strings' memory,
    // so args and extraEnv must stay unchanged until the call returns.
    argv.push_back(nullptr);
    // The extra entries replace inherited ones of the same name.
    const auto overridden = [&extraEnv](const char* entry) {
        const std::string_view inherited(entry);
        return std::any_of(extraEnv.begin(), extraEnv.end(), [&inherited](const std::string& e) {
            // The name keeps its '=', so "A=1" replaces "A=0" but leaves "AB=2" alone. Each extra
            // entry must therefore contain one.
            const std::string_view name = std::string_view(e).substr(0, e.find('=') + 1);
            return inherited.substr(0, name.size()) == name;
        });
    };
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e) {
        if (!overridden(*e)) {
            envp.push_back(*e);
        }
    }
    for (const std::string& e : extraEnv) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so args[0] must be a path to the program.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        std::fprintf(stderr, "bench: cannot start %s\n", argv[0]);
        std::abort();
    }
    return pid;
}

ChildRun waitChild(int pid, const std::string& name) {
    int status = 0;
    rusage usage{};
    // The exit code means something only after WIFEXITED; a child killed by a signal fails there.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench: %s did not exit cleanly (status %d)\n", name.c_str(), status);
        std::abort();
    }
    // wait4 reports this child's usage alone, so an earlier, larger child does not hide its peak.
    return ChildRun{usage.ru_maxrss};
}

ChildRun runChild(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    return waitChild(spawnChild(args, extraEnv), args.front());
}

Scratch::Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glowup-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so pattern must be a writable string and holds
    // the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "bench: cannot make a scratch folder\n");
        std::abort();
    }
    path_ = pattern;
}

Scratch::~Scratch() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string Scratch::write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is flushed before the
    // path is handed on.
    std::ofstream(file) << text;
    return file.string();
}

std::vector<std::string> headlessReplay(const std::string& script, const std::string& dataDir) {
    return {GLOWUP_BENCH_GAME, "--headless", "--script", script,    "--data-dir",
            dataDir,           "--seed",     "1",        "--clock", "1775001600"};
}

}  // namespace glowup::bench
