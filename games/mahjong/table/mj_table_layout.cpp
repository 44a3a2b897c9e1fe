// The table layout of the mahjong template: the held nodes, the seats and the small table views.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/layout.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjcore {
namespace {

// The frame's touch hook on a widget: only a touch that ends on it counts.
template <class F> void OnTouchEnd(gx::Node* node, F f) {
    // A null node casts to null just as a node that is not a widget does, so callers may pass a
    // name the layout lacks without testing it first.
    auto* widget = dynamic_cast<gx::ui::Widget*>(node);
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([f](gx::Ref*, gx::ui::TouchEventType type) {
        if (type == gx::ui::TouchEventType::ENDED) f();
    });
}

// The order matters: SetTrusteeMark gives the dot at place k a delay of 0.5 * (k + 1) seconds, so
// they appear in the order written here.
const char* const kTrusteeDots[3] = {"tpoint1", "tpoint2", "tpoint3"};

} // namespace

// False comes back only when the layout itself cannot be created. A single missing node is no
// failure: its pointer stays null, and the code that uses it has to allow for that.
bool MJTableBase::LoadgameUI() {
    m_layout = gx::CSLoader::createNode(m_settings.layoutFile);
    if (!m_layout) return false;
    addChild(m_layout);
    m_tableImage = TLSeekNodeByName(m_layout, "Image_MJ");
    if (m_frame) m_frame->CreateCommUI(m_layout, 100, m_tableImage);

    // Everything the table and its group bind from the whole layout is sought in one walk: some games
    // lack a name or two, and a missing name is a walk of all of it. A layout names each once, so what is
    // reordered or bound in between does not change which node a name finds.
    static const char* const kMarks[] = {
        "TextBaseScore",     "fengquanPanel", "shengzhang",         "btn_test",      "ResultPanel",
        "ResultPanel_2",     "TrusteePanel",  "PanelOperateNotify", "OperateSelect", "OperateSelectGang",
        "OperateSelectChou", "GoldCardPanel", "TaskPanel",          "QuanPanel",     "PlayAniPanel",
        "BtnReady",          "BtnCancelOperate", "Sprite_sz0",      "Sprite_sz1",    "AllCard",
        "User0",             "User1",         "User2",              "User3"};
    // The nodes are read back by position: mark[i] belongs to names[i]. With 24 names and four
    // seats, User0 stands at 20. A name put in the middle shifts the fixed indexes used below; the
    // assertion notices a changed count, but not a changed order.
    constexpr size_t kMarkCount = std::size(kMarks), kSeatMarks = kMarkCount - kSeats;
    static_assert(kSeatMarks == 20, "the seats' marks follow the twenty others");
    // One array holds three runs: the 24 table names, the tile panels from index 24, and the
    // group's marks from 24 + kTilePanels. The copies into names and the reads from mark have to
    // use the same offsets.
    constexpr size_t kNames = kMarkCount + kTilePanels + kGroupMarks;
    const char* names[kNames];
    std::copy(std::begin(kMarks), std::end(kMarks), names);
    std::copy(TilePanelNames(), TilePanelNames() + kTilePanels, names + kMarkCount);
    // Starting from nulls means that a slot GroupMarkNames leaves unfilled enters the search as a
    // null name and not as a stray pointer.
    const char* groupNames[kGroupMarks] = {};
    GroupMarkNames(groupNames);
    std::copy(std::begin(groupNames), std::end(groupNames), names + kMarkCount + kTilePanels);
    gx::Node* mark[kNames];
    TLSeekNodesByName(m_layout, names, kNames, mark);
    std::copy(mark + kMarkCount + kTilePanels, mark + kNames, m_groupMark);
    m_baseScoreText = mark[0];
    Show(m_baseScoreText, false);
    m_fengquanPanel = mark[1];
    m_fengquan = TLSeekNodeByName(m_fengquanPanel, "fengquan");
    m_fengquanCounter = TLSeekNodeByName(m_fengquanPanel, "fengquan_counter");
    Show(m_fengquanPanel, false);
    m_shengzhang = mark[2];
    Show(m_shengzhang, false);
    m_btnTest = mark[3];
    Show(m_btnTest, false);
    OnTouchEnd(m_btnTest, [this] { OnBtnTestControl(); });

    gx::Node* result4 = mark[4];
    gx::Node* result2 = mark[5];
    Show(result4, false);
    Show(result2, false);
    // The two rules differ for three players: with twoSeatResultUnlessFour set, 3 != 4 picks
    // ResultPanel_2; without it, 3 == 2 fails and ResultPanel is taken. The panel not chosen stays
    // hidden.
    const bool twoSeat = m_settings.twoSeatResultUnlessFour ? m_playerCount != 4 : m_playerCount == 2;
    m_resultPanel = twoSeat ? result2 : result4;
    if (m_resultPanel) m_resultPanel->setLocalZOrder(101);
    BindResultPanel();

    m_trusteePanel = mark[6];
    if (m_trusteePanel) m_trusteePanel->setLocalZOrder(101);
    Show(m_trusteePanel, false);
    OnTouchEnd(m_trusteePanel, [this] { onButtonCmd(CMD_CANCEL_TRUSTEE); });

    gx::Node* const* found = &mark[7];
    m_operatePanel = found[0];
    // The layout's own position is kept because ShowOperateNotify moves the panel for each offer
    // and measures from here, so the shifts do not add up.
    if (m_operatePanel) m_operatePanelPos = m_operatePanel->getPosition();
    Show(m_operatePanel, false);
    m_selectChi = found[1];
    m_selectGang = found[2];
    m_selectChou = found[3];
    Show(m_selectChi, false);
    Show(m_selectGang, false);

    m_goldPanel = found[4];
    if (m_goldPanel) m_goldPanelPos = m_goldPanel->getPosition();
    m_leftCountText = TLSeekNodeByName(m_goldPanel, "LeftCountText");
    Show(m_goldPanel, false);
    m_taskPanel = found[5];
    m_quanPanel = found[6];
    Show(m_taskPanel, false);
    Show(m_quanPanel, false);
    m_aniPanel = found[7];
    // This panel stays visible because it is only a holder: effects come as its children, and
    // ResetGameUI empties it instead of hiding it.
    Show(m_aniPanel, true);

    m_btnReady = mark[15];
    Show(m_btnReady, false);
    // The button itself is the first node of its name under it.
    if (m_btnReady) SetCMDToButtonByName("BtnReady", CMD_READY, m_btnReady);
    if (m_resultPanel) {
        // The result panel's button gives the same CMD_READY as BtnReady, so both ways of getting
        // ready arrive as one command.
        SetCMDToButtonByName("ButtonConuite", CMD_READY, m_resultPanel);
        SetCMDToButtonByName("ButtonGoBack", CMD_GO_BACK, m_resultPanel);
        SetCMDToButtonByName("ButtonChangeTable", CMD_CHANGE_TABLE, m_resultPanel);
    }
    m_btnCancelOperate = mark[16];
    Show(m_btnCancelOperate, false);
    // This has to follow the binding of the operation panel, the three choice panels and the
    // cancel button, since it hangs its handlers on those members.
    BindOperateMenu();

    for (int i = 0; i < 2; ++i) {
        m_diceSprite[i] = mark[17 + i];
        if (m_diceSprite[i]) m_diceSprite[i]->setAnchorPoint({0.5f, 0.5f});
        Show(m_diceSprite[i], false);
    }
    m_allCard = mark[19];

    // All four seats are bound whatever the player count, and v is a view seat, not a chair. The
    // loop after this one shows only the seats that a chair of this table maps to.
    for (uint16_t v = 0; v < kSeats; ++v) {
        m_user[v] = mark[kSeatMarks + v];
        if (!m_user[v]) continue;
        m_user[v]->setTag(v);
        Show(m_user[v], false);
        m_readyFlag[v] = TLSeekNodeByName(m_user[v], "readyFlag");
        m_bankerFlag[v] = TLSeekNodeByName(m_user[v], "bankerFlag");
        m_face[v] = TLSeekNodeByName(m_user[v], "face");
        m_invite[v] = TLSeekNodeByName(m_user[v], "invite");
        m_trusteeMark[v] = TLSeekNodeByName(m_user[v], "trustee_user");
        for (int k = 0; k < 3; ++k)
            m_trusteeDot[v][k] = TLSeekNodeByName(m_trusteeMark[v], kTrusteeDots[k]);
        m_name[v] = TLSeekNodeByName(m_user[v], "name");
        m_score[v] = TLSeekNodeByName(m_user[v], "userScore2");
        // The seat's nodes must be bound by now, because ClearSeat works through the member
        // arrays. It leaves the seat empty, with the invite button showing.
        ClearSeat(v);
        if (m_face[v]) m_face[v]->setTag(v);
        if (m_invite[v]) m_invite[v]->setTag(v);
        OnTouchEnd(m_face[v], [this, v] { OnFaceTouched(v); });
        OnTouchEnd(m_invite[v], [this, v] { OnInviteTouched(v); });
    }
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t v = SwitchViewChairID(c);
        if (v != kNoChair) Show(m_user[v], true);
    }
    // The pointer is to the second run of the search, so the callee's index 0 is the first name of
    // TilePanelNames.
    CardToSprite(mark + kMarkCount);
    return true;
}

// Actions and callbacks stop first, so none of them can run against half-cleared data. The data is
// reset before the view, because the view reads it back: UpdateLeftCardCount writes the count from
// m_leftCount.
void MJTableBase::ResetTable() {
    stopAllActions();
    unscheduleAllCallbacks();
    EndDealForPlay();
    StopResultCountdown();
    HideOperateMenu();
    ResetGameData();
    // The banker is the hand's: a fresh table has none until a hand names one.
    m_bankerChair = m_bankerViewChair = kNoChair;
    for (gx::Node* flag : m_bankerFlag)
        Show(flag, false);
    ResetGameUI();
}

// Besides the view this clears a little data: m_dealtHand is zeroed, and m_enterBao goes false
// through SetShengZhangUI. ResetTable adds the rest, such as the banker.
void MJTableBase::ResetGameUI() {
    CloseAllClock();
    ResetTileViews();
    // The effects panel holds only what operations, flowers and wins play for a moment (their pictures,
    // bursts and banners): none of it belongs to the next hand, nor to what a snapshot lays.
    if (m_aniPanel) m_aniPanel->removeAllChildren();
    // A die still rolling would lie on the table for the rest of its roll.
    for (gx::Node* die : m_diceSprite)
        if (die) {
            die->stopAllActions();
            die->setVisible(false);
        }
    // The trustee marks go with the reset and the own trustee with the hand's data: the cover goes too.
    for (uint16_t v = 0; v < kSeats; ++v)
        SetTrusteeMark(v, false);
    Show(m_trusteePanel, false);
    if (m_allCard) {
        m_allCard->stopAllActions();
        // An action stopped halfway through a fade would leave the tiles partly transparent, so
        // the opacity is restored by hand. SetMagicCardUI may also have hidden the node.
        m_allCard->setOpacity(255);
        m_allCard->setVisible(true);
    }
    if (m_resultPanel) {
        m_resultPanel->stopAllActions();
        m_resultPanel->setVisible(false);
    }
    // Stopping the panel's actions does not reach its children, so each row is stopped for itself.
    for (gx::Node* row : m_resultRow)
        if (row) row->stopAllActions();
    HideTaskUI();
    // The count's text first: where writing it also shows the counter panel, the reset still hides it.
    UpdateLeftCardCount();
    for (gx::Node* n :
         {m_operatePanel, m_selectChi, m_selectGang, m_btnCancelOperate, m_btnReady, m_goldPanel})
        Show(n, false);
    std::memset(m_dealtHand, 0, sizeof m_dealtHand);
    SetShengZhangUI(false);
    Show(m_fengquanPanel, false);
    if (m_quanPanel) {
        m_quanPanel->stopAllActions();
        m_quanPanel->setVisible(false);
    }
    ResetGameUIExtras();
}

void MJTableBase::SetUserBankerFlag() {
    if (m_bankerViewChair == kNoChair) return;
    for (int v = 0; v < kSeats; ++v) {
        // Every seat gets a picture for its place relative to the banker. With the banker at seat
        // 1, seats 0 to 3 get 1, 0, 3 and 2. Adding 4 before the second remainder is needed
        // because C++ gives -1 % 4 as -1. Seat 3 alone has 1 as the second digit, so here it loads
        // face_dir21.png.
        const int dir = ((m_bankerViewChair - v) % 4 + 4) % 4;
        char file[64];
        std::snprintf(file, sizeof file, "majiang/face_dir%d%d.png", dir, v == 3 ? 1 : 0);
        SetPicture(m_bankerFlag[v], file);
        Show(m_bankerFlag[v], true);
    }
}

void MJTableBase::SetBaseScoreUI() {
    if (!m_showBaseScore) {
        Show(m_baseScoreText, false);
        return;
    }
    const std::string title = GetPlistText("BASE_SCORE_TITLE", m_settings.configPlist);
    SetLabel(m_baseScoreText, title + Format("%lld", static_cast<long long>(m_baseScore)));
    Show(m_baseScoreText, true);
}

// This sets the state as well as the picture: m_enterBao follows the argument, so it is not a call
// for the view alone.
void MJTableBase::SetShengZhangUI(bool show) {
    m_enterBao = show;
    Show(m_shengzhang, show);
}

void MJTableBase::SetQuanfengUI(bool show) {
    if (show) {
        // With the setting on, a round wind of 3 at a three-player table loads fengquan6.png; at a
        // four-player table it loads fengquan3.png.
        const int wind = m_settings.roundWindDoubledUnlessFour && m_playerCount != 4 ? 2 * m_roundWind : m_roundWind;
        SetPicture(m_fengquan, Format("majiang/fengquan%d.png", wind));
        char counter[32];
        std::snprintf(counter, sizeof counter, "%d/%d", m_roundWindCounter, m_playerCount);
        SetLabel(m_fengquanCounter, counter);
    }
    Show(m_fengquanPanel, show);
}

// An invalid card leaves the picture as it was, and hides it only under
// goldCardHiddenWithoutMagic. The panel around it is shown in either case, since it also holds the
// count of tiles left.
void MJTableBase::SetMagicCardUI(uint8_t card, bool) {
    if (gx::Node* gold = TLSeekNodeByName(m_goldPanel, "GoldCard")) {
        if (mahjong::tiles::IsValidCard(card)) {
            SetPicture(TLSeekNodeByName(gold, "Card"), CardPicture(card));
            gold->setVisible(true);
        } else if (m_settings.goldCardHiddenWithoutMagic) {
            gold->setVisible(false);
        }
    }
    if (m_goldPanel) {
        m_goldPanel->setOpacity(255);
        m_goldPanel->setVisible(true);
    }
    Show(m_allCard, false);
}

void MJTableBase::UpdateLeftCardCount() {
    const char* format = Global().language("MJ_LEFT_COUNT");
    if (format && m_leftCountText) {
        char text[128];
        // The format comes from the language text and receives a single int, so each translation
        // may hold one integer conversion and no other. Text beyond 127 bytes is cut off.
        std::snprintf(text, sizeof text, format, static_cast<int>(m_leftCount));
        SetLabel(m_leftCountText, text);
    }
    if (m_settings.leftCountShowsCounterPanel) Show(m_goldPanel, true);
}

void MJTableBase::SetSeatScore(uint16_t seat, const tagUserInfo& user, uint16_t chair) {
    // The seat picks the label and the chair picks the score, so both must be valid and belong
    // together. A friend room shows the sign: 50 becomes "+50" and 0 becomes "+0".
    if (IsFriendRoom())
        SetLabel(m_score[seat], Format("%+lld", static_cast<long long>(m_historyScoreShown[chair])));
    else
        SetLabel(m_score[seat], TransformToWan(user.lScore));
    Show(m_score[seat], true);
}

void MJTableBase::SetSeatUser(uint16_t chair) {
    const uint16_t seat = SwitchViewChairID(chair);
    const tagUserInfo* user = TableUser(chair);
    // With no user at the chair the seat is left as it stands, not cleared. LaySeats therefore
    // clears every seat before it calls this.
    if (seat == kNoChair || !user) return;
    if (m_face[seat]) {
        Global().loadFaceImage(m_face[seat], user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
        Show(m_face[seat], true);
    }
    Show(m_invite[seat], false);
    SetLabel(m_name[seat], user->szNickName);
    Show(m_name[seat], true);
    SetSeatScore(seat, *user, chair);
    Show(m_readyFlag[seat], user->cbUserStatus == US_READY);
}

void MJTableBase::ClearSeat(uint16_t seat) {
    for (gx::Node* n : {m_readyFlag[seat], m_bankerFlag[seat], m_face[seat], m_trusteeMark[seat], m_name[seat],
                        m_score[seat]})
        Show(n, false);
    Show(m_invite[seat], true);
}

// Two passes are needed. Seats are found by chair in the second, so one that no chair maps to any
// longer would keep its old player if the first had not cleared them all.
void MJTableBase::LaySeats() {
    for (uint16_t v = 0; v < kSeats; ++v) {
        if (!m_user[v]) continue;
        Show(m_user[v], false);
        SetTrusteeMark(v, false);
        ClearSeat(v);
    }
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t v = SwitchViewChairID(c);
        if (v == kNoChair) continue;
        Show(m_user[v], true);
        SetSeatUser(c);
        SetTrusteeMark(v, m_trustee[c]);
    }
}

void MJTableBase::SetTrusteeMark(uint16_t seat, bool on) {
    gx::Node* mark = seat < kSeats ? m_trusteeMark[seat] : nullptr;
    if (!mark) return;
    for (int k = 1; k <= 3; ++k) {
        gx::Node* dot = m_trusteeDot[seat][k - 1];
        if (!dot) continue;
        // Old actions go first, or a second call with on set would stack another blink on the dot.
        // Each cycle lasts 2 seconds: dot 1 is hidden for 0.5 and shown for 1.5, dot 3 hidden for
        // 1.5 and shown for 0.5. Equal cycles keep the three in step.
        dot->stopAllActions();
        if (on)
            dot->runAction(gx::RepeatForever::create(
                gx::Sequence::create(gx::Hide::create(), gx::DelayTime::create(0.5f * k), gx::Show::create(),
                                     gx::DelayTime::create(0.5f * (4 - k)))));
    }
    mark->setVisible(on);
}

void MJTableBase::OnFaceTouched(uint16_t seat) {
    // The chair is found by trying each one against the seat. A seat that no chair maps to opens
    // nothing.
    for (uint16_t c = 0; c < kChairs; ++c) {
        if (SwitchViewChairID(c) == seat) {
            if (m_frame) m_frame->ShowGameUserInfo(c);
            return;
        }
    }
}

void MJTableBase::OnInviteTouched(uint16_t seat) {
    const tagUserInfo* me = Global().GetMyUserInfo();
    const uint16_t chair = SwitchViewIDToChairID(seat);
    if (me && chair != kNoChair && m_frame) m_frame->Invitation(me->wTableID, chair);
}

void MJTableBase::GetUserPositionInGame(uint16_t chair, float& x, float& y) {
    // The zeros are the answer when the chair has no seat or the seat has no face, so a caller
    // cannot tell that case from a face at the origin.
    x = y = 0.f;
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair || !m_face[seat]) return;
    // A node's position is given in its parent's space, so it is the parent that converts it to
    // world coordinates.
    const gx::Vec2 p = m_face[seat]->getParent()
                           ? m_face[seat]->getParent()->convertToWorldSpace(m_face[seat]->getPosition())
                           : m_face[seat]->getPosition();
    x = p.x;
    y = p.y;
}

bool MJTableBase::GetBubblePosition(uint16_t chair, gx::Vec2& position) {
    const uint16_t seat = SwitchViewChairID(chair);
    // Here the result is true and the position is left untouched, so the caller's own value
    // stands.
    if (seat == kNoChair || !m_face[seat]) return true;
    float x = 0, y = 0;
    GetUserPositionInGame(chair, x, y);
    // True goes with a bubble 80 to the left of the face, used for seat 3 alone. The other seats
    // have it 80 to the right and return false, seat 2 also 60 lower.
    if (seat == 3) {
        position = {x - 80.f, y};
        return true;
    }
    position = seat == 2 ? gx::Vec2{x + 80.f, y - 60.f} : gx::Vec2{x + 80.f, y};
    return false;
}

} // namespace mjcore
