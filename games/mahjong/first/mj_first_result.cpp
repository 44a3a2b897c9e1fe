// The end of a first-group hand: the win laid open with its effects, then the result panel filled row
// by row (banker first), slid in and counted down, with each game's badges and detail texts.
#include <cstdint>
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
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjf {
namespace {

using mjcore::ASSERT_MJ;
using mjcore::Format;
using mjcore::SetLabel;
using mjcore::SetPicture;
using mjcore::Show;

// These bits name weave kinds: OnSubHuResult compares weaveKind with kGang and writes kPeng over
// it, while kHu goes only to the operate animation.
constexpr uint8_t kGang = 0x10;
constexpr uint8_t kPeng = 0x08;
constexpr uint8_t kHu = 0x80;

std::string Key(const char* pattern, int n) { return Format(pattern, n); }

// Record values are little-endian and may start at odd offsets, so they are built byte by byte
// instead of through a pointer cast: bytes 34 12 in hex give 0x1234.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// Each byte is widened to unsigned before its shift; a top byte of 0x80 or more would otherwise be
// shifted into the sign bit of an int.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

} // namespace

// Lays the win open before the game-end message brings the result panel. A record that does not
// parse returns false before any table state changes. Several chairs can win at once, so
// everything inside the loop must work for more than one winner.
bool FirstSceneBase::OnSubHuResult(const void* data, uint16_t size) {
    HuResult r;
    if (!ReadHuResult(data, size, Shape(), r)) return false;
    ASSERT_MJ(size == m_group.records.huResult.size && r.provider != mjcore::kNoChair && r.huCard != 0);
    std::memcpy(m_huFlags, r.flags, sizeof m_huFlags);
    // The winning discard no longer counts as the tile in play. If chair and tile stayed set,
    // SettleOutCard on a later draw would still move that tile to the discards.
    m_outCardChair = mjcore::kNoChair;
    m_outCard = 0;
    m_offerMask = m_offerCard = 0;
    HideOperateMenu();
    CloseAllClock();
    const uint16_t p = r.provider;
    // The provider can be kNoChair, so this test guards each use of p as an index into the weaves,
    // counts and flags.
    const bool providerAtTable = p < m_playerCount;
    const bool lishui = m_group.resultStyle == ResultStyle::LiShui;
    int winners = 0;
    // Shared by all winners of the hand: once one gang has been taken back, a second winner on the
    // same tile must not change the weaves again.
    bool robbed = false;
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        if (m_huFlags[c] == 0) {
            SetUserShowCard(c, r.hands[c], r.counts[c]);
            continue;
        }
        ++winners;
        PlayOperateAnimation(c, kHu, true);
        if (!robbed && providerAtTable && (m_huFlags[c] & m_group.records.huResult.robbedGang)) {
            // The robbed gang goes back to the peng it was made from.
            for (uint8_t i = 0; i < m_weaveCount[p] && i < m_settings.weaveSlots; ++i) {
                mjcore::MJWeave& w = m_weaves[p][i];
                // Kind and tile must both match, so another gang of the provider stays as it is.
                // Only the kind changes on a match; the weave keeps its slot and its provider.
                if (w.weaveKind == kGang && w.centreCard == r.huCard) {
                    w.weaveKind = kPeng;
                    SetUserWeaveCardTemp(p);
                    robbed = true;
                    break;
                }
            }
            // Only the first winner with the bit tries, except in LiShui, where a search without a gang
            // leaves the next winner to try.
            if (!lishui) robbed = true;
        }
        // LiShui's second case, reached by a winner whose search above found nothing or did not
        // run. Here the gang leaves the table entirely instead of turning back into a peng, and
        // only the provider's newest weave qualifies.
        if (lishui && !robbed && providerAtTable && (m_huFlags[c] & 0x400000) && m_weaveCount[p] > 0) {
            const mjcore::MJWeave& last = m_weaves[p][m_weaveCount[p] - 1];
            if (last.weaveKind == kGang && last.centreCard == r.huCard) {
                // The count drops first and then serves as the index: with three weaves, slot 2 is
                // emptied and two remain. The count and the emptied slot must change together,
                // since the count marks the next free slot.
                m_weaves[p][--m_weaveCount[p]] = mjcore::MJWeave{};
                SetUserWeaveCardTemp(p);
                robbed = true;
            }
        }
        SetWinnerShowCard(c, r.hands[c], r.counts[c], r.huCard);
        PlayWinVoice(c, r);
    }
    // A provider with a flag of his own drew the winning tile himself, so only one without a flag
    // is marked as having given it.
    if (providerAtTable && m_huFlags[p] == 0) {
        const uint16_t seat = SwitchViewChairID(p);
        if (seat != mjcore::kNoChair && m_operateShow[seat]) {
            // A running action would go on changing the node, so it is stopped before the kept
            // scale and position are put back.
            m_operateShow[seat]->stopAllActions();
            m_operateShow[seat]->setScale(m_operateShowScale[seat]);
            m_operateShow[seat]->setPosition(m_operateShowPos[seat]);
            m_operateShow[seat]->setVisible(true);
        }
        // Only two or more winners on one provider's tile get the extra sound and animation; a
        // single winner gets neither.
        if (winners > 1) {
            PlayYipaoDuoXiangSound(p, static_cast<uint8_t>(winners));
            PlayFangPaoAni(p, winners);
        }
    }
    if (m_group.huShownStatus) m_gameStatus = GS_MJ_PLAY;
    if (m_group.luckySub) {
        for (uint16_t c = 0; c < m_playerCount; ++c) {
            const uint16_t seat = SwitchViewChairID(c);
            if (seat != mjcore::kNoChair && m_user[seat])
                Show(TLSeekNodeByName(m_user[seat], "huFlag"), m_huFlags[c] != 0);
        }
    }
    return true;
}

// Picks the picture for one chair's row; an empty string means no badge, and FillResultRow then
// hides the node. A winner who is also the provider gets the zimo picture: with provider 2, a
// flagged chair 2 gets end_zimo and a flagged chair 0 gets end_hu.
std::string FirstSceneBase::ResultBadge(uint16_t c, const GameEnd& r) const {
    const uint32_t flags = r.flags[c];
    const uint16_t p = r.provider;
    const std::string own = std::string(m_settings.folder) + "res/";
    switch (m_group.resultStyle) {
    case ResultStyle::RediZovu:
        if (flags != 0) {
            // Tested before the zimo and hu choice, because this bit replaces both pictures with
            // one from the game's own folder.
            if (flags & 0x40) return own + "end_qiang_gang.png";
            return c == p ? "majiang/end_zimo.png" : "majiang/end_hu.png";
        }
        // This style reads a chengbao flag per chair, so several chairs can carry that badge; the
        // other styles compare with the single chair in r.chengbao.
        if (c == p) return r.chengbaoFlags[c] ? "majiang/end_chengbao.png" : "majiang/end_pao.png";
        return r.chengbaoFlags[c] ? "majiang/end_chengbao.png" : "";
    case ResultStyle::RerUdo:
    case ResultStyle::PingYang:
        if (flags != 0) return c == p ? "majiang/end_zimo.png" : "majiang/end_hu.png";
        // In these two styles a chair that neither won nor provided stays without a badge, even
        // when r.chengbao names it.
        if (c != p) return "";
        if (m_group.resultStyle == ResultStyle::PingYang) return r.chengbao == p ? "majiang/end_bao.png" : "majiang/end_pao.png";
        return r.chengbao == p ? "majiang/end_chengbao.png" : "majiang/end_pao.png";
    case ResultStyle::LiShui:
        // Either of the two bits in the mask is enough. Without them LiShui falls through to the
        // rules it shares with QuZhou and DuQiao.
        if (flags & 0x400008) return own + "end_qiang_gang.png";
        [[fallthrough]];
    case ResultStyle::QuZhou:
    case ResultStyle::DuQiao:
        if (flags != 0) return c == p ? "majiang/end_zimo.png" : "majiang/end_hu.png";
        if (c == p) return r.chengbao == p ? "majiang/end_chengbao.png" : "majiang/end_pao.png";
        // A chair other than the provider can hold this badge. When r.chengbao is kNoChair no
        // seated chair matches, and the row stays bare.
        return c == r.chengbao ? "majiang/end_chengbao.png" : "";
    }
    return "";
}

// Builds both texts of a row's detail panel: the return value goes to TotalHuCount and taiText to
// TaiCount. The bytes of r.detail are laid out differently for each result style, so an offset
// used in one case means nothing in another.
std::string FirstSceneBase::DetailText(uint16_t c, const GameEnd& r, std::string& taiText) const {
    const char* plist = m_settings.configPlist;
    auto text = [plist](const std::string& key) { return GetPlistText(key.c_str(), plist); };
    const uint8_t* d = r.detail[c];
    const uint16_t total = r.Total(c, m_group.records.gameEnd.detailBytes);
    const std::string tai = text("RESULT_TAI"), hu = text("RESULT_HU");
    std::string out;
    taiText.clear();
    switch (m_group.resultStyle) {
    case ResultStyle::QuZhou:
    case ResultStyle::LiShui: {
        if (m_group.resultStyle == ResultStyle::QuZhou) {
            // The 24 counts lie in d[3] to d[26]. A zero count is skipped, and the number itself
            // is printed only in rule mode 1; otherwise the name stands alone.
            for (int j = 1; j <= 24; ++j) {
                const uint8_t n = d[2 + j];
                if (n == 0) continue;
                out += text(Key("RESULT_TAI_%d", j));
                if (m_config.RuleMode() == 1) out += std::to_string(n);
                out += " ";
            }
            return out + "(" + text("RESULT_SUM") + std::to_string(total) + tai + ")";
        }
        // LiShui: the gang counts, then the one hu kind scored.
        if (r.gangDetail[c][0] != 0)
            for (int j = 0; j < 3; ++j)
                if (r.gangDetail[c][1 + j] != 0)
                    taiText += text(Key("RESULT_GANG_%d", j)) + std::to_string(r.gangDetail[c][1 + j]) + " ";
        // The gang counts are already in taiText at this point, so a chair without a total still
        // shows them; FillResultRow opens the panel for gangDetail as well.
        if (total == 0) return "";
        // Counts the chairs with a total of their own, since more than two of them change the
        // multiplier below.
        int withTotal = 0;
        for (uint16_t k = 0; k < m_playerCount; ++k)
            withTotal += r.Total(k, m_group.records.gameEnd.detailBytes) != 0;
        const uint8_t vip = d[2];
        const uint32_t huType = U32(d + 3);
        uint16_t v = 0;
        // The branches go from strongest to weakest. With a total of 8 at a table of four, three
        // chairs with totals give 32, otherwise a chengbao chair or a masked flag gives 16, and
        // the plain case gives 8 * 3 = 24.
        if (withTotal > 2)
            v = static_cast<uint16_t>(total * 4);
        else if (r.chengbao != kNoChair || (r.flags[c] & 0x40000A))
            v = static_cast<uint16_t>(total * 2);
        else
            v = static_cast<uint16_t>(total * (m_playerCount - 1));
        static constexpr uint32_t kVip[] = {0x100, 0x200, 0x400, 0x10000, 0x20000, 0x40000};
        // The position in this table selects the text, so the order must follow the RESULT_TAI
        // keys: 0x20 at index 1 reads RESULT_TAI_2. Values are compared whole, so a huType with
        // two of these bits set matches no entry.
        static constexpr uint32_t kKinds[] = {0x1,    0x20,    0x40,    0x80,    0x100,    0x200,    0x400,   0x1000,
                                              0x2000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000};
        // Every kVip value is also in kKinds, so a matching hand gets the VIP text first and its
        // ordinary kind text after it.
        if (vip != 0)
            for (uint32_t k : kVip)
                if (huType == k) out += text(Key("VIP_%d", vip));
        for (int j = 0; j < 15; ++j)
            if (kKinds[j] == huType) {
                out += text(Key("RESULT_TAI_%d", j + 1)) + std::to_string(v) + " ";
                break;
            }
        return out;
    }
    case ResultStyle::RediZovu:
        // These two counts, d[47] and d[48], are exponents: 3 prints as 8. The cap at 31 keeps the
        // shift within the width of a 32-bit value.
        for (int j = 1; j <= 2; ++j)
            if (uint8_t n = d[46 + j]; n != 0)
                taiText += text(Key("RESULT_TAI_%d", j)) + std::to_string(1u << (n < 31 ? n : 31)) + tai + " ";
        // Twenty 16-bit values fill d[6] to d[45]; entry 1 starts at d[6] and entry 20 at d[44].
        for (int i = 1; i <= 20; ++i) {
            const uint16_t v = U16(d + 6 + 2 * (i - 1));
            if (v == 0) continue;
            // Entries 4 and 12 can stand for several of a kind; a count above one puts its own
            // text before the entry's name.
            if (i == 4 && r.typeCount4 > 1) out += text(Key("TYPE_COUNT_%d", r.typeCount4));
            if (i == 12 && r.typeCount12 > 1) out += text(Key("TYPE_COUNT_%d", r.typeCount12));
            out += text(Key("RESULT_HU_%d", i)) + std::to_string(v) + " ";
        }
        out += "(" + text("RESULT_SUM") + std::to_string(total) + hu + ")";
        if (r.followedCount != 0 && c == m_bankerChair)
            out += " " + text("FOLLOWED_TITLE") + "x" + std::to_string(r.followedCount);
        return out;
    case ResultStyle::DuQiao: {
        // Single-byte counts in d[29] to d[34] go to taiText, while the twelve 16-bit values in
        // d[4] to d[27] go to the main text.
        for (int j = 1; j <= 6; ++j)
            if (uint8_t n = d[28 + j]; n != 0) taiText += text(Key("RESULT_TAI_%d", j)) + std::to_string(n) + " ";
        for (int i = 1; i <= 12; ++i)
            if (uint16_t v = U16(d + 4 + 2 * (i - 1)); v != 0)
                out += text(Key("RESULT_HU_%d", i)) + std::to_string(v) + " ";
        // The total is passed through the hu count with 400 as its limit, and a result of exactly
        // 400 also gets the maximum text.
        const uint16_t h = LogicJieSuanHuCount(total, 400);
        out += "(" + text("RESULT_SUM") + std::to_string(h) + hu;
        if (h == 400) out += " " + text("RESULT_TAI_MAX");
        return out + ")";
    }
    case ResultStyle::RerUdo: {
        // The sum is kept to one byte, as in FillResultRow's visibility test; a lucky count of 2
        // with d[0] at 3 prints 5.
        const uint8_t value = static_cast<uint8_t>(r.luckyCount[c] + d[0]);
        if (d[0] != 0) {
            for (int i = 1; i <= 7; ++i) {
                const uint8_t n = d[2 + i];
                // Zero entries are skipped, except that entry 1 is still listed when d[1] and d[2]
                // are both zero; its exponent of 0 then prints as 1.
                if (n == 0 && !(i == 1 && d[1] == 0 && d[2] == 0)) continue;
                taiText += text(Key("RESULT_TAI_%d", i));
                // The ypy text is added only to entries 1, 2, 3 and 5. From entry 5 on, the number
                // is written as a multiplier with an x before it.
                if ((r.ypyFlags[c] & 0x02) && (i <= 3 || i == 5)) taiText += text("RESULT_TAI_YPY");
                if (i >= 5) taiText += "x";
                taiText += std::to_string(1u << (n < 31 ? n : 31)) + " ";
            }
            if (d[0] > 7) taiText += "(" + text("RESULT_TAI_MAX") + "8" + ")" + " ";
        }
        if (r.luckyCount[c] != 0) taiText += text("RESULT_TAI_LUCKY") + std::to_string(r.luckyCount[c]) + " ";
        return std::to_string(value);
    }
    case ResultStyle::PingYang: {
        for (int i = 1; i <= 21; ++i) {
            const uint16_t v = U16(d + 4 + 2 * (i - 1));
            if (v == 0) continue;
            // Entry 11 has two names: a value of 5 keeps RESULT_HU_11, and any other nonzero value
            // reads RESULT_HU_PINGHU.
            taiText += text(i == 11 && v != 5 ? std::string("RESULT_HU_PINGHU") : Key("RESULT_HU_%d", i)) +
                       std::to_string(v) + " ";
        }
        out = std::to_string(total) + hu;
        if (r.flags[c] != 0 && U16(d + 2) > 14) out += " (" + text("RESULT_FANBEI") + ")";
        return out;
    }
    }
    return out;
}

// Fills one row for chair c; row is only the place on the panel. The rows are reused from hand to
// hand, so each optional node must be shown or hidden explicitly, or an earlier result would
// remain visible.
void FirstSceneBase::FillResultRow(int row, uint16_t c, const GameEnd& r, float delay) {
    gx::Node* node = m_resultRow[row];
    if (!node) return;
    auto find = [node](const char* name) { return TLSeekNodeByName(node, name); };
    const tagUserInfo* user = TableUser(c);
    SetLabel(find("nametext"), user ? user->szNickName : "");
    // A chair without a user has no head: the one an earlier result put in the row goes.
    gx::Node* face = find("face2");
    Show(face, user != nullptr);
    if (face && user) Global().loadFaceImage(face, user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
    int wind = 0;
    if (m_group.resultStyle == ResultStyle::RerUdo) {
        // Two players sit opposite each other, so rows 0 and 1 take winds 0 and 2; with more
        // players the row number is the wind.
        wind = m_playerCount == 2 ? 2 * row : row;
    } else {
        const uint8_t pos = mahjong::tiles::GetWindPos(c, m_bankerChair, m_playerCount);
        // The wind comes back as a tile value starting at 0x31, so 0x33 becomes 2 and picks
        // face_dir20.png; anything lower falls back to 0.
        wind = pos >= 0x31 ? pos - 0x31 : 0;
    }
    SetPicture(find("wind"), Format("majiang/face_dir%d0.png", wind));
    Show(find("bankrupt"), r.bankrupt[c] != 0);
    const bool friendRoom = IsFriendRoom();
    const bool ownRoundScores = m_group.friendRounds;
    if (gx::ui::Text* gold = mjcore::SetGoldChange(find("goldCount"), r.score[c])) {
        gold->setOpacity(255);
        gold->setVisible(ownRoundScores || !friendRoom);
    }
    if (!ownRoundScores) {
        Show(find("gold"), !friendRoom);
        // The search by name can return a node deeper in the row, so only a score label directly
        // under the row is used.
        if (gx::Node* score = TLSeekNodeByName(node, "score"); score && score->getParent() == node) {
            char text[96];
            // The plus flag always writes a sign: 12 shows as +12 and zero as +0.
            std::snprintf(text, sizeof text, "%s%+d",
                          GetPlistText("RESULT_SCORE_TITLE", m_settings.configPlist).c_str(), r.roundScore[c]);
            SetLabel(score, text);
            score->setVisible(friendRoom);
        }
    } else if (gx::Node* priv = find("R_Private_Score")) {
        if (friendRoom) {
            char text[128];
            std::snprintf(text, sizeof text, "%s%+d", GetPlistText("RESULT_SCORE_TITLE", m_settings.configPlist).c_str(),
                          r.roundScore[c]);
            SetLabel(TLSeekNodeByName(priv, "score"), text);
            // 64-bit: a running total near the limit plus this round must not wrap.
            const long long history = static_cast<long long>(m_historyScoreShown[c]) + r.roundScore[c];
            std::snprintf(text, sizeof text, "%s%+lld", GetPlistText("HISTORY_SCORE_TITLE", m_settings.configPlist).c_str(),
                          history);
            SetLabel(TLSeekNodeByName(priv, "history_score"), text);
        }
        priv->setVisible(friendRoom);
    }
    if (!user) ClearResultRowAmounts(node);
    const uint16_t total = r.Total(c, m_group.records.gameEnd.detailBytes);
    if (gx::Node* panel = find("R_Panel_Detail")) {
        std::string taiText;
        // Called even when the panel may stay hidden; both texts are written to the labels only if
        // it is shown.
        const std::string hu = DetailText(c, r, taiText);
        bool shown = total != 0;
        if (m_group.resultStyle == ResultStyle::RediZovu) shown = shown || (r.followedCount != 0 && c == m_bankerChair);
        // This replaces the test on the total instead of widening it: the lucky count takes part
        // in the same one-byte sum as the printed value.
        if (m_group.resultStyle == ResultStyle::RerUdo) shown = static_cast<uint8_t>(r.luckyCount[c] + total) != 0;
        if (m_group.resultStyle == ResultStyle::LiShui) shown = shown || r.gangDetail[c][0] != 0;
        panel->setVisible(shown);
        if (shown) {
            SetLabel(TLSeekNodeByName(panel, "TaiCount"), taiText);
            SetLabel(TLSeekNodeByName(panel, "TotalHuCount"), hu);
        }
    }
    Show(find("me1"), IsMyselfChair(c));
    if (m_group.resultStyle == ResultStyle::RerUdo && m_playerCount == 4) Show(find("me2"), IsMyselfChair(c));
    gx::Node* badgeNode = find("chengbao");
    if (badgeNode && m_group.shareButton) {
        gx::Node* bankrupt = find("bankrupt");
        // In a friend room the badge takes the place of the bankrupt mark; elsewhere it returns to
        // the position InitUI read from EndPanel0, undoing an earlier move.
        badgeNode->setPosition(friendRoom && bankrupt ? bankrupt->getPosition() : m_chengbaoPos);
    }
    const std::string badge = ResultBadge(c, r);
    if (!badge.empty()) SetPicture(badgeNode, badge);
    Show(badgeNode, !badge.empty());
    Show(find("win_bg"), r.flags[c] != 0);
    SlideResultRow(row, r.flags[c] != 0, delay);
}

// Fills the parts of the panel shared by all chairs, then the rows. OnSubGameEnd calls it while
// the showing of the panel is still waiting out the delay, so the contents are ready when it
// appears.
void FirstSceneBase::FillResultPanel(const GameEnd& r, float delay) {
    if (!m_resultPanel) return;
    auto find = [this](const char* name) { return TLSeekNodeByName(m_resultPanel, name); };
    const char* plist = m_settings.configPlist;
    const bool drawn = r.endKind == 1;
    const bool friendRoom = IsFriendRoom();
    SetLabel(find("BaseScoreText"), Format("%lld", static_cast<long long>(m_baseScore)));
    if (gx::Node* base = find("ResultBaseScore")) {
        SetLabel(base, "(" + GetPlistText("RUESULT_BASE_ERROR", plist) + Format("%lld", static_cast<long long>(r.baseScore)) +
                          ")");
        // The base score of the result is shown only when it differs from the table's, and never
        // for a drawn hand.
        base->setVisible(!drawn && r.baseScore != m_baseScore);
    }
    if (m_settings.roundWind && m_group.resultStyle != ResultStyle::PingYang) {
        if (gx::Node* wind = find("QuanFeng")) {
            // The round wind counts from 0 and the text keys from 1, so 0 reads FENG_1.
            SetLabel(wind, GetPlistText(Key("FENG_%d", m_roundWind + 1).c_str(), plist) + GetPlistText("FENG_QUAN", plist));
            wind->setVisible(m_showRoundWind != 0);
        }
    }
    if (m_group.resultStyle == ResultStyle::QuZhou) {
        if (gx::Node* mode = find("GameMode")) {
            SetLabel(mode, GetPlistText(m_config.RuleMode() == 0 ? "MODE_0" : "MODE_1", plist));
            mode->setVisible(true);
        }
    }
    Show(find("liuju"), drawn);
    // One win or lose picture serves only certain tables: RerUdo uses it for any table but four
    // players, the other styles only for two.
    const bool winlose = m_group.resultStyle == ResultStyle::RerUdo ? m_playerCount != 4 : m_playerCount == 2;
    if (winlose) {
        gx::Node* node = find("winlose");
        Show(node, false);
        if (!drawn && node) {
            // The own chair can lie outside the table, so it is checked before it indexes the
            // flags; such a viewer gets the lose picture.
            const bool won = m_myChair < mjcore::kChairs && r.flags[m_myChair] != 0;
            SetPicture(node, won ? "majiang/end_result_win.png" : "majiang/end_result_lose.png");
            node->setVisible(true);
        }
    }
    if (m_group.friendRounds) {
        gx::Node* number = find("GameNumber");
        const char* format = Global().language("PrivateRoomGameNo");
        if (number && friendRoom && format) {
            char text[128];
            // Shows the round just finished: 3 rounds played print 4. At INT32_MAX the count stays
            // put, because adding one would overflow.
            std::snprintf(text, sizeof text, format, m_roundsPlayed < INT32_MAX ? m_roundsPlayed + 1 : m_roundsPlayed);
            SetLabel(number, text);
        }
        Show(number, friendRoom && format);
    }
    if (m_group.resultStyle == ResultStyle::LiShui) {
        if (gx::Node* follow = find("R_Panel_Follow")) {
            if (r.followedCard != 0) {
                SetPicture(TLSeekNodeByName(follow, "Card"), CardPicture(r.followedCard));
                SetLabel(TLSeekNodeByName(follow, "FollowedScore"),
                        GetPlistText("FOLLOW_CARD", plist) + "x" + std::to_string(LogicFollowedScore(r.followedCard)));
            }
            follow->setVisible(r.followedCard != 0);
        }
    }
    const uint16_t banker = m_bankerChair < m_playerCount ? m_bankerChair : 0;
    for (uint16_t row = 0; row < m_playerCount; ++row) {
        // Rows run from the banker downward through the chairs. The player count is added first so
        // the difference cannot go negative: banker 1 at a table of four gives chairs 1, 0, 3, 2.
        const auto c = static_cast<uint16_t>((banker + m_playerCount - row) % m_playerCount);
        FillResultRow(row, c, r, delay);
    }
}

// Ends the hand in a fixed order: read the record, stop what still runs, schedule and fill the
// panel, then open the hands and play the closing sound. A record that fails to parse leaves the
// running hand untouched.
bool FirstSceneBase::OnSubGameEnd(const void* data, uint16_t size) {
    GameEnd r;
    if (!ReadGameEnd(data, size, Shape(), r)) return false;
    ASSERT_MJ(size == m_group.records.gameEnd.size);
    const bool task = r.taskDone != 0;
    const float delay = task ? m_group.endDelayTask : m_group.endDelay;
    m_gameStatus = GS_MJ_FREE;
    LogicOutCardRecord(0);
    if (m_outFlag) {
        m_outFlag->stopAllActions();
        m_outFlag->setVisible(false);
    }
    // Stops the scene's own actions before the result schedules anything new; the panel's actions
    // belong to the panel and are stopped separately below.
    stopAllActions();
    PlayGameEndVoices(r);
    // A question of the hand has nothing left to answer.
    WithdrawOperateWarn();
    WithdrawOutMagicWarn();
    HideOperateMenu();
    CloseAllClock();
    SetTouchCardEnable(false);
    RemoveTestPanel();
    if (m_resultPanel) {
        // Drops a showing still pending from an earlier result, so that only the one scheduled
        // next can open the panel.
        m_resultPanel->stopAllActions();
        m_resultPanel->runAction(gx::Sequence::create(gx::DelayTime::create(delay),
                                                      gx::CallFunc::create([this] { ShowFirstResultPanel(); })));
    }
    FillResultPanel(r, delay);
    const uint16_t banker = m_bankerChair < m_playerCount ? m_bankerChair : 0;
    for (uint16_t row = 0; row < m_playerCount; ++row) {
        const auto c = static_cast<uint16_t>((banker + m_playerCount - row) % m_playerCount);
        // The hands are opened again from this record, because a hand can end without a preceding
        // hu result, as a draw does.
        if (r.flags[c] != 0)
            SetWinnerShowCard(c, r.hands[c], r.counts[c], r.huCard);
        else
            SetUserShowCard(c, r.hands[c], r.counts[c]);
    }
    const bool won = m_myChair < mjcore::kChairs && r.flags[m_myChair] != 0;
    if (won) {
        // The medal needs both the finished task and an own win, though a finished task lengthens
        // the delay for everyone at the table.
        if (task) PopTaskMedal(delay);
        Global().PlayGameSound((std::string(m_settings.folder) + "sound/game_win.mp3").c_str());
    } else if (r.provider != mjcore::kNoChair) {
        // A hand with a provider was won by someone else; without one it was a draw and gets its
        // own sound.
        Global().PlayGameSound((std::string(m_settings.folder) + "sound/game_lose.mp3").c_str());
    } else {
        Global().PlayGameSound("majiang/sound/m_HuangZhuang.mp3");
    }
    ClearTaskAni();
    if (m_frame) m_frame->updateGameEnd();
    return true;
}

// Runs once the delay set in OnSubGameEnd is over. The panel is tested again because the call
// comes later than the one that scheduled it.
void FirstSceneBase::ShowFirstResultPanel() {
    if (!m_resultPanel) return;
    // QuZhou and LiShui count no time in a friend room; the others always count down.
    if (m_group.friendRounds && IsFriendRoom()) {
        Show(m_endTime, false);
        m_resultPanel->setVisible(true);
        return;
    }
    ShowResultPanel(true);
    // An earlier result in a friend room may have hidden the countdown, so it is shown again here,
    // though not for a looker.
    if (m_group.friendRounds && !IsLookon()) Show(m_endTime, true);
}

} // namespace mjf
