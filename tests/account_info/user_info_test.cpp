// The user information page: what it shows, the commands, the nickname and gender edits and how each
// account reply changes the own user record.
#include <functional>

#include "core/state/message_center.h"
#include "core/util/host_callbacks.h"
#include "core/util/md5.h"
#include "core/util/node_search.h"
#include "engine/settings.h"
#include "engine/widgets/widget.h"
#include "lobby/bind_layers.h"
#include "lobby/face_layers.h"
#include "lobby/user_info_pending.h"
#include "lobby/user_info_scene.h"
#include "tests/support/account_fixture.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"

namespace {

using accounttest::AccountTest;
using accounttest::queryOf;

// The recorder is a member, so it is already listening when a test opens the page.
class UserInfoTest : public AccountTest {
protected:
    // Uses EXPECT because ASSERT returns without a value and would not compile in a function that
    // returns a pointer. A null page is handed back, and the caller stops on it.
    UserInfoScene* open() {
        UserInfoScene* page = UserInfoScene::create();
        EXPECT_NE(page, nullptr);
        if (page) scene()->addChild(page);
        m_stage.step();
        return page;
    }
    // Returns the first direct child of type T, or null. Layers nested deeper are not looked at.
    template <class T> T* child(UserInfoScene* page) {
        for (gx::Node* n : page->getChildren())
            if (auto* t = dynamic_cast<T*>(n)) return t;
        return nullptr;
    }
    accounttest::PlazaRecorder m_plaza;
};

// Nodes are found by name at run time, so a name missing from a layout would otherwise show up as
// a null pointer in some screen. A path with slashes also fixes the nesting: the face items must
// lie inside their lists.
TEST_F(UserInfoTest, LayoutsHoldEveryNameTheirScreensLookUp) {
    using gxtest::seek;
    EXPECT_TRUE(gxtest::layoutHasNames(
        "NewUserInfo.csb",
        {seek("Image_Face"), seek("Text_UserID"), seek("Text_Score"), seek("Text_Quan"), seek("Button_Home"),
         seek("Button_Head"), seek("Button_shop"), seek("Button_exchanage"), seek("Button_phone"),
         seek("Button_sfz"), seek("Button_Password"), seek("CheckBox_man"), seek("CheckBox_woman")}));
    for (const char* form : {"NewBingPhoneLayer.csb", "NewMedifyPWLayer.csb"})
        EXPECT_TRUE(gxtest::layoutHasNames(
            form, {seek("Button_Close"), seek("Button_yzm"), seek("Button_ok"), seek("Text_time")}));
    EXPECT_TRUE(gxtest::layoutHasNames("NewBingSFZLayer.csb", {seek("Button_Close"), seek("Button_ok")}));
    EXPECT_TRUE(gxtest::layoutHasNames(
        "SwitchAccountLayer.csb", {seek("Button_Close"), seek("Button_logon"), seek("Button_logon_yk")}));
    EXPECT_TRUE(gxtest::layoutHasNames("NewMedifyFaceLayer.csb", {seek("Button_Close"), seek("Button_system"),
                                                                  seek("Button_xj"), seek("Button_xc")}));
    EXPECT_TRUE(gxtest::layoutHasNames(
        "NewSystemFaceLayer.csb",
        {seek("Button_Close"), seek("Button_Ok"), seek("ListView_man/Button_face/Image_face"),
         seek("ListView_man/Button_face/Image_select"), seek("ListView_man/Button_face/Image_gou"),
         seek("ListView_woman/Button_face/Image_face"), seek("ListView_woman/Button_face/Image_select"),
         seek("ListView_woman/Button_face/Image_gou")}));
    EXPECT_TRUE(
        gxtest::layoutHasNames("SettingLayer.csb", {seek("Button_Close"), seek("Button_Switch"),
                                                    seek("Text_NickName"), seek("Slider_0"), seek("Slider_1"),
                                                    seek("LoadingBar_0"), seek("LoadingBar_1")}));
    EXPECT_TRUE(gxtest::layoutHasNames("CustomerScene.csb",
                                       {seek("Image_bg"), seek("ButtonExit"), seek("ButtonCall")}));
    EXPECT_TRUE(gxtest::layoutHasNames(
        "BankLayer.csb",
        {seek("Image_bg/Button_Close"), seek("Image_bg/Button_Cun"), seek("Image_bg/Button_Qu"),
         seek("Image_bg/AtlasLabel_1"), seek("Image_bg/AtlasLabel_2"), seek("Image_bg/Button_0"),
         seek("Image_bg/Button_1"), seek("Image_bg/Button_2"), seek("Image_bg/Button_3")}));
}

// The bound phone and id card number of a record and its gender, with the state the two binding
// buttons must have on the page.
struct BuildCase {
    const char* phone;
    const char* idCard;
    uint8_t gender;
    bool phoneEnabled;
    bool idCardEnabled;
};
void PrintTo(const BuildCase& c, std::ostream* os) {
    *os << "phone '" << c.phone << "' id '" << c.idCard << "'";
}

class PageBuild : public UserInfoTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(PageBuild, ShowsTheRecordAndDisablesWhatIsBound) {
    const BuildCase& c = GetParam();
    // The record has to be filled before the page is opened, because the page reads it while it is
    // built.
    std::strcpy(user().szPhone, c.phone);
    std::strcpy(user().szIdCard, c.idCard);
    user().cbGender = c.gender;
    UserInfoScene* page = open();
    ASSERT_NE(page, nullptr);
    // A missing or mistyped node gives "<missing>", so the test reports a plain mismatch instead
    // of using a null pointer.
    auto text = [&](const char* name) {
        auto* t = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(page, name));
        return t ? t->getString() : std::string("<missing>");
    };
    EXPECT_EQ(text("Text_UserID"), "7001");
    EXPECT_EQ(text("Text_Score"), "123456");
    EXPECT_EQ(text("Text_Quan"), "42");
    EXPECT_EQ(page->nickBox()->getText(), "Wanderer");
    EXPECT_EQ(page->phoneButton()->isEnabled(), c.phoneEnabled);
    EXPECT_EQ(page->idCardButton()->isEnabled(), c.idCardEnabled);
    EXPECT_EQ(page->manBox()->isSelected(), c.gender == 1);
    EXPECT_EQ(page->womanBox()->isSelected(), c.gender == 0);
    // The tags equal the gender values of the record: 1 for the man box and 0 for the woman box.
    EXPECT_EQ(page->manBox()->getTag(), 1);
    EXPECT_EQ(page->womanBox()->getTag(), 0);
}

// Only a number of full length counts as bound. The 11-digit phone disables its button while the
// 10-digit one does not; the 18-character id card number disables its button while the 15-digit
// one does not.
INSTANTIATE_TEST_SUITE_P(Bound, PageBuild,
                         ::testing::Values(BuildCase{"", "", 1, true, true},
                                           BuildCase{"13812345678", "", 0, false, true},
                                           BuildCase{"1381234567", "110101199003077", 1, true, true},
                                           BuildCase{"", "11010119900307123X", 0, true, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The page does not close itself on Home, shop or exchange: it notifies the lobby, which hears
// 1/0, 1/1 and 1/2 in that order. The other commands open their layers as children of the page.
TEST_F(UserInfoTest, CommandsCloseThePageThroughTheLobbyOrOpenTheirLayers) {
    UserInfoScene* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(page, "Button_Home")));
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(page, "Button_shop")));
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(page, "Button_exchanage")));
    EXPECT_EQ(m_plaza.heard, (std::vector<std::string>{"1/0", "1/1", "1/2"}));

    page->onButtonCmd(UserInfoScene::kCmdHead);
    EXPECT_NE(child<MedifyFaceLayer>(page), nullptr);
    page->onButtonCmd(UserInfoScene::kCmdPhone);
    EXPECT_NE(child<BangdingPhoneLayer>(page), nullptr);
    page->onButtonCmd(UserInfoScene::kCmdIdCard);
    EXPECT_NE(child<BangdingSFZLayer>(page), nullptr);
    page->onButtonCmd(UserInfoScene::kCmdPassword);
    EXPECT_NE(child<MedifyPWLayer>(page), nullptr);
    // An unknown command must be ignored. The count below still stands at three, which also shows
    // that opening the layers told the lobby nothing.
    page->onButtonCmd(9999);
    EXPECT_EQ(m_plaza.heard.size(), 3u);
}

// Takes the nickname box through an empty text, the old name and a new name; only the last sends a
// request.
TEST_F(UserInfoTest, NicknameEditSendsOnlyARealChangeEncoded) {
    UserInfoScene* page = open();
    ASSERT_NE(page, nullptr);
    gx::ui::EditBox* box = page->nickBox();
    box->setText("");
    box->submit();
    EXPECT_EQ(box->getText(), "Wanderer") << "an emptied box shows the old name again";
    // Typing the current name again is no change. The box is emptied first because typeText adds
    // to what it holds.
    box->setText("");
    box->typeText("Wanderer");
    box->submit();
    EXPECT_EQ(settledRequests().size(), 0u);

    box->setText("");
    box->typeText("a&b c");
    box->submit();
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    // Unlike the face and gender edits, whose fields are read from the query, this edit posts its
    // fields in the body. "a&b c" becomes "a%26b%20c", so the & cannot split the field.
    EXPECT_EQ(sent[0].method, gx::HttpRequest::Method::Post);
    EXPECT_NE(sent[0].url.find("/ModifyNick/Notify"), std::string::npos) << sent[0].url;
    EXPECT_EQ(sent[0].body, std::string("userID=7001&sessionID=") + accounttest::kDigest + "&nick=a%26b%20c");
    EXPECT_STREQ(user().szNickName, "Wanderer") << "the record waits for the reply";
    EXPECT_EQ(account_pending::Nickname(), "a&b c");

    // The name in the reply wins over the one typed: the record and the box take "Server Name" and
    // not "a&b c".
    reply(8, R"({"ErrorCode":0,"SucessMsg":"done","Nick":"Server Name"})");
    EXPECT_STREQ(user().szNickName, "Server Name");
    EXPECT_EQ(box->getText(), "Server Name");
    EXPECT_EQ(m_plaza.heard, (std::vector<std::string>{"3/0"}));
}

// The two boxes act as one switch, so tapping the selected one turns to the other. The boxes
// change at once, while the record keeps its gender until the reply.
TEST_F(UserInfoTest, TappingTheSelectedManBoxTurnsToWomanAndAsks) {
    UserInfoScene* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(gxtest::tapNode(page->manBox()));
    EXPECT_FALSE(page->manBox()->isSelected());
    EXPECT_TRUE(page->womanBox()->isSelected());
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    // Gender and face share one request, so the unchanged face 3 goes along with the new gender 0.
    EXPECT_EQ(queryOf(sent[0]),
              std::string("userID=7001&sessionID=") + accounttest::kDigest + "&faceID=3&gender=0");
    EXPECT_EQ(user().cbGender, 1) << "the record waits for the reply";

    // 256 is 0x100 and its low byte is 0, so the record gets 0, the woman. This differs from the
    // old value 1, so the check shows that the reply was applied.
    reply(24, R"({"ErrorCode":0,"GenderID":256,"SucessMsg":"ok"})");
    EXPECT_EQ(user().cbGender, 0) << "the low byte of the reply";
    EXPECT_FALSE(page->manBox()->isSelected());
    EXPECT_TRUE(page->womanBox()->isSelected());

    ASSERT_TRUE(gxtest::tapNode(page->womanBox())); // back to the man box, which matches nothing sent yet
    EXPECT_TRUE(page->manBox()->isSelected());
    // The count includes the first request, so 2 means that this tap sent one more.
    EXPECT_EQ(requests(2).size(), 2u);
}

// One reply: what the page shows and what the record holds afterwards.
struct ReplyCase {
    const char* name;
    int id;
    const char* json;
    const char* banner; // "" for none
    // Called after the reply with the user record and the open page, so a case can check the
    // stored data and the widgets together.
    std::function<void(const tagGlobalUserData&, UserInfoScene*)> check;
};
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class ReplyTable : public UserInfoTest, public ::testing::WithParamInterface<ReplyCase> {};

// Each reply is delivered to an open page with pending data already in place; then the banner is
// compared and the check of the case runs.
TEST_P(ReplyTable, AppliesOnlyConfirmedChanges) {
    const ReplyCase& c = GetParam();
    UserInfoScene* page = open();
    ASSERT_NE(page, nullptr);
    // Planted for every case, so a refused binding has a number it could wrongly store. The
    // confirmed cases take their values from here, since their replies carry none.
    account_pending::Set(15, {"13800000001", "", ""});
    account_pending::Set(16, {"", "110101199003071234", ""});
    reply(c.id, c.json);
    if (*c.banner)
        EXPECT_EQ(m_banners, (std::vector<std::string>{c.banner}));
    else
        EXPECT_TRUE(m_banners.empty());
    c.check(user(), page);
}

// Expects the record as the fixture made it. The last two lines look at different properties
// because the bindings do: a bound phone disables its button, while a bound id card hides its
// button.
const auto kUnchanged = [](const tagGlobalUserData& u, UserInfoScene* page) {
    EXPECT_STREQ(u.szNickName, "Wanderer");
    EXPECT_EQ(u.wFaceID, 3);
    EXPECT_STREQ(u.szPhone, "");
    EXPECT_STREQ(u.szIdCard, "");
    EXPECT_EQ(u.cbGender, 1);
    EXPECT_TRUE(page->phoneButton()->isEnabled());
    EXPECT_TRUE(page->idCardButton()->isVisible());
};

// Success needs an ErrorCode that is present and 0; a reply without one is a failure even if it
// brings a SucessMsg and a new name. Where both error texts are given, ErrorStr is shown and not
// ErrorMsg. A pin that was sent shows no banner, and request 19 is not handled by the page at all,
// so its error stays silent.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyTable,
    ::testing::Values(
        ReplyCase{"NickRefused", 8, R"({"ErrorCode":3,"ErrorMsg":"bad nick"})", "bad nick", kUnchanged},
        ReplyCase{"NickWithoutCode", 8, R"({"SucessMsg":"ok","Nick":"X","ErrorMsg":"failed"})", "failed",
                  kUnchanged},
        ReplyCase{"NickLongCut", 8,
                  R"({"ErrorCode":0,"SucessMsg":"ok","Nick":"0123456789012345678901234567890123"})", "ok",
                  [](const tagGlobalUserData& u, UserInfoScene*) {
                      // The name in the reply has 34 characters and the record keeps the first 31.
                      EXPECT_STREQ(u.szNickName, "0123456789012345678901234567890");
                  }},
        ReplyCase{"FaceConfirmed", 14, R"({"ErrorCode":0,"faceID":9,"SucessMsg":"face ok"})", "face ok",
                  [](const tagGlobalUserData& u, UserInfoScene*) { EXPECT_EQ(u.wFaceID, 9); }},
        ReplyCase{"FaceRefused", 14, R"({"ErrorCode":1,"ErrorStr":"no face","ErrorMsg":"other"})", "no face",
                  kUnchanged},
        ReplyCase{"PhoneBound", 15, R"({"ErrorCode":0,"SucessMsg":"bound"})", "bound",
                  [](const tagGlobalUserData& u, UserInfoScene* page) {
                      // The reply holds no number. This is the one from the pending entry of
                      // request 15.
                      EXPECT_STREQ(u.szPhone, "13800000001");
                      EXPECT_FALSE(page->phoneButton()->isEnabled());
                  }},
        ReplyCase{"PhoneRefused", 15, R"({"ErrorCode":-2,"ErrorMsg":"wrong pin"})", "wrong pin", kUnchanged},
        ReplyCase{"IdCardBound", 16, R"({"ErrorCode":0,"SucessMsg":"id ok"})", "id ok",
                  [](const tagGlobalUserData& u, UserInfoScene* page) {
                      // Comes from the pending entry of request 16, in the same way as the phone.
                      EXPECT_STREQ(u.szIdCard, "110101199003071234");
                      EXPECT_FALSE(page->idCardButton()->isVisible());
                  }},
        ReplyCase{"IdCardWithoutCode", 16, R"({"ErrorMsg":"later"})", "later", kUnchanged},
        ReplyCase{"PinSent", 18, R"({"ErrorCode":0,"ErrorMsg":"unused"})", "", kUnchanged},
        ReplyCase{"PinRefused", 18, R"({"ErrorCode":4,"ErrorMsg":"too often"})", "too often", kUnchanged},
        ReplyCase{"GenderRefused", 24, R"({"ErrorCode":1,"ErrorStr":"no"})", "no", kUnchanged},
        ReplyCase{"OtherRequest", 19, R"({"ErrorCode":1,"ErrorMsg":"not ours"})", "", kUnchanged}),
    [](const auto& info) { return std::string(info.param.name); });

// A password can be changed for a phone other than the one bound to this account. The digest may
// then be stored neither in the record nor in the settings, or the next login would use the
// password of another account.
TEST_F(UserInfoTest, PasswordChangeStoresTheDigestOnlyForTheBoundPhone) {
    std::strcpy(user().szPhone, "13812345678");
    UserInfoScene* page = open();
    ASSERT_NE(page, nullptr);
    gx::Settings& settings = gx::Settings::instance();

    // The pending phone differs from the bound 13812345678. The reply is a success and shows its
    // banner, but the record and both settings stay as they were.
    account_pending::Set(17, {"13900000000", "", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"});
    reply(17, R"({"ErrorCode":0,"SucessMsg":"changed"})");
    EXPECT_STREQ(user().szPassword, accounttest::kDigest);
    EXPECT_EQ(settings.getStringForKey("ACCOUNTS"), "");
    EXPECT_EQ(settings.getProtectedStringForKey("PASSWORD"), "");

    // Now the pending phone is the bound one, so the digest goes into the record and, together
    // with the account name, into the settings.
    account_pending::Set(17, {"13812345678", "", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"});
    reply(17, R"({"ErrorCode":0,"SucessMsg":"changed"})");
    EXPECT_STREQ(user().szPassword, "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
    EXPECT_EQ(settings.getStringForKey("ACCOUNTS"), "wanderer");
    EXPECT_EQ(settings.getProtectedStringForKey("PASSWORD"), "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
    EXPECT_EQ(settings.getStringForKey("PASSWORD"), "") << "never kept in the clear";
    EXPECT_EQ(m_banners, (std::vector<std::string>{"changed", "changed"}));
}

// Has three requests under way at once, with two different phone numbers in them. Each reply must
// find the data of its own request, whichever ends first.
TEST_F(UserInfoTest, EachReplyStoresOnlyWhatItsOwnRequestCarried) {
    UserInfoScene* page = open();
    ASSERT_NE(page, nullptr);
    // Holds the transfers back until release, so the replies cannot arrive while the forms are
    // still being filled in.
    m_http.hold();
    // Replies are chosen by a piece of the request address. The password change gets none here, so
    // its transfer fails.
    m_http.reply("QueryBindMobile", 200, R"({"ErrorCode":0,"SucessMsg":"bound"})");
    m_http.reply("QueryBindPassPort", 200, R"({"ErrorCode":0,"SucessMsg":"id ok"})");

    page->onButtonCmd(UserInfoScene::kCmdPhone);
    auto* bind = child<BangdingPhoneLayer>(page);
    ASSERT_NE(bind, nullptr);
    bind->phoneBox()->typeText("13800000001");
    bind->pinBox()->typeText("1234");
    bind->passwordBox()->typeText("secret1");
    bind->onButtonCmd(BangdingPhoneLayer::kCmdOk);

    // While the binding is under way the password form carries another number.
    page->onButtonCmd(UserInfoScene::kCmdPassword);
    auto* password = child<MedifyPWLayer>(page);
    ASSERT_NE(password, nullptr);
    password->phoneBox()->typeText("13900000002");
    password->pinBox()->typeText("5678");
    password->passwordBox()->typeText("secret2");
    password->onButtonCmd(MedifyPWLayer::kCmdOk);

    page->onButtonCmd(UserInfoScene::kCmdIdCard);
    auto* id = child<BangdingSFZLayer>(page);
    ASSERT_NE(id, nullptr);
    id->nameBox()->typeText("Zhang San");
    id->idBox()->typeText("11010519491231002X");
    id->onButtonCmd(BangdingSFZLayer::kCmdOk);
    // A rejected number typed afterwards is never stored.
    id->idBox()->setText("123");
    id->onButtonCmd(BangdingSFZLayer::kCmdOk);
    EXPECT_EQ(m_banners, (std::vector<std::string>{state()->language("ErrorPassPortID")}));

    // Three requests, not four: the refused number sent nothing.
    ASSERT_EQ(requests(3).size(), 3u);
    m_http.release();
    // The three transfers end in any order; wait for all of them, the failed one included.
    ASSERT_TRUE(gxtest::pumpUntil([&] { return m_banners.size() >= 3; }));
    EXPECT_STREQ(user().szPhone, "13800000001");
    EXPECT_STREQ(user().szIdCard, "11010519491231002X");
    // Request 17 had no scripted reply: nothing of it is stored.
    EXPECT_STREQ(user().szPassword, accounttest::kDigest);
}

// Web replies of one request id, heard whether or not a page listens.
class ReplyRecorder : public CNotifyMonitor {
public:
    // Registers on construction and leaves in the destructor, so the message centre holds no
    // pointer to a recorder that has gone out of scope.
    explicit ReplyRecorder(int id) : m_id(id) {
        CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_HTTP, this);
    }
    ~ReplyRecorder() override { CMessageCenter::getInstance()->RemoveAllListenner(this); }
    // Adds 1 when the sub of the notification is the watched request id and 0 otherwise.
    void Notify(CNotification* n) override { heard += n->GetSub() == m_id; }
    int heard = 0;

private:
    int m_id;
};

std::string digestOf(const std::string& text) {
    std::string d;
    md5Value(text, d);
    return d;
}

// A reply that came while no page listened is not waiting for the next reply of its kind: the next
// request's reply stores what that request sent.
TEST_F(UserInfoTest, AReplyNobodyHeardLeavesNothingForTheNextRequestOfItsKind) {
    // One kind of request: its id, the page command that opens its form, and the piece of the
    // address by which its scripted reply is chosen.
    struct Case {
        const char* name;
        int request;
        int command;
        const char* url;
    } cases[] = {{"phone", 15, UserInfoScene::kCmdPhone, "QueryBindMobile"},
                 {"password", 17, UserInfoScene::kCmdPassword, "QueryModifyPassWord"}};
    // The two tries use different values, so data left over from the first would show up in the
    // final comparison.
    struct Try {
        const char* phone;
        const char* password;
    } tries[] = {{"13800000001", "secret1"}, {"13900000002", "secret2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both kinds run in one test, so the pending data and the user record are set back first.
        // A phone bound in the first round must not be there in the second.
        account_pending::Clear();
        user() = tagGlobalUserData{};
        user().dwUserID = accounttest::kUserId;
        std::strcpy(user().szAccounts, "wanderer");
        std::strcpy(user().szPassword, accounttest::kDigest);
        // Lives through both tries of a kind, so its count goes from 1 to 2 and the wait below
        // compares it with i + 1.
        ReplyRecorder replies(c.request);
        for (int i = 0; i < 2; ++i) {
            // The password change is checked against the phone bound when it is sent.
            if (c.request == 17) std::strcpy(user().szPhone, tries[i].phone);
            m_http.reply(c.url, 200, R"({"ErrorCode":0,"SucessMsg":"done"})");
            UserInfoScene* page = open();
            ASSERT_NE(page, nullptr);
            page->onButtonCmd(c.command);
            // Both dialogs derive from PinFormLayer, so the boxes can be filled in the same way
            // for either request.
            PinFormLayer* form = c.request == 15 ? static_cast<PinFormLayer*>(child<BangdingPhoneLayer>(page))
                                                 : child<MedifyPWLayer>(page);
            ASSERT_NE(form, nullptr);
            form->phoneBox()->typeText(tries[i].phone);
            form->pinBox()->typeText("1234");
            form->passwordBox()->typeText(tries[i].password);
            form->onButtonCmd(c.request == 15 ? int(BangdingPhoneLayer::kCmdOk) : int(MedifyPWLayer::kCmdOk));
            // The first page goes (the player went back to the lobby) before its reply comes.
            if (i == 0) page->removeFromParent();
            // In the first try no page is left to react, so the recorder is the one sign that the
            // reply has been delivered. Going on earlier would let the two replies overlap.
            ASSERT_TRUE(gxtest::pumpUntil([&] { return replies.heard == i + 1; }));
            // The second page goes only after its reply was heard, so that the reply can still be
            // applied.
            if (i == 1) page->removeFromParent();
        }
        if (c.request == 15) {
            // If the unheard reply had left its entry in front, the first number 13800000001 would
            // be stored here.
            EXPECT_STREQ(user().szPhone, "13900000002");
        } else {
            // The record and the protected setting must both hold the digest of the second
            // password. The phone matches in this try, because the bound number was set to the one
            // typed.
            EXPECT_EQ(std::string(user().szPassword), digestOf("secret2"));
            EXPECT_EQ(gx::Settings::instance().getProtectedStringForKey("PASSWORD"), digestOf("secret2"));
        }
    }
}

// Building the page again forgets only the pending nickname: a binding or password reply that comes
// after it still stores what its own request sent.
TEST_F(UserInfoTest, ReplyAfterANewPageStillStoresWhatItsRequestSent) {
    std::strcpy(user().szPhone, "");
    // Stands for requests sent from an earlier page whose replies are still to come.
    account_pending::Set(15, {"13800000001", "", ""});
    account_pending::Set(16, {"", "11010519491231002X", ""});
    account_pending::Nickname() = "Old";
    UserInfoScene* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(account_pending::Nickname(), "");
    reply(15, R"({"ErrorCode":0,"SucessMsg":"bound"})");
    reply(16, R"({"ErrorCode":0,"SucessMsg":"bound"})");
    EXPECT_STREQ(user().szPhone, "13800000001");
    EXPECT_STREQ(user().szIdCard, "11010519491231002X");
    EXPECT_FALSE(page->phoneButton()->isEnabled());

    // The password change that follows is checked against the phone just bound.
    const std::string digest(32, 'd');
    // Set before the page is opened again, so this entry also has to survive the building of a
    // page. Its phone equals the one stored by reply 15, which is what lets the digest into the
    // record.
    account_pending::Set(17, {"13800000001", "", digest});
    UserInfoScene* again = open();
    ASSERT_NE(again, nullptr);
    reply(17, R"({"ErrorCode":0,"SucessMsg":"changed"})");
    EXPECT_EQ(std::string(user().szPassword), digest);
}

// The first argument is the result. With 2 the face and the lobby are left alone; with 0 the face
// id and version are stored and the lobby hears 3/0. Neither outcome shows a banner.
TEST_F(UserInfoTest, CustomFaceResultReloadsTheFaceOnlyOnSuccess) {
    UserInfoScene* page = open();
    ASSERT_NE(page, nullptr);
    CustomFaceIDRelust(2, 1500, 4);
    EXPECT_EQ(user().wFaceID, 3);
    EXPECT_TRUE(m_plaza.heard.empty());

    CustomFaceIDRelust(0, 1500, 4);
    EXPECT_EQ(user().wFaceID, 1500);
    EXPECT_EQ(user().dwCustomFaceVer, 4u);
    EXPECT_EQ(m_plaza.heard, (std::vector<std::string>{"3/0"}));
    EXPECT_TRUE(m_banners.empty());
}

// Covers two cases that must do nothing: a notification without data while the page is open, and a
// complete reply after the page has gone.
TEST_F(UserInfoTest, RepliesWithoutAPageOrDataChangeNothing) {
    {
        UserInfoScene* page = open();
        ASSERT_NE(page, nullptr);
        // The sub 14 is one the page handles, but no data is attached, so the page has to notice
        // that before reading the reply.
        CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_HTTP, 14));
        page->removeFromParent();
    }
    m_stage.step();
    // The same reply text changes the face to 9 when a page is open. Here the face stays 3 and no
    // banner appears, because the removed page no longer listens.
    reply(14, R"({"ErrorCode":0,"faceID":9,"SucessMsg":"face ok"})");
    EXPECT_EQ(user().wFaceID, 3);
    EXPECT_TRUE(m_banners.empty());
}

} // namespace
