// The partner card: the banker's choice, its announcement to every seat and the first lead.
#include "games/partner/rirodaz_duzar/rirodaz_duzar_scene.h"

#include <cstdio>
#include <string>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/node_steps.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"

namespace msg = partner::msg;

namespace {

using node_steps::SetPicture;

constexpr uint8_t kAlone = 254;

} // namespace

// Choices 1 to 3 name the king and 6 to 8 the ace of a side colour, counted in colour order with
// the master left out. With master 2 the sides are 0, 1 and 3, so choice 2 gives 0x1D and choice 8
// gives 0x3E. At least three sides are always found, so these indexes stay within the filled
// entries; an unknown choice gives 255.
uint8_t RirOdaz_DuZarScene::GetFindCard(uint8_t choice) const {
    uint8_t sides[4];
    int n = 0;
    const uint8_t master = m_GameLogic.GetMasterColor();
    for (uint8_t colour = 0; colour < 4; ++colour)
        if (colour != master) sides[n++] = colour;
    switch (choice) {
    case 0:
        return 0x25;
    case 1:
    case 2:
    case 3:
        return static_cast<uint8_t>(sides[choice - 1] << 4 | 0x0D);
    case 4:
        return kAlone;
    case 5:
        return 0x42;
    case 6:
    case 7:
    case 8:
        return static_cast<uint8_t>(sides[choice - 6] << 4 | 0x0E);
    default:
        return 255;
    }
}

void RirOdaz_DuZarScene::PlayFindParent(bool male, const std::string& name) {
    if (name.empty()) return;
    const std::string path =
        m_strResFolder + "/sound/" + (male ? "man" : "woman") + "/selectkind/" + name + ".mp3";
    Global().PlayGameSound(path.c_str());
}

// Byte 0 selects the sp picture and voices; byte 1 is the called card, with 254 for playing alone.
// Both checks come before the first change, so a rejected record leaves the table and the status
// as they were.
bool RirOdaz_DuZarScene::OnSubFindCard(const void* data, uint16_t size) {
    if (!data || size < 2) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    const bool sp = p[0] != 0;
    const uint8_t card = p[1];
    if (card != kAlone && card != 255 && !msg::IsCardOrHidden(card)) return false;
    Show(Seek("Panel_FindUser"), false);
    SetButtonImage(255);
    Show(Seek("Button_Di"), false);
    Show(Seek("Button_TouXiang"), false);
    m_GameLogic.SetPartnerCard(card);
    // The panel comes up with its number hidden; only the alone branch below fills the number in
    // and shows it again.
    if (gx::Node* n = Seek("Text_Score")) {
        Show(n->getParent(), true);
        Show(n, false);
    }
    if (gx::Node* n = Seek("Text_Ban_Name")) Show(n->getParent(), true);
    const tagUserInfo* banker =
        m_bBankerChair != kNoChairByte ? Global().GetTableUser(m_bBankerChair) : nullptr;
    const bool male = banker && banker->cbGender != 0;
    if (card == kAlone) {
        SetPicture(Seek("Image_FindType"), Path("/res/duda.png"));
        Show(Seek("Image_FindType"), true);
        if (banker) PlayFindParent(male, "duda");
        // Playing alone, the banker stands against the rest, so their points are summed: with five
        // seats, banker 1 and no partner chair, seats 0, 2, 3 and 4 are added.
        int others = 0;
        for (uint16_t c = 0; c < m_Settings.seats; ++c)
            if (c != m_bBankerChair && c != m_bPartnerChair) others += SeatPoints(c);
        SetText(Seek("Text_Score"), std::to_string(others));
        Show(Seek("Text_Score"), true);
    } else {
        if (sp) {
            SetPicture(Seek("Image_FindType"), Path("/res/siping.png"));
            Show(Seek("Image_FindType"), true);
        }
        char picture[96];
        std::snprintf(picture, sizeof picture, "%s/res/%02X.png", m_strResFolder.c_str(), card);
        SetPicture(Seek("Image_FindCard"), picture);
        if (gx::Node* n = Seek("Image_FindCard")) Show(n->getParent(), true);
        static const char* const kColourWords[] = {"fangkuai", "meihua", "hongtao", "heitao"};
        // Stays empty for a card without a voice, and PlayFindParent then returns without a sound.
        // Card 0x1D is colour 1, value 13: it plays 1K, or meihuaKsp when sp is set. The colour
        // test also keeps the index inside the four words.
        std::string name;
        const uint8_t colour = card >> 4;
        const uint8_t value = card & 0x0F;
        if (card == 0x25)
            name = sp ? "dodedaxingsp" : "dodeda";
        else if (card == 0x42)
            name = sp ? "dawangsp" : "dawang";
        else if (colour < 4 && (value == 13 || value == 14))
            name = sp ? std::string(kColourWords[colour]) + (value == 13 ? "Ksp" : "Asp")
                      : std::to_string(colour) + (value == 13 ? "K" : "A");
        if (banker) PlayFindParent(male, name);
    }
    for (uint16_t v = 0; v < m_Settings.seats; ++v) {
        Show(SeatPart(v, "Button_Score"), true);
        SetText(SeatPart(v, "Score_Num"), "0");
        Show(SeatPart(v, "Score_Num"), true);
    }
    for (const char* name : {"Image_MsgBk", "Image_Msg1", "Image_Msg2", "Image_ShiBai"})
        Show(Seek(name), false);
    m_bGameStatus = 4;
    return true;
}

// Bytes 0 and 1 hold the leading seat, low byte first, and byte 2 the clock's time: 3, 0, 30 puts
// 30 on seat 3.
bool RirOdaz_DuZarScene::OnSubFindCardFinish(const void* data, uint16_t size) {
    if (!data || size < 3) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    const uint16_t seat = msg::Le16(p);
    if (seat >= m_Settings.seats) return false;
    SetGameClock(seat, CLOCK_OUT_CARD, p[2]);
    if (seat == MyChair() && !IsPangGuan()) {
        gx::Node* out = Seek("OutCard_button");
        Show(out, true);
        // The button shows at once, but it can be pressed only while VerdictOutCard accepts the
        // cards.
        if (auto* w = dynamic_cast<gx::ui::Widget*>(out)) w->setEnabled(VerdictOutCard());
    }
    return true;
}
