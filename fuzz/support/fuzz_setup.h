// Set-up shared by the fuzz targets that drive the sessions and the table frame, and the reader of their
// inputs' message runs. Header-only, so each target links only the libraries it names.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/net/net_clock.h"
#include "core/state/global_units.h"
#include "core/state/scene_switch.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/http.h"
#include "engine/main_queue.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "fuzz/support/scratch.h"
#include "host/bridge.h"

namespace qmfuzz {

// Web requests fail at once, without leaving the process.
class NoWeb : public gx::HttpTransport {
public:
    gx::HttpResponse perform(const gx::HttpRequest& request, const gx::HttpOptions&) override {
        gx::HttpResponse r;
        r.tag = request.tag;
        r.error = "offline";
        return r;
    }
};

// No web request leaves the process, and none is done by a worker thread: the workers finish at moments,
// and in an order, of their own, so the replies reached different steps and the coverage of two runs
// differed. The requests wait for answerQueuedRequests().
inline void offlineWeb(std::shared_ptr<gx::HttpTransport> transport = std::make_shared<NoWeb>()) {
    gx::HttpClient::instance().setTransport(std::move(transport));
    gx::HttpClient::instance().setManualTransfers(true);
}

// Answers the web requests made so far, in the order they were made; their replies come with the next
// step (or the next gx::runPostedTasks()). Returns how many were answered.
inline size_t answerQueuedRequests() { return gx::HttpClient::instance().performQueued(); }

// One step of the stage, after the web requests made so far are answered.
inline void stepStage(float dt) {
    answerQueuedRequests();
    gx::Stage::instance().step(dt);
}

namespace detail {
inline bool& nextAnswerAccepts() {
    static bool accept = true;
    return accept;
}
} // namespace detail

// The message boxes' answers start again with the first button (each input calls it first).
inline void resetDialogAnswers() { detail::nextAnswerAccepts() = true; }

// The process's generator in its unseeded state, as at start-up.
class FreshRandom : public gx::RandomSource {
public:
    void srand48(long seed) override { m_gen.srand48(seed); }
    long lrand48() override { return m_gen.lrand48(); }
    double drand48() override { return m_gen.drand48(); }

private:
    gx::Rand48 m_gen;
};

// The transport's clock follows the engine's, which in a fuzz run is always a virtual one: the first
// packet's key (drawn from the milliseconds) and a link's silence are the same whenever a target runs.
class EngineNetClock : public netproto::NetClock {
public:
    int64_t unixSeconds() const override { return gx::clock().unixTime(); }
    int64_t milliseconds() const override { return gx::clock().milliseconds(); }
};

inline void followEngineClock() {
    static EngineNetClock clock;
    netproto::setNetClock(&clock);
}

// For one input: a virtual clock at 0 (the transport's too), the random source unseeded, no sounds
// played yet, no settings and the message boxes answering from the first button, whatever earlier inputs
// did; the still clock (stillClock) and the process's random source come back at the end, and the
// settings the input made go.
class FreshTime {
public:
    FreshTime() {
        followEngineClock();
        gx::setClock(&m_clock);
        gx::setRandomSource(&m_random);
        gx::Audio::instance().reset();
        freshSettings();
        resetDialogAnswers();
    }
    ~FreshTime() {
        // What the input asked for and did not wait for goes with it, unanswered.
        answerQueuedRequests();
        gx::clearPostedTasks();
        freshSettings();
        gx::Audio::instance().reset();
        gx::setRandomSource(nullptr);
        gx::setClock(&stillClock());
    }
    FreshTime(const FreshTime&) = delete;
    FreshTime& operator=(const FreshTime&) = delete;

    gx::VirtualClock& clock() { return m_clock; }

private:
    gx::VirtualClock m_clock;
    FreshRandom m_random;
};

// Quiets the process for a fuzz target named `name` (it names the scratch folder, the only place it
// writes to), its web requests failing at once. Call once, before the stage runs its first scene.
inline void quietProcess(const std::string& name) {
    followEngineClock();
    gx::setLogSink([](const std::string&) {});
    // A host without any method: the desktop one keeps a record of every call, which only grows.
    static host::Bridge quietHost;
    host::setBridge(&quietHost);
    // The logon saves the settings, synced to disk each time: the scratch folder is memory-backed
    // where the machine allows.
    scratchFolder(name);
    pointAtResources(name);
    offlineWeb();
    scene_switch::DialogEntries entries;
    // The box leaves no node behind: nodes made per run would outlive it and set off the leak check
    // on every input. It answers at once, first or second button in turn.
    entries.messageBox = [](gx::Node*, const std::string&, int, int, float, scene_switch::DialogCallback cb,
                            const scene_switch::ButtonPictures&) {
        bool& accept = detail::nextAnswerAccepts();
        const bool first = accept;
        accept = !accept;
        if (cb) cb(first ? scene_switch::kFirstButton : scene_switch::kSecondButton);
    };
    entries.banner = [](const std::string&) {};
    entries.loading = [](gx::Node*, bool) {};
    scene_switch::setDialogEntries(entries);
    CGlobalUnits::getInstance()->m_nFriendServicePort = 0; // no background connection
}

// A run of messages: byte 0 a head (which the target maps to a main command); byte 1 an index into the
// target's known subs, or 0xFF for a raw 16-bit sub in the next two bytes; then a 16-bit length and that
// many bytes (as many as are left).
class MessageRun {
public:
    MessageRun(const uint8_t* data, size_t size, size_t at = 0) : m_data(data), m_size(size), m_at(at) {}

    // Reads the next message's head, sub and length, leaving `at` on its bytes; false at the input's end.
    template <size_t N> bool next(const uint16_t (&subs)[N]) {
        if (m_at + 4 > m_size) return false;
        m_head = m_data[m_at];
        const uint8_t subIndex = m_data[m_at + 1];
        m_at += 2;
        if (subIndex == 0xFF) {
            if (m_at + 2 > m_size) return false;
            m_sub = static_cast<uint16_t>(m_data[m_at] | m_data[m_at + 1] << 8);
            m_at += 2;
        } else {
            m_sub = subs[subIndex % N];
        }
        if (m_at + 2 > m_size) return false;
        m_length = size_t(m_data[m_at] | m_data[m_at + 1] << 8);
        m_at += 2;
        m_length = std::min(m_length, m_size - m_at);
        return true;
    }

    uint8_t head() const { return m_head; }
    uint16_t sub() const { return m_sub; }
    size_t length() const { return m_length; }
    const uint8_t* bytes() const { return m_data + m_at; }
    // Moves past the message's bytes.
    void consume() { m_at += m_length; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at;
    uint8_t m_head = 0;
    uint16_t m_sub = 0;
    size_t m_length = 0;
};

// A message's bytes in a heap block of exactly their size, so that a read past the end is caught; no
// block (a null pointer) for an empty message.
class ExactCopy {
public:
    ExactCopy(const uint8_t* bytes, size_t length)
        : m_block(length ? new uint8_t[length] : nullptr), m_length(length) {
        if (length) std::copy(bytes, bytes + length, m_block.get());
    }
    uint8_t* data() const { return m_block.get(); }
    uint16_t size() const { return static_cast<uint16_t>(m_length); }

private:
    std::unique_ptr<uint8_t[]> m_block;
    size_t m_length;
};

} // namespace qmfuzz
