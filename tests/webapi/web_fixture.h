#pragma once
// A fresh client for one web API test: its own writable folder, a virtual stage, a recording host
// (channel 20003, version 1.2.3), recorded dialogs, and a listener that records every notification of
// the kinds the web API and the global replies post.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/main_queue.h"
#include "engine/settings.h"
#include "tests/support/fresh_state.h"
#include "tools/world/recording_host.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_stage.h"

namespace webtest {

struct Heard {
    int kind = 0;
    int sub = 0;
    int argument = 0;
    bool owns = false;
    bool hasData = false;
    std::string json; // the tree of a kind-1 notification, dumped
};

class NotifyRecorder : public CNotifyMonitor {
public:
    NotifyRecorder() {
        for (auto kind : {NOTIFY_KIND_HTTP, NOTIFY_KIND_LOGON, NOTIFY_KIND_PLAZA, NOTIFY_KIND_ROOM,
                          NOTIFY_KIND_GAMEFRAME, NOTIFY_KIND_MATCH})
            CMessageCenter::getInstance()->AddListenner(kind, this);
    }
    ~NotifyRecorder() override { CMessageCenter::getInstance()->RemoveAllListenner(this); }

    void Notify(CNotification* n) override {
        Heard h{n->GetKind(), n->GetSub(), n->GetArgument(), n->OwnsData(), n->GetData() != nullptr, {}};
        if (n->GetKind() == NOTIFY_KIND_HTTP && n->GetSub() != 6 && n->GetData())
            h.json = static_cast<gx::JsonDocument*>(n->GetData())->dump();
        heard.push_back(h);
    }

    // "kind/sub" of everything heard, apart from kind 1 (the replies themselves).
    std::vector<std::string> posted() const {
        std::vector<std::string> out;
        for (const Heard& h : heard)
            if (h.kind != NOTIFY_KIND_HTTP)
                out.push_back(std::to_string(h.kind) + "/" + std::to_string(h.sub));
        return out;
    }

    std::vector<Heard> heard;
};

class WebTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(qmtest::openScratchFolder("web", m_dir));
        qmtest::freshGlobalState();
        m_host.scriptString(host::Call::GetChannelID, "20003");
        m_host.scriptString(host::Call::GetBundleVersion, "1.2.3");
        m_host.scriptString(host::Call::GetMachidID, "device-1");
        scene_switch::DialogEntries entries;
        entries.messageBox = [this](gx::Node*, const std::string& text, int style, int, float closeTime,
                                    scene_switch::DialogCallback callback,
                                    const scene_switch::ButtonPictures&) {
            m_boxes.push_back({text, style, closeTime});
            m_callbacks.push_back(std::move(callback));
        };
        entries.banner = [this](const std::string& text) { m_banners.push_back(text); };
        scene_switch::setDialogEntries(entries);
    }

    void TearDown() override {
        scene_switch::setDialogEntries({});
        qmtest::closeScratchFolder(m_dir);
    }

    CGlobalUnits* state() { return CGlobalUnits::getInstance(); }
    CHTTPRequest* web() { return CHTTPRequest::getInstance(); }
    const std::string& dir() const { return m_dir; }

    // A reply as the client posts it: the notification owns the tree.
    void deliver(int id, const std::string& body) {
        state(); // built first, so that it listens
        auto tree = gx::JsonDocument::parse(body);
        ASSERT_TRUE(tree) << "fixture for " << id << " is not JSON";
        CMessageCenter::getInstance()->Notify(
            CNotification::CreateOwned<gx::JsonDocument>(NOTIFY_KIND_HTTP, id, tree.release()));
    }

    struct Box {
        std::string text;
        int style;
        float closeTime;
    };

    gxtest::TestStage m_stage;
    gxtest::RecordingHost m_host;
    std::vector<Box> m_boxes;
    std::vector<scene_switch::DialogCallback> m_callbacks;
    std::vector<std::string> m_banners;

private:
    std::string m_dir;
};

} // namespace webtest
