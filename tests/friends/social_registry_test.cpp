// The social screens are reachable by name from the lobby and through the frame's hooks.
#include <gtest/gtest.h>

#include "frame/chat_view.h"
#include "frame/frame_hooks.h"
#include "lobby/friend_layer.h"
#include "lobby/friend_registry.h"
#include "lobby/friend_room_layer.h"
#include "lobby/invite_friend_layer.h"
#include "lobby/match_layer.h"
#include "lobby/plaza_layers.h"
#include "tests/support/social_fixture.h"

namespace {

// Makes the social screens through both routes that RegisterSocialScreens fills, layer makers
// looked up by name and frame hooks called with a parent node. Makers and hooks outlive a single
// test, so the fixture empties both before the base teardown, and each test has to register the
// screens again.
class SocialRegistryTest : public qmtest::SocialTest {
protected:
    void TearDown() override {
        plaza_layers::clearLayerMakers();
        frame_hooks::setHooks({});
        SocialTest::TearDown();
    }
};

TEST_F(SocialRegistryTest, LobbyNamesAndFrameHooksMakeTheScreens) {
    RegisterSocialScreens();
    gx::Node* friends = plaza_layers::makeLayer(plaza_layers::kFriends);
    EXPECT_NE(dynamic_cast<FriendLayer*>(friends), nullptr);
    EXPECT_NE(
        dynamic_cast<FriendRoomLayer_New*>(plaza_layers::makeLayer(plaza_layers::kFriendRoom, {104, 0})),
        nullptr);
    EXPECT_NE(dynamic_cast<MatchLayer*>(plaza_layers::makeLayer(plaza_layers::kMatch, {104, 2})), nullptr);

    gx::Node* parent = m_stage.scene();
    const frame_hooks::Hooks& hooks = frame_hooks::hooks();
    // Stops the test here if a hook is unset, before the calls below would run it.
    ASSERT_TRUE(hooks.friendLayer && hooks.inviteLayer && hooks.chatView && hooks.loadPhrases &&
                hooks.textBubble && hooks.expressionBubble && hooks.voiceBubble && hooks.phraseVoiceCount);
    hooks.friendLayer(parent, 3);
    hooks.inviteLayer(parent, 4, 2100, 7, "k");
    // Each child adds 1 only when its type, z-order and, for the invite, table and room key all
    // match, so 2 means one correct layer from each hook.
    int made = 0;
    for (gx::Node* child : parent->getChildren()) {
        if (dynamic_cast<FriendLayer*>(child)) made += child->getLocalZOrder() == 3;
        if (auto* invite = dynamic_cast<InviteFriendLayer*>(child))
            made += invite->getLocalZOrder() == 4 && invite->m_nTableID == 7 && invite->m_strRoomKey == "k";
    }
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(ChatView::m_ExpressionPathVec.empty()); // loaded once at registration
}

} // namespace
