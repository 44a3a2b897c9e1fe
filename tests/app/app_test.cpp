// The application object: what launch sets up, and what going to the background and coming back do,
// with a fake web API for the payment poll and a game server on loopback for an invitation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "core/net/tcp_socket_manager.h"
#include "core/services/http_request.h"
#include "core/services/pay_handle.h"
#include "core/state/message_center.h"
#include "core/state/room_data.h"
#include "core/state/scene_switch.h"
#include "engine/audio.h"
#include "engine/http.h"
#include "engine/json.h"
#include "host/jni.h"
#include "tests/state/state_fixture.h"
#include "tests/support/fake_http.h"
#include "tools/world/scripted_server.h"

namespace {

// Drives one AppDelegate through launch, background, foreground and termination, and reads the
// outcome from process-wide singletons such as the stage, the audio, the shared state and the
// socket manager. Each test prepares what it needs, calls launch(), and then calls the lifecycle
// methods by hand in the order a device would. Web requests end up in the FakeHttp member, where
// pollsSent() counts the payment polls. The given view and the Logon scene maker outlast a test,
// so TearDown resets both.
class AppTest : public statetest::StateTest {
protected:
    // The maker registered by the first-scene test holds a reference to a local variable of that
    // test, so it has to be gone before another launch could call it.
    void TearDown() override {
        AppDelegate::setOpenGLView(std::nullopt);
        scene_switch::registerSceneMaker(scene_switch::SceneId::Logon, {});
        StateTest::TearDown();
    }

    // The context attributes are set before the launch itself, and the single step runs the stage
    // once before a caller looks at it. ASSERT_TRUE returns from this helper only: a failed launch
    // is recorded and skips the step, but the calling test carries on.
    void launch() {
        application.initGLContextAttrs();
        ASSERT_TRUE(application.applicationDidFinishLaunching());
        m_stage.step();
    }

    // Waits until no request is in flight, so that one just started is counted too. The wait uses
    // EXPECT because ASSERT cannot be used in a function that returns a value. The count covers
    // everything the fake has recorded, not just the requests since the last call.
    size_t pollsSent() {
        EXPECT_TRUE(gxtest::pumpUntil([] { return gx::HttpClient::instance().inFlight() == 0; }));
        size_t n = 0;
        for (const auto& r : m_http.requests())
            n += r.url.find("QueryOrderResult") != std::string::npos;
        return n;
    }

    AppDelegate application;
    gxtest::FakeHttp m_http;
};

TEST_F(AppTest, LaunchFitsTheDesignAreaToTheFrameByItsShape) {
    struct Case {
        const char* name;
        bool viewGiven;
        float width, height;
        gx::ResolutionPolicy policy;
    };
    // The policy turns on width divided by height, with 1.5 itself on the stretching side:
    // 1500/1000 gives EXACT_FIT, while 1499/1000 = 1.499 gives SHOW_ALL. The default 1000x562 is
    // about 1.78, close to the 1334x750 design area; portrait 750x1334 is about 0.56.
    const Case cases[] = {
        {"default view", false, 1000, 562, gx::ResolutionPolicy::EXACT_FIT},
        {"1920x1080", true, 1920, 1080, gx::ResolutionPolicy::EXACT_FIT},
        {"1024x768", true, 1024, 768, gx::ResolutionPolicy::SHOW_ALL},
        {"exactly 1.5", true, 1500, 1000, gx::ResolutionPolicy::EXACT_FIT},
        {"just below 1.5", true, 1499, 1000, gx::ResolutionPolicy::SHOW_ALL},
        {"portrait", true, 750, 1334, gx::ResolutionPolicy::SHOW_ALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view left by the previous case is dropped first, so that a case with no view of its
        // own makes launch supply the default one, titled "qimoragame".
        AppDelegate::setOpenGLView(std::nullopt);
        if (c.viewGiven) AppDelegate::setOpenGLView(app::GLView{"device", c.width, c.height, true});
        // A value launch must overwrite. Without it, every case after the first would find 1/60
        // already there and prove nothing.
        gx::Stage::instance().setAnimationInterval(0.5);
        launch();
        const gx::Stage& stage = gx::Stage::instance();
        EXPECT_EQ(stage.getResolutionPolicy(), c.policy);
        EXPECT_EQ(stage.getFrameSize().width, c.width);
        EXPECT_EQ(stage.getFrameSize().height, c.height);
        EXPECT_EQ(stage.getDesignResolutionSize().width, 1334.f);
        EXPECT_EQ(stage.getDesignResolutionSize().height, 750.f);
        EXPECT_DOUBLE_EQ(stage.getAnimationInterval(), 1.0 / 60.0);
        ASSERT_TRUE(AppDelegate::getOpenGLView());
        EXPECT_EQ(AppDelegate::getOpenGLView()->title, c.viewGiven ? "device" : "qimoragame");
        EXPECT_FALSE(AppDelegate::getOpenGLView()->displayStats);
    }
    const app::GLContextAttrs& a = AppDelegate::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{a.redBits, a.greenBits, a.blueBits, a.alphaBits, a.depthBits, a.stencilBits}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
}

// The first launch needs Logon to have no maker: it must still replace the running scene, with one
// that has no children. The second registers a maker, and the stage must then run that very
// object, hence the comparison of pointers and not of names.
TEST_F(AppTest, LaunchRunsTheRegisteredFirstSceneOrAnEmptyOne) {
    gx::Scene* before = m_stage.scene();
    launch();
    ASSERT_NE(m_stage.scene(), nullptr);
    EXPECT_NE(m_stage.scene(), before);
    EXPECT_EQ(m_stage.scene()->getChildrenCount(), 0u);

    gx::Scene* logon = nullptr;
    scene_switch::registerSceneMaker(scene_switch::SceneId::Logon, [&] {
        logon = gx::Scene::create();
        logon->setName("LogonScene");
        return logon;
    });
    launch();
    ASSERT_NE(logon, nullptr);
    EXPECT_EQ(m_stage.scene(), logon);
}

TEST_F(AppTest, TheBackgroundStopsLoopAndSoundAndComingBackWithNothingPendingOnlyResumesThem) {
    launch();
    // Gives the music path some content, so that there is a file to play without any real asset.
    gx::FileUtils::instance().addOverlayFile("sound/bg.mp3", "music");
    state()->PlayBGMusic("sound/bg.mp3", true);
    ASSERT_TRUE(gx::Audio::instance().isBackgroundMusicPlaying());
    // Taken once and used twice: the count must stay at this value while in the background and
    // pass it after the return.
    const unsigned frames = gx::Stage::instance().getTotalFrames();

    application.applicationDidEnterBackground();
    EXPECT_FALSE(gx::Stage::instance().isAnimating());
    EXPECT_FALSE(gx::Audio::instance().isBackgroundMusicPlaying());
    EXPECT_FALSE(state()->PlayGameSound("sound/click.mp3"));
    m_stage.advance(1);
    EXPECT_EQ(gx::Stage::instance().getTotalFrames(), frames);

    application.applicationWillEnterForeground();
    EXPECT_TRUE(gx::Stage::instance().isAnimating());
    EXPECT_TRUE(gx::Audio::instance().isBackgroundMusicPlaying());
    EXPECT_TRUE(state()->m_bSoundAllowed);
    // Thirty seconds leave room for delayed work to show itself before the checks that no web
    // request was made and that socket 2 is still at status 0.
    m_stage.advance(30);
    EXPECT_GT(gx::Stage::instance().getTotalFrames(), frames);
    EXPECT_TRUE(m_http.requests().empty());
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(2), 0);
}

TEST_F(AppTest, ComingBackWithAPendingPaymentAsksForItsResult) {
    CHTTPRequest::getInstance()->setHomeUrl("http://127.0.0.1:9");
    launch();
    PayHandle::getInstance(); // the login scene builds it
    // The host is scripted to accept the payment call, so the order reply below leaves a payment
    // pending instead of a failed start.
    m_host.scriptBool(host::Call::RechargeWX, true);
    // The order reply is delivered as a notification, with no request behind it. release() hands
    // the parsed document over to the notification, which owns it from then on.
    CMessageCenter::getInstance()->Notify(CNotification::CreateOwned<gx::JsonDocument>(
        NOTIFY_KIND_HTTP, 20,
        gx::JsonDocument::parse(R"({"ErrorCode":0,"PayWay":1,"OrderID":1001})").release()));
    ASSERT_TRUE(PayHandle::getInstance()->isPayPending());

    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground(); // the host's callback was lost
    EXPECT_FALSE(PayHandle::getInstance()->isPayPending());
    // The pending mark is already cleared when the foreground call returns; the poll itself goes
    // out a little later, so time has to pass before counting.
    m_stage.advance(0.2);
    EXPECT_EQ(pollsSent(), 1u);

    // A callback that arrived while away is applied first: the result is not asked for twice over.
    m_host.scriptBool(host::Call::RechargeWX, true);
    // The return above cleared the first payment, so a second order is needed to have one pending
    // again.
    CMessageCenter::getInstance()->Notify(CNotification::CreateOwned<gx::JsonDocument>(
        NOTIFY_KIND_HTTP, 20,
        gx::JsonDocument::parse(R"({"ErrorCode":0,"PayWay":1,"OrderID":1002})").release()));
    application.applicationDidEnterBackground();
    Java_app_JaveToC_payCallback(host::jni::env(), nullptr, 1); // cancelled
    application.applicationWillEnterForeground();
    EXPECT_FALSE(PayHandle::getInstance()->isPayPending());
}

TEST_F(AppTest, AnInvitationAcceptedWhileAwayEntersItsRoomOnComingBack) {
    qmtest::ScriptedServer server;
    tagGameServer room = {};
    room.wServerID = 301;
    room.wKindID = 104;
    room.wServerPort = server.port();
    std::strcpy(room.szServerAddr, "127.0.0.1");
    // The room is entered twice under the same ids, 301 and 104: here with the address and port to
    // connect to, and below in the room list. The port is the one the scripted server is listening
    // on.
    state()->m_GameServerMap[301] = room;
    tagRoomListConfig listed = {};
    listed.ServerID = 301;
    listed.KindID = 104;
    state()->m_RoomList.push_back(listed);
    state()->m_UserData.dwUserID = 777001;
    launch();

    application.applicationDidEnterBackground();
    host::jni::StringRef key("ROOMKEY");
    // The invitation arrives between the background and foreground calls, so it is only stored
    // here; 301 names the room prepared above.
    Java_app_JaveToC_SaveInviteData(host::jni::env(), nullptr, 301, 5, 2, key.ref);
    application.applicationWillEnterForeground();

    // Zero means the stored invitation has been used up, while its key stays available.
    EXPECT_EQ(state()->m_nInviteServerID, 0); // followed
    EXPECT_EQ(state()->m_strInviteKey, "ROOMKEY");
    ASSERT_TRUE(server.waitForSessions(1));
    EXPECT_TRUE(server.session().expect(1, 1)); // the user-id logon
    EXPECT_EQ(RoomData::getInstance()->m_dwServerID, 301u);
    // The socket manager outlives this test but the scripted server does not, so the connection is
    // closed while the server still exists.
    TCPSocketManager::getInstance()->Disconnect(2);
}

TEST_F(AppTest, QuittingSavesTheClickCounts) {
    launch();
    state()->m_GameChickCount[104] = 41;
    application.applicationWillTerminate();
    // A second state object, built after the quit, has to get the 41 from what was saved; reading
    // state() again would only show the value still in memory.
    statetest::RestartedState restarted;
    EXPECT_EQ(restarted.m_GameChickCount[104], 41);
}

} // namespace
