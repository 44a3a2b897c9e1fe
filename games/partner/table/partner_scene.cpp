/*
 * Builds the partner table from a layout, clears it between rounds and passes the server's game
 * messages to their handlers. The constructor picks folder and layout by channel; InitUI then
 * loads the layout, ties the card rows to their panels, binds the buttons and ends in ResetGameUI,
 * so a new table and a cleared one start from the same state. LayTableAnew goes further: it stops
 * running effects and puts seats and rows back in place before that same reset. The small helpers
 * tolerate a widget the layout lacks, which lets one scene serve games with different layouts.
 */
#include "games/partner/table/partner_scene.h"

#include <cstdio>
#include <ctime>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/node_steps.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/plist.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"

namespace partner {

namespace {

using node_steps::Format;

// Only the last five digits of the channel count, so 300007 matches as well as 7. Settings that
// leave the region7 folder empty keep the common resources on every channel.
bool Region7(const TableSettings& s, int channel) { return s.region7.folder && channel % 100000 == 7; }

const ResourceSet& ResourcesOf(const TableSettings& s, int channel) {
    return Region7(s, channel) ? s.region7 : s.resources;
}

PokerMarks MarksOf(const std::string& folder) {
    return {folder + "/res/da.png", folder + "/res/xingxing.png"};
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// m_strResFolder therefore has to stay declared ahead of m_Marks, which is built from it. Folder,
// layout and first-game key come from the same resource set, because each asks ResourcesOf with
// the same channel.
PartnerTableScene::PartnerTableScene(const TableSettings& settings, PartnerRules& rules)
    : m_Settings(settings), m_GameLogic(rules),
      m_strResFolder(ResourcesOf(settings, Global().GetChannelID()).folder),
      m_strLayout(ResourcesOf(settings, Global().GetChannelID()).layout),
      m_strFirstKey(ResourcesOf(settings, Global().GetChannelID()).firstKey),
      m_nChannelID(Global().GetChannelID()), m_Marks(MarksOf(m_strResFolder)),
      m_HandCardContrl(settings.row, m_Marks),
      m_PlayedCardContrl(settings.seats, PartnerCardContrl(settings.row, m_Marks)),
      m_DrawCardContrl(settings.seats, PartnerCardContrl(settings.row, m_Marks)),
      m_LastTrickContrl(settings.seats, PartnerCardContrl(settings.row, m_Marks)),
      m_BottomCardContrl(settings.row, m_Marks), m_ScoreCardContrl(settings.row, m_Marks),
      m_EndBottomContrl(settings.row, m_Marks), m_ViewBottomContrl(settings.row, m_Marks) {
    m_nFirstGame = gx::Settings::instance().getIntegerForKey(m_strFirstKey, 0);
    if (m_Settings.plist) {
        const std::string file = m_strResFolder + "/plist/" + m_Settings.plist;
        // One read of the file for all its texts.
        const gx::ValueMap texts = gx::getValueMapFromFile(file);
        // The keys are the numbers written as text, "0", "1" and so on. A missing key still adds
        // an empty string, so the index in m_strPlistText stays equal to the key: with 0 and 2
        // present and 1 missing, text 2 is still found at index 2.
        for (int i = 0; i < m_Settings.plistTexts; ++i) {
            const auto it = texts.find(std::to_string(i));
            m_strPlistText.push_back(it == texts.end() ? std::string() : it->second.asString());
        }
    }
    m_bAllowLookon = false;
    m_fDealSeconds = 15.f;
    m_bEndClockSeconds = 15;
}

PartnerTableScene::~PartnerTableScene() = default;

// ---------------------------------------------------------------------------------------------------
// Helpers

gx::Node* PartnerTableScene::Seek(const char* name) const { return m_Widgets.Find(name); }

gx::Node* PartnerTableScene::Seek(gx::Node* root, const char* name) const {
    return m_Widgets.Find(root, name);
}

void PartnerTableScene::BindCommand(const char* name, int command) {
    // Bound from the node itself, which the binding's own search meets first.
    if (gx::Node* node = Seek(name)) SetCMDToButtonByName(name, command, node);
}

// Takes a view number, not a chair. Both limits are needed: seats is what this game uses,
// kMaxSeats is the size of the m_pSeats array. The result is also null when the layout had no such
// seat, so callers test it.
gx::Node* PartnerTableScene::Seat(int view) const {
    if (view < 0 || view >= m_Settings.seats || view >= kMaxSeats) return nullptr;
    return m_pSeats[static_cast<size_t>(view)];
}

gx::Node* PartnerTableScene::SeatPart(int view, const char* name) const { return Seek(Seat(view), name); }

// Null is accepted because callers pass search results straight in, and a layout need not hold
// every widget named in this scene.
void PartnerTableScene::Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A null node or one of another type fails both casts and is left alone, so callers need not know
// whether a label is plain text or a digit atlas.
void PartnerTableScene::SetText(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setString(text);
}

void PartnerTableScene::LoadImage(gx::Node* node, const std::string& path) {
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(node)) image->loadTexture(path);
}

gx::ui::Layout* PartnerTableScene::PanelOf(const char* name) const {
    return dynamic_cast<gx::ui::Layout*>(Seek(name));
}

bool PartnerTableScene::IsFriendRoom() const {
    return (Global().m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND) != 0;
}

bool PartnerTableScene::IsPangGuan() const { return m_pGameFrameUI && m_pGameFrameUI->IsLookonUser(); }

uint16_t PartnerTableScene::MyChair() const {
    const tagUserInfo* me = Global().GetMyUserInfo();
    return me ? me->wChairID : kNoChair;
}

// The chair is the server's seat number, the view its place on this screen. The range is checked
// on the way in and again on the result, so the caller gets either a number below seats, usable as
// an index into the rows, or kNoChair. With four seats, chair 4 is turned away before the
// conversion is asked.
uint16_t PartnerTableScene::ViewOf(uint16_t chair) const {
    if (chair >= m_Settings.seats) return kNoChair;
    const uint16_t view = Global().SwitchToViewChairID(chair);
    return view < m_Settings.seats ? view : kNoChair;
}

// The way back from view to chair, with the same two range checks as ViewOf.
uint16_t PartnerTableScene::ChairOf(uint16_t view) const {
    if (view >= m_Settings.seats) return kNoChair;
    const uint16_t chair = Global().SwichToRealChairID(view);
    return chair < m_Settings.seats ? chair : kNoChair;
}

std::string PartnerTableScene::Path(const char* below) const { return m_strResFolder + below; }

// ---------------------------------------------------------------------------------------------------
// Building the table

bool PartnerTableScene::InitUI() {
    setKeyboardEnabled(true);
    m_bHandCount = 0;
    m_bSurrender = false;
    m_lCellScore = 1;
    m_bCurrentChair = kNoChairByte;
    m_bBankerChair = kNoChairByte;
    m_bPartnerChair = kNoChairByte;
    m_pClockTimer = nullptr;
    m_pMasterCardSprite = nullptr;
    m_bDealStep = 0;
    m_bGameStatus = 0;

    m_pRoot = gx::CSLoader::createNode(m_strLayout);
    if (!m_pRoot) return false;
    addChild(m_pRoot);
    // Seek and PanelOf search m_Widgets, so it has to receive the root ahead of every lookup
    // below.
    m_Widgets.Take(m_pRoot);
    const int seats = m_Settings.seats;
    // Looked up for every seat flag, name and clock a record touches.
    for (int v = 0; v < seats && v < kMaxSeats; ++v)
        m_pSeats[static_cast<size_t>(v)] = Seek(Seek("Panel_User"), Format("User_%d", v).c_str());

    // The background panel.
    gx::Node* bk = Seek("Panel_bk");
    // Hides the whole box around the room number, not just the number itself.
    if (gx::Node* room = Seek(bk, "roomnumber")) Show(room->getParent(), false);
    if (m_pGameFrameUI) m_pGameFrameUI->CreateCommUI(m_pRoot, 100, Seek("Image_bg"));
    if (auto* ban = dynamic_cast<gx::ui::Widget*>(Seek(bk, "Image_BanBk"))) {
        ban->setVisible(false);
        ban->setTouchEnabled(true);
        ban->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
            if (type == gx::ui::TouchEventType::ENDED) OnTouchShowTableScore();
        });
    }
    Show(Seek(bk, "Button_LastCard"), false);
    if (gx::Node* find = Seek(bk, "Image_Find_Zhu")) {
        Show(find, false);
        Show(find->getParent(), false);
    }
    for (int i = 0; i < 3; ++i) {
        Show(Seek(bk, Format("Image_Z_DodeDa_%d", i).c_str()), false);
        Show(Seek(bk, Format("Image_X_DodeDa_%d", i).c_str()), false);
    }
    for (const char* name : {"Image_Z_Da", "Image_X_Da", "Image_Find_Ban", "Image_Du_Da", "Image_FindType",
                             "Btn_Game_End", "Text_OutCardTime", "Text_OutCardTitle"})
        Show(Seek(bk, name), false);
    for (const char* name : {"Text_ShuaiPai", "Text_Zhuang_Name", "Text_Dog_Name", "Text_Qiao_Zhu_Count",
                             "Text_Xian_Score", "Text_JuShu"})
        SetText(Seek(bk, name), "");
    Show(Seek(bk, "Text_Zhuang_Name"), false);

    // The seats.
    for (int v = 0; v < seats; ++v) {
        gx::Node* seat = Seat(v);
        if (auto* head = dynamic_cast<gx::ui::Widget*>(seat)) {
            head->setTag(v);
            head->setVisible(true);
            head->setTouchEnabled(true);
            // v is captured by value, so each head reports its own view after the loop has ended.
            // The listener acts on ENDED alone, which leaves out the press, moves and cancelled
            // touches.
            head->addTouchEventListener([this, v](gx::Ref*, gx::ui::TouchEventType type) {
                if (type == gx::ui::TouchEventType::ENDED) onButtonFace(v);
            });
        }
        SetText(Seek(seat, "User_Name"), "");
        SetText(Seek(seat, "Text_Coin"), "");
        Show(Seek(seat, "Image_AddFriend"), false);
        for (const char* name : {"UserReady", "UserFlag_zhuang", "UserFlag", "Score_Num", "Image_Zhu"})
            Show(Seek(seat, name), false);
        if (auto* score = dynamic_cast<gx::ui::Widget*>(Seek(seat, "Button_Score"))) {
            score->setVisible(false);
            score->setTag(v);
            score->setTouchEnabled(true);
            score->addTouchEventListener([this, v](gx::Ref*, gx::ui::TouchEventType type) {
                if (type == gx::ui::TouchEventType::ENDED) onButtonUserScore(v);
            });
        }
        // View 0 is left out, so its trustee panel keeps the state the layout gave it.
        if (v > 0) Show(Seek(seat, "Panel_trustee"), false);
    }
    Show(SeatPart(0, "Button_BaseCard"), false);

    // The card rows.
    for (int v = 0; v < seats; ++v) {
        auto* played = PanelOf(Format("MeOutCard_%d", v).c_str());
        m_PlayedCardContrl[static_cast<size_t>(v)].SetCardContrlUI(played);
        m_PlayedCardContrl[static_cast<size_t>(v)].SetCardDate(nullptr, 0);
        Show(played, false);
        // The drawn row and the played row of a view lie on the same panel. Hiding or moving that
        // panel therefore affects both, and this is why only the played row's position is
        // remembered further down.
        if (m_Settings.hasDrawRows) m_DrawCardContrl[static_cast<size_t>(v)].SetCardContrlUI(played);
    }
    m_HandCardContrl.SetCardContrlUI(PanelOf("Hand_Card"));
    Show(Seek("Panel_CardInfo"), false);

    // Controls.
    for (const char* name :
         {"SelectBanker", "Panel_ChooseColor", "Ready_button", "OutCard_button", "Panel_QiaoPai", "Node_Qiao",
          "Btn_Qiao0", "Btn_Qiao1", "Panel_FindUser", "Panel_Choose"})
        Show(Seek(name), false);
    for (int i = 0; i < 5; ++i)
        Show(Seek(Format("Sprite_Qiao%d", i).c_str()), false);
    for (int i = 9; i <= 14; ++i)
        Show(Seek(Seek(Format("Image_%d", i).c_str()), "Image_light"), false);
    for (int i = 0; i <= 10; ++i)
        Show(Seek(Seek(Format("FindButton_%d", i).c_str()), "Image_select"), false);

    Show(Seek("Panel_KouDiCard"), false);
    m_BottomCardContrl.SetCardContrlUI(PanelOf("BaseCardInfo"));
    Show(Seek("Button_TouXiang"), false);
    Show(Seek("Button_Di"), false);
    for (const char* name :
         {"Image_MsgBk", "Image_Msg1", "Image_Msg2", "Image_Msg3", "Image_ShiBai", "FirstUserText"})
        Show(Seek(name), false);

    Show(Seek("ExitPanel"), false);
    Show(Seek("Panel_UserScore"), false);
    m_ScoreCardContrl.SetCardContrlUI(PanelOf("UserScoreCard"));
    Show(Seek("Panel_LastCard"), false);
    for (int v = 0; v < seats; ++v) {
        m_LastTrickContrl[static_cast<size_t>(v)].SetCardContrlUI(
            PanelOf(Format("LastOutCard%d", v).c_str()));
        m_LastTrickContrl[static_cast<size_t>(v)].SetCardDate(nullptr, 0);
    }
    // The bottom viewer is the "Panel_BaseCard" on the table itself; the result panel has one of its own.
    gx::Node* endInfo = Seek("GameEndInfo");
    gx::Node* viewBottom = m_pRoot->getChildByName("Panel_BaseCard");
    Show(viewBottom, false);
    m_ViewBottomContrl.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(viewBottom, "Panel_Card")));
    InitGameWidgets();

    Show(endInfo, false);
    m_EndBottomContrl.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(endInfo, "Panel_BaseCard")));
    for (const char* name : {"BaseScoreBei", "BaseScore", "Image_Score"})
        Show(Seek(endInfo, name), false);
    if (gx::Node* end = Seek("GameEndScore")) {
        end->setVisible(false);
        // One above the 100 that GameAutoOutCard gets below, so the final score is drawn over that
        // cover where the two are siblings.
        end->setLocalZOrder(101);
        Show(Seek(end, "Image_Flag"), false);
        Show(Seek(end, "Text_JiFen_Title"), false);
        SetText(Seek(end, "Text_ShuaiPai"), "");
    }
    Show(Seek("Panel_TableScore"), false);

    // Commands.
    const struct {
        const char* name;
        int command;
    } kCommon[] = {{"Ready_button", CMD_READY},
                   {"OutCard_button", CMD_OUT_CARD},
                   {"Button_Di", CMD_KOU_DI},
                   {"Button_TouXiang", CMD_SURRENDER},
                   {"BtnOK", CMD_EXIT_OK},
                   {"BtnNo", CMD_EXIT_NO},
                   {"Button_LastCard", CMD_LAST_CARD},
                   {"Button_BaseCard", CMD_BASE_CARD},
                   {"Button_EndOk", CMD_CONTINUE},
                   {"Button_End", CMD_END},
                   {"Button_ChangeTable", CMD_CHANGE_TABLE}};
    for (const auto& b : kCommon)
        BindCommand(b.name, b.command);
    BindGameCommands();

    if (auto* hand = dynamic_cast<gx::ui::Widget*>(Seek("Hand_Card"))) {
        // The hand panel swallows what lands on it, so the table hears its touches there, one finger at a
        // time, before the panel claims them: the panel's own listener is put back after the table's.
        hand->setTouchEnabled(false);
        ForwardTouches(hand);
        hand->setTouchEnabled(true);
        hand->setSwallowTouches(true);
    }
    if (auto* cover = dynamic_cast<gx::ui::Widget*>(Seek("GameAutoOutCard"))) {
        cover->setLocalZOrder(100);
        cover->setVisible(false);
        cover->setTouchEnabled(true);
        cover->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
            if (type == gx::ui::TouchEventType::ENDED) OnTouchCancelTuoGuan();
        });
    }

    // The layout's own positions are noted before play can move anything; LayTableAnew puts seats
    // and rows back to them. A missing seat or panel leaves a zero vector at its index, which is
    // not used as long as the node is missing.
    m_SeatHome.assign(static_cast<size_t>(m_Settings.seats), gx::Vec2());
    m_PlayedHome.assign(static_cast<size_t>(m_Settings.seats), gx::Vec2());
    for (int v = 0; v < m_Settings.seats; ++v) {
        if (gx::Node* seat = Seat(v)) m_SeatHome[static_cast<size_t>(v)] = seat->getPosition();
        if (gx::Node* row = m_PlayedCardContrl[static_cast<size_t>(v)].GetPanel())
            m_PlayedHome[static_cast<size_t>(v)] = row->getPosition();
    }
    ResetGameUI();
    UpdateUserUI();
    Global().PlayBGMusic(Path("/sound/Background.mp3").c_str(), true);
    return true;
}

// Brings the round's state back to its start without touching running effects or node positions,
// which LayTableAnew sees to. It runs at the end of InitUI too, so whatever is cleared here must
// already be set up or bear being absent.
void PartnerTableScene::ResetGameUI() {
    CancelEndSteps();
    m_GameLogic.InitData();
    m_bSurrender = false;
    m_lCellScore = 1;
    const int seats = m_Settings.seats;
    for (int v = 0; v < seats; ++v) {
        Show(SeatPart(v, "Image_Zhu"), false);
        Show(SeatPart(v, "UserFlag_zhuang"), false);
        Show(SeatPart(v, "UserFlag"), false);
        m_PlayedCardContrl[static_cast<size_t>(v)].SetCardDate(nullptr, 0);
        Show(m_PlayedCardContrl[static_cast<size_t>(v)].GetPanel(), false);
        if (m_Settings.hasDrawRows) m_DrawCardContrl[static_cast<size_t>(v)].SetCardDate(nullptr, 0);
    }
    m_bTrickCards = {};
    m_bTrickCount = {};
    m_bLastTrickCards = {};
    m_bLastTrickCount = {};
    m_bScoreCards = {};
    m_bScoreCount = {};
    // Emptying the row and zeroing m_bHandCount belong together, since the count is kept apart
    // from the row's own cards.
    m_HandCardContrl.SetCardDate(nullptr, 0);
    m_HandCardContrl.SetKouDiMode(false);
    m_bHandCount = 0;
    // kNoChairByte stands for "none yet" here, and for the master card and the partner pick below
    // as well. Zero would not do for the chairs, because 0 is a real chair.
    m_bPartnerChair = kNoChairByte;
    m_bCurrentChair = kNoChairByte;
    m_bBankerChair = kNoChairByte;
    m_bMasterCard = kNoChairByte;
    Show(SeatPart(0, "Button_BaseCard"), false);
    Show(Seek("Button_LastCard"), false);
    CloseAllClock();
    if (m_pMasterCardSprite) m_pMasterCardSprite->removeFromParent();
    // Removing the sprite from its parent may free it, so the pointer is cleared at once;
    // otherwise the next reset would call into a dead node.
    m_pMasterCardSprite = nullptr;
    m_bDealStep = 0;
    if (m_Settings.hasSideDigits)
        for (int i = 0; i < 3; ++i) {
            SetText(Seek(Format("AtlasLabel_Z_Score_%d", i).c_str()), "0");
            SetText(Seek(Format("AtlasLabel_X_Score_%d", i).c_str()), "0");
        }
    if (gx::Node* find = Seek("Image_Find_Zhu")) {
        Show(find, false);
        Show(find->getParent(), false);
    }
    for (int i = 0; i < 3; ++i) {
        Show(Seek(Format("Image_Z_DodeDa_%d", i).c_str()), false);
        Show(Seek(Format("Image_X_DodeDa_%d", i).c_str()), false);
    }
    for (const char* name :
         {"Image_Z_Da", "Image_X_Da", "Image_Find_Ban", "Image_Du_Da", "Panel_ChooseColor"})
        Show(Seek(name), false);
    // The round's phase controls: what a round showed for its call, bury, partner call and turns is not
    // the next one's (a trump panel left up would send a call in trick play).
    for (const char* name : {m_Settings.trumpPanel, "SelectBanker", "OutCard_button", "Panel_FindUser",
                             "Panel_Choose", "Panel_KouDiCard", "Button_Di", "Button_TouXiang", "Image_MsgBk",
                             "Image_Msg1", "Image_Msg2", "Image_Msg3", "Image_ShiBai", "FirstUserText"})
        Show(Seek(name), false);
    // The colour buttons a deal closes until their cards come open again as the table was built.
    for (uint8_t c = 0; c < m_Settings.colourButtonCount; ++c)
        node_steps::SetEnabled(ColourButton(c), true);
    m_wLastWinnerView = kNoChair;
    Show(Seek("Image_BanBk"), false);
    m_bChooseColorMode = false;
    m_bFindSelect = kNoChairByte;
    m_lEndCardScore = {};
    m_lEndOutError = {};
    m_lEndSidePoints = {};
    m_lEndScore = {};
    m_lEndThrowPenalty = {};
    m_nScoreLevel = 0;
    m_nMarkTotal = 0;
    m_bPlayAlone = false;
    m_bBackCards = {};
    // The game's own parts are reset last, when the shared state is already back at its start
    // values.
    ResetGameParts();
}

// For laying the table again in the middle of play. Everything that moves is stopped first, then
// positions and marks are restored, and ResetGameUI clears the round at the end. Restoring before
// stopping would let a running move carry a seat or row away again.
void PartnerTableScene::LayTableAnew() {
    // The clock first: its ring may be the scene's own child, which the effects below would take away.
    CloseAllClock();
    m_bClockRunning = false;
    // Effects in flight on the table take themselves away at their end; stopped, they would stay.
    std::vector<gx::Node*> effects;
    // The nodes are gathered first and removed in a second loop, because removing a child changes
    // the list being walked. The root is spared even when it has an action of its own, and so are
    // children that have nothing running.
    for (gx::Node* child : getChildren())
        if (child != m_pRoot && child->getNumberOfRunningActions() > 0) effects.push_back(child);
    for (gx::Node* effect : effects)
        effect->removeFromParent();
    stopAllActions();
    unscheduleAllCallbacks();
    // The two calls above cover only the scene node itself; cleanup also reaches the actions and
    // schedules of all the widgets below the root.
    if (m_pRoot) m_pRoot->cleanup();
    for (int v = 0; v < m_Settings.seats; ++v) {
        const size_t i = static_cast<size_t>(v);
        // Both home lists are empty until InitUI has filled them, so the size check keeps an early
        // call from reading past their end.
        if (gx::Node* seat = Seat(v); seat && i < m_SeatHome.size()) seat->setPosition(m_SeatHome[i]);
        if (gx::Node* row = m_PlayedCardContrl[i].GetPanel(); row && i < m_PlayedHome.size())
            row->setPosition(m_PlayedHome[i]);
        // The seats' marks a snapshot does not carry: its points and a trustee of before.
        for (const char* name : {"Score_Num", "Button_Score", "Panel_trustee"})
            Show(SeatPart(v, name), false);
    }
    Show(Seek("GameAutoOutCard"), false);
    for (const char* name : {"Panel_CardInfo", "Panel_LastCard", "Panel_UserScore"})
        Show(Seek(name), false);
    // Asked of the root's direct children, as in InitUI, because a search by name through the
    // whole tree could meet the result panel's Panel_BaseCard instead.
    Show(m_pRoot ? m_pRoot->getChildByName("Panel_BaseCard") : nullptr, false);
    ClearEndInfo();
    ResetGameUI();
}

void PartnerTableScene::BindGameCommands() {
    const char* const colours[] = {"FangKuai", "MeiHua", "HongTao", "HeiTao"};
    // The order of the names fixes the command numbers: FangKuai sends CMD_COLOR_FIRST, HongTao
    // CMD_COLOR_FIRST + 2 and HeiTao CMD_COLOR_FIRST + 3. Reordering the list would make the
    // buttons call other colours.
    for (int i = 0; i < 4; ++i)
        BindCommand(colours[i], CMD_COLOR_FIRST + i);
}

void PartnerTableScene::ClearGame() {
    // Not only the scene's own schedules: the deal, the points flying, the seat swap, the card flips and
    // the dog's entrance are action sequences on the scene and its nodes, and none may play or send any
    // more once the frame has cleared the game.
    cleanup();
    // Cleanup stops the schedules but does not change this flag, so it is lowered by hand to
    // match.
    m_bClockRunning = false;
}

// The music started at the end of InitUI is stopped here, before the base class takes the scene
// down.
void PartnerTableScene::onExit() {
    Global().StopBGMusic();
    BaseLayer::onExit();
}

// ---------------------------------------------------------------------------------------------------
// Message routing

bool PartnerTableScene::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    if (main != msg::kMainGame) return true;
    switch (sub) {
    case msg::SUB_S_TRUSTEE:
        return OnSubChangeTrustee(data, size);
    case msg::SUB_S_STAND_UP:
        return OnSubUserStandUp(data, size);
    case msg::SUB_S_GAME_END:
        return OnSubGameEnd(data, size);
    case msg::SUB_S_GET_SCORE:
        return OnSubGetScore(data, size);
    case msg::SUB_S_FIND_INFOR:
        return OnSubFindInfor(data, size);
    case msg::SUB_S_OUT_CARD:
        return OnSubOutCard(data, size);
    case msg::SUB_S_GAME_START:
        return OnSubGameStart(data, size);
    case msg::SUB_S_SELECT_MAIN:
        return OnSubSelectMainCard(data, size);
    case msg::SUB_S_SEND_BACK:
        return OnSubSendBackCard(data, size);
    default:
        return OnGameMessage(sub, data, size);
    }
}

} // namespace partner
