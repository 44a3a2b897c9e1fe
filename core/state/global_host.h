#pragma once
// What the global state needs from the host application: the channel id, the client version and the
// device's machine id. The host bridge installs its calls here when it is built; until then (and in
// tests that install their own) each answers with the bridge's default for a missing host method.
#include <functional>
#include <string>

struct GlobalHostIdentity {
    std::function<int()> channelId;              // default 0
    std::function<std::string()> clientVersion;  // default ""
    std::function<std::string()> androidMachineId; // default ""
};

// Replaces the providers; empty members fall back on the defaults. Main thread, before first use.
void setGlobalHostIdentity(GlobalHostIdentity identity);

int hostChannelId();
std::string hostClientVersion();
std::string hostAndroidMachineId();
