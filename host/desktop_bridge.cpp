#include "host/desktop_bridge.h"

#include "engine/settings.h"

#include <openssl/rand.h>

namespace host {

DesktopBridge& DesktopBridge::instance() {
    static DesktopBridge b;
    return b;
}

bool DesktopBridge::has(Call call) const {
    switch (call) {
    // No update download, phone or push service on a desktop, and no host-drawn web view.
    case Call::GetDownloadProgress:
    case Call::PhoneIsInUse:
    case Call::GetRegistrationID:
    case Call::GetNqWebView:
    case Call::DisplayWebView:
    case Call::UpdateURL:
    case Call::RemoveWebView:
        return false;
    default:
        return call != Call::Count;
    }
}

std::vector<std::string> DesktopBridge::recorded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return recorded_;
}

void DesktopBridge::record(std::string line) {
    std::lock_guard<std::mutex> lock(mutex_);
    recorded_.push_back(std::move(line));
}

std::string DesktopBridge::doGetChannelID() {
    return gx::Settings::instance().getStringForKey(kChannelKey, kDefaultChannel);
}

std::string DesktopBridge::doGetBundleVersion() {
    return gx::Settings::instance().getStringForKey(kVersionKey, kDefaultVersion);
}

// Made once per install from random bytes and kept, so the same desktop is always the same machine.
std::string DesktopBridge::doGetMachidID() {
    auto& s = gx::Settings::instance();
    std::string id = s.getStringForKey(kMachineKey);
    if (!id.empty()) return id;
    unsigned char raw[16];
    if (RAND_bytes(raw, sizeof raw) != 1) return {};
    static const char* hex = "0123456789abcdef";
    for (unsigned char c : raw) {
        id.push_back(hex[c >> 4]);
        id.push_back(hex[c & 15]);
    }
    s.setStringForKey(kMachineKey, id);
    return id;
}

void DesktopBridge::doShareImage(bool scene, const std::string& icon, const std::string& image, bool flag) {
    record("shareImage " + std::to_string(scene) + " " + icon + " " + image + " " + std::to_string(flag));
}

void DesktopBridge::doShare(bool scene, const std::string& icon, const std::string& title,
                            const std::string& text, const std::string& link) {
    record("share " + std::to_string(scene) + " " + icon + " " + title + " " + text + " " + link);
}

void DesktopBridge::doSharedToQQ(const std::string& a, const std::string& b, const std::string& c) {
    record("SharedToQQ " + a + " " + b + " " + c);
}

// Payment texts carry signatures: only the identifying part is recorded.
bool DesktopBridge::doRechargeWX(const std::string& appid, const std::string&, const std::string&,
                                 const std::string&, const std::string&, const std::string&,
                                 const std::string& prepayid) {
    record("recharge WeChat " + appid + " " + prepayid);
    return false;
}

bool DesktopBridge::doRechargeAli(const std::string& order) {
    record("recharge Alipay (" + std::to_string(order.size()) + " bytes)");
    return false;
}

// The session argument is a login credential and stays out of the record.
void DesktopBridge::doCustomFace(bool camera, int userId, const std::string&, const std::string& uploadUrl) {
    record("CustomFace " + std::to_string(camera) + " " + std::to_string(userId) + " " + uploadUrl);
}

void DesktopBridge::doSetAliasAndTags(const std::string& alias, const std::string& tags) {
    record("setAliasAndTags " + alias + " " + tags);
}

} // namespace host
