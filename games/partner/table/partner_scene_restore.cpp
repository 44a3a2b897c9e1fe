// Entering a running table or coming back to it: the scene snapshot rebuilds the table, and the short
// reconnection summary refreshes each seat's points and totals.
#include <cstdio>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/text_util.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"
#include "games/partner/table/partner_scene.h"

namespace partner {

namespace {

std::string Format(const char* pattern, int value) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

void LoadPicture(gx::Node* node, const std::string& path) {
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(node)) image->loadTexture(path);
}

int64_t Le64(const uint8_t* p) {
    return static_cast<int64_t>(static_cast<uint64_t>(msg::Le32(p)) | static_cast<uint64_t>(msg::Le32(p + 4))
                                                                          << 32);
}

bool AllCards(const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!msg::IsCardOrHidden(p[i])) return false;
    return true;
}

// Where the playing snapshots of the three games keep their fields; -1: the game has no such field.
struct PlayLayout {
    uint16_t size;
    size_t block; // one seat's card block
    int banker, trump, partner, sidePoints, bottom, cell, scores, points, handCount, hands, tableCount, table,
        lastCount, last, lastWinner, current, lead, leadCount, seconds, totals, firstSeat, marks;
};

const PlayLayout kRereZaPlay{1198, 45,  6,   7,   9,   10,  11,  18,  22,  202,  218,  222,
                             402,  406, 586, 590, 770, 771, 772, 817, 818, 1142, 1190, 1194};
const PlayLayout kRirOdazPlay{1304, 38,  6,   7,   9,   -1,  12,  20,  24,  -1,   234, 239,
                              429,  434, 624, 629, 819, 820, 821, 859, 860, 1264, -1,  -1};
const PlayLayout kRerUdoPlay{1008, 33,  402, 403, 405, -1,  406, 356, 415, -1,  547, 551,
                             683,  687, 819, 823, 955, 956, 957, 990, 376, 320, 396, -1};

} // namespace

bool PartnerTableScene::OnSocketSubGameScene(uint8_t status, bool, void* data, uint16_t size) {
    m_bGameStatus = status;
    const Game game = m_Settings.game;
    const auto* p = static_cast<const uint8_t*>(data);
    if (status == 0) {
        if (!p) return game == Game::RirOdazDuZar;
        return RestoreFree(p, size);
    }
    if (game == Game::RerUdoForty && status == 1) {
        Show(Seek("Ready_button"), false);
        return true;
    }
    if (game == Game::RiviViroVOV) {
        if (status > 8) return true;
        return p && RestoreVov(status, p, size);
    }
    const uint8_t top = game == Game::RereZaDodeDa ? 3 : 4;
    if (game != Game::RiviViroVOV && status <= top) {
        if (!p) return game == Game::RirOdazDuZar;
        return RestorePlay(p, size);
    }
    // The playing snapshots of the other games are not rebuilt here: the status is kept.
    return true;
}

bool PartnerTableScene::RestoreFree(const uint8_t* p, uint16_t size) {
    const Game game = m_Settings.game;
    const uint16_t need = game == Game::RereZaDodeDa ? 23 : 27;
    if (size < need) return false;
    const uint8_t seconds = game == Game::RerUdoForty ? p[22] : game == Game::RiviViroVOV ? p[26] : p[6];
    const size_t totals = game == Game::RerUdoForty || game == Game::RiviViroVOV ? 4 : 7;
    m_bEndClockSeconds = seconds;
    m_lCellScore = static_cast<int32_t>(msg::Le32(p));
    if (game == Game::RerUdoForty) m_nOutCardTime = msg::Le32(p + 23);
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (me && me->cbUserStatus != US_READY && !IsPangGuan()) {
        Show(Seek("Ready_button"), true);
        SetGameClock(me->wChairID, CLOCK_READY, seconds);
    }
    if (IsFriendRoom())
        for (uint16_t chair = 0; chair < m_Settings.seats; ++chair) {
            const uint16_t view = ViewOf(chair);
            if (view == kNoChair) break;
            gx::Node* coin = SeatPart(view, "Text_Coin");
            SetText(coin, TransformToWan(static_cast<int32_t>(msg::Le32(p + totals + 4 * chair))));
            Show(coin, true);
        }
    return true;
}

bool PartnerTableScene::RestorePlay(const uint8_t* p, uint16_t size) {
    const Game game = m_Settings.game;
    const PlayLayout& L = game == Game::RereZaDodeDa   ? kRereZaPlay
                          : game == Game::RirOdazDuZar ? kRirOdazPlay
                                                       : kRerUdoPlay;
    const size_t kBlock = L.block;
    if (size < L.size) return false;
    const int seats = m_Settings.seats;
    const uint8_t bottomCount = m_Settings.bottomCount;
    // Seats, counts and card bytes from the server are checked before anything changes.
    const uint8_t banker = p[L.banker], partner = p[L.partner], current = p[L.current];
    const uint8_t lastWinner = p[L.lastWinner], leadCount = p[L.leadCount];
    auto seatOrNone = [&](uint8_t s) { return s == kNoChairByte || s < seats; };
    if (!seatOrNone(banker) || !seatOrNone(partner) || !seatOrNone(current) || !seatOrNone(lastWinner))
        return false;
    // During the deal and the trump call the trump byte is still 255: no trump yet, not a bad card.
    const uint8_t trump = p[L.trump];
    if (leadCount > kBlock || !AllCards(p + L.lead, leadCount) ||
        (trump != kNoChairByte && !msg::IsCardOrHidden(trump)))
        return false;
    for (int c = 0; c < seats; ++c) {
        const uint8_t scores = p[L.scores + kBlock * c], hand = p[L.handCount + c],
                      table = p[L.tableCount + c], last = p[L.lastCount + c];
        if (scores > m_Settings.scoreSlots || scores > kBlock - 1 || hand > kBlock || table > kBlock ||
            last > kBlock)
            return false;
        if (!AllCards(p + L.scores + 1 + kBlock * c, scores) || !AllCards(p + L.hands + kBlock * c, hand) ||
            !AllCards(p + L.table + kBlock * c, table) || !AllCards(p + L.last + kBlock * c, last))
            return false;
    }
    if (!AllCards(p + L.bottom, bottomCount)) return false;

    const tagUserInfo* me = Global().GetMyUserInfo();
    const bool lookon = IsPangGuan();
    if (IsFriendRoom() && me) {
        const uint16_t view = ViewOf(me->wChairID);
        if (view == kNoChair || me->wChairID >= seats) return true;
        gx::Node* coin = SeatPart(view, "Text_Coin");
        SetText(coin, TransformToWan(Le64(p + L.totals + 8 * me->wChairID)));
        Show(coin, true);
    }
    Show(Seek("Image_BanBk"), true);
    Show(Seek("Ready_button"), false);
    m_bBankerChair = banker;
    m_bMasterCard = trump;
    m_GameLogic.SetMasterCard(m_bMasterCard);
    m_bPartnerChair = partner;
    m_bLeadCount = leadCount;
    m_bLeadCards = {};
    std::copy(p + L.lead, p + L.lead + leadCount, m_bLeadCards.begin());
    m_bCurrentChair = current;
    m_lCellScore = static_cast<int32_t>(msg::Le32(p + L.cell));
    if (game == Game::RerUdoForty) {
        m_bThrowFailLimit = p[1003];
        m_bThrowFailCount = me && me->wChairID < seats ? p[999 + me->wChairID] : 0;
        RefreshThrowFailText();
        Show(m_pRoot->getChildByName("Panel_BaseCard"), false);
        SetCallRank(p[993]);
        m_nOutCardTime = msg::Le32(p + 1004);
        m_bCallCardChair = p[998];
        m_bTeamLevel = {p[991], p[992]};
    }

    int onTable = 0;
    for (uint16_t c = 0; c < seats; ++c) {
        m_bScoreCount[c] = p[L.scores + kBlock * c];
        m_bLastTrickCount[c] = p[L.lastCount + c];
        m_bLastTrickCards[c] = {};
        std::copy(p + L.last + kBlock * c, p + L.last + kBlock * c + m_bLastTrickCount[c],
                  m_bLastTrickCards[c].begin());
        m_bTrickCount[c] = p[L.tableCount + c];
        m_bTrickCards[c] = {};
        std::copy(p + L.table + kBlock * c, p + L.table + kBlock * c + m_bTrickCount[c],
                  m_bTrickCards[c].begin());
        const uint16_t view = ViewOf(c);
        if (view == kNoChair) return true;
        m_PlayedCardContrl[view].SetZhuCard(RowZhuCard());
        m_PlayedCardContrl[view].SetCardDate(m_bTrickCards[c].data(), m_bTrickCount[c]);
        Show(m_PlayedCardContrl[view].GetPanel(), true);
        onTable += m_bTrickCount[c] > 0;
    }
    if (onTable >= 2 && L.firstSeat >= 0) {
        const uint32_t first = msg::Le32(p + L.firstSeat);
        if (first == 0xFFFF || first >= static_cast<uint32_t>(seats)) return true;
        const uint8_t winner = m_GameLogic.GetWinner(&m_bTrickCards[0][0], kMaxCards, m_bTrickCount.data(),
                                                     static_cast<uint8_t>(first));
        const uint16_t winnerView = ViewOf(winner);
        if (winnerView != kNoChair && !(game == Game::RerUdoForty && onTable == 4))
            for (uint16_t c = 0; c < seats; ++c) {
                if (m_bTrickCards[c][0] == 0) continue;
                const uint16_t v = ViewOf(c);
                std::array<uint8_t, kMaxCards> sorted = m_bTrickCards[c];
                m_GameLogic.SortCard(sorted.data(), m_bTrickCount[c]);
                m_PlayedCardContrl[v].SetCardDate(sorted.data(), m_bTrickCount[c]);
                m_PlayedCardContrl[v].SetMaxFlag(v == winnerView);
            }
        if (game == Game::RerUdoForty && onTable == 4)
            for (uint16_t v = 0; v < seats; ++v)
                Show(m_PlayedCardContrl[v].GetPanel(), false);
    }
    if (lastWinner != kNoChairByte) {
        m_wLastWinnerView = ViewOf(lastWinner);
        if (m_wLastWinnerView == kNoChair && game == Game::RirOdazDuZar) return true;
        if (m_wLastWinnerView != kNoChair && (!lookon || game == Game::RirOdazDuZar))
            Show(Seek("Button_LastCard"), true);
    }
    for (uint16_t c = 0; c < seats; ++c) {
        m_bScoreCards[c] = {};
        std::copy(p + L.scores + 1 + kBlock * c, p + L.scores + 1 + kBlock * c + m_bScoreCount[c],
                  m_bScoreCards[c].begin());
        const uint16_t view = ViewOf(c);
        if (view == kNoChair) return true;
        SetText(SeatPart(view, "Score_Num"), std::to_string(SeatPoints(c)));
        Show(SeatPart(view, "Score_Num"), true);
        Show(SeatPart(view, "Button_Score"), true);
    }
    m_bHandCards = {};
    m_bHandCount = 0;
    if (me && me->wChairID < seats) {
        m_bHandCount = p[L.handCount + me->wChairID];
        std::copy(p + L.hands + kBlock * me->wChairID, p + L.hands + kBlock * me->wChairID + m_bHandCount,
                  m_bHandCards.begin());
        m_GameLogic.SortCard(m_bHandCards.data(), m_bHandCount);
    }
    ShowOwnHand(m_bHandCards.data(), m_bHandCount);
    Show(Seek("Panel_CardInfo"), true);
    SetRowsZhuCard(RowZhuCard());
    if (!SeesCards()) m_HandCardContrl.SetZhuCard(PartnerCardContrl::kNoZhu);

    const uint16_t seconds = msg::Le16(p + L.seconds);
    const bool ownBanker = me && me->wChairID == banker;
    const bool ownTurn = me && current == me->wChairID && !lookon;
    auto openOut = [&] {
        gx::Node* out = Seek("OutCard_button");
        Show(out, true);
        if (auto* w = dynamic_cast<gx::ui::Widget*>(out)) w->setEnabled(false);
    };
    if (game == Game::RirOdazDuZar) {
        if (partner != kNoChairByte) {
            const uint16_t pv = ViewOf(partner);
            if (pv == kNoChair) return true;
            Show(SeatPart(pv, "UserFlag"), true);
            if (const tagUserInfo* u = Global().GetTableUser(partner))
                SetText(Seek("Text_Ban_Name"), u->szNickName);
        }
        if (gx::Node* n = Seek("Text_Score")) Show(n->getParent(), true);
        if (gx::Node* n = Seek("Text_Ban_Name")) Show(n->getParent(), true);
        if (p[10] != 0) {
            int64_t others = 0;
            for (uint16_t c = 0; c < seats; ++c)
                if (c != banker && c != partner) others += SeatPoints(c);
            SetText(Seek("Text_Score"), std::to_string(others));
            Show(Seek("Text_Score"), true);
        }
        if (p[11] != 0) {
            LoadPicture(Seek("Image_FindType"), Path("/res/siping.png"));
            Show(Seek("Image_FindType"), true);
        }
        if (p[8] == 0xFE) {
            LoadPicture(Seek("Image_FindType"), Path("/res/duda.png"));
            Show(Seek("Image_FindType"), true);
        } else if (p[8] != 0xFF) {
            char picture[96];
            std::snprintf(picture, sizeof picture, "%s/res/%02X.png", m_strResFolder.c_str(), p[8]);
            LoadPicture(Seek("Image_FindCard"), picture);
            if (gx::Node* n = Seek("Image_FindCard")) Show(n->getParent(), true);
        }
        if (banker != kNoChairByte) {
            const uint16_t bv = ViewOf(banker);
            if (bv == kNoChair) return true;
            static const char* const kPictures[] = {"/res/fangkuai.png", "/res/meihua.png",
                                                    "/res/hongtao.png", "/res/heitao.png"};
            Show(SeatPart(bv, "UserFlag_zhuang"), true);
            if ((m_bMasterCard >> 4) < 4)
                LoadPicture(SeatPart(bv, "Image_Zhu"), Path(kPictures[m_bMasterCard >> 4]));
            Show(SeatPart(bv, "Image_Zhu"), true);
        }
        std::copy(p + L.bottom, p + L.bottom + bottomCount, m_bBackCards.begin());
        switch (m_bGameStatus) {
        case 1:
            Show(Seek("SelectBanker"), !lookon);
            for (uint8_t c = 0; c < 4; ++c)
                Show(Seek(ColourButton(c), "Image_no"), true);
            for (uint8_t i = 0; i < m_bHandCount; ++i)
                if ((m_bHandCards[i] & 0x0F) == 2 && m_bHandCards[i] < 0x40)
                    Show(Seek(ColourButton(m_bHandCards[i] >> 4), "Image_no"), false);
            break;
        case 2:
            if (banker != kNoChairByte) SetGameClock(banker, CLOCK_KOU_DI, seconds);
            if (ownBanker && !lookon) {
                for (const char* name : {"Panel_KouDiCard", "Button_Di", "Button_TouXiang"})
                    Show(Seek(name), true);
            } else {
                Show(Seek("Image_MsgBk"), true);
                Show(Seek("Image_Msg1"), true);
                Show(Seek("Image_Msg2"), false);
            }
            break;
        case 3:
            if (banker != kNoChairByte) SetGameClock(banker, CLOCK_BOTTOM, seconds);
            if (ownBanker && !lookon) {
                Show(Seek("Panel_FindUser"), true);
            } else {
                Show(Seek("Image_MsgBk"), true);
                Show(Seek("Image_Msg1"), false);
                Show(Seek("Image_Msg2"), true);
            }
            break;
        case 4:
            if (!lookon && current != kNoChairByte) SetGameClock(current, CLOCK_OUT_CARD, seconds);
            if (ownTurn) openOut();
            break;
        default:
            break;
        }
        if ((m_bGameStatus == 3 || m_bGameStatus == 4) && ownBanker && SeesCards())
            Show(SeatPart(0, "Button_BaseCard"), true);
        return true;
    }
    if (game == Game::RerUdoForty) {
        if (banker != kNoChairByte) {
            for (uint16_t c = 0; c < 4; ++c)
                if (ViewOf(c) == kNoChair) return true;
            ShowSeatFlags(banker);
        }
        UpdateViewState();
        std::copy(p + L.bottom, p + L.bottom + bottomCount, m_bBackCards.begin());
        if (msg::Le32(p + 994) != 0) UpdateViewState();
        for (const char* name : {"Panel_Choose", "Panel_KouDiCard"})
            Show(Seek(name), false);
        switch (m_bGameStatus) {
        case 2:
            if (!lookon) {
                const int rank = m_bCallRank == 14 ? 1 : m_bCallRank;
                for (uint8_t c = 0; c < 4; ++c)
                    if (auto* button = dynamic_cast<gx::ui::Button*>(ColourButton(c))) {
                        char name[48];
                        std::snprintf(name, sizeof name, "scard/%d_%d.png", c, rank);
                        button->loadTextures(name, name, name);
                    }
                Show(Seek("SelectBanker"), true);
            }
            for (uint8_t c = 0; c < 4; ++c)
                Show(Seek(ColourButton(c), "Image_no"), true);
            for (uint8_t i = 0; i < m_bHandCount; ++i)
                if ((m_bHandCards[i] & 0x0F) == m_bCallRank && m_bHandCards[i] < 0x40)
                    Show(Seek(ColourButton(m_bHandCards[i] >> 4), "Image_no"), false);
            break;
        case 3:
            Show(Seek("SelectBanker"), false);
            Show(Seek("FirstUserText"), false);
            if (banker != kNoChairByte) SetGameClock(banker, CLOCK_KOU_DI, seconds);
            if (ownBanker && !lookon) {
                Show(Seek("Panel_KouDiCard"), true);
                Show(Seek("Button_Di"), true);
                Show(Seek("Button_TouXiang"), false);
            } else {
                Show(Seek("Image_MsgBk"), true);
                Show(Seek("Image_Msg1"), true);
            }
            break;
        case 4:
            Show(Seek("SelectBanker"), false);
            Show(Seek("FirstUserText"), false);
            if (current != kNoChairByte) SetGameClock(current, CLOCK_OUT_CARD, seconds);
            if (ownTurn) openOut();
            if (ownBanker && !lookon) Show(SeatPart(0, "Button_BaseCard"), true);
            break;
        default:
            break;
        }
        return true;
    }
    if (banker != kNoChairByte) {
        for (uint16_t c = 0; c < 4; ++c)
            if (ViewOf(c) == kNoChair) return true;
        ShowSeatFlags(banker);
        static const char* const kPictures[] = {"/res/fp10.png", "/res/hh10.png", "/res/ht10.png",
                                                "/res/heit10.png"};
        const uint8_t colour = m_bMasterCard >> 4;
        if (colour < 4) {
            LoadPicture(SeatPart(ViewOf(banker), "Image_Zhu"), Path(kPictures[colour]));
            LoadPicture(Seek("Image_Find_Zhu"), Path(kPictures[colour]));
        }
        Show(SeatPart(ViewOf(banker), "Image_Zhu"), true);
        if (gx::Node* find = Seek("Image_Find_Zhu")) {
            Show(find, true);
            Show(find->getParent(), true);
        }
    }
    std::copy(p + L.bottom, p + L.bottom + bottomCount, m_bBackCards.begin());
    if (p[10] != 0) {
        int64_t bank = 0, opp = 0; // sums of 32-bit server values
        int z = 0, x = 0;
        for (uint16_t c = 0; c < seats; ++c) {
            const int32_t points = static_cast<int32_t>(msg::Le32(p + 202 + 4 * c));
            const bool side = c == banker || (partner != kNoChairByte && c == partner);
            (side ? bank : opp) += points;
            const uint8_t mark = p[1194 + c];
            if (mark >= 10) (side ? z : x) += mark / 10;
        }
        ShowSideDigits(bank, opp);
        for (int i = 0; i < 3; ++i) {
            Show(Seek(Format("Image_Z_DodeDa_%d", i).c_str()), i < z);
            Show(Seek(Format("Image_X_DodeDa_%d", i).c_str()), i < x);
        }
    }
    switch (m_bGameStatus) {
    case 1:
        Show(Seek("SelectBanker"), !lookon);
        for (uint8_t c = 0; c < 4; ++c)
            Show(Seek(ColourButton(c), "Image_no"), true);
        for (uint8_t i = 0; i < m_bHandCount; ++i) {
            const uint8_t card = m_bHandCards[i];
            if ((card & 0x0F) == 10 && card < 0x40) Show(Seek(ColourButton(card >> 4), "Image_no"), false);
        }
        break;
    case 2:
        if (banker != kNoChairByte) SetGameClock(banker, CLOCK_KOU_DI, seconds);
        if (ownBanker && !lookon) {
            Show(Seek("Panel_KouDiCard"), true);
            Show(Seek("Button_Di"), true);
            Show(Seek("Button_TouXiang"), false);
        } else {
            Show(Seek("Image_MsgBk"), true);
            Show(Seek("Image_Msg1"), true);
        }
        break;
    case 3:
        if (current != kNoChairByte) SetGameClock(current, CLOCK_OUT_CARD, seconds);
        if (me && current == me->wChairID && !lookon) {
            gx::Node* out = Seek("OutCard_button");
            Show(out, true);
            if (auto* w = dynamic_cast<gx::ui::Widget*>(out)) w->setEnabled(false);
        }
        if (ownBanker && !lookon) Show(SeatPart(0, "Button_BaseCard"), true);
        break;
    default:
        break;
    }
    return true;
}

bool PartnerTableScene::OnSubUserInAgain(const void* data, uint16_t size) {
    if (!data) return true;
    const Game game = m_Settings.game;
    const uint16_t need = game == Game::RereZaDodeDa   ? 48
                          : game == Game::RirOdazDuZar ? 42
                          : game == Game::RiviViroVOV  ? 20
                                                       : 32;
    if (size < need) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    const int seats = m_Settings.seats;
    auto points = [&](int c) -> int64_t {
        switch (game) {
        case Game::RirOdazDuZar:
            return static_cast<int32_t>(msg::Le32(p + 22 + 4 * c));
        case Game::RiviViroVOV:
            return msg::Le16(p + 2 * c);
        default:
            return static_cast<int32_t>(msg::Le32(p + 4 * c));
        }
    };
    auto total = [&](int c) -> int64_t {
        switch (game) {
        case Game::RereZaDodeDa:
            return static_cast<int32_t>(msg::Le32(p + 32 + 4 * c));
        case Game::RirOdazDuZar:
            return static_cast<int32_t>(msg::Le32(p + 2 + 4 * c));
        case Game::RiviViroVOV:
            return msg::Le16(p + 10 + 2 * c);
        default:
            return static_cast<int32_t>(msg::Le32(p + 16 + 4 * c));
        }
    };
    int64_t bank = 0, opp = 0; // sums of 32-bit server values
    int z = 0, x = 0;
    for (uint16_t c = 0; c < seats; ++c) {
        (InBankerSide(c) ? bank : opp) += points(c);
        if (game == Game::RereZaDodeDa) {
            const int32_t mark = static_cast<int32_t>(msg::Le32(p + 16 + 4 * c));
            if (mark >= 10) (InBankerSide(c) ? z : x) += mark / 10;
        }
    }
    if (game == Game::RereZaDodeDa || game == Game::RerUdoForty) ShowSideDigits(bank, opp);
    if (game == Game::RereZaDodeDa)
        for (int i = 0; i < 3; ++i) {
            Show(Seek(Format("Image_Z_DodeDa_%d", i).c_str()), i < z);
            Show(Seek(Format("Image_X_DodeDa_%d", i).c_str()), i < x);
        }
    if (game == Game::RiviViroVOV) SetText(Seek("Text_Xian_Score"), std::to_string(opp));
    for (uint16_t c = 0; c < seats; ++c) {
        const uint16_t view = ViewOf(c);
        if (view == kNoChair) break;
        const tagUserInfo* user = Global().GetTableUser(c);
        if (!user) return false;
        gx::Node* coin = SeatPart(view, "Text_Coin");
        SetText(coin, TransformToWan(IsFriendRoom() ? total(c) : user->lScore));
        Show(coin, true);
        SetText(SeatPart(view, "Score_Num"), std::to_string(points(c)));
        Show(SeatPart(view, "Score_Num"), true);
        if (game != Game::RirOdazDuZar) Show(SeatPart(view, "Button_Score"), true);
    }
    return true;
}

} // namespace partner
