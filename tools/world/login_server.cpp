/*
 * Lays out fixed-size little-endian records, reads the client's requests back by offset, and
 * answers logons and guest registrations. The constructor installs one handler per request; each
 * logs the request and picks the user under m_mutex, leaves the lock scope, and then calls
 * answer(). That order matters because answer() takes the same non-recursive mutex again to copy
 * the lists. Messages are sent with the lock released, and the setters may change the account book
 * or lists between requests.
 */
#include "tools/world/login_server.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/util/text_convert.h"

namespace qmtest {

// Writes the low byte first: u16(4, 0x1234) puts 0x34 at 4 and 0x12 at 5. The range is checked
// before the loop, so a field that does not fit throws without being half written.
RecordBuilder& RecordBuilder::put(size_t at, uint64_t v, size_t width) {
    if (at + width > m_bytes.size()) throw std::out_of_range("record field beyond the record");
    for (size_t i = 0; i < width; ++i)
        m_bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    return *this;
}

// An empty conversion of a non-empty text counts as a failure and throws, so it can't pass as a
// blank field. The whole field must fit the record even when the text is shorter; bytes after the
// text are left as they were, zero in a fresh record.
RecordBuilder& RecordBuilder::text(size_t at, size_t field, const std::string& utf8) {
    const std::string gbk = u2a(utf8);
    if (!utf8.empty() && gbk.empty()) throw std::invalid_argument("text has no GBK form: " + utf8);
    if (at + field > m_bytes.size()) throw std::out_of_range("text field beyond the record");
    std::memcpy(m_bytes.data() + at, gbk.data(), std::min(field, gbk.size()));
    return *this;
}

RecordBuilder& RecordBuilder::raw(size_t at, const void* data, size_t n) {
    if (at + n > m_bytes.size()) throw std::out_of_range("bytes beyond the record");
    // An empty buffer may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (n) std::memcpy(m_bytes.data() + at, data, n);
    return *this;
}

// A field cut by the end of the record keeps the low bytes that are there: u32 at 100 of a
// 102-byte record yields bytes 100 and 101, with the upper half 0.
uint64_t RecordView::get(size_t at, size_t width) const {
    uint64_t v = 0;
    for (size_t i = 0; i < width && at + i < m_bytes.size(); ++i)
        v |= uint64_t(m_bytes[at + i]) << (8 * i);
    return v;
}

std::string RecordView::text(size_t at, size_t field) const {
    std::string out;
    for (size_t i = at; i < at + field && i < m_bytes.size() && m_bytes[i] != 0; ++i)
        out.push_back(static_cast<char>(m_bytes[i]));
    return out;
}

// Adds neither a count nor separators, so the total length alone tells how many records there are:
// three server records give 342 bytes.
Bytes join(const std::vector<Bytes>& records) {
    Bytes all;
    for (const Bytes& r : records)
        all.insert(all.end(), r.begin(), r.end());
    return all;
}

// Offsets not set here, such as 6 to 13 and 59 to 91, go out as zero. The last text ends at 186,
// which leaves byte 187 zero as well.
Bytes logonSuccessRecord(const LogonUser& u) {
    return RecordBuilder(188)
        .u16(0, u.faceId)
        .u32(2, u.userId)
        .u32(14, u.customFace)
        .u32(18, u.tickets)
        .i64(30, u.score)
        .i64(38, u.bank)
        .u32(54, u.further)
        .u8(58, u.gender)
        .text(92, 32, u.nick)
        .text(156, 12, u.phone)
        .text(168, 19, u.idCard);
}

Bytes gameKindRecord(const KindRow& k) {
    const uint8_t head[4] = {k.head, k.head, k.head, k.head};
    return RecordBuilder(82).raw(0, head, 4).u16(4, k.sortKey).text(18, 32, k.first).text(50, 32, k.second);
}

Bytes gameServerRecord(const ServerRow& s) {
    return RecordBuilder(114)
        .u16(0, s.kind)
        .u16(2, s.group)
        .u16(6, s.id)
        .u16(8, s.port)
        .u32(10, s.online)
        .u32(14, s.capacity)
        .text(18, 32, s.address)
        .text(50, 32, s.name)
        .text(82, 32, s.third);
}

// The braces fill LogonRequest in its declaration order, so swapping its three strings there would
// silently mix up password and account here. The last field ends at 70 + 32 = 102, the length the
// logon handler demands.
LogonRequest readLogonRequest(const Bytes& data) {
    RecordView v(data);
    return {v.u32(0), v.text(4, 33), v.text(37, 33), v.text(70, 32)};
}

// The third text ends at 74 + 33 = 107, where the flags begin. No length is checked; a short
// request just yields zeros and empty texts.
RegisterRequest readRegisterRequest(const Bytes& data) {
    RecordView v(data);
    RegisterRequest r;
    r.channel = v.u32(0);
    r.plazaVersion = v.u32(4);
    r.machine = v.text(8, 33);
    r.text = v.text(41, 33);
    r.machineAgain = v.text(74, 33);
    r.flags[0] = v.u8(107);
    r.flags[1] = v.u8(108);
    r.flags[2] = v.u8(109);
    return r;
}

LoginServer::LoginServer(uint16_t port) : m_server(port) {
    m_server.on(1, 2, [this](ServerSession& s, const ProtoMessage& m) {
        LogonRequest request = readLogonRequest(m.data);
        LogonUser user;
        bool known = false;
        std::string failure;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Logged before the check, so logons() also shows refused attempts.
            m_logons.push_back(request);
            auto it = m_accounts.find(request.account);
            // The end() test must come first, since it guards the use of the iterator. A request
            // of another length is refused even if its account and digest match.
            known = it != m_accounts.end() && it->second.first == request.password && m.data.size() == 102;
            if (known) user = it->second.second;
            failure = m_failure;
        }
        if (!known) {
            s.send(1, 101, RecordBuilder(4 + 128).text(4, 128, failure).bytes());
            return;
        }
        answer(s, user);
    });
    m_server.on(1, 3, [this](ServerSession& s, const ProtoMessage& m) {
        LogonUser user;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Any registration succeeds with the one guest user; the request's contents are only
            // logged and don't affect the answer.
            m_registrations.push_back(readRegisterRequest(m.data));
            user = m_guest;
        }
        answer(s, user);
    });
}

void LoginServer::answer(ServerSession& s, const LogonUser& user) {
    std::vector<Bytes> kinds, servers;
    uint32_t returnServer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const KindRow& k : m_kinds)
            kinds.push_back(gameKindRecord(k));
        for (const ServerRow& r : m_servers)
            servers.push_back(gameServerRecord(r));
        returnServer = m_returnServer;
    }
    s.send(1, 100, logonSuccessRecord(user));
    // An empty list sends no message at all instead of one with no data.
    if (!kinds.empty()) s.send(2, 101, join(kinds));
    if (!servers.empty()) s.send(2, 104, join(servers));
    if (returnServer) s.send(1, 104, RecordBuilder(4).u32(0, returnServer).bytes());
    s.send(1, 102);
}

void LoginServer::addAccount(const std::string& account, const std::string& digest, const LogonUser& user) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_accounts[account] = {digest, user};
}

void LoginServer::setGuest(const LogonUser& user) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_guest = user;
}

void LoginServer::setFailureText(const std::string& utf8) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failure = utf8;
}

// Replaces all three values together, so leaving out returnServer resets it to 0 and stops that
// message.
void LoginServer::setLists(std::vector<KindRow> kinds, std::vector<ServerRow> servers,
                           uint32_t returnServer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_kinds = std::move(kinds);
    m_servers = std::move(servers);
    m_returnServer = returnServer;
}

std::vector<LogonRequest> LoginServer::logons() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_logons;
}

std::vector<RegisterRequest> LoginServer::registrations() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_registrations;
}

} // namespace qmtest
