#pragma once
// The record book of the player's past games, from the web API: one row per player per hand, gathered
// into groups (one per "GroupID") and hands ("DrawID"). The groups are listed with their room and time;
// the chosen group shows as a score table with one column per player, one line per hand, the totals,
// and the hand numbers in a first column. Scores and totals are 64-bit. Listens to kind 1 for its whole
// life. Main thread only.
#include <cstdint>
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "engine/widgets/scroll_view.h"

namespace gx {
class JsonValue;
}

class ZhangDanLayer : public BaseLayer, public CNotifyMonitor {
public:
    static constexpr const char* kLayoutFile = "ZhangDanLayer.csb";
    static constexpr int kCmdClose = 10011;
    static constexpr int kRecordsRequest = 30;
    static constexpr int kChairs = 8;
    static constexpr int kMinColumns = 5;
    static constexpr float kFirstColumn = 60.f;

    struct GroupRecord {
        int32_t groupId = 0;
        char time[128] = {};
        char names[kChairs][32] = {};
        char roomName[32] = {};
    };
    struct HandRecord {
        int32_t groupId = 0;
        int32_t handId = 0;
        int64_t scores[kChairs] = {};
    };
    struct TableRow {
        int64_t scores[kChairs] = {};
        uint32_t handId = 0;
    };

    static ZhangDanLayer* create();
    ZhangDanLayer();
    ~ZhangDanLayer() override;

    void onButtonCmd(int command) override;
    bool InitUI() override;
    void Notify(CNotification* notification) override;

    void QueryUserGameRecord();
    void fillGroupList();
    void UpdateItemUI(int index);
    void fillGameRecordList(int index);
    void LoadScoreList(int index, bool jumpToTop);
    void menuItemSelect(gx::Ref* sender, gx::ui::TouchEventType type);

    // For tests.
    const std::vector<GroupRecord>& groups() const { return m_Groups; }
    const std::vector<HandRecord>& hands() const { return m_Hands; }
    const std::vector<TableRow>& rows() const { return m_Rows; }
    int selectedGroup() const { return m_nSelected; }
    gx::ui::ListView* groupList() const { return m_pGroupList; }
    gx::ui::ScrollView* scoreView() const { return m_pScoreView; }

private:
    void OnRecords(const gx::JsonValue& root);

    std::vector<TableRow> m_Rows;
    std::vector<GroupRecord> m_Groups;
    std::vector<HandRecord> m_Hands;
    int32_t m_nSelected = -1;
    gx::ui::ListView* m_pGroupList = nullptr;
    gx::ui::ScrollView* m_pScoreView = nullptr;
};
