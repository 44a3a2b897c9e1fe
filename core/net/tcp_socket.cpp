/*
 * Opens a non-blocking TCP link, frames and scrambles outgoing messages, and cuts and unscrambles
 * incoming ones. SendData builds a packet in a local buffer, EncryptBuffer scrambles it, and
 * SendDataBuffer writes it whole or marks the link broken. On receipt, TakePacket must cut out a
 * packet before CrevasseBuffer can unscramble it. Each direction keeps its own shift and key,
 * which Connect resets and every packet advances; the first send replaces both keys.
 */
#include "core/net/tcp_socket.h"

#include "core/net/net_clock.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

std::deque<DataStruct*>& CTCPSocket::g_RecvDataQueue = *new std::deque<DataStruct*>();
std::mutex& CTCPSocket::g_mutexRecvData = *new std::mutex();

namespace {

constexpr int kConnectTimeoutMs = 10000;
// How long a send may wait for room in a full send buffer before the link is given up.
constexpr int kSendStallLimitMs = 3000;
// The longest single sleep of that wait, after which the clock is read again.
constexpr int kSendWaitSliceMs = 100;

// Starts at 1 because the manager uses 0 for "no connection". Atomic, since sockets may be
// connected from several threads at once.
std::atomic<uint64_t> g_nextConnection{1};

struct KeyStep {
    uint32_t multiplier, increment, mask;
    explicit KeyStep(const netproto::ScrambleParams& p)
        : multiplier(p.keyMultiplier), increment(p.keyIncrement), mask(p.keyMask) {}
};

// Steps one 16-bit half and keeps bits 16 to 31 of the result, with the arithmetic wrapping at 32
// bits. With multiplier 3 and increment 0x10000, half 0x8000 gives 0x28000 and so returns 2.
uint32_t keyStep16(const KeyStep& p, uint32_t half) {
    return ((half * p.multiplier + p.increment) >> 16) & 0xFFFFu;
}

// The next key depends on the scrambled word alone, so the receiver can derive it from what
// arrived. The two halves are stepped separately, rejoined, then masked.
uint32_t nextKey(const KeyStep& p, uint32_t cipherWord) {
    return (keyStep16(p, cipherWord & 0xFFFFu) | (keyStep16(p, cipherWord >> 16) << 16)) ^ p.mask;
}

// Assembled byte by byte, so the result depends neither on the host's byte order nor on the
// alignment of the address.
uint32_t loadWord(const unsigned char* b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void storeWord(unsigned char* b, uint32_t w) {
    b[0] = uint8_t(w);
    b[1] = uint8_t(w >> 8);
    b[2] = uint8_t(w >> 16);
    b[3] = uint8_t(w >> 24);
}

void storeU16(unsigned char* b, uint16_t v) {
    b[0] = uint8_t(v);
    b[1] = uint8_t(v >> 8);
}

// The excluded codes mean "not yet" or "interrupted" on a non-blocking socket: Connect goes on to
// wait, and the manager's receive pass returns without dropping the link.
bool isRealError(int err) {
    return err != 0 && err != EINPROGRESS && err != EAGAIN && err != EWOULDBLOCK && err != EINTR;
}

struct AddrInfoList {
    addrinfo* head = nullptr;
    ~AddrInfoList() {
        if (head) freeaddrinfo(head);
    }
};

} // namespace

// One IPv6 result is enough, even among IPv4 ones. A failed lookup also answers false, so Connect
// then tries IPv4.
bool isIPV6Net(std::string host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    AddrInfoList list;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &list.head) != 0) return false;
    for (addrinfo* a = list.head; a; a = a->ai_next)
        if (a->ai_family == AF_INET6) return true;
    return false;
}

// Gives the first address found as text, or an empty string on failure, which inet_pton in Connect
// then refuses.
std::string domainToIP(const char* host, bool ipv6) {
    if (!host) return "";
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    AddrInfoList list;
    if (ipv6) {
        hints.ai_family = AF_INET6;
        // Lets a host with no IPv6 address still resolve, as an IPv4 address in mapped form
        // (::ffff:a.b.c.d).
        hints.ai_flags = AI_V4MAPPED;
        if (getaddrinfo(host, nullptr, &hints, &list.head) != 0 || !list.head) return "";
        char text[129] = {};
        auto* in6 = reinterpret_cast<const sockaddr_in6*>(list.head->ai_addr);
        if (!inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text - 1)) return "";
        return text;
    }
    // getaddrinfo rather than the classic host lookup: reconnect threads resolve concurrently, and the
    // classic lookup hands back a shared static record.
    hints.ai_family = AF_INET;
    if (getaddrinfo(host, nullptr, &hints, &list.head) != 0 || !list.head) return "";
    auto* in4 = reinterpret_cast<const sockaddr_in*>(list.head->ai_addr);
    const auto* b = reinterpret_cast<const unsigned char*>(&in4->sin_addr.s_addr);
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    return text;
}

unsigned TakePacket(unsigned char* buffer, unsigned& buffered, unsigned char* packet) {
    if (buffered < netproto::kHeaderSize) return 0;
    if (buffer[0] != netproto::kPacketKind) throw CTCPSocketError("Packet version error");
    // The size field is not scrambled, so a packet can be cut before any key is applied. With 30
    // bytes buffered and size bytes 0x14 0x00, 20 bytes are taken and 10 stay.
    unsigned size = unsigned(buffer[2]) | unsigned(buffer[3]) << 8;
    if (size > netproto::kMaxPacketSize) throw CTCPSocketError("too long");
    // A size below the header could never be consumed and would stall the link for good.
    if (size < netproto::kHeaderSize) throw CTCPSocketError("too short");
    if (buffered < size) return 0;
    std::memcpy(packet, buffer, size);
    // memmove, because the two ranges overlap whenever the remainder is longer than the packet.
    std::memmove(buffer, buffer + size, buffered - size);
    buffered -= size;
    return size;
}

CTCPSocket::CTCPSocket() = default;

CTCPSocket::~CTCPSocket() { CloseSocket(); }

bool CTCPSocket::hasError() const { return isRealError(m_lastError); }

int CTCPSocket::Connect(int socketId, const char* host, unsigned short port) {
    if (m_fd != -1 || m_state != 0) return 1;
    const netproto::ScrambleParams& p = netproto::params();
    m_socketId = socketId;
    m_buffered = 0;
    m_sendShift = m_recvShift = 0;
    m_sendKey = m_recvKey = p.initialKey;
    // The manager's idle limit counts from this time; left at 0, the first receive pass without
    // data would drop the new link as timed out.
    m_lastRecvTime = netproto::netClock().unixSeconds();
    m_packetsSent = 0;
    m_broken = false;
    m_lastError = 0;
    m_connection = g_nextConnection.fetch_add(1);
    try {
        if (!host) throw CTCPSocketError("连接发生错误");
        bool ipv6 = isIPV6Net(host);
        m_fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
        if (m_fd < 0) {
            m_fd = -1;
            throw CTCPSocketError("SOCKET 创建失败");
        }
        std::string ip = domainToIP(host, ipv6);
        sockaddr_storage addr{};
        socklen_t addrLen = 0;
        if (ipv6) {
            auto* a6 = reinterpret_cast<sockaddr_in6*>(&addr);
            a6->sin6_family = AF_INET6;
            a6->sin6_port = htons(port);
            if (inet_pton(AF_INET6, ip.c_str(), &a6->sin6_addr) != 1) throw CTCPSocketError("连接发生错误");
            addrLen = sizeof(sockaddr_in6);
        } else {
            auto* a4 = reinterpret_cast<sockaddr_in*>(&addr);
            a4->sin_family = AF_INET;
            a4->sin_port = htons(port);
            if (inet_pton(AF_INET, ip.c_str(), &a4->sin_addr) != 1) throw CTCPSocketError("连接发生错误");
            addrLen = sizeof(sockaddr_in);
        }
        int flags = fcntl(m_fd, F_GETFL, 0);
        // Stays non-blocking after connecting, which bounds the wait below and lets SendDataBuffer
        // see a full send buffer as EAGAIN.
        fcntl(m_fd, F_SETFL, flags | O_NONBLOCK);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), addrLen) != 0) {
            m_lastError = errno;
            // EINPROGRESS is the usual answer here and not an error; the attempt goes on in the
            // background.
            if (hasError()) throw CTCPSocketError("连接发生错误");
            // poll rather than select: a descriptor above FD_SETSIZE must not overrun a fixed set.
            pollfd pfd{m_fd, POLLIN | POLLOUT, 0};
            int ready;
            do {
                ready = ::poll(&pfd, 1, kConnectTimeoutMs);
            } while (ready < 0 && errno == EINTR);
            if (ready <= 0) {
                m_lastError = ready == 0 ? ETIMEDOUT : errno;
                throw CTCPSocketError("连接发生错误");
            }
            int pending = 0;
            socklen_t len = sizeof pending;
            // poll also reports a refused connection as ready, so the pending socket error decides
            // whether the link really stands.
            if (getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &pending, &len) != 0 || pending != 0) {
                m_lastError = pending != 0 ? pending : errno;
                throw CTCPSocketError("连接发生错误");
            }
        }
    } catch (const CTCPSocketError&) {
        // Leaves m_lastError alone, so the manager can still log the cause. It is 0 when the
        // lookup gave no usable address.
        CloseSocket();
        return 2;
    }
    m_lastError = 0;
    m_state = 2;
    return 0;
}

void CTCPSocket::ShutdownLink() {
    if (m_fd != -1) ::shutdown(m_fd, SHUT_RDWR);
}

// Does nothing on a closed socket, so the destructor may follow a failed Connect. The connection
// number, last error and broken mark survive the close.
void CTCPSocket::CloseSocket() {
    if (m_fd == -1) return;
    ::shutdown(m_fd, SHUT_RDWR);
    ::close(m_fd);
    m_fd = -1;
    m_state = 0;
    m_buffered = 0;
    m_socketId = 0;
    m_sendShift = m_recvShift = 0;
    m_sendKey = m_recvKey = 0;
    m_lastRecvTime = 0;
    m_packetsSent = 0;
}

int CTCPSocket::SendData(unsigned short main, unsigned short sub) { return SendData(main, sub, nullptr, 0); }

int CTCPSocket::SendData(unsigned short main, unsigned short sub, void* data, unsigned short size) {
    // Every refusal up to EncryptBuffer leaves the scramble state untouched, so a rejected message
    // does no harm to the link, unlike a failed write.
    if (m_fd == -1 || m_state != 2 || m_broken) return 0;
    if (size > netproto::kMaxDataSize) return 0;
    // The first packet also carries the 4-byte key and must still fit in 16384 bytes.
    if (m_packetsSent == 0 && size > netproto::kMaxFirstDataSize) return 0;
    if (size > 0 && !data) return 0;
    // Room for the largest packet, the key inserted into the first one, and up to 3 bytes of
    // padding.
    unsigned char buffer[netproto::kMaxPacketSize + netproto::kFirstKeySize + 3];
    storeU16(buffer + 4, main);
    storeU16(buffer + 6, sub);
    if (size > 0) std::memcpy(buffer + 8, data, size);
    unsigned length = EncryptBuffer(buffer, unsigned(size) + netproto::kHeaderSize);
    return SendDataBuffer(buffer, length);
}

unsigned CTCPSocket::EncryptBuffer(unsigned char* packet, unsigned length) {
    const netproto::ScrambleParams& p = netproto::params();
    // Fills the last key word: length 13 has 9 scrambled bytes and needs 3 more, length 12 needs
    // none. The padding takes part in the key sequence but is neither counted in the check byte
    // nor sent.
    unsigned pad = (4 - (length - 4) % 4) % 4;
    std::memset(packet + length, 0, pad);

    // Locals, not members: writes through the byte pointer may alias the object and would force the
    // state to be reloaded on every byte.
    const uint8_t* table = p.sendTable.data();
    uint8_t shift = m_sendShift;
    uint8_t sum = 0;
    for (unsigned i = 4; i < length; ++i) {
        uint8_t plain = packet[i];
        sum = uint8_t(sum + plain);
        packet[i] = table[uint8_t(plain + shift)];
        shift = uint8_t(shift + 3);
    }
    m_sendShift = shift;
    packet[0] = netproto::kPacketKind;
    // Makes the check byte and the plain bytes add up to 0 modulo 256. Plain bytes 200 and 100 sum
    // to 44, so the check byte is 212.
    packet[1] = uint8_t(-sum);
    storeU16(packet + 2, uint16_t(length));

    const bool first = m_packetsSent == 0;
    uint32_t firstKey = 0;
    if (first) {
        uint64_t a = uint64_t(netproto::netClock().milliseconds());
        uint64_t b = uint64_t(netproto::netClock().milliseconds());
        // The low 16 bits of the product of two clock readings are stepped into the key's low
        // half; the high half comes from the parameters. Both directions start from this key, so
        // the receive key is set here too.
        uint32_t h = uint32_t(a * b) & 0xFFFFu;
        firstKey = (keyStep16(KeyStep(p), h) | uint32_t(p.firstKeyHigh) << 16) ^ p.keyMask;
        m_sendKey = m_recvKey = firstKey;
    }
    const KeyStep step(p);
    uint32_t key = m_sendKey;
    unsigned words = (length - 4 + pad) / 4;
    for (unsigned w = 0; w < words; ++w) {
        unsigned char* at = packet + 4 + 4 * w;
        uint32_t cipher = loadWord(at) ^ key;
        storeWord(at, cipher);
        // Taken from the scrambled word, as CrevasseBuffer does, so both ends run through the same
        // keys.
        key = nextKey(step, cipher);
    }
    if (first) {
        // Opens a 4-byte gap after main and sub once scrambling is done, so the key itself is
        // neither scrambled nor checked. A 20-byte packet moves 12 bytes up and becomes 24, hence
        // the size is written again.
        std::memmove(packet + 12, packet + 8, length - 8);
        storeWord(packet + 8, firstKey);
        length += netproto::kFirstKeySize;
        storeU16(packet + 2, uint16_t(length));
    }
    ++m_packetsSent;
    m_sendKey = key;
    return length;
}

int CTCPSocket::SendDataBuffer(const unsigned char* buffer, unsigned length) {
    // Measured on the transport's clock, in short slices, so that a test's hand-moved clock decides when
    // the wait is over.
    const int64_t deadline = netproto::netClock().milliseconds() + kSendStallLimitMs;
    unsigned sent = 0;
    while (sent < length) {
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a signal that
        // would end the process.
        ssize_t n = ::send(m_fd, buffer + sent, length - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += unsigned(n);
            continue;
        }
        int err = n < 0 ? errno : 0;
        if (err == EINTR) continue;
        if (err == EAGAIN || err == EWOULDBLOCK) {
            // A full send buffer: wait (bounded) for room rather than leave half a packet behind.
            int64_t left;
            int ready = 0;
            pollfd pfd{m_fd, POLLOUT, 0};
            // One deadline covers the whole packet and partial writes do not renew it. With 250 ms
            // left the waits are 100, 100 and 50 ms.
            while ((left = deadline - netproto::netClock().milliseconds()) > 0) {
                pfd.revents = 0;
                ready = ::poll(&pfd, 1, int(left < kSendWaitSliceMs ? left : kSendWaitSliceMs));
                if (ready != 0 && !(ready < 0 && errno == EINTR)) break;
            }
            // poll also returns a positive count for a hangup or an error, so writing resumes only
            // if none of those is flagged.
            if (ready > 0 && !(pfd.revents & (POLLERR | POLLHUP | POLLNVAL))) continue;
            if (ready < 0) err = errno;
        }
        // After a timeout this is still EAGAIN, which hasError does not count, so the owner has to
        // look at m_broken.
        m_lastError = err;
        // The scramble state already counts this packet: whatever is on the wire now, the peer can no
        // longer follow, so the link must be dropped.
        m_broken = true;
        return 0;
    }
    return 1;
}

// Undoes the sender's steps in reverse: first the key words, then the substitution and shift.
// Packets must come in arrival order, since key and shift carry over to the next one.
unsigned short CTCPSocket::CrevasseBuffer(unsigned char* packet, unsigned short size) {
    if (size < netproto::kHeaderSize || size > netproto::kMaxPacketSize)
        throw CTCPSocketError("数据包效验码错误");
    const netproto::ScrambleParams& p = netproto::params();
    const unsigned length = size;
    const KeyStep step(p);
    uint32_t key = m_recvKey;
    // Rounds up to cover a short last word: size 13 leaves 9 bytes, so 3 words, the last with 1
    // byte present.
    unsigned words = (length - 4 + 3) / 4;
    for (unsigned w = 0; w < words; ++w) {
        unsigned offset = 4 + 4 * w;
        unsigned present = length - offset < 4 ? length - offset : 4;
        unsigned char word[4];
        std::memcpy(word, packet + offset, present);
        // The sender scrambled zero padding behind a short last word without sending it; those bytes
        // are the key's own top bytes, so the key sequence stays in step.
        for (unsigned k = present; k < 4; ++k)
            word[k] = uint8_t(key >> (8 * k));
        uint32_t cipher = loadWord(word);
        storeWord(word, cipher ^ key);
        key = nextKey(step, cipher);
        std::memcpy(packet + offset, word, present);
    }
    m_recvKey = key;
    const uint8_t* table = p.recvTable.data();
    uint8_t shift = m_recvShift;
    // Starts from the received check byte, so adding every plain byte must bring the total to 0.
    uint8_t total = packet[1];
    for (unsigned i = 4; i < length; ++i) {
        uint8_t plain = uint8_t(table[packet[i]] - shift);
        shift = uint8_t(shift + 3);
        packet[i] = plain;
        total = uint8_t(total + plain);
    }
    m_recvShift = shift;
    // Key and shift have already moved on at this point, so the packet cannot be retried; the
    // manager drops the link on this error.
    if (total != 0) throw CTCPSocketError("数据包效验码错误");
    return size;
}
