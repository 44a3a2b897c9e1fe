#pragma once
// The one background connector of the friend service's socket. Logons, relogins, account switches
// and lost links all ask it to connect; however often they ask, at most one attempt is under way and
// at most one connection comes of it, so no friend message is ever delivered twice.
//
// Its worker thread only connects (TCPSocketManager::Connect). The connection is handed to the main
// thread through gx::post, where the session request (net_plaza::GetSessionid) goes out; so the worker
// never reads the global state that the main thread writes.
//
//     FriendReconnect::getInstance()->Start(host, port, 0, 1000);   // now, then every second
//     FriendReconnect::getInstance()->Cancel();                     // a logout: stop trying
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "core/util/singleton.h"

class FriendReconnect : public Singleton<FriendReconnect> {
public:
    static constexpr int kSocketId = 3;

    // Main thread. Connects socket 3 to host:port after firstDelayMs, retrying every retryMs until it
    // connects or Cancel. While an attempt is already under way only its target and pacing change.
    // Nothing is started while socket 3 is connected.
    void Start(const std::string& host, int port, int firstDelayMs, int retryMs);
    // Main thread. Stops the attempts; a connection one of them made but had not handed over yet is
    // closed.
    void Cancel();
    // Main thread. Whether an attempt is waiting, connecting or being handed over.
    bool IsBusy();

private:
    friend class Singleton<FriendReconnect>;
    FriendReconnect() = default;

    enum class State { Idle, Waiting, Connecting, Handing };

    void Run();
    void HandOver(uint64_t epoch);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    State m_state = State::Idle;
    // Moves on with every Cancel, so an attempt of an earlier epoch knows it is no longer wanted.
    uint64_t m_epoch = 0;
    std::string m_host;
    int m_port = 0;
    int m_firstDelayMs = 0;
    int m_retryMs = 1000;
    bool m_firstAttempt = true;
    bool m_threadStarted = false;
    bool m_madeLink = false; // the link being handed over was opened by the worker
};
