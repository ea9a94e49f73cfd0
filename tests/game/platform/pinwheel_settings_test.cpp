#include "game/platform/ad_config_settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <map>
#include <optional>
#include <string>

#include "engine/core/file_system.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

namespace {

using glowup::AdServiceSettings;

// A stand-in for the process environment.
glowup::EnvironmentLookup environment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto it = variables.find(name);
        return it != variables.end() ? std::optional<std::string>(it->second) : std::nullopt;
    };
}

std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + entries + "\n</plist>\n";
}

TEST(PinwheelSettingsTest, TheInstalledFileGivesTheAddressAndTheCredentials) {
    engine::FileSystem files;
    files.addSearchPath(GLOWUP_TEST_FIXTURES "/game/pinwheel");
    testsupport::LogLines log;
    const AdServiceSettings settings = glowup::loadAdServiceSettings(files, environment({}));
    EXPECT_EQ(settings.baseUrl, "https://ads.example.net");
    EXPECT_EQ(settings.user, "glowup-test");
    EXPECT_EQ(settings.password, "Pw8chars");
    EXPECT_TRUE(log.lines.empty()) << log.text();
}

TEST(PinwheelSettingsTest, EachEnvironmentVariableOverridesItsKeyAlone) {
    engine::FileSystem files;
    files.addSearchPath(GLOWUP_TEST_FIXTURES "/game/pinwheel");
    testsupport::LogLines log;
    const AdServiceSettings settings = glowup::loadAdServiceSettings(
        files, environment({{AdServiceSettings::kBaseUrlVariable, "http://127.0.0.1:8080"},
                            {AdServiceSettings::kPasswordVariable, "Env8pass"},
                            {AdServiceSettings::kUserVariable, ""}}));
    EXPECT_EQ(settings.baseUrl, "http://127.0.0.1:8080");
    EXPECT_EQ(settings.user, "glowup-test") << "an empty variable does not override";
    EXPECT_EQ(settings.password, "Env8pass");
}

TEST(PinwheelSettingsTest, BadSettingsAreNamedInOneLineWithoutTheirValues) {
    struct Case {
        const char* name;
        std::optional<std::string> file;  // nullopt: no file at all
        std::map<std::string, std::string> variables;
        std::string baseUrl;
        const char* logged;  // a part of the one expected line
    };
    const std::string credentials =
        "<key>user</key><string>glowup</string><key>password</key><string>s3cr3tPw</string>";
    const Case cases[] = {
        {"no file and no variable", std::nullopt, {}, "", "config/pinwheel.plist not found"},
        {"no file, the variable set",
         std::nullopt,
         {{AdServiceSettings::kBaseUrlVariable, "https://ads.example.net"}},
         "https://ads.example.net",
         nullptr},
        {"no base_url key", plist("<dict>" + credentials + "</dict>"), {}, "", "no key \"base_url\""},
        {"base_url not a string",
         plist("<dict><key>base_url</key><integer>80</integer>" + credentials + "</dict>"),
         {},
         "",
         "key \"base_url\": expected a string"},
        {"credentials inside the address",
         plist("<dict><key>base_url</key><string>https://glowup:s3cr3tPw@ads.example.net</string>" +
               credentials + "</dict>"),
         {},
         "",
         "key \"base_url\": expected \"https://host[:port]\""},
        {"plain http to a server on the network",
         plist("<dict><key>base_url</key><string>http://ads.example.net</string>" + credentials + "</dict>"),
         {},
         "",
         "key \"base_url\": expected \"https://host[:port]\""},
        {"an address from the environment with a path",
         plist("<dict>" + credentials + "</dict>"),
         {{AdServiceSettings::kBaseUrlVariable, "https://ads.example.net/s3cr3tPw"}},
         "",
         "GLOWUP_PINWHEEL_BASE_URL: expected \"https://host[:port]\""},
        {"a password of another length",
         plist("<dict><key>base_url</key><string>https://ads.example.net</string><key>user</"
               "key><string>glowup</string>"
               "<key>password</key><string>s3cr3tPwX</string></dict>"),
         {},
         "https://ads.example.net",
         "key \"password\": expected 8 characters"},
        {"not a dict",
         plist("<array><string>https://ads.example.net</string></array>"),
         {},
         "",
         "expected a dict at the top"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        ASSERT_EQ(mkdir(dir.file("config").c_str(), 0700), 0);
        if (c.file) {
            testsupport::writeFileOrDie(dir.file(AdServiceSettings::kFile), *c.file);
        }
        engine::FileSystem files;
        files.addSearchPath(dir.path());
        testsupport::LogLines log;
        const AdServiceSettings settings = glowup::loadAdServiceSettings(files, environment(c.variables));
        EXPECT_EQ(settings.baseUrl, c.baseUrl) << c.name;
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.any(c.logged)) << c.name << "\n" << log.text();
        }
        EXPECT_FALSE(log.any("s3cr3tPw")) << c.name << "\n" << log.text();
        EXPECT_EQ(log.lines.size(), c.logged != nullptr ? 1u : 0u) << c.name << "\n" << log.text();
    }
}

TEST(PinwheelSettingsTest, AServiceAddressIsASchemeAndAHostAndNothingMore) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://ads.example.net", true},
        {"https://ads.example.net/", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:8080", true},
        {"http://[::1]:8080", true},
        {"http://[::1]", true},
        // Plain http carries the credentials in the clear: loopback only.
        {"http://ads.example.net", false},
        {"http://ads.example.net:8080", false},
        {"http://127.0.0.1.example.net", false},
        {"http://[::1]x", false},
        {"https://[::1]:8443", true},
        {"HTTPS://ads.example.net", false},
        {"ftp://ads.example.net", false},
        {"https://", false},
        {"https://:8080", false},
        {"https://ads.example.net:", false},
        {"https://ads.example.net:123456", false},
        {"https://ads.example.net:80a", false},
        {"https://user:pw@ads.example.net", false},
        {"https://ads.example.net/pinwheel", false},
        {"https://ads.example.net?x=1", false},
        {"https://ads.example.net#top", false},
        {"https://ads.example.net\r\nX-Injected: 1", false},
        {"https://ads example.net", false},
        {"https://-ads.example.net", false},
        {"ads.example.net", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glowup::isServiceBaseUrl(c.url), c.accepted) << c.url;
    }
}

}  // namespace
