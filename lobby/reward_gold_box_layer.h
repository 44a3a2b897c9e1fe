#pragma once
// The gold box popup: four boxes, of which the chosen one opens with its prize while the others show
// theirs; then the gift popup announces the prize. It closes by itself after 5 s unless a box is opened.
// Main thread only.
#include <cstdint>
#include <vector>

#include "engine/layer.h"
#include "engine/widgets/widget.h"

struct boxInfo {
    int32_t key;
    int32_t propId;
    int32_t count;
};
static_assert(sizeof(boxInfo) == 12);

class GoldBoxLayer : public gx::Layer {
public:
    static constexpr const char* kLayoutFile = "GoldBoxLayer.csb";
    static constexpr int kSlotCount = 4;

    struct Slot {
        gx::ui::Button* button = nullptr;
        gx::ui::Widget* light = nullptr;
        gx::ui::ImageView* prize = nullptr;
        gx::ui::Text* text = nullptr;
    };

    ~GoldBoxLayer() override;
    bool init() override;

    // Shows every box's prize, the chosen key's in the opened slot; 3 s later the popup goes and the gift
    // popup shows the chosen box's prize (none when no box has that key). Boxes beyond the four slots
    // are not shown.
    void openBox(int chosenKey, std::vector<boxInfo>& boxes);

    const std::vector<Slot>& slots() const { return m_Slots; }
    int openedSlot() const { return m_nOpened; }

private:
    void fillSlot(const Slot& slot, const boxInfo& box);

    std::vector<Slot> m_Slots;
    int m_nOpened = -1;
};
