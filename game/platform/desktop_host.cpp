/*
 * Stands in for a device on a Linux desktop: videos are covers over the scene, and notifications
 * and web pages go to desktop programs started by spawnDetached. Calls from the game share only
 * pending_ and stopping_ with the notifier thread, both guarded by mutex_. showLocalNotification
 * files an entry and wakes notifierLoop, which sleeps until the earliest one is due and then shows
 * it. The constructor starts that thread and the destructor stops and joins it.
 */
#include "game/platform/desktop_host.h"

#include "engine/action/actions.h"
#include "engine/app/engine.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/scene/color_layer.h"
#include "game/platform/host_events.h"
#include "game/platform/stand_in_video.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

// POSIX leaves this declaration to the program. Passing it on gives the child the game's own
// environment.
extern char** environ;

namespace glowup {
namespace {

constexpr const char* kInstallationIdFile = "installation-id";

// Starts a program found on PATH with exactly these arguments (no shell), and
// reaps it in the background. False when it cannot be started.
bool spawnDetached(const std::vector<std::string>& args) {
    // The pointers borrow the strings in args, which outlive the spawn call. The list must end in
    // a null pointer, hence the one extra place reserved.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    // A child nobody waits for stays a zombie until the game exits. The wait blocks, so it gets
    // its own thread, and the exit status is dropped: true means started, not succeeded.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

// Draws 32 hex digits of 4 bits each, 128 bits in all. getUniqueId accepts a stored id only at
// this length, so the two must change together.
std::string makeInstallationId() {
    std::random_device device;
    std::string id;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) {
        id += kHex[device() % 16];
    }
    return id;
}

}  // namespace

DesktopHost::DesktopHost(engine::Engine& engine, std::string dataDir, std::string versionText)
    : engine_(engine), dataDir_(std::move(dataDir)), versionText_(std::move(versionText)) {
    // Started in the body, when the mutex, condition variable and map that the loop uses are
    // already built.
    notifier_ = std::thread([this] { notifierLoop(); });
}

DesktopHost::~DesktopHost() {
    {
        // Set under the lock so that the loop cannot test stopping_ and then fall asleep just
        // after the wake. Notifications not yet due are dropped.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    notifier_.join();
}

void DesktopHost::showVideo() {
    engine::Node* cover =
        showStandInVideo(engine_, kVideoSeconds, engine::Color3{30, 20, 40}, 230, "desktopVideo", [this] {
            if (events_ != nullptr) {
                events_->movieAdsCallBack();
            }
        });
    if (cover == nullptr) {
        return;
    }
    // A bar that runs down while the "video" plays.
    const engine::Size size = cover->contentSize();
    // The 120 taken off the width is twice the x position of 60, so a cover 640 wide gets a bar of
    // 520. The bar shrinks over kVideoSeconds, the same time the cover is given.
    auto bar = std::make_unique<engine::ColorLayer>(engine::Color3{255, 150, 190}, 255,
                                                    engine::Size{size.width - 120, 24});
    bar->setPosition(60, size.height / 2);
    bar->runAction(engine::act::scaleTo(kVideoSeconds, 0.0f, 1.0f));
    cover->addChild(std::move(bar), 1, "videoBar");
}

void DesktopHost::showShareDialog(const std::string& message, int target, const std::string& imagePath) {
    engine::log::print("host: share to target {} with image \"{}\": {}", target, imagePath, message);
}

void DesktopHost::trackView(const std::string& screenName) {
    engine::log::print("analytics: view {}", screenName);
}

void DesktopHost::trackEvent(const std::string& category, const std::string& action,
                             const std::string& label) {
    engine::log::print("analytics: event {} / {} / {}", category, action, label);
}

void DesktopHost::showLocalNotification(const std::string& message, int delaySeconds, int id) {
    engine::log::print("host: notification {} in {} s: {}", id, delaySeconds, message);
    {
        std::lock_guard lock(mutex_);
        // An id holds one entry: scheduling id 3 for 60 s and then for 10 s leaves only the
        // second. A negative delay counts as 0, and the steady clock keeps changes to the wall
        // clock out of it.
        pending_[id] = {message,
                        std::chrono::steady_clock::now() + std::chrono::seconds(std::max(0, delaySeconds))};
    }
    wake_.notify_all();
}

void DesktopHost::cancelLocalNotification(int id) {
    std::lock_guard lock(mutex_);
    if (pending_.erase(id) > 0) {
        engine::log::print("host: notification {} cancelled", id);
    }
}

// Runs on the notifier thread and holds the mutex except while it waits or starts a program.
void DesktopHost::notifierLoop() {
    std::unique_lock lock(mutex_);
    bool notifierMissing = false;
    while (!stopping_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // The map is ordered by id, not by time, so the earliest entry takes a full scan; on a tie
        // the lower id wins.
        auto next = pending_.begin();
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->second.due < next->second.due) {
                next = it;
            }
        }
        if (wake_.wait_until(lock, next->second.due) == std::cv_status::no_timeout) {
            continue;  // something changed; look again
        }
        // Copied out because the text lives in the entry that the next line erases.
        const std::string message = next->second.message;
        pending_.erase(next);
        // Released so that the game's thread can schedule or cancel while the program is being
        // started.
        lock.unlock();
        // After one failed start no more are tried; later entries still leave the map when due.
        if (!notifierMissing && !spawnDetached({"notify-send", "--app-name=glowup", "glowup", message})) {
            notifierMissing = true;
            engine::log::line("host: notify-send is not installed; notifications stay in the log");
        }
        lock.lock();
    }
}

bool DesktopHost::isOpenableUrl(const std::string& url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web || url.size() > 2048) {
        return false;
    }
    // Read as unsigned so that bytes from 0x80 up pass instead of comparing as negative. Spaces,
    // control characters and DEL are refused.
    for (const unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

void DesktopHost::showOpenUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        engine::log::print("host: refusing to open \"{}\": only http and https addresses are opened",
                           engine::log::escaped(url));
        return;
    }
    if (!spawnDetached({"xdg-open", url})) {
        engine::log::print("host: cannot open {}: xdg-open is not installed", engine::log::escaped(url));
    }
}

std::string DesktopHost::getUniqueId() {
    if (!uniqueId_.empty()) {
        return uniqueId_;
    }
    const std::string path = (std::filesystem::path(dataDir_) / kInstallationIdFile).string();
    std::string stored;
    // Only the length is checked: 32 bytes are taken as they are, while an empty or cut file is
    // replaced by a new id.
    if (engine::FileSystem::readWholeFile(path, stored) && stored.size() == 32) {
        uniqueId_ = stored;
        return uniqueId_;
    }
    uniqueId_ = makeInstallationId();
    // The stream does not create directories, so dataDir_ must exist. On failure the id in memory
    // still serves this run.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << uniqueId_;
    if (!out) {
        engine::log::print("host: cannot keep the installation id in \"{}\"; it changes at the next start",
                           path);
    }
    return uniqueId_;
}

}  // namespace glowup
