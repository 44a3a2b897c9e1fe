/*
 * Passes calls to the host application through host::bridge(), turning C strings that may be null
 * into std::string on the way, and checks web addresses before the host opens or downloads them.
 * NqWebView uses the same bridge: a design rectangle becomes frame pixels, the host's view is
 * placed there, and updateURL then checks and loads the address. The view objects hold no state of
 * their own, so their methods ask the bridge for the view again on each call. In the other
 * direction, registerEntryPoints has to run before the share, custom-face and invitation callbacks
 * set there can reach their handlers.
 */
#include "core/services/android_func.h"

#include <cerrno>
#include <cstdlib>
#include <strings.h>

#include <string_view>

#include "core/state/global_units.h"
#include "core/util/host_callbacks.h"
#include "core/util/qm_log.h"
#include "engine/files_log.h"
#include "engine/stage.h"
#include "host/bridge.h"

namespace {

// Null becomes an empty string, because building a std::string from a null pointer is undefined.
std::string text(const char* s) { return s ? std::string(s) : std::string(); }

bool hasScheme(const char* url, const char* scheme) {
    const size_t n = std::char_traits<char>::length(scheme);
    if (!url || strncasecmp(url, scheme, n) != 0) return false;
    // In bounds: n matching characters mean the string is at least that long, so this is at worst
    // its terminator.
    const char first = url[n];
    return first != '\0' && first != '/' && first != '?' && first != '#';
}

// Logs only the scheme and host of a refused address; its query may carry anything.
void logRefused(const char* what, const char* url) {
    std::string_view u = url ? url : "";
    const size_t cut = u.find_first_of("?#");
    if (cut != std::string_view::npos) u = u.substr(0, cut);
    if (u.size() > 64) u = u.substr(0, 64);
    // The shortened view has no terminator at its new end, so the precision is what stops the
    // print there.
    QMLog::logWarning("%s: refused the address \"%.*s\"", what, static_cast<int>(u.size()), u.data());
}

} // namespace

bool isWebAddress(const char* url) { return hasScheme(url, "http://") || hasScheme(url, "https://"); }

bool isHttpsAddress(const char* url) { return hasScheme(url, "https://"); }

void CAndroidFunc::copyToClipBoard(const char* t) { host::bridge().copyToClipBoard(text(t)); }

int CAndroidFunc::getChannelID() {
    const std::string channel = host::bridge().getChannelID();
    // strtol sets errno on overflow but never clears it, so an old error would otherwise turn a
    // good number into 0.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(channel.c_str(), &end, 10);
    // No digits leaves end at the start. Where long has 64 bits, "3000000000" parses without an
    // error and is caught by the range test. Text after the digits is ignored: "12ab" gives 12.
    if (end == channel.c_str() || errno != 0 || value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int>(value);
}

std::string CAndroidFunc::GetAndroidMachidID() { return host::bridge().getMachidID(); }

std::string CAndroidFunc::GetVersion() { return host::bridge().getBundleVersion(); }

void CAndroidFunc::guanzhuGZH() { host::bridge().guanzhuGZH(); }

void CAndroidFunc::SharedToWXforImage(bool scene, const char* icon, const char* image, bool flag) {
    host::bridge().shareImage(scene, text(icon), text(image), flag);
}

void CAndroidFunc::SharedToWX(bool scene, const char* icon, const char* title, const char* t,
                              const char* link) {
    host::bridge().share(scene, text(icon), text(title), text(t), text(link));
}

void CAndroidFunc::SharedToQQ(const char* a, const char* b, const char* c) {
    host::bridge().sharedToQQ(text(a), text(b), text(c));
}

bool CAndroidFunc::rechargeWX(const char* appid, const char* noncestr, const char* package,
                              const char* partnerid, const char* sign, const char* timestamp,
                              const char* prepayid) {
    return host::bridge().rechargeWX(text(appid), text(noncestr), text(package), text(partnerid), text(sign),
                                     text(timestamp), text(prepayid));
}

bool CAndroidFunc::rechargeAli(const char* order) { return host::bridge().rechargeAli(text(order)); }

void CAndroidFunc::OpenUrlByBrowser(const char* url) {
    // A null address is refused here too, so url can go to the bridge without text().
    if (!isWebAddress(url)) return logRefused("OpenUrlByBrowser", url);
    host::bridge().openUrlByBrowser(url);
}

void CAndroidFunc::OpenUrlByWebview(const char* url) {
    if (!isWebAddress(url)) return logRefused("OpenUrlByWebview", url);
    host::bridge().openURL(url);
}

void CAndroidFunc::DownloadAPK(const char* url) {
    // The host installs what it downloads: never over a channel anyone on the way can rewrite.
    if (!isHttpsAddress(url)) return logRefused("DownloadAPK", url);
    host::bridge().downLoadApk(url);
}

float CAndroidFunc::getDownloadProgress() { return host::bridge().getDownloadProgress(); }

void CAndroidFunc::CustomFace(bool camera, int userId, const char* session, const char* uploadUrl) {
    host::bridge().customFace(camera, userId, text(session), text(uploadUrl));
}

void CAndroidFunc::CallTelephone(const char* number) { host::bridge().callTelephone(text(number)); }

bool CAndroidFunc::phoneIsInUse() { return host::bridge().phoneIsInUse(); }

void CAndroidFunc::getNetworkSignal(int& kind, int& level) {
    host::Bridge& b = host::bridge();
    if (!b.has(host::Call::GetNetInfo)) {
        gx::log("JniFun call getNetInfo error!");
        return;
    }
    const std::vector<int> info = b.getNetInfo();
    // Failure is not reported to the caller, who should therefore set both values beforehand.
    if (info.size() != 2) return;
    kind = info[0];
    level = info[1];
}

int CAndroidFunc::getBatteryLevel() { return host::bridge().getBatteryLevel(); }

std::string CAndroidFunc::getRegistrationID() { return host::bridge().getRegistrationID(); }

void CAndroidFunc::setAliasAndTags(const char* alias, const char* tags) {
    host::bridge().setAliasAndTags(text(alias), text(tags));
}

void CAndroidFunc::registerEntryPoints() {
    // Must stay a reference: the assignments have to land in the bridge's own table, not in a
    // copy.
    host::EntryHandlers& h = host::entryHandlers();
    h.shareSuccess = [] { ShareSuccess(); };
    h.customFaceCallback = [](int result, int faceId, int faceVersion) {
        CustomFaceIDRelust(result, faceId, faceVersion);
    };
    h.saveInviteData = [](int serverId, int tableId, int chairId, const std::string& key) {
        // The singleton is looked up when the callback fires, not at registration.
        Singleton<CGlobalUnits>::getInstance()->SaveInviteData(serverId, tableId, chairId, key);
    };
}

std::string jstringTostring(JNIEnv* env, jstring s) { return host::jni::toString(env, s); }

// ---------------------------------------------------------------------------------------------------
// NqWebView

NqWebView* NqWebView::create() {
    auto* view = new NqWebView();
    // A caller that keeps the view must retain it, since its destruction also takes the host's
    // view away.
    view->autorelease();
    return view;
}

NqWebView::~NqWebView() { removeWebView(); }

NqWebView::PixelRect NqWebView::toFramePixels(float x, float y, float width, float height) {
    const gx::Stage& stage = gx::Stage::instance();
    const gx::Size& design = stage.getDesignResolutionSize();
    const gx::Size& frame = stage.getFrameSize();
    const float sx = stage.getScaleX();
    const float sy = stage.getScaleY();
    const float rx = design.width / frame.width;
    const float ry = design.height / frame.height;
    // Scales by frame over design and adds half of what the frame, divided by the stage scale,
    // exceeds the design size. With design 1280x720, frame 2560x1440 and scale 2, rx is 0.5 and
    // the margin 0, so x 100 becomes 200 and width 300 becomes 600. The y direction is kept. Frame
    // size, design size and scale must be non-zero.
    return {x / rx + (frame.width / sx - design.width) * 0.5f / rx,
            y / ry + (frame.height / sy - design.height) * 0.5f / ry, width / rx, height / ry};
}

void NqWebView::showWebView(const char* url, float x, float y, float width, float height) {
    const PixelRect r = toFramePixels(x, y, width, height);
    _privateShowWebView(url, r.x, r.y, r.width, r.height);
}

void NqWebView::_privateShowWebView(const char* url, float x, float y, float width, float height) {
    host::Bridge& b = host::bridge();
    if (!b.getNqWebView()) return;
    gx::log("jni:getNqWebView have.");
    if (!b.has(host::Call::DisplayWebView)) {
        gx::log("jni:displayWebView is undefined.");
    } else {
        gx::log("jni:showWebView 1.");
        // The casts drop the fraction: 10.9 becomes 10.
        b.displayWebView(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                         static_cast<int>(height));
        gx::log("jni:showWebView 2.");
    }
    // Runs even when the host cannot position the view. A refused address leaves the view in place
    // with nothing new loaded.
    updateURL(url);
}

void NqWebView::updateURL(const char* url) {
    host::Bridge& b = host::bridge();
    if (!b.getNqWebView()) return;
    if (!b.has(host::Call::UpdateURL)) {
        gx::log("jni:updateURL is undefined.");
        return;
    }
    if (!isWebAddress(url)) return logRefused("NqWebView", url);
    b.updateURL(url);
}

void NqWebView::removeWebView() {
    host::Bridge& b = host::bridge();
    // The destructor comes here again after an explicit removal; without a view there is nothing
    // to do.
    if (!b.getNqWebView()) return;
    if (!b.has(host::Call::RemoveWebView)) {
        gx::log("jni:removeWebView is undefined.");
        return;
    }
    b.removeWebView();
}
