// RerUdo Vivuz's part of the playing snapshot: the failed throws, the call rank, the two sides' ranks and
// the trump seat, then the seat flags, the view state and the running phase.
#include <cstdio>

#include "core/state/global.h"
#include "core/state/records.h"
#include "engine/widgets/widget.h"
#include "games/partner/rerudo_forty/rerudo_forty_scene.h"
#include "games/partner/table/partner_messages.h"

namespace {

constexpr int kTeamLevel = 991;
constexpr int kCallRank = 993;
constexpr int kRedrawView = 994;
constexpr int kCallCardChair = 998;
constexpr int kThrowFails = 999;
constexpr int kThrowFailLimit = 1003;
constexpr int kOutCardTime = 1004;

} // namespace

void RerUdo_FortyScene::RestorePlayValues(const uint8_t* p) {
    const tagUserInfo* me = Global().GetMyUserInfo();
    m_bThrowFailLimit = p[kThrowFailLimit];
    // One byte per chair from 999: chair 2 reads byte 1001, and the limit follows the fourth chair
    // at 1003. A missing user or a chair beyond the seats counts as no failed throw, which also
    // keeps the read inside those four bytes.
    m_bThrowFailCount = me && me->wChairID < m_Settings.seats ? p[kThrowFails + me->wChairID] : 0;
    RefreshThrowFailText();
    Show(m_pRoot->getChildByName("Panel_BaseCard"), false);
    SetCallRank(p[kCallRank]);
    m_nOutCardTime = partner::msg::Le32(p + kOutCardTime);
    m_bCallCardChair = p[kCallCardChair];
    // Byte 991 is the rank of chairs 0 and 2, byte 992 that of chairs 1 and 3. The start record
    // names its ranks by side, but these are already by pair, so the banker's chair needs no swap
    // here.
    m_bTeamLevel = {p[kTeamLevel], p[kTeamLevel + 1]};
}

bool RerUdo_FortyScene::RestorePlaySides(const RestoredPlay& r) {
    const uint8_t* p = r.record;
    if (m_bBankerChair != kNoChairByte) {
        // The flags need a view for all four chairs. If one has none, the rest of the restore is
        // left out and the result is still true.
        for (uint16_t c = 0; c < 4; ++c)
            if (ViewOf(c) == kNoChair) return true;
        ShowSeatFlags(m_bBankerChair);
    }
    UpdateViewState();
    RestoreBottom(p);
    if (partner::msg::Le32(p + kRedrawView) != 0) UpdateViewState();
    for (const char* name : {"Panel_Choose", "Panel_KouDiCard"})
        Show(Seek(name), false);
    switch (m_bGameStatus) {
    case 2:
        // A watcher gets no colour or banker buttons, but the call marks are restored for him too.
        if (!r.lookon) {
            ShowColourRank();
            Show(Seek("SelectBanker"), true);
        }
        RestoreCallMarks(m_bCallRank);
        break;
    case 3:
        Show(Seek("SelectBanker"), false);
        Show(Seek("FirstUserText"), false);
        RestoreBuryPhase(r);
        break;
    case 4:
        Show(Seek("SelectBanker"), false);
        Show(Seek("FirstUserText"), false);
        RestoreTurn(r);
        if (r.ownBanker && !r.lookon) Show(SeatPart(0, "Button_BaseCard"), true);
        break;
    default:
        break;
    }
    return true;
}
