#pragma once
// The scramble parameters of the protocol spoken with the login server, the game servers and the friend
// service. They are a shared key, so they live in the shipped settings file "config/protocol.json"
// (loaded once, on first use); the values built in here are the shipped ones and stand when the file is
// missing or refused. Client and servers must hold the same values.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace netproto {

constexpr uint8_t kPacketKind = 5;
constexpr unsigned kHeaderSize = 8;
constexpr unsigned kFirstKeySize = 4;
constexpr unsigned kMaxPacketSize = 16384;
constexpr unsigned kMaxDataSize = kMaxPacketSize - kHeaderSize;      // 16376
constexpr unsigned kMaxFirstDataSize = kMaxDataSize - kFirstKeySize; // 16372: room for the first key
constexpr unsigned kReceiveBufferSize = 163840;

struct ScrambleParams {
    std::array<uint8_t, 256> sendTable{}; // (plain + send shift) -> scrambled, client to server
    std::array<uint8_t, 256> recvTable{}; // scrambled from the server -> plain + receive shift
    uint32_t keyMultiplier = 0;
    uint32_t keyIncrement = 0;
    uint32_t keyMask = 0;
    uint16_t firstKeyHigh = 0;
    uint32_t initialKey = 0;

    bool operator==(const ScrambleParams&) const = default;
};

// The values built into the client (equal to the shipped file).
const ScrambleParams& shippedParams();

// Parses the settings file's JSON. Refuses (nullopt, with a reason) a table that is not 256 distinct
// bytes in hex or a number that is missing or out of range.
std::optional<ScrambleParams> parseParams(const std::string& json, std::string& error);

// The parameters in use: "config/protocol.json" read once through the engine's files on first call;
// a missing or refused file is logged and the shipped values stand.
const ScrambleParams& params();

} // namespace netproto
