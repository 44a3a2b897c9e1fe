#include "lobby/user_info_pending.h"

#include <map>

namespace account_pending {
namespace {

std::map<int, Change>& values() {
    static std::map<int, Change> v;
    return v;
}

} // namespace

void Set(int requestId, Change change) { values()[requestId] = std::move(change); }

std::optional<Change> Get(int requestId) {
    auto it = values().find(requestId);
    if (it == values().end()) return std::nullopt;
    return it->second;
}

void Clear() {
    values().clear();
    Nickname().clear();
}

std::string& Nickname() {
    static std::string nick;
    return nick;
}

} // namespace account_pending
