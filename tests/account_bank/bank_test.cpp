// The bank (quick add, amounts, lobby and room servers, redraw), the lobby settings and customer-service
// dialogs, and the makers through which the lobby and the table list open them.
#include <cstring>
#include <memory>

#include "core/net/tcp_socket_manager.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "lobby/bank_layer.h"
#include "lobby/bind_layers.h"
#include "lobby/plaza_layers.h"
#include "lobby/service_layer.h"
#include "lobby/setting_layer.h"
#include "lobby/user_info_register.h"
#include "lobby/user_info_scene.h"
#include "tests/support/account_fixture.h"
#include "tools/world/input.h"
#include "tools/world/scripted_server.h"

namespace {

using accounttest::AccountTest;

// The amount is copied with memcpy because it may start at an unaligned offset: the room case has
// it at byte 1. Data shorter than offset + 8 gives 0. The amounts expected here are 1 and 250000,
// so a truncated message fails the comparison instead of being read past its end.
int64_t int64At(const std::vector<uint8_t>& data, size_t offset) {
    int64_t v = 0;
    if (data.size() >= offset + 8) std::memcpy(&v, data.data() + offset, 8);
    return v;
}

// The mode goes in through the BuildLayer callback, so one helper serves both modes. Callers check
// the result for null before they add it to the scene.
BankLayer* MakeBank(int mode) {
    return plaza_layers::BuildLayer<BankLayer>([&](BankLayer& b) { b.SetMode(mode); });
}

// One run of taps: the text the box starts with, the number suffixes of the buttons tapped in that
// order, and the text the box must show at the end.
struct QuickCase {
    const char* start;
    std::vector<int> tags;
    const char* expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// QuickCase. Without it a failing case would be reported as raw bytes.
void PrintTo(const QuickCase& c, std::ostream* os) { *os << "'" << c.start << "' -> " << c.expected; }

class QuickAdd : public AccountTest, public ::testing::WithParamInterface<QuickCase> {};

// The taps go through the button nodes, found by name, and not through onButtonCmd. A renamed
// button or a lost handler therefore fails here too.
TEST_P(QuickAdd, AddsTheButtonsAmountsWithin64Bits) {
    const QuickCase& c = GetParam();
    BankLayer* bank = MakeBank(BankLayer::kModeLobby);
    ASSERT_NE(bank, nullptr);
    scene()->addChild(bank);
    m_stage.step();
    bank->amountBox()->setText(c.start);
    for (int tag : c.tags)
        ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(bank, "Button_" + std::to_string(tag))));
    EXPECT_EQ(bank->amountBox()->getText(), c.expected);
}

// An empty box and "abc" both count as 0. Button 0 adds 100000 and button 1 adds 500000, so two
// taps on button 1 give 1000000. 4294967295 + 100000 = 4295067295 shows that the sum is not cut to
// 32 bits. 9223372036854775000 lies 807 below the largest int64_t, so button 3 stops at
// 9223372036854775807, and further taps leave it there.
INSTANTIATE_TEST_SUITE_P(Taps, QuickAdd,
                         ::testing::Values(QuickCase{"", {1, 1}, "1000000"},
                                           QuickCase{"", {0, 1, 2, 3}, "6600000"},
                                           QuickCase{"abc", {0}, "100000"},
                                           QuickCase{"4294967295", {0}, "4295067295"},
                                           QuickCase{"9223372036854775000", {3}, "9223372036854775807"},
                                           QuickCase{"9223372036854775807", {3, 3}, "9223372036854775807"}));

// A scripted server on the socket a bank mode talks to.
struct ModeCase {
    // Also picks the printed name and the test suffix: zero is the lobby, anything else the room.
    int mode;
    int socket;
    uint16_t main;
    uint16_t querySub, depositSub, withdrawSub;
    // Byte position of the 64-bit amount inside the message data. It holds for both the deposit
    // and the withdrawal of a mode.
    size_t amountOffset;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << (c.mode ? "room" : "lobby"); }

class BankServers : public AccountTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    // The socket manager is a singleton that outlives the test, so a connection left open would
    // still be there for the next case. The scripted server is a local of the test body and is
    // already gone when this runs.
    void TearDown() override {
        TCPSocketManager::getInstance()->Disconnect(GetParam().socket);
        AccountTest::TearDown();
    }
};

TEST_P(BankServers, OnlyAmountsOfOneOrMoreGoToTheModesServer) {
    const ModeCase& c = GetParam();
    qmtest::ScriptedServer server;
    // The connection must be up before the bank is made, because the bank asks for the amounts as
    // it opens and that query is the first message expected below.
    ASSERT_TRUE(TCPSocketManager::getInstance()->Connect(c.socket, "127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForSessions(1));
    BankLayer* bank = MakeBank(c.mode);
    ASSERT_NE(bank, nullptr);
    scene()->addChild(bank);
    qmtest::ServerSession& s = server.session();
    ASSERT_TRUE(s.expect(c.main, c.querySub)) << "the amounts are asked for on opening";

    // The first deposit the server sees must carry 1, so the five amounts before it may send
    // nothing. They cover zero, a negative number, text, an empty box and 4294967296, which is
    // 2^32 and has 32 zero low bits.
    for (const char* amount : {"0", "-5", "x", "", "4294967296", "1"}) {
        bank->amountBox()->setText(amount);
        bank->onButtonCmd(BankLayer::kCmdDeposit);
    }
    qmtest::ProtoMessage m;
    ASSERT_TRUE(s.expect(c.main, c.depositSub, &m));
    EXPECT_EQ(int64At(m.data, c.amountOffset), 1);
    EXPECT_EQ(bank->amountBox()->getText(), "1") << "the box keeps its text";

    bank->amountBox()->setText("250000");
    // The withdrawal goes through the real button, while the deposits above call the command
    // directly, so both ways into the bank are used.
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(bank, "Button_Qu")));
    ASSERT_TRUE(s.expect(c.main, c.withdrawSub, &m));
    EXPECT_EQ(int64At(m.data, c.amountOffset), 250000);
    // Silence can only be shown by waiting. The 100 ms give a surplus message, such as a second
    // deposit, time to arrive.
    EXPECT_FALSE(s.next(std::chrono::milliseconds(100)).has_value()) << "nothing else was sent";
}

// The two modes differ in socket, command numbers and layout: the lobby deposits with 3/400 on
// socket 3 and has its amount at byte 4, the room deposits with 5/2 on socket 2 and has it at byte
// 1.
INSTANTIATE_TEST_SUITE_P(Modes, BankServers,
                         ::testing::Values(ModeCase{BankLayer::kModeLobby, 3, 3, 404, 400, 401, 4},
                                           ModeCase{BankLayer::kModeRoom, 2, 5, 1, 2, 3, 1}),
                         [](const auto& info) { return info.param.mode ? "Room" : "Lobby"; });

// The record is changed first and the notifications follow, so the labels show which of them
// caused a redraw: sub 1 leaves the old purse text, sub 0 brings in the new values. 5000000000
// does not fit in 32 bits, and -7 checks that a negative amount keeps its sign.
TEST_F(AccountTest, BankRedrawsOnlyOnBankDataChanged) {
    BankLayer* bank = MakeBank(BankLayer::kModeLobby);
    ASSERT_NE(bank, nullptr);
    scene()->addChild(bank);
    const std::string purse = bank->purseLabel()->getString();
    user().lScore = 5000000000LL;
    user().lBank = -7;
    CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_BANK, 1));
    EXPECT_EQ(bank->purseLabel()->getString(), purse);
    CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_BANK, 0));
    EXPECT_EQ(bank->purseLabel()->getString(), "5000000000");
    EXPECT_EQ(bank->bankLabel()->getString(), "-7");
    // After closing and one step the layer must have left the message centre. A listener that
    // stayed registered would be called by the last notification.
    bank->onButtonCmd(BankLayer::kCmdClose);
    m_stage.step();
    CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_BANK, 0)); // nobody listens now
}

TEST_F(AccountTest, MakersOpenEachAccountScreenAndTheBankByMode) {
    // The makers live in a global registry. It is emptied first so that a maker left by another
    // test cannot satisfy the checks, and emptied again at the end so that nothing is passed on.
    plaza_layers::clearLayerMakers();
    RegisterAccountLayers();
    EXPECT_NE(dynamic_cast<UserInfoScene*>(plaza_layers::makeLayer(plaza_layers::kUserInfo)), nullptr);
    EXPECT_NE(dynamic_cast<SetingLayer*>(plaza_layers::makeLayer(plaza_layers::kSettings)), nullptr);
    EXPECT_NE(dynamic_cast<ServiceLayer*>(plaza_layers::makeLayer(plaza_layers::kService)), nullptr);
    // The first number of the pair chooses the mode: {0, 0} gives the lobby bank and {1, 0} the
    // room bank.
    auto* lobby = dynamic_cast<BankLayer*>(plaza_layers::makeLayer(plaza_layers::kBank, {0, 0}));
    auto* room = dynamic_cast<BankLayer*>(plaza_layers::makeLayer(plaza_layers::kBank, {1, 0}));
    ASSERT_TRUE(lobby && room);
    EXPECT_EQ(lobby->GetMode(), BankLayer::kModeLobby);
    EXPECT_EQ(room->GetMode(), BankLayer::kModeRoom);
    plaza_layers::clearLayerMakers();
}

class SettingsTest : public AccountTest {
protected:
    // Returns null when the layer could not be built, so callers assert on the result before using
    // it.
    SetingLayer* open() {
        SetingLayer* layer = plaza_layers::BuildLayer<SetingLayer>([](SetingLayer&) {});
        if (layer) scene()->addChild(layer);
        m_stage.step();
        return layer;
    }
};

TEST_F(SettingsTest, SlidersApplyAndStoreTheVolumesAtOnce) {
    // The volumes are set before the layer opens, because its sliders and bars take their starting
    // positions from them.
    state()->setMusicVolume(20.f);
    state()->setSoundVolume(70.f);
    SetingLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->musicSlider()->getPercent(), 20);
    EXPECT_EQ(layer->soundBar()->getPercent(), 70.f);
    auto* nick = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(layer, "Text_NickName"));
    ASSERT_NE(nick, nullptr);
    EXPECT_EQ(nick->getString(), "Wanderer");

    // setPercent only moves the slider here; the handler is then called by hand with a chosen
    // event type. Releasing the ball leaves the volume at 20, and the percentage event applies the
    // 0.
    layer->musicSlider()->setPercent(0);
    layer->OnSliderEventMusic(layer->musicSlider(), gx::ui::Slider::EventType::ON_SLIDEBALL_UP);
    EXPECT_EQ(state()->getMusicVolume(), 20.f) << "only a changed percentage counts";
    layer->OnSliderEventMusic(layer->musicSlider(), gx::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    EXPECT_EQ(gx::Audio::instance().getBackgroundMusicVolume(), 0.f);
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(gx::Settings::instance().getFloatForKey("MUSICVOLUME", -1.f), 0.f);
    EXPECT_EQ(layer->musicBar()->getPercent(), 0.f);
    layer->soundSlider()->setPercent(35);
    layer->OnSliderEventSound(layer->soundSlider(), gx::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    // The audio engine works from 0 to 1 while the settings keep the percentage: 35 becomes 0.35
    // here and stays 35 under SOUNDVOLUME.
    EXPECT_FLOAT_EQ(gx::Audio::instance().getEffectsVolume(), 0.35f);
    EXPECT_EQ(gx::Settings::instance().getFloatForKey("SOUNDVOLUME", -1.f), 35.f);

    layer->onButtonCmd(SetingLayer::kCmdClose);
    // A second layer must start from what the first one stored. A music volume of 0 is a real
    // setting and must not be replaced by a default.
    SetingLayer* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->musicSlider()->getPercent(), 0);
    EXPECT_EQ(again->musicBar()->getPercent(), 0.f);
}

TEST_F(SettingsTest, SwitchLeavesTheAccountSwitchOnTheParent) {
    SetingLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(layer, "Button_Switch")));
    m_stage.step();
    int settings = 0, switches = 0;
    for (gx::Node* n : scene()->getChildren()) {
        // The comparison adds 0 or 1, so the loop counts the layers of both kinds among the direct
        // children of the scene. The new layer has to hang there, since a child of the settings
        // layer would go with it.
        settings += dynamic_cast<SetingLayer*>(n) != nullptr;
        switches += dynamic_cast<SwitchAccountLayer*>(n) != nullptr;
    }
    EXPECT_EQ(settings, 0);
    EXPECT_EQ(switches, 1);
}

TEST_F(AccountTest, ServiceShowsItsPictureAndDialsTheServiceNumber) {
    // The picture address is ImgService followed directly by CSImg, so ImgService has to end in a
    // slash. Both are set before the layer is created.
    state()->m_BaseConfig.ImgService = "http://127.0.0.1:9/img/";
    state()->m_BaseConfig.CSImg = "cs.png";
    state()->m_BaseConfig.CSPhone = "400-123-4567";
    // The reference keeps the layer alive after ButtonExit has taken it off the scene; the parent
    // is still read from it afterwards.
    gx::RefPtr<ServiceLayer> layer(ServiceLayer::create());
    ASSERT_NE(layer.get(), nullptr);
    scene()->addChild(layer.get());
    m_stage.step();
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "http://127.0.0.1:9/img/cs.png");

    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(layer.get(), "ButtonCall")));
    const auto calls = m_host.callsOf(host::Call::CallTelephone);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"400-123-4567"});
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(layer.get(), "ButtonExit")));
    EXPECT_EQ(layer->getParent(), nullptr);
}

} // namespace
