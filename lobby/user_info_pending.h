#pragma once
// What an account request carried, kept from the moment it is sent: one value per request kind, replaced
// by the next request of that kind and kept after its reply. A reply stores what the latest request of
// its kind sent, so a reply that came while no page listened leaves nothing behind for the next one to
// take. The values are personal data: they are kept only here and never logged. Main thread only.
#include <optional>
#include <string>

namespace account_pending {

struct Change {
    std::string phone;    // requests 15 and 17
    std::string idNumber; // request 16
    std::string digest;   // request 17: the digest of the new password
};

// A request of that id was sent carrying these values; they replace those of the one before.
void Set(int requestId, Change change);
// The values the latest request of that id carried; nullopt when none was sent.
std::optional<Change> Get(int requestId);
// Forgets every request's values and the pending nickname.
void Clear();

// The nickname sent last (request 8), then the one the server confirmed.
std::string& Nickname();

} // namespace account_pending
