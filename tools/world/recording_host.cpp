/*
 * Stores what the host was asked and looks up what it should answer. The script functions fill one
 * map per result type, and the getters read the map of their own type, falling back to a default
 * when the call has no entry. Tests and the code under test may run on different threads, so each
 * function locks mutex_ for its own access. The mutex is not recursive, so record() must be called
 * before a getter takes the lock.
 */
#include "tools/world/recording_host.h"

namespace gxtest {

RecordingHost::RecordingHost() { host::setBridge(this); }

// Clears the bridge outright and does not restore an earlier one, so hosts with overlapping
// lifetimes would uninstall each other.
RecordingHost::~RecordingHost() { host::setBridge(nullptr); }

void RecordingHost::setMissing(host::Call call) {
    std::lock_guard<std::mutex> lock(mutex_);
    missing_.insert(call);
}

void RecordingHost::setAllMissing() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Relies on the enum values running from 0 up to Count without gaps.
    for (int i = 0; i < static_cast<int>(host::Call::Count); ++i)
        missing_.insert(static_cast<host::Call>(i));
}

void RecordingHost::setPresent(host::Call call) {
    std::lock_guard<std::mutex> lock(mutex_);
    missing_.erase(call);
}

bool RecordingHost::has(host::Call call) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Count is an end marker and is reported as absent even if nothing was marked missing.
    return call != host::Call::Count && missing_.count(call) == 0;
}

void RecordingHost::scriptString(host::Call call, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    strings_[call] = value;
}

void RecordingHost::scriptBool(host::Call call, bool value) {
    std::lock_guard<std::mutex> lock(mutex_);
    bools_[call] = value;
}

// A value is found only by a getter of the same type; an int scripted for a call that returns text
// is never read.
void RecordingHost::scriptInt(host::Call call, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    ints_[call] = value;
}

void RecordingHost::scriptFloat(host::Call call, float value) {
    std::lock_guard<std::mutex> lock(mutex_);
    floats_[call] = value;
}

void RecordingHost::scriptInts(host::Call call, std::vector<int> value) {
    std::lock_guard<std::mutex> lock(mutex_);
    intArrays_[call] = std::move(value);
}

std::vector<HostCall> RecordingHost::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

// Keeps the order of arrival. The result is empty when the call was not recorded, so check its
// size before indexing.
std::vector<HostCall> RecordingHost::callsOf(host::Call call) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<HostCall> out;
    for (const auto& c : calls_)
        if (c.call == call) out.push_back(c);
    return out;
}

void RecordingHost::clearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

void RecordingHost::record(host::Call call, std::vector<std::string> args) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back({call, std::move(args)});
}

std::string RecordingHost::str(host::Call call) {
    record(call, {});
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = strings_.find(call);
    return it == strings_.end() ? std::string() : it->second;
}

// Only looks up the answer and records nothing; callers that want a trace call record() first, as
// the recharge methods do.
bool RecordingHost::boolean(host::Call call, bool fallback) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = bools_.find(call);
    return it == bools_.end() ? fallback : it->second;
}

float RecordingHost::doGetDownloadProgress() {
    record(host::Call::GetDownloadProgress, {});
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = floats_.find(host::Call::GetDownloadProgress);
    return it == floats_.end() ? 0.f : it->second;
}

std::vector<int> RecordingHost::doGetNetInfo() {
    record(host::Call::GetNetInfo, {});
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = intArrays_.find(host::Call::GetNetInfo);
    return it == intArrays_.end() ? std::vector<int>{} : it->second;
}

int RecordingHost::doGetBatteryLevel() {
    record(host::Call::GetBatteryLevel, {});
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = ints_.find(host::Call::GetBatteryLevel);
    // An unscripted battery reads as full, where the other getters fall back to zero or empty.
    return it == ints_.end() ? 100 : it->second;
}

} // namespace gxtest
