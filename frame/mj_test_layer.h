#pragma once
// The hidden tile-choosing panel of the mahjong games. It lists the 42 tile kinds with the number of each
// the game server reports as remaining, and sends the server a pick, a clear or a refresh (main 200 sub
// 210) through the frame. A game offers it only while the server's test flag is on for the account; the
// panel itself has no other way in. The game hands it every sub 211 reply while it is open.
#include <cstdint>
#include <string>

#include "core/state/base_layer.h"

class IGameFrameUI;
namespace gx::ui {
class ListView;
class Text;
} // namespace gx::ui

class MJTestLayer : public BaseLayer {
public:
    static constexpr int kTileKinds = 42;
    static constexpr int kLists = 5;
    static constexpr uint8_t kNoTile = 255;
    // Game messages of main command 200.
    static constexpr uint16_t kMainGame = 200;
    static constexpr uint16_t kSubTestControl = 210;
    static constexpr uint16_t kSubTestReturn = 211;
    // Bytes of a reply: one not read, the selected index, then the counts by tile index.
    static constexpr uint16_t kReturnSize = 2 + kTileKinds;

    enum Command {
        CMD_EXIT = 10011,
        CMD_SELECT = 10021,
        CMD_DELETE = 10022,
        CMD_CLEAR = 10023,
        CMD_FLUSH = 10024,
    };
    // What sub 210 asks the server for.
    enum Request : uint8_t { REQ_PICK = 1, REQ_CLEAR = 2, REQ_REFRESH = 3 };

    MJTestLayer();
    // With flower-naming type 1 the last two flowers take their alternative names.
    MJTestLayer(IGameFrameUI* pFrame, uint8_t cbHuaType);

    bool InitUI() override;
    void onButtonCmd(int command) override;
    // False, with nothing changed, for a reply shorter than its record.
    bool OnSubTestReturn(const void* pData, uint16_t wDataSize);
    void SetHuaType(uint8_t) {}

private:
    void BuildCardNames();
    void OnTileTouch(int index);
    void ShowCounts();
    void ShowSelect();
    void SendTestControl(uint8_t cbCommand, uint8_t cbIndex);

    std::string m_strCardName[kTileKinds];
    gx::ui::ListView* m_pListView[kLists] = {};
    gx::ui::Text* m_pTextSelect = nullptr;
    gx::ui::Text* m_pCountText[kTileKinds] = {};
    int8_t m_cbRemainCount[kTileKinds] = {};
    uint8_t m_cbSelectIndex = kNoTile;
    IGameFrameUI* m_pGameFrame = nullptr;
    uint8_t m_cbHuaType = 0;
};
