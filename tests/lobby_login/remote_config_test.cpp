// The remote configuration and the clean-up of old pictures that comes before it.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/services/http_request.h"
#include "core/util/node_search.h"
#include "core/util/text_format.h"
#include "tests/lobby_login/login_fixture.h"
#include "tests/support/fake_http.h"

namespace {

using logintest::LoginTest;

// Builds a document with one item for each pair, in the given order and with repeated keys kept.
// The values go in unescaped, so they must not hold quotes, ampersands or angle brackets. The
// additional attribute checks that unknown ones do no harm.
std::string remoteConfig(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string xml = "<?xml version=\"1.0\"?>\n<root>\n";
    for (const auto& [key, value] : items)
        xml += "  <item key=\"" + key + "\" value=\"" + value + "\" other=\"x\"/>\n";
    return xml + "</root>\n";
}

constexpr const char* kWeb = "http://127.0.0.1:9/web";

struct RemoteCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string body;
    // True if the client is expected to go on to the base configuration, false if it should stop
    // with a message box.
    bool usable;
};

class RemoteConfigTable : public LoginTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteConfigTable, UsableOnlyWithEveryKeyPresent) {
    const RemoteCase& c = GetParam();
    gxtest::FakeHttp http;
    http.reply("config/config20003.xml?a=", 200, c.body);
    start();
    // Ends on either outcome, a second request or a message box, so a wrong result fails in the
    // checks below and not by running out of time.
    ASSERT_TRUE(waitFor([&] { return http.requestCount() >= 2 || !boxTexts().empty(); }));
    m_stage.step();
    const auto requests = http.requests();
    ASSERT_GE(requests.size(), 1u);
    EXPECT_EQ(requests[0].tag, "requestWebUrl");
    EXPECT_EQ(requests[0].connectTimeoutSeconds, 15);
    if (c.usable) {
        ASSERT_GE(requests.size(), 2u);
        // rfind with position 0 tests for a prefix; what follows the channel in the address is
        // left open.
        EXPECT_EQ(
            requests[1].url.rfind(std::string(kWeb) + "/api/getconfig?version=1.2.3&channelID=20003", 0), 0u)
            << requests[1].url;
        EXPECT_EQ(CHTTPRequest::getInstance()->m_strHomeUrl, kWeb);
        EXPECT_TRUE(boxTexts().empty());
    } else {
        EXPECT_EQ(requests.size(), 1u) << "no base configuration without a usable remote configuration";
        EXPECT_EQ(boxTexts(), std::vector<std::string>{text("xmlError")});
    }
}

const std::pair<std::string, std::string> kVersion{"VerSion", "1.0.0"}, kWebUrl{"weburl", kWeb},
    kReview{"reviewurl", "http://127.0.0.1:9/review"};

// The valid document names weburl twice and the later value has to win; its unknown key is
// ignored. A key that is present with an empty value counts as missing, as EmptyReviewUrl shows.
INSTANTIATE_TEST_SUITE_P(
    Documents, RemoteConfigTable,
    ::testing::Values(
        RemoteCase{"Valid",
                   remoteConfig({kVersion, {"weburl", "http://old"}, kWebUrl, kReview, {"other", "1"}}),
                   true},
        RemoteCase{"EmptyReviewUrl", remoteConfig({kVersion, kWebUrl, {"reviewurl", ""}}), false},
        RemoteCase{"MissingWebUrl", remoteConfig({kVersion, kReview}), false},
        RemoteCase{"NoRoot", "<?xml version=\"1.0\"?>\n", false},
        RemoteCase{"RootWithoutChildren", "<config/>", false},
        RemoteCase{"Malformed", "<config><item key=\"weburl\" value=\"x\"></config>", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginTest, TransportFailureAsksAgainUntilAnAnswerComes) {
    gxtest::FakeHttp http;
    // A broken connection and a 503 are both asked again, in contrast to a document that arrives
    // but cannot be used, which ends in a message box.
    http.fail("config/config20003.xml");
    http.reply("config/config20003.xml", 503, "busy");
    http.reply("config/config20003.xml", 200, remoteConfig({kVersion, kWebUrl, kReview}));
    start();
    // Three requests for the remote configuration and then the first one for the base
    // configuration.
    ASSERT_TRUE(waitFor([&] { return http.requestCount() >= 4; }));
    const auto requests = http.requests();
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(requests[static_cast<size_t>(i)].url.find("config/config20003.xml?a="), std::string::npos);
    EXPECT_NE(requests[3].url.find("/api/getconfig?"), std::string::npos);
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(LoginTest, RemoteConfigurationThatCannotBeFetchedIsAskedAgainAfterGrowingPauses) {
    gxtest::FakeHttp http;
    for (int i = 0; i < 4; ++i)
        http.fail("config/config20003.xml");
    http.reply("config/config20003.xml", 200, remoteConfig({kVersion, kWebUrl, kReview}));
    start();
    // The clock of each request: the pauses between them are at least 1, 2, 4 and 8 s.
    std::vector<double> at;
    for (size_t n = 1; n <= 5; ++n) {
        // The longest pause expected is 8 seconds, which the default limit of 5 would cut off.
        ASSERT_TRUE(waitFor([&] { return http.requestCount() >= n; }, 20.0)) << n;
        at.push_back(m_stage.clock().seconds());
    }
    // The minimum doubles with each request: i = 1 gives 1 second, i = 4 gives 8. The small
    // allowance covers rounding in the clock's sum.
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], static_cast<double>(1u << (i - 1)) - 1e-6) << "request " << i;
    // Once it is in, the base configuration's own back-off starts again from the shortest pause.
    ASSERT_TRUE(waitFor([&] { return http.requestCount() >= 6; }));
    EXPECT_NE(http.requests()[5].url.find("/api/getconfig?"), std::string::npos);
}

TEST_F(LoginTest, RemoteConfigurationAddressCarriesRegionAndClock) {
    gx::Settings::instance().setStringForKey(LogonScene::kConfigHostKey, "http://127.0.0.1:7/cfg");
    // Replaces the fixture's channel and has to come before start(). Channel 3100042 asks for
    // config42, while 20003 is used whole in the other tests.
    m_host.scriptString(host::Call::GetChannelID, "3100042");
    m_stage.clock().advance(4294967.296 + 2.5); // the milliseconds pass 2^32: the low 32 bits are kept
    gxtest::FakeHttp http;
    LogonScene* scene = start();
    ASSERT_NE(scene, nullptr);
    const std::string url = scene->remoteConfigUrl();
    EXPECT_EQ(url.rfind("http://127.0.0.1:7/cfg/config/config42.xml?a=", 0), 0u) << url;
    // The number begins three characters after the start of "?a=".
    const long long stamp = std::stoll(url.substr(url.find("?a=") + 3));
    EXPECT_GE(stamp, 2500);
    // 2^32 milliseconds drop out and the 2.5 seconds remain, so the stamp is 2500 plus the little
    // time that starting takes, for which 100 are allowed.
    EXPECT_LT(stamp, 2600);
}

// The name the picture cache gives its i-th file: 32 uppercase hexadecimal digits and ".png".
std::string cacheName(int i) {
    // The name takes 36 characters and the closing zero, so 40 are enough.
    char name[40];
    std::snprintf(name, sizeof name, "%032X.png", static_cast<unsigned>(i));
    return name;
}

// Old cached pictures of `mib` MiB in all, as sparse files, beside a user's own old files (his pictures
// are bigger than the limit on their own): only the cache's files count and go.
void writeOldPictures(const std::string& dir, int mib) {
    // Truncating an empty file upwards sets its size without writing the data, so hundreds of MiB
    // cost hardly any disk space.
    auto sparse = [](const std::string& path, off_t size) {
        std::ofstream(path).close();
        ASSERT_EQ(truncate(path.c_str(), size), 0);
    };
    // One file for each MiB, so the number of files is also their total size.
    for (int i = 0; i < mib; ++i)
        sparse(dir + cacheName(i), 1024 * 1024);
    // Each name misses the cache's pattern in its own way: no hexadecimal digits, lowercase
    // digits, too few digits.
    for (const char* own : {"holiday.png", "0123456789abcdef0123456789abcdef.png", "A.png"})
        sparse(dir + own, 150 * 1024 * 1024);
    std::ofstream(dir + "notes.txt") << "kept";
}

void expectOwnFilesKept(const std::string& dir) {
    for (const char* own : {"holiday.png", "0123456789abcdef0123456789abcdef.png", "A.png", "notes.txt"})
        EXPECT_TRUE(gx::FileUtils::instance().isFileExist(dir + own)) << own;
}

TEST_F(LoginTest, OldPicturesUpToAHundredMiBAreKept) {
    writeOldPictures(dir(), 100);
    // The files have just been written, so the clock is moved 16 days ahead of the real time to
    // make them old.
    m_stage.clock().setUnixTime(std::time(nullptr) + 16 * 86400);
    gxtest::FakeHttp http;
    LogonScene* scene = start();
    // Exactly 100 MiB is still within the limit; the next test goes one file over it.
    EXPECT_FALSE(TLSeekNodeByName(scene->root(), "Panel_DeleteFile")->isVisible());
    ASSERT_TRUE(gxtest::pumpUntil([&] { return http.requestCount() >= 1; }));
    EXPECT_TRUE(gx::FileUtils::instance().isFileExist(dir() + cacheName(0)));
    expectOwnFilesKept(dir());
}

TEST_F(LoginTest, OldPicturesAboveAHundredMiBAreDeletedFirst) {
    writeOldPictures(dir(), 101);
    m_stage.clock().setUnixTime(std::time(nullptr) + 16 * 86400);
    gxtest::FakeHttp http;
    LogonScene* scene = start();
    gx::Node* panel = TLSeekNodeByName(scene->root(), "Panel_DeleteFile");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(http.requestCount(), 0u) << "the configuration waits for the clean-up";
    ASSERT_TRUE(waitFor([&] { return !panel->isVisible(); }));
    EXPECT_FALSE(gx::FileUtils::instance().isFileExist(dir() + cacheName(0)));
    // Files 0 and 100 are the first and the last of the 101, so the clean-up does not stop once
    // the total is back under the limit.
    EXPECT_FALSE(gx::FileUtils::instance().isFileExist(dir() + cacheName(100)));
    expectOwnFilesKept(dir());
    // The request held back by the clean-up is sent once the panel has gone.
    ASSERT_TRUE(waitFor([&] { return http.requestCount() >= 1; }));
    EXPECT_NE(http.requests()[0].url.find("config/config20003.xml"), std::string::npos);
}

} // namespace
