/*
 * Runs glowup::JniHost against a real JVM inside the test process and checks the traffic in both
 * directions. The first testVm() call starts the machine, SetUp stops a test when that failed and
 * discards calls recorded earlier, and a test then calls its host and reads the Java side's record
 * back with callText. The other way, callVoid makes Java call its natives, and the effect shows as
 * notifications and as calls on a RecordingHost. The JVM and the static state of its classes
 * outlive each test, so a test must not count on finding them fresh.
 */
#include "game/platform/jni_host.h"

#include "engine/event/notification_center.h"
#include "game/platform/host_events.h"
#include "game/platform/recording_host.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>

namespace {

// Slash-separated class names, the form FindClass takes.
constexpr const char* kActivity = "org/glowup/app/GlowupActivity";
// Lacks part of what the host looks for, so single lookups and calls can fail while others work.
constexpr const char* kPartial = "org/glowup/partial/PartialActivity";

// One JVM for the whole test process (a process can start only one).
JavaVM* testVm() {
    // The lambda runs once, on the first call; a failed start is remembered as null too and is not
    // tried again.
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + GLOWUP_TEST_JAVA_CLASSES;
        JavaVMOption options[2];
        // The option points into classPath's own buffer, so classPath has to live until
        // JNI_CreateJavaVM returns.
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xrs");  // leave the process's signals alone
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        // Creating the JVM also attaches the calling thread, which is why testEnv() gets by with
        // GetEnv alone.
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            return static_cast<JavaVM*>(nullptr);
        }
        return made;
    }();
    return vm;
}

// Works only on a thread attached to the JVM; on another one GetEnv would leave the pointer null.
JNIEnv* testEnv() {
    JNIEnv* env = nullptr;
    testVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
}

// Calls a static ()Ljava/lang/String; or ()V method of a test class.
std::string callText(const char* cls, const char* method) {
    JNIEnv* env = testEnv();
    jclass c = env->FindClass(cls);
    jmethodID id = env->GetStaticMethodID(c, method, "()Ljava/lang/String;");
    auto value = static_cast<jstring>(env->CallStaticObjectMethod(c, id));
    // Through UTF-16: JNI's own UTF-8 would split an emoji in two.
    std::string text = glowup::fromJavaString(env, value);
    env->DeleteLocalRef(value);
    return text;
}

// A Java exception is reported as a failure, but ASSERT leaves only this helper, so the calling
// test carries on.
void callVoid(const char* cls, const char* method) {
    JNIEnv* env = testEnv();
    jclass c = env->FindClass(cls);
    env->CallStaticVoidMethod(c, env->GetStaticMethodID(c, method, "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
}

class JniHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so tests use testVm() without a
        // null check.
        ASSERT_NE(testVm(), nullptr) << "the JVM did not start";
        // The result is dropped on purpose: calls left over from an earlier test would break the
        // exact comparisons.
        callText(kActivity, "takeCalls");
    }
};

TEST_F(JniHostTest, EveryCallReachesItsStaticMethodWithItsArguments) {
    glowup::JniHost host(testVm(), kActivity);
    EXPECT_TRUE(host.canShowVideo());
    host.loadVideo();
    host.showVideo();
    host.showShareDialog("シェアするね🎀 #glowup", glowup::Host::kLine, "/data/share.jpg");
    host.trackView("プレイ中");
    host.trackEvent("dialog", "open", "setting");
    host.showLocalNotification("ハートが回復したよ\nおでかけしよう♪", 135, 555);
    host.cancelLocalNotification(555);
    host.showOpenUrl("https://example.org/app");
    EXPECT_EQ(host.getApiLevel(), 33);

    // Compared as one string, so order, arguments and the absence of extra calls are checked
    // together. getApiLevel leaves no entry, and the newline inside the notification text is part
    // of that text, not a break between two entries.
    EXPECT_EQ(callText(kActivity, "takeCalls"),
              "canShowVideo\nloadVideo\nshowVideo\n"
              "share|シェアするね🎀 #glowup|line.android|/data/share.jpg\n"
              "trackView|プレイ中\n"
              "trackEvent|dialog|open|setting\n"
              "notify|ハートが回復したよ\nおでかけしよう♪|135|555\n"
              "cancel|555\n"
              "open|https://example.org/app");
}

TEST_F(JniHostTest, AResolvedShareImageReachesJavaAsAFile) {
    glowup::JniHost host(testVm(), kActivity);
    // The resolver gets the name as passed to showShareDialog, and Java must see its result
    // instead: "share/shareimg.jpg" arrives with the folder put in front.
    host.setImagePathResolver([](const std::string& name) { return "/apps/アセット🎀/" + name; });
    host.showShareDialog("🎀", glowup::Host::kTwitter, "share/shareimg.jpg");
    EXPECT_EQ(callText(kActivity, "takeCalls"), "share|🎀|twitter.android|/apps/アセット🎀/share/shareimg.jpg");
}

// Text both ways through UTF-16, emoji whole: what UTF-8 cannot spell (a
// lone surrogate from Java) reads as empty, and bytes that are not UTF-8 are
// cut at the first bad one before they reach Java.
TEST_F(JniHostTest, StringsCrossThroughUtf16) {
    JNIEnv* env = testEnv();
    const auto toJava = [env](const std::string& text) {
        jstring made = glowup::toJavaString(env, text);
        // GetStringChars does not promise a terminating zero, so the length has to come from
        // GetStringLength.
        const jchar* chars = env->GetStringChars(made, nullptr);
        std::u16string wide(reinterpret_cast<const char16_t*>(chars),
                            static_cast<std::size_t>(env->GetStringLength(made)));
        env->ReleaseStringChars(made, chars);
        // The test is not called from Java, so no returning Java frame would free this local
        // reference.
        env->DeleteLocalRef(made);
        return wide;
    };
    const auto fromJava = [env](const std::u16string& wide) {
        jstring made =
            env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
        std::string text = glowup::fromJavaString(env, made);
        env->DeleteLocalRef(made);
        return text;
    };
    const struct {
        std::string utf8;
        std::u16string java;
    } both[] = {{"ハートが回復したよ♪🎀", u"ハートが回復したよ♪🎀"}, {"", u""}, {"a\nb", u"a\nb"}};
    for (const auto& c : both) {
        EXPECT_EQ(toJava(c.utf8), c.java) << c.utf8;
        EXPECT_EQ(fromJava(c.java), c.utf8) << c.utf8;
    }
    // 0xFF never occurs in UTF-8, so the text ends after "ok" and the readable tail is dropped
    // with it.
    EXPECT_EQ(toJava("ok\xff tail"), u"ok");
    // 0xD83C is the first half of 🎀 (0xD83C 0xDF80); alone it stands for no character.
    EXPECT_EQ(fromJava(std::u16string(1, char16_t{0xD83C})), "");
    EXPECT_EQ(glowup::fromJavaString(env, nullptr), "");
}

TEST_F(JniHostTest, ThePinwheelFactsComeBackWholeEvenOutsideTheBasicPlane) {
    glowup::JniHost host(testVm(), kActivity);
    EXPECT_EQ(host.getVersionNo(), "2.4.0");
    EXPECT_EQ(host.getUniqueId(), "端末-🎀-42");
}

TEST_F(JniHostTest, MissingMethodsAndClassesDoNothingAndQueriesAnswerEmpty) {
    testsupport::LogLines log;
    // The third argument names the class asked for the version and the unique id; here it does not
    // exist, so both read as empty.
    glowup::JniHost partial(testVm(), kPartial, "no/such/Pinwheel");
    EXPECT_FALSE(partial.canShowVideo());  // throws in Java: cleared, false
    EXPECT_EQ(partial.getApiLevel(), 0);
    partial.showLocalNotification("x", 1, 555);  // wrong signature in Java
    partial.loadVideo();
    EXPECT_EQ(partial.getVersionNo(), "");
    EXPECT_EQ(partial.getUniqueId(), "");
    // A call that does fit still gets through after the failures before it, which an exception
    // left pending would endanger.
    partial.trackView("home");
    EXPECT_EQ(callText(kPartial, "takeLastView"), "home");
    EXPECT_TRUE(log.any({"canShowVideo", "threw"})) << log.text();
    EXPECT_TRUE(log.any({"showLocalNotification", "missing"})) << log.text();
    EXPECT_FALSE(testEnv()->ExceptionCheck());

    // Here the activity class itself is missing, and a failed FindClass leaves an exception
    // pending unless the host clears it.
    glowup::JniHost nowhere(testVm(), "no/such/Activity");
    EXPECT_FALSE(nowhere.canShowVideo());
    nowhere.trackView("home");
    EXPECT_FALSE(testEnv()->ExceptionCheck());
}

TEST_F(JniHostTest, TheNativesReachTheGameAndAWatchedVideoPreloadsTheNext) {
    engine::NotificationCenter notifications;
    glowup::RecordingHost recording;
    glowup::HostEvents events(notifications, recording);
    int paid = 0;
    int owner = 0;
    // The address of `owner` serves as the observer's identity; its value is not used.
    notifications.addObserver(&owner, glowup::kMovieShowNotification,
                              [&paid](const engine::Value&) { ++paid; });

    ASSERT_TRUE(glowup::registerHostNatives(testEnv(), kActivity, &events));
    callVoid(kActivity, "finishVideo");
    callVoid(kActivity, "closeShareSheet");
    // The two Java calls together give one reward notification and one preload.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(recording.callsOf("loadVideo").size(), 1u);

    // Unbound, the natives only log.
    ASSERT_TRUE(glowup::registerHostNatives(testEnv(), kActivity, nullptr));
    callVoid(kActivity, "finishVideo");
    EXPECT_EQ(paid, 1);

    testsupport::LogLines log;
    // Registration on a class that does not fit must report false and leave no Java exception
    // pending.
    EXPECT_FALSE(glowup::registerHostNatives(testEnv(), kPartial, &events));
    EXPECT_FALSE(testEnv()->ExceptionCheck());
}

// A run's host binds the natives at launch and unbinds them when it goes, so
// a video reported after the run only logs; a host going never unbinds the
// next run's events.
TEST_F(JniHostTest, AHostThatGoesUnbindsOnlyItsOwnEvents) {
    engine::NotificationCenter notifications;
    glowup::RecordingHost recording;
    glowup::HostEvents first(notifications, recording);
    glowup::HostEvents second(notifications, recording);
    int paid = 0;
    int owner = 0;
    notifications.addObserver(&owner, glowup::kMovieShowNotification,
                              [&paid](const engine::Value&) { ++paid; });

    // Held by pointer so that it can be destroyed while `later` is still alive.
    auto earlier = std::make_unique<glowup::JniHost>(testVm(), kActivity);
    earlier->attach(first);
    {
        glowup::JniHost later(testVm(), kActivity);
        later.attach(second);
        // `second` is bound by now. If this destructor unbound whatever it found, the next video
        // would leave `paid` at 0.
        earlier.reset();
        callVoid(kActivity, "finishVideo");
        EXPECT_EQ(paid, 1) << "the later run is still bound";
    }
    // `later` has left its scope and unbound `second`, so the video reaches neither events object
    // although both still exist.
    testsupport::LogLines log;
    callVoid(kActivity, "finishVideo");
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.any("before the game was ready")) << log.text();
}

}  // namespace
