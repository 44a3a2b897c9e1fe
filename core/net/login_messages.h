#pragma once
// The messages the login server and the friend service both send (logon main 1, lists main 2), read
// once for the two sessions. Every reader goes through wire::Reader: a message shorter than what it
// reads, or of the wrong record multiple, changes nothing.
#include <cstdint>
#include <string>

namespace login_messages {

// Record sizes on the wire.
constexpr unsigned short kLogonSuccessSize = 188;
constexpr unsigned short kGameKindSize = 82;
constexpr unsigned short kGameServerSize = 114;

// Logon success (main 1 sub 100): fills the own user record, copies the remembered account into it,
// empties the game-kind list, saves the remembered logon and copies the password digest into the
// record. False (nothing changed) for a record shorter than 188 bytes.
bool OnLogonSuccess(const void* data, unsigned short size);

// The failure text of a logon failure (main 1 sub 101), UTF-8: the GBK text from offset 4 to the first
// zero or the end of the message. False when the message is 3 bytes or shorter.
bool ReadLogonFailureText(const void* data, unsigned short size, std::string& text);

// Return-to-server (main 1 sub 104): a non-zero uint32 at offset 0 becomes the return-to-server id.
void OnReturnServer(const void* data, unsigned short size);

// Main 2 of either server: 101 game kinds appended, 104 game servers stored by id (replacing), 106 the
// server answer ("roomFull" for 0, else entering the room). Other subs are ignored.
void OnServerList(unsigned short sub, const void* data, unsigned short size);

// A GBK text of at most `field` bytes at the reader's position of a message (bounded by the message's
// end too), converted to UTF-8. Used for the free-length texts that end the session messages.
std::string TailText(const void* data, unsigned short size, unsigned short offset, size_t field = SIZE_MAX);

// Posts a notification whose data is not owned.
void Post(int kind, int sub, void* data = nullptr, int argument = 0);

} // namespace login_messages
