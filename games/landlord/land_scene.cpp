/*
 * Runs the landlord table on screen: it finds the layout's widgets, reacts to players entering,
 * leaving and getting ready, and sends the local player's choices to the server. Server data is
 * kept by chair, while widgets are kept by view, the place on the screen, so nearly all drawing
 * goes through SwitchViewChairID first. InitUI must run before the drawing methods, as it fills
 * the widget arrays they use. ResetGameDate clears the round's data and ResetGameUI its widgets.
 * The clock and the top bar run on keyed timers that are cancelled under the same keys.
 */
#include "games/landlord/land_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/sprite_frame_cache.h"
#include "engine/widgets/widget.h"
#include "frame/poker.h"

namespace {

constexpr const char* kLayoutFile = "Game/Arvelle/LandLayer.csb";
constexpr const char* kMusic = "Game/Arvelle/sound/back_music.mp3";
constexpr const char* kClockNormal = "Game/Arvelle/res/timer_normal.png";
constexpr const char* kClockWarn = "Game/Arvelle/res/timer_warn.png";
constexpr const char* kClockTick = "sound/mj/times.mp3";
constexpr const char* kClockKey = "land_clock";
constexpr const char* kTopBarKey = "land_topbar";
constexpr float kTopBarSeconds = 5.f;

// The pattern must take exactly one int. Text beyond 127 characters is cut off.
std::string Format(const char* pattern, int value) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

// The chair count is taken once, here, and decides later how chairs map to views and which of the
// two- or three-player widgets are used.
LandScene::LandScene() { m_wChairCount = Global().m_ServerConfig.wChairCount; }

LandScene::~LandScene() = default;

// ---------------------------------------------------------------------------------------------------
// Small helpers

gx::Node* LandScene::Seek(const char* name) const { return TLSeekNodeByName(m_pLayout, name); }

gx::Node* LandScene::Seek(gx::Node* root, const char* name) const { return TLSeekNodeByName(root, name); }

// Nodes come from lookups by name, so a null one is skipped and callers need not test for it.
void LandScene::Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Handles the two label classes the layout uses for text; a null node or one of another class is
// left alone.
void LandScene::SetText(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node)) {
        label->setString(text);
    } else if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node)) {
        atlas->setString(text);
    }
}

// setEnabled governs the input and setBright the look, so the two are changed together.
void LandScene::SetButtonEnabled(gx::Node* node, bool enabled) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) {
        widget->setEnabled(enabled);
        widget->setBright(enabled);
    }
}

// Without a frame nobody counts as a looker.
bool LandScene::IsLookon() { return m_pFrame && m_pFrame->IsLookonUser(); }

uint16_t LandScene::MyChair() {
    const tagUserInfo* me = Global().GetMyUserInfo();
    return me ? me->wChairID : kNoChair;
}

// The first test matters because MyChair also returns kNoChair when the local user is unknown; two
// unknown chairs would otherwise match.
bool LandScene::IsMyChair(uint16_t chair) { return chair != kNoChair && chair == MyChair(); }

const tagUserInfo* LandScene::TableUser(uint16_t chair) {
    if (chair == kNoChair) return nullptr;
    return Global().GetTableUser(chair);
}

// Voice folders exist for the two genders only; any non-zero byte is a man.
int LandScene::VoiceFolder(uint8_t cbGender) { return cbGender != 0 ? 1 : 0; }

// Gives the index into the per-view arrays. At three chairs the global view is used as it is; at
// two, view 0 stays 0 and any other becomes 3, so the opponent uses the widgets of view 3. A chair
// at or above the chair count, or a table of another size, gives kNoChair, which callers must test
// before indexing.
uint16_t LandScene::SwitchViewChairID(uint16_t wChairID) const {
    if (wChairID == kNoChair || wChairID >= m_wChairCount) return kNoChair;
    const uint16_t view = Global().SwitchToViewChairID(wChairID);
    if (view == kNoChair) return kNoChair;
    if (m_wChairCount == 3) return view;
    if (m_wChairCount == 2) return view == 0 ? 0 : 3;
    return kNoChair;
}

// ---------------------------------------------------------------------------------------------------
// Building the table

bool LandScene::InitUI() {
    setKeyboardEnabled(true);
    m_cbGameStatus = land::kStatusFree;
    m_pLayout = gx::CSLoader::createNode(kLayoutFile);
    // A missing layout ends the set-up before any widget lookup, listener or music.
    if (!m_pLayout) return false;
    addChild(m_pLayout);
    if (m_pFrame) m_pFrame->CreateCommUI(m_pLayout, 100, Seek(Seek("Panel_table"), "Image_bg"));

    for (const char* name : {"Image_dabuguo", "TaskPanel", "Panel_outcardBts", "PanelJPQ", "ResultPanel",
                             "DoubleModel", "LeftCardImgTips", "Image_Land", "Panel_Tuoguan"})
        Show(Seek(name), false);
    if (gx::Node* overlay = Seek("Panel_Tuoguan")) overlay->setLocalZOrder(101);
    if (gx::Node* result = Seek("ResultPanel")) result->setLocalZOrder(101);
    // The card counter works at three chairs only, in step with UpdateUnseenCounter.
    SetButtonEnabled(Seek("ButtonJPQ"), m_wChairCount == 3);

    for (int v = 0; v < kViews; ++v) {
        m_pUser[v] = Seek(Format("User%d", v).c_str());
        m_pUserOther[v] = Seek(Format("UserOther%d", v).c_str());
        Show(m_pUser[v], false);
        Show(m_pUserOther[v], false);
        for (const char* flag : {"bankerFlag", "trustee_user"})
            Show(Seek(m_pUser[v], flag), false);
        for (const char* flag : {"readyFlag", "passFlag", "CallLand", "CardCountBg"})
            Show(Seek(m_pUserOther[v], flag), false);

        if (auto* face = dynamic_cast<gx::ui::Widget*>(Seek(m_pUser[v], "face"))) {
            face->setTouchEnabled(true);
            // The view is captured by value because the listener runs long after the loop has
            // ended.
            face->addTouchEventListener([this, v](gx::Ref*, gx::ui::TouchEventType type) {
                if (type != gx::ui::TouchEventType::ENDED || !m_pFrame) return;
                // Undoes the two-chair mapping of SwitchViewChairID: view 3 goes back to 1 before
                // it is turned into a real chair.
                const uint16_t chair = m_wChairCount == 2 ? Global().SwichToRealChairID(v == 3 ? 1 : v)
                                                          : Global().SwichToRealChairID(v);
                if (chair != kNoChair) m_pFrame->ShowGameUserInfo(chair);
            });
        }
        if (auto* invite = dynamic_cast<gx::ui::Widget*>(Seek(m_pUser[v], "invite"))) {
            invite->setTag(v);
            invite->setTouchEnabled(true);
            invite->addTouchEventListener([this, v](gx::Ref*, gx::ui::TouchEventType type) {
                if (type != gx::ui::TouchEventType::ENDED || !m_pFrame) return;
                const tagUserInfo* me = Global().GetMyUserInfo();
                // The invitation names the local player's table, so nothing is sent while his own
                // record is unknown.
                if (!me) return;
                const uint16_t chair = m_wChairCount == 2 ? Global().SwichToRealChairID(v == 3 ? 1 : v)
                                                          : Global().SwichToRealChairID(v);
                m_pFrame->Invitation(me->wTableID, chair);
            });
        }
        // The cast gives null when the node is missing or is not a Layout, so a row can be without
        // a panel; code that uses m_pCardLayout has to allow for that.
        m_HandCard[v].SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(m_pUserOther[v], "HandCard")));
        m_OutCard[v].SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(m_pUserOther[v], "UserOutCard")));
    }
    m_BottomCard.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek("LandCard")));

    for (const char* name : {"Image_difen", "Image_Land"}) {
        if (auto* picture = dynamic_cast<gx::ui::Widget*>(Seek(name))) {
            picture->setTouchEnabled(true);
            picture->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
                // A tap swaps the two pictures at once and restarts the timer, so the next
                // automatic swap comes a full five seconds later. Outside the cycle taps do
                // nothing.
                if (type == gx::ui::TouchEventType::ENDED && m_bTopBarCycle) {
                    SwapTopBar();
                    StartTopBarCycleTimer();
                }
            });
        }
    }
    if (auto* overlay = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Tuoguan"))) {
        overlay->setTouchEnabled(true);
        overlay->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
            // The tap only asks the server to end the trustee mode; the overlay stays until
            // ShowTrustee or another update hides it.
            if (type == gx::ui::TouchEventType::ENDED && m_pFrame && !IsLookon())
                m_pFrame->SendData(land::kMainGame, land::SUB_C_CANCEL_TRUSTEE, nullptr, 0);
        });
    }

    // Links button names to the commands that onButtonCmd switches on. Two buttons share CMD_PASS:
    // one sits among the play buttons, the other is shown and hidden by itself.
    static const struct {
        const char* name;
        int command;
    } kBindings[] = {
        {"ButtonConuite", CMD_CONTINUE},
        {"BtnNoCallBank", CMD_NO_CALL},
        {"BtnPass", CMD_PASS},
        {"BtnBuYao", CMD_PASS},
        {"BtnTishi", CMD_HINT},
        {"BtnOutCard", CMD_OUT_CARD},
        {"ButtonChangeTable", CMD_CHANGE_TABLE},
        {"ButtonGoBack", CMD_GO_BACK},
        {"BtnCallBank1", CMD_CALL_1},
        {"BtnCallBank2", CMD_CALL_2},
        {"BtnCallBank3", CMD_CALL_3},
        {"ButtonJPQ", CMD_CARD_COUNTER},
        {"BtnHLCallBank", CMD_CALL_LAND},
        {"BtnHLNoCallBank", CMD_NO_CALL_LAND},
        {"BtnHLQiangDZ", CMD_SNAG},
        {"BtnHLNoQiangDZ", CMD_NO_SNAG},
    };
    for (const auto& b : kBindings)
        SetCMDToButtonByName(b.name, b.command, m_pLayout);

    // View 0 is the local player's hand, the one row whose touches are forwarded.
    m_pHandPanel = m_HandCard[0].m_pCardLayout;
    if (m_pHandPanel) {
        m_pHandPanel->setSwallowTouches(true);
        ForwardTouches(m_pHandPanel);
    }

    // The resets write to the widgets, so they come after all the lookups above.
    ResetGameDate();
    ResetGameUI();
    gx::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ani/effect_anim.plist");
    Global().PlayBGMusic(kMusic, true);
    return true;
}

void LandScene::onExit() {
    Global().StopBGMusic();
    BaseLayer::onExit();
}

// Drops all timers, those of the clock and the top bar included, and forgets the ring, so a later
// KillGameClock does not touch it.
void LandScene::ClearGame() {
    unscheduleAllCallbacks();
    m_bTopBarCycle = false;
    m_pClockRing = nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Resets

void LandScene::ResetGameDate() {
    // Clears what belongs to one round. The chair count, the configuration and m_cbGameStatus are
    // not touched and live on into the next round.
    m_wBankerUser = kNoChair;
    m_wCurrentUser = kNoChair;
    m_cbSnagCount = 0;
    ClearHint();
    m_cbTurnCardCount = 0;
    std::memset(m_cbTurnCardData, 0, sizeof m_cbTurnCardData);
    m_cbHandCardCount = 0;
    std::memset(m_cbHandCardData, 0, sizeof m_cbHandCardData);
    std::memset(m_cbCardCount, 0, sizeof m_cbCardCount);
    // The old bottom card bytes stay in m_cbBankerCard; this flag tells whether they count.
    m_bBankerCardKnown = false;
    ResetUnseen();
    std::fill(std::begin(m_bWarned), std::end(m_bWarned), false);
}

// Clears the round's marks, rows and buttons in all views. A null pointer with count 0 empties a
// card row. The ready flags are not touched, so players who are already ready keep theirs.
void LandScene::ResetGameUI() {
    for (int v = 0; v < kViews; ++v) {
        Show(Seek(m_pUser[v], "trustee_user"), false);
        Show(Seek(m_pUser[v], "bankerFlag"), false);
        Show(Seek(m_pUserOther[v], "passFlag"), false);
        Show(Seek(m_pUserOther[v], "CallLand"), false);
        m_HandCard[v].SetCardDate(nullptr, 0, 0, 0);
        m_OutCard[v].m_bLandFlag = false;
        m_OutCard[v].SetCardDate(nullptr, 0, 0, 0);
    }
    Show(Seek("ResultPanel"), false);
    m_BottomCard.SetCardDate(nullptr, 0, 0, 0);
    Show(Seek("BtnReady"), false);
    Show(Seek("Panel_JDCallBanks"), false);
    for (const char* name : {"BtnCallBank1", "BtnCallBank2", "BtnCallBank3"})
        SetButtonEnabled(Seek(name), true);
    for (const char* name :
         {"Panel_outcardBts", "BtnBuYao", "BtnHLCallBank", "BtnHLQiangDZ", "Image_dabuguo"})
        Show(Seek(name), false);
    SetText(Seek("BeiShu"), "1");
    Show(Seek("DoubleModel"), false);
    Show(Seek("LeftCardImgTips"), false);
    // The two-chair opponent's count goes with the row of backs it stands beside.
    Show(OpponentCountLabel(false), false);
    UpdateCardCounts();
}

// Slots 0 to 12 stand for logic values 3 to 15 with four cards each, slots 13 and 14 for the
// single cards 16 and 17: 13 * 4 + 2 = 54, the whole deck.
void LandScene::ResetUnseen() {
    for (int i = 0; i < land::kCounterSlots; ++i)
        m_cbRemainCount[i] = i < 13 ? 4 : 1;
    UpdateUnseenCounter();
}

// Takes seen cards off the counter, for example logic value 15 off slot 12. Only the numbers
// change here; UpdateUnseenCounter has to be called to show them.
void LandScene::SubtractUnseen(const uint8_t* cards, uint8_t count) {
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t logic = m_GameLogic.GetCardLogicValue(cards[i]);
        // Keeps the index below within 0 to 14.
        if (logic < 3 || logic > 17) continue;
        uint8_t& slot = m_cbRemainCount[logic - 3];
        // A card the server shows twice must not wrap the counter round to 255.
        if (slot > 0) --slot;
    }
}

void LandScene::UpdateUnseenCounter() {
    if (m_wChairCount != 3) return;
    for (int i = 0; i < land::kCounterSlots; ++i) {
        gx::Node* node = Seek(Format("RecordCardNum%d", i).c_str());
        SetText(node, Format("%d", m_cbRemainCount[i]));
        // A value of which no card has been seen yet is written in red, the others in white.
        const uint8_t full = i < 13 ? 4 : 1;
        if (auto* label = dynamic_cast<gx::ui::Text*>(node))
            label->setTextColor(m_cbRemainCount[i] == full ? gx::Color4B(250, 0, 0, 255)
                                                           : gx::Color4B(255, 255, 255, 255));
    }
}

// ---------------------------------------------------------------------------------------------------
// Pieces of the table

void LandScene::TakeLookerBacks(uint8_t count) {
    // The server may leave the watched seat's cards zero for a looker; he still sees a back for each.
    if (!IsLookon() || m_cbHandCardCount != 0) return;
    // A zero byte stands for a card whose face is unknown, so a count of 17 gives 17 backs.
    // RemoveFromLookerHand relies on these zeros.
    m_cbHandCardCount = std::min<uint8_t>(count, land::kMaxCards);
    std::memset(m_cbHandCardData, 0, sizeof m_cbHandCardData);
}

// Takes played cards out of the watched hand. The exact card is looked for first; failing that,
// one unknown card goes in its place. With the hand {0x15, 0, 0}, playing 0x13 removes a zero and
// leaves {0x15, 0}. If neither is found the rest of the play is skipped.
void LandScene::RemoveFromLookerHand(const uint8_t* cards, uint8_t count) {
    for (uint8_t i = 0; i < count && m_cbHandCardCount > 0; ++i) {
        uint8_t* end = m_cbHandCardData + m_cbHandCardCount;
        uint8_t* at = std::find(m_cbHandCardData, end, cards[i]);
        if (at == end) at = std::find(m_cbHandCardData, end, uint8_t{0});
        if (at == end) return;
        // Closes the gap and clears the freed last place, so the bytes beyond the count stay zero.
        std::copy(at + 1, end, at);
        m_cbHandCardData[--m_cbHandCardCount] = 0;
    }
}

// The hidden hand is drawn from an array of zeros but with the true count, so a looker without
// permission sees how many cards there are and not which. m_cbHandCardCount must not exceed 20,
// the size of the local array.
void LandScene::DrawHand() {
    uint8_t shown[land::kMaxCards] = {};
    const bool hidden = IsLookon() && !m_bAllowLookon;
    if (!hidden) std::memcpy(shown, m_cbHandCardData, m_cbHandCardCount);
    m_HandCard[0].SetCardDate(shown, m_cbHandCardCount, 0, 0);
}

void LandScene::HideActionButtons() {
    for (const char* name : {"BtnReady", "Panel_JDCallBanks", "BtnHLCallBank", "BtnHLQiangDZ",
                             "Panel_outcardBts", "BtnBuYao", "Image_dabuguo"})
        Show(Seek(name), false);
}

// Call mode 0 shows the score buttons and mode 1 the single call button. When it is another
// chair's turn, or for a looker, both are hidden.
void LandScene::ShowCallButtons(uint16_t current) {
    const bool mine = IsMyChair(current) && !IsLookon();
    Show(Seek("Panel_JDCallBanks"), mine && m_Config.cbCallMode == 0);
    Show(Seek("BtnHLCallBank"), mine && m_Config.cbCallMode == 1);
}

// Whose turn it is is not checked here, so the caller must do that. The three button groups
// exclude each other, and the play button is enabled only if VerdictOutCard accepts the current
// choice.
void LandScene::ShowPlayButtons() {
    if (IsLookon()) {
        for (const char* name : {"Panel_outcardBts", "BtnBuYao", "Image_dabuguo"})
            Show(Seek(name), false);
        return;
    }
    Show(Seek("BtnBuYao"), false);
    Show(Seek("Image_dabuguo"), false);
    Show(Seek("Panel_outcardBts"), true);
    SetButtonEnabled(Seek("BtnOutCard"), VerdictOutCard());
}

void LandScene::UpdateCardCounts() {
    for (uint16_t chair = 0; chair < land::kPlayers; ++chair) {
        const uint16_t view = SwitchViewChairID(chair);
        // Chairs the table does not have map to kNoChair. View 0 is skipped because the local hand
        // is drawn as a row of its own.
        if (view == kNoChair || view == 0) continue;
        gx::Node* bg = Seek(m_pUserOther[view], "CardCountBg");
        // With two chairs the opponent's number comes from OpponentCountLabel instead.
        if (m_wChairCount != 3) {
            Show(bg, false);
            continue;
        }
        const uint8_t count = m_cbCardCount[chair];
        Show(bg, count > 0);
        SetText(Seek(bg, "CardCount"), Format("%d", count));
        // Shows one small back per card: with 5 cards, Cardbg1 to Cardbg5 are visible and 6 to 20
        // hidden.
        for (int i = 1; i <= land::kMaxCards; ++i)
            Show(Seek(bg, Format("Cardbg%d", i).c_str()), i <= count);
    }
}

// The label is found again by its name, so it is created once and then reused. With make false a
// missing label stays missing, which lets callers hide it without creating it.
gx::ui::TextAtlas* LandScene::OpponentCountLabel(bool make) {
    CardContrl& row = m_HandCard[3];
    gx::Node* parent = row.m_pCardLayout ? row.m_pCardLayout->getParent() : nullptr;
    if (!parent) return nullptr;
    auto* count = dynamic_cast<gx::ui::TextAtlas*>(parent->getChildByName("CardCountNum"));
    if (!count && make) {
        count = gx::ui::TextAtlas::create();
        count->setName("CardCountNum");
        parent->addChild(count);
    }
    return count;
}

void LandScene::UpdateSnagInfo() {
    if (m_wChairCount != 2) return;
    const uint16_t me = MyChair();
    // The test against kNoChair matters while neither the landlord nor the own chair is known, as
    // the two would then be equal.
    const bool iAmLord = m_wBankerUser != kNoChair && m_wBankerUser == me;
    gx::Node* model = Seek("DoubleModel");
    Show(model, m_wBankerUser == kNoChair && m_cbSnagCount != 0);
    SetText(Seek(model, "SnagCount"), Format("%d", m_cbSnagCount));

    uint16_t other = kNoChair;
    for (uint16_t c = 0; c < 2; ++c)
        if (c != me) other = c;
    // The hint is about the landlord's opponent: his cards are counted when the local player is
    // the landlord, otherwise the local player's own, also while no landlord is settled.
    const uint16_t counted = iAmLord ? other : me;
    const int handCount = counted < land::kPlayers ? m_cbCardCount[counted] : 0;
    gx::Node* tips = Seek("LeftCardImgTips");
    Show(tips, m_cbGameStatus != land::kStatusFree);
    // With a snag count of 2 and 17 cards in the counted hand, the two numbers read 3 and 17 - 2 -
    // 1 = 14. The second stops at 0 when the hand gets shorter than that.
    SetText(Seek(tips, "LeftCardTips1"), Format("%d", m_cbSnagCount + 1));
    SetText(Seek(tips, "LeftCardTips2"), Format("%d", std::max(0, handCount - m_cbSnagCount - 1)));
    if (auto* picture = dynamic_cast<gx::ui::ImageView*>(tips)) {
        // One picture each for being the landlord, for no landlord yet and for playing against
        // him.
        picture->loadTexture(iAmLord                     ? "Game/Arvelle/res/leftcardtips2.png"
                             : m_wBankerUser == kNoChair ? "Game/Arvelle/res/leftcardtips1.png"
                                                         : "Game/Arvelle/res/leftcardtips3.png");
    }

    // The opponent's hand as backs, its first cards tinted for the landlord, with its count beside it.
    if (other >= land::kPlayers || m_cbGameStatus == land::kStatusFree) {
        Show(OpponentCountLabel(false), false);
        return;
    }
    // Zero bytes are drawn as backs, since the opponent's cards are not known here, only their
    // number.
    uint8_t backs[land::kMaxCards] = {};
    CardContrl& row = m_HandCard[3];
    row.SetCardDate(backs, m_cbCardCount[other], iAmLord ? m_cbSnagCount + 1 : 0, 1);
    gx::ui::TextAtlas* count = OpponentCountLabel(true);
    if (!count) return;
    count->setVisible(true);
    count->setProperty(Format("%d", m_cbCardCount[other]), "Game/Arvelle/res/cardcountnum.png", 18, 29, "+");
    const gx::Vec2 first = row.GetCardItemPos(0);
    // The label stands 200 units left of the first back, so the row has to be laid out before. A
    // label was returned, which means m_pCardLayout is not null.
    count->setPosition(row.m_pCardLayout->getPosition() + gx::Vec2(first.x - 200.f, first.y));
}

void LandScene::ShowCallPicture(uint16_t chair, const std::string& picture) {
    const uint16_t view = SwitchViewChairID(chair);
    if (view == kNoChair) return;
    gx::Node* node = Seek(m_pUserOther[view], "CallLand");
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(node)) image->loadTexture(picture);
    Show(node, true);
}

void LandScene::HideAllCallPictures() {
    for (int v = 0; v < kViews; ++v)
        Show(Seek(m_pUserOther[v], "CallLand"), false);
}

// The mark beside the player is set for any chair that has a view. The overlay over the table
// belongs to the local player alone and stays away from lookers.
void LandScene::ShowTrustee(uint16_t chair, bool on) {
    const uint16_t view = SwitchViewChairID(chair);
    if (view == kNoChair) return;
    Show(Seek(m_pUser[view], "trustee_user"), on);
    if (IsMyChair(chair) && !IsLookon()) Show(Seek("Panel_Tuoguan"), on);
}

void LandScene::ClearHint() {
    // The result is cleared byte by byte, so its type has to stay a plain struct without owning
    // members.
    std::memset(&m_SearchResult, 0, sizeof m_SearchResult);
    m_cbSearchIndex = 0;
}

// Searches the current hand against the cards on the table, so a result is out of date as soon as
// either changes. Clearing first also sets the index back to the first suggestion.
void LandScene::ComputeHint() {
    ClearHint();
    m_GameLogic.SearchOutCard(m_cbHandCardData, m_cbHandCardCount, m_cbTurnCardData, m_cbTurnCardCount,
                              &m_SearchResult);
}

// ---------------------------------------------------------------------------------------------------
// Top bar

void LandScene::SetBottomCards(const uint8_t* cards) {
    // The caller must pass at least three cards.
    std::memcpy(m_cbBankerCard, cards, land::kBottomCards);
    m_bBankerCardKnown = true;
    gx::Node* land = Seek("Image_Land");
    for (int i = 0; i < land::kBottomCards; ++i) {
        char picture[32];
        // The picture name is made of colour and value: card 0x2A loads scard/2_10.png.
        std::snprintf(picture, sizeof picture, "scard/%d_%d.png", cards[i] >> 4, cards[i] & 0x0F);
        if (auto* image = dynamic_cast<gx::ui::ImageView*>(Seek(land, Format("LandCard%d", i).c_str())))
            image->loadTexture(picture);
    }
    StartTopBarCycle();
}

// The cycle starts with Image_difen; the bottom cards follow at the first swap, five seconds
// later.
void LandScene::StartTopBarCycle() {
    Show(Seek("Image_Land"), false);
    Show(Seek("Image_difen"), true);
    m_bTopBarCycle = true;
    StartTopBarCycleTimer();
}

void LandScene::StartTopBarCycleTimer() {
    // Removing the running timer first makes the interval start again from zero.
    unschedule(kTopBarKey);
    schedule([this](float) { SwapTopBar(); }, kTopBarSeconds, kTopBarKey);
}

void LandScene::StopTopBarCycle() {
    unschedule(kTopBarKey);
    // With the flag off, taps on the two pictures no longer swap them or start the timer.
    m_bTopBarCycle = false;
    Show(Seek("Image_Land"), false);
    Show(Seek("Image_difen"), true);
}

void LandScene::SwapTopBar() {
    gx::Node* land = Seek("Image_Land");
    gx::Node* base = Seek("Image_difen");
    // The visibility is read before either picture changes, so exactly one of the two is switched
    // on.
    const bool landShown = land && land->isVisible();
    Show(land, !landShown);
    Show(base, landShown);
}

// ---------------------------------------------------------------------------------------------------
// Clock

void LandScene::SetGameClock(uint16_t wChairID, int nClockID, int nSeconds) {
    // There is one clock for the whole table, so the old one always goes first. A call with
    // kNoChair, or with a chair that has no view, therefore just stops the clock.
    KillGameClock();
    if (wChairID == kNoChair) return;
    const uint16_t view = SwitchViewChairID(wChairID);
    if (view == kNoChair) return;
    m_wClockChair = wChairID;
    m_nClockID = nClockID;
    m_nClockLeft = nSeconds;
    if (gx::Sprite* picture = gx::Sprite::create(kClockNormal)) {
        m_pClockRing = gx::ProgressTimer::create(picture);
        if (m_pClockRing && m_pUser[view]) {
            m_pClockRing->setType(gx::ProgressTimer::Type::RADIAL);
            m_pClockRing->setReverseDirection(true);
            m_pClockRing->setTag(nClockID);
            m_pClockRing->setPercentage(100.f);
            if (gx::Node* face = Seek(m_pUser[view], "face")) m_pClockRing->setPosition(face->getPosition());
            m_pUser[view]->addChild(m_pClockRing, 1);
            // The ring runs down by its own action, from full to empty in nSeconds; ClockTick
            // counts the same seconds separately for the warning and the sound.
            m_pClockRing->runAction(gx::ProgressFromTo::create(static_cast<float>(nSeconds), 100.f, 0.f));
        } else {
            // A ring without a player panel to hang on is not kept, but the countdown below still
            // runs.
            m_pClockRing = nullptr;
        }
    }
    // A time of zero or less leaves nothing to count, so the fields and the ring set above are
    // cleared again.
    if (nSeconds <= 0) {
        KillGameClock();
        return;
    }
    schedule([this](float) { ClockTick(); }, 1.f, kClockKey);
}

// Runs once a second. A clock of 15 turns to the warning picture on the tenth tick, with 5 left,
// sounds at 5, 4, 3, 2 and 1 for the player whose turn it is, and is removed at 0. Running out
// sends nothing to the server.
void LandScene::ClockTick() {
    --m_nClockLeft;
    if (m_nClockLeft == 5 && m_pClockRing && m_pClockRing->getSprite())
        m_pClockRing->getSprite()->setTexture(kClockWarn);
    if (m_nClockLeft >= 1 && m_nClockLeft <= 5 && IsMyChair(m_wClockChair) && !IsLookon())
        Global().PlayGameSound(kClockTick);
    if (m_nClockLeft <= 0) KillGameClock();
}

void LandScene::KillGameClock() {
    unschedule(kClockKey);
    // The null test lets the method be called with no clock running, as SetGameClock does at its
    // start.
    if (m_pClockRing) m_pClockRing->removeFromParent();
    m_pClockRing = nullptr;
    m_wClockChair = kNoChair;
    m_nClockID = 0;
    m_nClockLeft = 0;
}

// ---------------------------------------------------------------------------------------------------
// Sounds

void LandScene::PlayOtherEffect(uint8_t cbGender, int nNumber) {
    // The index is the effect number: 4 plays 3fen.mp3, while 2 picks one of two files. Row 0 is
    // empty and only keeps the numbering starting at 1.
    static const std::vector<std::vector<const char*>> kFiles = {
        {},
        {"pass1.mp3", "pass2.mp3", "pass3.mp3"},
        {"qiangdizhu1.mp3", "qiangdizhu2.mp3"},
        {"buqiang.mp3"},
        {"3fen.mp3"},
        {"2fen.mp3"},
        {"1fen.mp3"},
        {"bujiao1.mp3", "bujiao2.mp3"},
        {"jiaodizhu.mp3"},
        {"da1.mp3", "da2.mp3", "da3.mp3"},
    };
    // Shuts out row 0 too, where the remainder below would divide by zero.
    if (nNumber < 1 || nNumber >= static_cast<int>(kFiles.size())) return;
    const auto& files = kFiles[nNumber];
    const char* file = files[static_cast<size_t>(gx::lrand48()) % files.size()];
    char path[96];
    std::snprintf(path, sizeof path, "Game/Arvelle/sound/%d/%s", VoiceFolder(cbGender), file);
    Global().PlayGameSound(path);
}

// Picks voice, sound, animation and shaking by the type of the play. The voice follows the gender
// of the player in that chair, so a play from an unknown user stays silent and without animation.
void LandScene::PlayOutCardEffect(uint16_t wChairID, uint8_t cbCardType, const uint8_t* cbCards,
                                  uint8_t cbCount) {
    const tagUserInfo* user = TableUser(wChairID);
    if (!user || cbCardType == CLandGameLogic::kTypeInvalid || !cbCards || cbCount == 0) return;
    // An empty voice list and null pointers mean that the part is left out.
    struct Effect {
        std::vector<const char*> voices;
        const char* sound;
        const char* animation;
        float delay;
        bool shake;
    };
    const char* kPlane = "Game/Arvelle/Animations/7";
    const char* kPlaneSound = "Game/Arvelle/sound/anim_feiji.mp3";
    Effect e{{}, nullptr, nullptr, 0.f, false};
    switch (cbCardType) {
    case CLandGameLogic::kTypeSingle:
        e.voices = {"yizhang.mp3"};
        break;
    case CLandGameLogic::kTypePair:
        e.voices = {"duizi1.mp3", "duizi2.mp3"};
        break;
    case CLandGameLogic::kTypeThree:
        e.voices = {"sanzhang.mp3"};
        break;
    case CLandGameLogic::kTypeSingleLine:
        e = {{"shunzi.mp3"}, "Game/Arvelle/sound/anim_shunzi.mp3", "Game/Arvelle/Animations/3", 0.1f, false};
        break;
    case CLandGameLogic::kTypePairLine:
        e = {{"shuangshun.mp3"},
             "Game/Arvelle/sound/anim_liandui.mp3",
             "Game/Arvelle/Animations/2",
             0.1f,
             false};
        break;
    case CLandGameLogic::kTypeThreeLine:
        e = {{"feiji2.mp3"}, kPlaneSound, kPlane, 0.13f, false};
        break;
    case CLandGameLogic::kTypeThreeWithOne:
        // Several triples in a row have the same type as one triple, so the count tells them
        // apart: 4 cards are a triple with a single, 8 are two triples with two singles and get
        // the plane.
        if (cbCount < 5)
            e.voices = {"sandaiyi.mp3"};
        else
            e = {{"feiji1.mp3"}, kPlaneSound, kPlane, 0.13f, false};
        break;
    case CLandGameLogic::kTypeThreeWithPair:
        // Here one triple with its pair has 5 cards and two have 10.
        if (cbCount < 6)
            e.voices = {"sandaidui.mp3"};
        else
            e = {{"feiji1.mp3"}, kPlaneSound, kPlane, 0.13f, false};
        break;
    case CLandGameLogic::kTypeBomb:
        e = {{"zha.mp3"}, "Game/Arvelle/sound/anim_zhadan.mp3", "Game/Arvelle/Animations/1", 0.1f, true};
        break;
    case CLandGameLogic::kTypeRocket:
        e = {{"huojian1.mp3", "huojian2.mp3"},
             "Game/Arvelle/sound/anim_huojian.mp3",
             "Game/Arvelle/Animations/4",
             0.12f,
             true};
        break;
    // Types not listed leave the effect empty, so nothing below plays for them.
    default:
        break;
    }
    if (!e.voices.empty()) {
        const char* file = e.voices[static_cast<size_t>(gx::lrand48()) % e.voices.size()];
        char path[96];
        std::snprintf(path, sizeof path, "Game/Arvelle/sound/%d/%s", VoiceFolder(user->cbGender), file);
        Global().PlayGameSound(path);
    }
    if (e.sound) Global().PlayGameSound(e.sound);
    if (e.animation) {
        gx::Node* panel = Seek("ActionPanel");
        gx::Node* at = Seek(panel, "CardTypeAction");
        // The animation starts at the marker node in the panel, or at the panel's origin if the
        // marker is missing.
        RunAtionIn(panel, e.animation, at ? at->getPosition() : gx::Vec2::ZERO, 1.f, 0.f, e.delay, false,
                   gx::Vec2(-1.f, -1.f));
    }
    if (e.shake) UIShockAction(this, 0.5f);
}

// ---------------------------------------------------------------------------------------------------
// Frame operations

void LandScene::EventUserEnter(int nChairID) {
    // The range is checked before narrowing to 16 bits: 65537 would otherwise turn into chair 1,
    // and 65535 is kNoChair.
    if (nChairID < 0 || nChairID >= 0xFFFF) return;
    const uint16_t chair = static_cast<uint16_t>(nChairID);
    const tagUserInfo* user = TableUser(chair);
    const uint16_t view = SwitchViewChairID(chair);
    if (!user || view == kNoChair) return;
    Show(m_pUser[view], true);
    Show(m_pUserOther[view], true);
    gx::Node* face = Seek(m_pUser[view], "face");
    Show(face, true);
    Global().loadFaceImage(face, user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
    Show(Seek(m_pUser[view], "invite"), false);
    gx::Node* name = Seek(m_pUser[view], "name");
    SetText(name, user->szNickName);
    Show(name, true);
    gx::Node* score = Seek(m_pUser[view], "userScore2");
    // Rooms under the friend rule show no score, and EventUpdateUserScore skips them as well.
    const bool friendRoom = Global().m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND;
    if (!friendRoom) SetText(score, TransformToWan(user->lScore));
    Show(score, !friendRoom);
    Show(Seek(m_pUserOther[view], "readyFlag"), user->cbUserStatus == US_READY);
    if (IsMyChair(chair)) {
        Show(Seek("BtnReady"), false);
        // The local player reports ready by himself as soon as he is seated; a looker never does.
        if (user->cbUserStatus == US_SIT && !IsLookon() && m_pFrame) m_pFrame->SendReady();
    }
}

void LandScene::EventUserLeave(int nChairID) {
    if (nChairID < 0 || nChairID >= 0xFFFF) return;
    // Only the view is needed here, so no user record is looked up; it may already be gone when
    // the player leaves.
    const uint16_t view = SwitchViewChairID(static_cast<uint16_t>(nChairID));
    if (view == kNoChair) return;
    for (const char* name : {"bankerFlag", "face", "name", "userScore2"})
        Show(Seek(m_pUser[view], name), false);
    for (const char* name : {"readyFlag", "CardCountBg", "passFlag"})
        Show(Seek(m_pUserOther[view], name), false);
    m_HandCard[view].SetCardDate(nullptr, 0, 0, 0);
    m_OutCard[view].SetCardDate(nullptr, 0, 0, 0);
    if (view == 3) Show(OpponentCountLabel(false), false);
    // The empty place offers the invitation again, which EventUserEnter hides.
    Show(Seek(m_pUser[view], "invite"), true);
}

void LandScene::EventUserReady(int nChairID, bool bReady) {
    if (nChairID < 0 || nChairID >= 0xFFFF) return;
    const uint16_t chair = static_cast<uint16_t>(nChairID);
    const uint16_t view = SwitchViewChairID(chair);
    if (view == kNoChair) return;
    // The local player's own readiness ends the last round for the whole table, with its data and
    // result countdown. Another player's clears only his own place below.
    if (IsMyChair(chair) && bReady) {
        Show(Seek("BtnReady"), false);
        ResetGameUI();
        ResetGameDate();
        StopResultCountdown();
    }
    Show(Seek(m_pUserOther[view], "readyFlag"), bReady);
    m_HandCard[view].SetCardDate(nullptr, 0, 0, 0);
    m_OutCard[view].SetCardDate(nullptr, 0, 0, 0);
    Show(Seek(m_pUserOther[view], "CardCountBg"), false);
    if (view == 3) Show(OpponentCountLabel(false), false);
    Show(Seek(m_pUserOther[view], "passFlag"), false);
}

void LandScene::EventUpdateUserScore(int nChairID) {
    if (nChairID < 0 || nChairID >= 0xFFFF) return;
    if (Global().m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND) return;
    const uint16_t chair = static_cast<uint16_t>(nChairID);
    const tagUserInfo* user = TableUser(chair);
    const uint16_t view = SwitchViewChairID(chair);
    if (!user || view == kNoChair) return;
    SetText(Seek(m_pUser[view], "userScore2"), TransformToWan(user->lScore));
}

void LandScene::GetUserPositionInGame(uint16_t wChairID, float& x, float& y) {
    // Callers get 0, 0 when the chair has no view or the face is missing.
    x = y = 0.f;
    const uint16_t view = SwitchViewChairID(wChairID);
    if (view == kNoChair) return;
    gx::Node* face = Seek(m_pUser[view], "face");
    if (!face || !face->getParent()) return;
    // A node's position is relative to its parent, so the parent does the conversion to world
    // coordinates.
    const gx::Vec2 world = face->getParent()->convertToWorldSpace(face->getPosition());
    x = world.x;
    y = world.y;
}

bool LandScene::GetBubblePosition(uint16_t wChairID, gx::Vec2& position) {
    float x = 0.f, y = 0.f;
    GetUserPositionInGame(wChairID, x, y);
    const uint16_t view = SwitchViewChairID(wChairID);
    // Bubbles of views 1 and 3 go 50 units to the left of the face, the others to the right: x 600
    // becomes 550 for view 1. The return value tells the caller the side.
    const bool left = view == 1 || view == 3;
    position = gx::Vec2(left ? x - 50.f : x + 50.f, y);
    return left;
}

void LandScene::updateRoomNumber(std::string strRoomNumber) { SetText(Seek("roomnumber"), strRoomNumber); }

void LandScene::updateLookonState(bool bAllowed) {
    if (!IsLookon()) return;
    // DrawHand reads this flag, so it is set before the hand is drawn again with faces or backs.
    m_bAllowLookon = bAllowed;
    for (const char* name : {"Panel_JDCallBanks", "BtnHLCallBank", "BtnHLQiangDZ", "Panel_Tuoguan",
                             "Panel_outcardBts", "BtnBuYao", "Image_dabuguo"})
        Show(Seek(name), false);
    DrawHand();
}

// ---------------------------------------------------------------------------------------------------
// Buttons

void LandScene::onButtonCmd(int command) {
    // Sends one request. The bytes are copied into a vector that can be written to, and an empty
    // request goes out as a null pointer with size 0.
    auto send = [this](uint16_t sub, const std::vector<uint8_t>& bytes) {
        if (!m_pFrame) return;
        std::vector<uint8_t> copy = bytes;
        m_pFrame->SendData(land::kMainGame, sub, copy.empty() ? nullptr : copy.data(),
                           static_cast<uint16_t>(copy.size()));
    };
    switch (command) {
    case CMD_CONTINUE:
        DoContinue(false);
        break;
    case CMD_CHANGE_TABLE:
        DoContinue(true);
        break;
    case CMD_GO_BACK:
        if (m_pFrame) m_pFrame->ExitGame(false);
        break;
    case CMD_NO_CALL:
    case CMD_NO_CALL_LAND:
        // Both ways of declining, by score or by landlord call, send a call of 0.
        send(land::SUB_C_CALL_SCORE, land::WriteCallScore(0));
        break;
    case CMD_CALL_1:
        send(land::SUB_C_CALL_SCORE, land::WriteCallScore(1));
        break;
    case CMD_CALL_2:
        send(land::SUB_C_CALL_SCORE, land::WriteCallScore(2));
        break;
    case CMD_CALL_3:
    case CMD_CALL_LAND:
        // Calling the landlord in mode 1 goes out as the highest score, 3, so both call modes
        // share one message.
        send(land::SUB_C_CALL_SCORE, land::WriteCallScore(3));
        break;
    case CMD_SNAG:
        send(land::SUB_C_SNAG_LAND, land::WriteSnagLand(true));
        break;
    case CMD_NO_SNAG:
        send(land::SUB_C_SNAG_LAND, land::WriteSnagLand(false));
        break;
    case CMD_PASS:
        DoPass();
        break;
    case CMD_HINT:
        DoHint();
        break;
    case CMD_OUT_CARD:
        DoOutCard();
        break;
    case CMD_CARD_COUNTER:
        if (gx::Node* panel = Seek("PanelJPQ")) panel->setVisible(!panel->isVisible());
        break;
    default:
        break;
    }
}

// Clears the finished round and asks for the next. Lookers are turned away first, because they
// have no seat to get ready in.
void LandScene::DoContinue(bool changeTable) {
    if (IsLookon()) return;
    ResetGameUI();
    ResetGameDate();
    StopResultCountdown();
    if (!m_pFrame) return;
    // The seat request goes out before the ready message, as readiness is meant for the new seat.
    // 0xFFFF for table and chair names no particular place.
    if (changeTable || (Global().m_ServerConfig.dwServerRule & SERVER_RULE_AUTO_SEAT))
        m_pFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
    m_pFrame->SendReady();
}
