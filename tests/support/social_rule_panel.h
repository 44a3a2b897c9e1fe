#pragma once
// A stand-in friend-room rule panel: reports a chosen player count and counts how often its rules were
// saved. registerSocialRulePanel(kind) makes the factory build it for a kind that has a panel.
#include "engine/layer.h"
#include "frame/game_frame_interfaces.h"

namespace qmtest {

class SocialRulePanel : public gx::Layer, public IFriendRoomModel {
public:
    static int s_players; // what every new panel reports
    static int s_saves;   // SeveFriendRoomModel calls, all panels together
    static int s_made;    // panels built
    SocialRulePanel();
    int GetPlayerCount() override { return m_players; }
    void SeveFriendRoomModel() override { ++s_saves; }
    int m_players;
};

bool registerSocialRulePanel(unsigned short kind);

} // namespace qmtest
