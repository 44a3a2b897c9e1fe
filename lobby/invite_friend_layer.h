#pragma once
// Invitations to the own table: InviteFriendLayer lists the online friends (a touch invites one through
// the friend service) and shares a WeChat link into the table; InviteKeyLayer is a keypad that sits the
// player down at the table with a four-digit key. Main thread only.
#include <string>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "engine/layer.h"
#include "engine/widgets/scroll_view.h"

class InviteFriendLayer : public gx::Layer, public CNotifyMonitor {
public:
    static constexpr const char* kLayout = "InviteFriendLayer.csb";
    static constexpr int kAnyChair = 65535;

    // Made for that table, initialised and autoreleased; null when the layout is missing.
    static InviteFriendLayer* create(int serverId, int tableId, const std::string& key);
    InviteFriendLayer();
    ~InviteFriendLayer() override;

    bool init() override;
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void Notify(CNotification* notification) override;

    void showFriendList();
    void onBtnUser(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnWeixin(gx::Ref* sender, gx::ui::TouchEventType type);
    // The link into the table: the configured start address and the table's query.
    std::string shareLink() const;

    gx::ui::ListView* friendList() const { return m_friendList; }

    int m_nServerID = 0;
    int m_nTableID = 0;
    std::string m_strRoomKey;

private:
    gx::ui::ListView* m_friendList = nullptr;
};

class InviteKeyLayer : public BaseLayer {
public:
    static constexpr const char* kLayout = "InviteKeyLayer.csb";
    static InviteKeyLayer* create();
    ~InviteKeyLayer() override = default;

    void onButtonCmd(int command) override;
    bool InitUI() override;
    void onBtnNumber(gx::Ref* sender, gx::ui::TouchEventType type);
    std::string digits() const;

private:
    gx::ui::Text* m_digits[4] = {};
};
