#pragma once
// The host application's side, as the client sees it: one operation per host method the client calls
// (device identity, clipboard, sharing, payments, update, browser, phone, push, network and battery, the
// host-drawn web view). A host may lack any method; then nothing is called and the operation returns the
// default the client relies on. Implementations say which methods they have through has() and override
// the do* hooks; the public operations apply the defaults.
#include <string>
#include <vector>

namespace host {

enum class Call {
    CopyToClipBoard,
    GetChannelID,
    GetMachidID,
    GetBundleVersion,
    GuanzhuGZH,
    ShareImage,
    Share,
    SharedToQQ,
    RechargeWX,
    RechargeAli,
    OpenUrlByBrowser,
    OpenURL,
    DownLoadApk,
    GetDownloadProgress,
    CustomFace,
    CallTelephone,
    PhoneIsInUse,
    GetNetInfo,
    GetBatteryLevel,
    GetRegistrationID,
    SetAliasAndTags,
    GetNqWebView,
    DisplayWebView,
    UpdateURL,
    RemoveWebView,
    Count
};

// The host method behind each operation: class path, method name and JNI signature.
struct JavaMethod {
    const char* classPath;
    const char* method;
    const char* signature;
};
const JavaMethod& javaMethod(Call call);
// The class path of the engine's activity (a setting of the build), used by openURL, getRegistrationID
// and setAliasAndTags.
extern const char* const kEngineActivityClass;

class Bridge {
public:
    virtual ~Bridge() = default;

    // Whether the host has the method. The base has none: every operation gives its default.
    virtual bool has(Call) const { return false; }

    void copyToClipBoard(const std::string& text);
    std::string getChannelID();     // decimal text; "" when missing
    std::string getMachidID();      // "" when missing
    std::string getBundleVersion(); // "" when missing
    void guanzhuGZH();
    void shareImage(bool scene, const std::string& icon, const std::string& image, bool flag);
    void share(bool scene, const std::string& icon, const std::string& title, const std::string& text,
               const std::string& link);
    void sharedToQQ(const std::string& a, const std::string& b, const std::string& c);
    // Whether the host started the payment; false when missing.
    bool rechargeWX(const std::string& appid, const std::string& noncestr, const std::string& package,
                    const std::string& partnerid, const std::string& sign, const std::string& timestamp,
                    const std::string& prepayid);
    bool rechargeAli(const std::string& order);
    void openUrlByBrowser(const std::string& url);
    void openURL(const std::string& url);
    void downLoadApk(const std::string& url);
    float getDownloadProgress(); // 0 when missing
    void customFace(bool camera, int userId, const std::string& session, const std::string& uploadUrl);
    void callTelephone(const std::string& number);
    bool phoneIsInUse(); // false when missing
    // The host's int array as it came (callers take it only when it has exactly 2 elements); empty when
    // missing.
    std::vector<int> getNetInfo();
    int getBatteryLevel();           // 100 when missing
    std::string getRegistrationID(); // "" when missing
    void setAliasAndTags(const std::string& alias, const std::string& tags);

    // The host-drawn web view: whether the host has one, and its three calls (skipped when missing).
    bool getNqWebView();
    void displayWebView(int x, int y, int width, int height);
    void updateURL(const std::string& url);
    void removeWebView();

protected:
    virtual void doCopyToClipBoard(const std::string&) {}
    virtual std::string doGetChannelID() { return {}; }
    virtual std::string doGetMachidID() { return {}; }
    virtual std::string doGetBundleVersion() { return {}; }
    virtual void doGuanzhuGZH() {}
    virtual void doShareImage(bool, const std::string&, const std::string&, bool) {}
    virtual void doShare(bool, const std::string&, const std::string&, const std::string&,
                         const std::string&) {}
    virtual void doSharedToQQ(const std::string&, const std::string&, const std::string&) {}
    virtual bool doRechargeWX(const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string&, const std::string&) {
        return false;
    }
    virtual bool doRechargeAli(const std::string&) { return false; }
    virtual void doOpenUrlByBrowser(const std::string&) {}
    virtual void doOpenURL(const std::string&) {}
    virtual void doDownLoadApk(const std::string&) {}
    virtual float doGetDownloadProgress() { return 0.f; }
    virtual void doCustomFace(bool, int, const std::string&, const std::string&) {}
    virtual void doCallTelephone(const std::string&) {}
    virtual bool doPhoneIsInUse() { return false; }
    virtual std::vector<int> doGetNetInfo() { return {}; }
    virtual int doGetBatteryLevel() { return 100; }
    virtual std::string doGetRegistrationID() { return {}; }
    virtual void doSetAliasAndTags(const std::string&, const std::string&) {}
    virtual bool doGetNqWebView() { return false; }
    virtual void doDisplayWebView(int, int, int, int) {}
    virtual void doUpdateURL(const std::string&) {}
    virtual void doRemoveWebView() {}
};

// The bridge in use: the desktop one unless another is installed (tests install a recording one).
Bridge& bridge();
// Not owned; nullptr restores the desktop bridge.
void setBridge(Bridge* b);

} // namespace host
