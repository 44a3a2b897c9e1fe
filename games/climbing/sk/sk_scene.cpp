// The skeleton of the SK table: the town, building the screen, seats and users, the frame's anchors, the
// table buttons, the friend-room rule board and the resets between games.
#include "games/climbing/sk/sk_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"

namespace {

CGlobalUnits& Global() { return *CGlobalUnits::getInstance(); }

const char* const k510kNames[6] = {"num_5", "icon_5", "num_10", "icon_10", "num_k", "icon_k"};
const char* const kRuleTexts[5] = {"Text_JuShu", "Text_OutCardTime", "Text_OutCardTitle", "Text_OutCardRule0",
                                   "Text_OutCardRule1"};

using Dispatch = SKTownSettings::Dispatch;
const SKTownSettings kQuZhou{kSKTownQuZhou, "Game/QuZhou_SK/", Dispatch::kPlain, false};
const SKTownSettings kShengZhou{kSKTownShengZhou, "Game/ShengZhou_SK/", Dispatch::kNoAction, true};
const SKTownSettings kLiShui{kSKTownLiShui, "Game/LiShui_SK/", Dispatch::kNew, false};
const SKTownSettings kXinChang{kSKTownXinChang, "Game/XinChang_SK/", Dispatch::kNoAction, true};
const SKTownSettings kLongYou{kSKTownLongYou, "Game/LongYou_SK/", Dispatch::kNew, false};

} // namespace

const SKTownSettings& SKScene::TownOf(int channelId) {
    switch (static_cast<unsigned>(channelId) % 100000u) {
    case 11:
        return kQuZhou;
    case 16:
        return kLiShui;
    case 17:
        return kLongYou;
    case 19:
        return kXinChang;
    default:
        return kShengZhou;
    }
}

SKScene::SKScene() {
    InitData();
    m_pTown = &TownOf(Global().GetChannelID());
    m_strFolder = m_pTown->folder;
}

SKScene::~SKScene() = default;

// ---------------------------------------------------------------------------------------------------
// Small helpers

gx::Node* SKScene::Seek(const char* name) const { return TLSeekNodeByName(m_pRoot, name); }
gx::Node* SKScene::Seek(gx::Node* root, const char* name) { return TLSeekNodeByName(root, name); }

void SKScene::Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void SKScene::SetText(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setString(text);
}

void SKScene::SetAtlas(gx::Node* node, const std::string& text, const std::string& picture, int w, int h,
                       const char* first) {
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node)) atlas->setProperty(text, picture, w, h, first);
}

void SKScene::SetEnabled(gx::Node* node, bool enabled) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) {
        widget->setEnabled(enabled);
        widget->setBright(enabled);
    }
}

void SKScene::SetTouchable(gx::Node* node, bool touchable) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) widget->setTouchEnabled(touchable);
}

void SKScene::SetSwallow(gx::Node* node, bool swallow) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) widget->setSwallowTouches(swallow);
}

void SKScene::LoadPicture(gx::Node* node, const std::string& picture) {
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(node)) image->loadTexture(picture);
}

void SKScene::Empty(gx::Node* node) {
    if (node) node->removeAllChildren();
}

void SKScene::OnTouchEnd(gx::Node* node, std::function<void(SKScene*)> action) {
    auto* widget = dynamic_cast<gx::ui::Widget*>(node);
    if (!widget) return;
    widget->setTouchEnabled(true);
    gx::WeakRef<SKScene> self(this);
    widget->addTouchEventListener([self, action](gx::Ref*, gx::ui::TouchEventType type) {
        SKScene* scene = self.get();
        if (scene && type == gx::ui::TouchEventType::ENDED) action(scene);
    });
}

std::string SKScene::FillPattern(const char* pattern, const std::vector<std::string>& args) {
    // The language table's texts are filled here rather than handed to printf, so a stray conversion in a
    // text can never read past the arguments.
    std::string out;
    size_t next = 0;
    for (const char* c = pattern ? pattern : ""; *c; ++c) {
        if (c[0] == '%' && (c[1] == 'd' || c[1] == 's')) {
            if (next < args.size()) out += args[next++];
            ++c;
        } else if (c[0] == '%' && c[1] == '%') {
            out += '%';
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

std::string SKScene::Fmt(const char* pattern, long long value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

const tagUserInfo* SKScene::TableUser(int chair) const {
    if (chair < 0 || chair >= sk::kPlayers) return nullptr;
    return Global().GetTableUser(static_cast<unsigned short>(chair));
}

int SKScene::MyChair() const {
    const uint16_t chair = GetMeChairId();
    return chair < sk::kPlayers ? chair : sk::kNoChair;
}

uint16_t SKScene::GetMeChairId() const {
    const tagUserInfo* me = Global().GetMyUserInfo();
    return me ? me->wChairID : 0xFFFF;
}

bool SKScene::IsPangGuan() const { return m_pFrame && m_pFrame->IsLookonUser(); }

bool SKScene::IsPrivateRoom() const {
    return (Global().m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND) != 0;
}

int SKScene::SeatOf(int chair) const {
    if (chair < 0 || chair >= sk::kPlayers) return -1;
    const unsigned short seat = Global().SwitchToViewChairID(static_cast<unsigned short>(chair));
    return seat < kSeats ? seat : -1;
}

int SKScene::ChairOf(int seat) const {
    if (seat < 0 || seat >= kSeats) return sk::kNoChair;
    const unsigned short chair = Global().SwichToRealChairID(static_cast<unsigned short>(seat));
    return chair < sk::kPlayers ? chair : sk::kNoChair;
}

std::string SKScene::VoiceFolder(uint8_t sex) const {
    return m_strFolder + (sex ? "sound/Male/" : "sound/Female/");
}

uint8_t SKScene::SexOf(int chair) const {
    const tagUserInfo* user = TableUser(chair);
    return user ? user->cbGender : 0;
}

void SKScene::PlaySound(const std::string& path) const { Global().PlayGameSound(path.c_str()); }
void SKScene::PlayClick() const { PlaySound(BaseLayer::kButtonSound); }

void SKScene::Send(uint16_t sub, const std::vector<uint8_t>& data) {
    if (!m_pFrame) return;
    std::vector<uint8_t> copy = data;
    m_pFrame->SendData(sk::kMainGame, sub, copy.empty() ? nullptr : copy.data(),
                       static_cast<uint16_t>(copy.size()));
}

bool SKScene::Half() { return (gx::lrand48() & 1) != 0; }
int SKScene::Tenth() { return static_cast<int>(gx::lrand48() % 10); }
int SKScene::Take(int n) { return n > 0 ? static_cast<int>(gx::lrand48() % n) : 0; }

// ---------------------------------------------------------------------------------------------------
// Building the table

void SKScene::InitData() {
    ResetData();
    m_nRoundsPlayed = 1;
    m_nRoundsTotal = -1;
    m_nOutCardTime = 0;
    m_nOutCardRule = 0;
    m_fDealStep = 0.05f;
    m_fHandStep = 0.2f;
    m_fEndDelay = 0.8f;
    m_bLooker = false;
    m_bLookonAllowed = false;
    m_nGameStatus = sk::kStatusFree;
    m_dwMode = 0;
}

bool SKScene::InitUI() {
    setKeyboardEnabled(true);
    m_nGameStatus = sk::kStatusFree;
    m_pRoot = gx::CSLoader::createNode(m_strFolder + "SKScene.csb");
    if (!m_pRoot) return false;
    gx::Node* bg = Seek("Panel_Bg");
    SetSwallow(bg, false);
    if (m_pFrame) m_pFrame->CreateCommUI(m_pRoot, 1, bg);

    InitCardsPanel();
    InitPlayersPanel();
    InitBalancePanel();

    m_pNoBomb = Seek("Panel_NoBomb");
    if (m_pNoBomb) {
        gx::Node* ok = Seek(m_pNoBomb, "btn_nobomb");
        gx::Node* cancel = Seek(m_pNoBomb, "btn_continue");
        OnTouchEnd(ok, [](SKScene* s) { s->OnNoBombOk(); });
        OnTouchEnd(cancel, [](SKScene* s) { s->OnNoBombCancel(); });
        Show(ok, false);
        Show(cancel, false);
        SetTouchable(m_pNoBomb, true);
        SetSwallow(m_pNoBomb, true);
        Show(m_pNoBomb, false);
        for (const char* row : {"player0", "player1"}) {
            gx::Node* r = Seek(m_pNoBomb, row);
            Show(r, false);
            SetText(Seek(r, "message"), "");
        }
        m_pNoBomb->setLocalZOrder(3);
    }
    if (m_pResult[1]) m_pResult[1]->setLocalZOrder(3);
    m_pTrustee = Seek("Panel_Trustee");
    if (m_pTrustee) {
        SetSwallow(m_pTrustee, true);
        OnTouchEnd(m_pTrustee, [](SKScene* s) { s->OnCancelTrusteeClick(); });
        Show(m_pTrustee, false);
        m_pTrustee->setLocalZOrder(2);
    }

    addChild(m_pRoot);
    if (m_Hand.m_pCardLayout) {
        gx::TouchListener* listener = gx::TouchListener::create();
        listener->setSwallowTouches(false);
        listener->onTouchBegan = [this](gx::Touch* t, gx::Event* e) { return onTouchBegan(t, e); };
        listener->onTouchMoved = [this](gx::Touch* t, gx::Event* e) { onTouchMoved(t, e); };
        listener->onTouchEnded = [this](gx::Touch* t, gx::Event* e) { onTouchEnded(t, e); };
        m_Hand.m_pCardLayout->addTouchListener(listener);
    }
    return true;
}

void SKScene::InitCardsPanel() {
    gx::Node* boards = Seek("Panel_CardBoards");
    SetSwallow(boards, false);
    m_pDispatch = Seek(boards, "board_dispatch");
    Show(m_pDispatch, false);
    m_Hand.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(boards, "HandCards")));
    m_pFriendArea = Seek(boards, "FriendCards");

    m_pCardShot = Seek(boards, "Btns_CardShot");
    m_pBtnOut = Seek(m_pCardShot, "btn_out");
    m_pBtnPass = Seek(m_pCardShot, "btn_pass");
    m_pBtnHint = Seek(m_pCardShot, "btn_hint");
    // The out button answers every touch phase: the verdict, not the release, decides.
    if (auto* out = dynamic_cast<gx::ui::Widget*>(m_pBtnOut)) {
        out->setTouchEnabled(true);
        gx::WeakRef<SKScene> self(this);
        out->addTouchEventListener([self](gx::Ref*, gx::ui::TouchEventType) {
            if (SKScene* s = self.get()) s->OnOutBtnClick();
        });
    }
    OnTouchEnd(m_pBtnPass, [](SKScene* s) { s->OnPassBtnClick(); });
    OnTouchEnd(m_pBtnHint, [](SKScene* s) { s->OnHintBtnClick(); });
    Show(m_pCardShot, false);

    m_pCardSort = Seek(boards, "Btns_CardSort");
    gx::Node* byCount = Seek(m_pCardSort, "btn_sortcount");
    gx::Node* byValue = Seek(m_pCardSort, "btn_sortvalue");
    if (byCount) byCount->setTag(kTagSortCount);
    if (byValue) byValue->setTag(kTagSortValue);
    OnTouchEnd(byCount, [](SKScene* s) { s->OnSortBtnClick(kTagSortCount); });
    OnTouchEnd(byValue, [](SKScene* s) { s->OnSortBtnClick(kTagSortValue); });
    Show(byCount, true);
    Show(byValue, false);
    Show(m_pCardSort, false);

    m_pTurnScore = Seek(boards, "nodeTurnScore");
    if (m_pTurnScore) {
        Show(m_pTurnScore, false);
        SetAtlas(Seek(m_pTurnScore, "num_turnScore"), "0", m_strFolder + "res/num_turnscore.png", 18, 29,
                 "+");
    }
    for (int s = 0; s < kSeats; ++s) {
        m_pOutCards[s] = Seek(boards, Fmt("OutCards%d", s));
        m_pXian[s] = Seek(boards, Fmt("ImgXian%d", s));
        Show(m_pXian[s], false);
        m_pLeftCards[s] = Seek(boards, Fmt("LeftCards%d", s));
    }
    if (gx::Node* board = Seek(boards, "board_curscore")) {
        m_pNumWin = Seek(board, "num_win");
        m_pNumLose = Seek(board, "num_lose");
        m_pNumCont = Seek(board, "num_cont");
        const std::string pic = m_strFolder + "res/num_winlose.png";
        SetAtlas(m_pNumWin, "1", pic, 16, 26, "+");
        SetAtlas(m_pNumLose, "1", pic, 16, 26, "+");
        SetAtlas(m_pNumCont, "0", pic, 16, 26, "+");
        for (const char* name : kRuleTexts)
            Show(Seek(board, name), false);
    }
    if (m_pTown->firstScoreBoard && boards)
        for (const char* name : kRuleTexts)
            Show(boards->getChildByName(name), false);

    m_pRecorderLayer = Seek("layer_recorder");
    if (m_pRecorderLayer) {
        SetSwallow(m_pRecorderLayer, false);
        m_pRecorderBoard = Seek(m_pRecorderLayer, "board_recorder");
        SetSwallow(m_pRecorderBoard, false);
        ResetCardRecorder();
        if (gx::Settings::instance().getIntegerForKey("SK_Round", 0) < 3)
            ShowRecorder();
        else
            HideRecorder();
        for (const char* name : {"btns_up", "btn_recorderup1", "btn_recorderup2"})
            OnTouchEnd(Seek(m_pRecorderLayer, name), [](SKScene* s) { s->HideRecorder(); });
        gx::Node* down = Seek(m_pRecorderLayer, "btns_down");
        SetSwallow(down, false);
        for (gx::Node* n : {down, Seek(down, "btns_board"), Seek(down, "btn_down1"), Seek(down, "btn_down2")})
            OnTouchEnd(n, [](SKScene* s) { s->ShowRecorder(); });
        if (LogicTown()) Show(m_pRecorderLayer, false);
    }
}

void SKScene::InitPlayersPanel() {
    gx::Node* players = Seek("Panel_Players");
    SetSwallow(players, false);
    m_pBtnReady = Seek(players, "btn_ready");
    OnTouchEnd(m_pBtnReady, [](SKScene* s) { s->OnReadyBtnClick(); });
    Show(m_pBtnReady, true);
    m_pFirstScore = Seek(players, "board_firstscore");
    if (m_pFirstScore) {
        Show(m_pFirstScore, false);
        for (int i = 0; i < 3; ++i)
            SetText(Seek(m_pFirstScore, Fmt("num_firstscore%d", i)), "0");
    }
    if (LogicTown()) {
        gx::Node* cai = Seek(players, "bomb_cai");
        SetText(cai, "");
        Show(cai, false);
    }
    for (int s = 0; s < kSeats; ++s) {
        gx::Node* p = m_pPlayer[s] = Seek(players, Fmt("Player%d", s));
        if (gx::Node* get = Seek(p, "score_get")) {
            SetAtlas(get, "0", m_strFolder + "res/num_getscore.png", 22, 29, "+");
            Show(get, false);
        }
        Show(Seek(p, "img_hua"), false);
        SetText(Seek(p, "text_hua"), "");
        Show(Seek(p, "text_hua"), false);
        if (LogicTown()) {
            SetText(Seek(p, "bomb_bonus"), "");
            Show(Seek(p, "bomb_bonus"), false);
        }
        Show(Seek(p, "icon_coin"), false);
        SetText(Seek(p, "num_coin"), "0");
        Show(Seek(p, "num_coin"), false);
        SetText(Seek(p, "nick"), "");
        Show(Seek(p, "nick"), false);
        for (const char* name : {"icon_ready", "icon_pass", "hint_order", "board_trustee"})
            Show(Seek(p, name), false);
        gx::Node* head = Seek(p, "img_head");
        SetTouchable(head, false);
        if (gx::Node* btn = Seek(p, "btn_head")) {
            btn->setTag(s);
            OnTouchEnd(btn, [s](SKScene* scene) { scene->OnButtonInvite(s); });
        }
        Show(Seek(head, "bg_timer"), false);
        Show(head, true);
        if (s > 0) {
            SetAtlas(Seek(p, "num_cardleft"), "0", m_strFolder + "res/num_cardleft.png", 25, 43, "+");
            Show(Seek(p, "num_cardleft"), false);
            Show(Seek(p, "cardback"), false);
        }
        if (gx::Node* pack = Seek(p, "node_510k")) {
            for (int k = 0; k < 6; ++k) {
                gx::Node* n = Seek(pack, k510kNames[k]);
                m_f510kX[s][k] = n ? n->getPositionX() : 0.f;
                if (k % 2 == 0) SetText(n, "0");
                Show(n, false);
            }
            Show(pack, false);
        }
    }
}

void SKScene::onEnter() {
    BaseLayer::onEnter();
    Global().PlayBGMusic((m_strFolder + "sound/background.mp3").c_str(), true);
}

void SKScene::onExit() {
    CloseAllClock();
    BaseLayer::onExit();
}

// ---------------------------------------------------------------------------------------------------
// Resets

void SKScene::Reset510k(int seat) {
    gx::Node* pack = SeatNode(seat, "node_510k");
    if (!pack) return;
    for (int k = 0; k < 6; ++k) {
        gx::Node* n = Seek(pack, k510kNames[k]);
        if (!n) continue;
        if (k % 2 == 0) SetText(n, "0");
        n->setPositionX(m_f510kX[seat][k]);
        Show(n, false);
    }
    Show(pack, false);
}

void SKScene::ResetUI() {
    Show(m_pFirstScore, false);
    if (m_pTurnScore) {
        Show(m_pTurnScore, false);
        SetAtlas(Seek(m_pTurnScore, "num_turnScore"), "0", m_strFolder + "res/num_turnscore.png", 18, 29,
                 "+");
    }
    Show(Seek(m_pCardSort, "btn_sortcount"), true);
    Show(Seek(m_pCardSort, "btn_sortvalue"), false);
    Show(m_pCardSort, false);
    Empty(m_pFriendArea);
    for (int s = 0; s < kSeats; ++s) {
        gx::Node* p = m_pPlayer[s];
        Show(m_pXian[s], false);
        Empty(m_pOutCards[s]);
        Empty(m_pLeftCards[s]);
        Show(Seek(p, "hint_order"), false);
        Show(Seek(p, "board_trustee"), false);
        SetText(Seek(p, "score_get"), "0");
        Show(Seek(p, "score_get"), false);
        Show(Seek(p, "img_hua"), false);
        SetText(Seek(p, "text_hua"), "");
        Show(Seek(p, "text_hua"), false);
        if (LogicTown()) {
            SetText(Seek(p, "bomb_bonus"), "");
            Show(Seek(p, "bomb_bonus"), false);
        }
        Show(Seek(p, "icon_pass"), false);
        if (s > 0) {
            SetAtlas(Seek(p, "num_cardleft"), "0", m_strFolder + "res/num_cardleft.png", 25, 43, "+");
            Show(Seek(p, "num_cardleft"), false);
            Show(Seek(p, "cardback"), false);
        }
        Reset510k(s);
    }
    m_Hand.SetCardDate(nullptr, 0);
    Show(m_pCardShot, false);
    if (m_pNumWin && m_pNumLose && m_pNumCont) {
        SetText(m_pNumWin, "1");
        SetText(m_pNumLose, "1");
        SetText(m_pNumCont, "0");
    }
    if (m_pRecorderBoard) ResetCardRecorder();
    if (m_pNoBomb && m_pNoBomb->isVisible()) HideNoBomb();
    ResetBalancePanel();
}

void SKScene::ResetData() {
    m_nCurrentChair = m_nFirstChair = sk::kNoChair;
    m_nSwapSeat[0] = m_nSwapSeat[1] = -1;
    m_nOutCardSeconds = -1;
    m_nRevealedPosition = -1;
    m_nHolder[0] = m_nHolder[1] = -1;
    m_cbTableCount = 0;
    m_nRoundBombs = 0;
    m_cbFriendCount = 0;
    m_cbRevealedCard = 0;
    m_cbHintCursor = 0;
    m_cbNoBombEntries = 0;
    m_pReadyRing = m_pOutRing = nullptr;
    m_pReadyFace = m_pOutFace = nullptr;
    m_nReadySeconds = m_nBalanceSeconds = kCountSeconds;
    m_nGamePhase = sk::kPhaseIdle;
    m_nSortOrder = 2;
    std::memset(m_cbMyCards, 0, sizeof m_cbMyCards);
    std::memset(m_cbCardsLeft, 0, sizeof m_cbCardsLeft);
    std::memset(m_cbTableCards, 0, sizeof m_cbTableCards);
    std::memset(m_nPoints, 0, sizeof m_nPoints);
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    m_Hints = {};
    for (int f = 0; f < 16; ++f)
        m_cbRecorder[f] = f >= 1 && f <= 13 ? 8 : (f >= 14 ? 2 : 0);
}

// ---------------------------------------------------------------------------------------------------
// The frame's anchors

gx::Vec2 SKScene::GetVoiceBtnPos() {
    gx::Node* n = Seek(Seek("Panel_Bg"), "btn_voice");
    return n ? n->getPosition() : gx::Vec2::ZERO;
}

gx::Vec2 SKScene::GetLuckyBtnPos() {
    gx::Node* n = Seek(Seek("Panel_Bg"), "btn_lucky");
    return n ? n->getPosition() : gx::Vec2::ZERO;
}

void SKScene::GetUserPositionInGame(uint16_t wChairID, float& x, float& y) {
    gx::Node* head = SeatNode(SeatOf(wChairID), "img_head");
    if (!head || !head->getParent()) return;
    const gx::Vec2 world = head->getParent()->convertToWorldSpace(head->getPosition());
    x = world.x;
    y = world.y;
}

bool SKScene::GetBubblePosition(uint16_t wChairID, gx::Vec2& position) {
    const int seat = SeatOf(wChairID);
    if (seat < 0) return false;
    gx::Node* bubble = Seek(Seek("Panel_Bg"), Fmt("chat_msg%d", seat));
    if (!bubble) return false;
    position = bubble->getPosition();
    // Only the seat on the right edge opens its bubble leftwards, into the table.
    return seat == 1;
}

// ---------------------------------------------------------------------------------------------------
// Users

void SKScene::EventUserEnter(int nChairID) {
    const tagUserInfo* user = TableUser(nChairID);
    const int seat = SeatOf(nChairID);
    if (!user || seat < 0) return;
    gx::Node* p = m_pPlayer[seat];
    Show(p, true);
    SetText(Seek(p, "nick"), user->szNickName);
    Show(Seek(p, "nick"), true);
    SetText(Seek(p, "num_coin"), IsPrivateRoom() ? "+0" : TransformToWan(user->lScore));
    Show(Seek(p, "num_coin"), true);
    Show(Seek(p, "icon_coin"), true);
    Global().loadFaceImage(Seek(p, "img_head"), user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
    if (user->cbUserStatus == US_READY) {
        Show(Seek(p, "icon_ready"), true);
        if (IsMyChair(nChairID)) {
            Show(m_pBtnReady, false);
            m_nGamePhase = sk::kPhaseReady;
        }
    } else if (IsMyChair(nChairID) && !m_bLooker) {
        SetReadyWaitClock();
        Show(m_pBtnReady, true);
    }
}

void SKScene::ResetSeat(int seat, bool forLeave) {
    gx::Node* p = PlayerPanel(seat);
    Show(m_pXian[seat], false);
    Empty(m_pOutCards[seat]);
    SetText(Seek(p, "score_get"), "0");
    Show(Seek(p, "score_get"), false);
    Show(Seek(p, "img_hua"), false);
    SetText(Seek(p, "text_hua"), "");
    Show(Seek(p, "text_hua"), false);
    if (!forLeave) return;
    Show(Seek(p, "icon_coin"), false);
    SetText(Seek(p, "num_coin"), "0");
    Show(Seek(p, "num_coin"), false);
    SetText(Seek(p, "nick"), "");
    Show(Seek(p, "nick"), false);
    Show(Seek(p, "icon_ready"), false);
    LoadPicture(Seek(p, "img_head"), m_strFolder + "res/img_head.png");
}

void SKScene::EventUserLeave(int nChairID) {
    const int seat = SeatOf(nChairID);
    if (seat < 0) return;
    if (IsPrivateRoom())
        for (int s = 0; s < kSeats; ++s)
            SetText(SeatNode(s, "num_coin"), "+0");
    ResetSeat(seat, true);
}

void SKScene::EventUserReady(int nChairID, bool bReady) {
    if (m_nGameStatus == sk::kStatusPlay) return;
    if (IsMyChair(nChairID)) {
        if (bReady) Show(m_pResult[1], false);
        Show(m_pBtnReady, false);
        m_nGamePhase = sk::kPhaseReady;
        if (m_bLooker && m_pResult[1] && m_pResult[1]->isVisible()) {
            for (gx::Node* panel : m_pResult)
                if (panel) panel->stopAllActions();
            CloseBalanceClock();
            ResetUI();
            ResetData();
        }
        CloseReadyClock();
    }
    if (TableUser(nChairID)) Show(SeatNode(SeatOf(nChairID), "icon_ready"), true);
}

void SKScene::EventUpdateUserScore(int nChairID) {
    if (IsPrivateRoom()) return;
    const tagUserInfo* user = TableUser(nChairID);
    if (!user) return;
    const long long score = user->lScore;
    SetText(SeatNode(SeatOf(nChairID), "num_coin"),
            score < 1000000 ? Fmt("%lld", score) : TransformToWan(score));
}

void SKScene::EventSwitchUserChair(int nFirstSeat, int nSecondSeat) {
    m_nSwapSeat[0] = nFirstSeat;
    m_nSwapSeat[1] = nSecondSeat;
    if (nFirstSeat < 0 || nSecondSeat < 0 || nFirstSeat == nSecondSeat || nFirstSeat >= kSeats ||
        nSecondSeat >= kSeats)
        return;
    gx::Node* a = m_pPlayer[nFirstSeat];
    gx::Node* b = m_pPlayer[nSecondSeat];
    if (!a || !b) return;
    m_ptSwap[0] = a->getPosition();
    m_ptSwap[1] = b->getPosition();
    a->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, m_ptSwap[1])));
    b->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, m_ptSwap[0])));
    if (!m_pDispatch) return;
    auto fly = [this](int from, int to) {
        gx::Node* card = m_pDispatch->getChildByTag(kTagHolderBase + from);
        gx::Node* target = Seek(m_pDispatch, Fmt("toPos%d", to));
        if (card && target)
            card->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f),
                                                 gx::MoveTo::create(0.5f, target->getPosition())));
    };
    fly(nFirstSeat, nSecondSeat);
    fly(nSecondSeat, nFirstSeat);
}

void SKScene::updateLookonState(bool bAllowed) {
    m_bLookonAllowed = bAllowed;
    const uint8_t count = CardsLeft(MyChair());
    if (count == 0) return;
    if (bAllowed) {
        SKGameLogic::SortCardListDescend(m_cbMyCards, count);
        m_Hand.SetCardDate(m_cbMyCards, count);
    } else {
        m_Hand.SetCardBack(count);
    }
}

void SKScene::SetLookonUserTouchLimits() {
    Show(m_pCardSort, false);
    Show(m_pCardShot, false);
    Show(m_pBtnReady, false);
}

// ---------------------------------------------------------------------------------------------------
// Table buttons

void SKScene::OnReadyBtnClick() {
    CloseBalanceClock();
    PlayClick();
    if (m_pFrame) m_pFrame->SendReady();
}

void SKScene::OnQuitBtnClick() {
    PlayClick();
    if (m_pFrame) m_pFrame->ExitGame(false);
}

void SKScene::OnContinueBtnClick() {
    PlayClick();
    CloseBalanceClock();
    ResetUI();
    ResetData();
    if (!m_bLooker && m_pFrame) m_pFrame->SendReady();
}

void SKScene::OnChangeBtnClick() {
    if (m_bLooker) return;
    ResetUI();
    ResetData();
    if (!m_pFrame) return;
    if (IsPrivateRoom())
        m_pFrame->Share();
    else
        m_pFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
}

void SKScene::OnButtonInvite(int seat) {
    const unsigned short chair = Global().SwichToRealChairID(static_cast<unsigned short>(seat));
    if (chair >= sk::kPlayers || !m_pFrame) return;
    if (!TableUser(chair)) {
        if (const tagUserInfo* me = Global().GetMyUserInfo()) m_pFrame->Invitation(me->wTableID, chair);
    } else {
        m_pFrame->ShowGameUserInfo(chair);
    }
}

// ---------------------------------------------------------------------------------------------------
// Friend-room rules

void SKScene::EventCreateFriendRoomSuccess(const uint32_t* pFriendRoomModel) {
    SendPrivateCustomRule(pFriendRoomModel);
    SetCustomRuleUI();
}

void SKScene::SendPrivateCustomRule(const uint32_t* model) {
    if (!IsPrivateRoom() || !model) return;
    Send(sk::SUB_C_PRIVATE_RULE, sk::WritePrivateRule(model[0], model[1]));
    switch (model[0]) {
    case 1:
        m_nOutCardTime = 30;
        break;
    case 2:
        m_nOutCardTime = 60;
        break;
    case 3:
        m_nOutCardTime = 120;
        break;
    default:
        m_nOutCardTime = 15;
        break;
    }
    m_nOutCardRule = model[1] == 1 ? 1 : 0;
}

void SKScene::UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* pResult) {
    if (!pResult) return;
    m_nRoundsPlayed = pResult->nPlayedRounds;
    m_nRoundsTotal = pResult->nTotalRounds;
    SetCustomRuleUI();
}

void SKScene::SetCustomRuleUI() {
    if (!IsPrivateRoom()) return;
    gx::Node* boards = Seek("Panel_CardBoards");
    gx::Node* holder = Seek(boards, "board_curscore");
    if (m_pTown->firstScoreBoard && boards) holder = boards;
    auto text = [holder](const char* name) {
        return holder ? (holder->getChildByName(name) ? holder->getChildByName(name) : Seek(holder, name))
                      : nullptr;
    };
    if (gx::Node* rounds = text("Text_JuShu")) {
        const char* pattern =
            Global().language(m_nRoundsTotal == -1 ? "PrivateRoomGameNo" : "PrivateRoomGameNo2");
        const int64_t next = int64_t{m_nRoundsPlayed} + 1; // the server's count may be at its top
        const std::string line =
            m_nRoundsTotal == -1
                ? FillPattern(pattern, {std::to_string(next)})
                : FillPattern(pattern, {std::to_string(std::min<int64_t>(m_nRoundsTotal, next)),
                                        std::to_string(m_nRoundsTotal)});
        SetText(rounds, line);
        Show(rounds, true);
    }
    gx::Node* time = text("Text_OutCardTime");
    gx::Node* title = text("Text_OutCardTitle");
    if (time && title) {
        Show(time, true);
        Show(title, true);
        SetText(time, Fmt("%ds", m_nOutCardTime));
        if (m_nOutCardTime == 0) Show(time, false);
    }
    gx::Node* rule0 = text("Text_OutCardRule0");
    gx::Node* rule1 = text("Text_OutCardRule1");
    if (rule0 && rule1) {
        Show(rule0, m_nOutCardRule == 0);
        Show(rule1, m_nOutCardRule == 1);
    }
}
