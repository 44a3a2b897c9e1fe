#pragma once
// The scripted world a client starts in: the remote configuration and the web API (base configuration)
// on one local HTTP server, and the login server, all on 127.0.0.1. The base configuration is the
// fixture tools/world/fixtures/world/getconfig.json with the login server's address and the picture
// service filled in; a test may change it before the client asks.
//
//     qmtest::World world;                       // points the client's settings at the world
//     world.baseConfig["adTime"] = 3;
//     world.serveBaseConfig();                   // the next getconfig gets this reply
//     stage.show(LogonScene::createScene());
//     stage.runUntil([&] { return !world.login().registrations().empty(); });
#include <string>

#include <nlohmann/json.hpp>

#include "tools/world/login_server.h"
#include "tools/world/web_server.h"

namespace qmtest {

class World {
public:
    // Starts both servers and writes the configuration host and the agreement site into the settings
    // store (so the settings store must already point at the test's folder). With storeAddresses false
    // they are given to the client for this run only (gx::Settings::setRunStringForKey) and never
    // written, so a folder used again does not name a world that has gone.
    explicit World(bool storeAddresses = true);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    gxtest::WebServer& web() { return m_web; }
    LoginServer& login() { return m_login; }

    // The base configuration reply the world serves; edit before serveBaseConfig().
    nlohmann::json baseConfig;
    // Queues `times` replies of baseConfig to the next base configuration requests.
    void serveBaseConfig(int times = 1);
    // Queues a failed base configuration request (HTTP 500).
    void failBaseConfig();

    // The base configuration requests the web API has seen.
    size_t baseConfigRequests() const;

private:
    gxtest::WebServer m_web;
    LoginServer m_login;
    bool m_storeAddresses;
};

// The contents of tools/world/fixtures/world/<name>; throws std::runtime_error when it is missing (a
// test then fails).
std::string worldFixture(const std::string& name);

} // namespace qmtest
