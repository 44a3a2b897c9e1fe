// Bytes from a server, as the receive loop sees them: cut into reads of varying length, collected in
// the receive buffer, split into packets and unscrambled. Every buffer is heap-allocated to its exact
// size, so a read or write outside it is caught. A thrown CTCPSocketError is a dropped link: the
// buffer and the connection start again, as after a reconnect.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/net/tcp_socket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte sets the length of each simulated read (1 to 256 bytes).
    const size_t readLength = size_t(data[0]) + 1;
    data += 1;
    size -= 1;

    auto socket = std::make_unique<CTCPSocket>();
    static std::vector<unsigned char> buffer(netproto::kReceiveBufferSize);
    unsigned buffered = 0;
    static std::vector<unsigned char> packet(netproto::kMaxPacketSize);

    for (size_t at = 0; at < size;) {
        size_t room = buffer.size() - buffered;
        size_t n = std::min<size_t>({readLength, size - at, room});
        std::memcpy(buffer.data() + buffered, data + at, n);
        buffered += unsigned(n);
        at += n;
        try {
            while (unsigned length = TakePacket(buffer.data(), buffered, packet.data())) {
                std::vector<unsigned char> exact(packet.begin(), packet.begin() + length);
                socket->CrevasseBuffer(exact.data(), static_cast<unsigned short>(length));
            }
        } catch (const CTCPSocketError&) {
            buffered = 0;
            socket = std::make_unique<CTCPSocket>();
        }
    }

    // The whole input as one packet, whatever its header claims.
    if (size >= 1 && size <= 0xFFFF) {
        std::vector<unsigned char> exact(data, data + size);
        try {
            CTCPSocket fresh;
            fresh.CrevasseBuffer(exact.data(), static_cast<unsigned short>(size));
        } catch (const CTCPSocketError&) {
        }
    }
    return 0;
}
