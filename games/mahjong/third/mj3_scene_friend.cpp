// The friend room at a third-group table: the chosen rule words sent once the room exists, and the
// board that shows the hands played (A) or the room's rules (Z, C).
#include <cstdio>
#include <string>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/third/mj3_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mj3 {
namespace {

using mjcore::Show;
using mjcore::SetLabel;

} // namespace

// Without rule words nothing is sent.
void MJ3SceneBase::EventCreateFriendRoomSuccess(const uint32_t* words) {
    if (words) SendPrivateCustomRule(words);
}

// Packs exactly two words, so `words` must point to at least two. Outside a friend room the call
// does nothing.
void MJ3SceneBase::SendPrivateCustomRule(const uint32_t* words) {
    if (!IsFriendRoom()) return;
    uint8_t record[8];
    for (int w = 0; w < 2; ++w)
        for (int b = 0; b < 4; ++b)
            record[4 * w + b] = static_cast<uint8_t>(words[w] >> (8 * b));
    SendData(SUB_C_FRIEND_RULE, record, sizeof record);
}

// Keeps the played and total hands, then redraws. A total of -1 means a room without a limit.
void MJ3SceneBase::UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* reply) {
    if (!reply) return;
    m_privatePlayed = reply->nPlayedRounds;
    m_privateTotal = reply->nTotalRounds;
    SetCustomRuleUI();
}

void MJ3SceneBase::EventUserLeave(int chair) {
    MJTableBase::EventUserLeave(chair);
    // The range is checked while `chair` is still signed; after the cast a negative chair would
    // pass for a large one.
    if (chair < 0 || chair >= m_playerCount) return;
    const uint16_t seat = SwitchViewChairID(static_cast<uint16_t>(chair));
    if (seat == kNoChair) return;
    // DadAr's bid and bao badges belong to the player who left, not to the seat.
    Show(m_baoJia[seat], false);
    Show(m_baoResult[seat], false);
    if (m_third.family != Family::A || !IsFriendRoom() || !m_layout) return;
    gx::Node* board = TLSeekNodeByName(m_layout, "board_privateinfo");
    if (!board) return;
    // The board returns to its state before the first hand, hidden and with both current-hand
    // labels at 1. SetCustomRuleUI shows it again once a hand has been played.
    board->setVisible(false);
    SetLabel(TLSeekNodeByName(board, "numRoundCur"), "1");
    SetLabel(TLSeekNodeByName(board, "numRoundCur2"), "1");
}

void MJ3SceneBase::SetCustomRuleUI() {
    if (!m_layout) return;
    // The hand shown: the next one, never past the last (an unlimited room counts on).
    const auto next = static_cast<uint32_t>(m_privatePlayed) + 1;
    // As unsigned, -1 becomes the largest value, so the smaller of the two is then `next`. With 3
    // of 8 played the hand shown is 4; with 8 of 8 played, `next` is 9 and 8 is shown.
    const auto total = static_cast<uint32_t>(m_privateTotal);
    const uint32_t current = total < next ? total : next;
    if (m_third.family == Family::A) {
        gx::Node* board = TLSeekNodeByName(m_layout, "board_privateinfo");
        if (!board) return;
        auto child = [board](const char* name) { return TLSeekNodeByName(board, name); };
        // The board holds two sets of labels, one for an open count and one for current and total.
        // The set not in use is both emptied and hidden.
        const bool open = m_privateTotal == -1;
        SetLabel(child("numRoundCur2"), open ? std::to_string(next) : "");
        Show(child("numRoundCur2"), open);
        Show(child("wordRound2"), open);
        SetLabel(child("numRoundTotal"), open ? "" : std::to_string(m_privateTotal));
        Show(child("numRoundTotal"), !open);
        Show(child("wordRound1"), !open);
        Show(child("symbolDivide"), !open);
        SetLabel(child("numRoundCur"), open ? "" : std::to_string(current));
        Show(child("numRoundCur"), !open);
        // This only ever shows the board; before the first hand is over its visibility is left
        // alone.
        if (m_privatePlayed != 0 && !board->isVisible()) board->setVisible(true);
        return;
    }
    if (!IsFriendRoom()) return;
    gx::Node* panel = TLSeekNodeByName(m_layout, "Panel_custom_rule");
    if (!panel) return;
    CGlobalUnits& g = *CGlobalUnits::getInstance();
    // Starts empty, so a missing language format leaves the label blank. The buffer is used again
    // below for the seconds.
    char text[128] = {};
    if (m_privateTotal == -1) {
        if (const char* format = g.language("PrivateRoomGameNo")) std::snprintf(text, sizeof text, format, static_cast<int>(next));
    } else if (const char* format = g.language("PrivateRoomGameNo2")) {
        std::snprintf(text, sizeof text, format, static_cast<int>(current), m_privateTotal);
    }
    SetLabel(TLSeekNodeByName(panel, "game_jushu"), text);
    // Only this end layout has its rule label written here.
    if (m_third.end == EndLayout::RazevUrud)
        SetLabel(TLSeekNodeByName(panel, "custom_rule"), Text(m_config.bytes[15] == 1 ? "MODE_1" : "MODE_0"));
    std::snprintf(text, sizeof text, "%ds", m_config.OutTime());
    SetLabel(TLSeekNodeByName(panel, "custom_time"), text);
    panel->setVisible(true);
}

} // namespace mj3
