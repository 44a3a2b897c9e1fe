#pragma once
// The bridge of the desktop build: there is no host application, so identity comes from the settings
// store, the clipboard lives in memory, and what would leave the app (browser, shares, payments, update,
// push) is recorded for the developer to see. Network and battery are fixed (Wi-Fi at full signal, full
// battery). Payments report that no payment app started.
#include "host/bridge.h"

#include <mutex>
#include <string>
#include <vector>

namespace host {

class DesktopBridge : public Bridge {
public:
    static DesktopBridge& instance();

    // Settings keys of the desktop identity; defaults apply when they are absent.
    static constexpr const char* kChannelKey = "DESKTOP_CHANNEL_ID";
    static constexpr const char* kVersionKey = "DESKTOP_VERSION";
    static constexpr const char* kMachineKey = "DESKTOP_MACHINE_ID";
    static constexpr const char* kDefaultChannel = "10001";
    static constexpr const char* kDefaultVersion = "1.0.0";

    bool has(Call call) const override;

    // What the desktop did instead of the host: "<method> <arguments...>", in order.
    std::vector<std::string> recorded() const;
    const std::string& clipboard() const { return clipboard_; }

protected:
    void doCopyToClipBoard(const std::string& text) override { clipboard_ = text; }
    std::string doGetChannelID() override;
    std::string doGetMachidID() override;
    std::string doGetBundleVersion() override;
    void doGuanzhuGZH() override { record("guanzhuGZH"); }
    void doShareImage(bool scene, const std::string& icon, const std::string& image, bool flag) override;
    void doShare(bool scene, const std::string& icon, const std::string& title, const std::string& text,
                 const std::string& link) override;
    void doSharedToQQ(const std::string& a, const std::string& b, const std::string& c) override;
    bool doRechargeWX(const std::string& appid, const std::string&, const std::string&, const std::string&,
                      const std::string&, const std::string&, const std::string& prepayid) override;
    bool doRechargeAli(const std::string& order) override;
    void doOpenUrlByBrowser(const std::string& url) override { record("OpenUrlByBrowser " + url); }
    void doOpenURL(const std::string& url) override { record("openURL " + url); }
    void doDownLoadApk(const std::string& url) override { record("downLoadApk " + url); }
    void doCustomFace(bool camera, int userId, const std::string&, const std::string& uploadUrl) override;
    void doCallTelephone(const std::string& number) override { record("CallTelephone " + number); }
    std::vector<int> doGetNetInfo() override { return {1, 0}; }
    int doGetBatteryLevel() override { return 100; }
    void doSetAliasAndTags(const std::string& alias, const std::string& tags) override;

private:
    DesktopBridge() = default;
    void record(std::string line);
    mutable std::mutex mutex_;
    std::vector<std::string> recorded_;
    std::string clipboard_;
};

} // namespace host
