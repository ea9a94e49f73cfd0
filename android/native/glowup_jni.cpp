// libglowup.so's doors to Java: JNI_OnLoad, and the natives of the app's
// org.glowup.app.GlowupGame that start a run of the game, step it, pass it
// touches and trips to the background, and stop it. The app's loop thread
// makes every call; a run is a NativeSession whose address the Java object
// keeps as its handle.

#include "android/native/native_session.h"

#include "engine/app/engine.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "game/platform/jni_host.h"

#include <jni.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using glowup::NativeSession;

constexpr const char* kGameClass = "org/glowup/app/GlowupGame";

// The one thing the library keeps outside a run: the VM that loaded it, which
// every run's host bridge calls Java through.
JavaVM* keptVm = nullptr;

NativeSession* sessionOf(jlong handle, const char* call) {
    auto* session = reinterpret_cast<NativeSession*>(static_cast<std::intptr_t>(handle));
    if (session == nullptr) {
        engine::log::print("library: {} on a game that is not running; ignored", call);
    }
    return session;
}

std::unique_ptr<glowup::Host> makeJniHost(engine::Engine& engine) {
    auto host = std::make_unique<glowup::JniHost>(keptVm);
    // The share sheet needs a file; the asset tree is one on disk.
    host->setImagePathResolver([&files = engine.files()](const std::string& name) {
        std::string path = files.fullPath(name);
        return path.empty() ? name : path;
    });
    return host;
}

jboolean JNICALL nativeLogTo(JNIEnv* env, jclass, jstring path) {
    return engine::log::setFile(glowup::fromJavaString(env, path)) ? JNI_TRUE : JNI_FALSE;
}

jlong JNICALL nativeStart(JNIEnv* env, jclass, jstring dataDir, jstring assetDir, jint width, jint height,
                          jlong seed) {
    std::unique_ptr<NativeSession> session = NativeSession::start({
        .dataDir = glowup::fromJavaString(env, dataDir),
        .assetDir = glowup::fromJavaString(env, assetDir),
        .framePixels = {static_cast<float>(width), static_cast<float>(height)},
        .seed = static_cast<std::uint64_t>(seed),
        .makeHost = makeJniHost,
    });
    return static_cast<jlong>(reinterpret_cast<std::intptr_t>(session.release()));
}

void JNICALL nativeFrame(JNIEnv*, jclass, jlong handle, jdouble seconds) {
    if (NativeSession* session = sessionOf(handle, "frame")) {
        session->frame(seconds);
    }
}

void JNICALL nativeTouch(JNIEnv*, jclass, jlong handle, jint phase, jfloat x, jfloat y) {
    NativeSession* session = sessionOf(handle, "touch");
    if (session == nullptr) {
        return;
    }
    if (phase < 0 || phase > static_cast<jint>(NativeSession::TouchPhase::Cancel)) {
        engine::log::print("library: touch phase {} is not 0 (down), 1 (move), 2 (up) or 3 (cancel); ignored",
                           phase);
        return;
    }
    session->touch(static_cast<NativeSession::TouchPhase>(phase), x, y);
}

void JNICALL nativeBackground(JNIEnv*, jclass, jlong handle) {
    if (NativeSession* session = sessionOf(handle, "background")) {
        session->enterBackground();
    }
}

void JNICALL nativeForeground(JNIEnv*, jclass, jlong handle) {
    if (NativeSession* session = sessionOf(handle, "foreground")) {
        session->enterForeground();
    }
}

// Ends the run and frees it: the Java side forgets the handle.
void JNICALL nativeStop(JNIEnv*, jclass, jlong handle) {
    std::unique_ptr<NativeSession> session(sessionOf(handle, "stop"));
    if (session != nullptr) {
        session->stop();
    }
}

jstring JNICALL nativeScreenType(JNIEnv* env, jclass, jlong handle) {
    NativeSession* session = sessionOf(handle, "screenType");
    return glowup::toJavaString(env, session == nullptr ? std::string() : session->screenType());
}

jstring JNICALL nativeStoreValue(JNIEnv* env, jclass, jlong handle, jstring key) {
    NativeSession* session = sessionOf(handle, "storeValue");
    if (session == nullptr) {
        return nullptr;
    }
    const std::optional<std::string> value = session->storeValue(glowup::fromJavaString(env, key));
    return value ? glowup::toJavaString(env, *value) : nullptr;
}

jfloatArray JNICALL nativeWidgetCentre(JNIEnv* env, jclass, jlong handle, jstring path) {
    NativeSession* session = sessionOf(handle, "widgetCentre");
    if (session == nullptr) {
        return nullptr;
    }
    const std::optional<engine::Vec2> centre = session->widgetCentre(glowup::fromJavaString(env, path));
    if (!centre) {
        return nullptr;
    }
    jfloatArray out = env->NewFloatArray(2);
    if (out != nullptr) {
        const jfloat xy[2] = {centre->x, centre->y};
        env->SetFloatArrayRegion(out, 0, 2, xy);
    }
    return out;
}

jboolean JNICALL nativeScreenshot(JNIEnv* env, jclass, jlong handle, jstring path) {
    NativeSession* session = sessionOf(handle, "screenshot");
    return session != nullptr && session->screenshot(glowup::fromJavaString(env, path)) ? JNI_TRUE
                                                                                        : JNI_FALSE;
}

bool registerGameNatives(JNIEnv* env) {
    jclass cls = env->FindClass(kGameClass);
    if (cls == nullptr) {
        env->ExceptionClear();
        engine::log::print("library: class {} is missing; the game cannot be started", kGameClass);
        return false;
    }
    const JNINativeMethod methods[] = {
        {const_cast<char*>("nativeLogTo"), const_cast<char*>("(Ljava/lang/String;)Z"),
         reinterpret_cast<void*>(&nativeLogTo)},
        {const_cast<char*>("nativeStart"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;IIJ)J"),
         reinterpret_cast<void*>(&nativeStart)},
        {const_cast<char*>("nativeFrame"), const_cast<char*>("(JD)V"), reinterpret_cast<void*>(&nativeFrame)},
        {const_cast<char*>("nativeTouch"), const_cast<char*>("(JIFF)V"),
         reinterpret_cast<void*>(&nativeTouch)},
        {const_cast<char*>("nativeBackground"), const_cast<char*>("(J)V"),
         reinterpret_cast<void*>(&nativeBackground)},
        {const_cast<char*>("nativeForeground"), const_cast<char*>("(J)V"),
         reinterpret_cast<void*>(&nativeForeground)},
        {const_cast<char*>("nativeStop"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&nativeStop)},
        {const_cast<char*>("nativeScreenType"), const_cast<char*>("(J)Ljava/lang/String;"),
         reinterpret_cast<void*>(&nativeScreenType)},
        {const_cast<char*>("nativeStoreValue"), const_cast<char*>("(JLjava/lang/String;)Ljava/lang/String;"),
         reinterpret_cast<void*>(&nativeStoreValue)},
        {const_cast<char*>("nativeWidgetCentre"), const_cast<char*>("(JLjava/lang/String;)[F"),
         reinterpret_cast<void*>(&nativeWidgetCentre)},
        {const_cast<char*>("nativeScreenshot"), const_cast<char*>("(JLjava/lang/String;)Z"),
         reinterpret_cast<void*>(&nativeScreenshot)},
    };
    const bool ok = env->RegisterNatives(cls, methods, sizeof(methods) / sizeof(methods[0])) == JNI_OK;
    if (!ok) {
        env->ExceptionClear();
        engine::log::print("library: {} does not declare the game's natives as this library expects",
                           kGameClass);
    }
    env->DeleteLocalRef(cls);
    return ok;
}

}  // namespace

// Called by System.loadLibrary("glowup"), on the loading thread, whose class
// loader finds the app's classes. The host activity's natives are registered
// unbound (a callback before a run only logs); a run binds them at launch.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return JNI_ERR;
    }
    keptVm = vm;
    const bool host = glowup::registerHostNatives(env, glowup::JniHost::kDefaultActivityClass, nullptr);
    const bool game = registerGameNatives(env);
    // Without its entry points the library is of no use: loadLibrary fails.
    return host && game ? JNI_VERSION_1_6 : JNI_ERR;
}
