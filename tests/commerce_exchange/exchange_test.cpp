// The prize exchange: prizes and tabs, the order form and its affordability check, orders and records.
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "core/services/http_request.h"
#include "core/util/text_format.h"
#include "engine/files_log.h"
#include "engine/widgets/edit_box.h"
#include "lobby/exchange_scene.h"
#include "lobby/plaza_layers.h"
#include "lobby/shop_register.h"
#include "tests/support/commerce_fixture.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"

namespace {

// Prizes: 3 and 4 in category 1 for tickets, 5 in category 2 for two of prop 40, 6 hidden in category
// 3, 7 in category 150 (no tab) for 50 tickets, 9 for prop 41 which the prop table does not know.
const char* kPrizes = R"({"ErrorCode":0,"ExchangeConfig":[
  {"ID":3,"PropID":0,"family":1,"ExTp":1,"Name":"Cup","Price":10,"LeftNum":4,"bShow":1,"Describe":"A cup","ImgPath":"ex/3.png"},
  {"ID":4,"PropID":0,"family":1,"ExTp":2,"Name":"Pen","Price":20,"LeftNum":8,"bShow":1,"ImgPath":"ex/4.png"},
  {"ID":5,"PropID":40,"family":2,"ExTp":3,"Name":"Phone","Price":2,"LeftNum":1,"bShow":1,"ImgPath":"ex/5.png"},
  {"ID":6,"PropID":0,"family":3,"ExTp":3,"Name":"Hidden","Price":1,"LeftNum":1,"bShow":0},
  {"ID":7,"PropID":0,"family":150,"ExTp":3,"Name":"Watch","Price":50,"LeftNum":2,"bShow":1},
  {"ID":9,"PropID":41,"family":2,"ExTp":2,"Name":"Odd","Price":1,"LeftNum":1,"bShow":1}
]})";

// The tests play the server: open() puts the screen in the scene, deliver() hands it a reply by
// number (31 for prizes, 10 for an order, 11 for records), and the helpers read back what the
// widgets show. Prizes, props, tickets and score sit in state() and outlast a layer, which the tab
// test relies on and which is why SetUp and TearDown both clear the maps.
class ExchangeTest : public commercetest::CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        state()->m_ExchangeMap.clear();
        state()->m_UserPropMap.clear();
        state()->m_BasePropMap.clear();
        // Prop 40 is the only entry in the prop table. Prize 9 costs prop 41, so it exercises the
        // path where no name or unit can be found.
        tagBasePropItem key{};
        key.ID = 40;
        std::strcpy(key.Name, "Key");
        std::strcpy(key.SImgPath, "prop/40s.png");
        state()->m_BasePropMap[40] = key;
        // Known starting amounts: the refused order test compares against exactly 100 tickets and
        // 1000 score to show that nothing moved.
        state()->m_UserData.dwTickets = 100;
        state()->m_UserData.lScore = 1000;
    }
    void TearDown() override {
        state()->m_ExchangeMap.clear();
        state()->m_UserPropMap.clear();
        state()->m_BasePropMap.clear();
        CommerceTest::TearDown();
    }
    // A preset of 0 opens no order form; another value names the prize whose form should open once
    // the prizes are in.
    ExchengeScene* open(int preset = 0) {
        ExchengeScene* layer = ExchengeScene::Create(preset);
        EXPECT_NE(layer, nullptr);
        if (layer) scene()->addChild(layer);
        return layer;
    }
    // The tags of the buy buttons shown in the grid, row by row.
    static std::vector<int> shownPrizes(ExchengeScene* layer) {
        std::vector<int> out;
        for (gx::ui::Widget* row : layer->grid()->getItems())
            for (int i = 0; i < ExchengeScene::kPerRow; ++i) {
                // A row has a fixed set of slots, and those without a prize are hidden. With five
                // prizes the second row shows one slot, so the other three must be skipped here.
                gx::Node* slot = TLSeekNodeByName(row, "SubItem" + std::to_string(i));
                if (slot && slot->isVisible()) out.push_back(TLSeekNodeByName(slot, "BtnBuy")->getTag());
            }
        return out;
    }
    // A tab's tag is the category it filters by, with 0 for the tab that shows every category.
    static std::vector<int> tabTags(ExchengeScene* layer) {
        std::vector<int> out;
        for (gx::ui::Widget* tab : layer->tabs()->getItems())
            out.push_back(tab->getTag());
        return out;
    }
    // Finds a button by its prize id in the tag and, unlike shownPrizes(), does not look at
    // whether the slot is visible. Returns null when no button carries the id.
    static gx::ui::Widget* buyButton(ExchengeScene* layer, int id) {
        for (gx::ui::Widget* row : layer->grid()->getItems())
            for (int i = 0; i < ExchengeScene::kPerRow; ++i) {
                gx::Node* button =
                    TLSeekNodeByName(TLSeekNodeByName(row, "SubItem" + std::to_string(i)), "BtnBuy");
                if (button && button->getTag() == id) return dynamic_cast<gx::ui::Widget*>(button);
            }
        return nullptr;
    }
    // Opens a prize's form as a tap on its buy button does.
    void orderForm(ExchengeScene* layer, int id) {
        gx::ui::Widget* button = buyButton(layer, id);
        // A failed ASSERT leaves only this helper, not the test that called it; the id is printed
        // to show which prize was missing.
        ASSERT_NE(button, nullptr) << id;
        layer->menuExchange(button, gx::ui::TouchEventType::ENDED);
    }
    // The form gives its verdict through the confirm button: it is hidden when the player cannot
    // pay.
    bool canOrder(ExchengeScene* layer) {
        return TLSeekNodeByName(layer->orderPanel(), "BtnYes")->isVisible();
    }
    // A hidden error label counts as an empty string, so comparing with "" checks that no error is
    // shown, whatever text the label still holds.
    std::string errorText(ExchengeScene* layer) {
        gx::Node* error = TLSeekNodeByName(layer->orderPanel(), "Text_error");
        return error->isVisible() ? static_cast<gx::ui::Text*>(error)->getString() : "";
    }
};

TEST_F(ExchangeTest, LayoutHoldsEveryNameTheScreenBinds) {
    std::vector<gxtest::NameLookup> names = {
        gxtest::seek("Text_Quan"),
        gxtest::seek("Button_Home"),
        gxtest::seek("ButtonRecord"),
        gxtest::seek("PanelExchangeList/LeftItemList/LeftSubItem/BtnCheck"),
        gxtest::seek("LeftSubItem/ImgUnsel"),
        gxtest::seek("LeftSubItem/ImgSel"),
        gxtest::seek("PanelExchangeList/ExchengeList/SubPanel"),
        gxtest::seek("RecordPanel/RecordList/SubRecord"),
        gxtest::seek("OperatePanel/OrdeBg")};
    for (const char* name : {"Image_7_0", "ExchangeCateName", "ExchangeCateDescrible", "ItemIcon",
                             "Text_jiangquan", "Text_leave", "BtnYes", "Text_error", "ExitOdre"})
        names.push_back(gxtest::seek(std::string("OperatePanel/") + name));
    // Each of the four slots of a row is checked for the same six names, since shownPrizes() and
    // buyButton() look slots up as SubItem0 to SubItem3.
    for (int i = 0; i < 4; ++i)
        for (const char* name : {"BtnBuy", "Count", "ItemTitle", "Text_num", "ItemIcon", "PriceIcon"})
            names.push_back(gxtest::seek("SubPanel/SubItem" + std::to_string(i) + "/" + name));
    for (const char* name :
         {"ExchangeNo", "ExchangeDate", "ExchangeDescribe", "OtherInfo", "ExchangeName", "RecordItemIcon"})
        names.push_back(gxtest::seek(std::string("SubRecord/") + name));
    EXPECT_TRUE(gxtest::layoutHasNames(ExchengeScene::kLayoutFile, names));
}

TEST_F(ExchangeTest, OpeningAsksForThePrizesAndShowsTheTickets) {
    ExchengeScene* layer = open();
    const auto sent = requestsTo("/api/GetExchangeConfig?");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].url.find("&userID=7001"), std::string::npos);
    // The 100 comes from SetUp through state(), so the tickets are shown before any reply arrives.
    EXPECT_EQ(in<gx::ui::Text>(layer, "Text_Quan")->getString(), "100");
    EXPECT_TRUE(layer->listPanel()->isVisible());
    EXPECT_FALSE(layer->orderPanel()->isVisible());
    EXPECT_FALSE(layer->recordPanel()->isVisible());
    // This limit matters to the order test, where a longer number is typed and has to be cut to
    // eleven digits.
    EXPECT_EQ(layer->phoneBox()->getMaxLength(), 11);
    EXPECT_EQ(layer->phoneBox()->getInputMode(), gx::ui::EditBox::InputMode::PHONE_NUMBER);
}

// Tabs are built on opening from the prizes already in state(), not when a reply arrives. The
// first visit starts with an empty map and keeps its single tab 0 even after the delivery; the
// second visit finds the prizes of the first.
TEST_F(ExchangeTest, TabsComeFromTheEarlierVisitAndFilterTheGrid) {
    ExchengeScene* first = open();
    deliver(31, kPrizes);
    // Shown prizes in ascending id; hidden 6 never listed; four to a row.
    EXPECT_EQ(shownPrizes(first), (std::vector<int>{3, 4, 5, 7, 9}));
    // Five shown prizes at four to a row: 3, 4, 5 and 7 fill the first row and 9 starts the
    // second.
    EXPECT_EQ(first->grid()->getItems().size(), 2u);
    EXPECT_EQ(tabTags(first), std::vector<int>{0});
    first->removeFromParent();

    ExchengeScene* second = open();
    // Category 3 holds only a hidden prize, 150 is beyond the tabs.
    EXPECT_EQ(tabTags(second), (std::vector<int>{0, 1, 2}));
    deliver(31, kPrizes);
    // Position 2 is also category 2 here, because the tags were just found to be 0, 1, 2 in order.
    gx::ui::Widget* tab2 = second->tabs()->getItems()[2];
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(tab2, "BtnCheck")));
    EXPECT_EQ(shownPrizes(second), (std::vector<int>{5, 9}));
    for (gx::ui::Widget* tab : second->tabs()->getItems()) {
        // Exactly one tab shows its selected image; the others must switch back to the unselected
        // one.
        EXPECT_EQ(TLSeekNodeByName(tab, "ImgSel")->isVisible(), tab == tab2);
        EXPECT_EQ(TLSeekNodeByName(tab, "ImgUnsel")->isVisible(), tab != tab2);
    }
    // The button that takes the tap is fully transparent, so ImgSel and ImgUnsel alone show the
    // state.
    EXPECT_EQ(TLSeekNodeByName(tab2, "BtnCheck")->getOpacity(), 0);
    // Category 0 lifts the filter. It is also the only tab that lists prize 7, whose category has
    // no tab of its own.
    second->ShowExchangeList(0);
    EXPECT_EQ(shownPrizes(second), (std::vector<int>{3, 4, 5, 7, 9}));
}

TEST_F(ExchangeTest, OrderFormChecksWhetherThePlayerCanPay) {
    const std::string system = state()->language("SystemError");
    const std::string tickets = state()->language("JQNotEnough");
    // The text is written out in full here so that the cases compare against a fixed result; the
    // last line of the test checks that the language entry filled with "Key" gives the same.
    const std::string props = "您的Key不足"; // "PropNotEnough" with the prop's name
    struct Case {
        const char* name;
        int prize;
        uint32_t tickets;
        int keys; // -1: the player has no entry for prop 40
        bool can;
        std::string error;
    };
    // Having exactly the price is enough: 50 tickets buy prize 7 and 49 do not. A missing prop
    // entry is told apart from having too few: no entry for prop 40 gives the system error, one
    // key of two gives the shortage text.
    const Case cases[] = {
        {"49 tickets for 50", 7, 49, -1, false, tickets},
        {"50 tickets for 50", 7, 50, -1, true, ""},
        {"no entry for the prop", 5, 100, -1, false, system},
        {"one key for two", 5, 100, 1, false, props},
        {"two keys for two", 5, 100, 2, true, ""},
        {"a prop the table does not know", 9, 100, -1, false, system},
    };
    ExchengeScene* layer = open();
    deliver(31, kPrizes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state()->m_UserData.dwTickets = c.tickets;
        // Emptying the map makes -1 mean a truly absent entry; a count left by an earlier case
        // would turn the system error into a different result.
        state()->m_UserPropMap.clear();
        if (c.keys >= 0) state()->m_UserPropMap[40] = tagUserPropInfo{40, c.keys};
        // The same form is filled again for each case, so this also checks that an earlier error
        // disappears: the 50 ticket case follows the refused 49 ticket case and must show no text.
        orderForm(layer, c.prize);
        EXPECT_TRUE(layer->orderPanel()->isVisible());
        // The panel's tag tells which prize the form is open for.
        EXPECT_EQ(layer->orderPanel()->getTag(), c.prize);
        EXPECT_EQ(canOrder(layer), c.can);
        EXPECT_EQ(errorText(layer), c.error);
    }
    EXPECT_EQ(props, formatText(state()->language("PropNotEnough"), "Key"));
}

// ExTp decides the address part: 1 hides the row (prize 3), 2 shows it with the box disabled
// (prize 4), 3 lets the player type (prize 5). The prizes are opened one after another on the same
// form, so each step also checks that the previous state is undone.
TEST_F(ExchangeTest, OrderFormShowsThePrizeAndItsAddressRow) {
    ExchengeScene* layer = open();
    deliver(31, kPrizes);
    gx::Node* form = layer->orderPanel();
    gx::Node* addressRow = TLSeekNodeByName(form, "Image_7_0");

    orderForm(layer, 3); // no address row
    EXPECT_FALSE(addressRow->isVisible());
    EXPECT_EQ(in<gx::ui::Text>(form, "ExchangeCateName")->getString(), "Cup");
    EXPECT_EQ(in<gx::ui::Text>(form, "ExchangeCateDescrible")->getString(), "A cup");
    // A price is the number followed directly by its unit. With PropID 0 the unit is the language
    // text NameModel; otherwise it is the prop's name, as in "2Key" further down.
    EXPECT_EQ(in<gx::ui::Text>(form, "Text_jiangquan")->getString(),
              "10" + std::string(state()->language("NameModel")));
    EXPECT_EQ(in<gx::ui::Text>(form, "Text_leave")->getString(), "4");

    // Typed while prize 3's form is open; opening prize 4 has to empty the box so that one order's
    // input does not end up in the next.
    layer->nameBox()->typeText("left over");
    orderForm(layer, 4); // address not needed
    EXPECT_TRUE(addressRow->isVisible());
    EXPECT_EQ(layer->nameBox()->getText(), "");
    EXPECT_FALSE(layer->addressBox()->isEnabled());
    EXPECT_EQ(layer->addressBox()->getPlaceHolder(), state()->language("ExchangeNoAddress"));

    orderForm(layer, 5); // address needed, price in props
    EXPECT_TRUE(layer->addressBox()->isEnabled());
    EXPECT_EQ(layer->addressBox()->getPlaceHolder(), state()->language("ExchangeAddress"));
    EXPECT_EQ(in<gx::ui::Text>(form, "Text_jiangquan")->getString(), "2Key");

    orderForm(layer, 9); // a prop the table does not know: no unit
    EXPECT_EQ(in<gx::ui::Text>(form, "Text_jiangquan")->getString(), "1");

    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(form, "ExitOdre")));
    EXPECT_FALSE(form->isVisible());
}

// The form cannot be filled before the prize list is there, so the preset waits for reply 31.
// Prize 7 also shows that a preset works for a category without a tab.
TEST_F(ExchangeTest, PresetItemOpensItsFormOnceThePrizesArrive) {
    ExchengeScene* layer = open(7);
    EXPECT_FALSE(layer->orderPanel()->isVisible());
    deliver(31, kPrizes);
    EXPECT_TRUE(layer->orderPanel()->isVisible());
    EXPECT_EQ(layer->orderPanel()->getTag(), 7);
    EXPECT_EQ(in<gx::ui::Text>(layer->orderPanel(), "ExchangeCateName")->getString(), "Watch");
    layer->removeFromParent();

    // Prize 8 is not in the delivered list, so the preset is dropped and no form opens.
    ExchengeScene* unknown = open(8);
    deliver(31, kPrizes);
    EXPECT_FALSE(unknown->orderPanel()->isVisible());
}

TEST_F(ExchangeTest, OrderSendsTheFormEncodedAndASuccessSetsScoreAndTickets) {
    ExchengeScene* layer = open();
    deliver(31, kPrizes);
    orderForm(layer, 7);
    std::mutex mutex;
    std::vector<std::string> lines;
    // The sink is set before anything is typed, so the captured lines cover both the input and the
    // sending of the order. The lock guards lines in case a log line comes from another thread.
    gx::setLogSink([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(line);
    });
    layer->nameBox()->typeText("a&b c");
    // Fourteen digits go into a box that holds eleven, so the trailing 999 must be missing from
    // the request.
    layer->phoneBox()->typeText("13800138000999");
    layer->addressBox()->typeText("No. 5 Road=1");
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(layer->orderPanel(), "BtnYes")));
    const auto sent = requestsTo("/api/QueryDoExchange?");
    ASSERT_EQ(sent.size(), 1u);
    // Input is percent-encoded, with a space as %20 and not as a plus sign. A raw & in the name or
    // = in the address would be read as part of the query's own structure.
    EXPECT_NE(sent[0].url.find("QueryDoExchange?userID=7001&sessionID=" + std::string(kDigest) +
                               "&exchangeid=7&mobile=13800138000&name=a%26b%20c&address=No.%205%20Road%3D1"),
              std::string::npos)
        << sent[0].url;
    // The sink refers to mutex and lines by reference, so it is replaced before they go out of
    // scope and before lines is read below without the lock.
    gx::setLogSink({});
    // Without any captured line the loop below would pass without checking anything.
    EXPECT_FALSE(lines.empty());
    // The form's personal data goes to the web API only, never into the log.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("13800138000"), std::string::npos) << line;
        EXPECT_EQ(line.find("Road"), std::string::npos) << line;
    }

    // Set, not added; the score keeps all 64 bits.
    deliver(10, R"({"ErrorCode":0,"SucessMsg":"Done","currScore":5000000000,"currJQ":50})");
    EXPECT_FALSE(layer->orderPanel()->isVisible());
    // The value is above what 32 bits can hold; cut to 32 bits it would read 705032704.
    EXPECT_EQ(state()->m_UserData.lScore, 5000000000LL);
    // The player started with 100, so adding the reply's 50 would give 150 instead.
    EXPECT_EQ(state()->m_UserData.dwTickets, 50u);
    EXPECT_EQ(in<gx::ui::Text>(layer, "Text_Quan")->getString(), "50");
    // A successful order posts message 3 once; the refused order test expects none.
    EXPECT_EQ(posted(3).size(), 1u);
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"Done"});

    // The score is signed, so a negative balance from the server must arrive as -20 and not wrap
    // to a huge number.
    deliver(10, R"({"ErrorCode":0,"currScore":-20,"currJQ":3})");
    EXPECT_EQ(state()->m_UserData.lScore, -20);
}

TEST_F(ExchangeTest, RefusedOrderShowsTheServersTextAndChangesNothing) {
    // The second reply has no ErrorCode at all: a missing code must count as a refusal, not as 0
    // and therefore success.
    for (const char* reply : {R"({"ErrorCode":4,"ErrorMsg":"Sold out","currScore":1,"currJQ":1})",
                              R"({"ErrorMsg":"Sold out","currScore":1,"currJQ":1})"}) {
        SCOPED_TRACE(reply);
        ExchengeScene* layer = open();
        deliver(31, kPrizes);
        orderForm(layer, 3);
        deliver(10, reply);
        // The form closes on a refusal as well, and the server's text appears in a box with a
        // single button.
        EXPECT_FALSE(layer->orderPanel()->isVisible());
        const auto shown = boxes(layer);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->text(), "Sold out");
        EXPECT_EQ(shown[0]->style(), DLG_STYLE_ONE_BUTTON);
        // Both replies carry currScore 1 and currJQ 1, so reading the amounts before checking the
        // code would show up here as 1 instead of 1000 and 100.
        EXPECT_EQ(state()->m_UserData.lScore, 1000);
        EXPECT_EQ(state()->m_UserData.dwTickets, 100u);
        EXPECT_TRUE(posted(3).empty());
        // Taking the layer out lets the second reply start with a single new screen.
        layer->removeFromParent();
    }
}

TEST_F(ExchangeTest, RecordsToggleWithTheListAndShowThePastExchanges) {
    ExchengeScene* layer = open();
    deliver(31, kPrizes);
    gx::Node* button = TLSeekNodeByName(layer, "ButtonRecord");
    ASSERT_TRUE(gxtest::tapNode(button));
    EXPECT_TRUE(layer->recordPanel()->isVisible());
    EXPECT_FALSE(layer->listPanel()->isVisible());
    // The button both switches the panels and asks for the records. The query is matched as sent,
    // with an & right after the question mark.
    ASSERT_EQ(requestsTo("/api/QueryUserExchangeRecord?&userID=7001&sessionID=").size(), 1u);

    deliver(11, R"({"Record":[{"RecordID":88,"strTime":"2024-01-02","OPerateDescribe":"Sent","OtherInfo":"x",
                    "ExchangeID":3},{"RecordID":89,"ExchangeID":77}]})");
    const auto& rows = layer->records()->getItems();
    // The second record lacks date, description and other info, yet it still gets its own row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(in<gx::ui::Text>(rows[0], "ExchangeNo")->getString(), "88");
    EXPECT_EQ(in<gx::ui::Text>(rows[0], "ExchangeDate")->getString(), "2024-01-02");
    EXPECT_EQ(in<gx::ui::Text>(rows[0], "ExchangeDescribe")->getString(), "Sent");
    EXPECT_EQ(in<gx::ui::Text>(rows[0], "OtherInfo")->getString(), "x");
    // A record carries only the prize's id; the name is looked up among the delivered prizes. Id 3
    // gives "Cup", while 77 is not listed and leaves the name empty.
    EXPECT_EQ(in<gx::ui::Text>(rows[0], "ExchangeName")->getString(), "Cup");
    EXPECT_EQ(in<gx::ui::Text>(rows[1], "ExchangeName")->getString(), "");

    // A reply without records leaves the list as it is.
    deliver(11, R"({"ErrorCode":0})");
    EXPECT_EQ(layer->records()->getItems().size(), 2u);

    ASSERT_TRUE(gxtest::tapNode(button));
    EXPECT_FALSE(layer->recordPanel()->isVisible());
    EXPECT_TRUE(layer->listPanel()->isVisible());
    // Still one request after two taps: going back to the list does not ask for the records again.
    EXPECT_EQ(requestsTo("/api/QueryUserExchangeRecord?").size(), 1u);
}

// The preset opens prize 3's form first, so the empty replies meet a screen with both a filled
// grid and an open form.
TEST_F(ExchangeTest, RepliesWithoutDataAndTheCloseButton) {
    ExchengeScene* layer = open(3);
    deliver(31, kPrizes);
    // An empty body is not treated as a refusal or an empty list: the five prizes stay, and the
    // form stays open, whereas a refused order closes it.
    for (int id : {31, 10, 11})
        deliver(id, "");
    EXPECT_EQ(shownPrizes(layer).size(), 5u);
    EXPECT_TRUE(layer->orderPanel()->isVisible());

    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(layer->orderPanel(), "ExitOdre")));
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(layer, "Button_Home")));
    ASSERT_EQ(posted(1).size(), 1u);
    // Leaving the screen posts message 1 with argument 0.
    EXPECT_EQ(posted(1)[0].argument, 0);

    // The registry is shared, so it is emptied before registering and again at the end. Only the
    // type of the layer made for kExchange is checked; it is not added to the scene.
    plaza_layers::clearLayerMakers();
    RegisterCommerceLayers();
    EXPECT_NE(dynamic_cast<ExchengeScene*>(plaza_layers::makeLayer(plaza_layers::kExchange, {7, 0})),
              nullptr);
    plaza_layers::clearLayerMakers();
}

} // namespace
