#pragma once
// A clean platform for the game-server, factory and base-layer tests: a fresh writable folder and
// settings, a virtual stage with a running scene, a recording host with a scripted channel id, recorded
// dialogs, a recording web transport, and a recorder of every notification of the room, frame, bank and lucky-wheel kinds.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/state/notification.h"
#include "core/state/scene_switch.h"
#include "tests/support/fake_http.h"
#include "tools/world/recording_host.h"
#include "tests/support/test_stage.h"

namespace qmtest {

// One delivered notification, with what it pointed to copied while it was valid.
struct Heard {
    int kind = 0;
    int sub = 0;
    int argument = 0;
    bool hasData = false;
    // 6/0: the forwarded message.
    uint16_t main = 0;
    uint16_t messageSub = 0;
    std::vector<uint8_t> bytes; // 6/0: the message data; 5/8, 6/5: the tagUserInfo; else empty
    uint16_t first = 0;         // 5/7: table; 6/11: first view chair; 5/6, 6/9: lock byte
    uint16_t second = 0;        // 5/7: chair; 6/11: second view chair; 5/6, 6/9: playing byte

    std::string id() const { return std::to_string(kind) + "/" + std::to_string(sub); }
};

class NotificationRecorder : public CNotifyMonitor {
public:
    NotificationRecorder();
    ~NotificationRecorder() override;
    void Notify(CNotification* n) override;

    std::vector<Heard> heard;
    // "5/8 6/5" style list of what was heard, in order.
    std::string sequence() const;
    void clear() { heard.clear(); }
};

struct ShownDialog {
    std::string text;
    int style = 0;
    std::function<void(int)> callback;
    scene_switch::ButtonPictures pictures;
};

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The channel id the host reports (region code = channel % 100000).
    void setChannel(int channel);

    gxtest::TestStage m_stage;
    gxtest::RecordingHost m_host;
    // The web requests the session makes go nowhere but into its record.
    gxtest::FakeHttp m_http;
    std::vector<ShownDialog> m_boxes;
    std::vector<std::string> m_banners;
    std::vector<bool> m_loading;

private:
    std::string m_dir;
};

} // namespace qmtest
