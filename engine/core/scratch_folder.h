#pragma once

#include <string>
#include <string_view>

namespace engine {

// A fresh folder of its own for one run's saved game (a bot's run, a writer's
// look at a chapter, the atlas), removed with everything in it when the object
// goes. It is made in memory when the system has a memory-backed temporary
// file system (the temporary folder itself, or /dev/shm on Linux): a long run
// flushes its store thousands of times, and on a disk every flush waits for
// the disk. `purpose` names the folder ("glowup-story-XXXXXX") and its log
// line.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view purpose);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty (logged) when no folder could be made.
    const std::string& path() const { return path_; }
    // Whether the folder is in memory.
    bool inMemory() const { return inMemory_; }

private:
    std::string path_;
    bool inMemory_ = false;
};

}  // namespace engine
