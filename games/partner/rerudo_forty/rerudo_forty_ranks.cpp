// The call-rank draw before the trump call, and the view of the two sides' ranks, points and trump.
#include "games/partner/rerudo_forty/rerudo_forty_scene.h"

#include <string>

#include "core/state/global.h"
#include "core/util/ui_actions.h"
#include "engine/widgets/widget.h"

// One step of the running light, repeated under the key "partner_choose". Each step darkens the
// old picture, lights the next and stops once the call rank is reached.
void RerUdo_FortyScene::PlayChoosePokerCount() {
    gx::Node* panel = Seek("Panel_Choose");
    // Leaving status 2 ends the draw early, hiding the panel and stopping the timer.
    if (m_bGameStatus != 2) {
        Show(panel, false);
        unschedule("partner_choose");
        return;
    }
    auto light = [&](int k) {
        // The counter wraps over six pictures, 9 to 14: counter 31 gives 31 % 6 + 9 = 10.
        return Seek(Seek(panel, ("Image_" + std::to_string(k % 6 + 9)).c_str()), "Image_light");
    };
    Show(light(m_nChooseCounter), false);
    ++m_nChooseCounter;
    Show(light(m_nChooseCounter), true);
    Global().PlayGameSound(Path("/sound/chooseBanker.mp3").c_str());
    const int rank = m_nChooseCounter % 6 + 9;
    // The light passes at least 26 steps from zero first. Counters 26 to 31 cover all six ranks,
    // so a call rank of 9 to 14 is met by 31.
    if (m_nChooseCounter > 25 && rank == m_bCallRank) {
        unschedule("partner_choose");
        Show(light(m_nChooseCounter), true);
        if (gx::Node* image = Seek(panel, ("Image_" + std::to_string(rank)).c_str())) {
            const gx::Vec2 at = image->getPosition() + (rank < 12 ? gx::Vec2(5, -12) : gx::Vec2(8, -12));
            RunAtionIn(panel, Path("/animations/zhuang").c_str(), at, 1.52f, 0.f, 0.2f, false,
                       gx::Vec2(0.5f, 0.5f));
        }
        if (const tagUserInfo* me = Global().GetMyUserInfo())
            GamePlaySound(me->cbGender != 0, "card" + std::to_string(rank));
        // The chosen picture stays lit for 3.5 seconds before the panel is cleared.
        scheduleOnce([this](float) { ClearChoosePoker(); }, 3.5f, "partner_choose_clear");
    }
}

void RerUdo_FortyScene::ClearChoosePoker() {
    gx::Node* panel = Seek("Panel_Choose");
    // All six lights go out, so the next draw does not open with an old one lit.
    for (int k = 9; k <= 14; ++k)
        Show(Seek(Seek(panel, ("Image_" + std::to_string(k)).c_str()), "Image_light"), false);
    Show(panel, false);
}

void RerUdo_FortyScene::UpdateViewState() {
    // Chairs 0 and 2 form the team of level 0; the banker's team is passed first.
    const bool evenBanker = m_bBankerChair == 0 || m_bBankerChair == 2;
    ShowLevelPictures(evenBanker ? m_bTeamLevel[0] : m_bTeamLevel[1],
                      evenBanker ? m_bTeamLevel[1] : m_bTeamLevel[0]);
    int banker = 0;
    int others = 0;
    SidePoints(banker, others);
    ShowSideDigits(banker, others);
    // Levels and digits are already updated here; without a caller only the trump pictures are
    // left as they are.
    if (m_bCallCardChair == kNoChairByte) return;
    const uint16_t view = ViewOf(m_bCallCardChair);
    const uint8_t colour = m_bMasterCard >> 4;
    if (view == kNoChair || colour > 3) return;
    static const char* const kPictures[] = {"/res/fangkuai.png", "/res/meihua.png", "/res/hongtao.png",
                                            "/res/heitao.png"};
    gx::Node* find = Seek("Image_Find_Zhu");
    gx::Node* zhu = SeatPart(view, "Image_Zhu");
    for (gx::Node* n : {find, zhu}) {
        if (auto* image = dynamic_cast<gx::ui::ImageView*>(n)) image->loadTexture(Path(kPictures[colour]));
        Show(n, true);
    }
    if (find) Show(find->getParent(), true);
}
