// The end of a third-group hand: the win laid open with its effects and voices, then the result panel
// filled row by row (banker first) from the game's own end-of-hand layout, slid in and counted down.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/third/mj3_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mj3 {
namespace {

using mjcore::ASSERT_MJ;
using mjcore::Format;
using mjcore::SetLabel;
using mjcore::SetPicture;
using mjcore::Show;

// Weave kinds as they are stored in weaveKind, and the code that makes PlayOperateAnimation show a
// win.
constexpr uint8_t kGang = 0x10;
constexpr uint8_t kPeng = 0x08;
constexpr uint8_t kHu = 0x80;
// Tested in the huFlags of the end record when a row's badge is chosen. OnSubHuResult tests
// m_third.robbedBit instead, so the two values are set separately.
constexpr uint32_t kRobbedEnd = 0x40;

std::string Num(long long v) { return i2str(v); }

} // namespace

std::string MJ3SceneBase::Text(const char* key) const { return GetPlistText(key, m_settings.configPlist); }

// The index is a panel row, not a chair: row 0 is the banker's. FillResultRow stores the text, and
// a row out of range gives an empty string.
std::string MJ3SceneBase::DetailText(int row) const { return row >= 0 && row < kChairs ? m_detail[row] : ""; }

// A stopped action never reaches its later steps, so the animating flag is cleared here rather
// than left to them.
void MJ3SceneBase::StopOwnHandMoves() {
    for (int s = 0; s < m_settings.handSlots; ++s)
        if (gx::Node* slot = m_handSlot[0][s]) slot->stopAllActions();
    m_handAnimating = false;
}

// The record is read before anything else, so one that fails to parse leaves the table untouched.
// After that the open offers, menus and clocks are dropped, and every chair's hand is laid open,
// winners with the winning tile.
bool MJ3SceneBase::OnSubHuResult(const void* data, uint16_t size) {
    HuResult r;
    if (!ReadHuResult(m_third.family, data, size, m_playerCount, r)) return false;
    ASSERT_MJ(r.provider != kNoChair && r.huCard != 0);
    StopOwnHandMoves();
    // The flags are kept in the member first, because the loop and the provider check below both
    // read them from there.
    std::memcpy(m_huFlags, r.huFlags, sizeof m_huFlags);
    m_outCardChair = kNoChair;
    m_outCard = 0;
    m_offerMask = m_offerCard = 0;
    HideOperateMenu();
    CloseAllClock();
    const uint16_t p = r.provider;
    int winners = 0;
    bool robbed = false;
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        // A chair without hu flags did not win. Its hand is only shown, with no animation or
        // voice, and it does not count towards the banner.
        if (m_huFlags[c] == 0) {
            SetUserShowCard(c, r.cards[c], r.counts[c]);
            continue;
        }
        ++winners;
        PlayOperateAnimation(c, kHu, true);
        // A robbed kong loses its fourth tile to the winner, so the provider's kong of that tile
        // goes back to a peng and is redrawn. The robbed flag lets this happen once, even when two
        // winners rob the same tile. The provider is range-checked because it indexes the weave
        // arrays.
        if ((m_huFlags[c] & m_third.robbedBit) && !robbed && p < m_playerCount) {
            robbed = true;
            for (uint8_t i = 0; i < m_weaveCount[p] && i < kMaxWeaves; ++i) {
                mjcore::MJWeave& w = m_weaves[p][i];
                if (w.weaveKind == kGang && w.centreCard == r.huCard) {
                    w.weaveKind = kPeng;
                    SetUserWeaveCardTemp(p);
                    break;
                }
            }
        }
        // Family C speaks the plain "hu" here, since its PlayEndSound speaks only the win's kind,
        // which follows in OnSubGameEnd. The other families go through PlayEndSound, where A picks
        // its voice from chiHuKind and Z falls back to the plain voice when no kind matches.
        SetWinnerShowCard(c, r.cards[c], r.counts[c], r.huCard);
        if (m_third.family == Family::C)
            PlayHuSound(c, p);
        else
            PlayEndSound(c, p, m_huFlags[c], r.chiHuKind[c], false);
    }
    // The discarder's tile stays where it was played; more than one winner on it gets the banner.
    if (p < m_playerCount && m_huFlags[p] == 0) {
        // The view seat can come back as kNoChair, which must not index m_operateShow. Running
        // actions are stopped before the node is put back, or a move still under way would carry
        // it off again.
        const uint16_t seat = SwitchViewChairID(p);
        if (seat != kNoChair && m_operateShow[seat]) {
            m_operateShow[seat]->stopAllActions();
            m_operateShow[seat]->setPosition(m_operateShowPos[seat]);
            m_operateShow[seat]->setVisible(true);
        }
        if (winners > 1) PlayFangPaoAni(p, winners);
    }
    return true;
}

// Builds the detail line of chair s from the fields its end layout fills. Each layout first sets
// show, and returns an empty text when there is nothing to tell. The wording comes from the game's
// plist, so only keys and numbers are joined here.
std::string MJ3SceneBase::BuildDetail(uint16_t s, const GameEnd& r, bool& show) const {
    std::string t;
    switch (m_third.end) {
    case EndLayout::ShengZhou: {
        const GameEnd::HuDetail& d = r.detail[s];
        // A chair that did not win still gets a line when it holds a scored kong.
        show = d.totalFan != 0 || r.darkGang[s] != 0 || r.lightGang[s] != 0;
        if (!show) return t;
        const std::string u = Text("UNIT_FAN");
        const bool banker = s == m_bankerChair;
        const std::string round = r.roundHu != 0 ? Text("ROUND_HU") : "";
        // A banker who draws his own tile is paid the same by each player, so one amount is
        // enough. For another winner the banker's loss is told apart from the rest: bankerLose 8
        // and playerEach 4 give both numbers. The last amount has no unit yet, as the unit is
        // added where win is appended.
        auto selfDraw = [&](const std::string& kind) {
            if (banker)
                return round + Text("BANKER") + kind + ":" + Text("PLYER_EACH") + Num(d.playerEach);
            return round + Text("PLYER") + kind + ":" + Text("BANKER_LOSE") + Num(d.bankerLose) + u + " " +
                   Text("PLYER_LOSE") + Num(d.playerEach);
        };
        if (d.totalFan != 0) {
            // This case replaces the whole win text, so neither the kind of win nor huKind[5] is
            // looked at.
            if (d.outMagicUndertake != 0) {
                t += Text("UNDERTAKE_OUTMAGIC") + " ";
            } else {
                // Finds the first kind that is set. Values 0 to 4 choose a wording; 5, or 6 when
                // none is set, adds no win text. The bound is tested before the read, so huKind[6]
                // is never touched.
                int k = 0;
                while (k < 6 && d.huKind[k] == 0)
                    ++k;
                std::string win;
                if (k == 0) {
                    if (d.selfDraw != 0)
                        win = selfDraw(Text("HUTYPE_SELFOBTAIN"));
                    else if (r.roundHu != 0)
                        win = Text("ROUND_HU") + Text("HUTYPE_COMMON") + ":" + Text("PLAYER_FANGCHONG") +
                              Num(d.provideFan) + u + " " + Text("PLAYER_OTHERS") + Num(d.othersFan);
                    else
                        win = Text("HUTYPE_COMMON") + ":" + Text("PLAYER_FANGCHONG") + Num(d.provideFan);
                } else if (k == 1) {
                    win = selfDraw(Text("HUTYPE_GANGOPEN"));
                } else if (k == 2) {
                    win = selfDraw(Text("HUTYPE_WEHLTHBIRD"));
                } else if (k == 3) {
                    // The provider is called the banker only when the winner is not, since a
                    // banker cannot rob his own kong.
                    win = round + (banker ? Text("BANKER") : Text("PLYER")) + Text("HUTYPE_GANGROB") + ":" +
                          (!banker && m_bankerChair == r.provider ? Text("PLAYER_GANGPROVIDER_BANKER")
                                                                  : Text("PLAYER_GANGPROVIDER_PLYER")) +
                          Num(d.provideFan);
                } else if (k == 4) {
                    win = selfDraw(Text("HUTYPE_FLYBIRD") + "(" + Num(r.flyBird[s]) + Text("FLY_BIRD") + ")");
                }
                if (k <= 4) t += win + u + " ";
                // Tested apart from k, so it can follow a win text: with huKind[0] and huKind[5]
                // both set, both parts appear.
                if (d.huKind[5] != 0)
                    t += Text("PLAYER_UNDERTAKE") + Num(r.undertakeFan) + Text("RESULT_TAI") + " ";
            }
        }
        if (r.darkGang[s] != 0)
            t += Text("GANG_DARK") + ":" + Text("PLAYER_OTHERS") + Num(r.darkGangFan) + u + " ";
        if (r.lightGang[s] != 0)
            t += Text("GANG_LIGHT") + ":" + Text("PLAYER_GANGPROVIDER") + Num(r.lightGangFan) + u + " ";
        return t;
    }
    case EndLayout::DadAr: {
        show = r.totalFan[s] != 0;
        if (!show) return t;
        // The plist keys count from 1 and the items from 0, so items[s][0] is printed under
        // RESULT_TAI_1. Items of zero are left out.
        for (int n = 1; n <= 11; ++n)
            if (const uint8_t v = r.items[s][n - 1])
                t += Text(Format("RESULT_TAI_%d", n).c_str()) + Num(v) + " ";
        if (s == m_bankerChair && r.lianZhuang != 0) t += Text("LIAN_ZHUANG") + " ";
        return t;
    }
    case EndLayout::RazevUrud: {
        const uint8_t gangs = static_cast<uint8_t>(r.gangCount[s][0] + r.gangCount[s][1]);
        const bool followed = r.followed != 0 && s == m_bankerChair;
        // A row can be shown without a win, for its kongs alone or for the banker's followed tile.
        // That is why the items and their sum sit under a test of their own.
        show = r.totalFan[s] != 0 || gangs != 0 || followed;
        if (!show) return t;
        if (r.totalFan[s] != 0) {
            for (int n = 1; n <= 10; ++n) {
                const uint8_t v = r.items[s][n - 1];
                if (v == 0) continue;
                // Only the seventh item takes a prefix, and only for more than one type: a
                // typeCount of 2 puts TYPE_COUNT_2 before RESULT_TAI_7.
                if (n == 7 && r.typeCount > 1) t += Text(Format("TYPE_COUNT_%d", r.typeCount).c_str());
                t += Text(Format("RESULT_TAI_%d", n).c_str()) + Num(v) + " ";
            }
            t += "(" + Text("RESULT_SUM") + Num(r.totalFan[s]) + Text("RESULT_TAI") + ") ";
        }
        for (int g = 0; g < 2; ++g) {
            const uint8_t v = r.gangCount[s][g];
            // Without this skip a second counter of zero would be printed as 1, because 1 << 0 is
            // 1. A count of 3 gives 8, and from 63 on the shift would leave the signed range, so 0
            // is shown.
            if (v == 0) continue;
            // The second counter doubles per kong; kept in 64 bits for any count a server sends.
            const long long shown = g == 0 ? v : (v < 63 ? 1LL << v : 0);
            t += Text(Format("RESULT_GANG_%d", g).c_str()) + Num(shown) + " ";
        }
        if (followed) t += Text("FOLLOWED_TITLE");
        return t;
    }
    case EndLayout::LongYou: {
        const bool banker = s == m_bankerChair;
        // A losing banker still has a line when his tile was followed or his streak goes on. Other
        // losers have none.
        show = r.huFlag[s] != 0 || (banker && (r.followed != 0 || r.lianZhuang != 0));
        if (!show) return t;
        if (r.huFlag[s] != 0) {
            for (int n = 1; n <= 20; ++n) {
                const uint8_t v = r.items[s][n - 1];
                if (v == 0) continue;
                // The ninth item's value also picks its prefix: 4 gives VIP alone, 8 and 16 put a
                // type count before it, and other values get no prefix.
                if (n == 9) {
                    if (v == 4) t += Text("VIP");
                    if (v == 8) t += Text("TYPE_COUNT_2") + Text("VIP");
                    if (v == 16) t += Text("TYPE_COUNT_3") + Text("VIP");
                }
                t += Text(Format("RESULT_TAI_%d", n).c_str()) + Num(v) + " ";
            }
            t += "(" + Text("RESULT_SUM") + Num(r.totalFan[s]) + Text("RESULT_HU");
            // The note starts above 31, so a total of 31 goes without it and 32 has it.
            if (r.totalFan[s] > 31) t += " " + Text("RESULT_TAI_MAX");
            t += ") ";
        }
        // Outside the win block, so the banker gets these words whether he won or not.
        if (banker) {
            if (r.lianZhuang != 0) t += Text("LIAN_ZHUANG");
            if (r.followed != 0) t += Text("FOLLOWED_TITLE");
        }
        return t;
    }
    }
    return t;
}

// Two indexes run side by side: u picks the panel row, its resting place and its detail text,
// while c picks the chair's data in the record. Rows are used again from hand to hand, so whatever
// depends on the result is set both ways, shown or hidden.
void MJ3SceneBase::FillResultRow(int u, uint16_t c, const GameEnd& r, float delay, float slide) {
    gx::Node* row = m_resultRow[u];
    if (!row) return;
    auto find = [row](const char* name) { return TLSeekNodeByName(row, name); };
    const tagUserInfo* user = TableUser(c);
    SetLabel(find("nametext"), user ? user->szNickName : "");
    // A chair without a user shows no face, not the one an earlier result left in the row.
    gx::Node* face = find("face2");
    Show(face, user != nullptr);
    if (face && user) Global().loadFaceImage(face, user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
    const uint8_t wind = mahjong::tiles::GetWindPos(c, m_bankerChair, m_playerCount);
    // Winds start at 0x31, so 0x33 gives face_dir20.png. A value below that falls back to the
    // first picture.
    SetPicture(find("wind"), Format("majiang/face_dir%d0.png", wind >= 0x31 ? wind - 0x31 : 0));
    Show(find("bankrupt"), r.bankrupt[c] != 0);
    const bool friendRoom = IsFriendRoom();
    const bool groupA = m_third.family == Family::A;
    if (gx::ui::Text* gold = mjcore::SetGoldChange(find("goldCount"), r.gameGold[c])) {
        if (groupA) gold->setVisible(!friendRoom);
    }
    if (groupA) {
        Show(find("gold"), !friendRoom);
        // Only a direct child of the row counts as this label, because R_Private_Score holds a
        // node of the same name that the search could also find.
        if (gx::Node* score = find("score"); score && score->getParent() == row) {
            char text[96];
            // The sign is always printed: 12 becomes +12 and 0 becomes +0.
            std::snprintf(text, sizeof text, "%s%+d", Text("RESULT_SCORE_TITLE").c_str(), r.gameScore[c]);
            SetLabel(score, text);
            score->setVisible(friendRoom);
        }
    }
    if (gx::Node* priv = find("R_Private_Score")) {
        priv->setVisible(friendRoom);
        if (friendRoom) {
            char text[96];
            std::snprintf(text, sizeof text, "%s%+d", Text("RESULT_SCORE_TITLE").c_str(), r.gameScore[c]);
            SetLabel(TLSeekNodeByName(priv, "score"), text);
            // This hand's score is added to the history total on display, so 30 and -12 give +18.
            // The sum is widened to 64 bits before adding, so it cannot overflow an int.
            const long long total = static_cast<long long>(m_historyScoreShown[c]) + r.gameScore[c];
            std::snprintf(text, sizeof text, "%s%+lld", Text("HISTORY_SCORE_TITLE").c_str(), total);
            SetLabel(TLSeekNodeByName(priv, "history_score"), text);
        }
    }
    // Comes after the amounts are written, since it clears them again for an empty chair.
    if (!user) ClearResultRowAmounts(row);
    bool show = false;
    m_detail[u] = BuildDetail(c, r, show);
    if (gx::Node* panel = find("R_Panel_Detail")) {
        panel->setVisible(show);
        if (show) {
            if (m_third.end == EndLayout::ShengZhou) {
                SetLabel(TLSeekNodeByName(panel, "FanCount"), m_detail[u]);
                Show(TLSeekNodeByName(panel, "FanCount"), true);
                // The fan of a dark kong counts three times, that of a light kong once. One light
                // kong at 2, one dark kong at 4 and a totalFan of 10 make 2 + 12 + 10 = 24.
                const auto sum = static_cast<uint16_t>(r.lightGang[c] * r.lightGangFan +
                                                       3 * r.darkGangFan * r.darkGang[c] + r.detail[c].totalFan);
                SetLabel(TLSeekNodeByName(panel, "TotalHuCount"), Text("RESULT_SUM") + Num(sum) + Text("UNIT_FAN"));
                Show(TLSeekNodeByName(panel, "TotalHuCount"), true);
            } else {
                SetLabel(TLSeekNodeByName(panel, "TotalHuCount"), m_detail[u]);
            }
        }
    }
    Show(find("me1"), IsMyselfChair(c));
    if (m_third.end == EndLayout::DadAr) Show(find("baojia"), m_baoUser == c);

    gx::Node* badge = find("chengbao");
    if (badge) {
        gx::Node* bankrupt = find("bankrupt");
        // Set on every fill, because the badge takes the bankrupt mark's place in a friend room
        // and must return to its own place elsewhere.
        badge->setPosition(friendRoom && bankrupt ? bankrupt->getPosition() : m_chengBaoPos);
    }
    const std::string own = std::string(m_settings.folder) + "res/";
    const bool won = r.huFlags[c] != 0;
    // DadAr names one chair that pays for all, while the other layouts carry a flag per chair.
    const bool paysAll = m_third.end == EndLayout::DadAr ? r.chengBaoUser == c : r.chengBao[c] != 0;
    std::string picture;
    if (won) {
        // A winner who is also the provider drew the tile himself.
        const bool self = c == r.provider;
        if (groupA)
            picture = (r.huFlags[c] & kRobbedEnd) ? own + "end_qiang_gang.png"
                                                  : self ? "majiang/end_hu1.png" : "majiang/end_hu2.png";
        else if (m_third.end == EndLayout::RazevUrud && (r.huFlags[c] & kRobbedEnd))
            picture = own + "end_qiang_gang.png";
        else
            picture = self ? "majiang/end_zimo.png" : "majiang/end_hu.png";
    } else if (c == r.provider) {
        // For the provider, paying for all outranks the robbed kong, which outranks the plain
        // discard. A chair that neither won, provided nor pays for all has no picture, and its
        // badge is hidden.
        picture = paysAll ? "majiang/end_chengbao.png"
                  : groupA && r.gangRobbed[c] ? own + "provider_GangRob.png"
                                              : "majiang/end_pao.png";
    } else if (paysAll) {
        picture = "majiang/end_chengbao.png";
    }
    if (!picture.empty()) SetPicture(badge, picture);
    Show(badge, !picture.empty());
    Show(find("win_bg"), won);
    // An earlier slide is stopped first, or it would go on moving the row. Winners then come in
    // from the right and the others from the left, at the row's own height.
    m_resultRow[u]->stopAllActions();
    m_resultRow[u]->setPosition({won ? 1334.f : -1334.f, m_resultRowPos[u].y});
    m_resultRow[u]->runAction(
        gx::Sequence::create(gx::DelayTime::create(delay), gx::MoveTo::create(slide, m_resultRowPos[u])));
}

// Ends the hand in a fixed order: running moves and menus are stopped, the panel is scheduled, its
// rows are filled, the hands are laid open, and one closing sound is played. A record that fails
// to parse changes nothing.
bool MJ3SceneBase::OnSubGameEnd(const void* data, uint16_t size) {
    GameEnd r;
    if (!ReadGameEnd(m_third.end, data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == EndSize(m_third.end));
    const bool groupA = m_third.family == Family::A;
    // The long wait needs both a finished task in the record and the task switch on. Family A then
    // waits 2.5 seconds instead of 0.5, the others 2.0 instead of 0.1.
    const bool longWait = r.taskFinish != 0 && Global().m_cbTaskSwitch != 0;
    const float delay = groupA ? (longWait ? 2.5f : 0.5f) : (longWait ? 2.0f : 0.1f);
    const float slide = groupA ? 0.5f : 0.2f;
    m_gameStatus = GS_MJ_FREE;
    LogicOutCardRecord(0);
    if (m_outFlag) {
        m_outFlag->stopAllActions();
        m_outFlag->setVisible(false);
    }
    // Must come before ShowResultPanelAfter, so that nothing scheduled there on this node is
    // cancelled again.
    stopAllActions();
    StopOwnHandMoves();
    HideOperateMenu();
    CloseAllClock();
    SetTouchCardEnable(false);
    RemoveTestPanel();
    ShowResultPanelAfter(delay);
    if (!groupA && m_endTime) m_endTime->setVisible(!IsFriendRoom());
    // The first winner's kind is spoken once more (its plain voice came with the hu result).
    if (m_third.end == EndLayout::RazevUrud || m_third.end == EndLayout::LongYou) {
        for (uint16_t s = 0; s < m_playerCount; ++s)
            if (r.huFlags[s] != 0) {
                // Index 8 is the ninth item, the one BuildDetail marks as VIP from 4 upwards.
                const bool vip = m_third.end == EndLayout::LongYou && r.items[s][8] > 2;
                PlayEndSound(s, r.provider, r.huFlags[s], 0, vip);
                break;
            }
    }
    if (m_resultPanel) {
        auto find = [this](const char* name) { return TLSeekNodeByName(m_resultPanel, name); };
        SetLabel(find("BaseScoreText"), Format("%lld", static_cast<long long>(m_baseScore)));
        const bool drawn = r.liuJu == 1;
        if (gx::Node* base = find("ResultBaseScore")) {
            SetLabel(base, "(" + Text("RUESULT_BASE_ERROR") +
                               Format("%d", static_cast<int32_t>(r.cellScore)) + ")");
            // The table's base is shown above in any case; this note appears only when the hand
            // was settled on a different one.
            base->setVisible(!drawn && r.cellScore != m_baseScore);
        }
        if (gx::Node* wind = find("QuanFeng")) {
            // The round wind counts from 0 and the keys from 1, so wind 0 reads FENG_1.
            SetLabel(wind, Text(Format("FENG_%d", m_roundWind + 1).c_str()) + Text("FENG_QUAN"));
            wind->setVisible(m_showRoundWind != 0);
        }
        if (m_third.end == EndLayout::DadAr) Show(find("BaoTaiInfo"), true);
        if (m_third.end == EndLayout::RazevUrud) {
            gx::Node* mode = find("GameMode");
            SetLabel(mode, Text(m_config.bytes[15] == 0 ? "MODE_0" : "MODE_1"));
            Show(mode, false);
        }
        Show(find("liuju"), drawn);
        if (m_playerCount == 2) {
            gx::Node* winlose = find("winlose");
            Show(winlose, false);
            if (!drawn && winlose) {
                // A chair number out of range counts as not having won, so it never indexes the
                // flags and gets the lose picture.
                const bool won = m_myChair < kChairs && r.huFlags[m_myChair] != 0;
                SetPicture(winlose, won ? "majiang/end_result_win.png" : "majiang/end_result_lose.png");
                winlose->setVisible(true);
            }
        }
        if (!groupA) {
            gx::Node* number = find("GameNumber");
            Show(number, IsFriendRoom());
            if (IsFriendRoom())
                if (const char* format = Global().language("PrivateRoomGameNo")) {
                    char text[96];
                    // The hand in play is one more than those already played, so 0 is printed as
                    // 1.
                    std::snprintf(text, sizeof text, format, m_privatePlayed + 1);
                    SetLabel(number, text);
                }
        }
    }
    // An unknown banker falls back to chair 0, which keeps the row order below within the table.
    const uint16_t banker = m_bankerChair < m_playerCount ? m_bankerChair : 0;
    for (uint16_t u = 0; u < m_playerCount; ++u) {
        // Walks the chairs downwards from the banker. With four players and banker 1 the rows are
        // chairs 1, 0, 3, 2. The player count is added before the remainder is taken, or banker -
        // u could go negative.
        const auto c = static_cast<uint16_t>((banker - u + m_playerCount) % m_playerCount);
        FillResultRow(u, c, r, delay, slide);
    }
    for (uint16_t u = 0; u < m_playerCount; ++u) {
        const auto c = static_cast<uint16_t>((banker - u + m_playerCount) % m_playerCount);
        if (r.huFlags[c] != 0)
            SetWinnerShowCard(c, r.cards[c], r.counts[c], r.huCard);
        else
            SetUserShowCard(c, r.cards[c], r.counts[c]);
    }
    // Three endings are told apart: my win, a hand that someone else won, and one with no
    // provider, which plays the drawn-hand sound.
    const bool won = m_myChair < kChairs && r.huFlags[m_myChair] != 0;
    if (won) {
        if (r.taskFinish != 0) PopTaskMedal(delay);
        Global().PlayGameSound((std::string(m_settings.folder) + "sound/game_win.mp3").c_str());
    } else if (r.provider != kNoChair) {
        Global().PlayGameSound((std::string(m_settings.folder) + "sound/game_lose.mp3").c_str());
    } else {
        Global().PlayGameSound("majiang/sound/m_HuangZhuang.mp3");
    }
    ClearTaskAni();
    if (m_frame) m_frame->updateGameEnd();
    return true;
}

} // namespace mj3
