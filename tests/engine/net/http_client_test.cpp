#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/task_queue.h"
#include "support/local_http_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::LocalHttpRoute;
using test::LocalHttpServer;

// Safety nets only: every wait below ends as soon as its condition holds.
constexpr auto kDeadline = 20s;
// Longer than kDeadline, so a transfer that was not aborted cannot finish inside a test's wait.
constexpr auto kStall = 60s;

// base64("heroine:s3cr3t:pw"): a password may hold a colon, the user name may not.
constexpr const char* kExpectedAuthorization = "Basic aGVyb2luZTpzM2NyM3Q6cHc=";

struct Delivery {
    int calls = 0;
    HttpResponse response;
    std::thread::id thread;

    std::function<void(const HttpResponse&)> callback() {
        return [this](const HttpResponse& received) {
            ++calls;
            response = received;
            thread = std::this_thread::get_id();
        };
    }
};

// The test thread plays the main thread: it drains the queue as the director does once a frame.
bool pumpUntil(TaskQueue& queue, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        queue.drain();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

LocalHttpRoute answer(int status, std::string body) {
    LocalHttpRoute route;
    route.status = status;
    route.body = std::move(body);
    return route;
}

// A GET of `url` with the defaults, changed by `tweak`.
HttpRequest makeRequest(std::string url, const std::function<void(HttpRequest&)>& tweak = nullptr) {
    HttpRequest request;
    request.url = std::move(url);
    if (tweak) {
        tweak(request);
    }
    return request;
}

// Waits, without draining, until the worker has posted something.
bool waitForPosted(const TaskQueue& queue) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (queue.empty()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(server_.port(), 0);
        ASSERT_GT(untouched_.port(), 0);
        LocalHttpRoute greeting = answer(200, "hello, heroine");
        greeting.headers = {{"Content-Type", "text/plain"}};
        server_.setRoute("/greeting", greeting);
        server_.setRoute("/locked", answer(401, "no entry"));
        LocalHttpRoute slow = answer(200, "late");
        slow.delay = kStall;
        server_.setRoute("/slow", slow);
        server_.setRoute("/big", answer(200, std::string(4096, 'x')));
        LocalHttpRoute stream = answer(200, std::string(4096, 'x'));
        stream.declareLength = false;
        server_.setRoute("/big-stream", stream);
        LocalHttpRoute moved = answer(302, "");
        moved.headers = {{"Location", "/greeting"}};
        server_.setRoute("/moved", moved);
        LocalHttpRoute toFtp = answer(302, "");
        toFtp.headers = {{"Location", "ftp://127.0.0.1:" + std::to_string(untouched_.port()) + "/"}};
        server_.setRoute("/to-ftp", toFtp);
        log::setStderrEnabled(false);
    }
    void TearDown() override { log::setStderrEnabled(true); }

    std::vector<std::string> logged() {
        std::lock_guard lock(logMutex_);
        return lines_;
    }

    // Sends one request and pumps until its callback ran. The record lives as long as the callback can.
    Delivery fetch(HttpClient& client, HttpRequest request) {
        auto delivery = std::make_shared<Delivery>();
        client.get(std::move(request),
                   [delivery](const HttpResponse& response) { delivery->callback()(response); });
        EXPECT_TRUE(pumpUntil(queue_, [&] { return delivery->calls > 0; }));
        return *delivery;
    }

    LocalHttpServer server_;
    // Refused requests name this server; it must never see a connection.
    LocalHttpServer untouched_;
    TaskQueue queue_;
    std::mutex logMutex_;
    std::vector<std::string> lines_;
    log::ScopedCapture capture_{[this](std::string_view line) {
        std::lock_guard lock(logMutex_);
        lines_.emplace_back(line);
    }};
};

TEST_F(HttpClientTest, DeliversEachOutcomeOnceOnTheMainThread) {
    const std::string refusedPort = std::to_string(test::unusedLoopbackPort());
    const std::string untouchedPort = std::to_string(untouched_.port());
    struct Case {
        const char* name;
        HttpRequest request;
        int status;
        std::string error;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"200 with a body and basic auth",
         makeRequest(server_.url("/greeting"),
                     [](HttpRequest& r) {
                         r.basicAuth = HttpBasicAuth{"heroine", "s3cr3t:pw"};
                     }),
         200, "", "hello, heroine"},
        {"401 is a completed transfer that is not ok", makeRequest(server_.url("/locked")), 401, "",
         "no entry"},
        {"unknown path", makeRequest(server_.url("/nowhere")), 404, "", "not found"},
        {"redirect followed", makeRequest(server_.url("/moved")), 200, "", "hello, heroine"},
        {"redirect not followed when the request says so",
         makeRequest(server_.url("/moved"), [](HttpRequest& r) { r.followRedirects = false; }), 302, "", ""},
        {"credentials over plain http to another machine",
         makeRequest("http://ads.example.net:" + untouchedPort + "/",
                     [](HttpRequest& r) {
                         r.basicAuth = HttpBasicAuth{"heroine", "s3cr3t:pw"};
                     }),
         0, "credentials need https", ""},
        {"timeout", makeRequest(server_.url("/slow"), [](HttpRequest& r) { r.totalTimeoutMs = 300; }), 0,
         "timeout", ""},
        {"nothing listening", makeRequest("http://127.0.0.1:" + refusedPort + "/"), 0, "connection refused",
         ""},
        {"declared body over the cap",
         makeRequest(server_.url("/big"), [](HttpRequest& r) { r.maxBodyBytes = 1024; }), 200,
         "body too large", ""},
        {"streamed body over the cap",
         makeRequest(server_.url("/big-stream"), [](HttpRequest& r) { r.maxBodyBytes = 1024; }), 200,
         "body too large", ""},
        {"body exactly at the cap",
         makeRequest(server_.url("/big"), [](HttpRequest& r) { r.maxBodyBytes = 4096; }), 200, "",
         std::string(4096, 'x')},
        {"redirect to ftp", makeRequest(server_.url("/to-ftp")), 302, "protocol not allowed", ""},
        {"ftp scheme", makeRequest("ftp://127.0.0.1:" + untouchedPort + "/"), 0, "protocol not allowed", ""},
        {"file scheme", makeRequest("file:///etc/hostname"), 0, "protocol not allowed", ""},
        {"no scheme", makeRequest("127.0.0.1:" + untouchedPort + "/"), 0, "malformed url", ""},
        {"scheme-less text", makeRequest("/just/a/path"), 0, "malformed url", ""},
        {"header injection",
         makeRequest("http://127.0.0.1:" + untouchedPort + "/",
                     [](HttpRequest& r) {
                         r.headers = {{"X-Note", "a\r\nX-Forged: 1"}};
                     }),
         0, "invalid header", ""},
        {"header name with a colon",
         makeRequest("http://127.0.0.1:" + untouchedPort + "/",
                     [](HttpRequest& r) {
                         r.headers = {{"X-Forged: 1\r\nX", "a"}};
                     }),
         0, "invalid header", ""},
    };

    HttpClient client(queue_);
    std::vector<Delivery> deliveries(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Delivery& delivery = deliveries[i];
        client.get(c.request, delivery.callback());
        ASSERT_TRUE(pumpUntil(queue_, [&] { return delivery.calls > 0; }));
        EXPECT_EQ(delivery.thread, std::this_thread::get_id());
        EXPECT_EQ(delivery.response.status, c.status);
        EXPECT_EQ(delivery.response.error, c.error);
        EXPECT_EQ(delivery.response.body, c.body);
        EXPECT_EQ(delivery.response.ok(), c.status / 100 == 2 && c.error.empty());
    }

    // One more request through the same (serial) worker: a second delivery of any earlier request would have
    // been posted before this one's.
    Delivery last = fetch(client, makeRequest(server_.url("/greeting")));
    EXPECT_EQ(last.calls, 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(deliveries[i].calls, 1) << cases[i].name;
    }

    EXPECT_EQ(untouched_.connectionCount(), 0);
    const std::vector<test::LocalHttpRequest> seen = server_.requests();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().requestLine, "GET /greeting HTTP/1.1");
    EXPECT_EQ(seen.front().header("Authorization"), kExpectedAuthorization);
    for (const test::LocalHttpRequest& request : seen) {
        if (&request != &seen.front()) {
            EXPECT_EQ(request.header("Authorization"), "") << request.requestLine;
        }
    }
}

TEST_F(HttpClientTest, SendsHeadersAndQueryButLogsNoSecret) {
    HttpClient client(queue_);
    HttpRequest request =
        makeRequest(server_.url("/greeting?unique_id=ID-1234&platform_id=2"), [](HttpRequest& r) {
            r.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"X-Empty", ""}};
            r.basicAuth = HttpBasicAuth{"heroine", "s3cr3t:pw"};
        });
    const Delivery delivery = fetch(client, request);
    EXPECT_TRUE(delivery.response.ok());
    // Credentials written into the URL by a caller are not logged either.
    const Delivery withUserInfo =
        fetch(client, makeRequest("http://heroine:s3cr3t@127.0.0.1:" + std::to_string(server_.port()) +
                                  "/locked?k=ID-1234"));
    EXPECT_EQ(withUserInfo.response.status, 401);

    const std::vector<test::LocalHttpRequest> seen = server_.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].requestLine, "GET /greeting?unique_id=ID-1234&platform_id=2 HTTP/1.1");
    EXPECT_EQ(seen[0].header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(seen[0].header("Authorization"), kExpectedAuthorization);

    const std::string base = "http://127.0.0.1:" + std::to_string(server_.port());
    const std::vector<std::string> lines = logged();
    auto anyLine = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(anyLine("GET " + base + "/greeting -> 200, 14 bytes"));
    EXPECT_TRUE(anyLine("GET " + base + "/locked -> 401, 8 bytes"));
    for (const char* secret : {"s3cr3t", "heroine", "aGVyb2luZT", "ID-1234", "Authorization", "charset"}) {
        EXPECT_FALSE(anyLine(secret)) << secret;
    }
}

TEST_F(HttpClientTest, TheAddressThatAnsweredIsReportedAndLogged) {
    HttpClient client(queue_);
    const Delivery moved = fetch(client, makeRequest(server_.url("/moved?k=ID-1234")));
    EXPECT_EQ(moved.response.finalUrl, server_.url("/greeting"));
    const Delivery stayed = fetch(client, makeRequest(server_.url("/moved?k=ID-1234"),
                                                      [](HttpRequest& r) { r.followRedirects = false; }));
    EXPECT_EQ(stayed.response.finalUrl, server_.url("/moved"));
    const std::vector<std::string> lines = logged();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find("GET " + server_.url("/moved") + " -> 200, 14 bytes from " +
                         server_.url("/greeting")) != std::string::npos;
    }));
}

TEST_F(HttpClientTest, DropsTheResponseOfAnOwnerThatIsGone) {
    HttpClient client(queue_);
    auto owner = std::make_shared<int>(1);
    Delivery dropped;
    client.get(makeRequest(server_.url("/greeting")), dropped.callback(), owner);
    ASSERT_TRUE(waitForPosted(queue_));
    owner.reset();
    queue_.drain();

    auto liveOwner = std::make_shared<int>(2);
    Delivery kept;
    client.get(makeRequest(server_.url("/greeting")), kept.callback(), liveOwner);
    ASSERT_TRUE(pumpUntil(queue_, [&] { return kept.calls > 0; }));
    EXPECT_EQ(kept.calls, 1);
    EXPECT_EQ(dropped.calls, 0);
}

TEST_F(HttpClientTest, CancelAbortsTheTransferInFlightAndDropsQueuedOnes) {
    HttpClient client(queue_);
    Delivery slow;
    Delivery queued;
    const HttpClient::RequestId slowId = client.get(makeRequest(server_.url("/slow")), slow.callback());
    const HttpClient::RequestId queuedId = client.get(makeRequest(server_.url("/locked")), queued.callback());
    ASSERT_NE(slowId, 0u);
    ASSERT_NE(slowId, queuedId);
    ASSERT_TRUE(server_.waitForRequests(1, kDeadline));
    client.cancel(queuedId);
    client.cancel(slowId);
    client.cancel(slowId);  // twice, and unknown ids, are no-ops
    client.cancel(0);

    // The slow answer would take longer than the deadline: this arrives only if the transfer was aborted.
    const Delivery next = fetch(client, makeRequest(server_.url("/greeting")));
    EXPECT_EQ(next.response.status, 200);
    EXPECT_EQ(slow.calls, 0);
    EXPECT_EQ(queued.calls, 0);
    for (const test::LocalHttpRequest& request : server_.requests()) {
        EXPECT_NE(request.path, "/locked");
    }
}

TEST_F(HttpClientTest, DestroyingTheClientMidTransferReturnsAndDeliversNothing) {
    auto client = std::make_unique<HttpClient>(queue_);
    Delivery inFlight;
    Delivery waiting;
    client->get(makeRequest(server_.url("/slow")), inFlight.callback());
    client->get(makeRequest(server_.url("/greeting")), waiting.callback());
    ASSERT_TRUE(server_.waitForRequests(1, kDeadline));

    const auto start = std::chrono::steady_clock::now();
    client.reset();
    // A safety net against a hang, far below the server's stall.
    EXPECT_LT(std::chrono::steady_clock::now() - start, kDeadline);

    queue_.drain();
    EXPECT_EQ(inFlight.calls, 0);
    EXPECT_EQ(waiting.calls, 0);
    EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(HttpClientTest, AResponsePostedBeforeTheClientDiedIsDropped) {
    auto client = std::make_unique<HttpClient>(queue_);
    Delivery delivery;
    client->get(makeRequest(server_.url("/greeting")), delivery.callback());
    ASSERT_TRUE(waitForPosted(queue_));
    client.reset();
    EXPECT_EQ(queue_.drain(), 1);  // runs the posted task against the surviving shared state, not the client
    EXPECT_EQ(delivery.calls, 0);
}

TEST_F(HttpClientTest, ACallbackMayDestroyItsClient) {
    auto client = std::make_unique<HttpClient>(queue_);
    Delivery second;
    int firstCalls = 0;
    client->get(makeRequest(server_.url("/greeting")), [&](const HttpResponse& response) {
        ++firstCalls;
        EXPECT_TRUE(response.ok());
        client.reset();
    });
    client->get(makeRequest(server_.url("/greeting")), second.callback());
    ASSERT_TRUE(pumpUntil(queue_, [&] { return firstCalls > 0; }));
    queue_.drain();
    EXPECT_EQ(client, nullptr);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.calls, 0);
}

}  // namespace
}  // namespace engine
