#pragma once
// One client TCP connection to a platform server, with the framing and scrambling of its packets.
//
// Every packet: kind (5), check byte, size (whole packet, at most 16384), then main and sub command and
// the data, little-endian. Offsets 4 onwards are scrambled: a byte substitution with a running shift,
// then a running 32-bit XOR key over little-endian words. The client's first packet on a connection
// also carries that key in the clear at offsets 8 to 11 (main and sub stay at 4 to 7, the data follows
// from 12). The scramble state runs on for the life of the connection, so packets must be handled in
// order and a lost or doubled packet breaks the check.
//
// Only TCPSocketManager uses this class; it holds the socket's use lock around every read and write, so
// the class itself takes no lock. ShutdownLink is the one call made without it.
#include <cstdint>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/net/protocol_config.h"

// Raised by connection, receipt and splitting failures; the receive loop turns it into a dropped link.
class CTCPSocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One received message (or the news that a connection was dropped), queued by the receive thread and
// handed to the handlers by the dispatcher on the main thread.
struct SocketMessageBlock {
    uint16_t main = 0;
    uint16_t sub = 0;
    uint16_t size = 0;
    std::vector<unsigned char> data;
};

struct DataStruct {
    int socketId = 0;
    SocketMessageBlock* message = nullptr; // owned by the item
    bool closed = false;                   // the connection was dropped; the block is empty
    // The connection it came from, so that a later connection under the same socket id never receives
    // what an earlier one left in the queue.
    uint64_t connection = 0;
};

class CTCPSocket {
public:
    CTCPSocket();
    virtual ~CTCPSocket();
    CTCPSocket(const CTCPSocket&) = delete;
    CTCPSocket& operator=(const CTCPSocket&) = delete;

    // 0 connected, 1 refused (already open), 2 failed (and closed again).
    int Connect(int socketId, const char* host, unsigned short port);
    // 1 sent, 0 not sent: closed, data above 16376 bytes (16372 in the first packet, which also carries
    // the key), or a write that failed. After a failed write the scramble state has already moved on,
    // so the connection is unusable: IsBroken() then tells the owner to drop it.
    int SendData(unsigned short main, unsigned short sub);
    int SendData(unsigned short main, unsigned short sub, void* data, unsigned short size);
    void CloseSocket();
    // Shuts both directions but keeps the descriptor (and every other field) until CloseSocket, so that
    // another thread still reading or writing the socket fails at once rather than touch a descriptor
    // number the system may hand out again.
    void ShutdownLink();
    // Unscrambles and checks one whole packet from the server in place; touches only its size bytes.
    // Throws CTCPSocketError on a bad check or an impossible size.
    unsigned short CrevasseBuffer(unsigned char* packet, unsigned short size);
    bool hasError() const;

    int GetSocketID() const { return m_socketId; }
    uint8_t GetState() const { return m_state; }
    int GetDescriptor() const { return m_fd; }
    uint64_t GetConnection() const { return m_connection; }
    bool IsBroken() const { return m_broken; }

    // The receive queue shared by all connections, guarded by g_mutexRecvData (never destroyed: the
    // detached receive thread may still use them while the process exits).
    static std::deque<DataStruct*>& g_RecvDataQueue;
    static std::mutex& g_mutexRecvData;

    // The scrambling step of SendData, public for the benchmarks: scrambles the plain packet of length
    // L (main and sub at 4, data from 8) in place, advancing the send state, and returns the length to
    // write. The buffer needs room for L + 7 bytes.
    unsigned EncryptBuffer(unsigned char* packet, unsigned length);

private:
    friend class TCPSocketManager;
    int SendDataBuffer(const unsigned char* buffer, unsigned length);

    int m_socketId = 0;
    uint8_t m_state = 0;
    int m_fd = -1;
    unsigned m_buffered = 0;
    uint8_t m_sendShift = 0;
    uint8_t m_recvShift = 0;
    uint32_t m_sendKey = 0;
    uint32_t m_recvKey = 0;
    int64_t m_lastRecvTime = 0;
    uint32_t m_packetsSent = 0;
    uint64_t m_connection = 0;
    bool m_broken = false;
    int m_lastError = 0;
    // Held by the one thread reading or writing the socket (see TCPSocketManager).
    std::mutex m_useMutex;
    unsigned char m_recvBuffer[netproto::kReceiveBufferSize];
};

// Cuts the first whole packet off the front of a receive buffer: copies it to `packet` (room for 16384
// bytes), moves the rest to the front and returns its size; 0 when no whole packet is there yet.
// Throws CTCPSocketError when the header cannot start a packet (kind not 5, size below 8 or above 16384).
unsigned TakePacket(unsigned char* buffer, unsigned& buffered, unsigned char* packet);

bool isIPV6Net(std::string host);
std::string domainToIP(const char* host, bool ipv6);
