/*
 * Gives a test its own folder, settings and dialog handlers, and turns notifications into records
 * it can inspect. SetUp points the engine at a new temporary folder before it resets the settings,
 * then routes message boxes, loading marks and banners into the fixture's lists.
 * NotificationRecorder copies payloads during delivery, because the data pointer cannot be relied
 * on afterwards. TearDown unhooks the dialogs, ends the scene and deletes the folder last.
 */
#include "tests/support/game_server_fixture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/net/tcp_handler_game_server.h"
#include "core/state/message_center.h"
#include "core/state/records.h"
#include "core/state/scene_switch.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "engine/stage.h"

namespace qmtest {

NotificationRecorder::NotificationRecorder() {
    CMessageCenter* centre = CMessageCenter::getInstance();
    for (auto kind : {NOTIFY_KIND_ROOM, NOTIFY_KIND_GAMEFRAME, NOTIFY_KIND_BANK, NOTIFY_KIND_LUCKY})
        centre->AddListenner(kind, this);
}

// The centre was given this pointer, so it must be taken back before the object goes.
NotificationRecorder::~NotificationRecorder() { CMessageCenter::getInstance()->RemoveAllListenner(this); }

void NotificationRecorder::Notify(CNotification* n) {
    Heard h;
    h.kind = n->GetKind();
    h.sub = n->GetSub();
    h.argument = n->GetArgument();
    h.hasData = n->GetData() != nullptr;
    const void* data = n->GetData();
    if (data) {
        if (h.kind == NOTIFY_KIND_GAMEFRAME && h.sub == 0) {
            const auto* m = static_cast<const tagGameFrameMessage*>(data);
            h.main = m->wMainCmdID;
            h.messageSub = m->wSubCmdID;
            const auto* p = static_cast<const uint8_t*>(m->pData);
            // A message without data still records its two command ids; bytes then stays empty.
            if (p) h.bytes.assign(p, p + m->wDataSize);
        } else if ((h.kind == NOTIFY_KIND_ROOM && h.sub == 8) ||
                   (h.kind == NOTIFY_KIND_GAMEFRAME && h.sub == 5)) {
            const auto* p = static_cast<const uint8_t*>(data);
            // Copies a whole tagUserInfo without checking a length, so the sender's payload must
            // be at least that long.
            h.bytes.assign(p, p + sizeof(tagUserInfo));
        } else if ((h.kind == NOTIFY_KIND_ROOM && h.sub == 7) ||
                   (h.kind == NOTIFY_KIND_GAMEFRAME && h.sub == 11)) {
            // memcpy reads the two 16-bit values without assuming how the payload is aligned.
            std::memcpy(&h.first, data, 2);
            std::memcpy(&h.second, static_cast<const uint8_t*>(data) + 2, 2);
        } else if ((h.kind == NOTIFY_KIND_ROOM && h.sub == 6) ||
                   (h.kind == NOTIFY_KIND_GAMEFRAME && h.sub == 9)) {
            const auto* p = static_cast<const uint8_t*>(data);
            // These kinds carry two single bytes, widened into the same fields.
            h.first = p[0];
            h.second = p[1];
        }
    }
    heard.push_back(std::move(h));
}

std::string NotificationRecorder::sequence() const {
    std::string out;
    for (const Heard& h : heard) {
        if (!out.empty()) out += ' ';
        out += h.id();
    }
    return out;
}

void GameServerTest::SetUp() {
    // A writable array and not a pointer to a literal, since mkdtemp writes the final name over
    // the X's.
    char pattern[] = "/tmp/qm_gameserver_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = std::string(pattern) + "/";
    gx::FileUtils::instance().setWritablePath(m_dir);
    gx::Settings::resetInstance();
    gx::Audio::instance().reset();
    setChannel(20003);
    m_host.scriptString(host::Call::GetMachidID, "device-1");
    scene_switch::DialogEntries entries;
    entries.messageBox = [this](gx::Node*, const std::string& text, int style, int, float,
                                scene_switch::DialogCallback callback,
                                const scene_switch::ButtonPictures& pictures) {
        m_boxes.push_back({text, style, std::move(callback), pictures});
    };
    entries.loading = [this](gx::Node*, bool show) { m_loading.push_back(show); };
    entries.banner = [this](const std::string& text) { m_banners.push_back(text); };
    scene_switch::setDialogEntries(entries);
}

void GameServerTest::TearDown() {
    // The handlers capture this fixture, so they are removed before it goes; a dialog raised while
    // the scene ends below no longer reaches m_boxes.
    scene_switch::setDialogEntries({});
    // The scene still running ends now, while its folder is there: the stage would end it only when the
    // test's members go, after the folder, and what it saves as it ends (the lobby's click counts) made
    // the folder again and stayed behind.
    gx::Stage::instance().reset();
    gx::Settings::resetInstance();
    // Given an error code, remove_all reports a failed deletion there instead of throwing, so a
    // leftover folder does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

void GameServerTest::setChannel(int channel) {
    m_host.scriptString(host::Call::GetChannelID, std::to_string(channel));
}

} // namespace qmtest
