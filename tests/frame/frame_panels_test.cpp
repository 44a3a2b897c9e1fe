// The frame's own messages and panels on virtual time: system texts, look-on, chat records, props,
// the lucky button, the knock-out countdown, coloured texts, the volume panel and the player card.
#include "tests/frame/frame_fixture.h"

#include <functional>

#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/files_log.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/settings.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "frame/game_setting_layer.h"
#include "frame/game_user_info_layer.h"
#include "frame/simple_colorful_text.h"
#include "tools/world/input.h"

namespace frametest {
namespace {

using qmtest::ByteOut;
using qmtest::Bytes;
using Names = std::vector<std::string>;

// A second CGlobalUnits beside the one global() returns. The music test builds it after dropping
// the settings in memory, to read the volume as a fresh start of the program would.
class RestartedState : public CGlobalUnits {};

// Message 100/200 starts with a 16-bit type and a second 16-bit field, and the text follows with
// no terminator. Type 0x0001 shows the text for a while, and type 0x0200 also takes the player
// back to the room.
TEST_F(FrameTest, SystemTextShowsAndCloseGameLeavesTwoSecondsLater) {
    seatTable();
    ASSERT_NE(open(), nullptr);
    ByteOut plain;
    plain.u16(0x0001).u16(0).raw("hello");
    frameMessage(100, 200, plain.bytes);
    gx::Node* panel = TLSeekNodeByName(m_frame, "FrameMessage");
    auto* text = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(panel, "MessageText"));
    m_stage.advance(0.05);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(text->getString(), "hello");
    // The panel hides by itself: it is visible at 0.05 s and gone by 4.55 s, while the frame stays
    // open because this type does not close the game.
    m_stage.advance(4.5);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(runningName(), "");

    ByteOut closing;
    closing.u16(0x0200).u16(0).raw("bye");
    frameMessage(100, 200, closing.bytes);
    // The two checks bracket the two-second delay: at 1.9 s the game is still there, at 2.1 s the
    // room scene is running.
    m_stage.advance(1.9);
    EXPECT_EQ(runningName(), "");
    EXPECT_NE(m_frame->game(), nullptr);
    m_stage.advance(0.2);
    EXPECT_EQ(runningName(), "RoomScene");

    // Too short to hold its type: nothing happens.
    frameMessage(100, 200, {0x00, 0x02, 0});
}

// A refusal starts a 30-second wait for the looker. Within it the look-on button shows a banner
// instead of sending a request. The test presses the button once on each side of the limit.
TEST_F(FrameTest, RefusedLookerWaitsThirtySecondsBeforeAskingAgain) {
    put(kSelf, kTable, 1, US_LOOKON);
    put(kLeft, kTable, 0, US_PLAYING);
    ASSERT_NE(open(), nullptr);
    // Reading the sent messages also empties the list, so what went out while the frame opened
    // does not count in the checks below.
    sent();
    ByteOut refused;
    // Message 100/105 is a 32-bit user id and one flag byte, where 0 means refused. The flag is
    // passed on to the game as the argument of updateLookonState.
    refused.u32(kLeft).u8(0);
    frameMessage(100, 105, refused.bytes);
    EXPECT_EQ(game()->callsNamed("updateLookonState").back().args[0], 0);

    m_stage.advance(29.0);
    m_frame->onButtonCmd(GameFrameScene::CMD_LOOKON);
    ASSERT_EQ(m_banners.size(), 1u);
    // 29 of the 30 seconds have passed, so the banner has to name the 1 second left.
    EXPECT_NE(m_banners[0].find('1'), std::string::npos);
    EXPECT_TRUE(ids(sent()).empty());

    m_stage.advance(1.0);
    m_frame->onButtonCmd(GameFrameScene::CMD_LOOKON);
    // At exactly 30 seconds the request goes out again, and the banner count stays at one because
    // no second warning appears.
    EXPECT_EQ(m_banners.size(), 1u);
    EXPECT_EQ(ids(sent()), Names{"100/7"});
}

TEST_F(FrameTest, LookersListShowsLookersInTheRoomAndSendsTheOppositeFlag) {
    seatTable();
    put(3000, kTable, 1, US_LOOKON);
    put(3002, kTable, 1, US_LOOKON);
    ASSERT_NE(open(), nullptr);
    ByteOut list;
    // The list has fixed room for 100 users: 100 ids of 4 bytes, then 100 flag bytes in the same
    // order, 500 bytes in all. Unused places are zero.
    list.u32(3000).u32(2999).u32(3002).zeros(97 * 4); // 2999 is not in the room
    list.u8(1).u8(1).u8(0).zeros(97);
    ASSERT_EQ(list.bytes.size(), 500u);
    frameMessage(100, 104, Bytes(list.bytes.begin(), list.bytes.end() - 1)); // one byte short: ignored
    // The short message must leave the stored list untouched, not fill part of it, so the first
    // place is still 0.
    EXPECT_EQ(m_frame->lookonUsers()[0], 0u);
    frameMessage(100, 104, list.bytes);
    m_frame->onButtonCmd(GameFrameScene::CMD_LOOKON);
    auto* view = dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(m_frame, "ListView_1"));
    ASSERT_NE(view, nullptr);
    // Two rows come from three ids: 2999 is skipped and the order of the others is kept. Flags are
    // matched by place in the message, not by row.
    ASSERT_EQ(view->getItems().size(), 2u);
    EXPECT_EQ(view->getItems()[0]->getTag(), 3000);
    EXPECT_EQ(view->getItems()[1]->getTag(), 3002);
    auto* name = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(view->getItems()[1], "Text_NickName"));
    EXPECT_EQ(name->getString(), "user3002");
    // The pointer is kept across the next message on purpose: the picture must change on this same
    // button, without the list being opened again.
    auto* state = dynamic_cast<gx::ui::Button*>(TLSeekNodeByName(view->getItems()[0], "Button_State"));
    EXPECT_EQ(state->getNormalFile(), "vekui_new/btn_pg_2.png");

    // The player changes his mind about 3000: the row follows the server's answer.
    ByteOut changed;
    changed.u32(3000).u8(0);
    frameMessage(100, 105, changed.bytes);
    EXPECT_EQ(state->getNormalFile(), "vekui_new/btn_pg_1.png");
    sent();
    m_stage.advance(0.1);
    ASSERT_TRUE(gxtest::tapNode(state));
    const auto out = sent();
    ASSERT_EQ(ids(out), Names{"100/8"});
    // Byte 4 follows the 4-byte user id and is the flag asked for, the opposite of the one now
    // shown.
    EXPECT_EQ(out[0].data[4], 1); // refused now, so asking to allow
}

// Chat from others gets a bubble and a record, the player's own echo gets a bubble alone, and a
// sender who is not in the room gets neither. Messages shorter than their fixed part are dropped.
TEST_F(FrameTest, ChatIsRecordedOnceAndShortVoiceIsIgnored) {
    seatTable();
    std::vector<std::string> bubbles;
    // The hooks stand in for the platform's bubbles and write down what would be shown. The x
    // position and the side tell the seats apart: "hi@100L" for the left player, "me@200R" for the
    // player himself.
    frame_hooks::editHooks().textBubble = [&](gx::Node*, int, gx::Vec2 p, bool left, const std::string& t) {
        bubbles.push_back(t + "@" + std::to_string(static_cast<int>(p.x)) + (left ? "L" : "R"));
    };
    frame_hooks::editHooks().voiceBubble = [&](gx::Node*, int, gx::Vec2, bool, const std::string& key, int) {
        bubbles.push_back("voice:" + key);
    };
    ASSERT_NE(open(), nullptr);
    auto chat = [](uint32_t sender, const std::string& text) {
        ByteOut b;
        // The text begins at byte 14, after 6 bytes, the 4-byte sender and 4 more. The 13-byte
        // message sent below is therefore one byte too short to have a complete head.
        b.zeros(6).u32(sender).zeros(4).raw(text);
        return b.bytes;
    };
    frameMessage(100, 10, chat(kLeft, "hi"));
    frameMessage(100, 10, chat(kSelf, "me")); // the player's own echo
    frameMessage(100, 10, chat(4242, "who")); // not in the room
    frameMessage(100, 10, Bytes(13, 0));
    EXPECT_EQ(bubbles, (Names{"hi@100L", "me@200R"}));
    // This is a reference to the live list, so the voice record added further down shows up in it
    // without another call.
    const auto& records = global()->getChatRecordList(0);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front().dwUserID, kLeft);
    EXPECT_EQ(records.front().wType, CHAT_TYPE_TEXT);
    EXPECT_STREQ(records.front().szContent, "hi");

    ByteOut voice;
    // A voice message is 74 bytes: a 16-bit value that ends up in wValue, the sender, 4 bytes and
    // a 64-byte key field. Cutting the last byte makes it incomplete even though the key itself is
    // all there.
    voice.u16(5).u32(kRight).zeros(4).field("key-1", 64);
    frameMessage(100, 12, Bytes(voice.bytes.begin(), voice.bytes.end() - 1));
    EXPECT_EQ(bubbles.size(), 2u);
    frameMessage(100, 12, voice.bytes);
    EXPECT_EQ(bubbles.back(), "voice:key-1");
    EXPECT_EQ(records.back().wType, CHAT_TYPE_VOICE);
    EXPECT_EQ(records.back().wValue, 5);
}

TEST_F(FrameTest, LookonRequestBoxAnswersWithTheButton) {
    seatTable();
    put(3000, kTable, 1, US_LOOKON);
    ASSERT_NE(open(), nullptr);
    sent();
    ByteOut ask;
    ask.u32(3000);
    frameMessage(100, 103, ask.bytes);
    frameMessage(100, 103, {1, 2, 3});
    // The three-byte message cannot hold a 32-bit user id, so it opens no box and the count stays
    // at one.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].text.find("user3000"), std::string::npos);
    EXPECT_EQ(m_boxes[0].style, scene_switch::kStyleTwoButtons);
    EXPECT_EQ(m_boxes[0].pictures.first, "vekui_new/Dialog-tongyi.png");
    EXPECT_EQ(m_boxes[0].pictures.second, "vekui_new/Dialog-jujue.png");
    m_boxes[0].callback(scene_switch::kFirstButton);
    const auto out = sent();
    ASSERT_EQ(ids(out), Names{"100/8"});
    // User 3000 is 0x0BB8, sent low byte first as B8 0B 00 00. The last byte, 1, is the consent
    // given by the first button.
    EXPECT_EQ(out[0].data, (Bytes{0xB8, 0x0B, 0, 0, 1}));
}

// A platform screen the frame wants but nothing registered says so in the log; once registered it opens
// and nothing is logged.
TEST_F(FrameTest, AMissingFrameHookIsLoggedByName) {
    seatTable();
    ASSERT_NE(open(), nullptr);
    std::vector<std::string> lines;
    gx::setLogSink([&](const std::string& line) { lines.push_back(line); });
    // Takes the log sink away however the test ends, since a failed ASSERT returns early and the
    // sink refers to the local list of lines. It is declared after that list and so is destroyed
    // before it.
    struct SinkBack {
        ~SinkBack() { gx::setLogSink({}); }
    } sinkBack;
    struct Row {
        const char* hook;
        std::function<void()> wanted;
    };
    const Row rows[] = {
        {"chatView", [this] { m_frame->ShowChatView(); }},
        {"friendLayer", [this] { m_frame->ShowFriendLayer(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hook);
        lines.clear();
        row.wanted();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(row.hook), std::string::npos) << lines[0];
    }
    int opened = 0;
    frame_hooks::editHooks().chatView = [&](gx::Node*, int) { ++opened; };
    frame_hooks::editHooks().friendLayer = [&](gx::Node*, int) { ++opened; };
    lines.clear();
    for (const Row& row : rows)
        row.wanted();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(lines.empty());
    // The hooks hold a reference to the local counter, so they are cleared before it goes out of
    // scope.
    frame_hooks::setHooks({});
}

// Counts the impacts that appear on the game, step by step.
int countImpacts(gxtest::TestStage& stage, gx::Node* parent, double seconds) {
    // Counts changes from hidden to shown, not steps with an impact on screen, so an impact
    // lasting many steps counts once. Two impacts with no hidden step between them would also
    // count as one.
    int impacts = 0;
    bool shown = false;
    for (double t = 0; t < seconds; t += gxtest::TestStage::kStep) {
        stage.step();
        bool now = false;
        for (gx::Node* child : parent->getChildren())
            if (child->getName() == "PropImpact" && child->isVisible()) now = true;
        if (now && !shown) ++impacts;
        shown = now;
    }
    return impacts;
}

TEST_F(FrameTest, PropsFlyAndHitOncePerProp) {
    seatTable();
    ASSERT_NE(open(), nullptr);
    // Builds the 13-byte body of notification 6/8: a zero byte, a 16-bit count, the kind, another
    // zero byte, then the thrower's and the target's ids.
    auto prop = [](uint16_t count, uint8_t kind, uint32_t from, uint32_t to) {
        ByteOut b;
        b.u8(0).u16(count).u8(kind).u8(0).u32(from).u32(to);
        return b.bytes;
    };
    Bytes three = prop(3, 1, kLeft, kRight);
    notify(6, 8, three.data());
    EXPECT_EQ(countImpacts(m_stage, game(), 5.0), 3);

    Bytes one = prop(1, 4, kLeft, kRight);
    notify(6, 8, one.data());
    EXPECT_EQ(countImpacts(m_stage, game(), 3.0), 1);

    // A count from the server beyond what the card can ask for is capped.
    Bytes many = prop(60000, 2, kRight, kLeft);
    notify(6, 8, many.data());
    // 60000 is cut to 10 impacts. The 12 seconds leave time for an eleventh to appear if the cap
    // did not hold.
    EXPECT_EQ(countImpacts(m_stage, game(), 12.0), 10);

    // A prop at oneself or from a stranger shows nothing.
    Bytes self = prop(1, 1, kLeft, kLeft);
    notify(6, 8, self.data());
    Bytes stranger = prop(1, 1, 4242, kRight);
    notify(6, 8, stranger.data());
    EXPECT_EQ(countImpacts(m_stage, game(), 2.0), 0);
}

// The ring shows done / target as a percentage, limited to 100, and the button runs an action once
// the target is reached. With a target of 5, 3 done gives 60, and 9 done still gives 100.
TEST_F(FrameTest, LuckyButtonProgressIsCappedAndPulsesWhenDone) {
    seatTable();
    global()->m_nLuckyCount = 5;
    ASSERT_NE(open(), nullptr);
    gx::Node* button = TLSeekNodeByName(game(), "LucklyButton");
    ASSERT_NE(button, nullptr);
    struct Row {
        uint32_t done;
        float percent;
        bool pulsing;
    };
    for (const Row& row :
         {Row{0, 0.f, false}, Row{3, 60.f, false}, Row{5, 100.f, true}, Row{9, 100.f, true}}) {
        global()->m_dwLuckyValue = row.done;
        // Notification 6/12 carries no data here: the button reads the new value from the shared
        // state, so the value has to be set first.
        notify(6, 12);
        auto* progress = dynamic_cast<gx::ProgressTimer*>(button->getChildByTag(100));
        ASSERT_NE(progress, nullptr);
        EXPECT_FLOAT_EQ(progress->getPercentage(), row.percent) << row.done;
        EXPECT_EQ(button->getNumberOfRunningActions() > 0, row.pulsing) << row.done;
    }
}

// Under the knock-out rule a player without a table sees a countdown from 20 when the frame opens.
// When it runs out, the sit-down request 3/3 goes out once and the waiting text replaces the start
// button.
TEST_F(FrameTest, KnockOutCountdownSitsDownOnce) {
    global()->m_ServerConfig.dwServerRule = SERVER_RULE_PAPO;
    put(kSelf, INVALID_TABLE, INVALID_CHAIR, US_FREE);
    ASSERT_NE(open(), nullptr);
    sent();
    auto* time = dynamic_cast<gx::ui::TextAtlas*>(TLSeekNodeByName(m_frame, "AtlasLabel_Time"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getString(), "20");
    // Five seconds past the end of the countdown, so a repeated request would be seen too.
    m_stage.advance(25.0);
    const auto out = ids(sent());
    EXPECT_EQ(std::count(out.begin(), out.end(), "3/3"), 1);
    EXPECT_FALSE(TLSeekNodeByName(m_frame, "Button_start")->isVisible());
    EXPECT_TRUE(TLSeekNodeByName(m_frame, "Text_wait")->isVisible());

    // The pool shows its low 32 bits; level values go to the labels that exist.
    ByteOut pool;
    pool.i64((int64_t(1) << 32) + 12345);
    frameMessage(100, 403, pool.bytes);
    EXPECT_EQ(
        dynamic_cast<gx::ui::TextAtlas*>(TLSeekNodeByName(m_frame, "AtlasLabel_TotalPool"))->getString(),
        "0000012345");
    frameMessage(100, 403, Bytes(7, 0));
}

// The pool reads the same at the panel's opening (from the room's block) as after each 100/403: its low
// 32 bits, unsigned, ten digits.
TEST_F(FrameTest, KnockOutPoolIsUnsignedTenDigitsAtOpeningAndAfterEachUpdate) {
    struct Row {
        int64_t pool;
        const char* shown;
    };
    // The rows cover the edges of the cut to 32 bits: 2^31 + 5 would turn negative if read as
    // signed, 3 * 2^32 + 7 leaves just 7, and -1 has all low bits set and reads 4294967295.
    const Row rows[] = {
        {0, "0000000000"},
        {12345, "0000012345"},
        {(int64_t(1) << 31) + 5, "2147483653"},
        {int64_t(0xFFFFFFFF), "4294967295"},
        {(int64_t(3) << 32) + 7, "0000000007"},
        {-1, "4294967295"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        global()->m_ServerConfig.dwServerRule = SERVER_RULE_PAPO;
        put(kSelf, INVALID_TABLE, INVALID_CHAIR, US_FREE);
        // The pool is copied into the room's block before the frame opens, because the panel takes
        // its first value from there.
        std::memcpy(RoomData::getInstance()->m_cbPapoRoom + RoomData::kPapoPoolOffset, &row.pool,
                    sizeof row.pool);
        ASSERT_NE(open(), nullptr);
        auto* label = dynamic_cast<gx::ui::TextAtlas*>(TLSeekNodeByName(m_frame, "AtlasLabel_TotalPool"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), row.shown) << "at opening";

        // A zero update comes between the two checks. Without it, the text left from the opening
        // would satisfy the second check even if the update did nothing.
        ByteOut update;
        update.i64(0);
        frameMessage(100, 403, update.bytes);
        EXPECT_EQ(label->getString(), "0000000000");
        ByteOut again;
        again.i64(row.pool);
        frameMessage(100, 403, again.bytes);
        EXPECT_EQ(label->getString(), row.shown) << "after 100/403";
    }
}

// A pair of equal markers colours the text between them and is itself removed: # gives green, $
// red, @ amber, and the rest keeps the base colour. A marker without a partner stays in the text,
// as in "x$y", and "#win#" leaves no empty pieces around it.
TEST(FrameText, ParserMsgCutsColouredPieces) {
    gxtest::TestStage stage;
    struct Piece {
        std::string text;
        gx::Color3B colour;
    };
    const gx::Color3B base{173, 219, 255}, green{0, 176, 80}, red{255, 0, 0}, amber{255, 192, 0};
    struct Row {
        std::string input;
        std::vector<Piece> pieces;
    };
    const std::vector<Row> rows = {
        {"plain", {{"plain", base}}},
        {"a#b#c$d$e@f@g",
         {{"a", base}, {"b", green}, {"c", base}, {"d", red}, {"e", base}, {"f", amber}, {"g", base}}},
        {"#win#", {{"win", green}}},
        {"x$y", {{"x$y", base}}},
        {"@a@#b#", {{"@a@", base}, {"b", green}}}, // markers are taken in the order #, $, @ from the position
    };
    for (const Row& row : rows) {
        SimpleColorfulText* t = GameFrameScene::parserMsg(row.input, 20.f);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->getChildrenCount(), row.pieces.size()) << row.input;
        // Pieces stand side by side from x = 1, each starting where the one before ends. The total
        // width therefore includes that first 1, and the height is the size passed to the parser.
        float x = 1.f;
        for (size_t i = 0; i < row.pieces.size(); ++i) {
            auto* label = dynamic_cast<gx::Label*>(t->getChildren()[i]);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), row.pieces[i].text) << row.input;
            EXPECT_EQ(label->getColor(), row.pieces[i].colour) << row.input << " " << i;
            EXPECT_FLOAT_EQ(label->getPositionX(), x);
            x += label->getContentSize().width;
        }
        EXPECT_FLOAT_EQ(t->getContentSize().width, x);
        EXPECT_FLOAT_EQ(t->getContentSize().height, 20.f);
    }
}

TEST_F(FrameTest, MusicSliderToZeroIsStoredAndKept) {
    seatTable();
    ASSERT_NE(open(), nullptr);
    // Set before the panel opens, since the slider takes its starting position, 40, from the
    // stored volume.
    global()->setMusicVolume(40.f);
    m_frame->onButtonCmd(GameFrameScene::CMD_SETTING);
    auto* layer = dynamic_cast<GameSettingLayer*>(TLSeekNodeByName(game(), "GameSettingLayer")->getParent());
    ASSERT_NE(layer, nullptr);
    m_stage.advance(0.1);
    gx::ui::Slider* slider = layer->musicSlider();
    ASSERT_EQ(slider->getPercent(), 40);
    const gx::Vec2 centre = slider->convertToWorldSpace(
        gx::Vec2(slider->getContentSize().width / 2, slider->getContentSize().height / 2));
    // The drag goes 400 to the left of the slider's centre, so that it ends at 0. The slider, the
    // stored volume, the sounding volume and the bar must all follow.
    gxtest::drag(centre, centre - gx::Vec2(400, 0));
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_FLOAT_EQ(global()->getMusicVolume(), 0.f);
    EXPECT_FLOAT_EQ(gx::Audio::instance().getBackgroundMusicVolume(), 0.f);
    auto* bar = dynamic_cast<gx::ui::LoadingBar*>(TLSeekNodeByName(layer, "LoadingBar_0"));
    EXPECT_FLOAT_EQ(bar->getPercent(), 0.f);
    EXPECT_TRUE(layer->getParent() != nullptr);

    // Dropping the settings object forces the next read to come from what was saved. A saved 0
    // must come back as 0 and not be replaced by a default.
    gx::Settings::resetInstance();
    RestartedState again;
    EXPECT_FLOAT_EQ(again.getMusicVolume(), 0.f);
}

// Opens the card for three chairs and throws a prop from each. On the player's own card, chair 1,
// nothing is sent and the friend button is hidden. The tick box raises the count from 1 to 10.
TEST_F(FrameTest, PlayerCardThrowsPropsAtOthersOnly) {
    seatTable();
    ASSERT_NE(open(), nullptr);
    sent();
    struct Row {
        uint16_t chair;
        bool tenAtOnce;
        bool sends;
        bool friendButton;
    };
    for (const Row& row :
         {Row{1, false, false, false}, Row{0, false, true, true}, Row{2, true, true, true}}) {
        m_frame->ShowGameUserInfo(row.chair);
        gx::Node* root = TLSeekNodeByName(game(), "GameUserInfoLayer");
        ASSERT_NE(root, nullptr);
        auto* card = dynamic_cast<GameUserInfoLayer*>(root->getParent());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(TLSeekNodeByName(card, "btn_friend")->isVisible(), row.friendButton);
        EXPECT_EQ(dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(card, "user_name"))->getString(),
                  "user" + std::to_string(card->shownUser()));
        auto* lianfa = dynamic_cast<gx::ui::CheckBox*>(TLSeekNodeByName(card, "check_lianfa"));
        EXPECT_FALSE(lianfa->isSelected());
        if (row.tenAtOnce) {
            m_stage.advance(0.05);
            ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(card, "Panel_Btn")));
            EXPECT_TRUE(lianfa->isSelected());
        }
        // sendProp takes the card off its parent, so this reference keeps it alive for the check
        // that follows.
        gx::RefPtr<GameUserInfoLayer> keep(card);
        card->sendProp(3);
        EXPECT_EQ(card->getParent(), nullptr); // closed in every case
        const auto out = sent();
        ASSERT_EQ(out.size(), row.sends ? 1u : 0u) << row.chair;
        if (row.sends) {
            EXPECT_EQ(ids(out), Names{"3/300"});
            // Byte 2 of request 3/300 holds the count and byte 4 the kind of prop, the 3 passed to
            // sendProp.
            EXPECT_EQ(out[0].data[2], row.tenAtOnce ? 10 : 1);
            EXPECT_EQ(out[0].data[4], 3);
        }
    }
}

} // namespace
} // namespace frametest
