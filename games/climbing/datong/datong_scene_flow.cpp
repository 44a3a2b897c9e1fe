// The DaTong table's game messages: the mode, the deal with its revealed card, the lead, plays, bombs
// and passes, points, trustee, partner and left cards; the restore of a running game and the result.
#include <algorithm>
#include <cstring>

#include "core/state/global.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/climbing/cards/climbing_poker.h"
#include "games/climbing/datong/datong_scene.h"

using namespace datong;

namespace {
constexpr int kPileTag = 0x4501;
constexpr int kHandTag = 0x4502;
std::string SignedWan(int64_t v) { return (v >= 0 ? "+" : "") + TransformToWan(v); }
} // namespace

bool DaTongScene::OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) {
    if (wMainCmd != kMainGame) return true;
    switch (wSubCmd) {
    case SUB_S_MODE_CONFIG:
        return OnSubModeConfig(pData, wSize);
    case SUB_S_DISPATCH_CARD:
        return OnSubDispatchCard(pData, wSize);
    case SUB_S_SWAP_ROOM_SCORE:
        return OnSubSwapRoomScore(pData, wSize);
    case SUB_S_BEGIN_OUT_CARD:
        return OnSubBeginOutCard(pData, wSize);
    case SUB_S_OUT_CARD:
        return OnSubOutCard(pData, wSize);
    case SUB_S_OUT_BOMB:
        return OnSubOutBomb(pData, wSize);
    case SUB_S_PASS_CARD:
        return OnSubPassCard(pData, wSize);
    case SUB_S_USER_SCORE:
        return OnSubUserScore(pData, wSize);
    case SUB_S_SET_TRUSTEE:
        return OnSubSetTrustee(pData, wSize);
    case SUB_S_FRIEND_CARDS:
        return OnSubFriedCards(pData, wSize);
    case SUB_S_LEFT_CARDS:
        return OnSubLeftCards(pData, wSize);
    case SUB_S_BALANCE:
        return OnSubBalance(pData, wSize);
    default:
        return true;
    }
}

// ---------------------------------------------------------------------------------------------------
// Table display

void DaTongScene::SearchHints(const uint8_t* turnCards, uint8_t turnCount) {
    m_Hints = {};
    m_nHintIndex = 0;
    const uint8_t n = CardsLeft(MyChair());
    if (n == 0) return;
    m_Logic.SearchOutCard(m_cbHand, n, turnCount ? turnCards : nullptr, turnCount, m_cbTurnType, m_Hints);
}

void DaTongScene::ShowCardLeft(int chair) {
    const uint8_t n = CardsLeft(chair);
    SetAtlas(PlayerNode(chair, "num_cardleft"), std::to_string(n), "num_cardleft.png", 25, 43, "+");
    Show(PlayerNode(chair, "num_cardleft"), n > 0);
    Show(PlayerNode(chair, "cardback"), n > 0);
}

void DaTongScene::ShowTurnScore(int32_t score) {
    SetAtlas(m_pNumTurnScore, std::to_string(score), "num_turnscore.png", 18, 29, "+");
}

void DaTongScene::ShowRoomTotals(const int64_t* totals) {
    for (int32_t c = 0; c < kViews; ++c)
        SetText(PlayerNode(c, "num_coin"), SignedWan(totals[c]));
}

void DaTongScene::SetOutCard(int chair, const uint8_t* cards, uint8_t count, uint8_t, float scale) {
    const int view = ViewOf(chair);
    if (count == 0 || view < 0 || !m_pOutCards[view]) return;
    uint8_t sorted[kMaxCards] = {};
    count = std::min<uint8_t>(count, kMaxCards);
    std::memcpy(sorted, cards, count);
    m_Logic.SortCardListDescend(sorted, count);
    gx::Node* area = m_pOutCards[view];
    area->removeAllChildren();
    const float width = area->getContentSize().width;
    const float step = std::clamp((width - scale * 142.f) / count, 15.f, 30.f);
    const float first = (width - step * (count - 1)) * area->getAnchorPoint().x - scale * 142.f / 2;
    for (uint8_t i = 0; i < count; ++i) {
        DaTongPoker* card = DaTongPoker::CreateCard(sorted[i], false);
        if (!card) continue;
        card->setScale(0.5f);
        card->setPosition(first + i * step, 0.f);
        area->addChild(card, 1);
    }
}

void DaTongScene::SetLeftCard(int chair, const uint8_t* cards, uint8_t count, const uint8_t* marks, bool jump) {
    const int view = ViewOf(chair);
    if (count == 0 || view < 0) return;
    Empty(m_pOutCards[view]);
    gx::Node* area = m_pLeftCards[view];
    if (!area) return;
    count = std::min<uint8_t>(count, kMaxCards);
    const float width = area->getContentSize().width;
    const float step = std::clamp((width - 71.f) / count, 17.f, 34.f);
    const float first = (width - step * (count - 1)) * area->getAnchorPoint().x - 35.5f;
    for (uint8_t i = 0; i < count; ++i) {
        DaTongPoker* card = DaTongPoker::CreateCard(cards[i], false);
        if (!card) continue;
        const float x = first + i * step;
        card->setScale(0.5f);
        card->setPosition(x, 0.f);
        area->addChild(card, 1);
        if (jump && marks && marks[cards[i] & 0x0F])
            card->runAction(gx::Sequence::create(gx::MoveTo::create(1.f, gx::Vec2(x, 35.f)),
                                                 gx::DelayTime::create(0.5f),
                                                 gx::MoveTo::create(0.1f, gx::Vec2(x, 0.f))));
    }
}

void DaTongScene::SetFriendCard(const uint8_t* cards, uint8_t count) {
    if (count == 0 || !m_pFriendArea) return;
    m_pFriendArea->removeAllChildren();
    climbing_table::LayCards<DaTongPoker>(m_pFriendArea, cards, std::min<uint8_t>(count, kMaxCards), 32.f, 71.f,
                                          35.5f, 0.5f, false);
}

void DaTongScene::SetDispatchCards(uint8_t card, int revealedIndex, int count) {
    if (!m_pDispatch || count <= 0) return;
    RemoveDispatchCards(count);
    const float step = (m_pDispatch->getContentSize().width - 71.f) / (count - 1);
    for (int n = count - 1, i = 0; n >= 0; --n, ++i) {
        gx::Node* pile = n == revealedIndex ? DaTongPoker::CreateCard(card, false) : Poker::CreateBack();
        if (!pile) continue;
        pile->setScale(0.5f);
        pile->setAnchorPoint(gx::Vec2(0.f, 0.f));
        pile->setTag(n);
        pile->setPosition(i * step + (n < revealedIndex ? 15.f : 0.f), 0.f);
        m_pDispatch->addChild(pile);
    }
}

void DaTongScene::RemoveDispatchCards(int count) {
    if (!m_pDispatch) return;
    for (int n = count - 1; n >= 0; --n)
        if (gx::Node* card = m_pDispatch->getChildByTag(n)) card->removeFromParent();
}

void DaTongScene::UpdatePlayerScoreGet(int seat) {
    if (seat < 0 || seat >= kViews) return;
    SetAtlas(Seek(m_pPlayer[seat], "score_get"), std::to_string(m_nPoints[seat]), "num_getscore.png", 22, 29, "+");
}

void DaTongScene::UpdateFirstScore() {
    const int s = ViewOf(m_nFirstChair);
    if (s < 0) return;
    int64_t v = m_nPoints[s];
    if (v != 0) v += m_nPoints[(s + 2) % kViews];
    // Shown as the unsigned digits the board holds.
    const uint64_t u = static_cast<uint64_t>(static_cast<uint32_t>(v));
    SetText(Seek(m_pFirstScore, "num_firstscore2"), std::to_string(u / 100 % 100));
    SetText(Seek(m_pFirstScore, "num_firstscore1"), std::to_string(u / 10 % 10));
    SetText(Seek(m_pFirstScore, "num_firstscore0"), std::to_string(u % 10));
}

void DaTongScene::UpdatePlayerBonusGet(int, int seat, int64_t total) {
    if (seat < 0 || seat >= kViews) return;
    SetText(Seek(m_pPlayer[seat], "num_bonusTotal"), (total > 0 ? "+" : "") + std::to_string(total));
}

// ---------------------------------------------------------------------------------------------------
// Mode and deal

bool DaTongScene::OnSubModeConfig(const void* data, uint16_t size) {
    CMD_S_ModeConfig m;
    if (!ReadModeConfig(data, size, m)) return true;
    m_nReadyTime = m_nReadySeconds = m.readySeconds;
    m_nOutCardTime = m.outCardSeconds;
    m_nResultTime = m_nResultSeconds = m.resultSeconds;
    if (FriendRoom())
        SetText(Seek(m_pRoundBoard, "numTimeOutCard"), std::to_string(m_nOutCardTime));
    else
        SetText(Seek(m_pResult[1], "count_down"), std::to_string(m_nResultTime));
    return true;
}

bool DaTongScene::OnSubDispatchCard(const void* data, uint16_t size) {
    CMD_S_DispatchCard d;
    if (!ReadDispatchCard(data, size, d)) return true;
    m_nGameStatus = kStatusPlay;
    m_nGamePhase = kPhaseDealing;
    for (int v = 0; v < kViews; ++v)
        Show(Seek(m_pPlayer[v], "icon_ready"), false);
    std::memcpy(m_cbCardsLeft, d.counts, sizeof m_cbCardsLeft);
    if (FriendRoom() && m_pRoundBoard && !m_pRoundBoard->isVisible()) Show(m_pRoundBoard, true);
    const int32_t me = MyChair();
    PlayGenderSound(me, "begin_dispatch.mp3");
    if (me != kNoChair && d.counts[me] == kMaxCards) std::memcpy(m_cbHand, d.cards[me], kMaxCards);

    m_nFirstHolder = d.firstHolder;
    m_nSecondHolder = d.secondHolder;
    m_cbRevealedCard = d.revealedCard;
    m_nRevealedIndex = d.revealedIndex;
    SetDispatchCards(m_cbRevealedCard, m_nRevealedIndex, kDeckCards);
    Show(m_pDispatch, true);
    m_nDealt = 1;
    m_nDealingChair = d.startChair;
    if (m_pDispatch) {
        m_pDispatch->stopActionByTag(kPileTag);
        auto* pile = gx::Repeat::create(
            gx::Sequence::create(gx::CallFunc::create([this] { PileStep(); }), gx::DelayTime::create(0.023f)),
            kDeckCards);
        pile->setTag(kPileTag);
        m_pDispatch->runAction(pile);
    }

    m_nHandIndex = 0;
    if (CanSeeCards()) {
        if (gx::Node* panel = m_Hand.m_pCardLayout) {
            panel->stopActionByTag(kHandTag);
            m_Hand.SetCardDate(nullptr, 0);
            auto* fill = gx::Sequence::create(
                gx::Repeat::create(gx::Sequence::create(gx::CallFunc::create([this] { HandStep(); }),
                                                        gx::DelayTime::create(0.1f)),
                                   26),
                gx::DelayTime::create(1.f), gx::CallFunc::create([this] { RevealedMarking(); }),
                gx::CallFunc::create([this] { FinalSort(); }));
            fill->setTag(kHandTag);
            panel->runAction(fill);
        }
    } else {
        m_Hand.SetCardBack(kMaxCards);
    }
    return true;
}

void DaTongScene::PileStep() {
    const int view = ViewOf(m_nDealingChair);
    if (view < 0 || !m_pDispatch) return;
    gx::Node* card = m_pDispatch->getChildByTag(m_nDealt - 1);
    gx::Node* target = DealTarget(view);
    if (card) {
        if (m_nGamePhase != kPhaseDealing) {
            m_pDispatch->stopAllActions();
            RemoveDispatchCards(kDeckCards);
            return;
        }
        const gx::Vec2 to = target ? target->getPosition() : card->getPosition();
        if (m_nDealt == m_nRevealedIndex + 1) {
            card->runAction(gx::MoveTo::create(0.05f, to));
            PlayGenderSound(m_nFirstHolder, Format("fetch_lightcard%d.mp3", Random(2)));
        } else {
            card->runAction(gx::Sequence::create(gx::MoveTo::create(0.05f, to), gx::RemoveSelf::create()));
        }
    }
    ++m_nDealt;
    m_nDealingChair = (m_nDealingChair + 3) % kViews;
}

void DaTongScene::HandStep() {
    if (m_nGamePhase == kPhaseDealing) {
        if (m_nHandIndex <= 26) m_Hand.DispatchHandCard(m_cbHand[m_nHandIndex++]);
        return;
    }
    if (m_Hand.m_pCardLayout) m_Hand.m_pCardLayout->stopAllActions();
    const uint8_t n = CardsLeft(MyChair());
    if (!ShowsFaces(m_cbHand, n)) {
        m_Hand.SetCardBack(n);
        return;
    }
    uint8_t shown[kMaxCards] = {};
    std::memcpy(shown, m_cbHand, n);
    m_Logic.SortCardListDescend(shown, n);
    m_Hand.SetCardDate(shown, n);
    m_Hand.ShowEachSameCardCount();
}

void DaTongScene::RevealedMarking() {
    if (!m_pDispatch) return;
    gx::Node* revealed = PileCard(m_nRevealedIndex);
    if (m_nFirstHolder == m_nSecondHolder) {
        if (revealed) revealed->removeFromParent();
        const uint8_t twice[2] = {m_cbRevealedCard, m_cbRevealedCard};
        SetOutCard(m_nFirstHolder, twice, 2, 0, 0.5f);
        return;
    }
    const int first = ViewOf(m_nFirstHolder), second = ViewOf(m_nSecondHolder);
    if (first < 0 || second < 0) return;
    if (revealed) revealed->setTag(kTagHolderBase + first);
    if (DaTongPoker* copy = DaTongPoker::CreateCard(m_cbRevealedCard, false)) {
        copy->setScale(0.5f);
        copy->setAnchorPoint(gx::Vec2(0.f, 0.f));
        copy->setTag(kTagHolderBase + second);
        m_pDispatch->addChild(copy);
        if (gx::Node* target = Seek(m_pDispatch, Format("toPos%d", second).c_str()))
            copy->setPosition(target->getPosition());
    }
}

void DaTongScene::FinalSort() {
    // A play may already have come (the first lead arrives in the deal's last second): the hand held.
    const uint8_t n = CardsLeft(MyChair());
    if (!ShowsFaces(m_cbHand, n)) {
        m_Hand.SetCardBack(n);
        return;
    }
    uint8_t shown[kMaxCards] = {};
    std::memcpy(shown, m_cbHand, n);
    m_Logic.SortCardListDescend(shown, n);
    m_Hand.SetCardDate(shown, n);
    m_Hand.ShowEachSameCardCount();
}

bool DaTongScene::OnSubSwapRoomScore(const void* data, uint16_t size) {
    if (!FriendRoom()) return false;
    int64_t scores[kViews] = {};
    if (ReadSwapRoomScore(data, size, scores)) std::copy(scores, scores + kViews, m_lRoomScores);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Play

bool DaTongScene::OnSubBeginOutCard(const void* data, uint16_t size) {
    CMD_S_BeginOutCard b;
    if (!ReadBeginOutCard(data, size, b)) return true;
    RefreshPlayerView();
    m_nGamePhase = kPhaseOut;
    for (int v = 0; v < kViews; ++v) {
        Show(Seek(m_pPlayer[v], "icon_bonus"), true);
        Show(Seek(m_pPlayer[v], "num_bonusTotal"), true);
    }
    for (int32_t c = 0; c < kViews; ++c)
        if (!IsMyChair(c)) ShowCardLeft(c);
    m_nCurrentChair = b.currentChair;
    m_nOutCardSeconds = b.outCardSeconds;
    Show(m_pTurnScore, true);
    if (!IsLooker()) Show(m_pCardSort, true);
    if (IsMyChair(m_nCurrentChair) && !IsLooker()) {
        SearchHints(nullptr, 0);
        Show(m_pCardShot, true);
        SetEnabled(m_pBtnOut, false);
        SetEnabled(m_pBtnPass, false);
    } else {
        Show(m_pCardShot, false);
        SetEnabled(m_pBtnOut, false);
    }
    for (int v = 0; v < kViews; ++v) {
        gx::Node* get = Seek(m_pPlayer[v], "score_get");
        SetAtlas(get, "0", "num_getscore.png", 22, 29, "+");
        Show(get, true);
        Empty(m_pOutCards[v]);
    }
    m_Hand.UnShotAllCard();
    SetOutCardClock();
    return true;
}

bool DaTongScene::OnSubOutCard(const void* data, uint16_t size) {
    CloseOutCardClock();
    CMD_S_OutCard o;
    if (!ReadOutCard(data, size, o)) return false;
    m_nOutCardSeconds = o.outCardSeconds;
    const bool leading = m_cbTurnCount == 0;
    if (leading) {
        for (int v = 0; v < kViews; ++v) {
            Empty(m_pOutCards[v]);
            Show(Seek(m_pPlayer[v], "icon_pass"), false);
        }
        m_nRoundBombs = 0;
    }
    m_cbTurnType = o.type != 0 ? o.type : m_Logic.GetCardType(o.cards, o.count);
    SetOutCard(o.outChair, o.cards, o.count, m_cbTurnType, 0.5f);
    PlayPlayEffect(o.outChair, o.cards, o.count, m_cbTurnType, leading);
    Show(PlayerNode(o.outChair, "icon_pass"), false);
    ShowTurnScore(o.turnScore);

    if (o.finishRank == 1) {
        m_nFirstChair = o.outChair;
        UpdateFirstScore();
        Show(m_pFirstScore, true);
        LoadPicture(PlayerNode(o.outChair, "hint_order"), m_strFolder + "hint_rank1.png");
        Show(PlayerNode(o.outChair, "hint_order"), true);
        m_cbFirstOutSex = SexOf(o.outChair);
        if (gx::Node* panel = PlayerPanel(ViewOf(o.outChair))) {
            const uint8_t sex = m_cbFirstOutSex;
            panel->runAction(gx::Sequence::create(gx::DelayTime::create(1.f),
                                                  gx::CallFunc::create([this, sex] { PlayVoice(sex, "first_order.mp3"); })));
        }
    } else if (o.finishRank == 2 || o.finishRank == 3) {
        LoadPicture(PlayerNode(o.outChair, "hint_order"), m_strFolder + Format("hint_rank%d.png", o.finishRank));
        Show(PlayerNode(o.outChair, "hint_order"), true);
    }

    const uint8_t left = CardsLeft(o.outChair);
    const uint8_t now = left >= o.count ? static_cast<uint8_t>(left - o.count) : 0;
    if (IsMyChair(o.outChair)) {
        Show(m_pCardShot, false);
        m_cbCardsLeft[o.outChair] = now;
        m_Logic.RemoveCardList(o.cards, o.count, m_cbHand, left);
        m_Logic.SortCardListDescend(m_cbHand, left);
        if (now == 0) {
            m_Hand.SetCardDate(nullptr, 0);
            Show(m_pTrustee, false);
            Show(m_pCardSort, false);
        } else if (!ShowsFaces(m_cbHand, now)) {
            m_Hand.SetCardBack(now);
        } else if (now == 1) {
            m_Hand.SetCardDate(m_cbHand, 1);
        } else {
            uint8_t shown[kMaxCards] = {};
            std::memcpy(shown, m_cbHand, now);
            if (m_nSortOrder == 2 || now == 2) {
                m_Logic.SortCardListDescend(shown, now);
                m_nSortOrder = 2;
            } else {
                m_Logic.SortCardListCount(shown, now);
                m_nSortOrder = 1;
            }
            m_Hand.SetCardDate(shown, now);
            m_Hand.ShowEachSameCardCount();
            ChangeSortCardBtn();
        }
    } else {
        m_cbCardsLeft[o.outChair] = now;
        SetAtlas(PlayerNode(o.outChair, "num_cardleft"), std::to_string(now), "num_cardleft.png", 25, 43, "+");
        if (now == 0) {
            Show(PlayerNode(o.outChair, "num_cardleft"), false);
            Show(PlayerNode(o.outChair, "cardback"), false);
        }
    }

    m_nCurrentChair = o.currentChair;
    m_cbTurnCount = o.count;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    std::memcpy(m_cbTurnCards, o.cards, o.count);

    const int32_t me = MyChair();
    if (me != kNoChair && CardsLeft(me) == 0 && o.outChair == (me + 2) % kViews && m_cbFriendCount > 0) {
        const uint8_t old = m_cbFriendCount;
        m_Logic.RemoveCardList(m_cbTurnCards, m_cbTurnCount, m_cbFriendCards, old);
        m_cbFriendCount = old >= m_cbTurnCount ? static_cast<uint8_t>(old - m_cbTurnCount) : 0;
        if (m_cbFriendCount == 0) {
            Empty(m_pFriendArea);
        } else {
            m_Logic.SortCardListDescend(m_cbFriendCards, old);
            m_Logic.SortCardListCount(m_cbFriendCards, m_cbFriendCount);
            SetFriendCard(m_cbFriendCards, m_cbFriendCount);
        }
    }
    if (CardsLeft(o.outChair) == 0) Show(PlayerNode(o.outChair, "board_trustee"), false);

    if (m_nCurrentChair == o.outChair) {
        // The out chair leads again: it keeps the turn so that its lead passes the out check, with hints
        // for an empty table (an empty list would pass on the first touch), but no clock runs for it.
        m_cbTurnCount = 0;
        m_cbTurnType = 0;
        std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
        m_nOutCardSeconds = 0;
        if (IsMyChair(m_nCurrentChair)) {
            if (IsLooker()) {
                Show(m_pCardShot, false);
            } else {
                SearchHints(nullptr, 0);
                SetEnabled(m_pBtnOut, VerdictOutCard() != 0);
                Show(m_pCardShot, true);
                SetEnabled(m_pBtnPass, false);
            }
        }
    } else {
        if (m_nCurrentChair != kNoChair) {
            const int view = ViewOf(m_nCurrentChair);
            if (view >= 0) Empty(m_pOutCards[view]);
            Show(PlayerNode(m_nCurrentChair, "icon_pass"), false);
        }
        if (IsMyChair(m_nCurrentChair)) {
            if (IsLooker()) {
                Show(m_pCardShot, false);
            } else {
                SetEnabled(m_pBtnOut, VerdictOutCard() != 0);
                Show(m_pCardShot, true);
                SetEnabled(m_pBtnPass, true);
                SearchHints(m_cbTurnCards, m_cbTurnCount);
            }
        }
    }
    if (m_nOutCardSeconds > 0) SetOutCardClock();
    return true;
}

bool DaTongScene::OnSubOutBomb(const void* data, uint16_t size) {
    CMD_S_OutBomb b;
    if (!ReadOutBomb(data, size, b)) return true;
    PlayBombBonusAni(ViewOf(b.chair), b.bonus);
    for (int32_t c = 0; c < kViews; ++c)
        UpdatePlayerBonusGet(c, ViewOf(c), b.totals[c]);
    return true;
}

bool DaTongScene::OnSubPassCard(const void* data, uint16_t size) {
    CMD_S_PassCard p;
    if (!ReadPassCard(data, size, p)) return true;
    CloseOutCardClock();
    m_nHintIndex = 0;
    m_Hints = {};
    m_nCurrentChair = p.currentChair;
    m_nOutCardSeconds = p.outCardSeconds;
    if (int v = ViewOf(p.passChair); v >= 0) Empty(m_pOutCards[v]);
    if (int v = ViewOf(m_nCurrentChair); v >= 0) Empty(m_pOutCards[v]);
    if (p.newRound) {
        ShowTurnScore(p.turnScore);
        m_nRoundBombs = 0;
        m_cbTurnCount = 0;
        m_cbTurnType = 0;
        std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
        for (int v = 0; v < kViews; ++v)
            Empty(m_pOutCards[v]);
    }
    Show(PlayerNode(p.passChair, "icon_pass"), true);
    Show(PlayerNode(m_nCurrentChair, "icon_pass"), false);
    if (IsMyChair(p.passChair)) Show(m_pCardShot, false);
    if (Random(10) >= 3)
        PlaySound(CommonSound("card_pass.mp3"));
    else
        PlayGenderSound(p.passChair, Format("passCard%d.mp3", Random(3)));
    if (IsMyChair(m_nCurrentChair)) {
        if (IsLooker()) {
            Show(m_pCardShot, false);
        } else {
            SearchHints(m_cbTurnCards, m_cbTurnCount);
            Show(m_pCardShot, true);
            SetEnabled(m_pBtnPass, !p.newRound);
            SetEnabled(m_pBtnOut, VerdictOutCard() != 0);
        }
    }
    if (m_nOutCardSeconds > 0) SetOutCardClock();
    return true;
}

bool DaTongScene::OnSubUserScore(const void* data, uint16_t size) {
    CMD_S_UserScore u;
    if (!ReadUserScore(data, size, u)) return true;
    const int view = ViewOf(u.chair);
    if (view < 0) return true;
    m_nPoints[view] = u.points;
    UpdatePlayerScoreGet(view);
    if (m_nFirstChair >= 0) UpdateFirstScore();
    return true;
}

bool DaTongScene::OnSubSetTrustee(const void* data, uint16_t size) {
    CMD_S_SetTrustee t;
    if (!ReadSetTrustee(data, size, t)) return true;
    ShowTrustee(t.chair, t.on);
    return true;
}

bool DaTongScene::OnSubFriedCards(const void* data, uint16_t size) {
    CMD_S_FriendCards f;
    if (!ReadFriendCards(data, size, f)) return true;
    m_cbFriendCount = f.count;
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    std::memcpy(m_cbFriendCards, f.cards, f.count);
    m_Logic.SortCardListCount(m_cbFriendCards, m_cbFriendCount);
    SetFriendCard(m_cbFriendCards, m_cbFriendCount);
    return true;
}

bool DaTongScene::OnSubLeftCards(const void* data, uint16_t size) {
    CMD_S_LeftCards l;
    if (!ReadLeftCards(data, size, l)) return false;
    m_Hand.SetCardDate(nullptr, 0);
    Empty(m_pFriendArea);
    if (gx::Node* revealed = PileCard(m_nRevealedIndex)) revealed->removeFromParent();
    Show(m_pCardShot, false);
    for (int v = 0; v < kViews; ++v) {
        Empty(m_pOutCards[v]);
        Show(Seek(m_pPlayer[v], "icon_pass"), false);
        if (v > 0) {
            Show(Seek(m_pPlayer[v], "cardback"), false);
            Show(Seek(m_pPlayer[v], "num_cardleft"), false);
        }
    }
    bool anyJump = false;
    for (int32_t c = 0; c < kViews; ++c) {
        anyJump = anyJump || l.jump[c] != 0;
        if (l.counts[c] == 0) continue;
        m_Logic.SortCardListCount(l.cards[c], l.counts[c]);
        SetLeftCard(c, l.cards[c], l.counts[c], l.marks[c], l.jump[c] != 0);
    }
    if (anyJump) {
        for (int v = 0; v < kViews; ++v)
            Empty(m_pOutCards[v]);
        for (int32_t c = 0; c < kViews; ++c)
            UpdatePlayerBonusGet(c, ViewOf(c), l.bonusTotals[c]);
    }
    PlayGenderSound(MyChair(), "gambleType" + std::to_string(l.endKind) + ".mp3");
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Restore

bool DaTongScene::OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) {
    m_nGameStatus = cbGameStatus;
    if (cbGameStatus == kStatusFree) {
        LayTableAnew();
        RestoreFree();
        return true;
    }
    if (cbGameStatus != kStatusPlay) return true;
    CMD_S_StatusPlay s;
    if (!ReadStatusPlay(pData, wSize, s)) {
        m_nGameStatus = kStatusFree;
        return true;
    }
    LayTableAnew();
    m_bLookon = bLookonUser;
    return RestorePlaying(s);
}

void DaTongScene::ResetTable() {
    CloseReadyClock();
    CloseOutCardClock();
    CloseBalanceClock();
    ClearPile(kDeckCards);
    Show(m_pTrustee, false);
    ResetUI();
    ResetData();
}

void DaTongScene::RestoreFree() {
    m_nGameStatus = kStatusFree;
    m_nGamePhase = kPhaseReady;
    if (ShowReadiness()) SetReadyWaitClock();
}

bool DaTongScene::RestorePlaying(const CMD_S_StatusPlay& s) {
    if (IsLooker()) {
        Show(m_pTrustee, false);
        m_bLookonMaySee = false;
        SetLookonUserTouchLimits();
    }
    if (FriendRoom()) {
        std::copy(s.roomTotals, s.roomTotals + kViews, m_lRoomScores);
        ShowRoomTotals(s.roomTotals);
        Show(m_pRoundBoard, true);
    }
    if (s.playState < kPhaseDealing || s.playState > kPhaseOut) {
        RestoreFree();
        return true;
    }
    m_nGamePhase = s.playState;
    CloseReadyClock();
    Show(m_pBtnReady, false);
    for (int v = 0; v < kViews; ++v)
        Show(Seek(m_pPlayer[v], "icon_ready"), false);
    std::memcpy(m_cbCardsLeft, s.cardsLeft, sizeof m_cbCardsLeft);
    const int32_t me = MyChair();
    const uint8_t mine = CardsLeft(me);
    if (mine != 0) {
        std::memcpy(m_cbHand, s.hand, mine);
        m_Logic.SortCardListDescend(m_cbHand, mine);
        if (IsLooker()) {
            m_Hand.SetCardBack(mine);
        } else {
            m_Hand.SetCardDate(m_cbHand, mine);
            m_Hand.ShowEachSameCardCount();
        }
    }
    if (s.playState == kPhaseDealing) return true;
    // What the server keeps in this state is its own; the table shows the hand and waits.
    if (s.playState == kPhasePlaying) return false;

    ShowTurnScore(s.turnScore);
    Show(m_pTurnScore, true);
    m_nCurrentChair = s.currentChair;
    m_nOutCardSeconds = s.outCardSeconds;
    m_cbTurnCount = s.turnCount;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    if (m_cbTurnCount) std::memcpy(m_cbTurnCards, s.turnCards, m_cbTurnCount);

    for (int32_t c = 0; c < kViews; ++c) {
        const int view = ViewOf(c);
        if (view < 0) continue;
        gx::Node* p = m_pPlayer[view];
        Show(Seek(p, "board_trustee"), s.trustee[c] != 0);
        m_nPoints[view] = s.points[c];
        UpdatePlayerScoreGet(view);
        UpdatePlayerBonusGet(c, view, s.bonusTotals[c]);
        for (const char* name : {"score_get", "icon_bonus", "num_bonusTotal"})
            Show(Seek(p, name), true);
        if (c == me) {
            if (s.trustee[c]) {
                if (IsLooker())
                    Show(m_pTrustee, false);
                else
                    Send(SUB_C_TRUSTEE, WriteByte(0));
            }
        } else {
            ShowCardLeft(c);
        }
    }
    if (s.firstFinisher >= 0) {
        m_nFirstChair = s.firstFinisher;
        UpdateFirstScore();
        Show(m_pFirstScore, true);
        LoadPicture(PlayerNode(s.firstFinisher, "hint_order"), m_strFolder + "hint_rank1.png");
        Show(PlayerNode(s.firstFinisher, "hint_order"), true);
        if (s.secondFinisher >= 0) {
            LoadPicture(PlayerNode(s.secondFinisher, "hint_order"), m_strFolder + "hint_rank2.png");
            Show(PlayerNode(s.secondFinisher, "hint_order"), true);
        }
    }
    m_cbTurnType = s.turnType;
    if (s.turnOutChair != kNoChair) SetOutCard(s.turnOutChair, m_cbTurnCards, m_cbTurnCount, m_cbTurnType, 0.5f);
    if (mine == 0) {
        m_cbFriendCount = s.friendCount;
        if (m_cbFriendCount) {
            std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
            std::memcpy(m_cbFriendCards, s.friendCards, m_cbFriendCount);
            m_Logic.SortCardListDescend(m_cbFriendCards, m_cbFriendCount);
            m_Logic.SortCardListCount(m_cbFriendCards, m_cbFriendCount);
            SetFriendCard(m_cbFriendCards, m_cbFriendCount);
        }
    }
    const int32_t c = m_nCurrentChair;
    if (c >= 0) {
        auto passIfHolding = [this](int32_t chair) {
            if (CardsLeft(chair) > 0) Show(PlayerNode(chair, "icon_pass"), true);
        };
        if (s.turnOutChair == (c + 3) % kViews) {
            passIfHolding((c + 1) % kViews);
            passIfHolding((c + 2) % kViews);
        } else if (s.turnOutChair == (c + 2) % kViews) {
            passIfHolding((c + 1) % kViews);
        }
    }
    if (IsMyChair(c)) {
        SetEnabled(m_pBtnPass, m_cbTurnCount != 0);
        SetEnabled(m_pBtnOut, false);
        if (IsLooker()) {
            Show(m_pCardShot, false);
        } else {
            Show(m_pCardShot, true);
            SearchHints(m_cbTurnCards, m_cbTurnCount);
        }
    }
    SetOutCardClock();
    Show(m_pCardSort, mine >= 3 && !IsLooker());
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Result

void DaTongScene::ResetBalancePanel() {
    for (gx::Node* panel : m_pResult)
        Show(panel, false);
    for (int i = 1; i < 3; ++i) {
        gx::Node* panel = m_pResult[i];
        if (!panel) continue;
        const bool ordinary = i == 1;
        if (ordinary) {
            SetText(Seek(panel, "count_down"), std::to_string(m_nResultTime));
            Show(Seek(panel, "hint_bankrupt"), false);
        }
        for (const char* name : {"icon_restype", "word_oursscore", "word_othersscore"})
            Show(Seek(panel, name), false);
        for (const char* name : {"num_oursscore", "num_othersscore"}) {
            SetText(Seek(panel, name), "0");
            Show(Seek(panel, name), false);
        }
        SetText(Seek(panel, "num_basescore"), "1");
        for (int r = 0; r < kViews; ++r) {
            gx::Node* row = Seek(panel, Format("player%d", r).c_str());
            Show(Seek(row, "img_order"), false);
            if (ordinary) Show(Seek(row, "icon_bankrupt"), false);
            SetText(Seek(row, "text_nick"), "");
            for (const char* name : {"num_score", "num_bomb", "num_bonus", "num_total"})
                SetText(Seek(row, name), "0");
            if (!ordinary) SetText(Seek(row, "num_sum"), "0");
        }
    }
    for (int v = 0; v < kViews; ++v)
        Show(Seek(m_pResult[0], Format("order_nocard%d", v).c_str()), false);
}

bool DaTongScene::OnSubBalance(const void* data, uint16_t size) {
    CMD_S_Balance b;
    if (!ReadBalance(data, size, b)) return true;
    CloseOutCardClock();
    m_nGameStatus = kStatusFree;
    Show(m_pTrustee, false);
    m_nGamePhase = kPhaseResult;
    for (int i = 0; i < kViews; ++i) {
        const int view = ViewOf(b.order[i]);
        if (view < 0) continue;
        gx::Node* mark = Seek(m_pResult[0], Format("order_nocard%d", view).c_str());
        LoadPicture(mark, m_strFolder + Format("hint_rank%d.png", i + 1));
        Show(mark, true);
    }
    Show(m_pResult[0], true);
    const int32_t me = MyChair();
    const int64_t mine = me != kNoChair ? b.total[me] : 0;
    if (mine > 0) {
        PlaySound(CommonSound("gamewin.mp3"));
        PlayWinAni();
    } else if (mine == 0) {
        PlayLoseAni(false);
    } else {
        PlaySound(CommonSound("gamefail.mp3"));
        PlayLoseAni(true);
    }
    if (m_pResult[0])
        m_pResult[0]->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Hide::create()));

    const bool friendRoom = FriendRoom();
    gx::Node* panel = m_pResult[friendRoom ? 2 : 1];
    SetText(Seek(panel, "num_basescore"), std::to_string(b.baseScore));
    LoadPicture(Seek(panel, "icon_restype"),
                m_strFolder + (mine < 0 ? "lose_type" : "win_type") + std::to_string(b.resultKind) + ".png");
    Show(Seek(panel, "icon_restype"), true);

    if (me != kNoChair) {
        const int32_t partner = (me + 2) % kViews, right = (me + 1) % kViews, left = (me + 3) % kViews;
        std::string ours = std::to_string(int64_t{b.points[me]} + b.points[partner]);
        std::string theirs = std::to_string(int64_t{b.points[right]} + b.points[left]);
        if (b.sweep[me] || b.sweep[partner]) {
            ours = "200";
            theirs = "0";
        } else if (b.sweep[right] || b.sweep[left]) {
            ours = "0";
            theirs = "200";
        }
        SetText(Seek(panel, "num_oursscore"), ours);
        SetText(Seek(panel, "num_othersscore"), theirs);
        for (const char* name : {"word_oursscore", "num_oursscore", "word_othersscore", "num_othersscore"})
            Show(Seek(panel, name), true);

        const int32_t rows[kViews] = {me, partner, right, left};
        for (int r = 0; r < kViews; ++r) {
            const int32_t c = rows[r];
            gx::Node* row = Seek(panel, Format("player%d", r).c_str());
            const tagUserInfo* user = TableUser(c);
            if (!user) {
                ClearResultLine(row, {"num_sum", "num_score", "num_bomb", "num_bonus", "num_total"});
                continue;
            }
            if (!friendRoom) {
                Show(Seek(row, "icon_bankrupt"), b.bankrupt[c] != 0);
                if (b.bankrupt[c] && Seek(panel, "hint_bankrupt") && !Seek(panel, "hint_bankrupt")->isVisible())
                    Show(Seek(panel, "hint_bankrupt"), true);
            } else {
                SetText(Seek(row, "num_sum"), SignedWan(b.roomTotals[c]));
            }
            if (auto* nick = dynamic_cast<gx::ui::Text*>(Seek(row, "text_nick"))) {
                nick->setString(
                    std::string(user->szNickName, strnlen(user->szNickName, sizeof user->szNickName)));
                nick->setTextColor(r == 0 ? gx::Color4B(255, 0, 0, 255) : gx::Color4B(255, 255, 255, 255));
            }
            ShowResultHead(row, user);
            SetText(Seek(row, "num_score"), std::to_string(b.points[c]));
            SetText(Seek(row, "num_bomb"), std::to_string(b.bombScore[c]));
            SetText(Seek(row, "num_bonus"), std::to_string(b.bonusScore[c]));
            SetText(Seek(row, "num_total"), std::to_string(b.total[c]));
        }
        for (int p = 0; p < kViews; ++p)
            for (int r = 0; r < kViews; ++r)
                if (b.order[p] >= 0 && b.order[p] == rows[r] && TableUser(rows[r])) {
                    gx::Node* order = Seek(Seek(panel, Format("player%d", r).c_str()), "img_order");
                    LoadPicture(order, m_strFolder + Format("icon_order%d.png", p + 1));
                    Show(order, true);
                }
    }
    if (friendRoom) {
        std::copy(b.roomTotals, b.roomTotals + kViews, m_lRoomScores);
        ShowRoomTotals(b.roomTotals);
        if (panel) panel->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Show::create()));
    } else if (panel) {
        panel->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Show::create(),
                                              gx::CallFunc::create([this] {
                                                  schedule([this](float dt) { OnBalanceClock(dt); }, 1.f,
                                                           "datong_result_clock");
                                              })));
    }
    if (m_pFrame) m_pFrame->updateGameEnd();
    return true;
}
