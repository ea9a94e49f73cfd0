#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work posted from any thread to run on the main thread. The director drains
// it once per frame, before the scene's update, so a callback always runs on
// the thread that owns the node tree.
class TaskQueue {
public:
    using Task = std::function<void()>;

    // Thread-safe.
    void post(Task task);

    // Main thread only. Runs every task posted before the call; tasks posted
    // while draining run on the next drain. Returns how many ran.
    int drain();

    // Thread-safe.
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<Task> pending_;
};

}  // namespace engine
