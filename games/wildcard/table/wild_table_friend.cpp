// The table in a friend room: the rule model sent once the room exists, the progress record of the
// frame (hands played and in total) and the operation time of the room's rules (sub 128 or 129).
#include "core/net/wire.h"
#include "core/state/global_units.h"
#include "games/wildcard/table/wild_table.h"
#include "games/wildcard/table/wild_table_util.h"

namespace wildcard {

using namespace view;

void WildTable::EventCreateFriendRoomSuccess(const uint32_t* model) { SendPrivateCustomRule(model); }

void WildTable::SendPrivateCustomRule(const uint32_t* model) {
    if (!model || !IsFriendRoom()) return;
    wire::Writer w;
    for (int i = 0; i < kFriendModelWords; ++i)
        w.u32(model[i]);
    SendGame(IsFlower() ? SUB_C_FRIEND_RULE_FLOWER : SUB_C_FRIEND_RULE_TILE, w.data(), static_cast<uint16_t>(w.size()));
}

// The end panel's two friend-room texts: the first names them, the second counts the hands played.
gx::Node* WildTable::FriendSummary(int which) const {
    static const char* const kSummaries[2][2] = {{"Text_3", "Text_4"}, {"Text_4", "Text_5"}};
    return Child(m_endPanel, kSummaries[IsFlower() ? 0 : 1][which]);
}

void WildTable::UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* result) {
    if (!result) return;
    SetLabel(FriendSummary(1), Format("%d", result->nPlayedRounds));
    if (!m_settings.friendInfoLines) return;
    m_nPlayedRounds = result->nPlayedRounds;
    m_nTotalRounds = result->nTotalRounds;
    WriteFriendHandCounter();
    SetLabel(Child(m_friendInfo, "Text_2_0"), Format("%d", m_wPlayerCount));
}

void WildTable::WriteFriendHandCounter() {
    // Widened: a played count at the top of its range still shows the next hand.
    const long long next = static_cast<long long>(m_nPlayedRounds) + 1;
    SetLabel(Child(m_friendInfo, "Text_1_0"),
            m_nTotalRounds == -1 ? Format("%lld", next) : Format("%lld/%d", next, m_nTotalRounds));
}

bool WildTable::OnSubFriendRoomInfo(const void* data, uint16_t size) {
    if (size < (m_settings.caishen ? 5 : 4)) return false;
    wire::Reader r(data, size);
    uint32_t seconds = 0;
    if (!r.u32(seconds)) return false;
    m_nOperateTime = static_cast<int32_t>(seconds);
    if (m_settings.friendInfoLines) SetLabel(Child(m_friendInfo, "Text_3_0"), Format("%u", seconds));
    Show(FriendSummary(0), true);
    Show(FriendSummary(1), true);
    for (gx::Node* row : m_endRow)
        for (int j = 1; j <= 4; ++j)
            Show(ChildN(row, "Text_FriendJifen%d", j), true);
    if (m_settings.friendInfoLines) {
        Show(m_friendInfo, true);
        if (m_settings.friendInfoLines >= 5) {
            Show(Child(m_friendInfo, "Text_4_0"), false);
            Show(Child(m_friendInfo, "Text_5_0"), true);
        }
    }
    return true;
}

} // namespace wildcard
