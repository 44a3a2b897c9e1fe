/*
 * Builds the client's starting world: the servers are members, so they already run when the
 * constructor puts their addresses into the base configuration and the settings. That
 * configuration reaches the client only through replies queued on the web server.
 */
#include "tools/world/world.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/settings.h"

namespace qmtest {

namespace {

constexpr const char* kConfigHostKey = "REMOTE_CONFIG_HOST";
constexpr const char* kAgreementHostKey = "AGREEMENT_HOST";

std::string sourceDir() {
    const char* dir = std::getenv("QM_SOURCE_DIR");
    return dir ? std::string(dir) : std::string(".");
}

} // namespace

std::string worldFixture(const std::string& name) {
    std::ifstream in(sourceDir() + "/tools/world/fixtures/world/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("missing world fixture " + name);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

World::World(bool storeAddresses) : m_storeAddresses(storeAddresses) {
    // Parsing does not throw: malformed text becomes an empty object, whereas a missing fixture
    // still throws.
    baseConfig = nlohmann::json::parse(worldFixture("getconfig.json"), nullptr, false);
    if (baseConfig.is_discarded()) baseConfig = nlohmann::json::object();
    baseConfig["LogonIPEx"] = "127.0.0.1";
    baseConfig["LogonPortEx"] = m_login.port();
    baseConfig["ImgService"] = m_web.baseUrl() + "/";
    baseConfig["UpLoadUrl"] = m_web.baseUrl() + "/upload/";
    const std::pair<const char*, std::string> addresses[] = {{kConfigHostKey, m_web.baseUrl() + "/"},
                                                               {kAgreementHostKey, m_web.baseUrl()}};
    for (const auto& [key, value] : addresses) {
        if (m_storeAddresses)
            gx::Settings::instance().setStringForKey(key, value);
        else
            gx::Settings::setRunStringForKey(key, value);
    }
}

World::~World() {
    // Clears every value set for this run, not just the two set here; addresses written to the
    // store stay.
    if (!m_storeAddresses) gx::Settings::clearRunValues();
}

void World::serveBaseConfig(int times) {
    // The text is made now, so later edits to baseConfig do not change replies already queued.
    for (int i = 0; i < times; ++i)
        m_web.reply("getconfig", 200, baseConfig.dump());
}

void World::failBaseConfig() { m_web.reply("getconfig", 500, "{}"); }

size_t World::baseConfigRequests() const {
    size_t n = 0;
    for (const gxtest::WebRequest& r : m_web.requests())
        n += r.path == "/api/getconfig";
    return n;
}

} // namespace qmtest
