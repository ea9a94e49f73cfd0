#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine::test {

// What the server answers on one path.
struct LocalHttpRoute {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Waited before the status line is sent. The wait ends early when the client hangs up or the server
    // stops.
    std::chrono::milliseconds delay{0};
    // false: no Content-Length; the body ends when the server closes the connection.
    bool declareLength = true;
};

// One request as the server read it.
struct LocalHttpRequest {
    std::string requestLine;  // "GET /path?query HTTP/1.1"
    std::string path;         // the target without its query
    std::vector<std::pair<std::string, std::string>> headers;

    // The first value of the header `name` (matched without regard to case); empty when absent.
    std::string header(std::string_view name) const;
};

// A tiny HTTP/1.1 server for tests, on 127.0.0.1 and an ephemeral port, with one thread that serves one
// connection at a time and closes it after one answer. Unknown paths get a 404. The destructor stops and
// joins the thread, also while it is waiting out a route's delay.
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // 0 when the socket could not be set up.
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `pathAndQuery`.
    std::string url(std::string_view pathAndQuery) const;

    // Thread-safe; applies to requests read after the call.
    void setRoute(std::string path, LocalHttpRoute route);

    // Thread-safe: every request read so far, in order.
    std::vector<LocalHttpRequest> requests() const;
    // Connections accepted so far, whether or not a request followed.
    int connectionCount() const { return connections_.load(); }
    // Blocks until `count` requests were read or `timeout` passed; true in the former case.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    void serve();
    void handle(int fd);
    // false when the wait was cut short by the client hanging up or by stop.
    bool waitOut(int fd, std::chrono::milliseconds delay);

    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    std::atomic<int> connections_{0};

    mutable std::mutex mutex_;
    mutable std::condition_variable received_;
    std::map<std::string, LocalHttpRoute, std::less<>> routes_;
    std::vector<LocalHttpRequest> requests_;

    std::thread thread_;
};

// A loopback port nothing listens on: a socket is bound to an ephemeral port, which is read and then
// released.
int unusedLoopbackPort();

}  // namespace engine::test
