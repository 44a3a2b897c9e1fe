/*
 * Turns host calls into text records and scripted answers. Each override passes its host::Call
 * value to record(), to a lookup, or to both, so that value serves as the tag of the record and
 * the key of the script. Overrides without a result only record. One mutex guards the records, the
 * scripts and the set of missing calls, and what tests read back are copies.
 */
#pragma once
// A recording host for tests: installed as host::bridge() for its lifetime, it has every host method
// unless told otherwise, records each call that reaches it with its arguments as text, and answers with
// scripted results (else the defaults of a host that lacks the method).
//
//     gxtest::RecordingHost host;
//     host.scriptString(host::Call::GetChannelID, "20003");
//     host.setMissing(host::Call::GetBatteryLevel);        // now gives 100
//     ... EXPECT_EQ(host.callsOf(host::Call::OpenUrlByBrowser)[0].args[0], "http://...");
#include "host/bridge.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace gxtest {

// The arguments stand in the order of the override's parameters, with numbers in decimal and
// booleans as "true" or "false".
struct HostCall {
    host::Call call;
    std::vector<std::string> args;
};

// The bridge holds this object's address from construction to destruction, so keep it alive while
// code under test may still call the host, and use one at a time.
class RecordingHost : public host::Bridge {
public:
    RecordingHost();
    ~RecordingHost() override;

    // Changes only what has() reports; scripts and earlier records for the call stay as they are.
    void setMissing(host::Call call);
    // Follow it with setPresent() to get a host that offers just a few methods.
    void setAllMissing();
    void setPresent(host::Call call);
    bool has(host::Call call) const override;

    // A scripted value is not used up: it answers each later call until it is scripted again.
    void scriptString(host::Call call, const std::string& value); // channel, machine id, version, push id
    void scriptBool(host::Call call, bool value);                 // recharges, phone in use, web view
    void scriptInt(host::Call call, int value);                   // battery
    void scriptFloat(host::Call call, float value);               // download progress
    void scriptInts(host::Call call, std::vector<int> value);     // network info

    // A copy taken under the lock, so it can be walked while other threads go on recording.
    std::vector<HostCall> calls() const;
    std::vector<HostCall> callsOf(host::Call call) const;
    // Drops the records only; scripts and missing calls stay, which lets a test check one phase at
    // a time.
    void clearCalls();

protected:
    void doCopyToClipBoard(const std::string& text) override { record(host::Call::CopyToClipBoard, {text}); }
    std::string doGetChannelID() override { return str(host::Call::GetChannelID); }
    std::string doGetMachidID() override { return str(host::Call::GetMachidID); }
    std::string doGetBundleVersion() override { return str(host::Call::GetBundleVersion); }
    void doGuanzhuGZH() override { record(host::Call::GuanzhuGZH, {}); }
    void doShareImage(bool scene, const std::string& icon, const std::string& image, bool flag) override {
        // The two flags end up at args[0] and args[3], with the icon and image between them.
        record(host::Call::ShareImage, {b(scene), icon, image, b(flag)});
    }
    void doShare(bool scene, const std::string& icon, const std::string& title, const std::string& text,
                 const std::string& link) override {
        record(host::Call::Share, {b(scene), icon, title, text, link});
    }
    void doSharedToQQ(const std::string& a, const std::string& bb, const std::string& c) override {
        record(host::Call::SharedToQQ, {a, bb, c});
    }
    bool doRechargeWX(const std::string& a, const std::string& n, const std::string& p, const std::string& pa,
                      const std::string& s, const std::string& t, const std::string& pr) override {
        // Recorded before the answer is looked up, so a recharge that is scripted to fail, or not
        // scripted at all, still leaves its arguments behind.
        record(host::Call::RechargeWX, {a, n, p, pa, s, t, pr});
        return boolean(host::Call::RechargeWX, false);
    }
    bool doRechargeAli(const std::string& order) override {
        record(host::Call::RechargeAli, {order});
        return boolean(host::Call::RechargeAli, false);
    }
    void doOpenUrlByBrowser(const std::string& url) override { record(host::Call::OpenUrlByBrowser, {url}); }
    void doOpenURL(const std::string& url) override { record(host::Call::OpenURL, {url}); }
    void doDownLoadApk(const std::string& url) override { record(host::Call::DownLoadApk, {url}); }
    float doGetDownloadProgress() override;
    // A call with camera true and user 42 is recorded as "true", "42", then the session and the
    // url.
    void doCustomFace(bool camera, int userId, const std::string& session, const std::string& url) override {
        record(host::Call::CustomFace, {b(camera), std::to_string(userId), session, url});
    }
    void doCallTelephone(const std::string& number) override { record(host::Call::CallTelephone, {number}); }
    // Goes straight to the lookup, so it leaves no entry in calls(); the same holds for
    // doGetNqWebView().
    bool doPhoneIsInUse() override { return boolean(host::Call::PhoneIsInUse, false); }
    std::vector<int> doGetNetInfo() override;
    int doGetBatteryLevel() override;
    std::string doGetRegistrationID() override { return str(host::Call::GetRegistrationID); }
    void doSetAliasAndTags(const std::string& alias, const std::string& tags) override {
        record(host::Call::SetAliasAndTags, {alias, tags});
    }
    // The fallback here is true, unlike the other booleans, so a test of the path without it must
    // script false.
    bool doGetNqWebView() override { return boolean(host::Call::GetNqWebView, true); }
    // Position first, then size: (0, 64, 1280, 656) is recorded as "0", "64", "1280", "656".
    void doDisplayWebView(int x, int y, int w, int h) override {
        record(host::Call::DisplayWebView,
               {std::to_string(x), std::to_string(y), std::to_string(w), std::to_string(h)});
    }
    void doUpdateURL(const std::string& url) override { record(host::Call::UpdateURL, {url}); }
    void doRemoveWebView() override { record(host::Call::RemoveWebView, {}); }

private:
    static std::string b(bool v) { return v ? "true" : "false"; }
    // Takes mutex_ itself, so a caller that already holds it would deadlock.
    void record(host::Call call, std::vector<std::string> args);
    std::string str(host::Call call);
    bool boolean(host::Call call, bool fallback);

    // Mutable because has(), calls() and callsOf() are const but still have to lock.
    mutable std::mutex mutex_;
    // Starts empty, which makes every call but Count present by default.
    std::set<host::Call> missing_;
    std::vector<HostCall> calls_;
    // In this and the maps below, a missing key means "use the fallback", which keeps a scripted
    // false, 0 or empty text distinct from no script.
    std::map<host::Call, std::string> strings_;
    std::map<host::Call, bool> bools_;
    std::map<host::Call, int> ints_;
    std::map<host::Call, float> floats_;
    std::map<host::Call, std::vector<int>> intArrays_;
};

} // namespace gxtest
