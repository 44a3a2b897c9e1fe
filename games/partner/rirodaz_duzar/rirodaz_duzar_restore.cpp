// RirOdaz DuZar's part of the playing snapshot: the partner's flag and name, the other side's points,
// the called card, the banker's trump colour, and the running phase with the partner call.
#include <cstdio>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/node_steps.h"
#include "engine/widgets/widget.h"
#include "games/partner/rirodaz_duzar/rirodaz_duzar_scene.h"

namespace {

using node_steps::SetPicture;

// Byte offsets into the play record: the called card, then two bytes where any nonzero value turns
// the matching display on.
constexpr int kPartnerCard = 8;
constexpr int kOtherPointsShown = 10;
constexpr int kSipingShown = 11;
// These two values stand in the called-card byte in place of a card code, so both are ruled out
// before the byte is made into a picture name.
constexpr uint8_t kPlaysAlone = 0xFE;
constexpr uint8_t kNotCalled = 0xFF;

} // namespace

bool RirOdaz_DuZarScene::RestorePlaySides(const RestoredPlay& r) {
    const uint8_t* p = r.record;
    const uint8_t banker = m_bBankerChair;
    const uint8_t partner = m_bPartnerChair;
    if (partner != kNoChairByte) {
        const uint16_t pv = ViewOf(partner);
        // A partner out of view ends the restore here as handled, which leaves out the bottom, the
        // phase panels and the clocks further down.
        if (pv == kNoChair) return true;
        Show(SeatPart(pv, "UserFlag"), true);
        if (const tagUserInfo* u = Global().GetTableUser(partner))
            SetText(Seek("Text_Ban_Name"), u->szNickName);
    }
    // The two label frames are shown with or without a known partner; the points text inside waits
    // for its own byte in the record.
    if (gx::Node* n = Seek("Text_Score")) Show(n->getParent(), true);
    if (gx::Node* n = Seek("Text_Ban_Name")) Show(n->getParent(), true);
    if (p[kOtherPointsShown] != 0) {
        int64_t others = 0;
        // With no partner known, the banker's points alone are left out of the sum.
        for (uint16_t c = 0; c < m_Settings.seats; ++c)
            if (c != banker && c != partner) others += SeatPoints(c);
        SetText(Seek("Text_Score"), std::to_string(others));
        Show(Seek("Text_Score"), true);
    }
    if (p[kSipingShown] != 0) {
        SetPicture(Seek("Image_FindType"), Path("/res/siping.png"));
        Show(Seek("Image_FindType"), true);
    }
    const uint8_t called = p[kPartnerCard];
    // This runs after the siping picture and writes to the same widget, so for a banker playing
    // alone the duda picture is the one that stays.
    if (called == kPlaysAlone) {
        SetPicture(Seek("Image_FindType"), Path("/res/duda.png"));
        Show(Seek("Image_FindType"), true);
    } else if (called != kNotCalled) {
        char picture[96];
        // The file name is the card code in two hex digits: 0x2E loads 2E.png.
        std::snprintf(picture, sizeof picture, "%s/res/%02X.png", m_strResFolder.c_str(), called);
        SetPicture(Seek("Image_FindCard"), picture);
        if (gx::Node* n = Seek("Image_FindCard")) Show(n->getParent(), true);
    }
    if (banker != kNoChairByte) {
        const uint16_t bv = ViewOf(banker);
        if (bv == kNoChair) return true;
        static const char* const kPictures[] = {"/res/fangkuai.png", "/res/meihua.png", "/res/hongtao.png",
                                                "/res/heitao.png"};
        Show(SeatPart(bv, "UserFlag_zhuang"), true);
        // The high four bits of the trump card pick the picture: 0x2E gives 2, hongtao. A value of
        // 4 or more keeps the picture already loaded.
        if ((m_bMasterCard >> 4) < 4)
            SetPicture(SeatPart(bv, "Image_Zhu"), Path(kPictures[m_bMasterCard >> 4]));
        Show(SeatPart(bv, "Image_Zhu"), true);
    }
    RestoreBottom(p);
    switch (m_bGameStatus) {
    case 1:
        Show(Seek("SelectBanker"), !r.lookon);
        RestoreCallMarks(2);
        break;
    case 2:
        RestoreBuryPhase(r);
        break;
    case 3:
        if (banker != kNoChairByte) SetGameClock(banker, CLOCK_BOTTOM, r.seconds);
        // The banker's own seat gets the call panel back; a looker, even one watching the banker,
        // gets the waiting message like the other seats.
        if (r.ownBanker && !r.lookon) {
            Show(Seek("Panel_FindUser"), true);
        } else {
            Show(Seek("Image_MsgBk"), true);
            Show(Seek("Image_Msg1"), false);
            Show(Seek("Image_Msg2"), true);
        }
        break;
    case 4:
        // A looker's table runs no turn clock.
        if (!r.lookon) RestoreTurn(r);
        break;
    default:
        break;
    }
    if ((m_bGameStatus == 3 || m_bGameStatus == 4) && r.ownBanker && SeesCards())
        Show(SeatPart(0, "Button_BaseCard"), true);
    return true;
}
