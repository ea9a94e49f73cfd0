/*
 * Turns host calls into static Java calls and brings two Java callbacks back to a HostEvents. An
 * outgoing call takes the thread's JNIEnv from env(), finds its method with findStatic, makes the
 * call and then clears any exception. In the other direction, attach stores the HostEvents pointer
 * in a static field of the activity class, the native functions read it from there, and the
 * destructor sets it back to zero. Without a usable JNIEnv, calls do nothing and queries return
 * false, 0 or empty text.
 */
#include "game/platform/jni_host.h"

#include "engine/core/log.h"
#include "game/platform/host_events.h"

#include <jni.h>
#include <utf8.h>

#include <cstdint>
#include <iterator>
#include <string>

namespace glowup {
namespace {

// The activity's field that says where its natives deliver (a HostEvents*).
constexpr const char* kEventsField = "nativeEvents";

// Clears a pending Java exception and says where it came from.
bool clearException(JNIEnv* env, const char* className, const char* method) {
    // Has to follow the Java call directly, because JNI allows only a few functions while an
    // exception is pending. True tells the caller that the call's result means nothing.
    if (env->ExceptionCheck() == JNI_FALSE) {
        return false;
    }
    env->ExceptionClear();
    engine::log::print("host: {}.{} threw; the call is ignored", className, method);
    return true;
}

// A static method by name and signature, or null (logged) when the class or
// the method is missing. `cls` receives a local reference to delete.
jmethodID findStatic(JNIEnv* env, const std::string& className, const char* method, const char* signature,
                     jclass& cls) {
    cls = env->FindClass(className.c_str());
    if (cls == nullptr) {
        // A failed lookup leaves a Java exception pending, which would spoil the next JNI call.
        env->ExceptionClear();
        engine::log::print("host: class {} is missing; {} does nothing", className, method);
        return nullptr;
    }
    jmethodID id = env->GetStaticMethodID(cls, method, signature);
    if (id == nullptr) {
        env->ExceptionClear();
        engine::log::print("host: {}.{}{} is missing; the call does nothing", className, method, signature);
        // On failure the class reference is released here, so callers delete cls only when they
        // got a method.
        env->DeleteLocalRef(cls);
        cls = nullptr;
    }
    return id;
}

// Where the natives of `cls` deliver; null when unbound or when the field is
// not there. Java's natives are plain functions, so the binding is read from
// the class each time; it is written on the game's thread before the host
// can call, and the host calls on that thread.
HostEvents* boundEvents(JNIEnv* env, jclass cls) {
    jfieldID field = env->GetStaticFieldID(cls, kEventsField, "J");
    if (field == nullptr) {
        env->ExceptionClear();
        return nullptr;
    }
    // A Java long has 64 bits and so holds a pointer on 32-bit and 64-bit devices alike; a stored
    // 0 reads back as null.
    return reinterpret_cast<HostEvents*>(static_cast<std::intptr_t>(env->GetStaticLongField(cls, field)));
}

// The jclass parameter means the Java method must be declared static; an instance method would
// pass its object here.
void JNICALL nativeMovieAdsCallBack(JNIEnv* env, jclass cls) {
    if (HostEvents* events = boundEvents(env, cls)) {
        events->movieAdsCallBack();
    } else {
        engine::log::line("host: movieAdsCallBack before the game was ready; ignored");
    }
}

void JNICALL nativePostShareNotification(JNIEnv* env, jclass cls) {
    if (HostEvents* events = boundEvents(env, cls)) {
        events->postShareNotification();
    } else {
        engine::log::line("host: postShareNotification before the game was ready; ignored");
    }
}

// Calls a static void method with the given arguments when it exists.
template <typename... Args>
void callVoid(JNIEnv* env, const std::string& className, const char* method, const char* signature,
              Args... args) {
    // Callers with no text to convert pass env() straight in and rely on this test.
    if (env == nullptr) {
        return;
    }
    jclass cls = nullptr;
    jmethodID id = findStatic(env, className, method, signature, cls);
    if (id == nullptr) {
        return;
    }
    env->CallStaticVoidMethod(cls, id, args...);
    clearException(env, className.c_str(), method);
    env->DeleteLocalRef(cls);
}

std::string callString(JNIEnv* env, const std::string& className, const char* method) {
    if (env == nullptr) {
        return {};
    }
    jclass cls = nullptr;
    jmethodID id = findStatic(env, className, method, "()Ljava/lang/String;", cls);
    if (id == nullptr) {
        return {};
    }
    auto value = static_cast<jstring>(env->CallStaticObjectMethod(cls, id));
    std::string text;
    // After an exception the returned reference must not be read, so the text stays empty.
    if (!clearException(env, className.c_str(), method)) {
        text = fromJavaString(env, value);
    }
    if (value != nullptr) {
        env->DeleteLocalRef(value);
    }
    env->DeleteLocalRef(cls);
    return text;
}

// Local references made for the arguments of one call.
class LocalStrings {
public:
    // Local references are otherwise freed only when a native method returns to Java, so a thread
    // that stays in native code would pile them up.
    explicit LocalStrings(JNIEnv* env) : env_(env) {}
    ~LocalStrings() {
        for (jstring s : made_) {
            env_->DeleteLocalRef(s);
        }
    }
    LocalStrings(const LocalStrings&) = delete;
    // A copy would delete the same references a second time.
    LocalStrings& operator=(const LocalStrings&) = delete;
    jstring operator()(const std::string& text) {
        jstring s = toJavaString(env_, text);
        made_[count_++] = s;
        return s;
    }

private:
    JNIEnv* env_;
    // One object serves at most three strings, the most a call here needs; a call with a fourth
    // text argument needs a larger array.
    jstring made_[3] = {};
    int count_ = 0;
};

}  // namespace

std::string fromJavaString(JNIEnv_* env, _jstring* value) {
    if (value == nullptr) {
        return {};
    }
    // Counted in UTF-16 units, not letters: an emoji such as U+1F600 counts as 2 and becomes four
    // UTF-8 bytes. The characters carry no terminator, so this length marks their end.
    const jsize length = env->GetStringLength(value);
    const jchar* chars = env->GetStringChars(value, nullptr);
    if (chars == nullptr) {
        env->ExceptionClear();
        return {};
    }
    std::string text;
    try {
        const auto* begin = reinterpret_cast<const char16_t*>(chars);
        utf8::utf16to8(begin, begin + length, std::back_inserter(text));
    } catch (const utf8::exception&) {
        // A lone surrogate: Java allows it, UTF-8 has no spelling for it.
        text.clear();
    }
    // Reached after a failed conversion too, since the exception is caught above; each successful
    // GetStringChars needs its release.
    env->ReleaseStringChars(value, chars);
    return text;
}

_jstring* toJavaString(JNIEnv_* env, const std::string& text) {
    std::u16string wide;
    try {
        utf8::utf8to16(text.begin(), text.end(), std::back_inserter(wide));
    } catch (const utf8::exception&) {
        // The failed attempt has already appended the good part. For "ab" followed by a bad byte,
        // wide holds "ab", and without the clear the second pass would make it "abab".
        wide.clear();
        utf8::utf8to16(text.begin(), utf8::find_invalid(text.begin(), text.end()), std::back_inserter(wide));
    }
    // The length is passed along, so zero characters inside the text survive.
    return env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
}

JniHost::JniHost(JavaVM_* vm, std::string activityClass, std::string pinwheelClass)
    : vm_(vm), activityClass_(std::move(activityClass)), pinwheelClass_(std::move(pinwheelClass)) {}

JniHost::~JniHost() {
    // Set only by a successful attach, so a host that never bound anything leaves the class alone.
    if (attached_ == nullptr) {
        return;
    }
    JNIEnv* e = env();
    if (e == nullptr) {
        return;
    }
    jclass cls = e->FindClass(activityClass_.c_str());
    if (cls == nullptr) {
        e->ExceptionClear();
        return;
    }
    // Only our own binding: a later run may have bound its events already.
    if (boundEvents(e, cls) == attached_) {
        // The field is known to exist here, since boundEvents has just read a non-null pointer
        // from it.
        e->SetStaticLongField(cls, e->GetStaticFieldID(cls, kEventsField, "J"), 0);
    }
    e->DeleteLocalRef(cls);
}

// Asked for on each call rather than stored, because a JNIEnv is valid only on its own thread.
// GetEnv succeeds once the thread is attached, so the attach below runs only when it is not.
JNIEnv_* JniHost::env() const {
    if (vm_ == nullptr) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
        return env;
    }
    // The main thread of the game is attached once and stays attached.
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        engine::log::line("host: cannot attach the main thread to the Java VM");
        return nullptr;
    }
    return env;
}

void JniHost::attach(HostEvents& events) {
    // The pointer is remembered only if the binding succeeded, as the destructor compares the
    // class's field with it.
    if (JNIEnv* e = env(); e != nullptr && registerHostNatives(e, activityClass_.c_str(), &events)) {
        attached_ = &events;
    }
}

bool JniHost::canShowVideo() {
    JNIEnv* e = env();
    if (e == nullptr) {
        return false;
    }
    jclass cls = nullptr;
    jmethodID id = findStatic(e, activityClass_, "canShowVideo", "()Z", cls);
    if (id == nullptr) {
        return false;
    }
    const jboolean ready = e->CallStaticBooleanMethod(cls, id);
    // The exception is cleared before the result is judged; a call that threw counts as not ready.
    const bool threw = clearException(e, activityClass_.c_str(), "canShowVideo");
    e->DeleteLocalRef(cls);
    return !threw && ready == JNI_TRUE;
}

void JniHost::loadVideo() {
    callVoid(env(), activityClass_, "loadVideo", "()V");
}

void JniHost::showVideo() {
    callVoid(env(), activityClass_, "showVideo", "()V");
}

void JniHost::showShareDialog(const std::string& message, int target, const std::string& imagePath) {
    // Indexed by ShareTarget, so the order must match the enum: target 2 sends "line.android". The
    // range test below must grow with the table.
    static constexpr const char* kTargets[] = {"twitter.android", "facebook.katana", "line.android"};
    if (target < 0 || target > 2) {
        engine::log::print("host: unknown share target {}; nothing is shared", target);
        return;
    }
    JNIEnv* e = env();
    if (e == nullptr) {
        return;
    }
    // Without a resolver the asset name goes to Java unchanged.
    const std::string image = resolveImage_ ? resolveImage_(imagePath) : imagePath;
    // Must outlive the call: its destructor deletes the references. The arguments may be converted
    // in any order, since each conversion returns its own reference.
    LocalStrings s(e);
    callVoid(e, activityClass_, "showShareDialogJava",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", s(message), s(kTargets[target]),
             s(image));
}

void JniHost::trackView(const std::string& screenName) {
    JNIEnv* e = env();
    if (e == nullptr) {
        return;
    }
    LocalStrings s(e);
    callVoid(e, activityClass_, "trackView", "(Ljava/lang/String;)V", s(screenName));
}

void JniHost::trackEvent(const std::string& category, const std::string& action, const std::string& label) {
    JNIEnv* e = env();
    if (e == nullptr) {
        return;
    }
    LocalStrings s(e);
    callVoid(e, activityClass_, "trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             s(category), s(action), s(label));
}

void JniHost::showLocalNotification(const std::string& message, int delaySeconds, int id) {
    JNIEnv* e = env();
    if (e == nullptr) {
        return;
    }
    LocalStrings s(e);
    callVoid(e, activityClass_, "showLocalNotification", "(Ljava/lang/String;II)V", s(message),
             static_cast<jint>(delaySeconds), static_cast<jint>(id));
}

void JniHost::cancelLocalNotification(int id) {
    callVoid(env(), activityClass_, "cancelLocalNotification", "(I)V", static_cast<jint>(id));
}

void JniHost::showOpenUrl(const std::string& url) {
    JNIEnv* e = env();
    if (e == nullptr) {
        return;
    }
    LocalStrings s(e);
    callVoid(e, activityClass_, "showOpenUrl", "(Ljava/lang/String;)V", s(url));
}

int JniHost::getApiLevel() {
    JNIEnv* e = env();
    if (e == nullptr) {
        return 0;
    }
    jclass cls = nullptr;
    jmethodID id = findStatic(e, activityClass_, "getApiLevel", "()I", cls);
    if (id == nullptr) {
        return 0;
    }
    const jint level = e->CallStaticIntMethod(cls, id);
    const bool threw = clearException(e, activityClass_.c_str(), "getApiLevel");
    e->DeleteLocalRef(cls);
    // A missing VM, class or method and a Java exception all read as 0.
    return threw ? 0 : static_cast<int>(level);
}

std::string JniHost::getVersionNo() {
    // Asked of the pinwheel class, unlike the calls above, which go to the activity.
    return callString(env(), pinwheelClass_, "getVersionNo");
}

std::string JniHost::getUniqueId() {
    return callString(env(), pinwheelClass_, "getUniqueId");
}

// Registers the two natives first and writes the pointer last. A null events writes 0, which
// boundEvents reads as unbound.
bool registerHostNatives(JNIEnv_* env, const char* activityClass, HostEvents* events) {
    jclass cls = env->FindClass(activityClass);
    if (cls == nullptr) {
        env->ExceptionClear();
        engine::log::print("host: class {} is missing; its natives are not bound", activityClass);
        return false;
    }
    const JNINativeMethod methods[] = {
        {const_cast<char*>("movieAdsCallBack"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&nativeMovieAdsCallBack)},
        {const_cast<char*>("postShareNotification"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&nativePostShareNotification)},
    };
    // The count must match the table above. Registration fails as a whole if the class lacks
    // either method, and that leaves an exception to clear.
    bool ok = env->RegisterNatives(cls, methods, 2) == JNI_OK;
    if (!ok) {
        env->ExceptionClear();
        engine::log::print("host: {} does not declare movieAdsCallBack and postShareNotification",
                           activityClass);
    } else if (jfieldID field = env->GetStaticFieldID(cls, kEventsField, "J"); field == nullptr) {
        // The natives stay registered in this case; without the field, boundEvents gives null and
        // their calls are only logged.
        env->ExceptionClear();
        engine::log::print("host: {} has no static long field {}; its natives cannot reach the game",
                           activityClass, kEventsField);
        ok = false;
    } else {
        env->SetStaticLongField(cls, field, static_cast<jlong>(reinterpret_cast<std::intptr_t>(events)));
    }
    env->DeleteLocalRef(cls);
    return ok;
}

}  // namespace glowup
