#pragma once
// A fresh client at the login screen: its own writable folder, a virtual stage whose dispatcher runs the
// socket manager, a recording host (channel 20003, machine id "device-1"), the real common dialogs, and
// a lobby that only counts how often it was opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/net/friend_reconnect.h"
#include "core/net/tcp_socket_manager.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "core/util/text_format.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "lobby/dialogs/dialog_layer.h"
#include "lobby/logon_scene.h"
#include "tools/world/recording_host.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_stage.h"

namespace logintest {

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(qmtest::openScratchFolder("login", m_dir));
        m_host.scriptString(host::Call::GetChannelID, "20003");
        m_host.scriptString(host::Call::GetBundleVersion, "1.2.3");
        m_host.scriptString(host::Call::GetMachidID, "device-1");
        RegisterCommonDialogs();
        scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, [this] {
            ++m_plazaOpened;
            return gx::Scene::create();
        });
        CGlobalUnits::getInstance();
        TCPSocketManager::getInstance()->ScheduleDispatch();
    }

    void TearDown() override {
        FriendReconnect::getInstance()->Cancel();
        for (int id : {1, 2, 3})
            TCPSocketManager::getInstance()->Disconnect(id);
        scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, {});
        scene_switch::setDialogEntries({});
        qmtest::closeScratchFolder(m_dir);
    }

    // Runs the login scene as the running scene; it starts at once.
    LogonScene* start() {
        gx::Scene* scene = LogonScene::createScene();
        m_stage.show(scene);
        m_scene = gx::WeakRef<gx::Scene>(scene);
        return dynamic_cast<LogonScene*>(scene->getChildren().at(0));
    }

    // The texts of the message boxes on the running scene, its layers included.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        std::function<void(gx::Node*)> walk = [&](gx::Node* node) {
            if (auto* box = dynamic_cast<DialogLayer*>(node)) texts.push_back(box->text());
            for (gx::Node* child : node->getChildren())
                walk(child);
        };
        if (gx::Node* scene = m_stage.scene()) walk(scene);
        return texts;
    }

    bool waitFor(const std::function<bool()>& pred, double seconds = 5.0) {
        return m_stage.runUntil(pred, seconds);
    }

    CGlobalUnits* state() { return CGlobalUnits::getInstance(); }
    std::string text(const char* key) { return safeText(state()->language(key)); }
    const std::string& dir() const { return m_dir; }

    gxtest::TestStage m_stage;
    gxtest::RecordingHost m_host;
    int m_plazaOpened = 0;
    gx::WeakRef<gx::Scene> m_scene;

private:
    std::string m_dir;
};

} // namespace logintest
