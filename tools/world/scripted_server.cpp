/*
 * Runs a small TCP server whose single IO thread loops over poll(): it accepts connections,
 * decodes what arrives and hands each message either to a rule or to the session's queue, where
 * the test's thread picks it up. Test threads talk back through the session's send calls and
 * through a wake pipe that makes the loop look at changed flags. Two lock orders hold throughout:
 * the server's mutex before a session's, and a session's write mutex before its state mutex.
 * Sessions are appended and never removed while the server lives, so a reference to one stays
 * valid until the server is destroyed.
 */
#include "tools/world/scripted_server.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace qmtest {

namespace {

// Small buffers on the server's side, so that a stalled server fills the client's send path quickly.
constexpr int kReceiveBufferBytes = 4096;

} // namespace

// The condition is tested before the clock, so a limit of zero still tests it once, and a change
// during the last sleep is still seen.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
}

ServerSession::ServerSession(ScriptedServer& server, int fd) : m_server(server), m_fd(fd) {}

void ServerSession::send(uint16_t main, uint16_t sub, const std::vector<uint8_t>& data) {
    send(main, sub, data.data(), data.size());
}

// The write mutex is held from encoding to the last byte written, so packets leave in the order in
// which they advanced the codec, even when a test and a rule send at once.
void ServerSession::send(uint16_t main, uint16_t sub, const void* data, size_t size) {
    std::lock_guard<std::mutex> writeLock(m_writeMutex);
    std::vector<uint8_t> bytes;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto* p = static_cast<const uint8_t*>(data);
        // Even with a key the message joins the held list first, so it leaves behind any message
        // that was held earlier and not flushed yet.
        m_held.push_back({main, {sub, std::vector<uint8_t>(p, p + size)}});
        if (!m_codec.keyed()) return;
        for (auto& [m, rest] : m_held) {
            auto packet = m_codec.encode(m, rest.first, rest.second.data(), rest.second.size());
            bytes.insert(bytes.end(), packet.begin(), packet.end());
        }
        m_held.clear();
    }
    writeAll(bytes);
}

// Unlike send(), this cannot hold a message until the key is there, because the caller wants the
// bytes now; hence the exception.
std::vector<uint8_t> ServerSession::encode(uint16_t main, uint16_t sub, const std::vector<uint8_t>& data) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_codec.keyed())
        throw std::logic_error("the server cannot scramble before the client's first packet");
    return m_codec.encode(main, sub, data.data(), data.size());
}

// The bytes bypass the codec and the held list, so they go out at once, even before the connection
// has a key.
void ServerSession::sendRaw(const std::vector<uint8_t>& bytes) {
    std::lock_guard<std::mutex> writeLock(m_writeMutex);
    writeAll(bytes);
}

// The caller holds m_writeMutex but not m_mutex, which is taken here on failure and is not
// recursive. The socket is a blocking one, so this waits while the client does not read, and a
// partial write continues from `sent`.
void ServerSession::writeAll(const std::vector<uint8_t>& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
        // SIGPIPE, which would end the test process.
        ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The rest of the bytes is dropped and the connection counts as gone, which releases
            // waitPeerClosed().
            std::lock_guard<std::mutex> lock(m_mutex);
            m_peerClosed = true;
            m_changed.notify_all();
            return;
        }
        sent += size_t(n);
    }
}

// Only a message ends the wait early: if the client closes, the caller still waits out the limit.
std::optional<ProtoMessage> ServerSession::next(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_changed.wait_for(lock, limit, [this] { return !m_received.empty(); })) return std::nullopt;
    ProtoMessage m = std::move(m_received.front());
    m_received.pop_front();
    return m;
}

// A message that does not match has already been taken off the queue and is lost to later calls;
// `out` is written only on a match.
bool ServerSession::expect(uint16_t main, uint16_t sub, ProtoMessage* out, std::chrono::milliseconds limit) {
    auto m = next(limit);
    if (!m || m->main != main || m->sub != sub) return false;
    if (out) *out = std::move(*m);
    return true;
}

size_t ServerSession::pendingCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received.size();
}

// A stalled session is left out of the poll set, so the client's bytes stay in the kernel's
// buffers and its closing is not read until reading resumes.
void ServerSession::stall(bool on) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stalled = on;
    }
    m_server.wake();
}

void ServerSession::close() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed) return;
        m_closed = true;
        // The descriptor itself is closed by the server's destructor, so the IO thread never polls a
        // number that the system may have handed out again.
        ::shutdown(m_fd, SHUT_RDWR);
    }
    m_server.wake();
}

bool ServerSession::waitPeerClosed(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [this] { return m_peerClosed; });
}

bool ServerSession::protocolError() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}

std::string ServerSession::protocolErrorText() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_codec.error();
}

bool ServerSession::keyed() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_codec.keyed();
}

uint32_t ServerSession::firstKey() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_codec.firstKey();
}

ScriptedServer::ScriptedServer(uint16_t port) {
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0) throw std::runtime_error("scripted server: no socket");
    int one = 1;
    // Lets a fixed port be bound again while connections of an earlier server on it are still in
    // TIME_WAIT.
    setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    int small = kReceiveBufferBytes;
    // Set before listen(), since accepted sockets take their receive buffer size from the
    // listening socket.
    setsockopt(m_listenFd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listenFd, 16) != 0)
        throw std::runtime_error("scripted server: cannot listen on 127.0.0.1");
    socklen_t len = sizeof addr;
    // With port 0 the system picks the number at bind(), so the real one is read back here.
    getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    // Non-blocking at both ends: run() reads until the pipe is empty, and wake() must not wait
    // when it is full.
    if (::pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("scripted server: no pipe");
    // Started last, because run() uses the listening socket and the pipe straight away.
    m_thread = std::thread([this] { run(); });
}

ScriptedServer::~ScriptedServer() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    wake();
    // The thread has to be finished before the descriptors below are closed, as it may be polling
    // or reading them.
    m_thread.join();
    for (auto& s : m_sessions)
        ::close(s->m_fd);
    ::close(m_listenFd);
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
}

// A second rule for the same pair replaces the first. Messages already queued for next() stay
// there; the rule applies to data read afterwards.
void ScriptedServer::on(uint16_t main, uint16_t sub, Rule rule) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rules[{main, sub}] = std::move(rule);
}

// Counts every connection accepted so far, closed ones included.
bool ScriptedServer::waitForSessions(size_t count, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_sessions.size() >= count; });
}

size_t ScriptedServer::sessionCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.size();
}

ServerSession& ScriptedServer::session(size_t index) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sessions.empty()) throw std::logic_error("scripted server: no connection yet");
    // SIZE_MAX stands for the latest session; any other index past the end makes at() throw
    // std::out_of_range.
    if (index == SIZE_MAX) index = m_sessions.size() - 1;
    return *m_sessions.at(index);
}

void ScriptedServer::wake() {
    char b = 1;
    // A failed write on a full pipe can be ignored: the bytes already in it make poll() return
    // anyway.
    [[maybe_unused]] ssize_t n = ::write(m_wakePipe[1], &b, 1);
}

void ScriptedServer::run() {
    for (;;) {
        // Slots 0 and 1 are fixed and sessions follow in the order of `polled`, so polled[i]
        // belongs to fds[i + 2].
        std::vector<pollfd> fds = {{m_listenFd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        std::vector<ServerSession*> polled;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop) return;
            for (auto& s : m_sessions) {
                std::lock_guard<std::mutex> sl(s->m_mutex);
                // A connection at its end would be reported ready on every round, so finished and
                // failed sessions are left out, or the loop would spin.
                if (!s->m_stalled && !s->m_closed && !s->m_peerClosed && !s->m_error) {
                    fds.push_back({s->m_fd, POLLIN, 0});
                    polled.push_back(s.get());
                }
            }
        }
        int ready = ::poll(fds.data(), fds.size(), 100);
        if (ready <= 0) continue;
        if (fds[1].revents & POLLIN) {
            char drain[64];
            // Without emptying the pipe, poll() would return at once on every later round.
            while (::read(m_wakePipe[0], drain, sizeof drain) > 0) {
            }
        }
        if (fds[0].revents & POLLIN) {
            int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                // Small writes go out as they are, so a test can split a packet byte by byte.
                int one = 1;
                setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                std::lock_guard<std::mutex> lock(m_mutex);
                m_sessions.emplace_back(new ServerSession(*this, fd));
                m_changed.notify_all();
            }
        }
        // A session accepted in this round is not in `polled` yet; the next round serves it. Any
        // event counts, errors and hang-ups too, so that recv() can report them.
        for (size_t i = 0; i < polled.size(); ++i)
            if (fds[i + 2].revents) serve(*polled[i]);
    }
}

// One read goes through three stages: decode under the session's lock, flush held sends if the key
// has just arrived, then run the rules. Messages held earlier therefore leave before a rule's
// answer.
void ScriptedServer::serve(ServerSession& s) {
    uint8_t chunk[65536];
    ssize_t n = ::recv(s.m_fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    std::vector<ProtoMessage> forRules;
    bool becameKeyed = false;
    // Rules are looked up before the session is locked: run() takes the server's lock first.
    std::vector<std::pair<uint16_t, uint16_t>> ruledKeys;
    {
        std::lock_guard<std::mutex> rl(m_mutex);
        for (auto& [key, rule] : m_rules)
            ruledKeys.push_back(key);
    }
    {
        std::lock_guard<std::mutex> lock(s.m_mutex);
        if (n <= 0) {
            s.m_peerClosed = true;
            s.m_changed.notify_all();
            return;
        }
        // A read may end inside a packet or contain several, so bytes collect here and decoding
        // repeats until the codec needs more.
        s.m_pending.insert(s.m_pending.end(), chunk, chunk + n);
        for (;;) {
            bool wasKeyed = s.m_codec.keyed();
            ProtoMessage m;
            auto result = s.m_codec.decode(s.m_pending, m);
            if (result == ServerCodec::Result::NeedMore) break;
            if (result == ServerCodec::Result::Error) {
                // Messages decoded before the error are still delivered; run() stops reading this
                // session from now on.
                s.m_error = true;
                break;
            }
            becameKeyed = becameKeyed || (!wasKeyed && s.m_codec.keyed());
            bool ruled = false;
            for (auto& key : ruledKeys)
                ruled = ruled || (key.first == m.main && key.second == m.sub);
            if (ruled)
                forRules.push_back(std::move(m));
            else
                s.m_received.push_back(std::move(m));
        }
        s.m_changed.notify_all();
    }
    if (becameKeyed) {
        // Flush what the test asked to send before the key was known.
        std::lock_guard<std::mutex> writeLock(s.m_writeMutex);
        std::vector<uint8_t> bytes;
        {
            std::lock_guard<std::mutex> lock(s.m_mutex);
            for (auto& [m, rest] : s.m_held) {
                auto packet = s.m_codec.encode(m, rest.first, rest.second.data(), rest.second.size());
                bytes.insert(bytes.end(), packet.begin(), packet.end());
            }
            s.m_held.clear();
        }
        // A send() on another thread may have emptied the held list first, which leaves nothing to
        // write.
        if (!bytes.empty()) s.writeAll(bytes);
    }
    for (auto& m : forRules) {
        // The rule is copied and then called with no lock held, so it can call send(), close() or
        // on() without a deadlock, and on() may replace the stored one meanwhile.
        Rule rule;
        {
            std::lock_guard<std::mutex> rl(m_mutex);
            rule = m_rules[{m.main, m.sub}];
        }
        rule(s, m);
    }
}

} // namespace qmtest
