#pragma once

#include <string>

namespace glowup::autoplay {

// A fresh folder of its own for one run's saved game, removed with everything
// in it when the object goes. It is made in memory when the system has a
// memory-backed temporary file system (the temporary folder itself, or
// /dev/shm on Linux): the game flushes its store thousands of times in a long
// run, and on a disk every flush waits for the disk.
class ScratchFolder {
public:
    ScratchFolder();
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

}  // namespace glowup::autoplay
