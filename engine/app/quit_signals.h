#pragma once

namespace engine {

// SIGINT and SIGTERM as a request to quit rather than an abrupt end. While an
// instance lives, either signal only raises a flag (nothing else happens in
// the handler, so it is async-signal-safe, whichever thread takes it);
// WindowHost reads the flag every frame and leaves the way a closed window
// does, so the application saves first. The handlers in place before come
// back when the instance goes. One instance at a time; made and destroyed on
// the main thread.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // True once SIGINT or SIGTERM arrived while an instance lives. Any thread.
    static bool raised();
};

}  // namespace engine
