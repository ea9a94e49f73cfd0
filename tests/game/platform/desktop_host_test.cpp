#include "game/platform/desktop_host.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopHostTest, OnlyPlainWebAddressesAreHandedToTheBrowser) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/app?id=1", true},
        {"http://example.org", true},
        {"HTTPS://example.org", false},  // refused rather than normalised
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nsecond", false},
        {"market://details?id=x", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glowup::DesktopHost::isOpenableUrl(c.url), c.openable) << c.url;
    }
}

}  // namespace
