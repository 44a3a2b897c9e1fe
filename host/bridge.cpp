#include "host/bridge.h"

#include "host/desktop_bridge.h"

#include <atomic>

namespace host {

const char* const kEngineActivityClass = "org/trelk/lib/GxActivity";

namespace {

constexpr const char* kLuaOcUtil = "app/LuaOcUtil";
constexpr const char* kWeixin = "app/WeixinSDK";
constexpr const char* kAli = "app/AliSDK";
constexpr const char* kUpdate = "app/Update";
constexpr const char* kWifi = "app/WifiAndBatteryManager";
constexpr const char* kHostActivity = "com/pemvaro/Arvelle/Arvelle";
constexpr const char* kWebView = "org/trelk/utilities/NqWebView";

const JavaMethod kMethods[] = {
    {kLuaOcUtil, "copyToClipBoard", "(Ljava/lang/String;)V"},
    {kLuaOcUtil, "getChannelID", "()Ljava/lang/String;"},
    {kLuaOcUtil, "GetMachidID", "()Ljava/lang/String;"},
    {kLuaOcUtil, "getBundleVersion", "()Ljava/lang/String;"},
    {kWeixin, "guanzhuGZH", "()V"},
    {kWeixin, "shareImage", "(ZLjava/lang/String;Ljava/lang/String;Z)V"},
    {kWeixin, "share", "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {kHostActivity, "SharedToQQ", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {kWeixin, "recharge",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
     "String;Ljava/lang/String;)Z"},
    {kAli, "recharge", "(Ljava/lang/String;)Z"},
    {kLuaOcUtil, "OpenUrlByBrowser", "(Ljava/lang/String;)V"},
    {kEngineActivityClass, "openURL", "(Ljava/lang/String;)V"},
    {kUpdate, "downLoadApk", "(Ljava/lang/String;)V"},
    {kUpdate, "getDownloadProgress", "()F"},
    {kLuaOcUtil, "CustomFace", "(ZILjava/lang/String;Ljava/lang/String;)V"},
    {kLuaOcUtil, "CallTelephone", "(Ljava/lang/String;)V"},
    {kLuaOcUtil, "phoneIsInUse", "()Z"},
    {kWifi, "getNetInfo", "()[I"},
    {kWifi, "getBatteryLevel", "()I"},
    {kEngineActivityClass, "getRegistrationID", "()Ljava/lang/String;"},
    {kEngineActivityClass, "setAliasAndTags", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {kWebView, "getNqWebView", "()Ljava/lang/Object;"},
    {kWebView, "displayWebView", "(IIII)V"},
    {kWebView, "updateURL", "(Ljava/lang/String;)V"},
    {kWebView, "removeWebView", "()V"},
};
static_assert(sizeof(kMethods) / sizeof(kMethods[0]) == static_cast<size_t>(Call::Count));

std::atomic<Bridge*> g_installed{nullptr};

} // namespace

const JavaMethod& javaMethod(Call call) {
    static const JavaMethod none{"", "", ""};
    const auto i = static_cast<size_t>(call);
    return i < static_cast<size_t>(Call::Count) ? kMethods[i] : none;
}

Bridge& bridge() {
    if (Bridge* b = g_installed.load()) return *b;
    return DesktopBridge::instance();
}

void setBridge(Bridge* b) { g_installed.store(b); }

void Bridge::copyToClipBoard(const std::string& text) {
    if (has(Call::CopyToClipBoard)) doCopyToClipBoard(text);
}
std::string Bridge::getChannelID() { return has(Call::GetChannelID) ? doGetChannelID() : std::string(); }
std::string Bridge::getMachidID() { return has(Call::GetMachidID) ? doGetMachidID() : std::string(); }
std::string Bridge::getBundleVersion() {
    return has(Call::GetBundleVersion) ? doGetBundleVersion() : std::string();
}
void Bridge::guanzhuGZH() {
    if (has(Call::GuanzhuGZH)) doGuanzhuGZH();
}
void Bridge::shareImage(bool scene, const std::string& icon, const std::string& image, bool flag) {
    if (has(Call::ShareImage)) doShareImage(scene, icon, image, flag);
}
void Bridge::share(bool scene, const std::string& icon, const std::string& title, const std::string& text,
                   const std::string& link) {
    if (has(Call::Share)) doShare(scene, icon, title, text, link);
}
void Bridge::sharedToQQ(const std::string& a, const std::string& b, const std::string& c) {
    if (has(Call::SharedToQQ)) doSharedToQQ(a, b, c);
}
bool Bridge::rechargeWX(const std::string& appid, const std::string& noncestr, const std::string& package,
                        const std::string& partnerid, const std::string& sign, const std::string& timestamp,
                        const std::string& prepayid) {
    return has(Call::RechargeWX) &&
           doRechargeWX(appid, noncestr, package, partnerid, sign, timestamp, prepayid);
}
bool Bridge::rechargeAli(const std::string& order) { return has(Call::RechargeAli) && doRechargeAli(order); }
void Bridge::openUrlByBrowser(const std::string& url) {
    if (has(Call::OpenUrlByBrowser)) doOpenUrlByBrowser(url);
}
void Bridge::openURL(const std::string& url) {
    if (has(Call::OpenURL)) doOpenURL(url);
}
void Bridge::downLoadApk(const std::string& url) {
    if (has(Call::DownLoadApk)) doDownLoadApk(url);
}
float Bridge::getDownloadProgress() { return has(Call::GetDownloadProgress) ? doGetDownloadProgress() : 0.f; }
void Bridge::customFace(bool camera, int userId, const std::string& session, const std::string& uploadUrl) {
    if (has(Call::CustomFace)) doCustomFace(camera, userId, session, uploadUrl);
}
void Bridge::callTelephone(const std::string& number) {
    if (has(Call::CallTelephone)) doCallTelephone(number);
}
bool Bridge::phoneIsInUse() { return has(Call::PhoneIsInUse) && doPhoneIsInUse(); }
std::vector<int> Bridge::getNetInfo() { return has(Call::GetNetInfo) ? doGetNetInfo() : std::vector<int>(); }
int Bridge::getBatteryLevel() { return has(Call::GetBatteryLevel) ? doGetBatteryLevel() : 100; }
std::string Bridge::getRegistrationID() {
    return has(Call::GetRegistrationID) ? doGetRegistrationID() : std::string();
}
void Bridge::setAliasAndTags(const std::string& alias, const std::string& tags) {
    if (has(Call::SetAliasAndTags)) doSetAliasAndTags(alias, tags);
}
bool Bridge::getNqWebView() { return has(Call::GetNqWebView) && doGetNqWebView(); }
void Bridge::displayWebView(int x, int y, int width, int height) {
    if (has(Call::DisplayWebView)) doDisplayWebView(x, y, width, height);
}
void Bridge::updateURL(const std::string& url) {
    if (has(Call::UpdateURL)) doUpdateURL(url);
}
void Bridge::removeWebView() {
    if (has(Call::RemoveWebView)) doRemoveWebView();
}

} // namespace host
