#pragma once
// The friends screen: add friends (search users by text, send a six-digit key, share an invitation),
// the friend list with its chat / delete popup, and the messages page (pending requests and
// conversations). Everything shown lives in the global state, which the friend service keeps current and
// announces with notification kind 4. The opener adds the screen; it removes itself. Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "core/state/records.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"

class FriendLayer : public BaseLayer, public CNotifyMonitor, public gx::ui::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "NewFriendLayer.csb";
    static constexpr int kSearchMaxUser = 15;
    static constexpr int kSearchMaxKey = 6;

    // Made, initialised, autoreleased; null when the layout is missing.
    static FriendLayer* create();
    FriendLayer();
    ~FriendLayer() override;

    void onButtonCmd(int command) override;
    bool InitUI() override;
    void Notify(CNotification* notification) override;
    void editBoxEditingDidBegin(gx::ui::EditBox*) override {}
    void editBoxEditingDidEnd(gx::ui::EditBox*) override {}
    void editBoxTextChanged(gx::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(gx::ui::EditBox*) override {}

    // Largest status word first: users in a room, then status 0, then negative.
    static bool FriendComparisonLess(const tagFriendBaseInfo& a, const tagFriendBaseInfo& b);
    static bool huihuaLess(const tagHuihua& a, const tagHuihua& b);
    static std::vector<tagFriendBaseInfo> sorted(const std::map<uint32_t, tagFriendBaseInfo>& users);

    void ShowPYList(bool force);
    void ShowSearchRelust();
    void ShowMessageList(bool force);
    void updateHongdianState();
    void ShareToWeixin();

    void onBtnTopBtns(gx::Ref* sender, gx::ui::TouchEventType type);
    void onPYMoreBtn(gx::Ref* sender, gx::ui::TouchEventType type);
    void onAddBtn(gx::Ref* sender, gx::ui::TouchEventType type);
    void onAggreeBtn(gx::Ref* sender, gx::ui::TouchEventType type);
    void onRepulseBtn(gx::Ref* sender, gx::ui::TouchEventType type);
    void onChaKanChat(gx::Ref* sender, gx::ui::TouchEventType type);

    gx::ui::EditBox* searchBox() const { return m_searchBox; }
    bool searchMode() const { return m_bSearchMode; }
    int chosenFriend() const { return m_nChosenFriend; }

private:
    void switchSearchMode();
    void answerRequest(gx::Ref* sender, gx::ui::TouchEventType type, bool accept);
    void fillUserRow(gx::ui::Widget* row, const tagFriendBaseInfo& user);

    gx::ui::EditBox* m_searchBox = nullptr;
    std::vector<gx::ui::Widget*> m_tabs;
    gx::ui::Widget* m_addPage = nullptr;
    gx::ui::Widget* m_friendsPage = nullptr;
    gx::ui::Widget* m_resultsPanel = nullptr;
    gx::ui::Widget* m_searchPanel = nullptr;
    gx::Node* m_hintPicture = nullptr;
    gx::ui::ListView* m_friendList = nullptr;
    gx::ui::ListView* m_messageList = nullptr;
    gx::ui::ListView* m_resultList = nullptr;
    gx::ui::Widget* m_friendPopup = nullptr;
    int m_nChosenFriend = 0;
    gx::ui::Button* m_searchButton = nullptr;
    gx::ui::Button* m_modeButton = nullptr;
    bool m_bSearchMode = true;
    gx::ui::Text* m_hintText = nullptr;
    gx::Node* m_newMessageMark = nullptr;
};

// Shared by the social screens: the state word of a friend as a text (kept as it is when the room is
// unknown) and whether it is shown white.
bool FriendStateText(int32_t status, std::string* text);
