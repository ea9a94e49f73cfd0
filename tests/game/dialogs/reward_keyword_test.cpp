#include "game/dialogs/reward_keyword.h"

#include "engine/core/file_system.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

namespace {

using glowup::RewardKeyword;

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

TEST(RewardKeywordTest, ReadsTheKeywordOrLeavesNothingThatRedeems) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        const char* keyword;
        // A fragment of the one log line, or null for none.
        const char* logged;
    };
    const Case cases[] = {
        {"good", plist("<dict><key>keyword</key><string>7311</string></dict>"), "7311", nullptr},
        {"missing file", std::nullopt, "", "config/reward.plist not found"},
        {"not a dict", plist("<array><string>7311</string></array>"), "", "expected a dict at the top"},
        {"number", plist("<dict><key>keyword</key><integer>7311</integer></dict>"), "", "key \"keyword\""},
        {"empty", plist("<dict><key>keyword</key><string></string></dict>"), "", "key \"keyword\""},
        {"no key", plist("<dict><key>other</key><string>7311</string></dict>"), "", "key \"keyword\""},
        {"malformed", std::string("<plist><dict><key>keyword"), "", "config/reward.plist"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        ASSERT_EQ(mkdir(dir.file("config").c_str(), 0700), 0);
        if (c.file) {
            testsupport::writeFileOrDie(dir.file(RewardKeyword::kFile), *c.file);
        }
        engine::FileSystem files;
        files.addSearchPath(dir.path());
        testsupport::LogLines log;
        const RewardKeyword read = glowup::loadRewardKeyword(files);
        EXPECT_EQ(read.keyword, c.keyword) << c.name;
        EXPECT_EQ(log.lines.size(), c.logged != nullptr ? 1u : 0u) << c.name << "\n" << log.text();
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.any(c.logged)) << c.name << "\n" << log.text();
            // The secret never reaches the log.
            EXPECT_FALSE(log.any("7311")) << c.name << "\n" << log.text();
        }
    }
}

TEST(RewardKeywordTest, MatchesByteForByteAndNeverWhenUnset) {
    const RewardKeyword keyword{"7311"};
    struct Case {
        const char* entered;
        bool matches;
    };
    for (const Case c : {Case{"7311", true}, Case{"7311 ", false}, Case{" 7311", false},
                         Case{"７３１１", false}, Case{"731", false}, Case{"", false}}) {
        EXPECT_EQ(keyword.matches(c.entered), c.matches) << "'" << c.entered << "'";
    }
    EXPECT_FALSE(RewardKeyword{}.matches(""));
}

TEST(RewardKeywordTest, KeepsWholeLettersOnly) {
    struct Case {
        const char* name;
        std::string text;
        int letters;
        std::string kept;
    };
    const Case cases[] = {
        {"short ascii", "7311", 10, "7311"},
        {"long ascii", "0123456789AB", 10, "0123456789"},
        {"two-byte", "ééé", 2, "éé"},
        {"three-byte", "あいことばあいことばあ", 10, "あいことばあいことば"},
        {"four-byte", "😀😀😀", 1, "😀"},
        {"mixed", "a😀あé", 3, "a😀あ"},
        {"cut lead at the end", std::string("ab\xE3\x81"), 3, std::string("ab\xE3\x81")},
        {"none", "abc", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glowup::keepLetters(c.text, c.letters), c.kept) << c.name;
    }
}

}  // namespace
