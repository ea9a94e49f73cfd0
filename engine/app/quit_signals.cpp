#include "engine/app/quit_signals.h"

#include "engine/core/log.h"

#include <atomic>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

#include <signal.h>

namespace engine {
namespace {

// Lock-free, so touching it from a handler is signal-safe; atomic, because
// the signal may land on any thread while the main thread reads it.
std::atomic<bool> quitRaised{false};
static_assert(std::atomic<bool>::is_always_lock_free);

bool installed = false;
constexpr int kSignals[] = {SIGINT, SIGTERM};
// What each signal did before, and whether ours replaced it.
struct sigaction previousActions[std::size(kSignals)];
bool replaced[std::size(kSignals)];

void raiseQuitFlag(int) {
    quitRaised.store(true);
}

}  // namespace

QuitSignals::QuitSignals() {
    assert(!installed && "one QuitSignals at a time");
    installed = true;
    quitRaised.store(false);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = raiseQuitFlag;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume; the frame loop notices the flag itself.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        replaced[i] = sigaction(kSignals[i], &action, &previousActions[i]) == 0;
        if (!replaced[i]) {
            log::print("quit signals: signal {} keeps its old handler: {}", kSignals[i],
                       std::strerror(errno));
        }
    }
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (replaced[i]) {
            sigaction(kSignals[i], &previousActions[i], nullptr);
        }
    }
    quitRaised.store(false);
    installed = false;
}

bool QuitSignals::raised() {
    return quitRaised.load();
}

}  // namespace engine
