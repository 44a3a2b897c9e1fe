#pragma once
// Our own minimal JNI-style types: enough for the four entry points the host calls and for reading the
// strings it passes. A jstring here is an object of this library; the desktop and tests make them with
// host::jni::newString and the process-wide environment host::jni::env().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

extern "C" {
typedef int32_t jint;
typedef uint8_t jboolean;
typedef float jfloat;
struct _jobject;
typedef _jobject* jobject;
typedef jobject jclass;
typedef jobject jstring;

struct JNIEnv_;
typedef JNIEnv_ JNIEnv;

// The slice of the JNI function table the client uses.
struct JNINativeInterface_ {
    const char* (*GetStringUTFChars)(JNIEnv* env, jstring s, jboolean* isCopy);
    void (*ReleaseStringUTFChars)(JNIEnv* env, jstring s, const char* chars);
    jint (*GetStringUTFLength)(JNIEnv* env, jstring s);
    jstring (*NewStringUTF)(JNIEnv* env, const char* utf8);
    void (*DeleteLocalRef)(JNIEnv* env, jobject o);
};

struct JNIEnv_ {
    const JNINativeInterface_* functions;
    const char* GetStringUTFChars(jstring s, jboolean* isCopy) {
        return functions->GetStringUTFChars(this, s, isCopy);
    }
    void ReleaseStringUTFChars(jstring s, const char* chars) {
        functions->ReleaseStringUTFChars(this, s, chars);
    }
    jint GetStringUTFLength(jstring s) { return functions->GetStringUTFLength(this, s); }
    jstring NewStringUTF(const char* utf8) { return functions->NewStringUTF(this, utf8); }
    void DeleteLocalRef(jobject o) { functions->DeleteLocalRef(this, o); }
};

#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL

// The entry points of the host's class app.JaveToC. Each converts its arguments at once and posts the
// work to the main thread, whatever thread the host calls from.
JNIEXPORT void JNICALL Java_app_JaveToC_payCallback(JNIEnv* env, jclass cls, jint code);
JNIEXPORT void JNICALL Java_app_JaveToC_shareSuccess(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_app_JaveToC_CustomFaceCallback(JNIEnv* env, jclass cls, jint result, jint faceId,
                                                           jint faceVersion);
JNIEXPORT void JNICALL Java_app_JaveToC_SaveInviteData(JNIEnv* env, jclass cls, jint serverId, jint tableId,
                                                       jint chairId, jstring key);
}

namespace host {
namespace jni {

// The process-wide environment (thread-safe: strings are independent objects).
JNIEnv* env();

// A local string reference; released with env()->DeleteLocalRef. A null utf8 makes a null reference.
jstring newString(const std::string& utf8);

// RAII owner of a local string, for the desktop and tests.
struct StringRef {
    explicit StringRef(const std::string& utf8) : ref(newString(utf8)) {}
    ~StringRef() { env()->DeleteLocalRef(ref); }
    StringRef(const StringRef&) = delete;
    StringRef& operator=(const StringRef&) = delete;
    jstring ref;
};

// UTF-8 text of a string reference ("" for a null one).
std::string toString(JNIEnv* env, jstring s);

} // namespace jni

// What the entry points do once on the main thread. The platform core registers these at start-up (the
// host library sits below it); an entry point whose handler is not set is dropped with a log line.
struct EntryHandlers {
    std::function<void(int code)> payCallback;
    std::function<void()> shareSuccess;
    std::function<void(int result, int faceId, int faceVersion)> customFaceCallback;
    std::function<void(int serverId, int tableId, int chairId, const std::string& key)> saveInviteData;
};

// Main thread only.
void setEntryHandlers(EntryHandlers handlers);
EntryHandlers& entryHandlers();

} // namespace host
