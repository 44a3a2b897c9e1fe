// The SFT table's users: entering, leaving, ready, scores, seat switches and the looker's view.
#include "games/shedding/sft/sft_scene.h"
#include "games/shedding/sft/sft_scene_keys.h"

#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"

namespace sft {

using namespace scene_keys;

// ---------------------------------------------------------------------------------------------------
// Users

void TableScene::EventUserEnter(int nChairID) {
    // A chair of -1 wraps to 0xFFFF, the value of kNoChair.
    const std::uint16_t chair = static_cast<std::uint16_t>(nChairID);
    const tagUserInfo* user = TableUser(chair);
    const int view = ViewOf(chair);
    if (!user || view < 0 || !Seat(view)) return;
    Seat(view)->setVisible(true);
    SetText(SeatPart(view, "nick"), user->szNickName);
    Show(SeatPart(view, "nick"), true);
    // In a friend room the field starts at +0 and EventUpdateUserScore leaves it alone; elsewhere
    // it follows the user's lScore.
    SetText(SeatPart(view, "num_coin"), IsFriendRoom() ? "+0" : TransformToWan(user->lScore));
    Show(SeatPart(view, "num_coin"), true);
    Show(SeatPart(view, "icon_coin"), true);
    Global().loadFaceImage(SeatPart(view, "img_head"), user->dwUserID, user->wFaceID, user->dwCustomFaceVer,
                           false);
    const bool mine = IsMyChair(chair);
    // Someone already ready gets the sign at once, and for the own chair no wait clock starts. An
    // own chair that is not ready starts SetReadyWaitClock; another user's arrival starts none.
    if (user->cbUserStatus == US_READY) {
        Show(SeatPart(view, "icon_ready"), true);
        if (mine) {
            Show(Seek("btn_ready"), false);
            m_nLocalPhase = kPhaseReady;
        }
    } else if (mine) {
        SetReadyWaitClock();
    }
}

void TableScene::EventUserLeave(int nChairID) {
    const int view = ViewOf(static_cast<std::uint16_t>(nChairID));
    if (view < 0 || !Seat(view)) return;
    // In a friend room one departure puts every seat's score back to +0. This runs before the
    // empty seat's own field is set to 0 and hidden further down.
    if (IsFriendRoom())
        for (int v = 0; v < kViews; ++v)
            SetText(SeatPart(v, "num_coin"), "+0");
    m_Out[view].SetCardDate(nullptr, 0, CardRow::kOut);
    Show(SeatPart(view, "cardback"), false);
    SetText(SeatPart(view, "num_cardleft"), "0");
    Show(SeatPart(view, "num_cardleft"), false);
    SetText(SeatPart(view, "num_coin"), "0");
    Show(SeatPart(view, "num_coin"), false);
    Show(SeatPart(view, "icon_coin"), false);
    SetText(SeatPart(view, "nick"), "");
    Show(SeatPart(view, "icon_ready"), false);
    // Takes the leaver's face off, which EventUserEnter had loaded into the same node.
    SetPicture(SeatPart(view, "img_head"), Res("img_head.png"));
    for (const char* counter : {"num_5", "num_10", "num_k"})
        SetText(SeatPart(view, counter), "0");
    Show(SeatPart(view, "node_510k"), false);
    // Nobody's running score or tribute total stands beside an empty seat.
    SetText(SeatPart(view, "score_total"), "0");
    Show(SeatPart(view, "score_total"), false);
    SetText(SeatPart(view, "gxnum"), "0");
}

void TableScene::EventUserReady(int nChairID, bool bReady) {
    if (m_cbGameStatus == kStatusPlay) return;
    const std::uint16_t chair = static_cast<std::uint16_t>(nChairID);
    const int view = ViewOf(chair);
    if (view < 0) return;
    if (IsMyChair(chair)) {
        Show(Seek("btn_ready"), false);
        m_nLocalPhase = kPhaseReady;
        // Without this the wait clock would run out and ReadyTick would send the player away
        // although he is ready.
        CloseReadyClock();
    }
    Show(SeatPart(view, "icon_ready"), bReady);
}

void TableScene::EventUpdateUserScore(int nChairID) {
    if (IsFriendRoom()) return;
    const std::uint16_t chair = static_cast<std::uint16_t>(nChairID);
    const tagUserInfo* user = TableUser(chair);
    if (user) SetText(SeatPart(ViewOf(chair), "num_coin"), TransformToWan(user->lScore));
}

void TableScene::EventSwitchUserChair(int a, int b) {
    // Both numbers index m_pSeat, so they are views rather than chairs; equal or missing seats
    // leave nothing to swap.
    if (a == b || a < 0 || b < 0 || a >= kViews || b >= kViews || !m_pSeat[a] || !m_pSeat[b]) return;
    const gx::Vec2 pa = m_pSeat[a]->getPosition(), pb = m_pSeat[b]->getPosition();
    auto swing = [](gx::Node* seat, const gx::Vec2& from, const gx::Vec2& to) {
        // Wait 1 s, glide 1 s, hold 1 s, then jump home: after 3 s each seat node is back in its
        // own place, which is when the refresh scheduled below runs for all views.
        seat->runAction(gx::Sequence::create(gx::DelayTime::create(1.f), gx::MoveTo::create(1.f, to),
                                             gx::DelayTime::create(1.f), gx::Place::create(from), nullptr));
    };
    swing(m_pSeat[a], pa, pb);
    swing(m_pSeat[b], pb, pa);
    if (gx::Node* boards = Seek("Panel_CardBoards")) {
        gx::Node* ca = boards->getChildByTag(kDrawnTag + a);
        gx::Node* cb = boards->getChildByTag(kDrawnTag + b);
        // Drawn cards move only as a pair, and unlike the seats they are not put back by their
        // action.
        if (ca && cb) {
            const gx::Vec2 qa = ca->getPosition(), qb = cb->getPosition();
            ca->runAction(
                gx::Sequence::create(gx::DelayTime::create(1.f), gx::MoveTo::create(1.f, qb), nullptr));
            cb->runAction(
                gx::Sequence::create(gx::DelayTime::create(1.f), gx::MoveTo::create(1.f, qa), nullptr));
        }
    }
    scheduleOnce(
        [this](float) {
            for (int v = 0; v < kViews; ++v)
                RefreshSeat(v);
        },
        3.f, kSwitchKey);
}

void TableScene::updateLookonState(bool bAllowed) {
    m_bAllowLookon = bAllowed;
    Show(m_Friend.m_pCardLayout, bAllowed);
    // Without cards there is nothing to redraw; the stored permission still stands for later.
    if (m_cbHandCount == 0) return;
    // Three or more cards pass 2 to DrawOwnHand, one or two pass 1; without permission the hand is
    // shown as backs, which tell just the number of cards.
    if (bAllowed)
        DrawOwnHand(m_cbHandCount > 2 ? 2 : 1);
    else
        m_Hand.SetCardBack(m_cbHandCount);
}

} // namespace sft
