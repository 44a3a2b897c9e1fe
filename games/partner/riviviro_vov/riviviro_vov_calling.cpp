// RiviViro VOV's partner calling: the knock turns (a pair of twos or jokers takes the trump), the colour
// choice the server may ask of a seat, the banker's dog card called from the hand or the bottom viewer
// or the banker playing alone, the dog's reveal when its card is played, the trump picture at the
// banker's seat, and the surrender.
#include "games/partner/riviviro_vov/riviviro_vov_scene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/node_steps.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/partner/riviviro_vov/riviviro_vov_records.h"
#include "games/partner/table/partner_messages.h"

namespace msg = partner::msg;
using partner::PartnerCardContrl;
using partner::PartnerPoker;

namespace {

using node_steps::Format;
using node_steps::SetEnabled;
using node_steps::SetPicture;

// Sub-commands sent to the server under msg::kMainGame. The dog call uses one number for a card,
// for a panel choice and for playing alone, and the record's bytes tell them apart.
constexpr uint16_t kSubSurrender = 120;
constexpr uint16_t kSubFindDog = 208;
constexpr uint16_t kSubQiao = 210;
// Stands in the card byte of the dog record when the banker plays alone.
constexpr uint8_t kAlone = 254;
constexpr const char* kVovRes = "Game/RiviViro_VOV/res/";

std::string Res(const char* name) { return std::string(kVovRes) + name; }

// Built on GetPokerIndex so that the two cannot disagree: a true result guarantees an index from 0
// to 5 for the tables of allowed cards.
bool IsTwoOrJoker(uint8_t card) { return RiviViro_VOVScene::GetPokerIndex(card) != 255; }

std::string Nickname(uint16_t chair) {
    // Chairs from 255 up, the no-chair values among them, are not looked up, and an empty seat
    // gives an empty name.
    const tagUserInfo* user = chair < 255 ? Global().GetTableUser(chair) : nullptr;
    return user ? std::string(user->szNickName) : std::string();
}

// Indexed by m_bMasterImage, in the order GetPokerIndex counts: the four twos by colour, then the
// jokers 0x41 and 0x42. Changing the order here alone would show the wrong trump.
const char* const kTrumpPictures[] = {"fangkuai.png", "meihua.png",  "hongtao.png",
                                      "heitao.png",   "joker1_.png", "joker0_.png"};

} // namespace

uint8_t RiviViro_VOVScene::GetPokerIndex(uint8_t card) {
    // Turns a two or a joker into its trump code, the reverse of SetMastCard: 0x22 gives 2 and
    // 0x41 gives 4. The 255 for other cards lies outside the six-entry tables, so it must be ruled
    // out before it is used as an index.
    switch (card) {
    case 0x02:
        return 0;
    case 0x12:
        return 1;
    case 0x22:
        return 2;
    case 0x32:
        return 3;
    case 0x41:
        return 4;
    case 0x42:
        return 5;
    default:
        return 255;
    }
}

void RiviViro_VOVScene::ClearQiaoRows() {
    // The rows are emptied but their panels keep their visibility; callers that want the panels
    // gone hide them afterwards.
    for (uint16_t v = 0; v < m_Settings.seats; ++v) {
        Show(Seek(Format("Sprite_Qiao%d", v).c_str()), false);
        m_PlayedCardContrl[v].SetCardDate(nullptr, 0);
    }
}

// ---------------------------------------------------------------------------------------------------
// The trump picture

void RiviViro_VOVScene::ViewMsgState() {
    // The banker may have changed since the last call, so the picture is first taken off all the
    // seats and then put back at one.
    for (int v = 0; v < m_Settings.seats; ++v)
        Show(SeatPart(v, "Image_Zhu"), false);
    const uint16_t view = ViewOf(m_bBankerChair);
    // With no banker in view, the picture over the table stays as it was and only the seats are
    // cleared.
    if (view == kNoChair) return;
    gx::Node* find = Seek("Image_Find_Zhu");
    gx::Node* zhu = SeatPart(view, "Image_Zhu");
    if (m_bMasterImage < 6) {
        SetPicture(find, Res(kTrumpPictures[m_bMasterImage]));
        SetPicture(zhu, Res(kTrumpPictures[m_bMasterImage]));
    }
    Show(zhu, true);
    if (find) {
        Show(find, true);
        Show(find->getParent(), true);
    }
}

// ---------------------------------------------------------------------------------------------------
// Knock turns

bool RiviViro_VOVScene::OnSubViewQiaoPai(const void* data, uint16_t size) {
    const auto qiao = vov::ReadViewQiao(m_Settings, data, size);
    // The record is read and checked before any state changes, so a bad one leaves the table as it
    // was.
    if (!qiao) return false;
    const bool lookon = IsPangGuan();
    m_bTrumpSeat = static_cast<uint8_t>(qiao->acted);
    m_bBankerChair = qiao->banker;
    if (MyChair() != m_bBankerChair) Show(SeatPart(0, "Button_BaseCard"), false);
    Show(Seek("FirstUserText"), false);
    SetText(Seek("Text_Qiao_Zhu_Count"), std::to_string(qiao->count));
    // A pass leaves the trump alone. A knock gives the new trump to the card logic first, then
    // sorts the hand and redraws it, so the order on screen follows the new trump.
    auto takeTrump = [&] {
        if (!qiao->knocked) return;
        m_bMasterCode = qiao->trumpCode;
        m_GameLogic.SetMainCard(m_bMasterCode);
        m_GameLogic.SortCard(m_bHandCards.data(), m_bHandCount);
        ShowOwnHand(m_bHandCards.data(), m_bHandCount);
    };

    if (qiao->over) {
        // The pointer is cleared along with the removal because the sprite may be gone once its
        // parent lets go of it, and later handlers test this pointer before they use it.
        if (m_pMasterCardSprite) m_pMasterCardSprite->removeFromParent();
        m_pMasterCardSprite = nullptr;
        for (const char* name : {"FirstUserText", "Panel_ChooseColor", "Panel_QiaoPai"})
            Show(Seek(name), false);
        m_HandCardContrl.UnShotAllCard();
        m_HandCardContrl.UnSelecteAllCard();
        ClearQiaoRows();
        // The tables of callable cards are stored before the panel opens, since VerdictFindDog
        // judges the raised cards by them. Other seats and lookers get the clock and the flags but
        // no panel.
        if (MyChair() == m_bBankerChair && !lookon) {
            std::copy(std::begin(qiao->dogEnable), std::end(qiao->dogEnable), m_bDogEnable.begin());
            m_bQiaoChair = qiao->qiaoChair;
            m_bQiaoCode = qiao->qiaoCode;
            Show(Seek("Panel_FindUser"), true);
            OnBtnCmdViewBaseCard2(true);
        }
        ViewToolMsg(0);
        ViewMsgState();
        ViewBankerFlag();
        // Status 7 is the dog call, the same status OpenPlayAfterBury sets when no knock turns
        // come between.
        m_bGameStatus = 7;
        SetGameClock(m_bBankerChair, CLOCK_VOV_DOG, qiao->seconds);
        takeTrump();
        return true;
    }

    // Stage 0 runs as status 2 and a later stage as 5, which is also what OpenPlayAfterBury sets
    // when the knocks follow the bury.
    m_bGameStatus = qiao->stage ? 5 : 2;
    Show(Seek("Panel_ChooseColor"), false);
    std::copy(std::begin(qiao->qiaoEnable), std::end(qiao->qiaoEnable), m_bQiaoEnable.begin());
    SetGameClock(qiao->turn, CLOCK_BOTTOM, qiao->seconds);
    const uint16_t actedView = ViewOf(qiao->acted);
    // The opening turn has nobody who acted before it, so there is no row or sign to update.
    if (qiao->hasActed && actedView != kNoChair) {
        gx::Node* sign = Seek(Format("Sprite_Qiao%d", actedView).c_str());
        PartnerCardContrl& row = m_PlayedCardContrl[actedView];
        // A seat shows either the pass sign or its pair, never both: a pass empties the row, and a
        // knock hides the sign before the two cards are laid out.
        if (!qiao->knocked) {
            row.SetCardDate(nullptr, 0);
            Show(sign, true);
        } else {
            Show(sign, false);
            row.SetZhuCard(PartnerCardContrl::kNoZhu);
            row.SetCardDate(qiao->cards, 2);
            Show(row.GetPanel(), true);
            if (const tagUserInfo* user = Global().GetTableUser(qiao->acted))
                GamePlaySound(user->cbGender != 0, "qiaozhu");
        }
    }
    // Kept because OnBtnCmdQiao sends the stage back with the answer.
    m_bQiaoStage = qiao->stage;
    Show(Seek("Panel_QiaoPai"), true);
    if (qiao->turn < m_Settings.seats) {
        // Both buttons are hidden first, so they stay away when the turn belongs to another seat
        // or the viewer is a looker.
        Show(Seek("Btn_Qiao0"), false);
        Show(Seek("Btn_Qiao1"), false);
        const uint16_t turnView = ViewOf(qiao->turn);
        if (turnView == kNoChair) return true;
        if (turnView != 0) {
            ViewToolMsg(2);
        } else if (!lookon) {
            gx::Node* knock = Seek("Btn_Qiao0");
            Show(knock, true);
            // The knock button starts disabled because the raised cards are dropped just below,
            // and a knock needs two of them. Passing is open at once.
            SetEnabled(knock, false);
            Show(Seek("Btn_Qiao1"), true);
            ViewToolMsg(0);
            m_HandCardContrl.UnShotAllCard();
            m_HandCardContrl.UnSelecteAllCard();
        }
    }
    // In stage 0 the joker picture sticks: once m_bMasterImage is 4, a later pair of twos does not
    // replace it. Otherwise a knock with 0x32 sets picture 3, heitao. In a later stage the picture
    // is redrawn without being changed here.
    if (qiao->stage == 0) {
        if (qiao->jokerPicture)
            m_bMasterImage = 4;
        else if (qiao->knocked && m_bMasterImage != 4)
            m_bMasterImage = GetPokerIndex(qiao->cards[0]);
        ViewMsgState();
    } else if (qiao->knocked) {
        ViewMsgState();
    }
    takeTrump();
    return true;
}

bool RiviViro_VOVScene::VerdictQiaoCard() {
    std::array<uint8_t, kMaxCards> raised{};
    if (m_HandCardContrl.GetShotCard(raised.data()) != 2) return false;
    // The rank test must come before the table lookup, because any other card gives index 255. A
    // raised pair of 0x12 goes on to entry 1 of m_bQiaoEnable.
    if (m_GameLogic.GetType(raised.data(), 2) != 2 || !IsTwoOrJoker(raised[0])) return false;
    const uint8_t allowed = m_bQiaoEnable[GetPokerIndex(raised[0])];
    // Both 0 and 255 in the table refuse the knock; any value between them allows it.
    return allowed != 0 && allowed != 255;
}

void RiviViro_VOVScene::OnBtnCmdQiao(bool knock) {
    if (IsPangGuan() || !m_pGameFrameUI) return;
    std::array<uint8_t, kMaxCards> raised{};
    const uint8_t count = m_HandCardContrl.GetShotCard(raised.data());
    // A knock without a proper pair stops here with nothing sent and the cards still raised, so
    // the player can correct the choice. A pass needs no cards.
    if (knock && (count != 2 || m_GameLogic.GetType(raised.data(), 2) != 2 || raised[0] == 0)) return;
    const uint16_t me = MyChair();
    // The chair goes low byte first, then the two cards, the knock flag and the stage. Seat 3
    // knocking with 0x22 in stage 0 sends 3, 0, 0x22, 0x22, 1, 0; a pass has zeros for the cards
    // and the flag.
    uint8_t record[6] = {static_cast<uint8_t>(me),        static_cast<uint8_t>(me >> 8),
                         knock ? raised[0] : uint8_t{0},  knock ? raised[1] : uint8_t{0},
                         knock ? uint8_t{1} : uint8_t{0}, m_bQiaoStage};
    m_pGameFrameUI->SendData(msg::kMainGame, kSubQiao, record, sizeof record);
    m_HandCardContrl.UnShotAllCard();
    m_HandCardContrl.UnSelecteAllCard();
}

// ---------------------------------------------------------------------------------------------------
// The colour choice

bool RiviViro_VOVScene::OnSubViewChooseColor(const void* data, uint16_t size) {
    const auto choose = vov::ReadViewChooseColor(m_Settings, data, size);
    if (!choose) return false;
    // The choice applies to one seat, but all viewers get the status, the clock and the count;
    // what differs is the panel or the waiting message.
    m_bChooseColorMode = true;
    Show(Seek("FirstUserText"), false);
    m_bGameStatus = 3;
    SetGameClock(choose->seat, CLOCK_KOU_DI, choose->seconds);
    SetText(Seek("Text_Qiao_Zhu_Count"), std::to_string(choose->count));
    // A looker watching the choosing seat waits with the others.
    if (choose->seat == MyChair() && !IsPangGuan()) {
        for (uint8_t c = 0; c < 6; ++c) {
            gx::Node* button = ColourButton(c);
            // Without a restriction all six buttons open and the allowed table is ignored; with
            // one, a zero entry closes its button.
            const bool open = !choose->restrict || choose->allowed[c] != 0;
            // A closed button keeps its mark even where an earlier open choice took it away.
            Show(Seek(button, "Image_no"), !open);
            SetEnabled(button, open);
        }
        Show(Seek("Panel_ChooseColor"), true);
        Show(Seek("Panel_QiaoPai"), false);
        ViewToolMsg(0);
    } else {
        ViewToolMsg(3);
        Show(Seek("Panel_ChooseColor"), false);
        Show(Seek("Panel_QiaoPai"), false);
    }
    if (m_pMasterCardSprite) m_pMasterCardSprite->removeFromParent();
    m_pMasterCardSprite = nullptr;
    ClearQiaoRows();
    // ClearQiaoRows has emptied the rows, and their panels are hidden here so that no empty row
    // stays on the table.
    for (uint16_t v = 0; v < m_Settings.seats; ++v)
        Show(m_PlayedCardContrl[v].GetPanel(), false);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The dog call

void RiviViro_VOVScene::OnBtnCmdViewBaseCard2(bool show) {
    // The panel is looked up among the root's direct children. Without a root it stays null, and
    // the cast below then skips the touch settings.
    gx::Node* panel = m_pRoot ? m_pRoot->getChildByName("Panel_BaseCard") : nullptr;
    m_ViewBottomContrl.SetZhuCard(RowZhuCard());
    m_ViewBottomContrl.SetCardDate(m_bBackCards.data(), m_Settings.bottomCount);
    if (auto* w = dynamic_cast<gx::ui::Widget*>(panel)) {
        // While open, the viewer takes touches and keeps them from what lies beneath; once closed
        // it lets them through again.
        w->setTouchEnabled(show);
        w->setSwallowTouches(show);
    }
    Show(panel, show);
    if (!show) {
        // Closing drops the raised cards as well. GetShotCard would otherwise still report them,
        // and VerdictFindDog would count them together with a card from the hand.
        m_ViewBottomContrl.UnSelecteAllCard();
        m_ViewBottomContrl.UnShotAllCard();
    }
}

void RiviViro_VOVScene::ViewerTouchBegan(const gx::Vec2& world, bool handCardSelected) {
    PartnerPoker* card = HitCard(m_ViewBottomContrl, world);
    // A grey card counts as a miss. A touch that hits neither an open viewer card nor a hand card
    // lowers what was raised in the viewer.
    if (card && !IsGrey(card)) {
        // The touch only marks the card; ViewerTouchEnded is what raises or lowers it.
        card->selecte(true);
        m_ViewBottomContrl.SetCardSpace(card->m_bLogicColor);
    } else if (!handCardSelected) {
        m_ViewBottomContrl.UnShotAllCard();
    }
}

void RiviViro_VOVScene::ViewerTouchEnded() {
    for (int i = 0; i < m_ViewBottomContrl.GetCardCount(); ++i) {
        PartnerPoker* card = m_ViewBottomContrl.GetCard(i);
        // Each marked card changes over, so touching a raised card puts it back down.
        if (card->m_bSelected) card->shot(!card->m_bShoot);
    }
}

bool RiviViro_VOVScene::VerdictFindDog() {
    std::array<uint8_t, kMaxCards> hand{};
    std::array<uint8_t, kMaxCards> viewer{};
    const uint8_t inHand = m_HandCardContrl.GetShotCard(hand.data());
    const uint8_t inViewer = m_ViewBottomContrl.GetShotCard(viewer.data());
    // A call needs exactly one raised card over the hand and the viewer together. None, two, or
    // one in each place falls through to false.
    if (inHand == 1 && inViewer == 0) {
        if (!IsTwoOrJoker(hand[0])) return true;
        // A two or joker whose pair another seat knocked with to take the trump cannot be called.
        const bool takenByOther = m_bQiaoChair < m_Settings.seats && m_bQiaoChair != m_bBankerChair &&
                                  m_bQiaoCode == GetPokerIndex(hand[0]);
        return !takenByOther;
    }
    if (inViewer == 1 && inHand == 0) {
        // From the viewer, a two or joker is judged by the table the server sent: 0 and 255 refuse
        // it. Cards of other ranks may be called from either place.
        if (!IsTwoOrJoker(viewer[0])) return true;
        const uint8_t allowed = m_bDogEnable[GetPokerIndex(viewer[0])];
        return allowed >= 1 && allowed <= 254;
    }
    return false;
}

void RiviViro_VOVScene::OnBtnFindDog_DuDa(bool alone) {
    if (IsPangGuan() || !m_pGameFrameUI) return;
    // The record starts out as the call to play alone: kAlone in the card byte and a 1 at the end.
    // For a called card, 0x1E say, it becomes 0, 0x1E, 0x1E, 0.
    uint8_t record[4] = {0, kAlone, 0, 1};
    if (!alone) {
        std::array<uint8_t, kMaxCards> hand{};
        std::array<uint8_t, kMaxCards> viewer{};
        // The raised cards must be read before the viewer closes further down, because closing it
        // lowers them.
        const uint8_t inHand = m_HandCardContrl.GetShotCard(hand.data());
        const uint8_t inViewer = m_ViewBottomContrl.GetShotCard(viewer.data());
        uint8_t card = 0;
        if (inHand == 1 && inViewer == 0) card = hand[0];
        if (inViewer == 1 && inHand == 0) card = viewer[0];
        record[1] = card;
        record[2] = card;
        record[3] = 0;
    }
    m_pGameFrameUI->SendData(msg::kMainGame, kSubFindDog, record, sizeof record);
    // The button and panel close without waiting for the server's answer, so the same panel cannot
    // send a second call.
    SetEnabled(Seek("Btn_Find_dog"), false);
    Show(Seek("Panel_FindUser"), false);
    OnBtnCmdViewBaseCard2(false);
    m_HandCardContrl.UnShotAllCard();
    m_HandCardContrl.UnSelecteAllCard();
}

void RiviViro_VOVScene::OnBtnFindCard() {
    if (IsPangGuan() || !m_pGameFrameUI) return;
    // The same sub-command with 255 in the card byte, which leaves the panel choice in the next
    // byte to say what is meant.
    uint8_t record[4] = {0, 255, m_bFindSelect, 0};
    m_pGameFrameUI->SendData(msg::kMainGame, kSubFindDog, record, sizeof record);
}

void RiviViro_VOVScene::ShowDogCardPicture(uint8_t card) {
    gx::Node* image = Seek("Image_Find_Ban");
    std::string name;
    // The jokers have picture numbers of their own, 14 and 15 in group 4, which the low four bits
    // of their codes would not give.
    if (card == 0x41) {
        name = "scard/4_14.png";
    } else if (card == 0x42) {
        name = "scard/4_15.png";
    } else {
        // The pictures number the ace 1 while the code has 14: 0x2E loads scard/2_1.png and 0x3D
        // loads scard/3_13.png.
        const int value = (card & 0x0F) == 14 ? 1 : card & 0x0F;
        char text[32];
        std::snprintf(text, sizeof text, "scard/%d_%d.png", card >> 4, value);
        name = text;
    }
    SetPicture(image, name);
    if (image) image->setScale(0.18f);
    Show(image, true);
}

bool RiviViro_VOVScene::OnSubSelectDogCard(const void* data, uint16_t size) {
    const auto dog = vov::ReadSelectDog(m_Settings, data, size);
    if (!dog) return false;
    OnBtnCmdViewBaseCard2(false);
    if (m_pMasterCardSprite) m_pMasterCardSprite->removeFromParent();
    m_pMasterCardSprite = nullptr;
    // The seats and the trump are stored before the hand is sorted and the flags are drawn, since
    // both depend on them.
    m_bPartnerChair = dog->dogSeat;
    m_bMasterCode = dog->trumpCode;
    m_GameLogic.SetMainCard(m_bMasterCode);
    Show(Seek("Panel_FindUser"), false);
    m_GameLogic.SortCard(m_bHandCards.data(), m_bHandCount);
    ShowOwnHand(m_bHandCards.data(), m_bHandCount);

    // A banker playing alone is recorded as his own partner, so equal seats are the test for it
    // here and in ViewBankerFlag.
    const bool alone = dog->dogSeat == m_bBankerChair;
    auto flagOf = [&](uint16_t chair) {
        const uint16_t view = ViewOf(chair);
        return view == kNoChair ? nullptr : SeatPart(view, "UserFlag_zhuang");
    };
    if (alone) {
        Show(Seek("Image_Find_Ban"), false);
        Show(Seek("Image_Du_Da"), true);
        Show(Seek("Text_Xian_Score"), true);
        m_bPlayAlone = true;
        if (m_bAloneAnimation)
            RunAtionIn(this, "Game/RiviViro_VOV/animations/duda", gx::Vec2(667, 480), 0.5f, 0.f, 0.1f, false,
                       gx::Vec2(-1, -1));
        // Playing alone leaves nothing to reveal, so the flags of both sides are shown at once.
        for (uint16_t chair = 0; chair < m_Settings.seats; ++chair) {
            gx::Node* flag = flagOf(chair);
            SetPicture(flag, Res(chair == m_bBankerChair ? "right_zhuang.png" : "right_xian.png"));
            Show(flag, true);
        }
        SetText(Seek("Text_Dog_Name"), "");
    } else {
        Show(Seek("Text_Xian_Score"), true);
        // The dog's flag gets its picture and the name its text, but neither is shown yet.
        // OnPlayTaken shows the name, and the flag follows the animation, once the called card is
        // played.
        SetPicture(flagOf(dog->dogSeat), Res("right_ban.png"));
        gx::Node* name = Seek("Text_Dog_Name");
        SetText(name, Nickname(dog->dogSeat));
        Show(name, false);
        if (!m_bFlaggedOthers)
            for (uint16_t chair = 0; chair < m_Settings.seats; ++chair)
                if (chair != m_bBankerChair && chair != dog->dogSeat)
                    SetPicture(flagOf(chair), Res("right_xian.png"));
        m_bDogCard = dog->card;
        ShowDogCardPicture(m_bDogCard);
    }
    SetText(Seek("Text_Qiao_Zhu_Count"), std::to_string(dog->count));
    gx::Node* leaderName = Seek("Text_Zhuang_Name");
    SetText(leaderName, Nickname(dog->leader));
    Show(leaderName, true);
    m_bGameStatus = 8;
    // The opening lead gets a fixed 15 seconds; the time is not taken from the record.
    SetGameClock(dog->leader, CLOCK_END, 15);
    if (dog->leader == MyChair() && !IsPangGuan()) {
        gx::Node* out = Seek("OutCard_button");
        Show(out, true);
        // The hand has been redrawn above, so whether the button is open is worked out again from
        // the cards raised now.
        SetEnabled(out, VerdictOutCard());
    }
    if (const tagUserInfo* me = Global().GetMyUserInfo()) {
        GamePlaySound(me->cbGender != 0, "liangpai");
        if (!alone) {
            // The card is copied into the callback, which runs half a second later, when
            // m_bDogCard may already hold something else.
            const uint8_t card = m_bDogCard;
            scheduleOnce([this, card](float) { GamePlaySoundLiangPai(card); }, 0.5f, "partner_liangpai");
        }
    }
    return true;
}

void RiviViro_VOVScene::GamePlaySoundLiangPai(uint8_t card) {
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (!me) return;
    static const char* const kWords[] = {"fangkuai", "caohua", "hongtao", "heitao"};
    std::string name;
    if (card == 0x41)
        name = "xiaoWangSingle";
    else if (card == 0x42)
        name = "wangSingle";
    else if ((card >> 4) < 4)
        name = std::string(kWords[card >> 4]) + "/" + kWords[card >> 4] + std::to_string(card & 0x0F);
    GamePlaySound(me->cbGender != 0, name);
}

// ---------------------------------------------------------------------------------------------------
// The dog revealed in play

void RiviViro_VOVScene::PlayDoglegAppearAni() {
    if (m_bPartnerChair == kNoChairByte) return;
    const uint16_t view = ViewOf(m_bPartnerChair);
    if (view == kNoChair) return;
    gx::Node* seat = Seat(view);
    // The middle of the table is the fallback. A seat's position is relative to its parent, so it
    // goes through world space into this scene's space before the sprite can fly to it.
    gx::Vec2 target(667, 480);
    if (seat && seat->getParent())
        target = convertToNodeSpace(seat->getParent()->convertToWorldSpace(seat->getPosition()));

    auto* dog = new gx::Sprite();
    dog->init();
    dog->setTexture("Game/RiviViro_VOV/res/dogleg.png");
    dog->autorelease();
    dog->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
    dog->setPosition(667, 480);
    dog->setVisible(false);
    addChild(dog, 100);
    // The steps add up to one second: 0.2, 0.1, 0.2 and 0.1 for growing, settling and the pauses,
    // then 0.4 for the flight. The animation at the seat is scheduled at 1.0 to start as the
    // sprite lands, and the flag appears at 1.5. A change to one duration means changing the other
    // two.
    dog->runAction(gx::Sequence::create(
        gx::Show::create(), gx::ScaleTo::create(0.2f, 1.2f), gx::DelayTime::create(0.1f),
        gx::ScaleTo::create(0.2f, 1.0f), gx::DelayTime::create(0.1f),
        gx::Spawn::create(gx::ScaleTo::create(0.4f, 0.1f), gx::MoveTo::create(0.4f, target), nullptr),
        gx::RemoveSelf::create(), nullptr));

    scheduleOnce(
        [this, target](float) {
            RunAtionIn(this, "Game/RiviViro_VOV/animations/doglegAni", target, 1.0f, 0.f, 0.1f, false,
                       gx::Vec2(0.5f, 0.5f));
        },
        1.0f, "partner_dogleg");

    gx::Node* flag = SeatPart(view, "UserFlag_zhuang");
    SetPicture(flag, Res("right_ban.png"));
    if (flag) flag->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Show::create(), nullptr));
}

// ---------------------------------------------------------------------------------------------------
// Surrender

void RiviViro_VOVScene::OnTouchGameEnd() {
    // A looker gives nothing up for the player he watches.
    if (IsPangGuan() || !m_pGameFrameUI) return;
    // The result of the round then opens without the bottom-score step, as after any surrender.
    m_bSurrender = true;
    uint8_t flag = 1;
    m_pGameFrameUI->SendData(msg::kMainGame, kSubSurrender, &flag, 1);
    // The button goes as soon as the surrender is sent; OnStartParts decides at the next start
    // whether it comes back.
    Show(Seek("Btn_Game_End"), false);
}

// ---------------------------------------------------------------------------------------------------
// The deal, the trump call and the bury as this game shows them

uint8_t RiviViro_VOVScene::SetMastCard(uint8_t trump) {
    static const uint8_t kCards[] = {0x02, 0x12, 0x22, 0x32, 0x41, 0x42};
    // Turns a trump code into its card, 3 into 0x32 and 5 into 0x42. A value of 6 or more is
    // returned as it is.
    return trump < 6 ? kCards[trump] : trump;
}

uint8_t RiviViro_VOVScene::RowZhuCard() const {
    // kNoChairByte in m_bMasterCode also means that no trump is set, and the rows need their own
    // marker for that.
    return m_bMasterCode == kNoChairByte ? PartnerCardContrl::kNoZhu : SetMastCard(m_bMasterCode);
}

// Each two or joker dealt opens the button that calls it, fast or not.
void RiviViro_VOVScene::MarkDealtCard(uint8_t card, bool) {
    for (uint8_t c = 0; c < 6; ++c)
        if (SetMastCard(c) == card) {
            SetEnabled(ColourButton(c), true);
            Show(Seek(ColourButton(c), "Image_no"), false);
        }
}

void RiviViro_VOVScene::OnStartParts(const msg::GameStart& start) {
    m_bThrowFailLimit = start.throwFailLimit;
    RefreshThrowFailText();
    Show(Seek("Btn_Game_End"), start.showGameEnd && !IsPangGuan());
    // Kept from the start record because OnSubSelectDogCard needs it later, when a banker calls to
    // play alone.
    m_bAloneAnimation = start.aloneFlag;
    ViewBankerFlag();
    ViewMsgState();
}

void RiviViro_VOVScene::ViewBankerFlag() {
    // All the flags are hidden and then rebuilt from m_bBankerChair and m_bPartnerChair, so
    // calling this again after a change leaves no old flag behind.
    for (int v = 0; v < m_Settings.seats; ++v)
        Show(SeatPart(v, "UserFlag_zhuang"), false);
    for (uint16_t chair = 0; chair < m_Settings.seats; ++chair) {
        const uint16_t view = ViewOf(chair);
        if (view == kNoChair) continue;
        gx::Node* flag = SeatPart(view, "UserFlag_zhuang");
        if (chair == m_bPartnerChair) {
            Show(Seek("Text_Xian_Score"), true);
            // The dog's flag gets its picture but is not shown here, since that would give the
            // seat away before the called card is played.
            SetPicture(flag, Path("/res/right_ban.png"));
            if (!m_bFlaggedOthers) {
                for (uint16_t other = 0; other < m_Settings.seats; ++other) {
                    const uint16_t ov = ViewOf(other);
                    if (ov == kNoChair || other == m_bPartnerChair || other == m_bBankerChair) continue;
                    SetPicture(SeatPart(ov, "UserFlag_zhuang"), Path("/res/right_xian.png"));
                    Show(SeatPart(ov, "UserFlag_zhuang"), true);
                }
                m_bFlaggedOthers = true;
            }
        }
        // This comes after the partner's branch on purpose: when one seat is both, the banker's
        // picture replaces the dog's and the flag is shown.
        if (chair == m_bBankerChair) {
            SetPicture(flag, Path("/res/right_zhuang.png"));
            Show(flag, true);
        }
    }
    if (m_bPartnerChair != kNoChairByte && m_bPartnerChair == m_bBankerChair) {
        Show(Seek("Image_Find_Ban"), false);
        Show(Seek("Image_Du_Da"), true);
        Show(Seek("Text_Xian_Score"), true);
        m_bPlayAlone = true;
    }
    // The loop at the top has hidden all the flags, and the block guarded by m_bFlaggedOthers runs
    // once, so on later calls this pass is what brings the other side's flags back.
    if (m_bPartnerChair != kNoChairByte && (m_bFlaggedOthers || m_bPlayAlone))
        for (uint16_t other = 0; other < m_Settings.seats; ++other) {
            const uint16_t ov = ViewOf(other);
            if (ov == kNoChair || other == m_bPartnerChair || other == m_bBankerChair) continue;
            SetPicture(SeatPart(ov, "UserFlag_zhuang"), Path("/res/right_xian.png"));
            Show(SeatPart(ov, "UserFlag_zhuang"), true);
        }
}

// The trump is a code (a two or a joker), shown as the trump picture rather than a card at the seat.
bool RiviViro_VOVScene::OnTrumpSelected(const msg::SelectMain& select) {
    if (m_pMasterCardSprite) m_pMasterCardSprite->removeFromParent();
    m_pMasterCardSprite = nullptr;
    m_bMasterCode = select.trump;
    m_bMasterImage = select.trump;
    m_bTrumpSeat = select.showSeat;
    m_GameLogic.SetMainCard(select.trump);
    // RowZhuCard reads m_bMasterCode, so the code has to be stored before the rows are updated.
    SetRowsZhuCard(RowZhuCard());
    const tagUserInfo* bankerUser =
        select.banker != kNoChairByte ? Global().GetTableUser(select.banker) : nullptr;
    // For a seat out of view the trump is already stored and the rows updated; the pictures, the
    // flags and the voice are left out.
    if (ViewOf(select.showSeat) == kNoChair) return true;
    ViewToolMsg(0);
    ViewMsgState();
    SetText(Seek("Text_Xian_Score"), "");
    ViewBankerFlag();
    // The voice covers the four colours; a joker trump, code 4 or 5, is silent here.
    if (bankerUser && select.voiceAllowed && select.trump < 4)
        GamePlaySound(bankerUser->cbGender != 0, TrumpVoice(select.trump));
    return true;
}

void RiviViro_VOVScene::OnBottomArrived(const msg::SendBack& back) {
    const tagUserInfo* me = Global().GetMyUserInfo();
    // The button for the bottom stays with the banker and is taken from any other player's own
    // seat.
    if (me && me->wChairID != back.banker) Show(SeatPart(0, "Button_BaseCard"), false);
    ViewToolMsg(0);
    Show(Seek("FirstUserText"), false);
    Show(Seek("Panel_ChooseColor"), false);
    SetText(Seek("Text_Qiao_Zhu_Count"), std::to_string(back.qiaoCount));
    Show(Seek("Panel_QiaoPai"), false);
    m_HandCardContrl.UnShotAllCard();
    m_HandCardContrl.UnSelecteAllCard();
    // Pairs laid out during the knock turns are cleared here, because the same rows show the cards
    // played later.
    for (uint16_t v = 0; v < m_Settings.seats; ++v) {
        m_PlayedCardContrl[v].SetCardDate(nullptr, 0);
        Show(m_PlayedCardContrl[v].GetPanel(), false);
    }
}

// A bury with the knocks still to come has a status and a clock of its own.
int RiviViro_VOVScene::BuryClock(const msg::SendBack& back) {
    m_bGameStatus = back.phase60 ? 6 : 4;
    return back.phase60 ? CLOCK_VOV_BURY_QIAO : CLOCK_VOV_BURY;
}

void RiviViro_VOVScene::ShowBuryWait() { ViewToolMsg(1); }

// After the bury come the knock turns, or the dog call at once.
void RiviViro_VOVScene::OpenPlayAfterBury(const msg::SendBack& back, bool ownBanker, bool seated) {
    ViewToolMsg(0);
    std::copy(std::begin(back.qiaoEnable), std::end(back.qiaoEnable), m_bQiaoEnable.begin());
    // The dog call follows at once only with phase60 set and phase61 zero. The pairs (0, 0), (0,
    // 1) and (1, 1) lead to the knock turns in status 5, and (1, 0) goes on to status 7.
    if (back.phase60 == 0 || back.phase61 != 0) {
        m_bGameStatus = 5;
        SetGameClock(back.banker, CLOCK_BOTTOM, back.seconds);
        return;
    }
    // The dog call follows the bury at once: the banker opens the dog panel and the bottom viewer.
    if (ownBanker && seated) {
        // Stored for the banker's own seat alone, where VerdictFindDog uses them to judge the
        // raised cards.
        std::copy(std::begin(back.dogEnable), std::end(back.dogEnable), m_bDogEnable.begin());
        m_bQiaoChair = back.qiaoChair;
        m_bQiaoCode = back.qiaoCode;
        Show(Seek("Panel_FindUser"), true);
        OnBtnCmdViewBaseCard2(true);
    }
    ViewBankerFlag();
    m_bGameStatus = 7;
    SetGameClock(back.banker, CLOCK_VOV_DOG, back.seconds);
}

// Every play redraws the other side's points, and the dog's card on the table reveals the sides.
void RiviViro_VOVScene::OnPlayTaken(const msg::OutCard& play) {
    // Play has moved on, so a bottom viewer still open is closed and its raised cards are lowered.
    OnBtnCmdViewBaseCard2(false);
    Show(Seek("Image_BanBk"), true);
    ViewToolMsg(0);
    ViewMsgState();
    int others = 0;
    for (uint16_t chair = 0; chair < m_Settings.seats; ++chair)
        if (!InBankerSide(chair)) others += SeatPoints(chair);
    ViewXianScoreMsg(others);
    // The sides are revealed when the record says the called card is out and the partner's seat is
    // known; other plays end here with the points updated.
    if (!play.partnerShown || m_bPartnerChair == kNoChairByte) return;
    // The dog's card is on the table: the sides are shown, the dog's own flag after its animation.
    Show(Seek("Text_Dog_Name"), true);
    for (uint16_t chair = 0; chair < m_Settings.seats; ++chair) {
        const uint16_t view = ViewOf(chair);
        if (view == kNoChair) continue;
        gx::Node* flag = SeatPart(view, "UserFlag_zhuang");
        if (chair == m_bPartnerChair) {
            SetPicture(flag, Res("right_ban.png"));
            // The dog's flag gets its picture but no Show, because PlayDoglegAppearAni shows it
            // 1.5 seconds later.
            continue;
        }
        SetPicture(flag, Res(chair == m_bBankerChair ? "right_zhuang.png" : "right_xian.png"));
        Show(flag, true);
    }
    PlayDoglegAppearAni();
}

uint8_t RiviViro_VOVScene::TrickLeader(const msg::OutCard& play, bool lead) {
    // The seat is stored on a lead and kept for the rest of the trick. After a lead by seat 2, a
    // later play naming seat 4 still gives 2; a value of 5 or more is returned as it came.
    if (lead) m_bTrickLeader = play.leader;
    return play.leader < 5 ? m_bTrickLeader : play.leader;
}

// ---------------------------------------------------------------------------------------------------
// The result

void RiviViro_VOVScene::ClearTurnMessages() { ViewToolMsg(0); }

// The result's flag and words name the side the own seat played on: the banker, the dog or the others.
void RiviViro_VOVScene::ShowResultSides(gx::Node* panel, const tagUserInfo& me, ResultSides& sides) {
    // The sign of m_nEndResult picks the picture: zero a draw, positive the other side's win,
    // negative the banker's.
    SetPicture(Seek(panel, "Image_WinFlag"), Res(m_nEndResult == 0  ? "end_ping.png"
                                                 : m_nEndResult > 0 ? "end_win_xian.png"
                                                                    : "end_win_banker.png"));
    Show(Seek(panel, "Text_ShuaiPai"), false);
    Show(Seek(panel, "Image_Du_Da"), m_bPlayAlone);
    gx::Node* word = Seek(panel, "Image_Result_Name");
    // The banker is tested first because playing alone makes the partner's chair the same seat,
    // and that seat must get the banker's word.
    if (me.wChairID == m_bBankerChair)
        SetPicture(word, Res("end_word_banker.png"));
    else if (me.wChairID == m_bPartnerChair) {
        if (m_bPartnerChair != kNoChairByte && !m_bPlayAlone) SetPicture(word, Res("end_word_dogleg.png"));
    } else
        SetPicture(word, Res("end_word_xian.png"));
    Show(word, true);
    SetText(Seek("Text_Xian_Score"), std::to_string(sides.otherPoints));
}

// Only the other side's takings fly; the record says whether the level may move.
bool RiviViro_VOVScene::ShowTakenPoints(const msg::GetScore& take, bool outside, int points, int,
                                        int others) {
    if (outside) ShowDefenAnima(true, points);
    // The text is kept up to date even while hidden; ViewXianScoreMsg decides whether it can be
    // seen.
    SetText(Seek("Text_Xian_Score"), std::to_string(others));
    return take.levelAllowed;
}

// ---------------------------------------------------------------------------------------------------
// The message over the table and the other side's points

void RiviViro_VOVScene::ViewToolMsg(int type) {
    const char* const images[] = {"Image_Msg1", "Image_Msg2", "Image_Msg3", "Image_ShiBai"};
    // All the messages are hidden before one is shown, so two never overlap. Type 0, or any type
    // outside 1 to 4, just clears the table; type 3 shows Image_Msg3, the wait for another seat's
    // colour choice.
    Show(Seek("Image_MsgBk"), false);
    for (const char* name : images)
        Show(Seek(name), false);
    if (type < 1 || type > 4) return;
    Show(Seek("Image_MsgBk"), true);
    Show(Seek(images[type - 1]), true);
}

void RiviViro_VOVScene::ViewXianScoreMsg(int points) {
    gx::Node* text = Seek("Text_Xian_Score");
    Show(text, false);
    // Until the partner's seat is known or the banker plays alone, it is not settled whose points
    // count for the other side, so the label stays hidden.
    if (m_bPartnerChair == kNoChairByte && !m_bPlayAlone) return;
    SetText(text, std::to_string(points));
    Show(text, true);
}
