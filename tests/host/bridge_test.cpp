/*
 * Checks the calls the game makes to its host, in three settings. A RecordingHost, which
 * host::bridge() returns once it has been constructed, shows that a missing method falls back to a
 * default and that a present one passes its arguments and result through. The table behind
 * host::javaMethod is compared with literal class paths, names and signatures. Last, the desktop
 * bridge runs on the services fixture, where its identity comes from stored settings and its calls
 * leave lines of text that can be read back.
 */
#include "host/bridge.h"
#include "host/desktop_bridge.h"
#include "tests/engine/services_fixture.h"
#include "tools/world/recording_host.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using host::Call;

TEST(HostBridge, EveryMissingMethodGivesItsDefaultAndIsNeverCalled) {
    gxtest::RecordingHost rec;
    // Scripted answers that must not leak through once the methods are gone.
    rec.scriptString(Call::GetChannelID, "20003");
    rec.scriptBool(Call::RechargeAli, true);
    // The battery answer differs from the default on purpose: if a missing method still reached
    // the script, the check below would see 5 instead of 100.
    rec.scriptInt(Call::GetBatteryLevel, 5);
    rec.scriptInts(Call::GetNetInfo, {1, 2});
    rec.setAllMissing();
    host::Bridge& b = host::bridge();
    // Everything after this goes through b, so the test stops here if the recorder is not the
    // current bridge; the empty record at the end would otherwise prove nothing.
    ASSERT_EQ(&b, &rec);

    EXPECT_EQ(b.getChannelID(), "");
    EXPECT_EQ(b.getMachidID(), "");
    EXPECT_EQ(b.getBundleVersion(), "");
    EXPECT_FALSE(b.rechargeWX("a", "n", "p", "pa", "s", "t", "pr"));
    EXPECT_FALSE(b.rechargeAli("order"));
    EXPECT_FLOAT_EQ(b.getDownloadProgress(), 0.f);
    EXPECT_FALSE(b.phoneIsInUse());
    EXPECT_TRUE(b.getNetInfo().empty());
    // This default is a full battery, not zero like the other numeric default here, so a host that
    // cannot report its level does not look like one about to run out.
    EXPECT_EQ(b.getBatteryLevel(), 100);
    EXPECT_EQ(b.getRegistrationID(), "");
    EXPECT_FALSE(b.getNqWebView());
    // These calls return nothing to compare. They are made so that the empty record checked
    // afterwards covers them as well.
    b.copyToClipBoard("x");
    b.guanzhuGZH();
    b.shareImage(true, "i", "m", false);
    b.share(false, "i", "t", "x", "l");
    b.sharedToQQ("a", "b", "c");
    b.openUrlByBrowser("u");
    b.openURL("u");
    b.downLoadApk("u");
    b.customFace(true, 1, "s", "u");
    b.callTelephone("1");
    b.setAliasAndTags("a", "t");
    b.displayWebView(1, 2, 3, 4);
    b.updateURL("u");
    b.removeWebView();
    EXPECT_TRUE(rec.calls().empty());

    // A bridge that implements nothing is a host without any of the methods.
    host::Bridge bare;
    EXPECT_EQ(bare.getBatteryLevel(), 100);
    EXPECT_FALSE(bare.has(Call::GetChannelID));
}

TEST(HostBridge, PresentMethodsReceiveTheirArgumentsAndGiveScriptedResults) {
    gxtest::RecordingHost rec;
    rec.scriptString(Call::GetChannelID, "20003");
    rec.scriptBool(Call::RechargeWX, true);
    rec.scriptInts(Call::GetNetInfo, {1, 2, 3});
    rec.scriptFloat(Call::GetDownloadProgress, 0.5f);
    host::Bridge& b = host::bridge();
    EXPECT_EQ(b.getChannelID(), "20003");
    EXPECT_TRUE(b.rechargeWX("app", "nonce", "pkg", "partner", "sign", "ts", "prepay"));
    EXPECT_EQ(b.getNetInfo(), (std::vector<int>{1, 2, 3})); // passed on as the host gave it
    EXPECT_FLOAT_EQ(b.getDownloadProgress(), 0.5f);
    // No answer was scripted for this method, so the recorder gives the same 100 as a host that
    // lacks it.
    EXPECT_EQ(b.getBatteryLevel(), 100);
    b.share(true, "icon.png", "title", "text", "http://l");
    b.customFace(false, 77, "digest", "http://up/api/avatarsubmit");

    auto shares = rec.callsOf(Call::Share);
    ASSERT_EQ(shares.size(), 1u);
    // The recorder keeps arguments as text in parameter order, so the bool true is compared as
    // "true" and, further down, the number 77 as "77".
    EXPECT_EQ(shares[0].args, (std::vector<std::string>{"true", "icon.png", "title", "text", "http://l"}));
    auto faces = rec.callsOf(Call::CustomFace);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].args,
              (std::vector<std::string>{"false", "77", "digest", "http://up/api/avatarsubmit"}));
    EXPECT_EQ(rec.callsOf(Call::RechargeWX)[0].args.size(), 7u);

    // Marking a method missing hides its scripted answer without erasing it: the channel goes from
    // "20003" to empty and back to "20003" without being scripted again.
    rec.setMissing(Call::GetChannelID);
    EXPECT_EQ(b.getChannelID(), "");
    rec.setPresent(Call::GetChannelID);
    EXPECT_EQ(b.getChannelID(), "20003");
}

TEST(HostBridge, JavaMethodTableNamesTheHostMethods) {
    // Signatures are JNI descriptors, which Java matches exactly and only at run time. For
    // CustomFace, (ZI and two String entries)V means a boolean, an int and two strings, returning
    // void, the same order as the arguments of customFace.
    const struct {
        Call call;
        const char* cls;
        const char* method;
        const char* sig;
    } cases[] = {
        {Call::GetChannelID, "app/LuaOcUtil", "getChannelID", "()Ljava/lang/String;"},
        {Call::GetMachidID, "app/LuaOcUtil", "GetMachidID", "()Ljava/lang/String;"},
        {Call::SharedToQQ, "com/pemvaro/Arvelle/Arvelle", "SharedToQQ",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {Call::RechargeAli, "app/AliSDK", "recharge", "(Ljava/lang/String;)Z"},
        {Call::CustomFace, "app/LuaOcUtil", "CustomFace", "(ZILjava/lang/String;Ljava/lang/String;)V"},
        {Call::GetNetInfo, "app/WifiAndBatteryManager", "getNetInfo", "()[I"},
        {Call::GetDownloadProgress, "app/Update", "getDownloadProgress", "()F"},
        {Call::DisplayWebView, "org/trelk/utilities/NqWebView", "displayWebView", "(IIII)V"},
        {Call::OpenURL, host::kEngineActivityClass, "openURL", "(Ljava/lang/String;)V"},
    };
    for (const auto& c : cases) {
        const auto& m = host::javaMethod(c.call);
        EXPECT_STREQ(m.classPath, c.cls);
        EXPECT_STREQ(m.method, c.method);
        EXPECT_STREQ(m.signature, c.sig);
    }
}

// No RecordingHost is made in this suite, so host::bridge() is expected to give the desktop
// instance.
class DesktopBridgeTest : public gxtest::ServicesTest {};

TEST_F(DesktopBridgeTest, IdentityComesFromSettingsAndTheMachineIdIsMadeOnce) {
    host::Bridge& b = host::bridge();
    ASSERT_EQ(&b, &host::DesktopBridge::instance());
    EXPECT_EQ(b.getChannelID(), host::DesktopBridge::kDefaultChannel);
    // The channel was already read once above, so this also shows that a stored value takes effect
    // on the next call and that the default is not kept.
    gx::Settings::instance().setStringForKey(host::DesktopBridge::kChannelKey, "30007");
    EXPECT_EQ(b.getChannelID(), "30007");

    const std::string id = b.getMachidID();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(b.getMachidID(), id);
    gx::Settings::resetInstance(); // a restart keeps it
    EXPECT_EQ(b.getMachidID(), id);

    b.copyToClipBoard("房间 123456");
    EXPECT_EQ(host::DesktopBridge::instance().clipboard(), "房间 123456");
    EXPECT_EQ(b.getNetInfo(), (std::vector<int>{1, 0}));
    EXPECT_EQ(b.getBatteryLevel(), 100);
    EXPECT_FALSE(b.phoneIsInUse());

    // Payments do not start on a desktop, and their signed texts stay out of the record.
    EXPECT_FALSE(b.rechargeWX("appid", "nonce", "pkg", "partner", "SECRET-SIGN", "ts", "prepay-1"));
    EXPECT_FALSE(b.rechargeAli("partner=1&sign=SECRET-ALI"));
    b.customFace(true, 5, "SESSION-DIGEST", "http://up");
    b.openUrlByBrowser("http://help");
    const auto rec = host::DesktopBridge::instance().recorded();
    // The four calls just made leave at least one line each; earlier calls may have added more,
    // hence no exact count. It also guards the use of back() below.
    ASSERT_GE(rec.size(), 4u);
    for (const auto& line : rec) {
        // Both payment texts contain this prefix, so one search covers the WX signature and the
        // Ali order.
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
        EXPECT_EQ(line.find("SESSION-DIGEST"), std::string::npos) << line;
    }
    EXPECT_EQ(rec.back(), "OpenUrlByBrowser http://help");
}

} // namespace
