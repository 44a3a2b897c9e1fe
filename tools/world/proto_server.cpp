/*
 * Unscrambles the client's packets and scrambles the server's replies. Each direction has its own
 * running key and byte shift that carry over from packet to packet, so packets must be handled
 * once each and in stream order. The first decode() takes the key from the client's packet and
 * starts both directions with it, which is why encode() has to wait for it. In both directions the
 * next key comes from the cipher word just handled, through advance().
 */
#include "tools/world/proto_server.h"

#include <algorithm>

namespace qmtest {

// Inverting needs both tables to be permutations of 0 to 255, or some entries would stay unset. If
// sendTable[0x41] is 0x9C, then m_fromClient[0x9C] becomes 0x41.
ServerCodec::ServerCodec(const netproto::ScrambleParams& params) : m_params(params) {
    // The client substitutes with its send table before sending and undoes ours with its receive
    // table, so the server works with the two inverses.
    for (int i = 0; i < 256; ++i) {
        m_fromClient[m_params.sendTable[i]] = uint8_t(i);
        m_toClient[m_params.recvTable[i]] = uint8_t(i);
    }
}

// Steps each 16-bit half on its own modulo 2^32 and keeps the upper 16 bits of the result, then
// joins the halves and applies the mask.
uint32_t ServerCodec::advance(uint32_t cipherWord) const {
    auto half = [this](uint64_t h) -> uint64_t {
        uint64_t x = (h * m_params.keyMultiplier + m_params.keyIncrement) & 0xFFFFFFFFull;
        return x >> 16;
    };
    uint64_t lo = half(cipherWord & 0xFFFF);
    uint64_t hi = half((cipherWord >> 16) & 0xFFFF);
    return uint32_t((hi << 16) | lo) ^ m_params.keyMask;
}

// NeedMore and header errors leave `pending` untouched. A failed check comes later, when the
// packet is already removed and the incoming key and shift have moved on.
ServerCodec::Result ServerCodec::decode(std::vector<uint8_t>& pending, ProtoMessage& out) {
    if (pending.size() < 4) return Result::NeedMore;
    if (pending[0] != 5) {
        m_error = "kind byte is not 5";
        return Result::Error;
    }
    // The size counts the 4-byte header and is little-endian: bytes 0x10 0x01 mean 16 + 256 = 272.
    size_t size = size_t(pending[2]) + size_t(pending[3]) * 256;
    // Header and main/sub take 8 bytes, and the first packet carries 4 more for the key. This
    // minimum also guarantees the four body bytes read at the end.
    size_t least = m_keyed ? 8 : 12;
    if (size < least || size > 16384) {
        m_error = "impossible size " + std::to_string(size);
        return Result::Error;
    }
    if (pending.size() < size) return Result::NeedMore;

    std::vector<uint8_t> body; // the scrambled bytes from offset 4, key taken out
    if (!m_keyed) {
        uint32_t key = uint32_t(pending[8]) | uint32_t(pending[9]) << 8 | uint32_t(pending[10]) << 16 |
                       uint32_t(pending[11]) << 24;
        m_firstKey = m_inKey = m_outKey = key;
        m_keyed = true;
        body.assign(pending.begin() + 4, pending.begin() + 8);
        body.insert(body.end(), pending.begin() + 12, pending.begin() + long(size));
    } else {
        body.assign(pending.begin() + 4, pending.begin() + long(size));
    }
    uint8_t check = pending[1];
    pending.erase(pending.begin(), pending.begin() + long(size));

    // Undo the XOR words; the sender's zero padding of a short last word went out as the key's bytes.
    size_t n = body.size();
    // With a 6-byte body the second word borrows its last two bytes from m_inKey, as a zero XORed
    // with the key is the key itself. Without them advance() would get a different word and the
    // next packet would not decode.
    for (size_t at = 0; at < n; at += 4) {
        uint8_t w[4];
        for (size_t k = 0; k < 4; ++k)
            w[k] = at + k < n ? body[at + k] : uint8_t(m_inKey >> (8 * k));
        uint32_t cipher = uint32_t(w[0]) | uint32_t(w[1]) << 8 | uint32_t(w[2]) << 16 | uint32_t(w[3]) << 24;
        uint32_t plain = cipher ^ m_inKey;
        m_inKey = advance(cipher);
        for (size_t k = 0; k < 4 && at + k < n; ++k)
            body[at + k] = uint8_t(plain >> (8 * k));
    }
    unsigned sum = check;
    for (uint8_t& b : body) {
        b = uint8_t(m_fromClient[b] - m_inShift);
        m_inShift = (m_inShift + 3) & 0xFF;
        sum += b;
    }
    // Check byte and plain bytes must add up to a multiple of 256; the key bytes of a first packet
    // are not counted.
    if ((sum & 0xFF) != 0) {
        m_error = "bad check byte";
        return Result::Error;
    }
    out.main = uint16_t(body[0] | body[1] << 8);
    out.sub = uint16_t(body[2] | body[3] << 8);
    out.data.assign(body.begin() + 4, body.end());
    return Result::Message;
}

std::vector<uint8_t> ServerCodec::encode(uint16_t main, uint16_t sub, const void* data, size_t size) {
    std::vector<uint8_t> plain;
    plain.push_back(uint8_t(main));
    plain.push_back(uint8_t(main >> 8));
    plain.push_back(uint8_t(sub));
    plain.push_back(uint8_t(sub >> 8));
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (size) plain.insert(plain.end(), bytes, bytes + size);

    unsigned sum = 0;
    std::vector<uint8_t> body(plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        sum += plain[i];
        body[i] = m_toClient[(plain[i] + m_outShift) & 0xFF];
        m_outShift = (m_outShift + 3) & 0xFF;
    }
    size_t n = body.size();
    // Padding gives advance() full words, 6 bytes becoming 8 for instance. The padding is cut off
    // again below and never sent.
    body.resize((n + 3) / 4 * 4, 0);
    for (size_t at = 0; at < body.size(); at += 4) {
        uint32_t w = uint32_t(body[at]) | uint32_t(body[at + 1]) << 8 | uint32_t(body[at + 2]) << 16 |
                     uint32_t(body[at + 3]) << 24;
        uint32_t cipher = w ^ m_outKey;
        m_outKey = advance(cipher);
        for (size_t k = 0; k < 4; ++k)
            body[at + k] = uint8_t(cipher >> (8 * k));
    }
    body.resize(n);

    size_t total = n + 4;
    std::vector<uint8_t> packet(total);
    packet[0] = 5;
    // For a sum of 0x1F4 this gives 0x0C. A low byte of 0 gives 0x100, which the cast turns into
    // 0.
    packet[1] = uint8_t(0x100 - (sum & 0xFF));
    packet[2] = uint8_t(total);
    packet[3] = uint8_t(total >> 8);
    std::copy(body.begin(), body.end(), packet.begin() + 4);
    return packet;
}

} // namespace qmtest
