#include "lobby/user_info_pending.h"

#include <deque>
#include <map>

namespace account_pending {
namespace {

// A player can only resend so often; the cap keeps requests that never got any answer from piling up.
constexpr size_t kMaxWaiting = 16;

std::map<int, std::deque<Change>>& queues() {
    static std::map<int, std::deque<Change>> q;
    return q;
}

} // namespace

void Push(int requestId, Change change) {
    std::deque<Change>& q = queues()[requestId];
    if (q.size() >= kMaxWaiting) q.pop_front();
    q.push_back(std::move(change));
}

std::optional<Change> Take(int requestId) {
    auto it = queues().find(requestId);
    if (it == queues().end() || it->second.empty()) return std::nullopt;
    Change c = std::move(it->second.front());
    it->second.pop_front();
    return c;
}

void Clear() {
    queues().clear();
    Nickname().clear();
}

size_t Waiting(int requestId) {
    auto it = queues().find(requestId);
    return it == queues().end() ? 0 : it->second.size();
}

std::string& Nickname() {
    static std::string nick;
    return nick;
}

} // namespace account_pending
