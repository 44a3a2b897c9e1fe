#pragma once
// What an account request carried, kept from the moment it is sent until its reply (or its failed
// transfer) comes back. Each request keeps its own values, oldest first per request id, so a late reply
// can only store what its own request sent, never a value typed later for another request. The values
// are personal data: they are kept only here and never logged. Main thread only.
#include <optional>
#include <string>

namespace account_pending {

struct Change {
    std::string phone;    // requests 15 and 17
    std::string idNumber; // request 16
    std::string digest;   // request 17: the digest of the new password
};

// A request of that id was sent carrying these values.
void Push(int requestId, Change change);
// The values of the oldest unanswered request of that id, removed; nullopt when none is known.
std::optional<Change> Take(int requestId);
// Forgets every request's values and the pending nickname.
void Clear();
// How many requests of that id wait for their reply.
size_t Waiting(int requestId);

// The nickname sent last (request 8), then the one the server confirmed.
std::string& Nickname();

} // namespace account_pending
