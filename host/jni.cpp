#include "host/jni.h"

#include "engine/files_log.h"
#include "engine/main_queue.h"

#include <cstring>

struct _jobject {
    std::string utf8;
};

namespace host {
namespace {

const char* getChars(JNIEnv*, jstring s, jboolean* isCopy) {
    if (isCopy) *isCopy = 0;
    return s ? s->utf8.c_str() : nullptr;
}

void releaseChars(JNIEnv*, jstring, const char*) {}

jint utfLength(JNIEnv*, jstring s) { return s ? static_cast<jint>(s->utf8.size()) : 0; }

jstring newUtf(JNIEnv*, const char* utf8) { return utf8 ? new _jobject{utf8} : nullptr; }

void deleteRef(JNIEnv*, jobject o) { delete o; }

const JNINativeInterface_ kFunctions = {getChars, releaseChars, utfLength, newUtf, deleteRef};
JNIEnv_ g_env{&kFunctions};

} // namespace

namespace jni {

JNIEnv* env() { return &g_env; }

jstring newString(const std::string& utf8) { return g_env.NewStringUTF(utf8.c_str()); }

std::string toString(JNIEnv* e, jstring s) {
    if (!e || !s) return {};
    const char* chars = e->GetStringUTFChars(s, nullptr);
    if (!chars) return {};
    std::string out(chars, static_cast<size_t>(e->GetStringUTFLength(s)));
    e->ReleaseStringUTFChars(s, chars);
    return out;
}

} // namespace jni

EntryHandlers& entryHandlers() {
    static EntryHandlers h;
    return h;
}

void setEntryHandlers(EntryHandlers handlers) { entryHandlers() = std::move(handlers); }

} // namespace host

// The handler is looked up when the task runs, on the main thread, so that the only state touched off the
// main thread is the main queue.
extern "C" {

JNIEXPORT void JNICALL Java_app_JaveToC_payCallback(JNIEnv*, jclass, jint code) {
    gx::post([code] {
        auto& h = host::entryHandlers();
        if (h.payCallback)
            h.payCallback(code);
        else
            gx::log("host: payCallback(%d) has no handler", code);
    });
}

JNIEXPORT void JNICALL Java_app_JaveToC_shareSuccess(JNIEnv*, jclass) {
    gx::post([] {
        auto& h = host::entryHandlers();
        if (h.shareSuccess)
            h.shareSuccess();
        else
            gx::log("host: shareSuccess has no handler");
    });
}

JNIEXPORT void JNICALL Java_app_JaveToC_CustomFaceCallback(JNIEnv*, jclass, jint result, jint faceId,
                                                           jint faceVersion) {
    gx::post([result, faceId, faceVersion] {
        auto& h = host::entryHandlers();
        if (h.customFaceCallback)
            h.customFaceCallback(result, faceId, faceVersion);
        else
            gx::log("host: CustomFaceCallback has no handler");
    });
}

JNIEXPORT void JNICALL Java_app_JaveToC_SaveInviteData(JNIEnv* env, jclass, jint serverId, jint tableId,
                                                       jint chairId, jstring key) {
    // The string reference belongs to the caller and ends with this call: copy it now.
    std::string text = host::jni::toString(env, key);
    gx::post([serverId, tableId, chairId, text = std::move(text)] {
        auto& h = host::entryHandlers();
        if (h.saveInviteData)
            h.saveInviteData(serverId, tableId, chairId, text);
        else
            gx::log("host: SaveInviteData has no handler");
    });
}

} // extern "C"
