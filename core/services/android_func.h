#pragma once
// Calls into the host application (host::bridge()), each degrading to its default when the host lacks
// the method, and the host-drawn web view. Calls out run on the calling thread (the main thread).
//
// Addresses opened in a browser or a web view come from remote data (advertisement links, game links,
// activities), so only http and https addresses are opened; the update package is only fetched over
// https. A refused address is logged without its query and nothing is called.
#include <string>

#include "engine/ref.h"
#include "host/jni.h"

// Whether the address starts with "http://" or "https://" (scheme in any case) and names a host.
bool isWebAddress(const char* url);
bool isHttpsAddress(const char* url);

class CAndroidFunc {
public:
    static void copyToClipBoard(const char* text);
    // The channel text read as a decimal number; 0 when missing or not a number.
    static int getChannelID();
    static std::string GetAndroidMachidID();
    static std::string GetVersion();
    static void guanzhuGZH();
    static void SharedToWXforImage(bool scene, const char* icon, const char* image, bool flag);
    static void SharedToWX(bool scene, const char* icon, const char* title, const char* text,
                           const char* link);
    static void SharedToQQ(const char* a, const char* b, const char* c);
    static bool rechargeWX(const char* appid, const char* noncestr, const char* package,
                           const char* partnerid, const char* sign, const char* timestamp,
                           const char* prepayid);
    static bool rechargeAli(const char* order);
    static void OpenUrlByBrowser(const char* url);
    static void OpenUrlByWebview(const char* url);
    static void DownloadAPK(const char* url);
    static float getDownloadProgress();
    static void CustomFace(bool camera, int userId, const char* session, const char* uploadUrl);
    static void CallTelephone(const char* number);
    static bool phoneIsInUse();
    // Fills both only from an array of exactly two elements; otherwise leaves them as they were.
    static void getNetworkSignal(int& kind, int& level);
    static int getBatteryLevel();
    static std::string getRegistrationID();
    static void setAliasAndTags(const char* alias, const char* tags);

    // Points the host's share, custom-face and invitation callbacks at the platform (main thread, once at
    // start-up). The payment callback is the payment handler's to register.
    static void registerEntryPoints();
};

// The Java string as UTF-8; "" for an empty or null one.
std::string jstringTostring(JNIEnv* env, jstring text);

// A web view drawn by the host above the engine's surface. Destroying it removes the host's view.
class NqWebView : public gx::Ref {
public:
    static NqWebView* create();
    ~NqWebView() override;

    bool init() { return true; }
    // The rectangle in design coordinates, shown in frame pixels.
    void showWebView(const char* url, float x, float y, float width, float height);
    void updateURL(const char* url);
    void removeWebView();

    // The frame-pixel rectangle of a design rectangle on the current frame (what showWebView shows).
    struct PixelRect {
        float x, y, width, height;
    };
    static PixelRect toFramePixels(float x, float y, float width, float height);

private:
    NqWebView() = default;
    void _privateShowWebView(const char* url, float x, float y, float width, float height);
};
