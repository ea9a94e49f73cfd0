#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class TaskQueue;

// Credentials sent as an "Authorization: Basic" header; never logged.
struct HttpBasicAuth {
    std::string user;
    std::string password;
};

// One GET. Only http and https URLs are fetched; anything else is refused without touching the network.
struct HttpRequest {
    std::string url;
    // Sent as "name: value"; a name or value holding CR, LF or NUL refuses the whole request.
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent only over https, or over http to this machine's loopback (127.x.x.x, [::1], localhost); otherwise
    // the request is refused ("credentials need https").
    std::optional<HttpBasicAuth> basicAuth;
    // false: a redirect is not followed; the 3xx answer itself is the response. A client that must stay on
    // its server turns this off. When followed, credentials go only to the same host.
    bool followRedirects = true;
    int connectTimeoutMs = 10000;  // must be > 0
    int totalTimeoutMs = 30000;    // whole transfer, redirects included; must be > 0
    std::size_t maxBodyBytes = 1 << 20;
};

struct HttpResponse {
    int status = 0;    // the last HTTP status received, 0 when none was
    std::string body;  // empty whenever `error` is set
    // The address that gave the last answer (after any redirect), as logged: scheme, host, port and path, no
    // user info, query or fragment, control characters escaped. Empty when no transfer ran.
    std::string finalUrl;
    // Empty on a completed transfer (whatever the status); otherwise a short, stable reason: "timeout",
    // "connection refused", "could not connect", "host not found", "body too large", "protocol not allowed",
    // "malformed url", "invalid header", "credentials need https", "too many redirects", "tls error",
    // "transfer failed", "internal error".
    std::string error;

    // The transfer completed and the status is 2xx.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

// Asynchronous HTTP GET. Transfers run one at a time, in the order asked, on a worker thread that starts with
// the first request and is joined by the destructor. Every callback runs on the main thread, posted to
// `mainThread`, which must outlive this client. The client is made, called and destroyed on that thread too
// (asserted).
class HttpClient {
public:
    // Zero is never issued, so a default RequestId reads as "no request".
    using RequestId = std::uint64_t;

    explicit HttpClient(TaskQueue& mainThread);
    // Aborts the transfer in flight, drops queued requests and undelivered responses, joins the worker.
    // Safe to call from inside one of this client's callbacks.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a GET; returns at once. `onDone` is called exactly once, on the main thread and never from
    // inside get(), unless the request is cancelled, this client is destroyed first, or `owner` was given and
    // has expired by delivery time: then nothing is called.
    RequestId get(HttpRequest request, std::function<void(const HttpResponse&)> onDone,
                  std::weak_ptr<const void> owner = {});

    // Drops the request's delivery and aborts its transfer if it is running. Unknown or finished ids are
    // ignored.
    void cancel(RequestId id);

private:
    // The queue, the worker's state and the delivery flags. Posted callbacks hold it, not the client, so a
    // response reaching the main thread after the client is gone finds it and is dropped.
    struct Shared;

    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace engine
