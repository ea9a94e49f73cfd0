#include "game/platform/pinwheel.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/file_system.h"
#include "engine/core/task_queue.h"
#include "engine/net/http_client.h"
#include "game/platform/ad_config_settings.h"
#include "game/platform/json11_rules.h"
#include "game/platform/recording_host.h"
#include "support/local_http_server.h"
#include "support/log_lines.h"

namespace {

using namespace std::chrono_literals;
using engine::test::LocalHttpRoute;
using engine::test::LocalHttpServer;
using glowup::Pinwheel;
constexpr int kAbsent = glowup::AdConfigTable::kAbsent;

// A safety net only: every wait ends as soon as its condition holds.
constexpr auto kDeadline = 20s;

// An answer the service could give, with type "5" entry 0 at frequency 40.
std::string answerWithStatus(const std::string& status) {
    return R"({"status": )" + status + R"(, "5": [{"ad_network_id": "2", "frequency": "40"}]})";
}

std::string fixture(const char* name) {
    std::string text;
    EXPECT_TRUE(
        engine::FileSystem::readWholeFile(std::string(GLOWUP_TEST_FIXTURES "/game/pinwheel/") + name, text))
        << name;
    return text;
}

class PinwheelClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(server_.port(), 0);
        Pinwheel::reset();
        settings_.baseUrl = server_.url("");
        settings_.user = "glowup";
        settings_.password = "Pw8chars";
        host_.uniqueId = "install-1";
        host_.versionNo = "1.4.0";
    }
    void TearDown() override { Pinwheel::reset(); }

    void route(int httpStatus, std::string body, std::chrono::milliseconds delay = 0ms) {
        LocalHttpRoute answer;
        answer.status = httpStatus;
        answer.headers = {{"Content-Type", "application/json"}};
        answer.body = std::move(body);
        answer.delay = delay;
        server_.setRoute(Pinwheel::kPath, std::move(answer));
    }

    // The test thread plays the main thread, draining the queue as the director does once a frame.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            queue_.drain();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    // Asks once and plays the main thread until the result came; nullopt when it never did.
    std::optional<int> load() {
        std::optional<int> result;
        Pinwheel::loadPinwheel(http_, host_, settings_, [&result](int code) { result = code; });
        EXPECT_FALSE(result.has_value()) << "called back from inside loadPinwheel";
        pumpUntil([&result] { return result.has_value(); });
        return result;
    }

    testsupport::LogLines log_;
    LocalHttpServer server_;
    engine::TaskQueue queue_;
    engine::HttpClient http_{queue_};
    glowup::RecordingHost host_;
    glowup::AdServiceSettings settings_;
};

struct AnswerCase {
    const char* name;
    int httpStatus;
    std::string body;
    int result;
    // Type "5" entry 0 afterwards; the answer before this one left it at 10.
    int frequencyAfter;
    // Part of the line the answer is logged with.
    const char* logged;
    // > 0: the server stalls and the client gives up after this many milliseconds.
    int timeoutMs = 0;
    bool nobodyListens = false;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class PinwheelAnswerTest : public PinwheelClientTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PinwheelAnswerTest, EachAnswerGivesItsResultLogAndTable) {
    const AnswerCase& c = GetParam();
    Pinwheel::setJsonData(
        glowup::Json11Value::parse(R"({"5": [{"ad_network_id": "1", "frequency": "10"}]})"));
    route(c.httpStatus, c.body, c.timeoutMs > 0 ? 30s : 0ms);
    if (c.timeoutMs > 0) {
        settings_.totalTimeoutMs = c.timeoutMs;
    }
    if (c.nobodyListens) {
        settings_.baseUrl = "http://127.0.0.1:" + std::to_string(engine::test::unusedLoopbackPort());
    }

    EXPECT_EQ(load(), c.result);
    EXPECT_EQ(Pinwheel::getFrequency("5", 0), c.frequencyAfter);
    EXPECT_TRUE(log_.any(c.logged)) << log_.text();
    // A transfer that failed or a body that did not parse is not a load that succeeded; anything that came
    // back whole and readable is.
    EXPECT_EQ(log_.any("Pinwheel load success"),
              c.result != Pinwheel::kLoadFailed && c.result != Pinwheel::kParseFailed)
        << log_.text();
    // Only the codes of the service's table have lines of their own.
    int codeLines = 0;
    for (const std::string& line : log_.lines) {
        codeLines += line.starts_with("Pinwheel:") && !line.starts_with("Pinwheel:VersionNo:") ? 1 : 0;
    }
    EXPECT_EQ(codeLines, std::string(c.logged).starts_with("Pinwheel:") ? 1 : 0) << log_.text();
}

const AnswerCase kAnswerCases[] = {
    {"Status200", 200, answerWithStatus("200"), 200, 40, "Pinwheel:新規バージョンを追加しました"},
    {"Status201", 201, answerWithStatus("201"), 201, 40, "Pinwheel load success"},
    {"Status403StillStoresItsLists", 200, answerWithStatus("403"), 403, 40, "Pinwheel:広告設定がありません"},
    {"Status401", 200, answerWithStatus("401"), 401, 10, "Pinwheel:アプリが登録されていません"},
    {"Status402", 200, answerWithStatus("402"), 402, 10, "Pinwheel:パラメーターが足りません"},
    {"Status404", 200, answerWithStatus("404"), 404, 10, "Pinwheel:新規バージョンの保存に失敗しました"},
    {"Status405", 200, answerWithStatus("405"), 405, 10, "Pinwheel:バージョンの保存に失敗しました"},
    {"StatusOfNoKnownMeaning", 200, answerWithStatus("500"), 500, 10, "Pinwheel load success"},
    {"StatusAsAStringReadsAsZero", 200, answerWithStatus(R"("200")"), 0, 10, "Pinwheel load success"},
    {"StatusAsABooleanReadsAsZero", 200, answerWithStatus("true"), 0, 10, "Pinwheel load success"},
    {"StatusWithAFractionIsTruncated", 200, answerWithStatus("200.9"), 200, 40, "Pinwheel:新規バージョン"},
    {"StatusNull", 200, answerWithStatus("null"), 600, 10, "Pinwheel:jsonのパースor取得に失敗しました"},
    {"NoStatus", 200, R"({"5": [{"ad_network_id": "2", "frequency": "40"}]})", 600, 10,
     "Pinwheel:jsonのパースor取得に失敗しました"},
    {"NotJson", 200, "<html><body>maintenance</body></html>", 600, 10,
     "Pinwheel:jsonのパースor取得に失敗しました"},
    {"NullDocument", 200, "null", 600, 10, "Pinwheel:jsonのパースor取得に失敗しました"},
    {"EmptyBody", 200, "", 600, 10, "Pinwheel:jsonのパースor取得に失敗しました"},
    {"ArrayAtTheTop", 200, "[200]", 600, 10, "Pinwheel:jsonのパースor取得に失敗しました"},
    {"CutShort", 200, answerWithStatus("200").substr(0, 30), 600, 10,
     "Pinwheel:jsonのパースor取得に失敗しました"},
    {"NonDigitStrings", 200, R"({"status": 200, "5": [{"ad_network_id": "x", "frequency": "often"}]})", 200,
     0, "Pinwheel:新規バージョンを追加しました"},
    {"NumbersWhereStringsBelong", 200, R"({"status": 200, "5": [{"ad_network_id": 2, "frequency": 40}]})",
     200, 0, "Pinwheel:新規バージョンを追加しました"},
    {"AnObjectWhereTheListBelongs", 200, R"({"status": 200, "5": {"0": {"frequency": "40"}}})", 200, kAbsent,
     "Pinwheel:新規バージョンを追加しました"},
    {"TypeFiveLeftOutKeepsItsEntries", 200, R"({"status": 200, "3": []})", 200, 10,
     "Pinwheel:新規バージョンを追加しました"},
    {"Http401", 401, answerWithStatus("200"), 601, 10, "Pinwheel load failure (HTTP 401)"},
    {"Http500", 500, answerWithStatus("200"), 601, 10, "Pinwheel load failure (HTTP 500)"},
    {"Timeout", 200, answerWithStatus("200"), 601, 10, "Pinwheel load failure (timeout", 300},
    {"NobodyListens", 200, answerWithStatus("200"), 601, 10, "Pinwheel load failure (connection refused", 0,
     true},
};

INSTANTIATE_TEST_SUITE_P(Answers, PinwheelAnswerTest, ::testing::ValuesIn(kAnswerCases),
                         [](const ::testing::TestParamInfo<AnswerCase>& param) { return param.param.name; });

TEST_F(PinwheelClientTest, ARedirectToAnotherServerIsNotFollowed) {
    // The other server answers like the service, with rates of its own.
    LocalHttpServer other;
    ASSERT_GT(other.port(), 0);
    LocalHttpRoute foreign;
    foreign.body = answerWithStatus("200");
    other.setRoute(Pinwheel::kPath, foreign);
    LocalHttpRoute redirect;
    redirect.status = 302;
    redirect.headers = {{"Location", "http://localhost:" + std::to_string(other.port()) + Pinwheel::kPath}};
    server_.setRoute(Pinwheel::kPath, redirect);

    EXPECT_EQ(load(), Pinwheel::kLoadFailed);
    EXPECT_EQ(other.connectionCount(), 0);
    EXPECT_EQ(Pinwheel::getFrequency("5", 0), kAbsent);
    EXPECT_TRUE(log_.any("Pinwheel load failure (HTTP 302)")) << log_.text();
    EXPECT_FALSE(log_.any("Pinwheel load success")) << log_.text();
}

TEST_F(PinwheelClientTest, TheAddressThatAnsweredIsLoggedWithoutItsQuery) {
    route(200, answerWithStatus("201"));
    EXPECT_EQ(load(), 201);
    EXPECT_TRUE(log_.any({"Pinwheel answer from ", server_.url(Pinwheel::kPath)})) << log_.text();
    EXPECT_FALSE(log_.any({"Pinwheel answer from", "unique_id"})) << log_.text();
    EXPECT_FALSE(log_.any("Pw8chars")) << log_.text();
}

TEST_F(PinwheelClientTest, TheGameReadsItsThreeVideoRatesFromTypeFive) {
    struct Case {
        const char* name;
        int httpStatus;
        std::string body;
        // Entries 0 (home from an outing), 1 (after the no-hearts message), 2 (the home video button).
        std::array<int, 3> rates;
    };
    const Case cases[] = {
        {"the full answer", 200, fixture("answer_full.json"), {0, 25, 80}},
        {"two rates",
         200,
         R"({"status": 201, "5": [{"ad_network_id": "7", "frequency": "30"}, {"ad_network_id": "7", "frequency": "50"}]})",
         {30, 50, kAbsent}},
        {"no type five",
         200,
         R"({"status": 200, "3": [{"ad_network_id": "1", "frequency": "30"}]})",
         {kAbsent, kAbsent, kAbsent}},
        {"an answer not kept", 200, answerWithStatus("401"), {kAbsent, kAbsent, kAbsent}},
        {"no answer", 500, fixture("answer_full.json"), {kAbsent, kAbsent, kAbsent}},
    };
    for (const Case& c : cases) {
        Pinwheel::reset();
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(Pinwheel::getFrequency("5", index), kAbsent) << "before any answer";
        }
        route(c.httpStatus, c.body);
        ASSERT_TRUE(load().has_value()) << c.name;
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(Pinwheel::getFrequency("5", index), c.rates[static_cast<std::size_t>(index)])
                << c.name << ", entry " << index;
        }
    }
}

TEST_F(PinwheelClientTest, TheFullAnswerFillsEveryTypeItNames) {
    route(200, fixture("answer_full.json"));
    ASSERT_EQ(load(), 200);
    EXPECT_EQ(Pinwheel::getAdTypeCount("1"), 1);
    EXPECT_EQ(Pinwheel::getAdNetwork("1", 0), 4);
    EXPECT_EQ(Pinwheel::getFrequency("3", 0), 30);
    EXPECT_EQ(Pinwheel::getAdTypeCount("2"), 0);
    EXPECT_EQ(Pinwheel::getAdTypeCount("5"), 3);
    EXPECT_EQ(Pinwheel::getAdNetwork("5", 2), 9);
    EXPECT_EQ(Pinwheel::getReleaseStatus(), 1);
    EXPECT_FALSE(Pinwheel::isIosRelease());
}

TEST_F(PinwheelClientTest, TheRequestCarriesTheIdsEncodedAndTheCredentialsOnlyInTheHeader) {
    host_.uniqueId = "a b&platform_id=9/\xC3\xA9";
    host_.versionNo = "1.2.3+beta";
    route(200, answerWithStatus("201"));
    ASSERT_EQ(load(), 201);

    const std::vector<engine::test::LocalHttpRequest> requests = server_.requests();
    ASSERT_EQ(requests.size(), 1u);
    const engine::test::LocalHttpRequest& request = requests[0];
    EXPECT_EQ(request.path, "/pinwheel/Applications/getInfo");
    EXPECT_TRUE(request.requestLine.starts_with(
        "GET /pinwheel/Applications/getInfo?unique_id=a%20b%26platform_id%3D9%2F%C3%A9"
        "&platform_id=2&version_no=1.2.3%2Bbeta "))
        << request.requestLine;
    // base64("glowup:Pw8chars")
    EXPECT_EQ(request.header("Authorization"), "Basic Z2xvd3VwOlB3OGNoYXJz");
    EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8");

    EXPECT_TRUE(log_.any("Pinwheel:VersionNo:1.2.3+beta")) << log_.text();
    for (const char* secret : {"Pw8chars", "Z2xvd3VwOlB3OGNoYXJz", "a b&", "a%20b"}) {
        EXPECT_FALSE(log_.any(secret)) << secret << "\n" << log_.text();
    }
}

TEST_F(PinwheelClientTest, QueryValuesKeepOnlyUnreservedLetters) {
    struct Case {
        std::string value;
        const char* encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {" ", "%20"},
        {"+&=?#/%", "%2B%26%3D%3F%23%2F%25"},
        {"\r\nHost: x", "%0D%0AHost%3A%20x"},
        {std::string("a\0b", 3), "a%00b"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "%E6%97%A5%E6%9C%AC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pinwheel::encodeQueryValue(c.value), c.encoded) << c.value;
    }
    EXPECT_EQ(
        Pinwheel::requestUrl("https://ads.example.net", "id", "1.0"),
        "https://ads.example.net/pinwheel/Applications/getInfo?unique_id=id&platform_id=2&version_no=1.0");
}

TEST_F(PinwheelClientTest, WithoutAServiceAddressTheLoadFailsLaterWithoutTouchingTheNetwork) {
    settings_.baseUrl.clear();
    route(200, answerWithStatus("200"));
    EXPECT_EQ(load(), Pinwheel::kLoadFailed);
    EXPECT_TRUE(log_.any("Pinwheel load failure (no service address")) << log_.text();
    EXPECT_EQ(server_.connectionCount(), 0);
    EXPECT_EQ(Pinwheel::getFrequency("5", 0), kAbsent);
}

TEST_F(PinwheelClientTest, AnAnswerAfterTheRequesterIsGoneIsLoggedAndDropped) {
    for (const bool requesterAlive : {true, false}) {
        Pinwheel::reset();
        route(200, answerWithStatus("200"));
        auto requester = std::make_shared<int>(0);
        std::optional<int> result;
        Pinwheel::loadPinwheel(
            http_, host_, settings_, [&result](int code) { result = code; }, requester);
        // The answer is waiting on the main thread's queue when the requester goes.
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        while (queue_.empty() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_FALSE(queue_.empty());
        if (!requesterAlive) {
            requester.reset();
        }
        queue_.drain();
        EXPECT_EQ(result, requesterAlive ? std::optional<int>(200) : std::nullopt) << requesterAlive;
        EXPECT_EQ(Pinwheel::getFrequency("5", 0), requesterAlive ? 40 : kAbsent) << requesterAlive;
        EXPECT_EQ(log_.any("requester was gone"), !requesterAlive) << log_.text();
    }
}

}  // namespace
