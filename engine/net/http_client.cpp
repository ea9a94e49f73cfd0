#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/task_queue.h"

// [SECTION] curl set-up and request checks
// [SECTION] one transfer
// [SECTION] shared state, worker and delivery
// [SECTION] HttpClient

namespace engine {
namespace {

// ---------------------------------------------------------------------------------------------------------------
// [SECTION] curl set-up and request checks
// ---------------------------------------------------------------------------------------------------------------

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// The longest one wait on the sockets lasts; cancellation and shutdown wake it at once through
// curl_multi_wakeup.
constexpr int kPollIntervalMs = 1000;

// curl_global_init is not safe to race with itself or with handle creation, so it runs exactly once, before
// the first client exists (a function-local static is initialised once even when threads race for it).
bool curlReady() {
    static const bool ready = [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) {
            log::print("http: curl_global_init failed: {}", curl_easy_strerror(code));
        }
        return code == CURLE_OK;
    }();
    return ready;
}

bool isAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The scheme in front of the first ':' (ALPHA *( ALPHA / DIGIT / "+" / "-" / "." )), lower-cased; empty when
// the text does not start with one. Checked by hand, before curl sees the URL, so that a refused scheme never
// reaches any of curl's protocol handlers.
std::string urlScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return {};
    }
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        const bool allowed =
            isAsciiAlpha(c) || (i > 0 && (isAsciiDigit(c) || c == '+' || c == '-' || c == '.'));
        if (!allowed) {
            return {};
        }
        scheme += asciiLower(c);
    }
    return scheme;
}

std::string urlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    std::string out;
    if (curl_url_get(url, part, &text, 0) == CURLUE_OK && text != nullptr) {
        out = text;
    }
    curl_free(text);
    return out;
}

bool isLoopbackHost(std::string_view host) {
    std::string lower;
    for (const char c : host) {
        lower += asciiLower(c);
    }
    if (lower == "localhost" || lower == "[::1]") {
        return true;
    }
    if (lower.rfind("127.", 0) != 0) {
        return false;
    }
    return std::all_of(lower.begin(), lower.end(), [](char c) { return isAsciiDigit(c) || c == '.'; });
}

struct CheckedUrl {
    bool valid = false;
    std::string forLog;  // scheme://host[:port]/path: no user info, no query, no fragment
    bool loopback = false;
};

CheckedUrl checkUrl(const std::string& url) {
    CheckedUrl checked;
    CURLU* parsed = curl_url();
    if (parsed == nullptr) {
        return checked;
    }
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        const std::string host = urlPart(parsed, CURLUPART_HOST);
        const std::string port = urlPart(parsed, CURLUPART_PORT);
        checked.valid = !host.empty();
        // Escaped: a host or path from data must not be able to write log lines of its own.
        checked.forLog = log::escaped(urlPart(parsed, CURLUPART_SCHEME) + "://" + host +
                                      (port.empty() ? "" : ":" + port) + urlPart(parsed, CURLUPART_PATH));
        checked.loopback = isLoopbackHost(host);
    }
    curl_url_cleanup(parsed);
    return checked;
}

// RFC 9110 token characters; anything else in a name (a colon, a space, CR or LF) could forge another header.
bool isHeaderNameChar(char c) {
    if (isAsciiAlpha(c) || isAsciiDigit(c)) {
        return true;
    }
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isValidHeader(const std::string& name, const std::string& value) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), isHeaderNameChar)) {
        return false;
    }
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

HttpResponse failure(std::string error, int status = 0) {
    HttpResponse response;
    response.status = status;
    response.error = std::move(error);
    return response;
}

// ---------------------------------------------------------------------------------------------------------------
// [SECTION] one transfer
// ---------------------------------------------------------------------------------------------------------------

struct Job {
    HttpClient::RequestId id = 0;
    HttpRequest request;
    std::string urlForLog;
    bool loopback = false;
    // Read, moved and cleared on the main thread only, so that whatever the callback captured is destroyed
    // there.
    std::function<void(const HttpResponse&)> onDone;
    std::weak_ptr<const void> owner;
    bool hasOwner = false;
    std::atomic<bool> cancelled{false};
};

struct BodySink {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
};

// Returning less than it was handed makes curl stop the transfer with CURLE_WRITE_ERROR.
std::size_t onBodyData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    if (bytes > sink->maxBytes - sink->body.size()) {
        sink->tooLarge = true;
        return 0;
    }
    sink->body.append(data, bytes);
    return bytes;
}

std::string errorFor(CURLcode code, CURL* easy, const BodySink& sink) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return "timeout";
        case CURLE_COULDNT_CONNECT: {
            long osError = 0;
            curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osError);
            return osError == ECONNREFUSED ? "connection refused" : "could not connect";
        }
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "host not found";
        case CURLE_WRITE_ERROR:
            return sink.tooLarge ? "body too large" : "transfer failed";
        case CURLE_FILESIZE_EXCEEDED:
            return "body too large";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "protocol not allowed";
        case CURLE_URL_MALFORMAT:
            return "malformed url";
        case CURLE_TOO_MANY_REDIRECTS:
            return "too many redirects";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
            return "tls error";
        case CURLE_OUT_OF_MEMORY:
            return "internal error";
        default:
            return "transfer failed";
    }
}

// Sets every option of one GET; false when curl refused any of them (the transfer must not run
// half-configured: the protocol and TLS options are what keep it safe).
bool configure(CURL* easy, const Job& job, BodySink& sink, curl_slist* headers) {
    const HttpRequest& request = job.request;
    bool ok = true;
    auto set = [&](CURLoption option, auto value) {
        ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_HTTPGET, 1L);
    // No signals from a worker thread (curl would otherwise use SIGALRM for resolver timeouts).
    set(CURLOPT_NOSIGNAL, 1L);
    // The secure defaults, stated so that no later edit weakens them by accident.
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutMs));
    set(CURLOPT_WRITEFUNCTION, &onBodyData);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&sink));
    // A declared length over the cap stops the transfer before any of the body arrives; the write callback
    // catches the rest (chunked or undeclared bodies). curl reads 0 here as "no limit", so 0 is left to the
    // sink.
    if (request.maxBodyBytes > 0 &&
        request.maxBodyBytes <= static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max())) {
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    }
    if (headers != nullptr) {
        set(CURLOPT_HTTPHEADER, headers);
    }
    if (request.basicAuth) {
        set(CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        set(CURLOPT_USERNAME, request.basicAuth->user.c_str());
        set(CURLOPT_PASSWORD, request.basicAuth->password.c_str());
        // Credentials follow a redirect only to the same host (curl's default, stated for the same reason).
        set(CURLOPT_UNRESTRICTED_AUTH, 0L);
    }
    // A proxy cannot reach this machine's loopback, so a local URL never goes through one.
    if (job.loopback) {
        set(CURLOPT_PROXY, "");
    }
    return ok;
}

// Runs one transfer on the worker's multi handle until it ends or `abort()` turns true. The returned
// response's error is "aborted" in the latter case (never delivered).
template <typename AbortCheck>
HttpResponse perform(CURLM* multi, const Job& job, AbortCheck abort) {
    const HttpRequest& request = job.request;
    log::print("http: GET {}", job.urlForLog);

    curl_slist* headers = nullptr;
    bool headersOk = true;
    for (const auto& [name, value] : request.headers) {
        // "name;" is curl's way to send a header with an empty value ("name:" would remove it).
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* grown = curl_slist_append(headers, line.c_str());
        if (grown == nullptr) {
            headersOk = false;
            break;
        }
        headers = grown;
    }

    CURL* easy = curl_easy_init();
    BodySink sink;
    sink.maxBytes = request.maxBodyBytes;
    HttpResponse response;
    bool aborted = false;

    if (easy == nullptr || !headersOk || !configure(easy, job, sink, headers) ||
        curl_multi_add_handle(multi, easy) != CURLM_OK) {
        response = failure("internal error");
    } else {
        bool multiFailed = false;
        for (;;) {
            if (abort()) {
                aborted = true;
                break;
            }
            int running = 0;
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                multiFailed = true;
                break;
            }
            if (running == 0) {
                break;
            }
            if (curl_multi_poll(multi, nullptr, 0, kPollIntervalMs, nullptr) != CURLM_OK) {
                multiFailed = true;
                break;
            }
        }

        bool done = false;
        CURLcode result = CURLE_OK;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                done = true;
                result = message->data.result;
            }
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        char* effective = nullptr;
        std::string finalUrl;
        if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective != nullptr) {
            finalUrl = checkUrl(effective).forLog;
        }
        if (aborted) {
            response = failure("aborted");
        } else if (multiFailed || !done) {
            response = failure("internal error", static_cast<int>(status));
        } else if (result != CURLE_OK) {
            response = failure(errorFor(result, easy, sink), static_cast<int>(status));
        } else {
            response.status = static_cast<int>(status);
            response.body = std::move(sink.body);
        }
        response.finalUrl = std::move(finalUrl);
        // Removing an unfinished transfer closes its connection, which is what aborting needs.
        curl_multi_remove_handle(multi, easy);
    }
    if (easy != nullptr) {
        curl_easy_cleanup(easy);
    }
    curl_slist_free_all(headers);

    if (aborted) {
        log::print("http: GET {} aborted", job.urlForLog);
    } else if (response.error.empty() && !response.finalUrl.empty() && response.finalUrl != job.urlForLog) {
        log::print("http: GET {} -> {}, {} bytes from {}", job.urlForLog, response.status,
                   response.body.size(), response.finalUrl);
    } else if (response.error.empty()) {
        log::print("http: GET {} -> {}, {} bytes", job.urlForLog, response.status, response.body.size());
    } else {
        log::print("http: GET {} failed: {} (status {})", job.urlForLog, response.error, response.status);
    }
    return response;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// [SECTION] shared state, worker and delivery
// ---------------------------------------------------------------------------------------------------------------

struct HttpClient::Shared : std::enable_shared_from_this<HttpClient::Shared> {
    explicit Shared(TaskQueue& queue) : mainThread(queue) {}

    TaskQueue& mainThread;
    const std::thread::id mainThreadId = std::this_thread::get_id();

    std::mutex mutex;
    std::condition_variable wake;
    // Everything below is guarded by `mutex`.
    std::deque<std::shared_ptr<Job>> queued;
    // Every request not yet delivered or cancelled. A delivery that no longer finds its id here is dropped;
    // the destructor empties it, which is how responses still in the task queue learn that the client is
    // gone.
    std::unordered_map<RequestId, std::shared_ptr<Job>> live;
    std::shared_ptr<Job> running;
    CURLM* multi = nullptr;  // the worker's, published so cancel() and the destructor can wake it
    RequestId nextId = 1;
    std::atomic<bool> stopping{false};

    // Posts the response to the main thread. The task holds this state, never the client.
    void deliver(std::shared_ptr<Job> job, HttpResponse response) {
        mainThread.post([self = shared_from_this(), job = std::move(job), response = std::move(response)] {
            {
                std::lock_guard lock(self->mutex);
                if (self->live.erase(job->id) == 0) {
                    return;
                }
            }
            // Moved out first: the callback may cancel other requests or even destroy the client.
            const std::function<void(const HttpResponse&)> onDone = std::move(job->onDone);
            job->onDone = nullptr;
            if (job->hasOwner && job->owner.expired()) {
                return;
            }
            if (onDone) {
                onDone(response);
            }
        });
    }

    void runWorker() {
        CURLM* const handle = curl_multi_init();
        if (handle == nullptr) {
            log::line("http: curl_multi_init failed; requests will fail");
        }
        {
            std::lock_guard lock(mutex);
            multi = handle;
        }
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping.load() || !queued.empty(); });
                if (stopping.load()) {
                    break;
                }
                job = std::move(queued.front());
                queued.pop_front();
                running = job;
            }
            HttpResponse response =
                handle != nullptr
                    ? perform(handle, *job, [this, &job] { return stopping.load() || job->cancelled.load(); })
                    : failure("internal error");
            bool dropped = false;
            {
                std::lock_guard lock(mutex);
                running.reset();
                dropped = stopping.load() || job->cancelled.load();
            }
            if (!dropped) {
                deliver(std::move(job), std::move(response));
            }
        }
        {
            std::lock_guard lock(mutex);
            multi = nullptr;
        }
        if (handle != nullptr) {
            curl_multi_cleanup(handle);
        }
    }
};

// ---------------------------------------------------------------------------------------------------------------
// [SECTION] HttpClient
// ---------------------------------------------------------------------------------------------------------------

HttpClient::HttpClient(TaskQueue& mainThread) : shared_(std::make_shared<Shared>(mainThread)) {
    curlReady();
}

HttpClient::~HttpClient() {
    assert(std::this_thread::get_id() == shared_->mainThreadId &&
           "HttpClient is destroyed on the main thread");
    std::unordered_map<RequestId, std::shared_ptr<Job>> live;
    std::deque<std::shared_ptr<Job>> queued;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        live.swap(shared_->live);
        queued.swap(shared_->queued);
        if (shared_->multi != nullptr) {
            curl_multi_wakeup(shared_->multi);
        }
    }
    shared_->wake.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
    for (auto& entry : live) {
        entry.second->onDone = nullptr;
    }
}

HttpClient::RequestId HttpClient::get(HttpRequest request, std::function<void(const HttpResponse&)> onDone,
                                      std::weak_ptr<const void> owner) {
    assert(std::this_thread::get_id() == shared_->mainThreadId && "HttpClient::get is a main-thread call");
    assert(request.connectTimeoutMs > 0 && request.totalTimeoutMs > 0 && "timeouts must be positive");

    auto job = std::make_shared<Job>();
    // An empty weak_ptr shares no control block with anything; an expired one still has its owner's.
    const std::weak_ptr<const void> none;
    job->hasOwner = owner.owner_before(none) || none.owner_before(owner);
    job->owner = std::move(owner);
    job->onDone = std::move(onDone);
    job->request = std::move(request);

    // Everything that can be refused is refused here, before a thread or a socket exists. A URL refused
    // before it parsed is not logged at all: it cannot be trimmed of whatever secrets it holds.
    std::string refusal;
    const std::string scheme = urlScheme(job->request.url);
    if (scheme.empty()) {
        refusal = "malformed url";
    } else if (scheme != "http" && scheme != "https") {
        refusal = "protocol not allowed";
    } else if (const CheckedUrl url = checkUrl(job->request.url); !url.valid) {
        refusal = "malformed url";
    } else {
        job->urlForLog = url.forLog;
        job->loopback = url.loopback;
        if (job->request.basicAuth && scheme == "http" && !url.loopback) {
            refusal = "credentials need https";
        }
        for (const auto& [name, value] : job->request.headers) {
            if (refusal.empty() && !isValidHeader(name, value)) {
                refusal = "invalid header";
                break;
            }
        }
        if (refusal.empty() && !curlReady()) {
            refusal = "internal error";
        }
    }
    if (!refusal.empty()) {
        if (job->urlForLog.empty()) {
            log::print("http: GET refused: {}", refusal);
        } else {
            log::print("http: GET {} refused: {}", job->urlForLog, refusal);
        }
    }

    std::lock_guard lock(shared_->mutex);
    job->id = shared_->nextId++;
    const RequestId id = job->id;
    shared_->live.emplace(id, job);
    if (!refusal.empty()) {
        shared_->deliver(std::move(job), failure(std::move(refusal)));
        return id;
    }
    if (!worker_.joinable()) {
        try {
            worker_ = std::thread([shared = shared_] { shared->runWorker(); });
        } catch (const std::system_error& error) {
            log::print("http: cannot start the worker thread: {}", error.what());
            shared_->deliver(std::move(job), failure("internal error"));
            return id;
        }
    }
    shared_->queued.push_back(std::move(job));
    shared_->wake.notify_one();
    return id;
}

void HttpClient::cancel(RequestId id) {
    assert(std::this_thread::get_id() == shared_->mainThreadId && "HttpClient::cancel is a main-thread call");
    std::shared_ptr<Job> job;
    {
        std::lock_guard lock(shared_->mutex);
        const auto found = shared_->live.find(id);
        if (found == shared_->live.end()) {
            return;
        }
        job = std::move(found->second);
        shared_->live.erase(found);
        job->cancelled = true;
        auto& queued = shared_->queued;
        queued.erase(std::remove(queued.begin(), queued.end(), job), queued.end());
        if (shared_->running == job && shared_->multi != nullptr) {
            curl_multi_wakeup(shared_->multi);
        }
    }
    job->onDone = nullptr;
}

}  // namespace engine
