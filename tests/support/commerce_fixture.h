#pragma once
// A fresh client for the commerce screens (shop, offers, exchange, bag, activities, records): its own
// writable folder, a virtual stage with a running scene, a recording host, scripted HTTP, the common
// dialogs, the own user logged on, and a record of every lobby notification (kind 3) posted.
//
//     class ShopTest : public commercetest::CommerceTest {};
//     TEST_F(ShopTest, X) {
//         deliver(31, R"({"ErrorCode":0})");            // a web reply as the client posts it
//         EXPECT_EQ(requestsTo("/api/GetExchangeConfig").size(), 1u);
//     }
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/util/node_search.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/json.h"
#include "engine/settings.h"
#include "engine/widgets/widget.h"
#include "lobby/dialogs/dialog_layer.h"
#include "tests/support/fake_http.h"
#include "tools/world/recording_host.h"
#include "tests/support/test_stage.h"
#include "tests/support/web_replies.h"

namespace commercetest {

struct Posted {
    int sub;
    int argument;
};

class CommerceTest : public ::testing::Test, public CNotifyMonitor {
protected:
    static constexpr uint32_t kMe = 7001;
    static constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";

    void SetUp() override {
        char pattern[] = "/tmp/qm_commerce_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = std::string(pattern) + "/";
        gx::FileUtils::instance().setWritablePath(m_dir);
        gx::Settings::resetInstance();
        RegisterCommonDialogs();
        CGlobalUnits* g = state();
        g->m_UserData.dwUserID = kMe;
        std::strcpy(g->m_UserData.szPassword, kDigest);
        CHTTPRequest::getInstance()->setHomeUrl("http://127.0.0.1:9");
        CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_PLAZA, this);
    }
    void TearDown() override {
        CMessageCenter::getInstance()->RemoveAllListenner(this);
        gx::FileUtils::instance().clearOverlay();
        gx::Settings::resetInstance();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    void Notify(CNotification* n) override { m_posted.push_back({n->GetSub(), n->GetArgument()}); }

    CGlobalUnits* state() { return CGlobalUnits::getInstance(); }
    gx::Scene* scene() { return m_stage.scene(); }

    // A web reply as the client posts it (kind 1, the request id as sub, the tree owned by the
    // notification); an empty body posts a reply without data.
    void deliver(int id, const std::string& body) {
        if (body.empty()) {
            CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_HTTP, id));
            return;
        }
        qmtest::deliverJson(id, body);
    }

    // Requests whose address contains `part`, once every transfer asked for so far has been recorded.
    std::vector<gxtest::RecordedRequest> requestsTo(const std::string& part) {
        return qmtest::requestsTo(m_http, part);
    }

    // Lobby notifications of that sub posted so far.
    std::vector<Posted> posted(int sub) const {
        std::vector<Posted> out;
        for (const Posted& p : m_posted)
            if (p.sub == sub) out.push_back(p);
        return out;
    }

    // The children of parent that are T.
    template <class T> static std::vector<T*> childrenOf(gx::Node* parent) {
        std::vector<T*> out;
        if (!parent) return out;
        for (gx::Node* child : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) out.push_back(t);
        return out;
    }
    template <class T> static T* in(gx::Node* root, const char* name) {
        return dynamic_cast<T*>(TLSeekNodeByName(root, name));
    }
    // The banners and message boxes now on a parent (the running scene by default).
    std::vector<DialogTopLayer*> banners(gx::Node* parent = nullptr) {
        return childrenOf<DialogTopLayer>(parent ? parent : scene());
    }
    // The texts of the banners on the running scene, oldest first.
    std::vector<std::string> bannerTexts() {
        std::vector<std::string> out;
        for (DialogTopLayer* b : banners())
            if (auto* text = in<gx::ui::Text>(b, "Text_Msg")) out.push_back(text->getString());
        return out;
    }
    std::vector<DialogLayer*> boxes(gx::Node* parent = nullptr) {
        return childrenOf<DialogLayer>(parent ? parent : scene());
    }

    gxtest::TestStage m_stage;
    gxtest::RecordingHost m_host;
    gxtest::FakeHttp m_http;
    std::vector<Posted> m_posted;

private:
    std::string m_dir;
};

} // namespace commercetest
