/*
 * Lays out room messages byte by byte and plays the server's half of logon and sit-down from a
 * script. A logon stores the user id that later sit-down replies name, so a sit-down makes sense
 * only after a logon. Script, logs and that id are shared between the handlers and the test under
 * one mutex, which is released before anything is sent.
 */
#include "tools/world/game_server.h"

#include <algorithm>
#include <cstring>

namespace qmtest {

namespace gsmsg {

Bytes item(uint16_t type, const std::string& data) {
    return item(type, static_cast<uint16_t>(data.size()), data);
}

// The declared size is written as given, so a test can make it disagree with the data. item(10,
// "abc") gives 03 00 0A 00 and then the three letters.
Bytes item(uint16_t type, uint16_t declaredSize, const std::string& data) {
    ByteOut o;
    o.u16(declaredSize).u16(type).raw(data);
    return o.bytes;
}

Bytes userEnter(const User& u, const std::vector<Bytes>& items) {
    ByteOut o;
    o.u32(u.firstValue).u32(u.userId).u32(u.secondValue).u16(u.faceId).u32(u.customFaceVersion).u8(u.gender);
    o.u8(0xA1).u8(0xB2); // the two kept bytes
    o.u16(u.table).u16(u.chair).u8(u.status).i64(u.score).i64(u.secondScore).i64(u.bank);
    for (uint32_t c : u.counters)
        o.u32(c);
    // Fills the record from 78 to 110 bytes; extension items start right after it.
    o.zeros(32);
    // Passing any item suppresses the automatic nickname, so a caller who wants both must include
    // the nickname item.
    if (items.empty() && !u.nickName.empty()) {
        Bytes nick = item(10, u.nickName);
        o.bytes.insert(o.bytes.end(), nick.begin(), nick.end());
    }
    for (const Bytes& i : items)
        o.bytes.insert(o.bytes.end(), i.begin(), i.end());
    return o.bytes;
}

Bytes userScore(uint32_t userId, int64_t score, int64_t secondScore, int64_t bank, uint32_t lucky,
                uint32_t tickets) {
    ByteOut o;
    o.u32(userId).i64(score).i64(secondScore).i64(bank);
    o.u32(11).u32(12).u32(13); // counters 1 to 3
    // Lucky lands at offset 40 and tickets at 52, in a message of 64 bytes.
    o.u32(lucky).u32(0).u32(14).u32(tickets).u32(16).u32(17);
    return o.bytes;
}

Bytes userStatus(uint32_t userId, uint16_t table, uint16_t chair, uint8_t status) {
    ByteOut o;
    o.u32(userId).u16(table).u16(chair).u8(status);
    return o.bytes;
}

Bytes roomConfig(uint16_t tables, uint16_t chairs, uint16_t serverType, uint32_t rule) {
    ByteOut o;
    o.u16(tables).u16(chairs).u16(serverType).u32(rule);
    return o.bytes;
}

Bytes tableStatusList(const std::vector<std::pair<uint8_t, uint8_t>>& tables) {
    ByteOut o;
    o.u16(static_cast<uint16_t>(tables.size()));
    for (const auto& [lock, playing] : tables)
        o.u8(lock).u8(playing);
    // Added after the pairs whatever their number, not as padding to a fixed size: 10 tables give
    // 2 + 20 + 2048 = 2070 bytes.
    o.zeros(2048);
    return o.bytes;
}

Bytes tableStatus(uint16_t table, uint8_t lock, uint8_t playing) {
    ByteOut o;
    o.u16(table).u8(lock).u8(playing);
    return o.bytes;
}

Bytes logonFailure(uint32_t code, const std::string& gbkText) {
    ByteOut o;
    o.u32(code).raw(gbkText).u8(0);
    return o.bytes;
}

Bytes bankInfo(int64_t score, int64_t bank) {
    ByteOut o;
    // Score sits at 7 and bank at 15; 7 + 16 = 23 bytes are written by then, and the zeros bring
    // the total to 55.
    o.zeros(7).i64(score).i64(bank).zeros(55 - 23);
    return o.bytes;
}

Bytes bankResult(int64_t score, int64_t bank, const std::string& gbkText) {
    ByteOut o;
    o.u8(0).i64(score).i64(bank).raw(gbkText).u8(0);
    return o.bytes;
}

Bytes systemMessage(uint16_t type, const std::string& gbkText) {
    ByteOut o;
    // The length counts GBK bytes, not characters, and no terminator follows, unlike in
    // logonFailure() and bankResult().
    o.u16(type).u16(static_cast<uint16_t>(gbkText.size())).raw(gbkText);
    return o.bytes;
}

Bytes chairSwap(uint16_t table, uint16_t chairA, uint16_t chairB) {
    ByteOut o;
    o.u16(table).u16(chairA).u16(chairB);
    return o.bytes;
}

} // namespace gsmsg

std::optional<SitDownRequest> readSitDown(const ProtoMessage& m) {
    // The exact size, 2 + 2 + 33, also makes the indexing below valid.
    if (m.main != 3 || m.sub != 3 || m.data.size() != 37) return std::nullopt;
    SitDownRequest r;
    r.table = static_cast<uint16_t>(m.data[0] | m.data[1] << 8);
    r.chair = static_cast<uint16_t>(m.data[2] | m.data[3] << 8);
    const char* text = reinterpret_cast<const char*>(m.data.data() + 4);
    // Stops at the first zero, or after 33 bytes when the field has none.
    r.password.assign(text, strnlen(text, 33));
    return r;
}

ScriptedGameServer::ScriptedGameServer() {
    m_server.on(1, 1, [this](ServerSession& s, const ProtoMessage& m) { onLogon(s, m); });
    m_server.on(3, 3, [this](ServerSession& s, const ProtoMessage& m) { onSitDown(s, m); });
}

void ScriptedGameServer::setScript(const Script& script) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script = script;
}

void ScriptedGameServer::onLogon(ServerSession& s, const ProtoMessage& m) {
    Script script;
    uint32_t user = 0;
    // The user id is read at offset 12; a shorter message is still answered and logged as user 0.
    if (m.data.size() >= 16) std::memcpy(&user, m.data.data() + 12, 4);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_logons.push_back(user);
        m_seatedUser = user;
        // A copy, so a setScript() during the replies below cannot mix two rooms in one logon.
        script = m_script;
    }
    s.send(1, 100);
    s.send(2, 101, gsmsg::roomConfig(script.tables, script.chairs, script.serverType, script.rule));
    for (const gsmsg::User& u : script.users)
        s.send(3, 100, gsmsg::userEnter(u));
    s.send(4, 100, gsmsg::tableStatusList(script.tableStates));
    if (script.configFinishedInLogon) s.send(2, 103);
    s.send(1, 102);
    if (script.endMarkerSub) s.send(200, script.endMarkerSub);
}

void ScriptedGameServer::onSitDown(ServerSession& s, const ProtoMessage& m) {
    std::optional<SitDownRequest> request = readSitDown(m);
    if (!request) return;
    uint32_t user = 0;
    uint16_t table = request->table, chair = request->chair;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Keeps the request as received: a request for any seat stays 0xFFFF in sitDowns(), while
        // the reply names the scripted free seat.
        m_sitDowns.push_back(*request);
        user = m_seatedUser;
        if (table == 0xFFFF) {
            table = m_script.freeTable;
            chair = m_script.freeChair;
        }
    }
    // Any well-formed request is granted; neither the password nor the seat's occupancy is
    // checked.
    s.send(3, 102, gsmsg::userStatus(user, table, chair, 2));
}

std::vector<uint32_t> ScriptedGameServer::logons() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_logons;
}

std::vector<SitDownRequest> ScriptedGameServer::sitDowns() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sitDowns;
}

bool ScriptedGameServer::waitForSitDown(size_t count, std::chrono::milliseconds limit) {
    // Counts all requests since construction, so waiting for a second one needs count 2.
    return waitFor([&] { return sitDowns().size() >= count; }, limit);
}

void ScriptedGameServer::sendToClient(uint16_t main, uint16_t sub, const Bytes& data) {
    m_server.session().send(main, sub, data);
}

} // namespace qmtest
