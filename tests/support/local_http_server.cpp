/*
 * Answers HTTP requests on the loopback interface from routes a test sets, and records what it
 * read. The constructor opens a wake pipe and a listening socket, then starts a thread in serve(),
 * which accepts a client, lets handle() read, record and answer one request, and closes it before
 * taking the next. mutex_ guards the routes and the recorded requests, which tests use from other
 * threads; the descriptors and the port are set before the thread starts and need no lock. Every
 * poll also watches the wake pipe, so the destructor can end any of these waits.
 */
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <string>

namespace engine::test {
namespace {

// Safety nets only: a well-behaved client sends its request at once.
constexpr int kReadTimeoutMs = 5000;
// Tested before each read, so the head can pass it by one buffer: at 65536 bytes another 4096 may
// still be added, and only then is the client dropped.
constexpr std::size_t kMaxRequestBytes = 64 * 1024;

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The sizes are compared first because this form of std::equal reads as many characters from `b`
// as `a` has.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// A status not listed gets a filler phrase, as in "HTTP/1.1 503 Status"; clients go by the number.
const char* reasonFor(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 401:
            return "Unauthorized";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// Port and address go in network byte order. Port 0 lets the kernel pick a free one, which
// boundPort() reads back.
sockaddr_in loopbackAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// 0 can stand for failure because a bound socket never has port 0.
int boundPort(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return 0;
    }
    return ntohs(address.sin_port);
}

// A TCP socket bound to 127.0.0.1 on an ephemeral port; -1 on failure.
int bindLoopback() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address = loopbackAddress(0);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// One send may take only part of the data, so the loop drops what went out and sends the rest.
// MSG_NOSIGNAL turns a vanished client into an error return instead of a SIGPIPE that would end
// the test process.
bool sendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t sent = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Takes the head without its closing blank line. "GET /a?x=1 HTTP/1.1" followed by "Host: h" gives
// the path "/a" and one header, "Host" with "h".
LocalHttpRequest parseRequest(std::string_view head) {
    LocalHttpRequest request;
    std::size_t lineEnd = head.find("\r\n");
    request.requestLine = std::string(head.substr(0, lineEnd));
    const std::size_t targetStart = request.requestLine.find(' ');
    if (targetStart != std::string::npos) {
        const std::size_t targetEnd = request.requestLine.find(' ', targetStart + 1);
        std::string target = request.requestLine.substr(targetStart + 1, targetEnd == std::string::npos
                                                                             ? std::string::npos
                                                                             : targetEnd - targetStart - 1);
        request.path = target.substr(0, target.find('?'));
    }
    // lineEnd is the end of the line before, and adding 2 skips its line break. The last header
    // has no break after it, so the search gives npos, the line takes the rest and the loop ends.
    while (lineEnd != std::string_view::npos) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string_view line =
            head.substr(start, lineEnd == std::string_view::npos ? head.npos : lineEnd - start);
        // Only the first colon splits, so "Host: localhost:80" keeps "localhost:80" as its value.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        request.headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                     std::string(trim(line.substr(colon + 1))));
    }
    return request;
}

}  // namespace

std::string LocalHttpRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (equalsIgnoringCase(key, name)) {
            return value;
        }
    }
    return {};
}

// Each early return leaves port_ at 0 and no thread running; the destructor still closes whatever
// was opened.
LocalHttpServer::LocalHttpServer() {
    std::array<int, 2> wake{-1, -1};
    if (pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    listenFd_ = bindLoopback();
    // Clients that connect while another is being served wait in this queue.
    if (listenFd_ < 0 || listen(listenFd_, 16) != 0) {
        return;
    }
    port_ = boundPort(listenFd_);
    if (port_ == 0) {
        return;
    }
    thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    if (wakeWrite_ >= 0) {
        // The byte is never read, so every later poll sees the pipe readable and the thread winds down.
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = write(wakeWrite_, &byte, 1);
    }
    if (thread_.joinable()) {
        // Joined before the descriptors are closed, since the thread still polls them until it
        // ends.
        thread_.join();
    }
    for (const int fd : {listenFd_, wakeRead_, wakeWrite_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

std::string LocalHttpServer::url(std::string_view pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
}

// Replaces an earlier route for the same path. The path must be given without a query, because
// handle() looks up the target with its query cut off.
void LocalHttpServer::setRoute(std::string path, LocalHttpRoute route) {
    std::lock_guard lock(mutex_);
    routes_[std::move(path)] = std::move(route);
}

std::vector<LocalHttpRequest> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Returns at once when enough requests are already there; at the timeout it returns what the
// condition says then.
bool LocalHttpServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return received_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void LocalHttpServer::serve() {
    for (;;) {
        std::array<pollfd, 2> fds{pollfd{listenFd_, POLLIN, 0}, pollfd{wakeRead_, POLLIN, 0}};
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // Looked at before the listening socket, so stopping wins over a client that is waiting.
        if (fds[1].revents != 0) {
            return;
        }
        if ((fds[0].revents & POLLIN) == 0) {
            continue;
        }
        const int client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            continue;
        }
        ++connections_;
        handle(client);
        // Closed here and not in handle(), which can therefore return from any point.
        close(client);
    }
}

// An early return before the request is recorded closes the connection without an answer and
// leaves nothing in requests().
void LocalHttpServer::handle(int fd) {
    std::string head;
    std::array<char, 4096> buffer{};
    // The blank line may be split between two reads, so the whole head is searched each time.
    while (head.find("\r\n\r\n") == std::string::npos) {
        if (head.size() > kMaxRequestBytes) {
            return;
        }
        std::array<pollfd, 2> fds{pollfd{fd, POLLIN, 0}, pollfd{wakeRead_, POLLIN, 0}};
        // The time limit is for each wait, not the whole request: every chunk that arrives starts
        // it again.
        const int ready = poll(fds.data(), fds.size(), kReadTimeoutMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0 || fds[1].revents != 0) {
            return;
        }
        const ssize_t got = recv(fd, buffer.data(), buffer.size(), 0);
        if (got <= 0) {
            return;
        }
        head.append(buffer.data(), static_cast<std::size_t>(got));
    }
    // Cuts off the blank line and whatever part of a body came with it; request bodies are not
    // kept.
    head.resize(head.find("\r\n\r\n"));

    LocalHttpRequest request = parseRequest(head);
    LocalHttpRoute route;
    {
        // The route is copied so that the delay and the sending run without the lock. A setRoute()
        // during the delay does not block and does not change this answer.
        std::lock_guard lock(mutex_);
        const auto found = routes_.find(request.path);
        if (found != routes_.end()) {
            route = found->second;
        } else {
            route.status = 404;
            route.body = "not found";
        }
        requests_.push_back(std::move(request));
    }
    // Waiters are told before the delay, so a test can act while the answer is still held back.
    received_.notify_all();

    if (route.delay.count() > 0 && !waitOut(fd, route.delay)) {
        return;
    }
    std::string answer = "HTTP/1.1 " + std::to_string(route.status) + " " + reasonFor(route.status) + "\r\n";
    if (route.declareLength) {
        answer += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    }
    answer += "Connection: close\r\n";
    for (const auto& [name, value] : route.headers) {
        answer += name + ": " + value + "\r\n";
    }
    answer += "\r\n";
    answer += route.body;
    sendAll(fd, answer);
    // Half-close so the client reads the whole answer before the socket goes away.
    shutdown(fd, SHUT_WR);
}

bool LocalHttpServer::waitOut(int fd, std::chrono::milliseconds delay) {
    const auto deadline = std::chrono::steady_clock::now() + delay;
    std::array<char, 512> scratch{};
    for (;;) {
        // Worked out anew on each pass, so input from the client does not lengthen the wait: after
        // 50 of 200 ms, about 150 are left. Fractions of a millisecond are cut, so the wait may
        // end just under 1 ms early.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return true;
        }
        std::array<pollfd, 2> fds{pollfd{fd, POLLIN, 0}, pollfd{wakeRead_, POLLIN, 0}};
        const int ready = poll(fds.data(), fds.size(), static_cast<int>(left.count()));
        // An interrupted poll falls through with no events set and the loop goes round again.
        if (ready < 0 && errno != EINTR) {
            return false;
        }
        if (fds[1].revents != 0) {
            return false;
        }
        // Bytes that arrive are read and thrown away; left unread, they would make every later
        // poll return at once.
        if (fds[0].revents != 0 && recv(fd, scratch.data(), scratch.size(), 0) <= 0) {
            return false;  // the client hung up (timed out, was cancelled or destroyed)
        }
    }
}

// Gives 0 when no socket could be bound.
int unusedLoopbackPort() {
    const int fd = bindLoopback();
    if (fd < 0) {
        return 0;
    }
    const int port = boundPort(fd);
    close(fd);
    return port;
}

}  // namespace engine::test
