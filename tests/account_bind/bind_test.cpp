// The binding, password and account switch dialogs: what they check before sending, what they send,
// the pin countdown, and the login connection during an account switch.
#include <memory>

#include "core/net/tcp_socket_manager.h"
#include "core/util/md5.h"
#include "core/util/text_convert.h"
#include "lobby/bind_layers.h"
#include "lobby/user_info_pending.h"
#include "tests/support/account_fixture.h"
#include "tools/world/input.h"
#include "tools/world/login_server.h"
#include "tools/world/scripted_server.h"

namespace {

using accounttest::AccountTest;
using accounttest::queryOf;

// md5Value hands its result back through its second argument. This wrapper returns it, so a digest
// can stand inside an expectation.
std::string md5(const std::string& text) {
    std::string d;
    md5Value(text, d);
    return d;
}

// Creates a layer in two steps. If init fails, the layer has not been handed to autorelease yet
// and must be deleted here. Otherwise the parent holds it after addChild, and the returned pointer
// is valid for as long as the layer stays in the tree.
template <class T> T* Open(gx::Node* parent) {
    T* layer = new T();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    parent->addChild(layer);
    return layer;
}

enum class Form { Phone, Password };
void PrintTo(Form f, std::ostream* os) { *os << (f == Form::Phone ? "phone" : "password"); }

// One filled-in form and its outcome. There are three outcomes: a banner and no request, neither
// of the two (an empty pin), or a request without a banner.
struct FormCase {
    const char* name;
    Form form;
    const char* phone;
    const char* pin;
    const char* password;
    const char* bannerKey; // "" when no banner
    bool sends;
};
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class FormValidation : public AccountTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormValidation, BannerNothingOrAnEncodedRequestWithTheDigest) {
    const FormCase& c = GetParam();
    // The two branches have different types, so one is cast to PinFormLayer and the other converts
    // to it. The rest of the test then works on the shared base.
    PinFormLayer* layer = c.form == Form::Phone
                              ? static_cast<PinFormLayer*>(Open<BangdingPhoneLayer>(scene()))
                              : Open<MedifyPWLayer>(scene());
    ASSERT_NE(layer, nullptr);
    layer->phoneBox()->setText(c.phone);
    layer->pinBox()->setText(c.pin);
    layer->passwordBox()->setText(c.password);
    // Each dialog has its own kCmdOk; both are converted to int so that the conditional has one
    // type.
    layer->onButtonCmd(c.form == Form::Phone ? int(BangdingPhoneLayer::kCmdOk) : int(MedifyPWLayer::kCmdOk));

    if (*c.bannerKey)
        EXPECT_EQ(m_banners, (std::vector<std::string>{state()->language(c.bannerKey)}));
    else
        EXPECT_TRUE(m_banners.empty());
    // Request ids: 15 is the phone binding and 17 the password change. The pending data of a
    // request is filed under the same number.
    const int id = c.form == Form::Phone ? 15 : 17;
    // A refused form must leave neither a request nor a pending entry, as a later reply with this
    // id would otherwise store the refused values.
    if (!c.sends) {
        EXPECT_EQ(settledRequests().size(), 0u);
        EXPECT_FALSE(account_pending::Get(id));
        return;
    }
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    const std::string session = std::string("userID=7001&sessionID=") + accounttest::kDigest;
    const std::string digest = md5(c.password);
    if (c.form == Form::Phone) {
        EXPECT_NE(sent[0].url.find("/api/QueryBindMobile?"), std::string::npos) << sent[0].url;
        // The pin "12&3" has to arrive as "12%263", because a bare & would end the parameter and
        // start a new one. The two requests also name and order their fields differently: the
        // digest comes last here and ahead of the pin in the password change.
        EXPECT_EQ(queryOf(sent[0]), session + "&mobile=13800000001&pincode=12%263&newsessionID=" + digest);
    } else {
        EXPECT_NE(sent[0].url.find("/api/QueryModifyPassWord?"), std::string::npos) << sent[0].url;
        EXPECT_EQ(queryOf(sent[0]),
                  session + "&newpassword=" + digest + "&pincode=12%263&mobile=13800000001");
    }
    EXPECT_EQ(sent[0].url.find(c.password), std::string::npos) << "the password itself never goes out";
    // The pending entry keeps the phone number that was sent, for use when the reply comes.
    ASSERT_TRUE(account_pending::Get(id));
    EXPECT_EQ(account_pending::Get(id)->phone, "13800000001");
    EXPECT_NE(layer->getParent(), nullptr) << "the form stays open for the reply";
}

// "PasswordEmptyPin" also has a password that is too short, yet no banner is expected, so the pin
// is looked at before the password length. Ten digits are refused as a phone number and eleven
// accepted; a password of five characters is refused and "secret1" with seven accepted.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormValidation,
    ::testing::Values(
        FormCase{"PhoneTenDigits", Form::Phone, "1380000000", "12&3", "secret1", "ErrorMobilePhone", false},
        FormCase{"PhoneEmptyPin", Form::Phone, "13800000001", "", "secret1", "", false},
        FormCase{"PhoneShortPassword", Form::Phone, "13800000001", "12&3", "12345", "ErrorPassword", false},
        FormCase{"PhoneValid", Form::Phone, "13800000001", "12&3", "secret1", "", true},
        FormCase{"PasswordTenDigits", Form::Password, "1380000000", "12&3", "secret1", "ErrorMobilePhone",
                 false},
        FormCase{"PasswordEmptyPin", Form::Password, "13800000001", "", "12345", "", false},
        FormCase{"PasswordShort", Form::Password, "13800000001", "12&3", "12345", "ErrorPassword", false},
        FormCase{"PasswordValid", Form::Password, "13800000001", "12&3", "secret1", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

class PinCountdown : public AccountTest, public ::testing::WithParamInterface<Form> {};

// Follows one countdown on the stage clock for both forms. The times add up: 1.01 s shows 89,
// 90.01 s shows 0 with the button still disabled, and 91.01 s brings the button back. Zero is thus
// shown for a whole second before a new pin can be requested.
TEST_P(PinCountdown, ReadsZeroAtNinetySecondsAndTheButtonReturnsAtNinetyOne) {
    PinFormLayer* layer = GetParam() == Form::Phone
                              ? static_cast<PinFormLayer*>(Open<BangdingPhoneLayer>(scene()))
                              : Open<MedifyPWLayer>(scene());
    ASSERT_NE(layer, nullptr);
    m_stage.step();
    gx::ui::Button* pin = layer->pinButton();
    ASSERT_TRUE(pin->isEnabled());
    EXPECT_FALSE(layer->countdownText()->isVisible());

    // typeText adds to what the box holds. These ten digits are refused, and the single "1" typed
    // later completes 13800000001.
    layer->phoneBox()->typeText("1380000000");
    ASSERT_TRUE(gxtest::tapNode(pin));
    EXPECT_EQ(m_banners, (std::vector<std::string>{state()->language("ErrorMobilePhone")}));
    EXPECT_TRUE(pin->isEnabled()) << "no countdown for a rejected number";

    layer->phoneBox()->typeText("1");
    ASSERT_TRUE(gxtest::tapNode(pin));
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(queryOf(sent[0]), "mobile=13800000001&pinType=0");
    EXPECT_FALSE(pin->isEnabled());
    // The waiting picture is set for the normal and the disabled state, so the disabled button
    // shows it as well.
    EXPECT_EQ(pin->getNormalFile(), PinFormLayer::kPinWaitPicture);
    EXPECT_EQ(pin->getDisabledFile(), PinFormLayer::kPinWaitPicture);
    EXPECT_TRUE(layer->countdownText()->isVisible());
    EXPECT_EQ(layer->countdownText()->getString(), "90");

    // The result of this tap is not checked here. The request count at the end of the test, still
    // 1, shows that it sent nothing.
    gxtest::tapNode(pin); // disabled: a second pin cannot be asked for
    // The extra hundredth puts the clock just past the tick, so the later checks do not sit
    // exactly on a second boundary.
    m_stage.advance(1.01);
    EXPECT_EQ(layer->countdownText()->getString(), "89");
    m_stage.advance(89.0);
    EXPECT_EQ(layer->countdownText()->getString(), "0");
    EXPECT_FALSE(pin->isEnabled());
    m_stage.advance(1.0);
    EXPECT_TRUE(pin->isEnabled());
    EXPECT_FALSE(layer->countdownText()->isVisible());
    EXPECT_EQ(pin->getNormalFile(), PinFormLayer::kPinPicture);
    EXPECT_EQ(settledRequests().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Forms, PinCountdown, ::testing::Values(Form::Phone, Form::Password));

// The number is checked before anything leaves the dialog, and a refusal leaves no pending entry
// under 16. Confirming a second time with a good number must then work in the same open layer.
TEST_F(AccountTest, IdCardIsCheckedBeforeItIsSentEncodedWithTheName) {
    auto* layer = Open<BangdingSFZLayer>(scene());
    ASSERT_NE(layer, nullptr);
    layer->nameBox()->typeText("Zhang San");
    // Eighteen characters long, so the length is fine and the check character decides. For
    // 11010519491231002 the weighted digit sum is 167, and 167 mod 11 is 2, which stands for X;
    // the final 1 is therefore wrong.
    layer->idBox()->typeText("110105194912310021");
    layer->onButtonCmd(BangdingSFZLayer::kCmdOk);
    EXPECT_EQ(m_banners, (std::vector<std::string>{state()->language("ErrorPassPortID")}));
    EXPECT_EQ(settledRequests().size(), 0u);
    EXPECT_FALSE(account_pending::Get(16));

    // The same first seventeen digits with the right check character. A small x is accepted and
    // goes out as typed.
    layer->idBox()->setText("11010519491231002x");
    layer->onButtonCmd(BangdingSFZLayer::kCmdOk);
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    // The space in the name is sent as %20, not as a plus sign.
    EXPECT_EQ(queryOf(sent[0]), std::string("userID=7001&sessionID=") + accounttest::kDigest +
                                    "&passport=11010519491231002x&name=Zhang%20San");
    EXPECT_TRUE(account_pending::Get(16));
    layer->onButtonCmd(BangdingSFZLayer::kCmdClose);
    EXPECT_EQ(layer->getParent(), nullptr);
}

// Checks the limits and modes of the boxes themselves, which act while the player types and before
// the dialogs check anything.
TEST_F(AccountTest, EditBoxesFollowTheirFields) {
    auto* phone = Open<BangdingPhoneLayer>(scene());
    auto* id = Open<BangdingSFZLayer>(scene());
    auto* sw = SwitchAccountLayer::create();
    ASSERT_TRUE(phone && id && sw);
    EXPECT_EQ(phone->phoneBox()->getMaxLength(), 11);
    EXPECT_EQ(phone->phoneBox()->getInputMode(), gx::ui::EditBox::InputMode::PHONE_NUMBER);
    EXPECT_EQ(phone->passwordBox()->getInputFlag(), gx::ui::EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(phone->phoneBox()->getBackgroundFile(), AccountFormLayer::kBoxPicture);
    EXPECT_EQ(id->idBox()->getMaxLength(), 18);
    EXPECT_EQ(sw->passwordBox()->getInputFlag(), gx::ui::EditBox::InputFlag::PASSWORD);
    // Fifteen characters are typed and the box keeps the first eleven, its maximum length.
    phone->phoneBox()->typeText("138000000019999");
    EXPECT_EQ(phone->phoneBox()->getText(), "13800000001");
}

// Starts with a login connection already open, which is session 0 of the scripted server. A switch
// that reconnects shows up as session 1, so the tests can tell the old connection from the new
// one.
class SwitchTest : public AccountTest {
protected:
    // The server comes first because its port goes into both the state and the connection. The
    // remembered account and password get known values, so a test can see whether a switch
    // replaced them or left them alone.
    void SetUp() override {
        AccountTest::SetUp();
        m_login = std::make_unique<qmtest::ScriptedServer>();
        state()->m_strLogonIP = "127.0.0.1";
        state()->m_nLogonPort = m_login->port();
        ASSERT_TRUE(TCPSocketManager::getInstance()->Connect(1, "127.0.0.1", m_login->port()));
        ASSERT_TRUE(m_login->waitForSessions(1));
        state()->m_strRememberAccount = "old";
        state()->m_strRememberPassword = "OLDDIGEST";
        m_layer = SwitchAccountLayer::create();
        ASSERT_NE(m_layer, nullptr);
        scene()->addChild(m_layer);
    }
    // The client side is closed while the server still exists; then the server goes, and the base
    // fixture is taken down last.
    void TearDown() override {
        TCPSocketManager::getInstance()->Disconnect(1);
        m_login.reset();
        AccountTest::TearDown();
    }
    std::unique_ptr<qmtest::ScriptedServer> m_login;
    // Not owned here: the scene holds the layer.
    SwitchAccountLayer* m_layer = nullptr;
};

// A mistyped number or password must not cost the player the running login, so the checks have to
// come before the old connection is closed.
TEST_F(SwitchTest, InvalidInputNeverDropsTheLogin) {
    struct Case {
        const char* phone;
        const char* password;
        const char* banner;
    };
    for (const Case& c :
         {Case{"1380000000", "secret1", "ErrorMobilePhone"}, Case{"13800000001", "12345", "ErrorPassword"}}) {
        // Cleared for each case, so that the comparison sees the banner of this case alone.
        m_banners.clear();
        m_layer->phoneBox()->setText(c.phone);
        m_layer->passwordBox()->setText(c.password);
        m_layer->onButtonCmd(SwitchAccountLayer::kCmdLogon);
        EXPECT_EQ(m_banners, (std::vector<std::string>{state()->language(c.banner)})) << c.phone;
    }
    // Status 2 is what an open connection reports; the failed reconnect in the last test reports
    // 0.
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(1), 2);
    EXPECT_EQ(m_login->sessionCount(), 1u);
    // Shows that the connection stayed open, which takes a short wait, since a close might arrive
    // late.
    EXPECT_FALSE(m_login->session(0).waitPeerClosed(std::chrono::milliseconds(100)));
    EXPECT_EQ(state()->m_strRememberAccount, "old");
}

// A valid logon closes session 0 and sends 1/2 on session 1. The password goes out as its digest,
// and the same digest is what is remembered, so the typed text appears in neither place.
TEST_F(SwitchTest, PhoneLogonReconnectsAndSendsTheAccountAndDigest) {
    m_layer->phoneBox()->typeText("13800000001");
    m_layer->passwordBox()->typeText("secret1");
    m_layer->onButtonCmd(SwitchAccountLayer::kCmdLogon);
    ASSERT_TRUE(m_login->waitForSessions(2));
    EXPECT_TRUE(m_login->session(0).waitPeerClosed());
    qmtest::ProtoMessage m;
    ASSERT_TRUE(m_login->session(1).expect(1, 2, &m));
    const qmtest::LogonRequest logon = qmtest::readLogonRequest(m.data);
    EXPECT_EQ(logon.account, "13800000001");
    EXPECT_EQ(logon.password, md5("secret1"));
    EXPECT_EQ(state()->m_strRememberAccount, "13800000001");
    EXPECT_EQ(state()->m_strRememberPassword, md5("secret1"));
    EXPECT_NE(m_layer->getParent(), nullptr) << "the lobby removes the layer once logged in";
}

// A guest sends the register message 1/3 and not the logon message 1/2.
TEST_F(SwitchTest, GuestRegistersWithTheMachineId) {
    m_layer->onButtonCmd(SwitchAccountLayer::kCmdGuest);
    ASSERT_TRUE(m_login->waitForSessions(2));
    qmtest::ProtoMessage m;
    ASSERT_TRUE(m_login->session(1).expect(1, 3, &m));
    // Converted with u2a to the form in which the message text is read and the password is
    // remembered, so that both can be compared directly.
    const std::string machine = u2a(state()->GetMachineID());
    EXPECT_EQ(qmtest::readRegisterRequest(m.data).text, machine);
    // For a guest the remembered account is empty and the machine id takes the place of the
    // password digest.
    EXPECT_EQ(state()->m_strRememberAccount, "");
    EXPECT_EQ(state()->m_strRememberPassword, machine);
}

TEST_F(SwitchTest, UnreachableServerAfterValidInputSendsNothing) {
    // Changed after SetUp has connected, so the old session exists and only the reconnect fails.
    state()->m_nLogonPort = 1; // nothing listens there
    m_layer->onButtonCmd(SwitchAccountLayer::kCmdGuest);
    // The old login is dropped before the new connection is tried, so a failed switch ends with no
    // connection at all. The remembered password still holds its old value, as no logon went out.
    EXPECT_TRUE(m_login->session(0).waitPeerClosed());
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(1), 0);
    EXPECT_EQ(state()->m_strRememberPassword, "OLDDIGEST");
    EXPECT_TRUE(m_banners.empty());
}

} // namespace
