// From the base configuration to the lobby, in the scripted world: the advertisement and the agreement,
// the automatic login, and the failures on the way.
#include <filesystem>
#include <string>
#include <vector>

#include "core/net/net_plaza.h"
#include "core/util/node_search.h"
#include "core/util/text_convert.h"
#include "engine/files_log.h"
#include "engine/widgets/recording_nodes.h"
#include "tests/lobby_login/login_fixture.h"
#include "tests/support/fake_http.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"
#include "tools/world/world.h"

namespace {

// Compared as plain text: the same value is stored by the client, given to the server and expected
// in the logon. No test computes it from a password.
constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";

// All users share one nickname, so the tests tell them apart by id: 2002 for the guest, 1001 for
// the account of alice.
qmtest::LogonUser player(uint32_t id) {
    qmtest::LogonUser u;
    u.userId = id;
    u.nick = "player";
    return u;
}

// Adds the scripted servers to the plain login fixture. A test first sets the answers it wants in
// world(), usually with serveBaseConfig() last, and then calls start(), since the scene begins its
// requests at once.
class LogonFlow : public logintest::LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        m_world = std::make_unique<qmtest::World>();
        // A registration is answered with user 2002, so this id in the client's state means that
        // it came in as a guest.
        world().login().setGuest(player(2002));
    }
    void TearDown() override {
        // The sockets are disconnected while the servers still exist; the world goes last.
        LoginTest::TearDown();
        m_world.reset();
    }
    qmtest::World& world() { return *m_world; }

    // Leaves behind what an earlier login would have stored. It has to run before start() for the
    // automatic login to find it. The digest goes through the protected setter, which depends on
    // the key file at keyPath().
    void remember(const std::string& account, const std::string& digest) {
        gx::Settings::instance().setStringForKey("ACCOUNTS", account);
        gx::Settings::instance().setProtectedStringForKey("PASSWORD", digest);
    }
    // Waits until the advertisement's skip button stands.
    gx::Node* waitForSkip(LogonScene* scene) {
        gx::Node* ad = TLSeekNodeByName(scene->root(), "Image_bg");
        // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded
        // here and null is returned; the callers assert on that.
        EXPECT_TRUE(waitFor([&] { return ad->getChildByTag(LogonScene::kSkipButtonTag) != nullptr; }));
        return ad->getChildByTag(LogonScene::kSkipButtonTag);
    }
    // Counts the buttons instead of looking for one, so that a second advertisement built over the
    // first shows up as 2.
    size_t skipButtons(LogonScene* scene) {
        size_t n = 0;
        for (gx::Node* child : TLSeekNodeByName(scene->root(), "Image_bg")->getChildren())
            n += child->getTag() == LogonScene::kSkipButtonTag;
        return n;
    }
    gx::Node* agreementOk(LogonScene* scene) {
        // The button is sought below its panel, so a Button_ok elsewhere in the layout cannot be
        // taken for it.
        return TLSeekNodeByName(TLSeekNodeByName(scene->root(), "Panel_Xieyi"), "Button_ok");
    }
    // Counts both ways into the server, by account and by guest registration. Zero means that the
    // client has not tried to log in.
    size_t attempts() { return world().login().logons().size() + world().login().registrations().size(); }

    // Held by pointer so that SetUp and TearDown decide its lifetime: made after the base fixture
    // is ready, destroyed after the base has disconnected.
    std::unique_ptr<qmtest::World> m_world;
};

TEST_F(LogonFlow, GuestIsRegisteredByMachineIdAndEntersTheLobby) {
    world().serveBaseConfig();
    LogonScene* scene = start();
    ASSERT_TRUE(waitFor([&] { return m_plazaOpened == 1; }));
    const auto registrations = world().login().registrations();
    ASSERT_EQ(registrations.size(), 1u);
    // Nothing is remembered in the fresh folder, so the machine id is what the device registers
    // with. It is then kept as the password, while the account stays empty, which is how a guest
    // differs from a named player in the state.
    EXPECT_EQ(registrations[0].text, state()->GetMachineID());
    EXPECT_TRUE(world().login().logons().empty());
    EXPECT_EQ(state()->m_UserData.dwUserID, 2002u);
    EXPECT_TRUE(state()->m_strRememberAccount.empty());
    EXPECT_EQ(state()->m_strRememberPassword, state()->GetMachineID());
    EXPECT_TRUE(boxTexts().empty());
    (void)scene;
}

TEST_F(LogonFlow, RememberedAccountLogsOnWithItsDigest) {
    remember("alice", kDigest);
    world().login().addAccount("alice", kDigest, player(1001));
    world().serveBaseConfig();
    start();
    ASSERT_TRUE(waitFor([&] { return m_plazaOpened == 1; }));
    const auto logons = world().login().logons();
    ASSERT_EQ(logons.size(), 1u);
    EXPECT_EQ(logons[0].account, "alice");
    // The stored digest arrives as it is; hashing it again on the way would make this comparison
    // fail.
    EXPECT_EQ(logons[0].password, kDigest);
    // The two ways in exclude each other: a remembered account must not also register the device
    // as a guest.
    EXPECT_TRUE(world().login().registrations().empty());
    EXPECT_EQ(state()->m_UserData.dwUserID, 1001u);
    EXPECT_EQ(gx::Settings::instance().getStringForKey("ACCOUNTS"), "alice");
}

// A remembered account whose password no longer opens (its key file replaced by a folder) is never sent
// with an empty digest, which the server refuses: the device registers as its guest, and the login that
// follows keeps its password under a new key.
TEST_F(LogonFlow, ARememberedAccountWithoutAPasswordThatOpensRegistersInstead) {
    // The account is stored properly first, so the stored password is intact and the key alone is
    // at fault.
    remember("alice", kDigest);
    world().login().addAccount("alice", kDigest, player(1001));
    const std::string key = gx::Settings::instance().keyPath();
    std::filesystem::remove(key);
    // The inner folder keeps the directory from being empty, so a plain remove of that path would
    // fail. The client has to clear the whole tree before it can write a key file there again,
    // which the is_regular_file check below confirms.
    std::filesystem::create_directories(key + "/inside");
    // The next access builds a new settings object, which has to go by what is on disk now and not
    // by a key it already holds.
    gx::Settings::resetInstance();
    std::vector<std::string> lines;
    gx::setLogSink([&](const std::string& line) { lines.push_back(line); });
    world().serveBaseConfig();
    start();
    ASSERT_TRUE(waitFor([&] { return m_plazaOpened == 1; }));
    gx::setLogSink({});
    EXPECT_TRUE(world().login().logons().empty());
    ASSERT_EQ(world().login().registrations().size(), 1u);
    EXPECT_EQ(state()->m_UserData.dwUserID, 2002u);
    bool said = false;
    for (const std::string& line : lines)
        said = said || line.find("the remembered account has no password that opens") != std::string::npos;
    EXPECT_TRUE(said) << testing::PrintToString(lines);
    EXPECT_TRUE(std::filesystem::is_regular_file(key));
    // Reading the value back proves that the new key works: the guest login stored the machine id,
    // and it opens again.
    EXPECT_EQ(gx::Settings::instance().getProtectedStringForKey("PASSWORD"), state()->GetMachineID());
}

TEST_F(LogonFlow, LongAccountIsCutToThirtyOneBytesAtACharacterBoundary) {
    std::string account;
    for (int i = 0; i < 16; ++i)
        account += "名"; // two bytes each in GBK: 32 in all
    remember(account, kDigest);
    world().serveBaseConfig();
    start();
    // No such account exists on the server, so the test waits for the logon to arrive and not for
    // the lobby.
    ASSERT_TRUE(waitFor([&] { return !world().login().logons().empty(); }));
    const std::string sent = world().login().logons()[0].account;
    // The limit of 31 bytes falls in the middle of the 16th character. That character is dropped
    // whole, which leaves 15 characters of two bytes, 30 in all.
    EXPECT_EQ(sent.size(), 30u);
    // The same 15 characters take three bytes each in UTF-8, hence the 45 bytes of the original
    // string.
    EXPECT_EQ(a2u(sent), account.substr(0, 15 * 3));
    EXPECT_EQ(state()->m_strRememberAccount, account.substr(0, 15 * 3)) << "remembered as it was sent";
}

TEST_F(LogonFlow, RefusedLoginShowsTheServersText) {
    remember("bob", kDigest);
    // The server knows no account for bob, so it refuses the logon and sends this text along.
    world().login().setFailureText("账号或密码错误");
    world().serveBaseConfig();
    start();
    ASSERT_TRUE(waitFor([&] { return !boxTexts().empty(); }));
    // Comparing the whole list also checks that a single box is shown, with the server's text and
    // no general failure message beside it.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"账号或密码错误"});
    EXPECT_EQ(m_plazaOpened, 0);
}

TEST_F(LogonFlow, UnreachableLoginServerShowsTheFailureText) {
    world().baseConfig["LogonPortEx"] = 1; // nothing listens there
    world().serveBaseConfig();
    LogonScene* scene = start();
    // The limit is longer than the usual 5 seconds to leave time for the connection to be given
    // up.
    ASSERT_TRUE(waitFor([&] { return !boxTexts().empty(); }, 15.0));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{text("conectFail")});
    // The loading overlay has to be gone by the time the box is up.
    EXPECT_EQ(scene->getChildByTag(kLoadingOverlayTag), nullptr);
    EXPECT_EQ(attempts(), 0u);
}

TEST_F(LogonFlow, AdvertisementCountsDownOnlyWhileTheAgreementIsTickedAndItsPageClosed) {
    world().baseConfig["adImg"] = "ad/start.png";
    // With 4 seconds for the full ring, one second is worth 25 percent; the check after ticking
    // again relies on this.
    world().baseConfig["adTime"] = 4;
    world().serveBaseConfig();
    LogonScene* scene = start();
    gx::Node* skip = waitForSkip(scene);
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->getPosition(), gx::Vec2(1260.f, 676.f));
    gx::ProgressTimer* ring = scene->countdownRing();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getParent(), skip);
    EXPECT_TRUE(TLSeekNodeByName(scene->root(), "Image_xieyibox")->isVisible());

    // Untick: the ring stops where it is and skipping does nothing.
    gx::Node* box = TLSeekNodeByName(scene->root(), "CheckBox_1");
    // The box is ticked when the scene opens, so the first tap unticks it.
    ASSERT_TRUE(gxtest::tapNode(box));
    m_stage.step();
    const float stopped = ring->getPercentage();
    EXPECT_GT(stopped, 0.f);
    // Six seconds are more than the whole countdown, so a ring that was still running would have
    // ended by now.
    m_stage.advance(6.0);
    EXPECT_FLOAT_EQ(ring->getPercentage(), stopped);
    ASSERT_TRUE(gxtest::tapNode(skip));
    m_stage.advance(0.5);
    // The tap on the skip button had no effect: the button still stands and nothing was sent to
    // the login server.
    EXPECT_EQ(skipButtons(scene), 1u);
    EXPECT_EQ(attempts(), 0u);

    // Tick: it goes on from there.
    ASSERT_TRUE(gxtest::tapNode(box));
    m_stage.advance(1.0);
    // The ring resumes from where it stopped: a value of 90 would be near 65 after one second. The
    // tolerance of 2 percent equals 0.08 seconds, enough for the frames around the taps.
    EXPECT_NEAR(ring->getPercentage(), stopped - 25.f, 2.f);

    // The agreement page pauses it; closing with the box ticked resumes it.
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(scene->root(), "Text_2")));
    auto* page = dynamic_cast<gx::ui::WebView*>(scene->getChildByTag(LogonScene::kAgreementPageTag));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getURL(), world().web().baseUrl() + "/qimoragame/agreement/index.html");
    EXPECT_EQ(page->getShownRect().origin, gx::Vec2(191.f, 230.f));
    EXPECT_EQ(page->getShownRect().size, gx::Size(955.f, 380.f));
    // The value is read after the page has opened, so the two seconds that follow must leave it
    // exactly the same.
    const float paged = ring->getPercentage();
    m_stage.advance(2.0);
    EXPECT_FLOAT_EQ(ring->getPercentage(), paged);
    ASSERT_TRUE(gxtest::tapNode(agreementOk(scene)));
    EXPECT_EQ(scene->getChildByTag(LogonScene::kAgreementPageTag), nullptr);
    EXPECT_FALSE(TLSeekNodeByName(scene->root(), "Panel_Xieyi")->isVisible());
    // The rest of the countdown now runs out by itself, takes the button away and starts the
    // login.
    ASSERT_TRUE(waitFor([&] { return skipButtons(scene) == 0; }));
    EXPECT_EQ(scene->countdownRing(), nullptr);
    ASSERT_TRUE(waitFor([&] { return m_plazaOpened == 1; }));
    EXPECT_EQ(world().login().registrations().size(), 1u);
}

TEST_F(LogonFlow, ClosingTheAgreementPageUntickedLeavesTheCountdownStill) {
    world().baseConfig["adImg"] = "ad/start.png";
    world().baseConfig["adTime"] = 4;
    world().serveBaseConfig();
    LogonScene* scene = start();
    ASSERT_NE(waitForSkip(scene), nullptr);
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(scene->root(), "CheckBox_1")));
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(scene->root(), "Text_1")));
    // Closing the page lifts one of the two pauses; the box is still unticked, so the ring must
    // stay where it is.
    ASSERT_TRUE(gxtest::tapNode(agreementOk(scene)));
    const float stopped = scene->countdownRing()->getPercentage();
    // Longer than the 4 seconds of the advertisement, so a countdown wrongly resumed would have
    // reached the login.
    m_stage.advance(5.0);
    EXPECT_FLOAT_EQ(scene->countdownRing()->getPercentage(), stopped);
    EXPECT_EQ(attempts(), 0u);
}

TEST_F(LogonFlow, SkipLogsInAtOnceAndTheAdvertisementLinkOpensOnlyWebAddresses) {
    world().baseConfig["adImg"] = "ad/start.png";
    // Thirty seconds are far more than the test needs, so the login below comes from the skip
    // button and not from the countdown.
    world().baseConfig["adTime"] = 30;
    world().baseConfig["jumpurl"] = "javascript:alert(1)";
    world().baseConfig["jumptype"] = 1;
    world().serveBaseConfig();
    LogonScene* scene = start();
    gx::Node* skip = waitForSkip(scene);
    ASSERT_NE(skip, nullptr);
    gx::Node* ad = TLSeekNodeByName(scene->root(), "Image_bg");
    ASSERT_TRUE(gxtest::tapNode(ad));
    EXPECT_TRUE(m_host.callsOf(host::Call::OpenUrlByBrowser).empty());
    // The link is read from the state when the picture is tapped, so changing it here is enough
    // and no new configuration is needed.
    state()->m_BaseConfig.jumpurl = "https://127.0.0.1/promo";
    ASSERT_TRUE(gxtest::tapNode(ad));
    ASSERT_EQ(m_host.callsOf(host::Call::OpenUrlByBrowser).size(), 1u);
    EXPECT_EQ(m_host.callsOf(host::Call::OpenUrlByBrowser)[0].args[0], "https://127.0.0.1/promo");

    ASSERT_TRUE(gxtest::tapNode(skip));
    // Button and ring are gone as soon as the tap returns, with no frame in between, so a second
    // tap finds nothing to start another login with.
    EXPECT_EQ(skipButtons(scene), 0u);
    EXPECT_EQ(scene->countdownRing(), nullptr);
    ASSERT_TRUE(waitFor([&] { return m_plazaOpened == 1; }));
    EXPECT_EQ(attempts(), 1u);
}

TEST_F(LogonFlow, AgreementSiteThatIsNotAWebAddressOpensNoPage) {
    // The stored host replaces the usual agreement site, and its file scheme must keep the web
    // view from being created.
    gx::Settings::instance().setStringForKey(LogonScene::kAgreementHostKey, "file:///etc");
    world().baseConfig["adImg"] = "ad/start.png";
    world().baseConfig["adTime"] = 30;
    world().serveBaseConfig();
    LogonScene* scene = start();
    ASSERT_NE(waitForSkip(scene), nullptr);
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(scene->root(), "Text_1")));
    // The panel opens all the same, so the player still has its button to close it.
    EXPECT_TRUE(TLSeekNodeByName(scene->root(), "Panel_Xieyi")->isVisible());
    EXPECT_EQ(scene->getChildByTag(LogonScene::kAgreementPageTag), nullptr);
}

TEST_F(LogonFlow, ConfigurationIsActedOnOnceWhateverFailsLater) {
    world().baseConfig["adImg"] = "ad/start.png";
    world().baseConfig["adTime"] = 2;
    // Two replies are prepared: one for the request at the start, one for the request the test
    // makes itself further down.
    world().serveBaseConfig(2);
    LogonScene* scene = start();
    ASSERT_NE(waitForSkip(scene), nullptr);
    EXPECT_EQ(world().baseConfigRequests(), 1u);
    // A later request fails (the base configuration's id among them) and a second reply arrives.
    for (int id : {23, 0})
        CMessageCenter::getInstance()->Notify(
            CNotification::Create(NOTIFY_KIND_LOGON, 5, nullptr, false, id));
    // A repeated request stands for a late or double reply; its configuration must not build the
    // advertisement again.
    state()->reuestBaseConfig();
    ASSERT_TRUE(waitFor([&] { return world().baseConfigRequests() == 2; }));
    m_stage.advance(0.5);
    EXPECT_EQ(skipButtons(scene), 1u);
    ASSERT_TRUE(waitFor([&] { return m_plazaOpened == 1; }));
    // Leaves time for a retry that the failure notices might have set off; the count of requests
    // must stay at 2.
    m_stage.advance(3.0);
    EXPECT_EQ(world().baseConfigRequests(), 2u) << "no retry once the configuration is in";
    EXPECT_EQ(attempts(), 1u);
}

TEST_F(LogonFlow, FailedBaseConfigurationIsAskedAgainWithABackOff) {
    // The answers are used up in order: two failures, then a configuration, which makes three
    // requests in all.
    world().failBaseConfig();
    world().failBaseConfig();
    world().serveBaseConfig();
    start();
    ASSERT_TRUE(waitFor([&] { return world().baseConfigRequests() == 1; }));
    // Another request's failure asks for nothing.
    CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_LOGON, 5, nullptr, false, 23));
    // The pauses between the attempts grow, so the wait is longer than the default.
    ASSERT_TRUE(waitFor([&] { return m_plazaOpened == 1; }, 10.0));
    // A retry caused by the notice for request 23 would show here as a fourth request.
    EXPECT_EQ(world().baseConfigRequests(), 3u);
    EXPECT_EQ(attempts(), 1u);
}

TEST_F(LogonFlow, BackKeyAsksOnceAndNotOverTheAgreementPage) {
    world().baseConfig["adImg"] = "ad/start.png";
    world().baseConfig["adTime"] = 30;
    world().serveBaseConfig();
    LogonScene* scene = start();
    ASSERT_NE(waitForSkip(scene), nullptr);
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(scene->root(), "Text_1")));
    gxtest::pressBack();
    EXPECT_TRUE(boxTexts().empty());
    ASSERT_TRUE(gxtest::tapNode(agreementOk(scene)));
    gxtest::pressBack();
    // The second press comes while the question is still open and must not put another box on top
    // of it.
    gxtest::pressBack();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{text("ExitPlaza")});
    EXPECT_TRUE(scene->quitBoxOpen());
    DialogLayer* box = nullptr;
    // The question hangs directly on the running scene, whereas the update offer in the next test
    // is a child of the login scene.
    for (gx::Node* child : m_stage.scene()->getChildren())
        if (auto* quit = dynamic_cast<DialogLayer*>(child)) box = quit;
    ASSERT_NE(box, nullptr);
    m_stage.step();
    // The second button declines: the box counts as closed and the application goes on.
    ASSERT_TRUE(gxtest::tapNode(box->secondButton()));
    EXPECT_FALSE(scene->quitBoxOpen());
    EXPECT_FALSE(gx::Stage::instance().isQuitRequested());
}

TEST_F(LogonFlow, UpdateOfferDownloadsOrQuits) {
    LogonScene* scene = start();
    // No configuration is served in this test, so the offer's text and address are put into the
    // state by hand and the notice is sent directly. The box is looked for right after Notify,
    // without a frame in between.
    state()->m_BaseConfig.updatetitle = "A new version is out";
    state()->m_BaseConfig.downurl = "https://127.0.0.1/app.apk";
    CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_LOGON, 3, nullptr, false, 1));
    DialogLayer* box = nullptr;
    for (gx::Node* child : scene->getChildren())
        if (auto* offer = dynamic_cast<DialogLayer*>(child)) box = offer;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "A new version is out");
    EXPECT_EQ(box->style(), DLG_STYLE_TWO_BUTTONS);
    // Scripted before the download is accepted, so the first progress query already gets this
    // value.
    m_host.scriptFloat(host::Call::GetDownloadProgress, 42.7f);
    m_stage.step();
    ASSERT_TRUE(gxtest::tapNode(box->firstButton()));
    ASSERT_EQ(m_host.callsOf(host::Call::DownLoadApk).size(), 1u);
    EXPECT_EQ(m_host.callsOf(host::Call::DownLoadApk)[0].args[0], "https://127.0.0.1/app.apk");
    m_stage.advance(0.3);
    EXPECT_TRUE(scene->downloadRing()->getParent()->isVisible());
    // The ring takes the fraction as well, while the label below shows the whole part followed by
    // a slash: 42.7 becomes "42/".
    EXPECT_FLOAT_EQ(scene->downloadRing()->getPercentage(), 42.7f);
    EXPECT_EQ(dynamic_cast<gx::ui::TextAtlas*>(TLSeekNodeByName(scene->root(), "AtlasLabel_2"))->getString(),
              "42/");
    EXPECT_FALSE(gx::Stage::instance().isQuitRequested());
    // The box has already been answered with its first button, so the refusal goes straight to the
    // handler.
    scene->afterUpdate(BTN_SELECT_CANCEL, nullptr);
    EXPECT_TRUE(gx::Stage::instance().isQuitRequested()) << "refusing the update ends the application";
}

TEST_F(LogonFlow, ReturnServerThatIsNotAllowedIsClearedOnTheWayToTheLobby) {
    LogonScene* scene = start();
    // No login has taken place that could allow server 77, so entering the game must reset the
    // number to 0.
    state()->m_nReturnServerID = 77;
    scene->EnterGame(0.f);
    EXPECT_EQ(state()->m_nReturnServerID, 0);
    // The number is cleared within the call; the lobby is counted after one more frame.
    m_stage.step();
    EXPECT_EQ(m_plazaOpened, 1);
}

// Needs no running scene: it looks the names up in the layout file, so a renamed node is reported
// here by name. A slash means that the second name is sought below the first.
TEST(LogonLayout, HoldsEveryNameTheSceneLooksUp) {
    EXPECT_TRUE(gxtest::layoutHasNames(
        "LogonScene.csb", {gxtest::seek("Image_bg"), gxtest::seek("Image_top"), gxtest::seek("AtlasLabel_2"),
                           gxtest::seek("Panel_DeleteFile"), gxtest::seek("Image_xieyibox/CheckBox_1"),
                           gxtest::seek("Image_xieyibox/Text_1"), gxtest::seek("Image_xieyibox/Text_2"),
                           gxtest::seek("Panel_Xieyi"), gxtest::seek("Panel_Xieyi/Button_ok"),
                           gxtest::seek("Panel_Xieyi/ScrollView_1")}));
}

} // namespace

namespace {

using LogonFlowFirstScene = logintest::LoginTest;

TEST_F(LogonFlowFirstScene, RegisteredAsTheApplicationsFirstScene) {
    // The scene asks for its configuration when it starts; the fake takes that request, since this
    // fixture has no scripted world.
    gxtest::FakeHttp http;
    LogonScene::RegisterScene();
    gx::Scene* first = scene_switch::switchTo(scene_switch::SceneId::Logon);
    ASSERT_NE(first, nullptr);
    // switchTo hands back the new scene, and a frame has to pass before it is checked as the
    // running one.
    m_stage.step();
    EXPECT_EQ(m_stage.scene(), first);
    // The login scene is the single child of a plain scene. The fixture's start() depends on this
    // when it takes child 0.
    ASSERT_EQ(first->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<LogonScene*>(first->getChildren()[0]), nullptr);
    // The registration outlives the test and TearDown resets the lobby's maker alone, so this one
    // is removed here.
    scene_switch::registerSceneMaker(scene_switch::SceneId::Logon, {});
}

} // namespace
