// RereZa DodeDa's part of the playing snapshot: the seat flags and the trump colour at the banker, the
// side digits with the red-five marks, and the running phase.
#include <cstdio>

#include "core/util/node_steps.h"
#include "engine/widgets/widget.h"
#include "games/partner/rereza_dodeda/rereza_dodeda_scene.h"
#include "games/partner/table/partner_messages.h"

namespace {

// Byte offsets into the snapshot record, beside those in kPlaySnapshot. Four 32-bit points from
// 202 end at 218, where the hand counts begin, and four mark bytes from 1194 end at the record
// size of 1198.
constexpr int kSidePointsShown = 10;
constexpr int kPoints = 202;
constexpr int kMarks = 1194;

} // namespace

bool RereZa_DodeDaScene::RestorePlaySides(const RestoredPlay& r) {
    const uint8_t* p = r.record;
    const uint8_t banker = m_bBankerChair;
    const uint8_t partner = m_bPartnerChair;
    if (banker != kNoChairByte) {
        // All four chairs need a view before anything is drawn; otherwise the restore ends here,
        // without the bottom, digits or phase.
        for (uint16_t c = 0; c < 4; ++c)
            if (ViewOf(c) == kNoChair) return true;
        ShowSeatFlags(banker);
        static const char* const kPictures[] = {"/res/fp10.png", "/res/hh10.png", "/res/ht10.png",
                                                "/res/heit10.png"};
        // The colour is the high half of the card byte: 0x2A gives 2, the third picture. From 4
        // upwards the loaded picture stays, but it is still shown.
        const uint8_t colour = m_bMasterCard >> 4;
        if (colour < 4) {
            for (gx::Node* n : {SeatPart(ViewOf(banker), "Image_Zhu"), Seek("Image_Find_Zhu")})
                if (auto* image = dynamic_cast<gx::ui::ImageView*>(n))
                    image->loadTexture(Path(kPictures[colour]));
        }
        Show(SeatPart(ViewOf(banker), "Image_Zhu"), true);
        if (gx::Node* find = Seek("Image_Find_Zhu")) {
            Show(find, true);
            Show(find->getParent(), true);
        }
    }
    RestoreBottom(p);
    if (p[kSidePointsShown] != 0) {
        int64_t bank = 0, opp = 0; // sums of 32-bit server values
        int z = 0, x = 0;
        for (uint16_t c = 0; c < m_Settings.seats; ++c) {
            const int32_t points = static_cast<int32_t>(partner::msg::Le32(p + kPoints + 4 * c));
            // The partner chair is compared only when one is set; the banker's points count for
            // the bank even without a partner.
            const bool side = c == banker || (partner != kNoChairByte && c == partner);
            (side ? bank : opp) += points;
            const uint8_t mark = p[kMarks + c];
            // Only whole tens count: a mark of 23 adds 2, and one below 10 adds nothing.
            if (mark >= 10) (side ? z : x) += mark / 10;
        }
        ShowSideDigits(bank, opp);
        for (int i = 0; i < 3; ++i) {
            // Each picture is set either way, so stale marks disappear; a count above three still
            // lights just three.
            Show(Seek(node_steps::Format("Image_Z_DodeDa_%d", i).c_str()), i < z);
            Show(Seek(node_steps::Format("Image_X_DodeDa_%d", i).c_str()), i < x);
        }
    }
    switch (m_bGameStatus) {
    case 1:
        Show(Seek("SelectBanker"), !r.lookon);
        RestoreCallMarks(10);
        break;
    case 2:
        RestoreBuryPhase(r);
        break;
    case 3:
        RestoreTurn(r);
        // The button for the bottom cards is shown to the banker's own player, not to someone
        // looking on.
        if (r.ownBanker && !r.lookon) Show(SeatPart(0, "Button_BaseCard"), true);
        break;
    default:
        break;
    }
    return true;
}
