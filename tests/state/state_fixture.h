#pragma once
// A fresh global state for one test: its own writable folder (settings, databases, cached faces), a
// virtual stage, a recording host with a fixed channel and machine id, and recorded dialogs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/state/global_units.h"
#include "core/state/scene_switch.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "tests/support/fresh_state.h"
#include "tools/world/recording_host.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_stage.h"

namespace statetest {

struct ShownBox {
    std::string text;
    int style = 0;
    int tag = 0;
    gx::Node* parent = nullptr;
};

// A second state over the same files, as after a restart of the client.
class RestartedState : public CGlobalUnits {};

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(qmtest::openScratchFolder("state", m_dir));
        gx::Audio::instance().reset();
        qmtest::freshGlobalState();
        m_host.scriptString(host::Call::GetChannelID, "20003");
        m_host.scriptString(host::Call::GetMachidID, "device-1");
        scene_switch::DialogEntries entries;
        entries.messageBox = [this](gx::Node* parent, const std::string& text, int style, int tag, float,
                                    scene_switch::DialogCallback, const scene_switch::ButtonPictures&) {
            m_boxes.push_back({text, style, tag, parent});
        };
        entries.loading = [this](gx::Node* parent, bool show) {
            m_loading.push_back(show);
            m_loadingParents.push_back(parent);
        };
        entries.banner = [this](const std::string& text) { m_banners.push_back(text); };
        scene_switch::setDialogEntries(entries);
    }

    void TearDown() override {
        scene_switch::setDialogEntries({});
        qmtest::closeScratchFolder(m_dir);
    }

    CGlobalUnits* state() { return CGlobalUnits::getInstance(); }
    const std::string& dir() const { return m_dir; }

    gxtest::TestStage m_stage;
    gxtest::RecordingHost m_host;
    std::vector<ShownBox> m_boxes;
    std::vector<bool> m_loading;
    std::vector<gx::Node*> m_loadingParents;
    std::vector<std::string> m_banners;

private:
    std::string m_dir;
};

// A room user at a seat.
inline tagUserInfo roomUser(uint32_t id, uint16_t table, uint16_t chair, uint8_t status) {
    tagUserInfo u = {};
    u.dwUserID = id;
    u.wTableID = table;
    u.wChairID = chair;
    u.cbUserStatus = status;
    return u;
}

} // namespace statetest
