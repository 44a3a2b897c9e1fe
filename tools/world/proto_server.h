#pragma once
// The server's end of the client protocol, for the scripted servers of the tests. Written from the
// packet layout on its own (it shares only the scramble parameters with the client), so that a wrong
// offset or key step on either side shows up as a failed check instead of cancelling out.
//
// The server never speaks first: it learns the connection's key from the client's first packet.
#include <cstdint>
#include <string>
#include <vector>

#include "core/net/protocol_config.h"

namespace qmtest {

struct ProtoMessage {
    uint16_t main = 0;
    uint16_t sub = 0;
    std::vector<uint8_t> data;
};

class ServerCodec {
public:
    explicit ServerCodec(const netproto::ScrambleParams& params = netproto::params());

    enum class Result { NeedMore, Message, Error };

    // Takes the first whole packet off the front of `pending` (bytes from the client, oldest first).
    // Error: a header no packet can have, a first packet without room for its key, or a failed check;
    // `error` then says which.
    Result decode(std::vector<uint8_t>& pending, ProtoMessage& out);

    // One scrambled packet to the client. Only valid once the first packet has been decoded.
    std::vector<uint8_t> encode(uint16_t main, uint16_t sub, const void* data, size_t size);

    bool keyed() const { return m_keyed; }
    uint32_t firstKey() const { return m_firstKey; }
    const std::string& error() const { return m_error; }

private:
    uint32_t advance(uint32_t cipherWord) const;

    netproto::ScrambleParams m_params;
    uint8_t m_fromClient[256]; // scrambled byte from the client -> plain + shift
    uint8_t m_toClient[256];   // plain + shift -> scrambled byte for the client
    bool m_keyed = false;
    uint32_t m_firstKey = 0;
    uint32_t m_inKey = 0;
    uint32_t m_outKey = 0;
    unsigned m_inShift = 0;
    unsigned m_outShift = 0;
    std::string m_error;
};

} // namespace qmtest
