#pragma once
// One table of the table list: its number, the playing and lock marks and up to six seats, each a head
// button (tap: sit down when free, look on when taken) with the sitter's name below it.
#include <cstdint>

#include "engine/widgets/widget.h"

class TableLayer : public gx::ui::Layout {
public:
    static constexpr int kMaxChairs = 6;
    static constexpr const char* kLayout = "NewTableLayer.csb";
    static constexpr const char* kFreeHead = "vekui_new/room_table_head.png";
    static constexpr const char* kDefaultHead = "facenew/face_1.png";

    // A cell for tables of `chairs` chairs, initialised; null when that fails (more than six chairs, or
    // the layout is missing).
    static TableLayer* create(int chairs);

    bool init() override;
    void updateState(bool playing, bool locked);
    void onBtnChair(gx::Ref* sender, gx::ui::TouchEventType type);

    // The chair's name and head show that user; the seat is taken.
    void ShowSitter(int chair, const char* nickName, unsigned userId, unsigned short faceId,
                    unsigned faceVersion);
    // The chair's name is hidden, the head shows the free seat; the seat is free.
    void ClearSeat(int chair);

    void SetTableIndex(int index);
    int GetTableIndex() const { return m_nTableIndex; }
    int GetChairCount() const { return m_nChairCount; }
    bool IsSeatTaken(int chair) const;
    gx::ui::Widget* GetHead(int chair) const;
    gx::ui::Text* GetName(int chair) const;

private:
    explicit TableLayer(int chairs) : m_nChairCount(chairs) {}

    int m_nChairCount = 0;
    gx::ui::TextAtlas* m_tableNumber = nullptr;
    gx::ui::Widget* m_heads[kMaxChairs] = {};
    gx::ui::Text* m_names[kMaxChairs] = {};
    gx::ui::Widget* m_playing = nullptr;
    gx::ui::ImageView* m_versus = nullptr;
    gx::ui::Widget* m_lock = nullptr;
    int m_nTableIndex = 0;
    uint8_t m_seatTaken[kMaxChairs] = {};
};
