/*
 * Passes callbacks from posting threads to the draining one through a mutex-guarded vector.
 */
#include "engine/core/task_queue.h"

namespace engine {

void TaskQueue::post(Task task) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(task));
}

int TaskQueue::drain() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(mutex_);
        // Tasks run from the local batch after the lock is released, so a task may call post()
        // without deadlocking.
        batch.swap(pending_);
    }
    for (Task& task : batch) {
        task();
    }
    return static_cast<int>(batch.size());
}

bool TaskQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace engine
